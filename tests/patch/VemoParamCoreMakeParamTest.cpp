// Tests of the core computation of the parameter maker: the cubic through four values, the
// cross-boundary functions of every side against a reference written here (the side projected
// into its regularised frame, the tangent taken from the side's Bezier derivative), the
// invariance of Qz under scaling of the cross vectors, the degenerate sides that must give
// q = 0 instead of a NaN or a blown-up value, whatever the model's scale, and the guard that
// keeps R0 away from zero, judged by sampling the guarded quadratic.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "foundation/VemoBezier.h"
#include "foundation/VemoVecOp.h"
#include "patch/VemoParamCoreMakeParam.h"
#include "sdk/VemoSDK_Enable.h"
#include "support/VemoTestCompare.h"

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

// q is a ratio of lengths of each cross vector alone, so one short cross vector beside long ones
// keeps its own q: a straight side along x whose last cross vector is 1e-15 of the others (at
// scale 1e298), or subnormal beside ordinary ones. Scaled by one power of two for all four, the
// short vector fell to a subnormal size, its q overflowed, and a fuzzed cage of mixed scales
// came out with a NaN position.
TEST_F(VemoParamCoreMakeParamTest, ShortCrossVectorBesideLongOnesKeepsItsOwnQz) {
  struct Case {
    const char* name;
    double longSize, shortSize;
  };
  for (const Case& c : {Case{"1e-15 of vectors of 1e298", 1e298, 1e283},
                        Case{"subnormal beside vectors of 1", 1.0, 1e-310}}) {
    SCOPED_TRACE(c.name);
    const double l = c.longSize, sh = c.shortSize;
    const VemoVec3 p[4] = {VemoVec3(0, 0, 0), VemoVec3(l, 0, 0), VemoVec3(2 * l, 0, 0),
                           VemoVec3(3 * l, 0, 0)};
    // Along the side and across it: q = z / y of each vector (the side has no z part).
    const VemoVec3 cross[4] = {VemoVec3(l, l, 0.5 * l), VemoVec3(l, l, 0.25 * l),
                               VemoVec3(l, l, -0.5 * l), VemoVec3(0, sh, 0.1 * sh)};
    const VemoParamCoreInfo1 out = Run(OneSide(p, cross, false, kWorld));
    ASSERT_TRUE(Finite(out));
    const VemoBezier3& qz = out.Side[0].Qz;
    EXPECT_NEAR(qz.Pos(0.0), 0.5, 1e-12);
    EXPECT_NEAR(qz.Pos(1.0 / 3.0), 0.25, 1e-12);
    EXPECT_NEAR(qz.Pos(2.0 / 3.0), -0.5, 1e-12);
    EXPECT_NEAR(qz.Pos(1.0), 0.1, 1e-12);
  }
}

// Sides whose q has no direction to take at some station: the sample is 0 at every model scale
// and position, while a side that is merely close to such a case keeps its computed value
// unless the bound on the out-of-plane part drops it, the same at every scale: a cross vector
// along the tangent to 1e-6 has a q of 5e5, which would lift the cross derivative 1e5 times its
// size between the stations. (A side whose main axis lies across it to 1e-6 has its R0 floored
// instead and keeps its q.)
struct DegenerateCase {
  const char* name;
  VemoVec3 p[4];      // control points, in units of the scale
  VemoVec3 cross[4];  // cross vectors, in units of the scale
  bool frameIsZero;
  bool isZero[4];        // stations whose q is 0
  bool isZeroSmooth[4];  // the same on a smooth side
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
       {true, true, true, true},
       {true, true, true, true}},
      {"zero frame across a side along Y",
       {upright[0], upright[1], upright[2], upright[3]},
       {cross[0], cross[1], cross[2], cross[3]},
       true,
       {true, true, true, true},
       {true, true, true, true}},
      {"main axis across the side",
       {upright[0], upright[1], upright[2], upright[3]},
       {cross[0], cross[1], cross[2], cross[3]},
       false,
       {true, true, true, true},
       {true, true, true, true}},
      {"main axis across the side to 1e-15",
       {tinyUpright[0], tinyUpright[1], tinyUpright[2], tinyUpright[3]},
       {cross[0], cross[1], cross[2], cross[3]},
       false,
       {true, true, true, true},
       {true, true, true, true}},
      {"main axis across the side to 1e-6",
       {nearUpright[0], nearUpright[1], nearUpright[2], nearUpright[3]},
       {cross[0], cross[1], cross[2], cross[3]},
       false,
       {false, false, false, false},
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
                     {false, true, false, false},
                     {false, true, false, false}});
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
          if ((smooth ? dc.isZeroSmooth : dc.isZero)[i]) {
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

// A cross vector that leaves the tangent by d both across and out of the plane, (1, d, d / 2) on
// a straight side along x, has q = 1/2 for any d > 0 but none at d = 0: at a vertex where two
// faces meet the subdivided points set d by rounding alone (1e-9 on a cage moved 1e6 from the
// origin), which made q jump from 0 to 0.35, and a small d makes q follow the cage steeply. Its
// sample is 0 while the part along the cross direction (0, 1, q) is under 1e-2 of the vector,
// the reference from 5e-2 on, and follows d continuously between.
TEST_F(VemoParamCoreMakeParamTest, CrossVectorNearTheTangentTakesItsQzInContinuously) {
  const VemoVec3 p[4] = {VemoVec3(0, 0, 0), VemoVec3(1, 0, 0), VemoVec3(2, 0, 0),
                         VemoVec3(3, 0, 0)};
  auto q1 = [&](double d) {
    const VemoVec3 side(0, 1, 0.5);
    const VemoVec3 cross[4] = {side, VemoVec3(1, d, 0.5 * d), side, side};
    const VemoParamCoreInfo1 out = Run(OneSide(p, cross, true, kWorld));
    EXPECT_TRUE(Finite(out));
    return out.Side[0].Qz.Pos(1.0 / 3.0);
  };
  struct Case {
    double d;
    double q;
  };
  for (const Case& c : {Case{0.0, 0.0}, Case{1e-12, 0.0}, Case{1e-9, 0.0}, Case{8e-3, 0.0},
                        Case{6e-2, 0.5}, Case{0.1, 0.5}}) {
    EXPECT_NEAR(q1(c.d), c.q, 1e-12) << "d " << c.d;
  }
  double last = q1(8e-3);
  for (int k = 1; k <= 400; ++k) {
    const double d = 8e-3 * std::pow(10.0, k / 400.0);  // up to 8e-2
    const double q = q1(d);
    EXPECT_GE(q, last - 1e-15) << "d " << d;
    EXPECT_LE(q - last, 0.01) << "d " << d;
    last = q;
  }
}

// ---- The bound on the out-of-plane part ----

double Rad(double deg) { return deg * 3.14159265358979323846 / 180.0; }

// The cross derivative's out-of-plane part sq Qz, sq = S0 + S1 R1/R0, at t along side 0, and
// the largest cross vector, evaluated from the Bezier forms here.
double OutOfPlane(const VemoParamCoreInfo1& out, double t) {
  const VemoParamCoreInfo1_SurfaceOne& f = out.Side[0].SurfaceOne;
  return (f.S0.Pos(t) + f.S1.Pos(t) * f.R1.Pos(t) / f.R0.Pos(t)) * out.Side[0].Qz.Pos(t);
}

// A straight side along x whose cross vectors leave it along y, one of them (station 2) turned
// to 89.9 degrees out of the plane: its q of 573 at a station where the others are near 0 made
// the interpolated Qz lift the cross derivative 50 times its size between the stations. That
// station's out-of-plane part is dropped, the others keep theirs, and the out-of-plane part stays
// within the cross vectors' size. A side whose cross vectors all lean 80 degrees out of the
// plane keeps every q: its out-of-plane part follows the cross vectors.
TEST_F(VemoParamCoreMakeParamTest, SteepStationThatLiftsTheCrossDerivativeIsDropped) {
  const VemoVec3 p[4] = {VemoVec3(0, 0, 0), VemoVec3(1, 0, 0), VemoVec3(2, 0, 0),
                         VemoVec3(3, 0, 0)};
  const double steep = Rad(89.9);
  const VemoVec3 lone[4] = {VemoVec3(0, 1, 0.2), VemoVec3(0, 1, -0.1),
                            VemoVec3(0, std::cos(steep), std::sin(steep)), VemoVec3(0, 1, 0.1)};
  const double lean = Rad(80.0);
  const VemoVec3 all[4] = {
      VemoVec3(0, std::cos(lean), std::sin(lean)), VemoVec3(0.1, std::cos(lean), std::sin(lean)),
      VemoVec3(0, std::cos(lean), std::sin(lean)), VemoVec3(-0.1, std::cos(lean), std::sin(lean))};
  for (bool smooth : {false, true}) {
    SCOPED_TRACE(smooth);
    const VemoParamCoreInfo0 a = OneSide(p, lone, smooth, kWorld);
    const VemoParamCoreInfo1 outA = Run(a);
    const SideRef refA = Reference(a, 0);
    EXPECT_GT(std::fabs(refA.Q[2]), 500.0);
    EXPECT_NEAR(outA.Side[0].Qz.Pos(2.0 / 3.0), 0.0, 1e-9);
    for (int i : {0, 1, 3}) EXPECT_NEAR(outA.Side[0].Qz.Pos(i / 3.0), refA.Q[i], 1e-9) << i;
    for (int k = 0; k <= 48; ++k) EXPECT_LT(std::fabs(OutOfPlane(outA, k / 48.0)), 1.05) << k;

    const VemoParamCoreInfo0 b = OneSide(p, all, smooth, kWorld);
    const VemoParamCoreInfo1 outB = Run(b);
    const SideRef refB = Reference(b, 0);
    for (int i = 0; i < 4; ++i) {
      EXPECT_GT(std::fabs(refB.Q[i]), 5.0);
      EXPECT_NEAR(outB.Side[0].Qz.Pos(i / 3.0), refB.Q[i], 1e-9 * std::fabs(refB.Q[i])) << i;
    }
  }
}

// ---- The floor on R0 ----

// A side along y whose frame's main axis is x: its R0, the derivative along x, is 1e-6 of the
// side's derivative (3), and R1/R0 would reach 7e4 between the stations. R0 is raised to about a
// tenth of the derivative's length with its sign, so R1/R0 stays within 10 times R1's size over
// that length. A side along its main axis keeps R0 bit for bit.
TEST_F(VemoParamCoreMakeParamTest, SideAcrossItsMainAxisKeepsR0AboveTheFloor) {
  const VemoVec3 o(0, 0, 0);
  const VemoVec3 across[4] = {o, VemoVec3(1e-6, 1, 0), VemoVec3(2e-6, 2, 0), VemoVec3(3e-6, 3, 0)};
  const VemoVec3 along[4] = {o, VemoVec3(1, 0.1, 0), VemoVec3(2, 0.1, 0), VemoVec3(3, 0, 0)};
  const VemoVec3 cross[4] = {VemoVec3(0, 1, 0.5), VemoVec3(0.2, 1, 0.5), VemoVec3(0, 1, -0.5),
                             VemoVec3(0.1, 1, 1)};
  for (bool smooth : {false, true}) {
    SCOPED_TRACE(smooth);
    const VemoParamCoreInfo1 out = Run(OneSide(across, cross, smooth, kWorld));
    const VemoParamCoreInfo1_SurfaceOne& f = out.Side[0].SurfaceOne;
    for (int k = 0; k < 3; ++k) {
      EXPECT_GT(f.R0[k], 0.299) << k;
      EXPECT_LT(f.R0[k], 0.301) << k;
    }
    for (int i = 0; i <= 32; ++i) {
      const double t = i / 32.0;
      EXPECT_LT(std::fabs(f.R1.Pos(t) / f.R0.Pos(t)), 1.0) << t;
    }
    const VemoParamCoreInfo1 plain = Run(OneSide(along, cross, smooth, kWorld));
    const SideRef ref = Reference(OneSide(along, cross, smooth, kWorld), 0);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(plain.Side[0].SurfaceOne.R0[k], 3.0 * (ref.P[k + 1].X() - ref.P[k].X()), 1e-12)
          << k;
    }
  }
}

// ---- The guard on R0 ----

VemoBezier2 Quad(double b0, double b1, double b2) {
  VemoBezier2 r;
  r[0] = b0;
  r[1] = b1;
  r[2] = b2;
  return r;
}
VemoBezier2 Reversed(const VemoBezier2& r) { return Quad(r[2], r[1], r[0]); }
// The quadratic at t, from its Bernstein form written out here.
double At(const VemoBezier2& r, double t) {
  const double s = 1.0 - t;
  return s * s * r[0] + 2.0 * s * t * r[1] + t * t * r[2];
}
// Its mean on [0, 1] by Simpson's rule, exact for a quadratic.
double MeanOf(const VemoBezier2& r) { return (At(r, 0.0) + 4.0 * At(r, 0.5) + At(r, 1.0)) / 6.0; }
constexpr int kSamples = 2000;

struct GuardCase {
  const char* name;
  VemoBezier2 r0;
};

// R0 whose least value, with the sign of its mean, is at least a twentieth of the mean size of
// its control values: the generators divide by it as it is.
std::vector<GuardCase> ClearOfZero() {
  return {{"a straight side at even speed", Quad(3, 3, 3)},
          {"a side that slows in its middle", Quad(1, -0.3, 1)},
          {"a side running against its main axis", Quad(-1, -2, -1)},
          {"a thin prism's side, slow at one end", Quad(0.0356, 0.617, 0.101)},
          {"slow at one end, just inside the bound", Quad(0.06, 1, 1)},
          {"no derivative at all", Quad(0, 0, 0)},
          {"not finite", Quad(1, std::numeric_limits<double>::infinity(), 1)}};
}

// R0 that crosses zero or comes near it, as the parameter maker met them.
std::vector<GuardCase> NearOrAcrossZero() {
  return {{"a flattened box's short side folding back", Quad(0.2306, -0.3634, 0.2306)},
          {"a flat pyramid's side crossing near its end", Quad(-0.0389, 0.0589, 0.0089)},
          {"a thin prism's pair line against its main axis", Quad(0.0439, -0.299, 0.0439)},
          {"a flattened torus' side starting at the tube's tip", Quad(7.5e-4, 1.0, 1.23)},
          {"an end tangent across the main axis", Quad(0, 1, 1)},
          {"a flat fan's side, slow at both ends", Quad(0.00203, 0.66293, 0.00177)},
          {"slow at one end, just past the bound", Quad(0.03, 1, 1)}};
}

TEST(VemoParamCoreGuardR0, KeepsAnR0ClearOfZeroBitForBit) {
  for (const GuardCase& c : ClearOfZero()) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(vemotest::SameBits(VemoParamCoreMakeParam::GuardR0(c.r0), c.r0));
  }
}

// Sampled on [0, 1]: the guarded R0 keeps the sign of the mean, its least size is at least a
// twentieth of the mean size of the control values it came from and its largest at most their
// largest, and where those control values share one sign the mean (the side's advance along
// its main axis) is kept.
TEST(VemoParamCoreGuardR0, MakesAnR0NearOrAcrossZeroSafeToDivideBy) {
  for (const GuardCase& c : NearOrAcrossZero()) {
    SCOPED_TRACE(c.name);
    const VemoBezier2 g = VemoParamCoreMakeParam::GuardR0(c.r0);
    const double sign = MeanOf(c.r0) < 0.0 ? -1.0 : 1.0;
    const double size = (std::fabs(c.r0[0]) + std::fabs(c.r0[1]) + std::fabs(c.r0[2])) / 3.0;
    const double largest =
        std::fmax(std::fabs(c.r0[0]), std::fmax(std::fabs(c.r0[1]), std::fabs(c.r0[2])));
    double least = std::numeric_limits<double>::infinity(), most = 0.0, leastBefore = least;
    for (int i = 0; i <= kSamples; ++i) {
      const double t = double(i) / kSamples;
      least = std::fmin(least, sign * At(g, t));
      most = std::fmax(most, std::fabs(At(g, t)));
      leastBefore = std::fmin(leastBefore, sign * At(c.r0, t));
    }
    EXPECT_LT(leastBefore, VemoParamCoreMakeParam::GuardRatio * size);  // one for the guard
    EXPECT_GE(least, (1.0 - 1e-12) * VemoParamCoreMakeParam::GuardRatio * size);
    EXPECT_LE(most, (1.0 + 1e-12) * largest);
    const bool oneSign = (c.r0[0] >= 0 && c.r0[1] >= 0 && c.r0[2] >= 0) ||
                         (c.r0[0] <= 0 && c.r0[1] <= 0 && c.r0[2] <= 0);
    if (oneSign) {
      EXPECT_NEAR(MeanOf(g), MeanOf(c.r0), 1e-15 * size);
    }
  }
}

// The two sides of an edge see one R0 reversed: they get the guarded R0 reversed, bit for bit.
// A change of unit by a power of two scales the result exactly, any other nearly so, at the
// ends of the double range too.
TEST(VemoParamCoreGuardR0, FollowsReversalAndTheUnit) {
  std::vector<GuardCase> cases = ClearOfZero();
  for (const GuardCase& c : NearOrAcrossZero()) cases.push_back(c);
  for (const GuardCase& c : cases) {
    SCOPED_TRACE(c.name);
    const VemoBezier2 g = VemoParamCoreMakeParam::GuardR0(c.r0);
    EXPECT_TRUE(vemotest::SameBits(VemoParamCoreMakeParam::GuardR0(Reversed(c.r0)), Reversed(g)));
    if (!std::isfinite(c.r0[1])) continue;
    for (int e : {-900, -500, 500, 900}) {
      const VemoBezier2 s =
          Quad(std::ldexp(c.r0[0], e), std::ldexp(c.r0[1], e), std::ldexp(c.r0[2], e));
      const VemoBezier2 gs = VemoParamCoreMakeParam::GuardR0(s);
      for (unsigned char k = 0; k < 3; ++k) EXPECT_EQ(gs[k], std::ldexp(g[k], e)) << "2^" << e;
    }
    for (double f : {1e-300, 1e300}) {
      const VemoBezier2 gs =
          VemoParamCoreMakeParam::GuardR0(Quad(c.r0[0] * f, c.r0[1] * f, c.r0[2] * f));
      for (unsigned char k = 0; k < 3; ++k)
        EXPECT_NEAR(gs[k] / f, g[k], 1e-14 * (1.0 + std::fabs(g[k]))) << "unit " << f;
    }
  }
}

// R0 = (s, 1, 1) as s falls through the bound, to zero and below: the guarded R0 changes by no
// more than a bounded multiple of s's step (a switch between R0 and its replacement would jump
// by a third of the scale in one step of 1e-4).
TEST(VemoParamCoreGuardR0, ChangesContinuouslyThroughItsBound) {
  const double step = 1e-4;
  VemoBezier2 before = VemoParamCoreMakeParam::GuardR0(Quad(0.2, 1, 1));
  double steepest = 0.0;
  for (int i = 1; i <= 3000; ++i) {
    const VemoBezier2 g = VemoParamCoreMakeParam::GuardR0(Quad(0.2 - i * step, 1, 1));
    for (unsigned char k = 0; k < 3; ++k)
      steepest = std::fmax(steepest, std::fabs(g[k] - before[k]) / step);
    before = g;
  }
  EXPECT_LT(steepest, 50.0);
}

// A side whose cubic runs back along its main axis (R0 = (0.23, -0.36, 0.23)): the made R0 is
// the guarded derivative, while Qz and the other functions are those of the side's true
// derivative, as the reference makes them.
TEST_F(VemoParamCoreMakeParamTest, ASideRunningBackGetsAGuardedR0AndItsOwnQz) {
  const VemoVec3 p[4] = {VemoVec3(0, 0, 0), VemoVec3(0.07687, 0.02, 0.01),
                         VemoVec3(-0.04427, 0.03, 0.02), VemoVec3(0.0326, 0.0, 0.03)};
  const VemoVec3 cross[4] = {VemoVec3(-0.074, 0.525, 0.05), VemoVec3(-0.122, 0.6, 0.1),
                             VemoVec3(0.122, 0.6, 0.0), VemoVec3(0.074, 0.525, -0.05)};
  for (bool smooth : {false, true}) {
    SCOPED_TRACE(testing::Message() << "smooth " << smooth);
    const VemoParamCoreInfo0 in = OneSide(p, cross, smooth, kWorld);
    const VemoParamCoreInfo1 out = Run(in);
    const SideRef ref = Reference(in, 0);
    const VemoParamCoreInfo1_SurfaceOne& f = out.Side[0].SurfaceOne;
    VemoBezier2 derivative;
    for (unsigned char c = 0; c < 3; ++c) derivative[c] = 3 * (ref.P[c + 1].X() - ref.P[c].X());
    ASSERT_LT(At(derivative, 0.5), 0.0);
    const VemoBezier2 guarded = VemoParamCoreMakeParam::GuardR0(derivative);
    for (unsigned char c = 0; c < 3; ++c) {
      EXPECT_NEAR(f.R0[c], guarded[c], 1e-12);
      const double s1 = smooth ? 3 * (ref.P[c].Y() - ref.P[c + 1].Y()) : 0.0;
      EXPECT_NEAR(f.S1[c], s1, 1e-12);
    }
    for (int i = 0; i <= kSamples; ++i) EXPECT_GT(At(f.R0, double(i) / kSamples), 0.0);
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(f.R1.Pos(i / 3.0), ref.X[i].X(), 1e-12);
      EXPECT_NEAR(f.S0.Pos(i / 3.0), ref.X[i].Y(), 1e-12);
      EXPECT_NEAR(out.Side[0].Qz.Pos(i / 3.0), ref.Q[i], 1e-11 * (1 + std::fabs(ref.Q[i])));
    }
  }
}

}  // namespace
