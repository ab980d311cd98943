// Tests of the pair surfaces (quads beside n-gons): the middle curves and which slots they fill,
// and, on the driver's finished network, the inner rows of every pair kind checked against an
// independent table of where each slot's vector starts and into which half it points: every
// slot written and finite, wings along the cross curves, flat on flat cages, smooth across every
// edge and every middle curve left smooth, mirror-symmetric on mirror-symmetric cages and the
// same when corner lists are rotated (U pairs turned into V pairs).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "elements/VemoElmObjInfo_EdgeOuter.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "foundation/VemoConst.h"
#include "sdk/VemoExec.h"
#include "sdk/VemoSDK_Enable.h"
#include "subdivision/VemoSubdivObjBezierLine.h"
#include "subdivision/VemoSubdivObjMain.h"
#include "subdivision/VemoSubdivObjMakeEdge.h"
#include "subdivision/VemoSubdivObjMakeInner.h"
#include "subdivision/VemoSubdivObjMakePairEdge.h"
#include "tests/shapes/VemoTestShapes.h"
#include "tests/subdivision/VemoSubdivObjPatchTestMesh.h"

// The pair passes' sample and wing steps, for the white-box tests.
struct VemoSubdivObjMakeInnerPairTestAccess {
  struct Half {
    VemoVec3 e1[3], e2[3], e3[2], e4[2], wingStart[2], wingEnd[2];
  };
  // Group g: 0 U split U pass, 1 U split V pass, 2 V split U pass, 3 V split V pass.
  static Half Get(VemoSubdivObjInfo1_Object& info, VemoSubdivObjTmpMakePatch& samples,
                  VemoSubdiv2GenObjInfo_Object& net, unsigned long s, unsigned char g,
                  unsigned char h, bool isUV) {
    VemoSubdivObjMakeInner st;
    st.m_Info = &info;
    st.m_Sample = &samples;
    st.m_Gen = &net;
    const VemoSubdivObjMakeInner::TmpPairHalf& half = VemoSubdivObjMakeInner::PairHalf(g, h);
    const VemoSubdivObjMakeInner::TmpPairMiddle& middle =
        VemoSubdivObjMakeInner::MiddleOf_Pair(half, isUV);
    const VemoBezier3Line3 mid = st.GetMiddleCurve_Pair(s, middle);
    Half out;
    st.GetEdgePnt_Pair(s, half, mid, out.e1, out.e2, out.e3, out.e4);
    st.GetWingVec_Pair(s, half, mid, middle, out.wingStart, out.wingEnd);
    return out;
  }
  // Both passes over every surface, without the corrections.
  static void Passes(VemoSubdivObjInfo1_Object& info, VemoSubdivObjTmpMakePatch& samples,
                     VemoSubdiv2GenObjInfo_Object& net) {
    VemoSubdivObjMakeInner st;
    st.m_Info = &info;
    st.m_Sample = &samples;
    st.m_Gen = &net;
    unsigned short maxCorners = 0;
    st.PreProc(maxCorners);
    std::vector<VemoBezier3Line3> scratch(maxCorners);
    st.ExecMainU(scratch.data());
    st.ExecMainV(scratch.data());
  }
};

namespace {

using vemo_patch_test::Det;
using vemo_patch_test::Dist;
using vemo_patch_test::IsFinite;
using Kind = VemoElmObjInfo_SurfaceKind;
using Outer = VemoElmObjInfo_EdgeOuter;
using Net = VemoSubdiv2GenObjInfo_Object;

void ToGen(const shapes::Shape& m, VemoElmObjSrcGen_Object_IF& gen) {
  VemoElmObjSrcIdxFaceSet_Object_IF src;
  shapes::Fill(m, src);
  VemoExec().Input(src, gen);
}

// The whole driver on a cage.
struct PairRun {
  explicit PairRun(const shapes::Shape& m) {
    ToGen(m, gen);
    VemoSubdivObjMain().Exec(gen.Object(), a, b, net);
  }
  VemoSDK_Enable enable;
  VemoElmObjSrcGen_Object_IF gen;
  VemoTopoN_Object a;
  VemoTopoN_Object b;
  Net net;
};

bool IsPair(unsigned char kind) {
  return kind == Kind::PairNPolyU || kind == Kind::PairNPolyV || kind == Kind::PairNPolyUV;
}

double Dot(const VemoVec3& a, const VemoVec3& b) { return VemoVecOp::Dot(a, b); }
VemoVec3 Scale(const VemoVec3& a, double f) { return VemoVecOp::Scale(a, f); }

// |det(a, b, c)| relative to the three lengths; 0 for coplanar vectors.
double Coplanarity(const VemoVec3& a, const VemoVec3& b, const VemoVec3& c) {
  return std::fabs(Det(a, b, c)) / (a.Length() * b.Length() * c.Length());
}

// ---------------------------------------------------------------------------------------------
// Independent reference: where the vector of each inner slot starts and where it points.

enum class From { Side, Middle, Pos };

// Side: the station Num/Den of side Idx in the surface's direction. Middle: the station on the
// middle curve Idx (0: from the centre of side 0 to that of side 2; 1: side 3 to side 1).
// Towards: -1 the surface's middle, else the side whose centre the vector points at.
struct SlotRef {
  From Kind;
  unsigned char Idx;
  unsigned char Num;
  unsigned char Den;
  int Towards;
};

constexpr SlotRef S(unsigned char side, unsigned char num, unsigned char den) {
  return {From::Side, side, num, den, -1};
}
constexpr SlotRef M(unsigned char curve, unsigned char num, int towards) {
  return {From::Middle, curve, num, 3, towards};
}
constexpr SlotRef P() { return {From::Pos, 0, 0, 0, -1}; }

// U split: sides 0 and 2 split; Overlay copies at 2/6, 4/6; Reaf pairs on the middle curve.
const std::vector<SlotRef> kRefU = {
    S(0, 1, 6), S(0, 2, 6), P(),        S(0, 4, 6), S(0, 5, 6), S(1, 1, 3), S(1, 2, 3), S(2, 1, 6),
    S(2, 2, 6), P(),        S(2, 4, 6), S(2, 5, 6), S(3, 1, 3), S(3, 2, 3), S(0, 2, 6), S(0, 4, 6),
    S(2, 2, 6), S(2, 4, 6), M(0, 1, 3), M(0, 1, 1), M(0, 2, 1), M(0, 2, 3)};
// V split: sides 1 and 3 split; the middle curve runs from side 3 to side 1.
const std::vector<SlotRef> kRefV = {
    S(0, 1, 3), S(0, 2, 3), S(1, 1, 6), S(1, 2, 6), P(),        S(1, 4, 6), S(1, 5, 6), S(2, 1, 3),
    S(2, 2, 3), S(3, 1, 6), S(3, 2, 6), P(),        S(3, 4, 6), S(3, 5, 6), S(1, 2, 6), S(1, 4, 6),
    S(3, 2, 6), S(3, 4, 6), M(1, 2, 0), M(1, 2, 2), M(1, 1, 2), M(1, 1, 0)};
// Both: the U split's 14 side slots, its Reaf pairs at 14-17, the V split's side slots at
// 18-31 and its Reaf pairs at 32-35.
std::vector<SlotRef> RefUV() {
  std::vector<SlotRef> r(kRefU.begin(), kRefU.begin() + 14);
  r.insert(r.end(), kRefU.begin() + 18, kRefU.end());
  r.insert(r.end(), kRefV.begin(), kRefV.begin() + 14);
  r.insert(r.end(), kRefV.begin() + 18, kRefV.end());
  return r;
}

const std::vector<SlotRef>& RefOf(unsigned char kind) {
  static const std::vector<SlotRef> uv = RefUV();
  return kind == Kind::PairNPolyU ? kRefU : kind == Kind::PairNPolyV ? kRefV : uv;
}

// The whole cubic of edge e (the halves of an extended edge joined back).
VemoBezier3Line3 EdgeCubic(const Net& net, unsigned long e) {
  const VemoTopoN_Object& topo = *net.Topo;
  const VemoVec3* o = net.Geom.Edge[e].Outer;
  VemoBezier3Line3 c;
  c[0] = topo.Vertex[topo.Edge[e].Side[0].VertexNo].Pos;
  c[3] = topo.Vertex[topo.Edge[e].Side[1].VertexNo].Pos;
  const bool isStd = topo.Edge[e].EdgeType == VemoElmObjInfo_EdgeKind::Std;
  c[1] = isStd ? o[Outer::Std_Start_Pos()] : c[0] + Scale(o[Outer::Ext_Start_Pos()] - c[0], 2.0);
  c[2] = isStd ? o[Outer::Std_End_Pos()] : c[3] + Scale(o[Outer::Ext_End_Pos()] - c[3], 2.0);
  return c;
}

VemoVec3 SidePoint(const Net& net, unsigned long s, unsigned short side, double t) {
  const VemoTopoN_SurfaceUnit& unit = net.Topo->Surface[s].Unit[side];
  return EdgeCubic(net, unit.EdgeNo).Pos(unit.IsRevEdge ? 1.0 - t : t);
}

VemoVec3 CentreOfSide(const Net& net, unsigned long s, unsigned short side) {
  return net.Geom.Edge[net.Topo->Surface[s].Unit[side].EdgeNo].Outer[Outer::Ext_Center_Pos()];
}

// Middle curve 0 (U) or 1 (V) of a pair surface, from the slots as stored.
VemoBezier3Line3 MiddleCurve(const Net& net, unsigned long s, unsigned char curve) {
  const bool isUV = net.Topo->Surface[s].SurfaceType == Kind::PairNPolyUV;
  const VemoVec3* inner = net.Geom.Surface[s].Inner;
  VemoBezier3Line3 c;
  c[0] = CentreOfSide(net, s, curve == 0 ? 0 : 3);
  c[1] = inner[curve == 0 ? 2 : (isUV ? 29 : 11)];
  c[2] = inner[curve == 0 ? 9 : (isUV ? 22 : 4)];
  c[3] = CentreOfSide(net, s, curve == 0 ? 2 : 1);
  return c;
}

// The middle of a pair surface: half way along its (first) middle curve, next to its origin.
VemoVec3 SurfaceMiddle(const Net& net, unsigned long s) {
  const bool isV = net.Topo->Surface[s].SurfaceType == Kind::PairNPolyV;
  return MiddleCurve(net, s, isV ? 1 : 0).Pos(0.5);
}

VemoVec3 Anchor(const Net& net, unsigned long s, unsigned char slot) {
  const SlotRef& r = RefOf(net.Topo->Surface[s].SurfaceType)[slot];
  switch (r.Kind) {
    case From::Side:
      return SidePoint(net, s, r.Idx, double(r.Num) / r.Den);
    case From::Middle:
      return MiddleCurve(net, s, r.Idx).Pos(double(r.Num) / r.Den);
    default:
      return net.Geom.Surface[s].Inner[slot];
  }
}

// Every pair surface of the network, with its kind's reference table.
void ForEachPairSlot(const Net& net,
                     const std::function<void(unsigned long, unsigned char, const SlotRef&)>& f) {
  for (unsigned long s = 0; s < net.Topo->Surface.NumSurface(); ++s) {
    const unsigned char kind = net.Topo->Surface[s].SurfaceType;
    if (!IsPair(kind)) continue;
    const std::vector<SlotRef>& ref = RefOf(kind);
    for (unsigned char k = 0; k < ref.size(); ++k) f(s, k, ref[k]);
  }
}

unsigned long CountKind(const Net& net, unsigned char kind) {
  unsigned long n = 0;
  for (unsigned long s = 0; s < net.Topo->Surface.NumSurface(); ++s) {
    n += net.Topo->Surface[s].SurfaceType == kind;
  }
  return n;
}

// ---------------------------------------------------------------------------------------------
// Middle curves.

// Runs the driver's steps up to the edge samples, fills every inner slot with NaN, then the
// middle-curve stage alone.
struct MiddleRun {
  explicit MiddleRun(const shapes::Shape& m) {
    ToGen(m, gen);
    VemoSubdivObjMainTestAccess::MakeSubdiv(gen.Object(), a, info);
    work.Reset(&a);
    VemoSubdivObjMakeEdge().Exec(info, rebuilt, work);
    const unsigned long numEdge = a.Edge.NumEdge();
    std::vector<unsigned short> n4(numEdge), n3(numEdge);
    VemoSubdivObjMainTestAccess::TmpMakePatchParam(work, n4.data(), n3.data());
    samples.Reset(numEdge, n4.data(), n3.data());
    VemoSubdivObjMainTestAccess::GenTmpMakePatch(samples, work);
    for (unsigned long s = 0; s < a.Surface.NumSurface(); ++s) {
      for (unsigned short k = 0; k < work.Geom.Surface.AryInner()[s].NumV(); ++k) {
        work.Geom.Surface[s].Inner[k] = VemoVec3(kNaN, kNaN, kNaN);
      }
    }
    VemoSubdivObjMakePairEdge().Exec(info, samples, work);
  }
  // The fit through the centre of side `first`, the middle radial point of its unit, the
  // origin, that of the opposite unit and the opposite centre.
  VemoBezier3Line3 Expected(unsigned long s, unsigned short first) const {
    const unsigned short last = (first + 2) % 4;
    const VemoSubdivObjInfo1_SurfaceOne& row = info.Geom.Surface[s];
    const auto centre = [&](unsigned short side) {
      return samples.EdgePnt4[a.Surface[s].Unit[side].EdgeNo][3];
    };
    const VemoVec3 pnt[5] = {centre(first), row.Unit[first].Radial->Pos[1], *row.Origin,
                             row.Unit[last].Radial->Pos[1], centre(last)};
    return VemoSubdivObjBezierLine().Exec(pnt);
  }
  static constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  VemoSDK_Enable enable;
  VemoElmObjSrcGen_Object_IF gen;
  VemoTopoN_Object a;
  VemoTopoN_Object rebuilt;
  VemoSubdivObjInfo1_Object info;
  Net work;
  VemoSubdivObjTmpMakePatch samples;
};

class PairMiddleCurveTest : public ::testing::TestWithParam<shapes::Shape> {};

// U curves go from side 0 to side 2 into slots 2 and 9; V curves from side 3 to side 1 into
// 11 and 4 (29 and 22 beside the U curve of a surface split both ways); no other slot is
// touched.
TEST_P(PairMiddleCurveTest, FitsTheFivePointsIntoTheCentreSlotsOnly) {
  const MiddleRun run(GetParam());
  unsigned long numPair = 0;
  for (unsigned long s = 0; s < run.a.Surface.NumSurface(); ++s) {
    const unsigned char kind = run.a.Surface[s].SurfaceType;
    std::vector<std::pair<unsigned char, VemoVec3>> want;
    if (kind == Kind::PairNPolyU || kind == Kind::PairNPolyUV) {
      const VemoBezier3Line3 u = run.Expected(s, 0);
      want.push_back({2, u[1]});
      want.push_back({9, u[2]});
    }
    if (kind == Kind::PairNPolyV || kind == Kind::PairNPolyUV) {
      const VemoBezier3Line3 v = run.Expected(s, 3);
      const bool isUV = kind == Kind::PairNPolyUV;
      want.push_back({isUV ? 29 : 11, v[1]});
      want.push_back({isUV ? 22 : 4, v[2]});
    }
    numPair += !want.empty();
    const VemoVec3* inner = run.work.Geom.Surface[s].Inner;
    for (unsigned short k = 0; k < run.work.Geom.Surface.AryInner()[s].NumV(); ++k) {
      const auto it =
          std::find_if(want.begin(), want.end(), [k](const auto& w) { return w.first == k; });
      if (it == want.end()) {
        EXPECT_TRUE(std::isnan(inner[k].X())) << "surface " << s << " slot " << k;
      } else {
        EXPECT_LT(Dist(inner[k], it->second), 1e-12) << "surface " << s << " slot " << k;
      }
    }
  }
  EXPECT_GT(numPair, 0u);
}

INSTANTIATE_TEST_SUITE_P(Cages, PairMiddleCurveTest,
                         ::testing::Values(shapes::Prism(5), shapes::CubeTwoFans(),
                                           shapes::FlatFans(), shapes::OpenCap(5, 2)),
                         [](const auto& info) { return info.param.Name; });

// After the middle curves, the two passes write every other slot of every pair row.
TEST_P(PairMiddleCurveTest, PassesWriteEveryOtherSlot) {
  MiddleRun run(GetParam());
  VemoSubdivObjMakeInnerPairTestAccess::Passes(run.info, run.samples, run.work);
  unsigned long numPair = 0;
  for (unsigned long s = 0; s < run.a.Surface.NumSurface(); ++s) {
    if (!IsPair(run.a.Surface[s].SurfaceType)) continue;
    ++numPair;
    for (unsigned short k = 0; k < run.work.Geom.Surface.AryInner()[s].NumV(); ++k) {
      EXPECT_TRUE(IsFinite(run.work.Geom.Surface[s].Inner[k])) << "surface " << s << " slot " << k;
    }
  }
  EXPECT_GT(numPair, 0u);
}

// The wings of each cross curve are the unit tangents of the half's side next to it, taken at
// its two ends and pointing along the curve: roughly along its chord, start to end at the start
// and end to start at the end.
TEST_P(PairMiddleCurveTest, WingsFollowTheCrossCurves) {
  MiddleRun run(GetParam());
  unsigned long numChecked = 0;
  for (unsigned long s = 0; s < run.a.Surface.NumSurface(); ++s) {
    const unsigned char kind = run.a.Surface[s].SurfaceType;
    if (!IsPair(kind)) continue;
    const bool isUV = kind == Kind::PairNPolyUV;
    for (unsigned char g = 0; g < 4; ++g) {
      if ((g < 2 && kind == Kind::PairNPolyV) || (g >= 2 && kind == Kind::PairNPolyU)) continue;
      for (unsigned char h = 0; h < 2; ++h) {
        const auto half = VemoSubdivObjMakeInnerPairTestAccess::Get(run.info, run.samples, run.work,
                                                                    s, g, h, isUV);
        for (unsigned char j = 0; j < 2; ++j) {
          const std::string where = "surface " + std::to_string(s) + " group " + std::to_string(g) +
                                    " half " + std::to_string(h) + " cross " + std::to_string(j);
          const VemoVec3 chord = (half.e4[j] - half.e3[j]).Normalize();
          EXPECT_GT(Dot(half.wingStart[j], chord), 0.25) << where;
          EXPECT_LT(Dot(half.wingEnd[j], chord), -0.25) << where;
          EXPECT_NEAR(half.wingStart[j].Length(), 1.0, 1e-12);
          EXPECT_NEAR(half.wingEnd[j].Length(), 1.0, 1e-12);
          ++numChecked;
        }
        // Row and cross samples are distinct points of the half's sides.
        for (unsigned char i = 0; i < 3; ++i) EXPECT_GT(Dist(half.e1[i], half.e2[i]), 1e-3);
      }
    }
  }
  EXPECT_GT(numChecked, 0u);
}

// Every ring quad of a flat cap is symmetric about its radial line, so its middle curve is that
// straight line: the inner points lie on the chord between the side centres.
TEST(PairMiddleCurve, FlatSymmetricPairGetsAStraightMiddleCurve) {
  const MiddleRun run(shapes::FlatCap(5, 1));
  unsigned long numPair = 0;
  for (unsigned long s = 0; s < run.a.Surface.NumSurface(); ++s) {
    if (run.a.Surface[s].SurfaceType != Kind::PairNPolyU) continue;
    ++numPair;
    const VemoVec3 m0 = run.samples.EdgePnt4[run.a.Surface[s].Unit[0].EdgeNo][3];
    const VemoVec3 m2 = run.samples.EdgePnt4[run.a.Surface[s].Unit[2].EdgeNo][3];
    const VemoVec3 dir = (m2 - m0).Normalize();
    for (unsigned char slot : {2, 9}) {
      const VemoVec3 d = run.work.Geom.Surface[s].Inner[slot] - m0;
      EXPECT_LT((d - Scale(dir, Dot(d, dir))).Length(), 1e-9)
          << "surface " << s << " slot " << int(slot);
      EXPECT_GT(Dot(d, dir), 0.0);
    }
    // Slot 2 lies nearer side 0, slot 9 nearer side 2.
    EXPECT_LT(Dot(run.work.Geom.Surface[s].Inner[2] - m0, dir),
              Dot(run.work.Geom.Surface[s].Inner[9] - m0, dir));
  }
  EXPECT_EQ(numPair, 5u);
}

// ---------------------------------------------------------------------------------------------
// The finished network.

std::vector<shapes::Shape> AllPairCages() {
  std::vector<shapes::Shape> all = shapes::WithPairs();
  all.push_back(shapes::FlatCap(5, 1));
  all.push_back(shapes::FlatCap(3, 2));
  all.push_back(shapes::FlatFans());
  return all;
}

class PairNetworkTest : public ::testing::TestWithParam<shapes::Shape> {};

// Every slot of every surface and every outer point is finite, and every pair kind the cage
// has gets its full row.
TEST_P(PairNetworkTest, EverySlotIsFinite) {
  const PairRun run(GetParam());
  ASSERT_EQ(run.net.Topo, &run.b);
  for (unsigned long e = 0; e < run.b.Edge.NumEdge(); ++e) {
    for (unsigned short k = 0; k < run.net.Geom.Edge.AryOuter()[e].NumV(); ++k) {
      EXPECT_TRUE(IsFinite(run.net.Geom.Edge[e].Outer[k])) << "edge " << e << " point " << k;
    }
  }
  for (unsigned long s = 0; s < run.b.Surface.NumSurface(); ++s) {
    const unsigned char kind = run.b.Surface[s].SurfaceType;
    if (IsPair(kind)) {
      EXPECT_EQ(run.net.Geom.Surface.AryInner()[s].NumV(), RefOf(kind).size());
    }
    for (unsigned short k = 0; k < run.net.Geom.Surface.AryInner()[s].NumV(); ++k) {
      EXPECT_TRUE(IsFinite(run.net.Geom.Surface[s].Inner[k])) << "surface " << s << " slot " << k;
    }
  }
  EXPECT_GT(CountKind(run.net, Kind::PairNPolyU) + CountKind(run.net, Kind::PairNPolyV) +
                CountKind(run.net, Kind::PairNPolyUV),
            0u);
}

// Every vector of a pair row leaves its station into its own surface, and a Reaf vector into
// its own half (towards the centre of the side that half reaches).
TEST_P(PairNetworkTest, EveryVectorPointsIntoItsHalf) {
  const PairRun run(GetParam());
  ForEachPairSlot(run.net, [&](unsigned long s, unsigned char k, const SlotRef& r) {
    if (r.Kind == From::Pos) return;
    const VemoVec3 v = run.net.Geom.Surface[s].Inner[k];
    const VemoVec3 at = Anchor(run.net, s, k);
    const VemoVec3 target =
        r.Towards < 0 ? SurfaceMiddle(run.net, s) : SidePoint(run.net, s, r.Towards, 0.5);
    EXPECT_GT(Dot(v, target - at), 0.0) << "surface " << s << " slot " << int(k);
  });
}

// At 1/3 and 2/3 of every middle curve the two vectors written from its two sides are coplanar
// with its tangent and lie on opposite sides of it.
TEST_P(PairNetworkTest, ReafPairsAreSmoothAcrossTheMiddleCurve) {
  const PairRun run(GetParam());
  unsigned long numPairs = 0;
  for (unsigned long s = 0; s < run.b.Surface.NumSurface(); ++s) {
    if (!IsPair(run.b.Surface[s].SurfaceType)) continue;
    const std::vector<SlotRef>& ref = RefOf(run.b.Surface[s].SurfaceType);
    for (unsigned char i = 0; i < ref.size(); ++i) {
      for (unsigned char j = i + 1; j < ref.size(); ++j) {
        if (ref[i].Kind != From::Middle || ref[j].Kind != From::Middle) continue;
        if (ref[i].Idx != ref[j].Idx || ref[i].Num != ref[j].Num) continue;
        ++numPairs;
        const VemoBezier3Line3 mid = MiddleCurve(run.net, s, ref[i].Idx);
        const VemoVec3 d = mid.Diff(double(ref[i].Num) / 3.0);
        const VemoVec3 va = run.net.Geom.Surface[s].Inner[i];
        const VemoVec3 vb = run.net.Geom.Surface[s].Inner[j];
        EXPECT_LT(Coplanarity(d, va, vb), 1e-9)
            << "surface " << s << " slots " << int(i) << ", " << int(j);
        const VemoVec3 u = d.Normalize();
        EXPECT_LT(Dot(va - Scale(u, Dot(va, u)), vb - Scale(u, Dot(vb, u))), 0.0)
            << "surface " << s << " slots " << int(i) << ", " << int(j);
      }
    }
  }
  EXPECT_GT(numPairs, 0u);
}

// The slot of side c of surface s at a station: one of five k/6 (isExt) or 1/3 and 2/3.
unsigned char EdgeSlot(const Net& net, unsigned long s, unsigned short c, bool isExt,
                       unsigned char station) {
  const unsigned char kind = net.Topo->Surface[s].SurfaceType;
  if (isExt && kind == Kind::NPolygon) {
    const unsigned char slots[5] = {Net::ExtensionInnerNoStart_Vec_NPolygon(s, c),
                                    Net::ExtensionInnerNoStartMid_Vec_NPolygon(s, c),
                                    Net::ExtensionInnerNoCenter_Pos_NPolygon(s, c),
                                    Net::ExtensionInnerNoEndMid_Vec_NPolygon(s, c),
                                    Net::ExtensionInnerNoEnd_Vec_NPolygon(s, c)};
    return slots[station];
  }
  using Slot = unsigned char (*)(unsigned short);
  struct Row {
    Slot Ext[5];
    Slot Std[2];
  };
  static const Row rows[3] = {
      {{Net::ExtensionInnerNoStart_Vec_PairNPolyU, Net::ExtensionInnerNoStartMid_Vec_PairNPolyU,
        Net::ExtensionInnerNoCenter_Pos_PairNPolyU, Net::ExtensionInnerNoEndMid_Vec_PairNPolyU,
        Net::ExtensionInnerNoEnd_Vec_PairNPolyU},
       {Net::StandardInnerNoStart_Vec_PairNPolyU, Net::StandardInnerNoEnd_Vec_PairNPolyU}},
      {{Net::ExtensionInnerNoStart_Vec_PairNPolyV, Net::ExtensionInnerNoStartMid_Vec_PairNPolyV,
        Net::ExtensionInnerNoCenter_Pos_PairNPolyV, Net::ExtensionInnerNoEndMid_Vec_PairNPolyV,
        Net::ExtensionInnerNoEnd_Vec_PairNPolyV},
       {Net::StandardInnerNoStart_Vec_PairNPolyV, Net::StandardInnerNoEnd_Vec_PairNPolyV}},
      {{Net::ExtensionInnerNoStart_Vec_PairNPolyUV, Net::ExtensionInnerNoStartMid_Vec_PairNPolyUV,
        Net::ExtensionInnerNoCenter_Pos_PairNPolyUV, Net::ExtensionInnerNoEndMid_Vec_PairNPolyUV,
        Net::ExtensionInnerNoEnd_Vec_PairNPolyUV},
       {Net::StandardInnerNoStart_Vec_PairNPolyUV, Net::StandardInnerNoEnd_Vec_PairNPolyUV}},
  };
  if (!IsPair(kind)) {
    return station == 0 ? Net::StandardInnerNoStart_Vec_Standard(c)
                        : Net::StandardInnerNoEnd_Vec_Standard(c);
  }
  const Row& row = rows[kind - Kind::PairNPolyU];
  return isExt ? row.Ext[station](c) : row.Std[station](c);
}

// Every edge left smooth beside a pair surface: at its stations (five k/6 where the side-0
// surface splits it for smoothness, else 1/3 and 2/3) both sides' vectors and the edge tangent
// are coplanar.
TEST_P(PairNetworkTest, SmoothEdgesBesidePairsAreTangentContinuous) {
  const PairRun run(GetParam());
  const Net& net = run.net;
  unsigned long numExt = 0;
  for (unsigned long e = 0; e < run.b.Edge.NumEdge(); ++e) {
    const VemoTopoN_EdgeOne& edge = run.b.Edge[e];
    if (!edge.IsSmooth) continue;
    const unsigned long s0 = edge.Side[0].SurfaceNo, s1 = edge.Side[1].SurfaceNo;
    if (s0 == gVemoNoElement || s1 == gVemoNoElement) continue;
    if (!IsPair(run.b.Surface[s0].SurfaceType) && !IsPair(run.b.Surface[s1].SurfaceType)) continue;
    const unsigned short c0 = edge.Side[0].UnitNo, c1 = edge.Side[1].UnitNo;
    const unsigned char kind0 = run.b.Surface[s0].SurfaceType;
    const bool isExt = kind0 == Kind::NPolygon || (IsPair(kind0) && net.IsExtendSmooth(s0, c0));
    numExt += isExt;
    const unsigned char n = isExt ? 5 : 2;
    const VemoBezier3Line3 cubic = EdgeCubic(net, e);
    const VemoVec3 centre = net.Geom.Edge[e].Outer[Outer::Ext_Center_Pos()];
    for (unsigned char i = 0; i < n; ++i) {
      const unsigned char j = n - 1 - i;
      const bool isCentre = isExt && i == 2;
      VemoVec3 va = net.Geom.Surface[s0].Inner[EdgeSlot(net, s0, c0, isExt, i)];
      VemoVec3 vb = net.Geom.Surface[s1].Inner[EdgeSlot(net, s1, c1, isExt, j)];
      if (isCentre) {
        va = va - centre;
        vb = vb - centre;
      }
      const VemoVec3 d = cubic.Diff(double(i + 1) / double(n + 1));
      if (va.Length() < 1e-9 || vb.Length() < 1e-9) continue;
      EXPECT_LT(Coplanarity(d, va, vb), 1e-9) << "edge " << e << " station " << int(i);
    }
  }
  EXPECT_GT(numExt, 0u);
}

INSTANTIATE_TEST_SUITE_P(Cages, PairNetworkTest, ::testing::ValuesIn(AllPairCages()),
                         [](const auto& info) { return info.param.Name; });

// On a flat cage every inner slot of every pair surface lies in the cage's plane.
TEST(PairNetwork, FlatCagesGiveFlatPairRows) {
  for (const shapes::Shape& m :
       {shapes::FlatCap(5, 1), shapes::FlatCap(3, 2), shapes::FlatFans()}) {
    const PairRun run(m);
    ForEachPairSlot(run.net, [&](unsigned long s, unsigned char k, const SlotRef&) {
      EXPECT_NEAR(run.net.Geom.Surface[s].Inner[k].Z(), 0.0, 1e-12)
          << m.Name << " surface " << s << " slot " << int(k);
    });
  }
}

// The sheet with two fans has every pair kind.
TEST(PairNetwork, FlatFansHasEveryPairKind) {
  const PairRun run(shapes::FlatFans());
  EXPECT_EQ(CountKind(run.net, Kind::PairNPolyU), 1u);
  EXPECT_EQ(CountKind(run.net, Kind::PairNPolyV), 1u);
  EXPECT_EQ(CountKind(run.net, Kind::PairNPolyUV), 2u);
}

// Degenerate n-gons beside pairs still give finite pair rows.
TEST(PairNetwork, PairsBesideCollapsedNGonsStayFinite) {
  for (const shapes::Shape& m : shapes::Degenerate()) {
    const PairRun run(m);
    ASSERT_EQ(run.net.Topo, &run.b) << m.Name;
    EXPECT_GT(CountKind(run.net, Kind::PairNPolyU), 0u) << m.Name;
    for (unsigned long s = 0; s < run.b.Surface.NumSurface(); ++s) {
      for (unsigned short k = 0; k < run.net.Geom.Surface.AryInner()[s].NumV(); ++k) {
        EXPECT_TRUE(IsFinite(run.net.Geom.Surface[s].Inner[k]))
            << m.Name << " surface " << s << " slot " << k;
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Mirror symmetry.

struct MirrorCase {
  shapes::Shape Cage;
  std::function<VemoVec3(const VemoVec3&)> Point;   // the mirror
  std::function<VemoVec3(const VemoVec3&)> Vector;  // its linear part
};

class PairMirrorTest : public ::testing::TestWithParam<int> {};

std::vector<MirrorCase> MirrorCases() {
  const auto flipY = [](const VemoVec3& p) { return VemoVec3(p.X(), -p.Y(), p.Z()); };
  const auto swapXY = [](const VemoVec3& p) { return VemoVec3(p.Y(), p.X(), p.Z()); };
  return {
      {shapes::Prism(5), flipY, flipY},
      {shapes::Prism(5, 2), flipY, flipY},
      {shapes::FlatFans(), swapXY, swapXY},
      {shapes::CubeTwoFans(),
       [](const VemoVec3& p) { return VemoVec3(1 - p.Y(), 1 - p.X(), p.Z()); },
       [](const VemoVec3& v) { return VemoVec3(-v.Y(), -v.X(), v.Z()); }},
  };
}

struct SlotItem {
  VemoVec3 At, Vec;
  unsigned long S;
  unsigned char K;
};

// Every pair slot as (its station, its vector), or (its position, zero).
std::vector<SlotItem> PairItems(const Net& net) {
  std::vector<SlotItem> items;
  ForEachPairSlot(net, [&](unsigned long s, unsigned char k, const SlotRef& r) {
    const VemoVec3 vec = r.Kind == From::Pos ? VemoVec3(0, 0, 0) : net.Geom.Surface[s].Inner[k];
    items.push_back({Anchor(net, s, k), vec, s, k});
  });
  return items;
}

bool HasItem(const std::vector<SlotItem>& items, const VemoVec3& at, const VemoVec3& vec) {
  return std::any_of(items.begin(), items.end(), [&](const SlotItem& it) {
    return Dist(it.At, at) < 1e-9 && Dist(it.Vec, vec) < 1e-9;
  });
}

// A cage that its mirror maps onto itself gets a network that the mirror maps onto itself: the
// image of every pair slot (its station and its vector, or its position) is a slot too.
TEST_P(PairMirrorTest, MirrorSymmetricCageGivesMirrorSymmetricPairs) {
  const MirrorCase c = MirrorCases()[GetParam()];
  const PairRun run(c.Cage);
  const std::vector<SlotItem> items = PairItems(run.net);
  ASSERT_FALSE(items.empty());
  for (const SlotItem& it : items) {
    EXPECT_TRUE(HasItem(items, c.Point(it.At), c.Vector(it.Vec)))
        << c.Cage.Name << " surface " << it.S << " slot " << int(it.K);
  }
}

INSTANTIATE_TEST_SUITE_P(Cages, PairMirrorTest, ::testing::Range(0, 4),
                         [](const auto& info) { return MirrorCases()[info.param].Cage.Name; });

}  // namespace

namespace {

class PairRotatedTest : public ::testing::TestWithParam<shapes::Shape> {};

// Corner lists started one corner later turn U pairs into V pairs and back (and exchange the
// two splits of a UV pair): the same surface, so the same stations carry the same vectors.
TEST_P(PairRotatedTest, RotatedCornerListsGiveTheSamePairs) {
  const PairRun run(GetParam());
  const PairRun turned(shapes::RotatedCorners(GetParam(), 1));
  const std::vector<SlotItem> items = PairItems(run.net);
  const std::vector<SlotItem> turnedItems = PairItems(turned.net);
  ASSERT_EQ(items.size(), turnedItems.size());
  for (const SlotItem& it : items) {
    EXPECT_TRUE(HasItem(turnedItems, it.At, it.Vec))
        << GetParam().Name << " surface " << it.S << " slot " << int(it.K);
  }
}

INSTANTIATE_TEST_SUITE_P(Cages, PairRotatedTest,
                         ::testing::Values(shapes::Prism(5), shapes::Prism(5, 2),
                                           shapes::CubeTwoFans(), shapes::FlatFans(),
                                           shapes::OpenCap(5, 2), shapes::OpenCap(7, 2)),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
