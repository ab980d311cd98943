/*
 * Turns an axis pair into a unit main axis and a unit perpendicular sub axis, or gives status 1
 * and the shared zero pair when the pair is degenerate.
 */
#include "foundation/VemoAxis2.h"

namespace {

const VemoAxis2 kZeroAxis(VemoVec3(0, 0, 0), VemoVec3(0, 0, 0));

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
  // The largest component picks the start axis: v=(0,3,-5) gives X (1,0,0), which keeps a nonzero
  // part across v.
  if (a.X() >= a.Y() && a.X() >= a.Z()) {
    start = VemoVec3(0, 1, 0);
  } else if (a.Y() >= a.Z()) {
    start = VemoVec3(0, 0, 1);
  } else {
    start = VemoVec3(1, 0, 0);
  }
  return VemoAxis2(v, start).RegularAxis(status);
}
