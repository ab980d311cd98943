// A program outside the source tree that uses the installed library through its umbrella
// header and exported classes only.
#include <Orvalt_SDK.h>

#include <cmath>
#include <cstdio>

int main() {
  const VemoMath math = gVemoMath();
  unsigned char status = 1;
  const VemoVec3 unit = VemoVec3(3, 0, 4).Normalize(status);
  if (status != 0 || std::fabs(unit.Z() - 0.8) > 1e-15 || math.NumVec3 != 3) {
    std::puts("consumer: wrong result from the installed library");
    return 1;
  }
  VemoTessUtil tables;
  const double p[4] = {0, 1, 2, 3};
  const VemoBezier3 line(p);
  if (std::fabs(tables.LineD3.Pos(line, 1, 3) - 1.0) > 1e-15) {
    std::puts("consumer: wrong table evaluation");
    return 1;
  }
  std::puts("consumer: ok");
  return 0;
}
