// VemoTessCoreGenFaceOrient: the side a face's normals face. Beside a reflex corner (a thin dart,
// say) a patch can fold back over itself: its Jacobian changes sign there and Su x Sv turns to
// the back. The face's own orientation, the vector area of its corner polygon in corner order,
// tells those samples, and their normals are turned back to the face's side.
#pragma once

#include <cmath>

#include "foundation/VemoExport.h"
#include "foundation/VemoVec3.h"
#include "foundation/VemoVecOp.h"
#include "tessellation/VemoTessCoreInfo0_Surface.h"

// A plain value; the compiler's copies are exact.
class ORVALT_SDK_API VemoTessCoreGenFaceOrient {
 public:
  // No orientation: every normal is taken as the derivatives give it.
  VemoTessCoreGenFaceOrient();
  // The orientation of the NumEdge corners of face.
  explicit VemoTessCoreGenFaceOrient(const VemoTessCoreInfo0_Surface& face);

  // The unit vector area of the corner polygon; the zero vector where the corners span no area
  // (to within the near-zero value of their extent) or their differences are not finite.
  const VemoVec3& Facing() const { return m_Facing; }

  // The unit normal of a sample with derivatives du and dv: du x dv normalised, negated where it
  // points against the face (a normal on the face's side keeps every bit). Where finite du and
  // dv give no normal (parallel, as on the fold line itself, or zero) the face's orientation
  // stands in; derivatives that are not finite give the zero vector.
  VemoVec3 Normal(const VemoVec3& du, const VemoVec3& dv) const;
  // out[k] = Normal(du[k], dv[k]) for n <= MaxBatch pairs (a grid row: levels stop at 64),
  // bit for bit, with the square roots and divisions of the plain pairs taken together in one
  // pass (they pipeline, or go two at a time in vector lanes); the others go through Normal.
  static constexpr unsigned short MaxBatch = 64;
  void Normals(unsigned short n, const VemoVec3* du, const VemoVec3* dv, VemoVec3* out) const;
  // VemoVecOp::IsPlain of a vector whose squared length s is at hand: the plain test of a pair
  // reads the squares its lengths are made from.
  static bool IsPlainSquare(double s) { return s >= 1e-100 && s <= 1e100; }

 private:
  static bool IsFinite(const VemoVec3& v) {
    return std::isfinite(v.X()) && std::isfinite(v.Y()) && std::isfinite(v.Z());
  }
  VemoVec3 m_Facing;
};
