// MinorFaults: the first-touch (minor) page faults the process has taken so far, for the
// fault counters of the benchmarks.
#pragma once

#include <sys/resource.h>

namespace bench {

inline long MinorFaults() {
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

}  // namespace bench
