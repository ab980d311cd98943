// CageRules: the rules by which the library's Input refuses a whole cage, applied to the demo's
// cage before it is handed over, so that a refusal can say which rule the cage breaks and where.
#pragma once

#include <string>

#include "ObjCage.h"

// Holds nothing; its operation is static.
class CageRules {
 public:
  // The first rule the cage breaks, as a one-line message that begins with source (and the
  // face's line where there is one), or an empty string when Input can take the cage. The rules,
  // in the order Input tests them: a face of more than 25 corners once every corner that repeats
  // the vertex of the corner before it (cyclically) is dropped; a corner that names no vertex; a
  // vertex with more than 65,534 corners in kept faces; no face kept (a kept face names at least
  // three distinct vertices); a coordinate that is not finite at a vertex of a kept face. A face
  // of more than 65,535 written corners is refused too: the library counts corners in 16 bits.
  static std::string Broken(const ObjCage& cage, const std::string& source);
};
