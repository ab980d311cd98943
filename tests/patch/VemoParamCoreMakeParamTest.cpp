// Tests of the core computation of the parameter maker: the cubic through four values, the
// cross-boundary functions of every side against a reference written here (the side projected
// into its regularised frame, the tangent taken from the side's Bezier derivative), the
// invariance of Qz under scaling of the cross vectors, and the degenerate sides that must give
// q = 0 instead of a NaN or a blown-up value, whatever the model's scale.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/VemoBezier.h"
#include "foundation/VemoVecOp.h"
#include "patch/VemoParamCoreMakeParam.h"
#include "sdk/VemoSDK_Enable.h"

namespace {

double Dot(const VemoVec3& a, const VemoVec3& b) { return VemoVecOp::Dot(a, b); }
VemoVec3 Scaled(VemoVec3 v, double s) {
  v *= s;
  return v;
}
// A vector across d, tilted out of the XY plane.
VemoVec3 Across(const VemoVec3& d) { return VemoVec3(-d.Y(), d.X(), 0.2 * d.Length()); }

// A curved, twisted quad; every side has its own frame, roughly along its chord; sides 0 and 2
// are smooth.
VemoParamCoreInfo0 CurvedQuad() {
  VemoParamCoreInfo0 in;
  in.Pos[0] = VemoVec3(0.0, 0.0, 0.0);
  in.Pos[1] = VemoVec3(3.0, 0.2, 0.4);
  in.Pos[2] = VemoVec3(3.3, 2.9, -0.3);
  in.Pos[3] = VemoVec3(-0.2, 3.1, 0.5);
  const VemoVec3 bulge[4] = {VemoVec3(0.1, -0.3, 0.6), VemoVec3(0.4, 0.1, -0.5),
                             VemoVec3(-0.2, 0.3, 0.7), VemoVec3(-0.3, -0.1, -0.4)};
  for (unsigned char k = 0; k < 4; ++k) {
    const VemoVec3& a = in.Pos[k];
    const VemoVec3 d = in.Pos[(k + 1) % 4] - a;
    in.Side[k].Outer[0] = a + Scaled(d, 1.0 / 3.0) + bulge[k];
    in.Side[k].Outer[1] = a + Scaled(d, 2.0 / 3.0) + Scaled(bulge[k], -0.5);
    in.Side[k].Axis = VemoAxis2(d + VemoVec3(0.05 * k, -0.1, 0.08), Across(d));
    in.Side[k].IsSmooth = (k % 2) == 0;
    for (unsigned char i = 0; i < 4; ++i) {
      in.CrossVec[k][i] = Across(d) + VemoVec3(0.1 * i - 0.2, 0.05 * k, 0.3 * i - 0.4 + 0.1 * k);
    }
  }
  return in;
}

// Side 0 given by its control points and cross vectors in world coordinates, with the world
// frame as its frame (placed at its start); the other sides are a plain square.
VemoParamCoreInfo0 OneSide(const VemoVec3 (&p)[4], const VemoVec3 (&cross)[4], bool smooth,
                           const VemoAxis2& axis) {
  VemoParamCoreInfo0 in = CurvedQuad();
  in.Pos[0] = p[0];
  in.Pos[1] = p[3];
  in.Side[0].Outer[0] = p[1];
  in.Side[0].Outer[1] = p[2];
  in.Side[0].Axis = axis;
  in.Side[0].IsSmooth = smooth;
  for (int i = 0; i < 4; ++i) in.CrossVec[0][i] = cross[i];
  return in;
}

const VemoAxis2 kWorld(VemoVec3(1, 0, 0), VemoVec3(0, 1, 0));

// The reference of one side: its points and vectors in the regularised frame, the tangent from
// the Bezier derivative (its y part dropped on a non-smooth side), and q from the decomposition
// cross = alpha D + beta (0, 1, q).
struct SideRef {
  VemoVec3 P[4];
  VemoVec3 X[4];
  double Q[4];
};

SideRef Reference(const VemoParamCoreInfo0& in, unsigned char a) {
  const VemoVec3 m = in.Side[a].Axis.MainAxis().Normalize();
  const VemoVec3 sub = in.Side[a].Axis.SubAxis();
  const VemoVec3 s = (sub - Scaled(m, Dot(sub, m))).Normalize();
  const VemoVec3 z = VemoVecOp::Cross(m, s);
  auto local = [&](const VemoVec3& v) { return VemoVec3(Dot(v, m), Dot(v, s), Dot(v, z)); };
  SideRef r;
  const VemoVec3 world[4] = {in.Pos[a], in.Side[a].Outer[0], in.Side[a].Outer[1],
                             in.Pos[(a + 1) % 4]};
  VemoBezier3Line3 curve;
  for (unsigned char k = 0; k < 4; ++k) curve[k] = r.P[k] = local(world[k] - in.Pos[a]);
  for (int i = 0; i < 4; ++i) {
    r.X[i] = local(in.CrossVec[a][i]);
    VemoVec3 d = curve.Diff(i / 3.0);
    if (!in.Side[a].IsSmooth) d.Y() = 0.0;
    const double alpha = r.X[i].X() / d.X();
    const double beta = r.X[i].Y() - alpha * d.Y();
    r.Q[i] = (r.X[i].Z() - alpha * d.Z()) / beta;
  }
  return r;
}

bool Finite(const VemoParamCoreInfo1& out) {
  for (const VemoParamCoreInfo1_SideOne& side : out.Side) {
    const VemoParamCoreInfo1_SurfaceOne& f = side.SurfaceOne;
    for (unsigned char c = 0; c < 3; ++c)
      if (!std::isfinite(f.R0[c]) || !std::isfinite(f.S1[c])) return false;
    for (unsigned char c = 0; c < 4; ++c)
      if (!std::isfinite(f.R1[c]) || !std::isfinite(f.S0[c]) || !std::isfinite(side.Qz[c]))
        return false;
  }
  return true;
}

class VemoParamCoreMakeParamTest : public testing::Test {
 protected:
  VemoParamCoreInfo1 Run(const VemoParamCoreInfo0& in) {
    VemoParamCoreInfo1 out;
    VemoParamCoreMakeParam().Exec(in, out);
    return out;
  }
  VemoSDK_Enable enable;
};

TEST(VemoParamCoreInterpolate, TakesTheFourValuesAtTheThirds) {
  const double cases[][4] = {{0, 1, 2, 3}, {2, 2, 2, 2}, {1.5, -4, 7.25, 0.5}, {-1e6, 3e6, 0, 2}};
  for (const auto& v : cases) {
    const VemoBezier3 b = VemoParamCoreMakeParam::Interpolate(v[0], v[1], v[2], v[3]);
    double size = 1.0;
    for (double s : v) size = std::fmax(size, std::fabs(s));
    for (int i = 0; i < 4; ++i)
      EXPECT_NEAR(b.Pos(i / 3.0), v[i], 1e-12 * size) << "at " << i << "/3";
  }
  const VemoBezier3 flat = VemoParamCoreMakeParam::Interpolate(2, 2, 2, 2);
  for (unsigned char c = 0; c < 4; ++c) EXPECT_DOUBLE_EQ(flat[c], 2.0);
}

// A straight side along its frame's x axis with cross vectors (0, 1, z_i).
TEST_F(VemoParamCoreMakeParamTest, StraightSideInItsOwnFrame) {
  const VemoVec3 p[4] = {VemoVec3(0, 0, 0), VemoVec3(1, 0, 0), VemoVec3(2, 0, 0),
                         VemoVec3(3, 0, 0)};
  for (bool smooth : {false, true}) {
    for (bool lifted : {false, true}) {
      SCOPED_TRACE(testing::Message() << "smooth " << smooth << ", lifted " << lifted);
      VemoVec3 cross[4];
      for (int i = 0; i < 4; ++i) cross[i] = VemoVec3(0, 1, lifted ? i : 0);
      const VemoParamCoreInfo1 out = Run(OneSide(p, cross, smooth, kWorld));
      const VemoParamCoreInfo1_SurfaceOne& f = out.Side[0].SurfaceOne;
      for (unsigned char c = 0; c < 3; ++c) {
        EXPECT_DOUBLE_EQ(f.R0[c], 3.0);
        EXPECT_DOUBLE_EQ(f.S1[c], 0.0);
      }
      for (unsigned char c = 0; c < 4; ++c) {
        EXPECT_DOUBLE_EQ(f.R1[c], 0.0);
        EXPECT_DOUBLE_EQ(f.S0[c], 1.0);
        EXPECT_NEAR(out.Side[0].Qz[c], lifted ? c : 0.0, 1e-15);
      }
    }
  }
}

TEST_F(VemoParamCoreMakeParamTest, EverySideMatchesTheReference) {
  const VemoParamCoreInfo0 in = CurvedQuad();
  const VemoParamCoreInfo1 out = Run(in);
  for (unsigned char a = 0; a < 4; ++a) {
    SCOPED_TRACE(testing::Message() << "side " << int(a));
    const SideRef ref = Reference(in, a);
    const VemoParamCoreInfo1_SurfaceOne& f = out.Side[a].SurfaceOne;
    for (unsigned char c = 0; c < 3; ++c) {
      EXPECT_NEAR(f.R0[c], 3 * (ref.P[c + 1].X() - ref.P[c].X()), 1e-12);
      const double s1 = in.Side[a].IsSmooth ? 3 * (ref.P[c].Y() - ref.P[c + 1].Y()) : 0.0;
      EXPECT_NEAR(f.S1[c], s1, 1e-12);
    }
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(f.R1.Pos(i / 3.0), ref.X[i].X(), 1e-12);
      EXPECT_NEAR(f.S0.Pos(i / 3.0), ref.X[i].Y(), 1e-12);
      EXPECT_NEAR(out.Side[a].Qz.Pos(i / 3.0), ref.Q[i], 1e-11 * (1 + std::fabs(ref.Q[i])));
      EXPECT_GT(std::fabs(ref.Q[i]), 1e-3);  // the reference is not trivially zero
    }
  }
}

TEST_F(VemoParamCoreMakeParamTest, ScalingCrossVectorsKeepsQzAndScalesR1AndS0) {
  const VemoParamCoreInfo0 in = CurvedQuad();
  const VemoParamCoreInfo1 base = Run(in);
  for (double factor : {2.5, 0.01, -1.0, 1e5}) {
    SCOPED_TRACE(testing::Message() << "factor " << factor);
    VemoParamCoreInfo0 scaled = in;
    for (auto& side : scaled.CrossVec)
      for (VemoVec3& v : side) v *= factor;
    const VemoParamCoreInfo1 out = Run(scaled);
    for (unsigned char a = 0; a < 4; ++a) {
      for (unsigned char c = 0; c < 4; ++c) {
        const VemoParamCoreInfo1_SurfaceOne& f = out.Side[a].SurfaceOne;
        const VemoParamCoreInfo1_SurfaceOne& g = base.Side[a].SurfaceOne;
        EXPECT_NEAR(out.Side[a].Qz[c], base.Side[a].Qz[c], 1e-12 * (1 + std::fabs(g.R1[c])));
        EXPECT_NEAR(f.R1[c], factor * g.R1[c],
                    1e-12 * std::fabs(factor) * (1 + std::fabs(g.R1[c])));
        EXPECT_NEAR(f.S0[c], factor * g.S0[c],
                    1e-12 * std::fabs(factor) * (1 + std::fabs(g.S0[c])));
      }
    }
  }
}

// A change of unit scales every function but Qz, a ratio of lengths; at the ends of the double
// range too, where the products that form the Qz samples would overflow or underflow.
TEST_F(VemoParamCoreMakeParamTest, QzIsTheSameInEveryUnit) {
  const VemoParamCoreInfo0 in = CurvedQuad();
  const VemoParamCoreInfo1 base = Run(in);
  for (double f : {1e-300, 1e-200, 1e-100, 1e100, 1e200, 1e300}) {
    SCOPED_TRACE(testing::Message() << "unit " << f);
    VemoParamCoreInfo0 scaled = in;
    for (unsigned char a = 0; a < 4; ++a) {
      scaled.Pos[a] *= f;
      for (VemoVec3& o : scaled.Side[a].Outer) o *= f;
      for (VemoVec3& v : scaled.CrossVec[a]) v *= f;
    }
    const VemoParamCoreInfo1 out = Run(scaled);
    ASSERT_TRUE(Finite(out));
    for (unsigned char a = 0; a < 4; ++a) {
      const VemoParamCoreInfo1_SurfaceOne& g = out.Side[a].SurfaceOne;
      const VemoParamCoreInfo1_SurfaceOne& b = base.Side[a].SurfaceOne;
      for (unsigned char c = 0; c < 4; ++c) {
        EXPECT_NEAR(out.Side[a].Qz[c], base.Side[a].Qz[c], 1e-12 * (1 + std::fabs(b.R1[c])));
        EXPECT_NEAR(g.R1[c] / f, b.R1[c], 1e-12);
        EXPECT_NEAR(g.S0[c] / f, b.S0[c], 1e-12);
      }
      for (unsigned char c = 0; c < 3; ++c) {
        EXPECT_NEAR(g.R0[c] / f, b.R0[c], 1e-12);
        EXPECT_NEAR(g.S1[c] / f, b.S1[c], 1e-12);
      }
    }
  }
}

// Sides whose q has no direction to take at some station: the sample is 0 at every model scale
// and position, while a side that is merely close to such a case keeps its computed value.
struct DegenerateCase {
  const char* name;
  VemoVec3 p[4];      // control points, in units of the scale
  VemoVec3 cross[4];  // cross vectors, in units of the scale
  bool frameIsZero;
  bool isZero[4];  // stations whose q is 0
};

TEST_F(VemoParamCoreMakeParamTest, DegenerateSidesGiveZeroAtAnyScale) {
  const VemoVec3 o(0, 0, 0);
  const VemoVec3 straight[4] = {o, VemoVec3(1, 0, 0), VemoVec3(2, 0, 0), VemoVec3(3, 0, 0)};
  const VemoVec3 upright[4] = {o, VemoVec3(0, 1, 0), VemoVec3(0, 2, 0), VemoVec3(0, 3, 0)};
  const VemoVec3 nearUpright[4] = {o, VemoVec3(1e-6, 1, 0), VemoVec3(2e-6, 2, 0),
                                   VemoVec3(3e-6, 3, 0)};
  const VemoVec3 tinyUpright[4] = {o, VemoVec3(1e-15, 1, 0), VemoVec3(2e-15, 2, 0),
                                   VemoVec3(3e-15, 3, 0)};
  const VemoVec3 cross[4] = {VemoVec3(0, 1, 0.5), VemoVec3(0.2, 1, 0.5), VemoVec3(0, 1, -0.5),
                             VemoVec3(0.1, 1, 1)};
  // Station 1 crosses along the tangent (exactly, to 1e-15 or to 1e-6 of its length).
  auto along = [&](double y) {
    return std::vector<VemoVec3>{cross[0], VemoVec3(1, y, 0.5), cross[2], cross[3]};
  };
  std::vector<DegenerateCase> cases = {
      {"coincident points, zero cross vectors",
       {o, o, o, o},
       {o, o, o, o},
       false,
       {true, true, true, true}},
      {"zero frame across a side along Y",
       {upright[0], upright[1], upright[2], upright[3]},
       {cross[0], cross[1], cross[2], cross[3]},
       true,
       {true, true, true, true}},
      {"main axis across the side",
       {upright[0], upright[1], upright[2], upright[3]},
       {cross[0], cross[1], cross[2], cross[3]},
       false,
       {true, true, true, true}},
      {"main axis across the side to 1e-15",
       {tinyUpright[0], tinyUpright[1], tinyUpright[2], tinyUpright[3]},
       {cross[0], cross[1], cross[2], cross[3]},
       false,
       {true, true, true, true}},
      {"main axis across the side to 1e-6",
       {nearUpright[0], nearUpright[1], nearUpright[2], nearUpright[3]},
       {cross[0], cross[1], cross[2], cross[3]},
       false,
       {false, false, false, false}},
  };
  for (double y : {0.0, 1e-15, 1e-6}) {
    const std::vector<VemoVec3> c = along(y);
    cases.push_back({y == 0.0   ? "cross vector along the tangent"
                     : y < 1e-9 ? "cross vector along the tangent to 1e-15"
                                : "cross vector along the tangent to 1e-6",
                     {straight[0], straight[1], straight[2], straight[3]},
                     {c[0], c[1], c[2], c[3]},
                     false,
                     {false, y < 1e-9, false, false}});
  }
  for (const DegenerateCase& dc : cases) {
    for (double scale : {1e-300, 1e-6, 1.0, 1e6, 1e300}) {
      for (bool smooth : {false, true}) {
        SCOPED_TRACE(testing::Message() << dc.name << ", scale " << scale << ", smooth " << smooth);
        const VemoVec3 shift = Scaled(VemoVec3(12.5, -7.25, 3.0), scale);
        VemoVec3 p[4], x[4];
        for (int k = 0; k < 4; ++k) {
          p[k] = Scaled(dc.p[k], scale) + shift;
          x[k] = Scaled(dc.cross[k], scale);
        }
        const VemoAxis2 axis = dc.frameIsZero ? VemoAxis2(o, o) : kWorld;
        const VemoParamCoreInfo0 in = OneSide(p, x, smooth, axis);
        const VemoParamCoreInfo1 out = Run(in);
        ASSERT_TRUE(Finite(out));
        for (int i = 0; i < 4; ++i) {
          const double q = out.Side[0].Qz.Pos(i / 3.0);
          if (dc.isZero[i]) {
            EXPECT_NEAR(q, 0.0, 1e-9) << "station " << i;
          } else {
            const double ref = Reference(in, 0).Q[i];
            EXPECT_NEAR(q, ref, 1e-6 * (1 + std::fabs(ref))) << "station " << i;
          }
        }
      }
    }
  }
}

}  // namespace
