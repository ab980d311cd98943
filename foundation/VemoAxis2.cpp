#include "foundation/VemoAxis2.h"

#include "foundation/VemoVecOp.h"

namespace {

const VemoAxis2 kZeroAxis(VemoVec3(0, 0, 0), VemoVec3(0, 0, 0));

// The regular pair of main and sub into m and s; false (m and s unset) for a degenerate pair.
// Inline here for Frame3, which takes the pair apart at once.
inline bool Regular(const VemoVec3& main, const VemoVec3& sub, VemoVec3& m, VemoVec3& s) {
  unsigned char status;
  m = main.Normalize(status);
  if (status != 0) return false;
  s = VemoVecOp::Cross(VemoVecOp::Cross(m, sub), m).Normalize(status);
  return status == 0;
}

}  // namespace

VemoAxis2 VemoAxis2::RegularAxis(unsigned char& status) const {
  VemoVec3 m;
  VemoVec3 s;
  if (!Regular(MainAxis(), SubAxis(), m, s)) {
    status = 1;
    return kZeroAxis;
  }
  status = 0;
  return VemoAxis2(m, s);
}

VemoAxis2 VemoAxis2::RegularAxis() const {
  unsigned char status;
  return RegularAxis(status);
}

VemoAxis2 VemoAxis2::FromMainAxis(VemoVec3 v, unsigned char& status) {
  const VemoVec3 a = v.Abs();
  VemoVec3 start;
  if (a.X() >= a.Y() && a.X() >= a.Z()) {
    start = VemoVec3(0, 1, 0);
  } else if (a.Y() >= a.Z()) {
    start = VemoVec3(0, 0, 1);
  } else {
    start = VemoVec3(1, 0, 0);
  }
  return VemoAxis2(v, start).RegularAxis(status);
}

void VemoAxis2::Frame3(const VemoAxis2& axis, unsigned char& status, VemoVec3& main, VemoVec3& sub,
                       VemoVec3& third) {
  VemoVec3 m;
  VemoVec3 s;
  if (!Regular(axis.MainAxis(), axis.SubAxis(), m, s)) {
    status = 1;
    return;
  }
  status = 0;
  main = m;
  sub = s;
  third = VemoVecOp::Cross(m, s);
}
