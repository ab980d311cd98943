// Orientation of a face from its corner polygon.
#include "tessellation/VemoTessCoreGenFaceOrient.h"

#include <cmath>

#include "foundation/VemoVecOp.h"

// With a zero facing, the dot test in Normal never negates anything. A finite but degenerate pair
// then gets this zero vector.
VemoTessCoreGenFaceOrient::VemoTessCoreGenFaceOrient() : m_Facing(0.0, 0.0, 0.0) {}

// The lambda hands AreaFacing the corners in their stored order, so the facing follows the face's
// winding.
VemoTessCoreGenFaceOrient::VemoTessCoreGenFaceOrient(const VemoTessCoreInfo0_Surface& face)
    : m_Facing(VemoVecOp::AreaFacing(face.NumEdge, [&face](unsigned short k) -> const VemoVec3& {
        return face.VertexPos[k];
      })) {}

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
    // Since |c| = |du||dv| sin(angle), the last test asks that the angle's sine be at least
    // NearZero. The squared lengths must also lie within [1e-100, 1e100].
    plain[k] = IsPlainSquare(sa) && IsPlainSquare(sb) &&
               sc >= VemoIndex::NearZero * VemoIndex::NearZero * sa * sb;
    cx[k] = c.X();
    cy[k] = c.Y();
    cz[k] = c.Z();
    // A non-plain pair gets length 1, so its square root and divisions below stay finite. Its
    // quotients are thrown away at the last pass.
    len[k] = plain[k] ? sc : 1.0;
  }
  for (unsigned short k = 0; k < n; ++k) len[k] = std::sqrt(len[k]);
  for (unsigned short k = 0; k < n; ++k) {
    cx[k] /= len[k];
    cy[k] /= len[k];
    cz[k] /= len[k];
  }
  for (unsigned short k = 0; k < n; ++k) {
    // A non-plain pair goes through Normal itself, so its result matches a single call bit for
    // bit.
    if (!plain[k]) {
      out[k] = Normal(du[k], dv[k]);
      continue;
    }
    const VemoVec3 u(cx[k], cy[k], cz[k]);
    // A dot product of exactly zero keeps u as it is.
    out[k] = VemoVecOp::Dot(u, m_Facing) < 0.0 ? -u : u;
  }
}

VemoVec3 VemoTessCoreGenFaceOrient::Normal(const VemoVec3& du, const VemoVec3& dv) const {
  unsigned char status;
  const VemoVec3 n = VemoVecOp::UnitCross(du, dv, status);
  // Status 0 means UnitCross gave a unit vector.
  if (status == 0) return VemoVecOp::Dot(n, m_Facing) < 0.0 ? -n : n;
  // A finite but degenerate pair takes the facing. A non-finite pair keeps what UnitCross
  // returned.
  return IsFinite(du) && IsFinite(dv) ? m_Facing : n;
}
