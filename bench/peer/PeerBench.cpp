// Side-by-side benchmark of the library's pipeline and OpenSubdiv's Bfr evaluation, in one
// process and one run: on each cage and level both sides make a shared-vertex triangle mesh
// with unit normals from the same cage (creases infinitely sharp), the library through Input,
// Gen_MkPrm_Tess and Output_DstShare on kept handles, OpenSubdiv through a refiner, a surface
// factory and a uniform tessellation of every face at the same rate per edge. Every repetition
// times both sides back to back (each for at least --min-time seconds of calls, after two
// untimed calls); the tables give the medians over the repetitions with their min-max spread
// (with the share of OpenSubdiv's time spent on topology, and the minor page faults per call and
// cage face of each side), then the output counts of both sides and the sanity figures.
//
// Usage: orvalt_peer_bench [--reps N] [--min-time SECONDS] [--cage torus|cube|irregular]
//                          [--level L]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "BenchCages.h"
#include "BenchFaults.h"
#include "MeshSummary.h"
#include "OrvaltTessMesh.h"
#include "OsdTessMesh.h"
#include "sdk/VemoSDK_Enable.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Settings {
  int reps = 5;
  double minTime = 0.3;
  std::string cage;  // empty: every cage
  int level = 0;     // 0: every level
};

struct Spread {
  double median, min, max;
};

Spread SpreadOf(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  const double median = n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
  return {median, v.front(), v.back()};
}

// Calls of side.Run() that together take at least minTime: their number, their seconds and the
// minor page faults they took.
struct Timing {
  long calls;
  double seconds;
  long faults;
  double PerCall() const { return seconds / static_cast<double>(calls); }
  double FaultsPerCall() const { return static_cast<double>(faults) / calls; }
};

template <class Side>
Timing TimeCalls(Side& side, double minTime) {
  const long faults = bench::MinorFaults();
  const Clock::time_point start = Clock::now();
  Timing t{0, 0, 0};
  do {
    side.Run();
    ++t.calls;
    t.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  } while (t.seconds < minTime);
  t.faults = bench::MinorFaults() - faults;
  return t;
}

// One cage at one level: the rates of both sides and their ratios per repetition, the counts.
struct Row {
  std::string cage;
  unsigned long faces = 0;
  int level = 0;
  std::vector<double> oursVert, osdVert, ratioVert, oursTri, osdTri, ratioTri, osdTopology;
  std::vector<double> oursFaults, osdFaults;  // minor page faults per call and cage face
  MeshSummary ours, osd;
  double osdSharing = 0;
};

Row Measure(const std::string& name, const bench::Cage& cage, int level, const Settings& set) {
  Row row;
  row.cage = name;
  row.faces = cage.NumFace();
  row.level = level;
  OrvaltTessMesh ours(cage, static_cast<unsigned char>(level));
  OsdTessMesh osd(cage, level);
  ours.Run();
  ours.Run();
  row.osdSharing = osd.RunCheckingSharing();
  osd.Run();
  row.ours = ours.Summary();
  row.osd = osd.Summary();
  const double oursV = static_cast<double>(ours.NumVertex()), oursT = ours.NumTriangle();
  const double osdV = static_cast<double>(osd.NumVertex()), osdT = osd.NumTriangle();
  for (int r = 0; r < set.reps; ++r) {
    // Alternate which side goes first, so drift in the machine's load hits both alike.
    Timing oursTime, osdTime;
    osd.ClearTopologySeconds();
    if (r % 2 == 0) {
      oursTime = TimeCalls(ours, set.minTime);
      osdTime = TimeCalls(osd, set.minTime);
    } else {
      osdTime = TimeCalls(osd, set.minTime);
      oursTime = TimeCalls(ours, set.minTime);
    }
    const double oursSec = oursTime.PerCall(), osdSec = osdTime.PerCall();
    row.oursVert.push_back(oursV / oursSec * 1e-6);
    row.osdVert.push_back(osdV / osdSec * 1e-6);
    row.ratioVert.push_back(row.oursVert.back() / row.osdVert.back());
    row.oursTri.push_back(oursT / oursSec * 1e-6);
    row.osdTri.push_back(osdT / osdSec * 1e-6);
    row.ratioTri.push_back(row.oursTri.back() / row.osdTri.back());
    row.osdTopology.push_back(100.0 * osd.TopologySeconds() / osdTime.seconds);
    row.oursFaults.push_back(oursTime.FaultsPerCall() / row.faces);
    row.osdFaults.push_back(osdTime.FaultsPerCall() / row.faces);
  }
  return row;
}

// Median [min-max], three significant digits.
std::string Show(const std::vector<double>& v) {
  const Spread s = SpreadOf(v);
  char text[96];
  std::snprintf(text, sizeof text, "%.3g [%.3g-%.3g]", s.median, s.min, s.max);
  return text;
}

double DiffPercent(double ours, double osd) { return 100.0 * (ours - osd) / osd; }

// Counts agree within this many percent.
const double kCountTolerance = 5.0;

bool CountsAgree(const Row& r) {
  return std::fabs(DiffPercent(r.ours.numVertex, r.osd.numVertex)) <= kCountTolerance &&
         std::fabs(DiffPercent(r.ours.numTriangle, r.osd.numTriangle)) <= kCountTolerance;
}

void PrintRateHeader() {
  std::printf(
      "| cage | faces | L | ours Mvert/s | OSD Mvert/s | ratio ours/OSD (vert) | ours Mtri/s "
      "| OSD Mtri/s | ratio ours/OSD (tri) | OSD topology %% | ours faults/face | OSD faults/face "
      "|\n"
      "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
}

void PrintRate(const Row& r) {
  std::printf("| %s | %lu | %d | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", r.cage.c_str(),
              r.faces, r.level, Show(r.oursVert).c_str(), Show(r.osdVert).c_str(),
              Show(r.ratioVert).c_str(), Show(r.oursTri).c_str(), Show(r.osdTri).c_str(),
              Show(r.ratioTri).c_str(), Show(r.osdTopology).c_str(), Show(r.oursFaults).c_str(),
              Show(r.osdFaults).c_str());
  std::fflush(stdout);
}

void PrintCounts(const std::vector<Row>& rows) {
  std::printf(
      "\nCounts (ok: vertices and triangles within %.0f%%) and sanity figures: worst | |n| - 1 "
      "|, corners out of range, unused vertices, open edges (cuts along creases), edges of more "
      "than two triangles, OSD shared-point mismatch, bounding-box difference\n\n"
      "| cage | L | ours vertices | OSD vertices | diff %% | ours triangles | OSD triangles | "
      "diff %% | counts | ours normal err | OSD normal err | bad corners | unused vertices | "
      "open edges | crowded edges | OSD sharing err | box diff |\n"
      "|---|---:|---:|---:|---:|---:|---:|---:|---|---:|---:|---:|---:|---:|---:|---:|---:|\n",
      kCountTolerance);
  for (const Row& r : rows) {
    std::printf(
        "| %s | %d | %lu | %lu | %+.2f | %lu | %lu | %+.2f | %s | %.1e | %.1e | %lu / %lu | "
        "%lu / %lu | %lu / %lu | %lu / %lu | %.1e | %.2e |\n",
        r.cage.c_str(), r.level, r.ours.numVertex, r.osd.numVertex,
        DiffPercent(r.ours.numVertex, r.osd.numVertex), r.ours.numTriangle, r.osd.numTriangle,
        DiffPercent(r.ours.numTriangle, r.osd.numTriangle), CountsAgree(r) ? "ok" : "MISMATCH",
        r.ours.maxNormalError, r.osd.maxNormalError, r.ours.badCorner, r.osd.badCorner,
        r.ours.unusedVertex, r.osd.unusedVertex, r.ours.openEdge, r.osd.openEdge,
        r.ours.crowdedEdge, r.osd.crowdedEdge, r.osdSharing,
        MeshSummary::BoxDistance(r.ours, r.osd));
  }
}

std::string CpuModel() {
  std::ifstream in("/proc/cpuinfo");
  std::string line;
  while (std::getline(in, line)) {
    if (line.compare(0, 10, "model name") == 0) {
      const size_t colon = line.find(':');
      return colon == std::string::npos ? line : line.substr(colon + 2);
    }
  }
  return "unknown";
}

// The first three fields of /proc/loadavg: the machine's load over 1, 5 and 15 minutes.
std::string LoadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

bool Parse(int argc, char** argv, Settings& set) {
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (!std::strcmp(argv[i], "--reps") && hasValue) {
      set.reps = std::max(1, std::atoi(argv[++i]));
    } else if (!std::strcmp(argv[i], "--min-time") && hasValue) {
      set.minTime = std::atof(argv[++i]);
    } else if (!std::strcmp(argv[i], "--cage") && hasValue) {
      set.cage = argv[++i];
    } else if (!std::strcmp(argv[i], "--level") && hasValue) {
      set.level = std::atoi(argv[++i]);
    } else {
      std::fprintf(stderr,
                   "usage: %s [--reps N] [--min-time SECONDS] [--cage torus|cube|irregular] "
                   "[--level L]\n",
                   argv[0]);
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Settings set;
  if (!Parse(argc, argv, set)) return 2;
  struct Named {
    std::string name, key;
    bench::Cage cage;
  };
  const Named cages[] = {{"torus 48x24", "torus", bench::Torus(48, 24)},
                         {"creased cube 13x13", "cube", bench::CreasedCube(13)},
                         {"irregular", "irregular", bench::Irregular()}};
  std::printf(
      "Orvalt_SDK pipeline (Input, Gen_MkPrm_Tess, Output_DstShare, kept handles) vs OpenSubdiv "
      "%d.%d.%d Bfr (refiner, surface factory, uniform tessellation, position + first "
      "derivatives), one thread, doubles\n"
      "machine: nproc %ld, CPU %s, load average %s; %d repetitions of at least %.2f s per side; "
      "rates in millions "
      "per second, median [min-max]\n\n",
      OPENSUBDIV_VERSION_MAJOR, OPENSUBDIV_VERSION_MINOR, OPENSUBDIV_VERSION_PATCH,
      sysconf(_SC_NPROCESSORS_ONLN), CpuModel().c_str(), LoadAverage().c_str(), set.reps,
      set.minTime);
  const VemoSDK_Enable enable;
  std::vector<Row> rows;
  PrintRateHeader();
  for (const Named& c : cages) {
    if (!set.cage.empty() && set.cage != c.key) continue;
    for (int level : {2, 8, 32, 64}) {
      if (set.level != 0 && set.level != level) continue;
      rows.push_back(Measure(c.name, c.cage, level, set));
      PrintRate(rows.back());
    }
  }
  PrintCounts(rows);
  std::printf("\nload average at the end: %s\n", LoadAverage().c_str());
  bool ok = true;
  for (const Row& r : rows)
    ok = ok && CountsAgree(r) && r.ours.badCorner == 0 && r.osd.badCorner == 0;
  return ok ? 0 : 1;
}
