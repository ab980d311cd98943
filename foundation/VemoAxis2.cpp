#include "foundation/VemoAxis2.h"

#include "foundation/VemoVecOp.h"

namespace {

const VemoAxis2 kZeroAxis(VemoVec3(0, 0, 0), VemoVec3(0, 0, 0));

}  // namespace

VemoAxis2 VemoAxis2::RegularAxis(unsigned char& status) const {
  status = 0;
  const VemoVec3 m = MainAxis().Normalize(status);
  if (status != 0) {
    return kZeroAxis;
  }
  const VemoVec3 s = VemoVecOp::Cross(VemoVecOp::Cross(m, SubAxis()), m);
  const VemoVec3 sn = s.Normalize(status);
  if (status != 0) {
    return kZeroAxis;
  }
  return VemoAxis2(m, sn);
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
  status = 0;
  const VemoAxis2 r = axis.RegularAxis(status);
  if (status != 0) {
    return;
  }
  main = r.MainAxis();
  sub = r.SubAxis();
  third = VemoVecOp::Cross(r.MainAxis(), r.SubAxis());
}
