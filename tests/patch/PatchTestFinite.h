// Finiteness checks of the patch tests: vectors, Bezier segments and every value of a
// made-parameters object.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "elements/VemoElmObjDstGen_Object.h"
#include "foundation/VemoBezier.h"
#include "foundation/VemoVec3.h"

namespace patchtest {

// std::isfinite rejects both infinities and NaN, so a single bad component fails the whole vector.
inline bool Finite(const VemoVec3& v) {
  return std::isfinite(v.X()) && std::isfinite(v.Y()) && std::isfinite(v.Z());
}
// All four control values of the cubic segment must be finite.
inline bool Finite(const VemoBezier3& b) {
  for (unsigned char c = 0; c < 4; ++c)
    if (!std::isfinite(b[c])) return false;
  return true;
}
inline bool Finite(const VemoBezier2& b) {
  for (unsigned char c = 0; c < 3; ++c)
    if (!std::isfinite(b[c])) return false;
  return true;
}
// A frame is finite only when both its main and sub axes are.
inline bool Finite(const VemoAxis2& a) { return Finite(a.MainAxis()) && Finite(a.SubAxis()); }

// Every parameter, Q frame and Qz of a made-parameters object is finite.
inline void ExpectFiniteParams(const VemoElmObjDstGen_Object& dst, const std::string& where) {
  // The check walks three groups of the geometry: surface parameter slots, edge frames and the
  // curve frames of non-standard surfaces. Row lengths come from NumV or NumAxis, so rows of
  // different lengths are covered.
  const VemoElmObjDstGen_Geom& g = dst.Geom;
  for (unsigned long s = 0; s < g.Surface.NumSurface(); ++s)
    for (unsigned short k = 0; k < g.Surface.AryParam()[s].NumV(); ++k) {
      const VemoElmObjDstGen_SurfaceParam& p = g.Surface[s].Param[k];
      // EXPECT is used instead of ASSERT, so every bad slot is reported together with the where
      // label and its indices, and checking goes on.
      EXPECT_TRUE(Finite(p.R0) && Finite(p.R1) && Finite(p.S0) && Finite(p.S1))
          << where << ": surface " << s << " slot " << k;
    }
  for (unsigned long e = 0; e < g.Edge.NumEdge(); ++e)
    for (unsigned short j = 0; j < g.Edge.AryAxis()[e].NumV(); ++j) {
      const VemoElmObjDstGen_EdgeAxis& a = g.Edge[e].Axis[j];
      EXPECT_TRUE(Finite(a.Qz) && Finite(a.QAxis)) << where << ": edge " << e << " frame " << j;
    }
  for (unsigned long r = 0; r < g.NonStdSurface.NumNonStdSurface(); ++r)
    for (unsigned short k = 0; k < g.NonStdSurface[r].NumAxis; ++k) {
      const auto& a = g.NonStdSurface[r].Axis[k];
      EXPECT_TRUE(Finite(a.Qz) && Finite(a.QAxis)) << where << ": row " << r << " curve " << k;
    }
}

}  // namespace patchtest
