// orvalt_limit_check: the pipeline's output on OBJ cages or test shapes, optionally turned,
// stretched or sheared first, measured against the exact Catmull-Clark limit: one line per cage
// and level (distance / diagonal, worst normal angle, non-unit normals, normals facing against
// one of their triangles and against their triangles' sum, folded triangles, output vertices).
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CageArgs.h"
#include "sdk/VemoSDK_Enable.h"
#include "support/VemoTestLimitCheck.h"

namespace {

const char* const kUsage =
    "usage: orvalt_limit_check [--level L]... [--turn] [--stretch SX SY SZ] [--shear]\n"
    "                          [--rounds K] [--shapes] [--list] CAGE...\n"
    "  CAGE      an OBJ file (v, f, 't crease 2/1/0 a b s' with 0-based a b) or a test shape name\n"
    "  --level   output level for every edge, 1..64 (repeatable; default 8)\n"
    "  --turn    turn the cage by 40 degrees about (1, 2, 3)\n"
    "  --stretch scale the cage by SX, SY, SZ along x, y, z (after --turn)\n"
    "  --shear   x += 0.5 y (after --turn and --stretch)\n"
    "  --rounds  subdivision rounds of the limit reference (default 6, fewer on big cages)\n"
    "  --shapes  every test shape of the shared test groups\n"
    "  --list    print the test shape names and stop\n"
    "  --where   also print where the farthest vertex and the worst normal are\n";

// Applied in a fixed order whatever the order of the options: turn, then stretch, then shear.
struct Affine {
  bool turn = false, shear = false;
  double stretch[3] = {1, 1, 1};

  VemoVec3 Apply(VemoVec3 p) const {
    if (turn) {
      // Rodrigues' rotation by 40 degrees about the unit axis (1, 2, 3) / sqrt(14).
      const double s = 1.0 / std::sqrt(14.0);
      // The axis (1, 2, 3) divided by sqrt(14) has length 1, since 1 + 4 + 9 = 14.
      const VemoVec3 k(s, 2 * s, 3 * s);
      const double a = 40.0 * vemotest::kPi / 180.0, c = std::cos(a), sn = std::sin(a);
      // p cos a + (k × p) sin a + k (k · p)(1 - cos a).
      p = VemoVecOp::Scale(p, c) + VemoVecOp::Scale(VemoVecOp::Cross(k, p), sn) +
          VemoVecOp::Scale(k, VemoVecOp::Dot(k, p) * (1 - c));
    }
    p = VemoVec3(p[0] * stretch[0], p[1] * stretch[1], p[2] * stretch[2]);
    // The shear uses y after the stretch, so --stretch 1 2 1 with --shear adds y to x.
    if (shear) p[0] += 0.5 * p[1];
    return p;
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> levels;
  bench::CageArgs cageArgs;
  Affine map;
  int rounds = 0;
  bool where = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Consumes the next argument even when it fails; it fails on a missing argument, on trailing
    // characters such as "2x", and on infinity or NaN.
    auto number = [&](double& out) {
      if (i + 1 >= argc) return false;
      char* end = nullptr;
      out = std::strtod(argv[++i], &end);
      return *end == '\0' && std::isfinite(out);
    };
    double x = 0;
    // Fractional levels inside the range are truncated: 2.5 becomes level 2.
    if (a == "--level" && number(x) && x >= 1 && x <= 64) {
      levels.push_back(int(x));
    } else if (a == "--rounds" && number(x) && x >= 1 && x <= 8) {
      // Stays 0 unless given, and 0 is what LimitCheck receives.
      rounds = int(x);
    } else if (a == "--stretch" && number(map.stretch[0]) && number(map.stretch[1]) &&
               number(map.stretch[2])) {
    } else if (a == "--turn") {
      map.turn = true;
    } else if (a == "--shear") {
      map.shear = true;
    } else if (a == "--where") {
      where = true;
    } else if (!cageArgs.Take(a)) {
      std::fprintf(stderr, "%s", kUsage);
      return 2;
    }
  }
  std::vector<shapes::Shape> cages;
  const int stop = cageArgs.Cages(cages, kUsage);
  if (stop >= 0) return stop;
  if (levels.empty()) levels.push_back(8);

  const VemoSDK_Enable enable;
  std::printf("%-28s %5s %10s %9s %8s %8s %8s %8s %9s\n", "cage", "level", "dist/diag", "worst_deg",
              "nonunit", "against", "fan_agst", "folds", "vertices");
  // The cage is a copy, so transforming its positions leaves the loaded list unchanged.
  for (shapes::Shape cage : cages) {
    for (VemoVec3& p : cage.Pos) p = map.Apply(p);
    const auto start = std::chrono::steady_clock::now();
    // The limit reference is built once per cage and timed apart from the per-level checks that
    // reuse it.
    vemotest::LimitCheck check(cage, rounds);
    const double refSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (int level : levels) {
      const auto begin = std::chrono::steady_clock::now();
      const vemotest::LimitFigures f = check.Run(static_cast<unsigned char>(level));
      const double seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
      std::printf("%-28s %5d %10.3e %9.3f %8lu %8lu %8lu %8lu %9lu\n", cage.Name.c_str(), level,
                  f.Distance, f.WorstDeg, f.NonUnit, f.Against, f.AgainstFan, f.Folds, f.NumVertex);
      if (where) {
        std::printf("  farthest at (%g, %g, %g), worst normal at (%g, %g, %g)\n", f.FarthestAt[0],
                    f.FarthestAt[1], f.FarthestAt[2], f.WorstAt[0], f.WorstAt[1], f.WorstAt[2]);
      }
      std::fflush(stdout);
      // Timings go to stderr, so stdout holds only the table.
      std::fprintf(stderr, "  %s L%d: reference %d rounds, %lu triangles, %.2f s; check %.2f s\n",
                   cage.Name.c_str(), level, check.Limit().Rounds(), check.Limit().NumTriangle(),
                   refSeconds, seconds);
    }
  }
  return 0;
}
