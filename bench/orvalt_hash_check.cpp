// orvalt_hash_check: the shared-vertex output's every bit, to show that a change leaves the
// results as they were. For every cage (OBJ files or test shapes) and level it prints the vertex
// and triangle counts and a hash of every position, normal, block start, neighbour entry and
// index. --dump DIR writes each output to DIR; --against DIR compares each output with the one
// dumped there: the counts, whether the hash is equal, the largest distance between same-numbered
// vertices over the cage's diagonal and the largest angle between their normals.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CageArgs.h"
#include "sdk/VemoSDK_Enable.h"
#include "shapes/VemoTestRun.h"

namespace {

const char* const kUsage =
    "usage: orvalt_hash_check [--level L]... [--dump DIR] [--against DIR] [--shapes] [--list]\n"
    "                         CAGE...\n"
    "  CAGE       an OBJ file (v, f, 't crease 2/1/0 a b s' with 0-based a b) or a test shape "
    "name\n"
    "  --level    output level for every edge, 1..64 (repeatable; default 1 2 3 8 16 33)\n"
    "  --dump     write every output to DIR/<cage>_L<level>.bin\n"
    "  --against  compare every output with DIR/<cage>_L<level>.bin\n"
    "  --shapes   every test shape and shared fault cage (shapes::TestShapes)\n"
    "  --list     print the test shape names and stop\n";

// 64-bit FNV-1a: its offset basis and prime, with each byte XORed in before the multiply.
std::uint64_t Fnv(const std::vector<std::uint64_t>& bits) {
  std::uint64_t h = 1469598103934665603ull;
  for (std::uint64_t w : bits)
    for (unsigned char k = 0; k < 8; ++k) h = (h ^ ((w >> (8 * k)) & 0xffu)) * 1099511628211ull;
  return h;
}

// The output as the dump holds it: positions and normals (six doubles a vertex), then indices.
struct Dumped {
  // Six doubles per vertex: position x, y, z, then normal x, y, z.
  std::vector<double> Vertex;
  std::vector<unsigned long> Index;
  std::uint64_t Hash = 0;
};

// The hash comes from shapes::OutputBits, which feeds more than is kept here; the vectors hold
// only what Compare and the count checks need: positions, normals and three corners per triangle.
Dumped Take(VemoElmObjDstIdxFaceShare_Object_IF& out) {
  Dumped d;
  d.Hash = Fnv(shapes::OutputBits(out));
  const VemoElmObjDstIdxFaceShare_Vertex_Access vertex(out);
  for (unsigned long v = 0; v < vertex.NumVertex(); ++v) {
    const VemoVec3 p = vertex.GetPos(v), n = vertex.GetNormal(v);
    for (unsigned char k = 0; k < 3; ++k) d.Vertex.push_back(p[k]);
    for (unsigned char k = 0; k < 3; ++k) d.Vertex.push_back(n[k]);
  }
  const VemoElmObjDstIdxFaceShare_Surface_Access surface(out);
  for (unsigned long s = 0; s < surface.NumSurface(); ++s)
    for (unsigned long k = 0; k < 3; ++k) d.Index.push_back(surface.GetSurfaceVertexNo(s, k));
  return d;
}

// Slashes and spaces in the cage name become underscores, so "set/a b" at level 8 gives
// DIR/set_a_b_L8.bin; names that differ only in those characters share a file.
std::string FileOf(const std::string& dir, const std::string& cage, int level) {
  std::string name = cage;
  for (char& c : name)
    if (c == '/' || c == ' ') c = '_';
  return dir + "/" + name + "_L" + std::to_string(level) + ".bin";
}

// Layout: three 64-bit words (hash, double count, index count), then the raw doubles, then the raw
// unsigned longs, in the writing machine's byte order and unsigned long size.
bool Write(const std::string& path, const Dumped& d) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  const std::uint64_t head[3] = {d.Hash, d.Vertex.size(), d.Index.size()};
  bool ok = std::fwrite(head, sizeof head, 1, f) == 1;
  ok = ok && std::fwrite(d.Vertex.data(), sizeof(double), d.Vertex.size(), f) == d.Vertex.size();
  ok =
      ok && std::fwrite(d.Index.data(), sizeof(unsigned long), d.Index.size(), f) == d.Index.size();
  // Closing is checked too, because buffered data may fail to reach the file only when it is
  // flushed on close.
  return std::fclose(f) == 0 && ok;
}

// The header sizes the vectors before the bulk reads; a short or missing file returns false, and d
// may then hold part of the data.
bool Read(const std::string& path, Dumped& d) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  std::uint64_t head[3];
  bool ok = std::fread(head, sizeof head, 1, f) == 1;
  if (ok) {
    d.Hash = head[0];
    d.Vertex.resize(head[1]);
    d.Index.resize(head[2]);
    ok = std::fread(d.Vertex.data(), sizeof(double), d.Vertex.size(), f) == d.Vertex.size() &&
         std::fread(d.Index.data(), sizeof(unsigned long), d.Index.size(), f) == d.Index.size();
  }
  std::fclose(f);
  return ok;
}

// Largest distance between same-numbered positions and largest angle (degrees) between
// same-numbered normals.
void Compare(const Dumped& a, const Dumped& b, double& gap, double& deg) {
  gap = 0.0;
  deg = 0.0;
  // The v + 6 bound stops before a trailing partial vertex.
  for (std::size_t v = 0; v + 6 <= a.Vertex.size(); v += 6) {
    double d2 = 0.0, dot = 0.0, na = 0.0, nb = 0.0;
    for (unsigned char k = 0; k < 3; ++k) {
      const double d = a.Vertex[v + k] - b.Vertex[v + k];
      d2 += d * d;
      dot += a.Vertex[v + 3 + k] * b.Vertex[v + 3 + k];
      na += a.Vertex[v + 3 + k] * a.Vertex[v + 3 + k];
      nb += b.Vertex[v + 3 + k] * b.Vertex[v + 3 + k];
    }
    gap = std::fmax(gap, std::sqrt(d2));
    if (na > 0.0 && nb > 0.0) {
      // The cosine is clamped to [-1, 1] because rounding can push it just outside, where acos
      // gives NaN.
      const double c = std::fmin(1.0, std::fmax(-1.0, dot / std::sqrt(na * nb)));
      deg = std::fmax(deg, std::acos(c) * 180.0 / 3.14159265358979323846);
    } else if ((na > 0.0) != (nb > 0.0)) {
      deg = 180.0;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> levels;
  std::string dump, against;
  bench::CageArgs cageArgs;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--level" && i + 1 < argc) {
      int level = 0;
      if (!bench::CageArgs::ParseLevel(argv[++i], level)) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
      }
      levels.push_back(level);
    } else if (a == "--dump" && i + 1 < argc) {
      dump = argv[++i];
    } else if (a == "--against" && i + 1 < argc) {
      against = argv[++i];
    } else if (!cageArgs.Take(a)) {
      std::fprintf(stderr, "%s", kUsage);
      return 2;
    }
  }
  std::vector<shapes::Shape> cages;
  const int stop = cageArgs.Cages(cages, kUsage);
  if (stop >= 0) return stop;
  // The default set mixes small levels, larger powers of two and the odd level 33.
  if (levels.empty()) levels = {1, 2, 3, 8, 16, 33};

  // Kept alive for the whole loop, since every Pipeline run below needs it.
  const VemoSDK_Enable enable;
  unsigned long cases = 0, differ = 0, recounted = 0, missing = 0;
  double worstGap = 0.0, worstDeg = 0.0;
  std::printf("%-28s %5s %9s %9s %18s %s\n", "cage", "level", "vertices", "triangles", "hash",
              against.empty() ? "" : "same  gap/diag  worst_deg");
  for (const shapes::Shape& cage : cages) {
    shapes::Pipeline pipe(cage);
    // The gap is divided by this; a cage of zero size leaves the gap in absolute units.
    const double diagonal = 2.0 * cage.Size();
    for (int level : levels) {
      // One pipeline per cage serves every level; each Run overwrites pipe.out, which Take copies
      // from straight away.
      pipe.Run(static_cast<unsigned char>(level));
      const Dumped d = Take(pipe.out);
      ++cases;
      std::printf("%-28s %5d %9lu %9lu 0x%016llx", cage.Name.c_str(), level,
                  static_cast<unsigned long>(d.Vertex.size() / 6),
                  static_cast<unsigned long>(d.Index.size() / 3),
                  static_cast<unsigned long long>(d.Hash));
      // A failed dump ends the program with status 1 at once, without a summary.
      if (!dump.empty() && !Write(FileOf(dump, cage.Name, level), d)) {
        std::fprintf(stderr, "cannot write %s\n", FileOf(dump, cage.Name, level).c_str());
        return 1;
      }
      if (!against.empty()) {
        Dumped old;
        if (!Read(FileOf(against, cage.Name, level), old)) {
          ++missing;
          std::printf(" missing");
        } else if (old.Vertex.size() != d.Vertex.size() || old.Index != d.Index) {
          ++differ;
          ++recounted;
          std::printf(" COUNTS %lu/%lu vertices, indices %s",
                      static_cast<unsigned long>(old.Vertex.size() / 6),
                      static_cast<unsigned long>(d.Vertex.size() / 6),
                      old.Index.size() == d.Index.size() ? "differ" : "recounted");
        } else {
          double gap = 0.0, deg = 0.0;
          Compare(old, d, gap, deg);
          gap = diagonal > 0.0 ? gap / diagonal : gap;
          worstGap = std::fmax(worstGap, gap);
          worstDeg = std::fmax(worstDeg, deg);
          // "Same" rests on the hash alone; gap and angle are reported and tracked even when the
          // hashes match.
          if (old.Hash != d.Hash) ++differ;
          std::printf(" %-4s %9.2e %10.2e", old.Hash == d.Hash ? "yes" : "NO", gap, deg);
        }
      }
      std::printf("\n");
      std::fflush(stdout);
    }
  }
  if (!against.empty())
    std::printf(
        "\nsummary: %lu cage-levels, %lu differ (%lu with other counts or indices), %lu "
        "missing; worst gap/diag %.2e, worst normal %.2e deg\n",
        cases, differ, recounted, missing, worstGap, worstDeg);
  // Without --against, differ and missing stay zero, so the status is 0; with it, any change or
  // missing dump gives 1.
  return differ == 0 && missing == 0 ? 0 : 1;
}
