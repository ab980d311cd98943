// orvalt_follow_check: whether the pipeline's output follows its cage. For every cage (OBJ files
// or test shapes) and level it compares the output of the cage translated by 1e3 and 1e6
// diagonals, moved at random by 1e-10, 1e-8 and 1e-6 of the diagonal and with its corner lists
// reversed against the output of the cage: one line per transform (vertex and triangle counts,
// gap over the diagonal, gap over the move, worst normal change, PASS or FAIL against the limits
// of vemotest::FollowTransform), then how many cage-levels fail each transform.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CageArgs.h"
#include "support/VemoTestFollow.h"

namespace {

const char* const kUsage =
    "usage: orvalt_follow_check [--level L]... [--only translate|move|reverse]... [--shapes]\n"
    "                           [--list] CAGE...\n"
    "  CAGE      an OBJ file (v, f, 't crease 2/1/0 a b s' with 0-based a b) or a test shape name\n"
    "  --level   output level for every edge, 1..64 (repeatable; default 2 and 8)\n"
    "  --only    just the translations, the moves or the reversed corner lists (repeatable)\n"
    "  --shapes  every test shape and shared fault cage (shapes::TestShapes)\n"
    "  --list    print the test shape names and stop\n";

using vemotest::FollowTransform;

// The cage-levels that failed one transform.
struct Failures {
  std::string Label;
  std::vector<std::string> Where;
  unsigned long Checked = 0;
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> levels;
  bench::CageArgs cageArgs;
  std::vector<FollowTransform::Kind> kinds;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--level" && i + 1 < argc) {
      int level = 0;
      if (!bench::CageArgs::ParseLevel(argv[++i], level)) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
      }
      levels.push_back(level);
    } else if (a == "--only" && i + 1 < argc) {
      const std::string k = argv[++i];
      if (k == "translate") {
        kinds.push_back(FollowTransform::Translate);
      } else if (k == "move") {
        kinds.push_back(FollowTransform::Move);
      } else if (k == "reverse") {
        kinds.push_back(FollowTransform::Reverse);
      } else {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
      }
    } else if (!cageArgs.Take(a)) {
      std::fprintf(stderr, "%s", kUsage);
      return 2;
    }
  }
  std::vector<shapes::Shape> cages;
  const int stop = cageArgs.Cages(cages, kUsage);
  if (stop >= 0) return stop;
  if (levels.empty()) levels = {2, 8};
  if (kinds.empty())
    kinds = {FollowTransform::Translate, FollowTransform::Move, FollowTransform::Reverse};
  std::vector<FollowTransform> transforms;
  for (FollowTransform::Kind k :
       {FollowTransform::Translate, FollowTransform::Move, FollowTransform::Reverse}) {
    if (std::find(kinds.begin(), kinds.end(), k) == kinds.end()) continue;
    for (const FollowTransform& t : vemotest::FollowTransforms(k)) transforms.push_back(t);
  }

  const auto start = std::chrono::steady_clock::now();
  std::vector<Failures> failures;
  for (const FollowTransform& t : transforms) failures.push_back({t.Label(), {}, 0});
  std::printf("%-28s %5s %-15s %15s %17s %10s %10s %10s %s\n", "cage", "level", "transform",
              "vertices", "triangles", "gap/diag", "gap/move", "worst_deg", "result");
  for (const shapes::Shape& cage : cages) {
    const std::vector<vemotest::FollowOutput> base = vemotest::FollowOutputs(cage, levels);
    for (std::size_t k = 0; k < transforms.size(); ++k) {
      const FollowTransform& t = transforms[k];
      const std::vector<vemotest::FollowOutput> other =
          vemotest::FollowOutputs(t.Apply(cage), levels);
      for (std::size_t l = 0; l < levels.size(); ++l) {
        const vemotest::FollowFigures f = vemotest::CompareFollow(
            base[l], other[l], t.Shift(cage), t.What == FollowTransform::Reverse);
        const bool pass = t.Passes(f);
        char ratio[16] = "-";
        if (t.What == FollowTransform::Move)
          std::snprintf(ratio, sizeof ratio, "%.3g", f.Gap / t.Amount);
        std::printf("%-28s %5d %-15s %7lu/%-7lu %8lu/%-8lu %10.3e %10s %10.3e %s\n",
                    cage.Name.c_str(), levels[l], t.Label().c_str(), f.NumVertex[0], f.NumVertex[1],
                    f.NumTriangle[0], f.NumTriangle[1], f.Gap, ratio, f.WorstDeg,
                    pass ? "PASS" : "FAIL");
        ++failures[k].Checked;
        if (!pass) failures[k].Where.push_back(cage.Name + "@L" + std::to_string(levels[l]));
      }
      std::fflush(stdout);
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("\nsummary: cage-levels failing each transform (%lu cages, %.1f s)\n",
              static_cast<unsigned long>(cages.size()), seconds);
  for (const Failures& f : failures) {
    std::printf("%-15s %4lu of %lu:", f.Label.c_str(), static_cast<unsigned long>(f.Where.size()),
                f.Checked);
    for (const std::string& w : f.Where) std::printf(" %s", w.c_str());
    std::printf("\n");
  }
  return 0;
}
