// VemoTessObjLevel: the levels the tessellation stages work with, made from the levels written
// into the tessellation source. Each is clamped into 1..64 (the range of the Bernstein tables),
// and every set of edges that must carry one level (opposite sides of a four-sided surface,
// all sides of an n-gon, linked through the mesh) takes the largest level in the set, so no
// side is read past its points and no seam cracks. A valid level array comes out unchanged.
#pragma once

#include "elements/VemoElmObjSrcTess_Object.h"
#include "foundation/VemoExport.h"

class ORVALT_SDK_API VemoTessObjLevel {
 public:
  static constexpr unsigned char MinLevel = 1;
  static constexpr unsigned char MaxLevel = 64;

  static unsigned char Clamp(unsigned char level) {
    return level < MinLevel ? MinLevel : level > MaxLevel ? MaxLevel : level;
  }

  // levels[e], for every edge e of src, from the TessLevel of that edge.
  static void Make(const VemoElmObjSrcTess_Object& src, unsigned char* levels);
};
