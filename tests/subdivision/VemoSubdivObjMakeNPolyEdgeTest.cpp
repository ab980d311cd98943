// Tests of the n-gon patches of the subdivision stage on cages of n-gons only: the radial curves
// and the origin lift, the sub-quad passes and both corrections, checked as geometry (finite
// slots, tangent planes shared across smooth edges and radial curves, radial legs in one plane
// at the origin, flat n-gons staying flat) and under transforms of the cage (corner lists
// rotated, mirrored, reversed).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "elements/VemoElmObjInfo_EdgeOuter.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjInfo_SlotCount.h"
#include "elements/VemoElmObjInfo_SurfaceInner.h"
#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "foundation/VemoConst.h"
#include "sdk/VemoExec.h"
#include "sdk/VemoSDK_Enable.h"
#include "subdivision/VemoSubdivObjMakeEdge.h"
#include "subdivision/VemoSubdivObjMakeInner.h"
#include "subdivision/VemoSubdivObjMakeNPolyEdge.h"
#include "tests/shapes/VemoTestShapes.h"
#include "tests/subdivision/NGonTestRun.h"
#include "tests/subdivision/VemoSubdivObjPatchTestMesh.h"
#include "tests/support/VemoTestCompare.h"

struct VemoSubdivObjMakeNPolyEdgeTestAccess {
  static void Bind(VemoSubdivObjMakeNPolyEdge& st, VemoSubdivObjInfo1_Object* info,
                   VemoSubdivObjTmpMakePatch* samples, VemoSubdiv2GenObjInfo_Object* net) {
    st.m_Info = info;
    st.m_Sample = samples;
    st.m_Gen = net;
  }
  static void ExecMain(VemoSubdivObjMakeNPolyEdge& st) { st.ExecMain(); }
  static void Correct(VemoSubdivObjMakeNPolyEdge& st) { st.Correct(); }
  static double GetMax(VemoSubdivObjMakeNPolyEdge& st, unsigned long s, const VemoVec3& n) {
    return st.GetMax(s, n);
  }
  static double GetMin(VemoSubdivObjMakeNPolyEdge& st, unsigned long s, const VemoVec3& n) {
    return st.GetMin(s, n);
  }
};

namespace {

using Access = VemoSubdivObjMakeNPolyEdgeTestAccess;
using ngontest::Inner;
using ngontest::Mul;
using ngontest::NGonRun;
using ngontest::Outer;
using ngontest::StagedRun;
using vemo_patch_test::IsFinite;

using vemotest::kPi;

double Dot(const VemoVec3& a, const VemoVec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
VemoVec3 Cross(const VemoVec3& a, const VemoVec3& b) {
  return VemoVec3(a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]);
}
// det(a, b, c) over the product of the lengths: 0 for coplanar vectors, up to 1.
double Coplanarity(const VemoVec3& a, const VemoVec3& b, const VemoVec3& c) {
  const double scale = a.Length() * b.Length() * c.Length();
  return scale == 0.0 ? 0.0 : std::fabs(Dot(a, Cross(b, c))) / scale;
}

std::vector<shapes::Shape> NGonCages() {
  std::vector<shapes::Shape> all = shapes::NGonOnly();
  for (auto s : {shapes::SingleNGon(5), shapes::SingleNGon(3), shapes::OpenFan(8),
                 shapes::Jittered(shapes::Dodecahedron(), 0.1), shapes::SingleNGon(25)}) {
    all.push_back(s);
  }
  for (const shapes::Shape& s : shapes::WithPairs()) all.push_back(s);
  return all;
}

std::string Name(const ::testing::TestParamInfo<shapes::Shape>& info) { return info.param.Name; }

class NGonCageTest : public ::testing::TestWithParam<shapes::Shape> {};

// Every slot is finite, every slot is written (no vector left at its zero start), the lift and
// the radial turn leave all radial legs in one plane through the origin.
TEST_P(NGonCageTest, SlotsAreFiniteWrittenAndRadialLegsFlatAtTheOrigin) {
  NGonRun run(GetParam());
  ASSERT_EQ(run.net.Topo, &run.b);
  const double size = GetParam().Size();
  unsigned long numNGon = 0;
  for (unsigned long s = 0; s < run.Topo().Surface.NumSurface(); ++s) {
    if (!run.IsNGon(s)) continue;
    ++numNGon;
    const unsigned short n = run.N(s);
    for (unsigned short k = 0; k <= 10 * n; ++k) {
      EXPECT_TRUE(IsFinite(run.Slot(s, static_cast<unsigned char>(k)))) << "slot " << k;
    }
    for (unsigned short c = 0; c < n; ++c) {
      for (unsigned char k :
           {Inner::NPoly_RimLeft_Vec(c, n), Inner::NPoly_RimLeftMid_Vec(c, n),
            Inner::NPoly_RimRightMid_Vec(c, n), Inner::NPoly_RimRight_Vec(c, n),
            Inner::NPoly_RadLeftOut_Vec(c, n), Inner::NPoly_RadRightOut_Vec(c, n),
            Inner::NPoly_RadLeftIn_Vec(c, n), Inner::NPoly_RadRightIn_Vec(c, n)}) {
        EXPECT_GT(run.Slot(s, k).Length(), 1e-3 * size) << "surface " << s << " slot " << int(k);
      }
    }
    const VemoVec3& o = run.Origin(s);
    for (unsigned short i = 0; i < n; ++i) {
      for (unsigned short j = i + 1; j < n; ++j) {
        for (unsigned short k = j + 1; k < n; ++k) {
          EXPECT_LT(
              Coplanarity(run.RadMidIn(s, i) - o, run.RadMidIn(s, j) - o, run.RadMidIn(s, k) - o),
              1e-9)
              << "surface " << s << " legs " << i << j << k;
        }
      }
    }
  }
  EXPECT_GT(numNGon, 0u);
  for (unsigned long e = 0; e < run.Topo().Edge.NumEdge(); ++e) {
    const unsigned short count = VemoElmObjInfo_SlotCount::NumOuter(run.Topo().Edge[e].EdgeType);
    for (unsigned short k = 0; k < count; ++k) {
      EXPECT_TRUE(IsFinite(run.net.Geom.Edge[e].Outer[k]));
    }
  }
}

// Both sub-quads beside a radial curve share one tangent plane at both of its stations.
TEST_P(NGonCageTest, RadialCurvesHaveOneTangentPlane) {
  NGonRun run(GetParam());
  ASSERT_EQ(run.net.Topo, &run.b);
  for (unsigned long s = 0; s < run.Topo().Surface.NumSurface(); ++s) {
    if (!run.IsNGon(s)) continue;
    const unsigned short n = run.N(s);
    for (unsigned short c = 0; c < n; ++c) {
      EXPECT_LT(Coplanarity(run.RadialDiff(s, c, 1.0 / 3.0),
                            run.Slot(s, Inner::NPoly_RadLeftOut_Vec(c, n)),
                            run.Slot(s, Inner::NPoly_RadRightOut_Vec(c, n))),
                1e-9)
          << "surface " << s << " radial " << c << " out";
      EXPECT_LT(Coplanarity(run.RadialDiff(s, c, 2.0 / 3.0),
                            run.Slot(s, Inner::NPoly_RadLeftIn_Vec(c, n)),
                            run.Slot(s, Inner::NPoly_RadRightIn_Vec(c, n))),
                1e-9)
          << "surface " << s << " radial " << c << " in";
    }
  }
}

// Every edge left smooth: at its five stations (k/6) the two sides' vectors and the edge
// direction are coplanar; the centre station's slot is a position.
TEST_P(NGonCageTest, SmoothEdgesHaveOneTangentPlaneAtFiveStations) {
  NGonRun run(GetParam());
  ASSERT_EQ(run.net.Topo, &run.b);
  const VemoTopoN_Object& topo = run.Topo();
  unsigned long numSmooth = 0;
  for (unsigned long e = 0; e < topo.Edge.NumEdge(); ++e) {
    const VemoTopoN_EdgeOne& edge = topo.Edge[e];
    const VemoVec3* outer = run.net.Geom.Edge[e].Outer;
    if (!edge.IsSmooth || !run.IsNGon(edge.Side[0].SurfaceNo) ||
        !run.IsNGon(edge.Side[1].SurfaceNo)) {
      continue;
    }
    ++numSmooth;
    ASSERT_EQ(edge.EdgeType, VemoElmObjInfo_EdgeKind::Ext);
    const VemoVec3& b0 = topo.Vertex[edge.Side[0].VertexNo].Pos;
    const VemoVec3& b3 = topo.Vertex[edge.Side[1].VertexNo].Pos;
    const VemoVec3 b1 = b0 + Mul(outer[Outer::Ext_Start_Pos()] - b0, 2.0);
    const VemoVec3 b2 = b3 + Mul(outer[Outer::Ext_End_Pos()] - b3, 2.0);
    const unsigned long s0 = edge.Side[0].SurfaceNo, s1 = edge.Side[1].SurfaceNo;
    const unsigned short c0 = edge.Side[0].UnitNo, c1 = edge.Side[1].UnitNo;
    for (unsigned char i = 0; i < 5; ++i) {
      const double t = (i + 1) / 6.0;
      const VemoVec3 d =
          Mul(b1 - b0, (1 - t) * (1 - t)) + Mul(b2 - b1, 2 * t * (1 - t)) + Mul(b3 - b2, t * t);
      VemoVec3 vA = run.Slot(s0, static_cast<unsigned char>(5 * c0 + i));
      VemoVec3 vB = run.Slot(s1, static_cast<unsigned char>(5 * c1 + 4 - i));
      if (i == 2) {
        vA = vA - outer[Outer::Ext_Center_Pos()];
        vB = vB - outer[Outer::Ext_Center_Pos()];
      }
      EXPECT_LT(Coplanarity(d, vA, vB), 1e-9) << "edge " << e << " station " << int(i);
      // Both leave the edge into their own surface: not folded onto each other.
      EXPECT_LT(Dot(Cross(d, vA), Cross(d, vB)), 0.0) << "edge " << e << " station " << int(i);
    }
  }
  if (GetParam().Closed() && !GetParam().HasQuad()) {
    EXPECT_GT(numSmooth, 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Cages, NGonCageTest, ::testing::ValuesIn(NGonCages()), Name);

// The regular polyhedra keep every edge smooth.
TEST(VemoSubdivObjMakeNPolyEdge, RegularPolyhedraStaySmooth) {
  for (const shapes::Shape& shape :
       {shapes::Tetrahedron(), shapes::Octahedron(), shapes::Dodecahedron()}) {
    NGonRun run(shape);
    ASSERT_EQ(run.net.Topo, &run.b);
    for (unsigned long e = 0; e < run.Topo().Edge.NumEdge(); ++e) {
      EXPECT_TRUE(run.Topo().Edge[e].IsSmooth) << shape.Name << " edge " << e;
    }
  }
}

// A regular flat n-gon: the origin stays at the centre, every position and vector in the
// plane; Left vectors point into the sub-quad of their own corner, Right vectors into the next
// one, rim vectors inwards.
TEST(VemoSubdivObjMakeNPolyEdge, RegularFlatNGonStaysFlatAndCentred) {
  for (unsigned long numCorner : {3ul, 5ul, 6ul, 9ul, 25ul}) {
    NGonRun run(shapes::SingleNGon(numCorner));
    ASSERT_EQ(run.net.Topo, &run.b);
    const unsigned long s = 0;
    const unsigned short n = run.N(s);
    ASSERT_EQ(n, numCorner);
    EXPECT_LT(run.Origin(s).Length(), 1e-12);
    for (unsigned short k = 0; k <= 10 * n; ++k) {
      EXPECT_NEAR(run.Slot(s, static_cast<unsigned char>(k))[2], 0.0, 1e-12) << "slot " << k;
    }
    for (unsigned short c = 0; c < n; ++c) {
      const unsigned short next = (c + 1) % n;
      const VemoVec3 inward = run.Origin(s) - run.M(s, c);
      for (unsigned char k :
           {Inner::NPoly_RadLeftOut_Vec(c, n), Inner::NPoly_RadLeftIn_Vec(c, n)}) {
        EXPECT_GT(Dot(run.Slot(s, k), run.V(s, c) - run.M(s, c)), 0.0) << n << " radial " << c;
      }
      for (unsigned char k :
           {Inner::NPoly_RadRightOut_Vec(c, n), Inner::NPoly_RadRightIn_Vec(c, n)}) {
        EXPECT_GT(Dot(run.Slot(s, k), run.V(s, next) - run.M(s, c)), 0.0) << n << " radial " << c;
      }
      for (unsigned char k :
           {Inner::NPoly_RimLeft_Vec(c, n), Inner::NPoly_RimLeftMid_Vec(c, n),
            Inner::NPoly_RimRightMid_Vec(c, n), Inner::NPoly_RimRight_Vec(c, n)}) {
        EXPECT_GT(Dot(run.Slot(s, k), inward), 0.0) << n << " side " << c;
      }
      // Mirror symmetry about the line from the origin through the side's centre: the U pass
      // of sub-quad c + 1 and the V pass of sub-quad c give mirrored vectors.
      const VemoVec3 along = (run.V(s, next) - run.V(s, c)).Normalize();
      auto mirror = [&](const VemoVec3& v) { return v - Mul(along, 2.0 * Dot(v, along)); };
      const std::pair<unsigned char, unsigned char> twins[4] = {
          {Inner::NPoly_RimLeft_Vec(c, n), Inner::NPoly_RimRight_Vec(c, n)},
          {Inner::NPoly_RimLeftMid_Vec(c, n), Inner::NPoly_RimRightMid_Vec(c, n)},
          {Inner::NPoly_RadLeftOut_Vec(c, n), Inner::NPoly_RadRightOut_Vec(c, n)},
          {Inner::NPoly_RadLeftIn_Vec(c, n), Inner::NPoly_RadRightIn_Vec(c, n)}};
      for (const auto& twin : twins) {
        EXPECT_LT((mirror(run.Slot(s, twin.first)) - run.Slot(s, twin.second)).Length(), 1e-9)
            << n << " side " << c << " slot " << int(twin.first);
      }
    }
  }
}

// The geometry of one n-gon, independent of its corner numbering: per side (found by its
// centre) the radial controls and the vectors of both sides of the radial curve and of the rim.
struct SideGeom {
  VemoVec3 centre, rimCenter, radMidIn;
  VemoVec3 vec[8];
};

// The eight vector slots of side and radial c: the rim vectors at 1/6, 2/6, 4/6, 5/6, then the
// Left vectors (Out, In) and the Right vectors (Out, In) of the radial curve.
std::array<unsigned char, 8> VecSlots(unsigned short c, unsigned short n) {
  return {Inner::NPoly_RimLeft_Vec(c, n),     Inner::NPoly_RimLeftMid_Vec(c, n),
          Inner::NPoly_RimRightMid_Vec(c, n), Inner::NPoly_RimRight_Vec(c, n),
          Inner::NPoly_RadLeftOut_Vec(c, n),  Inner::NPoly_RadLeftIn_Vec(c, n),
          Inner::NPoly_RadRightOut_Vec(c, n), Inner::NPoly_RadRightIn_Vec(c, n)};
}

std::vector<SideGeom> NGonGeom(const NGonRun& run, unsigned long s) {
  std::vector<SideGeom> out;
  const unsigned short n = run.N(s);
  for (unsigned short c = 0; c < n; ++c) {
    SideGeom g;
    g.centre = run.M(s, c);
    g.rimCenter = run.RimCenter(s, c);
    g.radMidIn = run.RadMidIn(s, c);
    const std::array<unsigned char, 8> k = VecSlots(c, n);
    for (unsigned char i = 0; i < 8; ++i) g.vec[i] = run.Slot(s, k[i]);
    out.push_back(g);
  }
  return out;
}

// The side of `list` whose centre is nearest p.
const SideGeom& NearestSide(const std::vector<SideGeom>& list, const VemoVec3& p) {
  const SideGeom* best = &list[0];
  for (const SideGeom& g : list) {
    if ((g.centre - p).Length() < (best->centre - p).Length()) best = &g;
  }
  return *best;
}

// Within distance tol (not per component), the failure labelled with what.
void ExpectWithin(const VemoVec3& a, const VemoVec3& b, double tol, const std::string& what) {
  EXPECT_LT(vemotest::Dist(a, b), tol) << what;
}

// Corner lists rotated by one: every side keeps its geometry, every vector its value.
TEST(VemoSubdivObjMakeNPolyEdge, ShiftedCornerNumberingGivesTheSameGeometry) {
  for (const shapes::Shape& base :
       {shapes::SingleNGon(5), shapes::Jittered(shapes::SingleNGon(7), 0.1),
        shapes::Jittered(shapes::Dodecahedron(), 0.1),
        shapes::Jittered(shapes::Octahedron(), 0.1)}) {
    NGonRun ref(base);
    NGonRun shifted(shapes::RotatedCorners(base, 1));
    ASSERT_EQ(ref.net.Topo, &ref.b);
    ASSERT_EQ(shifted.net.Topo, &shifted.b);
    for (unsigned long s = 0; s < ref.Topo().Surface.NumSurface(); ++s) {
      ExpectWithin(ref.Origin(s), shifted.Origin(s), 1e-9, base.Name + " origin");
      const std::vector<SideGeom> a = NGonGeom(ref, s), b = NGonGeom(shifted, s);
      for (const SideGeom& ga : a) {
        const SideGeom& gb = NearestSide(b, ga.centre);
        ExpectWithin(ga.centre, gb.centre, 1e-9, base.Name + " centre");
        ExpectWithin(ga.rimCenter, gb.rimCenter, 1e-9, base.Name + " rim centre");
        ExpectWithin(ga.radMidIn, gb.radMidIn, 1e-9, base.Name + " radial control");
        for (unsigned char i = 0; i < 8; ++i) {
          ExpectWithin(ga.vec[i], gb.vec[i], 1e-9, base.Name + " vector " + std::to_string(i));
        }
      }
    }
  }
}

// Mirrored cage (faces reversed to keep facing outwards): every position mirrored, every vector
// mirrored; Left and Right exchange places, and so do the rim vectors at 1/6 and 5/6.
TEST(VemoSubdivObjMakeNPolyEdge, MirroredCageGivesTheMirroredNetwork) {
  const unsigned char swap[8] = {3, 2, 1, 0, 6, 7, 4, 5};
  for (const shapes::Shape& base :
       {shapes::Jittered(shapes::Dodecahedron(), 0.1), shapes::Jittered(shapes::Tetrahedron(), 0.1),
        shapes::Jittered(shapes::SingleNGon(6), 0.1)}) {
    NGonRun ref(base);
    NGonRun mirrored(shapes::Mirrored(base));
    ASSERT_EQ(ref.net.Topo, &ref.b);
    ASSERT_EQ(mirrored.net.Topo, &mirrored.b);
    auto flip = [](VemoVec3 p) {
      p[0] = -p[0];
      return p;
    };
    for (unsigned long v = 0; v < ref.Topo().Vertex.NumVertex(); ++v) {
      ExpectWithin(flip(ref.Topo().Vertex[v].Pos), mirrored.Topo().Vertex[v].Pos, 1e-9,
                   base.Name + " vertex");
    }
    for (unsigned long s = 0; s < ref.Topo().Surface.NumSurface(); ++s) {
      ExpectWithin(flip(ref.Origin(s)), mirrored.Origin(s), 1e-9, base.Name + " origin");
      const std::vector<SideGeom> a = NGonGeom(ref, s), b = NGonGeom(mirrored, s);
      for (const SideGeom& ga : a) {
        const SideGeom& gb = NearestSide(b, flip(ga.centre));
        ExpectWithin(flip(ga.centre), gb.centre, 1e-9, base.Name + " centre");
        ExpectWithin(flip(ga.rimCenter), gb.rimCenter, 1e-9, base.Name + " rim centre");
        ExpectWithin(flip(ga.radMidIn), gb.radMidIn, 1e-9, base.Name + " radial control");
        for (unsigned char i = 0; i < 4; ++i) {
          ExpectWithin(flip(ga.vec[i]), gb.vec[swap[i]], 1e-9, base.Name + " rim vector");
        }
      }
    }
  }
}

// Every face's corner list reversed, on the same edge network: the same surface seen from the
// other side gives the same n-gon positions (the origin lift follows the radial curves, not the
// winding) and the same vectors, Left and Right exchanged.
TEST(VemoSubdivObjMakeNPolyEdge, ReversedCageGivesTheSameNGonNetwork) {
  const unsigned char swap[8] = {3, 2, 1, 0, 6, 7, 4, 5};
  for (const shapes::Shape& base :
       {shapes::Jittered(shapes::Dodecahedron(), 0.1), shapes::Tetrahedron(),
        shapes::Jittered(shapes::Octahedron(), 0.1), shapes::Jittered(shapes::SingleNGon(6), 0.1),
        shapes::Pyramid(5), shapes::OpenFan(8), shapes::CreasedTetrahedron()}) {
    StagedRun ref(base);
    StagedRun reversed(shapes::Reversed(base));
    reversed.TakeEdgesFrom(ref);
    ref.Finish();
    reversed.Finish();
    for (unsigned long s = 0; s < ref.a.Surface.NumSurface(); ++s) {
      const unsigned short n = ref.a.Surface[s].NumSurfaceVertex;
      const VemoVec3* ra = ref.net.Geom.Surface[s].Inner;
      const VemoVec3* rb = reversed.net.Geom.Surface[s].Inner;
      ExpectWithin(ra[Inner::NPoly_Origin_Pos(n)], rb[Inner::NPoly_Origin_Pos(n)], 1e-9,
                   base.Name + " origin");
      for (unsigned short c = 0; c < n; ++c) {
        // The same side of the first face, by its corners.
        const VemoTopoN_SurfaceUnit* ua = ref.a.Surface[s].Unit;
        const VemoTopoN_SurfaceUnit* ub = reversed.a.Surface[s].Unit;
        unsigned short d = 0;
        while (d < n && !(ua[d].VertexNo == ub[(c + 1) % n].VertexNo &&
                          ua[(d + 1) % n].VertexNo == ub[c].VertexNo)) {
          ++d;
        }
        ASSERT_LT(d, n);
        ExpectWithin(ra[Inner::NPoly_RimCenter_Pos(d, n)], rb[Inner::NPoly_RimCenter_Pos(c, n)],
                     1e-9, base.Name + " rim centre");
        ExpectWithin(ra[Inner::NPoly_RadMidIn_Pos(d, n)], rb[Inner::NPoly_RadMidIn_Pos(c, n)], 1e-9,
                     base.Name + " radial control");
        const std::array<unsigned char, 8> ka = VecSlots(d, n), kb = VecSlots(c, n);
        for (unsigned char i = 0; i < 8; ++i) {
          ExpectWithin(ra[ka[i]], rb[kb[swap[i]]], 1e-9,
                       base.Name + " vector " + std::to_string(i));
        }
      }
    }
  }
}

// The limit data this stage reads, on a regular flat n-gon: the origin at the centre; the
// radial points of unit c on the line from the centre to the middle of side c, element 0 nearest
// the rim; the grid of unit c (the sub-quad O, M_{c-1}, V_c, M_c) centred on the line to corner
// c, its u = 3/4, v = 1/4 point nearer side c - 1 and its u = 1/4, v = 3/4 point nearer side c.
TEST(VemoSubdivObjMakeNPolyEdge, LimitDataOfSubQuadsFollowTheCornerOrder) {
  for (unsigned long numCorner : {3ul, 5ul, 8ul}) {
    for (const shapes::Shape& shape :
         {shapes::SingleNGon(numCorner), shapes::Reversed(shapes::SingleNGon(numCorner))}) {
      StagedRun run(shape);
      const VemoTopoN_SurfaceOne& face = run.a.Surface[0];
      const unsigned short n = face.NumSurfaceVertex;
      const VemoSubdivObjInfo1_SurfaceOne& limit = run.info.Geom.Surface[0];
      EXPECT_LT(limit.Origin->Length(), 1e-12) << shape.Name;
      auto corner = [&](unsigned short c) { return shape.Pos[face.Unit[c % n].VertexNo]; };
      auto middle = [&](unsigned short c) { return Mul(corner(c) + corner(c + 1), 0.5); };
      for (unsigned short c = 0; c < n; ++c) {
        const VemoVec3 toMid = middle(c).Normalize();
        const VemoVec3* radial = limit.Unit[c].Radial->Pos;
        for (unsigned char k = 0; k < 3; ++k) {
          EXPECT_LT(Cross(radial[k], toMid).Length(), 1e-12) << shape.Name << " radial " << c;
          EXPECT_GT(Dot(radial[k], toMid), 0.0) << shape.Name << " radial " << c;
        }
        EXPECT_GT(Dot(radial[0], toMid), Dot(radial[1], toMid));
        EXPECT_GT(Dot(radial[1], toMid), Dot(radial[2], toMid));
        const VemoVec3* grid = limit.Unit[c].Pos;
        EXPECT_LT(Cross(grid[4], corner(c).Normalize()).Length(), 1e-12) << shape.Name;
        EXPECT_GT(Dot(grid[4], corner(c)), 0.0) << shape.Name;
        const unsigned short p = static_cast<unsigned short>((c + n - 1) % n);
        EXPECT_LT((grid[2] - middle(p)).Length(), (grid[2] - middle(c)).Length()) << shape.Name;
        EXPECT_LT((grid[6] - middle(c)).Length(), (grid[6] - middle(p)).Length()) << shape.Name;
        EXPECT_LT((grid[8] - corner(c)).Length(), (grid[0] - corner(c)).Length()) << shape.Name;
      }
    }
  }
}

// Collapsed and collinear n-gons, closed cages folded flat: nothing infinite or undefined.
class NGonDegenerateTest : public ::testing::TestWithParam<shapes::Shape> {};

TEST_P(NGonDegenerateTest, EverySlotIsFinite) {
  NGonRun run(GetParam());
  ASSERT_EQ(run.net.Topo, &run.b);
  for (unsigned long s = 0; s < run.Topo().Surface.NumSurface(); ++s) {
    const unsigned short count =
        VemoElmObjInfo_SlotCount::NumInner(run.Surface(s).SurfaceType, run.N(s));
    for (unsigned short k = 0; k < count; ++k) {
      EXPECT_TRUE(IsFinite(run.Slot(s, static_cast<unsigned char>(k))))
          << "surface " << s << " slot " << k;
    }
  }
  for (unsigned long e = 0; e < run.Topo().Edge.NumEdge(); ++e) {
    const unsigned short count = VemoElmObjInfo_SlotCount::NumOuter(run.Topo().Edge[e].EdgeType);
    for (unsigned short k = 0; k < count; ++k) EXPECT_TRUE(IsFinite(run.net.Geom.Edge[e].Outer[k]));
  }
  for (unsigned long v = 0; v < run.Topo().Vertex.NumVertex(); ++v) {
    EXPECT_TRUE(IsFinite(run.Topo().Vertex[v].Pos));
  }
}

INSTANTIATE_TEST_SUITE_P(Cages, NGonDegenerateTest,
                         ::testing::ValuesIn(shapes::DegenerateNGonOnly()), Name);

// The origin lift on hand-set radial controls of a regular pentagon (normal +z): equal heights
// lift the origin by half of them, mixed signs by |min| max / (|min| + |max|) with the sign of
// the largest, and legs all leaning down move the origin down.
class NGonLiftTest : public ::testing::TestWithParam<std::vector<double>> {};

TEST_P(NGonLiftTest, OriginMovesByTheSignedLargestHeight) {
  StagedRun run(shapes::SingleNGon(5));
  VemoSubdiv2GenObjInfo_Object& net = run.net;
  VemoSubdivObjMakeNPolyEdge stage;
  Access::Bind(stage, &run.info, &run.samples, &net);

  const std::vector<double>& h = GetParam();
  const unsigned short n = 5;
  VemoVec3* inner = net.Geom.Surface[0].Inner;
  inner[Inner::NPoly_Origin_Pos(n)] = VemoVec3(0, 0, 0);
  for (unsigned short c = 0; c < n; ++c) {
    const double t = 2 * kPi * (c + 0.5) / n;
    inner[Inner::NPoly_RadMidIn_Pos(c, n)] = VemoVec3(0.3 * std::cos(t), 0.3 * std::sin(t), h[c]);
  }
  const VemoVec3 normal = VemoSubdivObjMakeNPolyEdge::OrgNormal(inner, n);
  ASSERT_GT(normal[2], 0.5);
  double min = 0.0, max = 0.0;
  for (unsigned short c = 0; c < n; ++c) {
    const double x = Dot(normal, inner[Inner::NPoly_RadMidIn_Pos(c, n)]);
    if (c == 0 || std::fabs(x) < std::fabs(min)) min = x;
    if (std::fabs(x) > std::fabs(max)) max = x;
  }
  EXPECT_DOUBLE_EQ(Access::GetMax(stage, 0, normal), max);
  EXPECT_DOUBLE_EQ(Access::GetMin(stage, 0, normal), min);
  Access::Correct(stage);
  const double lift = std::fabs(min) * max / (std::fabs(min) + std::fabs(max));
  const VemoVec3& o = inner[Inner::NPoly_Origin_Pos(n)];
  ExpectWithin(o, Mul(normal, lift), 1e-12, "origin");
  EXPECT_EQ(o[2] > 0.0, max > 0.0);
  for (unsigned short c = 0; c < n; ++c) {
    EXPECT_NEAR(Dot(inner[Inner::NPoly_RadMidIn_Pos(c, n)] - o, normal), 0.0, 1e-12);
  }
}

INSTANTIATE_TEST_SUITE_P(Heights, NGonLiftTest,
                         ::testing::Values(std::vector<double>{0.2, 0.2, 0.2, 0.2, 0.2},
                                           std::vector<double>{0.3, -0.1, 0.2, 0.25, 0.3},
                                           std::vector<double>{-0.3, -0.2, -0.2, -0.25, -0.2},
                                           std::vector<double>{-0.3, 0.1, 0.2, 0.25, 0.05}));

// All radial controls on the origin: no normal, so no lift and no turn.
// Radial controls on one line through the origin: no normal, so neither a lift nor a turn
// (which would pull every control onto the origin).
TEST(VemoSubdivObjMakeNPolyEdge, NoNormalMeansNoLiftAndNoTurn) {
  StagedRun run(shapes::SingleNGon(5));
  VemoSubdivObjMakeNPolyEdge stage;
  Access::Bind(stage, &run.info, &run.samples, &run.net);
  const unsigned short n = 5;
  VemoVec3* inner = run.net.Geom.Surface[0].Inner;
  const VemoVec3 o(0.1, 0.2, 0.3);
  inner[Inner::NPoly_Origin_Pos(n)] = o;
  for (unsigned short c = 0; c < n; ++c) {
    const double x = (c % 2 == 0 ? 0.1 : -0.1) * (c + 1);
    inner[Inner::NPoly_RadMidIn_Pos(c, n)] = o + VemoVec3(x, 0.5 * x, 0.0);
  }
  EXPECT_EQ(VemoSubdivObjMakeNPolyEdge::OrgNormal(inner, n).Length(), 0.0);
  Access::Correct(stage);
  EXPECT_EQ((inner[Inner::NPoly_Origin_Pos(n)] - o).Length(), 0.0);
  for (unsigned short c = 0; c < n; ++c) {
    const double x = (c % 2 == 0 ? 0.1 : -0.1) * (c + 1);
    EXPECT_EQ((inner[Inner::NPoly_RadMidIn_Pos(c, n)] - (o + VemoVec3(x, 0.5 * x, 0.0))).Length(),
              0.0);
  }
}

}  // namespace
