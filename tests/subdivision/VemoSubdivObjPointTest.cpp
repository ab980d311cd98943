// The point rules take a walk of fixed length for a quad and for a ring of four connections; it
// must give the bits of the walk of counted length, for every kind of value (signed zeros,
// subnormals, values near overflow, ordinary ones).
#include <gtest/gtest.h>

#include <cfloat>
#include <random>
#include <vector>

#include "elements/VemoTopoN_Object.h"
#include "foundation/VemoConst.h"
#include "subdivision/VemoSubdivObjPoint.h"
#include "tests/support/VemoTestCompare.h"

namespace {

using vemotest::SameBits;

// A value of one of several kinds, picked at random.
double AnyValue(std::mt19937& gen) {
  std::uniform_int_distribution<int> kind(0, 5);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  switch (kind(gen)) {
    case 0:
      return unit(gen) < 0.0 ? -0.0 : 0.0;
    case 1:
      return unit(gen) * DBL_MIN;  // subnormal or zero
    case 2:
      return unit(gen) * DBL_MAX / 8.0;
    case 3:
      return unit(gen) * 1e-300;
    default:
      return unit(gen) * 1e3;
  }
}

VemoVec3 AnyPoint(std::mt19937& gen) {
  return VemoVec3(AnyValue(gen), AnyValue(gen), AnyValue(gen));
}

// Positions by vertex number for the face rule; edge points, other ends and face points by
// connection or face for the ring rules.
struct Ring {
  std::vector<VemoVec3> Pos;
  std::vector<VemoVec3> EdgePnt;
  std::vector<VemoVec3> EndPnt;
  std::vector<VemoVec3> FacePnt;
  std::vector<VemoTopoN_Connect> Connect;
  VemoTopoN_VertexOne Vertex;
};

Ring AnyRing(std::mt19937& gen, bool withOpenSide) {
  Ring r;
  for (unsigned long k = 0; k < 4; ++k) {
    r.EdgePnt.push_back(AnyPoint(gen));
    r.EndPnt.push_back(AnyPoint(gen));
    r.FacePnt.push_back(AnyPoint(gen));
    const unsigned long face = withOpenSide && k == 3 ? gVemoNoElement : k;
    r.Connect.emplace_back(k, static_cast<unsigned char>(k % 2), face, 0);
  }
  r.Vertex.Connect = r.Connect.data();
  r.Vertex.CreaseEdConnect = nullptr;
  r.Vertex.NumConnect = 4;
  r.Vertex.NumCreaseEdConnect = 0;
  r.Vertex.Pos = AnyPoint(gen);
  return r;
}

TEST(SubdivPoint, QuadFaceMatchesTheCountedWalk) {
  std::mt19937 gen(42);
  std::vector<VemoVec3> pos;
  for (int i = 0; i < 8; ++i) pos.push_back(AnyPoint(gen));
  VemoTopoN_SurfaceUnit units[4];
  VemoTopoN_SurfaceOne quad{units, nullptr, 4, 0, 0};
  const VemoSubdivObjPoint::RowPos at{pos.data()};
  for (int trial = 0; trial < 20000; ++trial) {
    for (int k = 0; k < 4; ++k) {
      units[k].VertexNo = std::uniform_int_distribution<unsigned long>(0, 7)(gen);
      pos[units[k].VertexNo] = AnyPoint(gen);
    }
    VemoVec3 sum(0.0, 0.0, 0.0);
    for (int k = 0; k < 4; ++k) sum += pos[units[k].VertexNo];
    // Read through a volatile so that the reference divides by a count known only at run time.
    volatile unsigned short count = quad.NumSurfaceVertex;
    const unsigned short n = count;
    const VemoVec3 expected = sum / static_cast<double>(n);
    ASSERT_TRUE(SameBits(VemoSubdivObjPoint::Face(quad, at), expected)) << "trial " << trial;
  }
}

TEST(SubdivPoint, RingOfFourMatchesTheCountedWalk) {
  std::mt19937 gen(7);
  // Read through a volatile so that the counted walk runs with a count known only at run time.
  volatile unsigned short count = 4;
  const unsigned short four = count;
  for (int trial = 0; trial < 20000; ++trial) {
    const Ring r = AnyRing(gen, trial % 5 == 0);
    const auto edgePnt = [&r](const VemoTopoN_Connect& c) -> const VemoVec3& {
      return r.EdgePnt[c.EdgeNo];
    };
    const auto endPnt = [&r](const VemoTopoN_Connect& c) -> const VemoVec3& {
      return r.EndPnt[c.EdgeNo];
    };
    const auto facePnt = [&r](unsigned long f) -> const VemoVec3& { return r.FacePnt[f]; };
    unsigned short visitsFixed = 0, visitsCounted = 0;
    const auto countFixed = [&visitsFixed](unsigned short k, const VemoTopoN_Connect&) {
      EXPECT_EQ(k, visitsFixed++);
    };
    const auto countCounted = [&visitsCounted](unsigned short k, const VemoTopoN_Connect&) {
      EXPECT_EQ(k, visitsCounted++);
    };
    const VemoVec3 vertexFixed = VemoSubdivObjPoint::VertexSmoothRing(
        r.Vertex, VemoSubdivObjPoint::Four(), r.Vertex.Pos, facePnt, endPnt, countFixed);
    const VemoVec3 vertexCounted = VemoSubdivObjPoint::VertexSmoothRing(
        r.Vertex, four, r.Vertex.Pos, facePnt, endPnt, countCounted);
    ASSERT_TRUE(SameBits(vertexFixed, vertexCounted)) << "trial " << trial;
    ASSERT_EQ(visitsFixed, 4);
    ASSERT_EQ(visitsCounted, 4);
    const VemoVec3 limitFixed = VemoSubdivObjPoint::LimitSmoothRing(
        r.Vertex, VemoSubdivObjPoint::Four(), r.Vertex.Pos, edgePnt, facePnt, endPnt);
    const VemoVec3 limitCounted =
        VemoSubdivObjPoint::LimitSmoothRing(r.Vertex, four, r.Vertex.Pos, edgePnt, facePnt, endPnt);
    ASSERT_TRUE(SameBits(limitFixed, limitCounted)) << "trial " << trial;
  }
}

}  // namespace
