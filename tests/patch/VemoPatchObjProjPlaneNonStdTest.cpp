// Frames of the internal curves (n-gon radials, pair middle curves) made by whole projection-plane
// runs on hand-made networks whose internal curves are straight and whose cross vectors point
// into the right piece: every frame unit and orthogonal, in the plane of a flat surface, along
// the curve, its sub axis into the curve's side 0; a curved surface still gives unit orthogonal
// frames; collapsed n-gons give finite values only. The frames then go through the patch
// exchange bit for bit and through the parameter maker to finite parameters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "elements/VemoElmObjDstGen_Object.h"
#include "elements/VemoElmObjSrcParam_Object.h"
#include "elements/VemoElmObjSrcPrmIO_Object.h"
#include "foundation/VemoVecOp.h"
#include "patch/PatchTestFinite.h"
#include "patch/PatchTestMesh.h"
#include "patch/ProjPlaneTestNet.h"
#include "patch/VemoParamObjFromIO.h"
#include "patch/VemoParamObjMakeParam.h"
#include "patch/VemoParamObjToIO.h"
#include "patch/VemoPatchObjProjPlane.h"
#include "sdk/VemoSDK_Enable.h"

using namespace patchtest;
using namespace projplanetest;

namespace {

VemoVec3 Lerp(const VemoVec3& a, const VemoVec3& b, double t) { return a + VecOp::Scale(b - a, t); }

// One internal curve as the test sees it: its ends, and a point of each of its two sides (side
// 0 the piece the sub axis must point into).
struct CurveRef {
  VemoVec3 from, to, side0, side1;
};

// The internal curves of a network, in the order of the non-standard rows and their frames.
// C_k is the centre of the edge of side k, V_k corner k, O the n-gon's origin (its centroid).
// Radial i of an n-gon runs C_i -> O between corners i (side 0) and i + 1; a U curve runs
// C_0 -> C_2 between the left half (side 0) and the right half; a V curve runs C_1 -> C_3
// between the bottom half (side 0) and the top half.
std::vector<std::vector<CurveRef>> Curves(const Net& n) {
  std::vector<std::vector<CurveRef>> rows;
  for (unsigned long f = 0; f < n.m.Face.size(); ++f) {
    const unsigned char kind = n.d.Kind[f];
    if (kind == 0) continue;
    const unsigned long nc = n.m.Face[f].size();
    auto corner = [&](unsigned long k) { return n.P(n.m.Face[f][k % nc]); };
    auto center = [&](unsigned long k) { return n.EdgePoint(n.d.Unit[f][k % nc].first, 0.5); };
    std::vector<CurveRef> row;
    if (kind == 1) {
      for (unsigned long i = 0; i < nc; ++i) {
        row.push_back({center(i), n.Centroid(f), corner(i), corner(i + 1)});
      }
    }
    if (kind == 2 || kind == 4) row.push_back({center(0), center(2), center(3), center(1)});
    if (kind == 3 || kind == 4) row.push_back({center(1), center(3), center(0), center(2)});
    rows.push_back(row);
  }
  return rows;
}

// Writes straight internal curves into the network: the inner control points at the thirds,
// and cross vectors at the thirds towards the side reference points (zero vectors when
// withCross is false, so that the other vectors of the averages decide alone).
void SetInternalCurves(Net& n, bool withCross = true) {
  const std::vector<std::vector<CurveRef>> rows = Curves(n);
  unsigned long r = 0;
  for (unsigned long f = 0; f < n.m.Face.size(); ++f) {
    const unsigned char kind = n.d.Kind[f];
    if (kind == 0) continue;
    VemoVec3* inner = n.net.Geom.Surface[f].Inner;
    const unsigned short nc = static_cast<unsigned short>(n.m.Face[f].size());
    // Per curve: the slots of its two inner control points, and of the cross vectors at 1/3
    // and 2/3 on side 0 and on side 1.
    struct Slots {
      unsigned short pos[2], side0[2], side1[2];
    };
    std::vector<Slots> slots;
    if (kind == 1) {
      for (unsigned short i = 0; i < nc; ++i) {
        const unsigned short g = static_cast<unsigned short>(5 * (nc + i));
        slots.push_back(
            {{static_cast<unsigned short>(5 * i + 2), static_cast<unsigned short>(g + 3)},
             {g, static_cast<unsigned short>(g + 2)},
             {static_cast<unsigned short>(g + 1), static_cast<unsigned short>(g + 4)}});
      }
      inner[10 * nc] = n.Centroid(f);
    }
    if (kind == 2) slots.push_back({{2, 9}, {18, 21}, {19, 20}});
    if (kind == 3) slots.push_back({{4, 11}, {18, 21}, {19, 20}});
    if (kind == 4) {
      slots.push_back({{2, 9}, {14, 17}, {15, 16}});
      slots.push_back({{22, 29}, {32, 35}, {33, 34}});
    }
    for (size_t k = 0; k < slots.size(); ++k) {
      const CurveRef& c = rows[r][k];
      for (int t = 0; t < 2; ++t) {
        const VemoVec3 p = Lerp(c.from, c.to, (t + 1) / 3.0);
        inner[slots[k].pos[t]] = p;
        const double scale = withCross ? 0.3 : 0.0;
        inner[slots[k].side0[t]] = VecOp::Scale(c.side0 - p, scale);
        inner[slots[k].side1[t]] = VecOp::Scale(c.side1 - p, scale);
      }
    }
    ++r;
  }
}

// Every internal-curve frame: unit and orthogonal, along the (straight) curve, its sub axis
// into side 0 and away from side 1; with a plane normal given, both axes in that plane.
void ExpectCurveFrames(const Net& n, const VemoElmObjSrcParam_Object& src, const VemoVec3* normal) {
  const std::vector<std::vector<CurveRef>> rows = Curves(n);
  ASSERT_EQ(src.Geom.NonStdSurface.NumNonStdSurface(), rows.size());
  for (unsigned long r = 0; r < rows.size(); ++r) {
    ASSERT_EQ(src.Geom.NonStdSurface[r].NumAxis, rows[r].size()) << "row " << r;
    for (unsigned short k = 0; k < rows[r].size(); ++k) {
      const std::string where = "row " + std::to_string(r) + " curve " + std::to_string(k);
      const VemoAxis2& a = src.Geom.NonStdSurface[r].Axis[k];
      const CurveRef& c = rows[r][k];
      ExpectUnitFrame(a, where);
      const VemoVec3 along = (c.to - c.from).Normalize();
      for (int i = 0; i < 3; ++i) EXPECT_NEAR(a.MainAxis()[i], along[i], 1e-12) << where;
      if (normal != nullptr) {
        EXPECT_NEAR(VecOp::Dot(a.MainAxis(), *normal), 0.0, 1e-12) << where;
        EXPECT_NEAR(VecOp::Dot(a.SubAxis(), *normal), 0.0, 1e-12) << where;
      }
      const VemoVec3 mid = Lerp(c.from, c.to, 0.5);
      EXPECT_GT(VecOp::Dot(a.SubAxis(), (c.side0 - mid).Normalize()), 0.1) << where;
      EXPECT_LT(VecOp::Dot(a.SubAxis(), (c.side1 - mid).Normalize()), -0.1) << where;
    }
  }
}

// The standard quad beyond the flower first: its row is skipped, the n-gon takes row 0.
Mesh PentaFlowerQuadFirst() {
  Mesh m = shapes::FlowerWithLeaf();
  std::rotate(m.Face.begin(), m.Face.end() - 1, m.Face.end());
  return m;
}

// A fixed rotation, about x and then about y.
VemoVec3 Tilt(const VemoVec3& p) {
  const double a = 0.7, b = -0.4;  // about x, then about y
  const VemoVec3 q(p.X(), std::cos(a) * p.Y() - std::sin(a) * p.Z(),
                   std::sin(a) * p.Y() + std::cos(a) * p.Z());
  return VemoVec3(std::cos(b) * q.X() + std::sin(b) * q.Z(), q.Y(),
                  -std::sin(b) * q.X() + std::cos(b) * q.Z());
}

struct NetCase {
  const char* name;
  Mesh (*make)();
};
const NetCase kFlatNets[] = {
    {"PentaFlower", shapes::FlowerWithLeaf},
    {"PentaFlowerQuadFirst", PentaFlowerQuadFirst},
    {"UVPair", shapes::UVPairQuad},
    {"VSandwich", shapes::VSandwich},
    {"Triangle", [] { return shapes::SingleNGon(3); }},
    {"Heptagon", [] { return shapes::SingleNGon(7); }},
    {"Polygon25", [] { return shapes::SingleNGon(25); }},
};

class ProjPlaneCurvesFlat : public ::testing::TestWithParam<NetCase> {};

TEST_P(ProjPlaneCurvesFlat, FramesAreUnitInThePlaneAlongTheCurveAndPointIntoSide0) {
  Net n;
  BuildNet(GetParam().make(), n);
  SetInternalCurves(n);
  VemoElmObjSrcParam_Object src;
  VemoPatchObjProjPlane().Exec(n.net, src);
  const VemoVec3 z(0, 0, 1);
  ExpectCurveFrames(n, src, &z);
}

// The same networks laid in a tilted plane: the frames follow the plane.
TEST_P(ProjPlaneCurvesFlat, FramesOfATiltedPlaneLieInIt) {
  Mesh m = GetParam().make();
  for (VemoVec3& p : m.Pos) p = Tilt(p);
  Net n;
  BuildNet(m, n);
  SetInternalCurves(n);
  VemoElmObjSrcParam_Object src;
  VemoPatchObjProjPlane().Exec(n.net, src);
  const VemoVec3 normal = Tilt(VemoVec3(0, 0, 1));
  ExpectCurveFrames(n, src, &normal);
}

// Without cross vectors the legs along the split edges (and, for a radial, the neighbouring
// radials at the origin) decide the side alone; without those legs the cross vectors do.
TEST_P(ProjPlaneCurvesFlat, EachGroupOfVectorsAlonePointsIntoSide0) {
  const VemoVec3 z(0, 0, 1);
  {
    SCOPED_TRACE("without cross vectors");
    Net n;
    BuildNet(GetParam().make(), n);
    SetInternalCurves(n, false);
    VemoElmObjSrcParam_Object src;
    VemoPatchObjProjPlane().Exec(n.net, src);
    ExpectCurveFrames(n, src, &z);
  }
  {
    SCOPED_TRACE("without the legs at the edge centres");
    Net n;
    BuildNet(GetParam().make(), n);
    SetInternalCurves(n);
    for (unsigned long e = 0; e < n.d.EdgeEnd.size(); ++e) {
      if (n.d.EdgeType[e] != 1) continue;
      VemoVec3* outer = n.net.Geom.Edge[e].Outer;
      outer[1] = outer[3] = outer[2];  // the mid points onto the centre
    }
    VemoElmObjSrcParam_Object src;
    VemoPatchObjProjPlane().Exec(n.net, src);
    ExpectCurveFrames(n, src, &z);
  }
}

INSTANTIATE_TEST_SUITE_P(Meshes, ProjPlaneCurvesFlat, ::testing::ValuesIn(kFlatNets),
                         [](const auto& info) { return std::string(info.param.name); });

// A regular n-gon: each radial's sub axis is the unit vector across it towards corner i, the
// same for every radial up to the rotation by 2 pi / n.
TEST(ProjPlaneCurves, RegularPolygonRadialsAreAcrossTheRadius) {
  for (unsigned long sides : {3ul, 5ul, 6ul, 8ul, 25ul}) {
    Net n;
    BuildNet(shapes::SingleNGon(sides), n);
    SetInternalCurves(n);
    VemoElmObjSrcParam_Object src;
    VemoPatchObjProjPlane().Exec(n.net, src);
    for (unsigned long i = 0; i < sides; ++i) {
      // The centre of side i lies at angle (i + 1/2) 2 pi / n; the radial runs inwards, and
      // corner i is clockwise of it seen from the origin.
      const double angle = (i + 0.5) * 2 * kPi / sides;
      const VemoVec3 inward(-std::cos(angle), -std::sin(angle), 0);
      const VemoVec3 toCorner(std::sin(angle), -std::cos(angle), 0);
      const VemoAxis2& a = src.Geom.NonStdSurface[0].Axis[i];
      for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(a.MainAxis()[c], inward[c], 1e-12) << sides << " sides, radial " << i;
        EXPECT_NEAR(a.SubAxis()[c], toCorner[c], 1e-12) << sides << " sides, radial " << i;
      }
    }
  }
}

// A curved surface (the flower lifted onto a saddle, so every curve bends out of its chord's
// plane): every internal-curve frame is still unit and orthogonal, and points into side 0.
TEST(ProjPlaneCurves, CurvedSurfacesGiveUnitOrthogonalFrames) {
  for (Mesh (*make)() : {shapes::FlowerWithLeaf, shapes::UVPairQuad, shapes::VSandwich}) {
    Mesh m = make();
    for (VemoVec3& p : m.Pos) p = VemoVec3(p.X(), p.Y(), 0.2 * p.X() * p.Y() + 0.1 * p.X());
    Net n;
    BuildNet(m, n);
    SetInternalCurves(n);
    // Bend every internal curve: its inner control points lifted off the chord.
    for (unsigned long f = 0; f < m.Face.size(); ++f) {
      const unsigned char kind = n.d.Kind[f];
      const unsigned short nc = static_cast<unsigned short>(m.Face[f].size());
      std::vector<unsigned short> pos;
      if (kind == 1)
        for (unsigned short i = 0; i < nc; ++i)
          pos.push_back(static_cast<unsigned short>(5 * i + 2));
      if (kind == 2 || kind == 4) pos.push_back(2);
      if (kind == 3) pos.push_back(4);
      if (kind == 4) pos.push_back(22);
      for (unsigned short k : pos) n.net.Geom.Surface[f].Inner[k] += VemoVec3(0, 0, 0.15);
    }
    VemoElmObjSrcParam_Object src;
    VemoPatchObjProjPlane().Exec(n.net, src);
    const std::vector<std::vector<CurveRef>> rows = Curves(n);
    for (unsigned long r = 0; r < rows.size(); ++r) {
      for (unsigned short k = 0; k < rows[r].size(); ++k) {
        const VemoAxis2& a = src.Geom.NonStdSurface[r].Axis[k];
        ExpectUnitFrame(a, "row " + std::to_string(r) + " curve " + std::to_string(k));
        const VemoVec3 mid = Lerp(rows[r][k].from, rows[r][k].to, 0.5);
        EXPECT_GT(VecOp::Dot(a.SubAxis(), (rows[r][k].side0 - mid).Normalize()), 0.1);
      }
    }
  }
}

// Collapsed n-gons: every corner at one point, or every corner on one line. Nothing is NaN or
// infinite; a frame is either unit and orthogonal or has a zero sub axis.
TEST(ProjPlaneCurves, CollapsedPolygonsGiveFiniteFrames) {
  const std::vector<std::pair<const char*, Mesh>> cases = {
      {"point",
       [] {
         Mesh m = shapes::SingleNGon(5);
         for (VemoVec3& p : m.Pos) p = VemoVec3(0.5, 0.5, 0.5);
         return m;
       }()},
      {"line",
       [] {
         Mesh m = shapes::SingleNGon(6);
         for (VemoVec3& p : m.Pos) p = VemoVec3(p.X(), 0, 0);
         return m;
       }()},
      {"flower with its pentagon at a point",
       [] {
         Mesh m = shapes::FlowerWithLeaf();
         for (unsigned long v = 0; v < 5; ++v) m.Pos[v] = VemoVec3(0, 0, 0);
         return m;
       }()},
  };
  for (const auto& [name, mesh] : cases) {
    Net n;
    BuildNet(mesh, n);
    SetInternalCurves(n);
    VemoElmObjSrcParam_Object src;
    VemoPatchObjProjPlane().Exec(n.net, src);
    for (unsigned long r = 0; r < src.Geom.NonStdSurface.NumNonStdSurface(); ++r) {
      for (unsigned short k = 0; k < src.Geom.NonStdSurface[r].NumAxis; ++k) {
        const VemoAxis2& a = src.Geom.NonStdSurface[r].Axis[k];
        EXPECT_TRUE(Finite(a)) << name;
        if (a.SubAxis().Length() != 0.0) ExpectUnitFrame(a, name);
      }
    }
    for (unsigned long e = 0; e < src.Geom.Edge.NumEdge(); ++e) {
      for (unsigned short j = 0; j < src.Geom.Edge.AryAxis()[e].NumV(); ++j) {
        const VemoAxis2& a = src.Geom.Edge[e].Axis[j].Axis;
        EXPECT_TRUE(Finite(a)) << name;
      }
    }
  }
}

// ---- Through the patch exchange and the parameter maker --------------------------------------

const NetCase kExchangeNets[] = {
    {"PentaFlower", shapes::FlowerWithLeaf},
    {"PentaFlowerQuadFirst", PentaFlowerQuadFirst},
    {"UVPair", shapes::UVPairQuad},
    {"VSandwich", shapes::VSandwich},
    {"Heptagon", [] { return shapes::SingleNGon(7); }},
    {"CollapsedPentagon",
     [] {
       Mesh m = shapes::FlowerWithLeaf();
       for (unsigned long v = 0; v < 5; ++v) m.Pos[v] = VemoVec3(0, 0, 0);
       return m;
     }},
};

class ProjPlaneCurvesExchange : public ::testing::TestWithParam<NetCase> {
 protected:
  VemoSDK_Enable enable;
};

// The projection plane's output written out, read back and written out again gives the same
// exchange object bit for bit, and the read-back source the same internal-curve frames; both
// sources make the same finite parameters.
TEST_P(ProjPlaneCurvesExchange, RoundTripIsBitIdenticalAndMakesFiniteParameters) {
  Mesh m = GetParam().make();
  for (VemoVec3& p : m.Pos) p = VemoVec3(p.X(), p.Y(), 0.2 * p.X() * p.Y());
  Net n;
  BuildNet(m, n);
  SetInternalCurves(n);
  VemoElmObjSrcParam_Object src;
  VemoPatchObjProjPlane().Exec(n.net, src);

  VemoElmObjSrcPrmIO_Object io;
  VemoParamObjToIO().Exec(src, io);
  VemoElmObjSrcParam_Object back;
  VemoParamObjFromIO().Exec(io, back);
  ASSERT_EQ(back.Topo.Surface.NumSurface(), src.Topo.Surface.NumSurface());
  VemoElmObjSrcPrmIO_Object again;
  VemoParamObjToIO().Exec(back, again);
  ExpectSameExchange(io, again);
  ASSERT_EQ(back.Geom.NonStdSurface.NumNonStdSurface(), src.Geom.NonStdSurface.NumNonStdSurface());
  for (unsigned long r = 0; r < src.Geom.NonStdSurface.NumNonStdSurface(); ++r)
    for (unsigned short k = 0; k < src.Geom.NonStdSurface[r].NumAxis; ++k)
      EXPECT_TRUE(SameBits(back.Geom.NonStdSurface[r].Axis[k], src.Geom.NonStdSurface[r].Axis[k]));

  VemoElmObjDstGen_Object made, madeBack;
  VemoParamObjMakeParam(src).Exec(made);
  VemoParamObjMakeParam(back).Exec(madeBack);
  ExpectFiniteParams(made, "source");
  ExpectFiniteParams(madeBack, "read back");
  for (unsigned long r = 0; r < made.Geom.NonStdSurface.NumNonStdSurface(); ++r)
    for (unsigned short k = 0; k < made.Geom.NonStdSurface[r].NumAxis; ++k)
      for (unsigned char c = 0; c < 4; ++c)
        EXPECT_EQ(made.Geom.NonStdSurface[r].Axis[k].Qz[c],
                  madeBack.Geom.NonStdSurface[r].Axis[k].Qz[c]);
}

INSTANTIATE_TEST_SUITE_P(Meshes, ProjPlaneCurvesExchange, ::testing::ValuesIn(kExchangeNets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
