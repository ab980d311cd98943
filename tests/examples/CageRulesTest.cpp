// The demo's rules for a whole cage against the library's Input: on every case the demo refuses
// exactly the cages that Input leaves empty, and its message names the rule broken.
#include <gtest/gtest.h>

#include <Orvalt_SDK.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "CageRules.h"
#include "ObjCage.h"

namespace {

using Face = std::vector<unsigned long>;

// n vertices on the unit circle, unused by any face yet.
ObjCage Circle(unsigned long n) {
  ObjCage c;
  for (unsigned long i = 0; i < n; ++i) {
    const double a = 2.0 * M_PI * static_cast<double>(i) / static_cast<double>(n);
    c.Pos.push_back({std::cos(a), std::sin(a), 0.0});
  }
  return c;
}

ObjCage WithFaces(ObjCage c, const std::vector<Face>& faces) {
  for (const Face& f : faces) {
    c.Face.push_back(f);
    c.FaceLine.push_back(c.Face.size());
  }
  return c;
}

Face Run(unsigned long from, unsigned long count) {
  Face f;
  for (unsigned long i = 0; i < count; ++i) f.push_back(from + i);
  return f;
}

// n corners that name vertices 0 and 1 by turns: no corner is dropped, and the face is left out.
Face Alternating(unsigned long n) {
  Face f;
  for (unsigned long i = 0; i < n; ++i) f.push_back(i % 2);
  return f;
}

Face Append(Face f, const Face& more) {
  f.insert(f.end(), more.begin(), more.end());
  return f;
}

// An open fan of n triangles around vertex 0: vertex 0 has n corners.
ObjCage Fan(unsigned long n) {
  ObjCage c = Circle(n + 1);
  c.Pos.insert(c.Pos.begin(), {0.0, 0.0, 0.0});
  for (unsigned long i = 1; i <= n; ++i) c.Face.push_back({0, i, i + 1});
  c.FaceLine.assign(c.Face.size(), 0);
  return c;
}

ObjCage WithPos(ObjCage c, unsigned long v, double x) {
  c.Pos[v][1] = x;
  return c;
}

struct Case {
  const char* name;
  ObjCage cage;
  const char* broken;  // a part of the demo's message, or "" when Input takes the cage
};

std::vector<Case> Cases() {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const ObjCage quad = WithFaces(Circle(6), {{0, 1, 2, 3}});
  return {
      {"cube", ObjCage::BuiltInCube(), ""},
      {"quad_with_a_repeated_corner", WithFaces(Circle(4), {{0, 1, 2, 2}}), ""},
      {"26_corners_one_repeated_neighbour", WithFaces(Circle(25), {Append(Run(0, 25), {24})}), ""},
      {"26_corners_last_repeats_first", WithFaces(Circle(25), {Append(Run(0, 25), {0})}), ""},
      {"26_distinct_corners", WithFaces(Circle(26), {Run(0, 26)}),
       ":1: a face of 26 corners (at most 25)"},
      {"26_corners_a_repeat_not_neighbouring", WithFaces(Circle(25), {Append(Run(0, 25), {3})}),
       ":1: a face of 26 corners (at most 25)"},
      {"27_corners_26_once_dropped", WithFaces(Circle(26), {Append(Run(0, 26), {25})}),
       "a face of 26 corners (at most 25) once its 27 lose their repeated neighbours"},
      {"left_out_face_of_26_corners", WithFaces(Circle(4), {{0, 1, 2}, Alternating(26)}),
       ":2: a face of 26 corners (at most 25)"},
      {"corner_naming_no_vertex", WithFaces(Circle(4), {{0, 1, 2}, {0, 2, 4}}),
       ":2: a corner names vertex 5 of 4"},
      {"vertex_of_65534_corners", Fan(65534), ""},
      {"vertex_of_65535_corners", Fan(65535), "vertex 1 has more than 65,534 corners"},
      {"nan_at_an_unused_vertex", WithPos(quad, 5, nan), ""},
      {"inf_at_an_unused_vertex", WithPos(quad, 4, -inf), ""},
      {"nan_at_a_vertex_of_a_left_out_face",
       WithFaces(WithPos(Circle(6), 5, nan), {{0, 1, 2, 3}, {4, 4, 5, 5}}), ""},
      {"inf_at_a_used_vertex", WithPos(quad, 2, inf),
       "vertex 3, used by a face, has a coordinate that is not finite"},
      {"nan_at_a_used_vertex", WithPos(quad, 0, nan),
       "vertex 1, used by a face, has a coordinate that is not finite"},
      {"every_face_left_out", WithFaces(Circle(4), {{0, 0, 1, 1}, {0, 1, 0, 1}, {2, 2, 2}}),
       "every face is left out"},
  };
}

TEST(CageRules, RefusesExactlyWhatInputLeavesEmptyAndNamesTheRule) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::string broken = CageRules::Broken(c.cage, "cage");
    if (*c.broken == '\0') {
      EXPECT_EQ(broken, "");
    } else {
      EXPECT_EQ(broken.rfind("cage", 0), 0u) << broken;
      EXPECT_NE(broken.find(c.broken), std::string::npos) << broken;
    }
    VemoElmObjSrcIdxFaceSet_Object_IF mesh;
    c.cage.Fill(mesh);
    VemoExec exec;
    VemoElmObjSrcGen_Object_IF gen;
    exec.Input(mesh, gen);
    EXPECT_EQ(VemoElmObjSrcGen_Edge_Access(gen).NumEdge() > 0, broken.empty());
  }
}

// The library counts a face's corners in 16 bits: the demo refuses a face it could not hand
// over, though the face would keep only three corners.
TEST(CageRules, RefusesAFaceOfMoreWrittenCornersThanTheLibraryCounts) {
  ObjCage c = WithFaces(Circle(3), {Append(Face(65534, 0), {1, 2})});
  EXPECT_NE(CageRules::Broken(c, "cage").find("a face of 65536 written corners (at most 65535)"),
            std::string::npos);
  c.Face[0].erase(c.Face[0].begin());
  EXPECT_EQ(CageRules::Broken(c, "cage"), "");
}

}  // namespace
