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

  // The same for any n corners, corner(k) giving corner k's position: the vector area sum of
  // (V_k - V_0) x (V_(k+1) - V_0), taken on the differences scaled by a power of two so that the
  // largest of them lies in [1, 2), in any unit of length and without overflow.
  template <class Corner>
  static VemoVec3 AreaFacing(unsigned short n, const Corner& corner);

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

 private:
  static bool IsFinite(const VemoVec3& v) {
    return std::isfinite(v.X()) && std::isfinite(v.Y()) && std::isfinite(v.Z());
  }
  VemoVec3 m_Facing;
};

template <class Corner>
VemoVec3 VemoTessCoreGenFaceOrient::AreaFacing(unsigned short n, const Corner& corner) {
  const VemoVec3 zero(0.0, 0.0, 0.0);
  if (n < 3) return zero;
  const VemoVec3 origin = corner(0);
  double m = 0.0;
  for (unsigned short k = 1; k < n; ++k) {
    const VemoVec3 d = corner(k) - origin;
    if (!IsFinite(d)) return zero;
    m = std::fmax(m, std::fmax(std::fmax(std::fabs(d.X()), std::fabs(d.Y())), std::fabs(d.Z())));
  }
  if (m == 0.0) return zero;
  const int e = std::ilogb(m);
  auto scaled = [&](unsigned short k) {
    const VemoVec3 d = corner(k) - origin;
    return VemoVec3(std::scalbn(d.X(), -e), std::scalbn(d.Y(), -e), std::scalbn(d.Z(), -e));
  };
  VemoVec3 area = zero;
  VemoVec3 prev = scaled(1);
  for (unsigned short k = 2; k < n; ++k) {
    const VemoVec3 next = scaled(k);
    area += VemoVecOp::Cross(prev, next);
    prev = next;
  }
  unsigned char status;
  return area.Normalize(status);
}
