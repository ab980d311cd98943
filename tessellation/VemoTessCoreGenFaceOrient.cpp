// Orientation of a face from its corner polygon.
#include "tessellation/VemoTessCoreGenFaceOrient.h"

#include <cmath>

#include "foundation/VemoVecOp.h"

namespace {

bool IsFinite(const VemoVec3& v) {
  return std::isfinite(v.X()) && std::isfinite(v.Y()) && std::isfinite(v.Z());
}

}  // namespace

VemoTessCoreGenFaceOrient::VemoTessCoreGenFaceOrient() : m_Facing(0.0, 0.0, 0.0) {}

// The vector area sum of (V_k - V_0) x (V_(k+1) - V_0), for a quad half the cross product of its
// diagonals, taken on the differences scaled by a power of two so that the largest of them lies
// in [1, 2): the same decision in any unit of length, and no overflow.
VemoTessCoreGenFaceOrient::VemoTessCoreGenFaceOrient(const VemoTessCoreInfo0_Surface& face)
    : m_Facing(0.0, 0.0, 0.0) {
  const unsigned short n = face.NumEdge;
  if (n < 3) return;
  const VemoVec3& origin = face.VertexPos[0];
  double m = 0.0;
  for (unsigned short k = 1; k < n; ++k) {
    const VemoVec3 d = face.VertexPos[k] - origin;
    if (!IsFinite(d)) return;
    m = std::fmax(m, std::fmax(std::fmax(std::fabs(d.X()), std::fabs(d.Y())), std::fabs(d.Z())));
  }
  if (m == 0.0) return;
  const int e = std::ilogb(m);
  auto scaled = [&](unsigned short k) {
    const VemoVec3 d = face.VertexPos[k] - origin;
    return VemoVec3(std::scalbn(d.X(), -e), std::scalbn(d.Y(), -e), std::scalbn(d.Z(), -e));
  };
  VemoVec3 area(0.0, 0.0, 0.0);
  VemoVec3 prev = scaled(1);
  for (unsigned short k = 2; k < n; ++k) {
    const VemoVec3 next = scaled(k);
    area += VemoVecOp::Cross(prev, next);
    prev = next;
  }
  unsigned char status;
  m_Facing = area.Normalize(status);
}

// The plain case of VemoVecOp::UnitCross, its steps split over three passes: the cross products
// and their decision, the lengths, the quotients.
void VemoTessCoreGenFaceOrient::Normals(unsigned short n, const VemoVec3* du, const VemoVec3* dv,
                                        VemoVec3* out) const {
  double cx[MaxBatch], cy[MaxBatch], cz[MaxBatch], len[MaxBatch];
  bool plain[MaxBatch];
  for (unsigned short k = 0; k < n; ++k) {
    const double sa = du[k].LengthSquared(), sb = dv[k].LengthSquared();
    const VemoVec3 c = VemoVecOp::Cross(du[k], dv[k]);
    const double sc = c.LengthSquared();
    plain[k] = VemoVecOp::IsPlain(du[k]) && VemoVecOp::IsPlain(dv[k]) &&
               sc >= VemoIndex::NearZero * VemoIndex::NearZero * sa * sb;
    cx[k] = c.X();
    cy[k] = c.Y();
    cz[k] = c.Z();
    len[k] = plain[k] ? sc : 1.0;
  }
  for (unsigned short k = 0; k < n; ++k) len[k] = std::sqrt(len[k]);
  for (unsigned short k = 0; k < n; ++k) {
    cx[k] /= len[k];
    cy[k] /= len[k];
    cz[k] /= len[k];
  }
  for (unsigned short k = 0; k < n; ++k) {
    if (!plain[k]) {
      out[k] = Normal(du[k], dv[k]);
      continue;
    }
    const VemoVec3 u(cx[k], cy[k], cz[k]);
    out[k] = VemoVecOp::Dot(u, m_Facing) < 0.0 ? -u : u;
  }
}

VemoVec3 VemoTessCoreGenFaceOrient::Normal(const VemoVec3& du, const VemoVec3& dv) const {
  unsigned char status;
  const VemoVec3 n = VemoVecOp::UnitCross(du, dv, status);
  if (status == 0) return VemoVecOp::Dot(n, m_Facing) < 0.0 ? -n : n;
  return IsFinite(du) && IsFinite(dv) ? m_Facing : n;
}
