// Reported normals on thin and skewed faces with open sides (a thin column beside corners of
// valence two, sheared and tapered quads, a stretched prism's n-gons and pairs, an open cap)
// against the normal of the tessellated surface itself: the cross product of fourth-order central
// differences of the level-64 grid, turned to the side its face faces where the grid folds back
// over itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "elements/VemoElmObjDstTess_Object.h"
#include "elements/VemoElmObjDstTess_Object_IF.h"
#include "elements/VemoElmObjSrcGen_Access.h"
#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "elements/VemoElmObjSrcTess_Object_IF.h"
#include "sdk/VemoExec.h"
#include "sdk/VemoSDK_Enable.h"
#include "shapes/VemoTestShapes.h"
#include "tessellation/TessTestMesh.h"

namespace {

using shapes::Shape;
using tess_test::Cross;
using tess_test::Dot;

constexpr unsigned char kFine = 64;

struct ThinRun {
  VemoExec exec;
  VemoElmObjSrcIdxFaceSet_Object_IF mesh;
  VemoElmObjSrcGen_Object_IF gen;
  VemoElmObjSrcTess_Object_IF src;

  explicit ThinRun(const Shape& shape) {
    shapes::Fill(shape, mesh);
    exec.Input(mesh, gen);
    exec.Gen_MkPrm(gen, src);
  }
  void Tessellate(unsigned char level, VemoElmObjDstTess_Object_IF& out) {
    std::vector<unsigned char> levels(VemoElmObjSrcGen_Edge_Access(gen).NumEdge(), level);
    exec.Tessellate(src, levels.data(), false, out);
  }
};

// The derivative at the middle of five evenly spaced samples a, b, (centre), c, d by the
// fourth-order central difference, up to the factor 1/12h.
VemoVec3 Slope(const VemoVec3& a, const VemoVec3& b, const VemoVec3& c, const VemoVec3& d) {
  VemoVec3 r = c - b;
  r *= 8.0;
  return r - (d - a);
}

struct Figures {
  double worst = 0.0;
  double mean = 0.0;
  unsigned long count = 0;
};

// The vector area of surface s's corner polygon, in corner order: the side the face faces.
VemoVec3 Facing(const VemoElmObjDstTess_Object& dst, unsigned long s) {
  const VemoElmObjDstTess_SurfaceOne& one = dst.Surface[s];
  auto corner = [&](unsigned short k) { return dst.Vertex[one.Unit[k].VertexNo].Pos; };
  VemoVec3 area(0, 0, 0);
  for (unsigned short k = 1; k + 1 < one.NumSurfaceVertex; ++k) {
    area += Cross(corner(k) - corner(0), corner(k + 1) - corner(0));
  }
  return area;
}

// Every grid point of level `level` whose level-64 counterpart has two neighbours on each side in
// the fine grid: the angle between its reported normal and the fine grid's own normal there.
// Grid sample k of level L lies at the parameter of fine sample (k + 1) 64 / L - 1 (quads, pairs
// and the sub-quads of n-gons alike), and the two positions must agree.
Figures Measure(const VemoElmObjDstTess_Object& dst, const VemoElmObjDstTess_Object& fine,
                unsigned char level, double size) {
  Figures f;
  const int ratio = kFine / level;
  for (unsigned long s = 0; s < dst.Surface.NumSurface(); ++s) {
    const VemoVec3 face = Facing(dst, s);
    for (unsigned short t = 0; t < dst.Surface[s].NumInnerTess; ++t) {
      const VemoElmObjDstTess_SurfaceInnerTess& g = dst.Surface[s].InnerTess[t];
      const VemoElmObjDstTess_SurfaceInnerTess& h = fine.Surface[s].InnerTess[t];
      auto at = [&](int u, int v) { return h.Pos[u + h.NumU * v].Pos; };
      for (int v = 0; v < g.NumV; ++v) {
        for (int u = 0; u < g.NumU; ++u) {
          const int fu = (u + 1) * ratio - 1, fv = (v + 1) * ratio - 1;
          if (fu < 2 || fv < 2 || fu + 2 >= h.NumU || fv + 2 >= h.NumV) continue;
          const VemoElmObjDstTess_SurfacePosNormal& p = g.Pos[u + g.NumU * v];
          EXPECT_LT((p.Pos - at(fu, fv)).Length(), 1e-9 * size) << "surface " << s;
          VemoVec3 n = Cross(Slope(at(fu - 2, fv), at(fu - 1, fv), at(fu + 1, fv), at(fu + 2, fv)),
                             Slope(at(fu, fv - 2), at(fu, fv - 1), at(fu, fv + 1), at(fu, fv + 2)));
          if (Dot(n, face) < 0.0) n = -n;  // a folded layer faces its face's side
          const double c = Dot(n, p.Normal) / (n.Length() * p.Normal.Length());
          const double angle = std::acos(std::max(-1.0, std::min(1.0, c))) * 180.0 / shapes::kPi;
          f.worst = std::max(f.worst, angle);
          f.mean += angle;
          ++f.count;
        }
      }
    }
  }
  if (f.count > 0) f.mean /= double(f.count);
  return f;
}

// Within a degree at levels 8 and 64 on every cage. Along a crease or open side the quad
// generator's cross-derivative cubics must follow the side's true derivative, not the tangent
// that lost its main-axis component: with that tangent the normals of ThinGrid2x2 lie 67 degrees
// off at level 8 and 135 at level 64 (the other quad cages 1.2 to 179, the prism 2.5, the cap
// 1.8); as made all stay within 0.12. The thin patches of ThinColumnGrid fold under along their
// open side (the grid runs back by a quarter of the column's width there), so that test is made
// against the reference turned to the face's side.
TEST(ThinFaceNormals, FollowTheTessellatedSurface) {
  const VemoSDK_Enable enable;
  std::vector<Shape> cages = shapes::ThinFaces();
  cages.push_back(shapes::OpenCap(5, 2));
  for (const Shape& shape : cages) {
    SCOPED_TRACE(shape.Name);
    ThinRun r(shape);
    VemoElmObjDstTess_Object_IF fine, coarse;
    r.Tessellate(kFine, fine);
    r.Tessellate(8, coarse);
    for (unsigned char level : {8, 64}) {
      const VemoElmObjDstTess_Object& dst = level == kFine ? fine.Object() : coarse.Object();
      const Figures f = Measure(dst, fine.Object(), level, shape.Size());
      const std::string key = shape.Name + "_L" + std::to_string(level);
      RecordProperty(key + "_worst", std::to_string(f.worst));
      RecordProperty(key + "_mean", std::to_string(f.mean));
      EXPECT_GT(f.count, 0u);
      EXPECT_LT(f.worst, 1.0) << "level " << int(level);
    }
  }
}

}  // namespace
