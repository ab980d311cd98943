// Shared parts of the fuzz targets: a reader that turns the fuzzer's bytes into bounded
// numbers, and the checks every output must pass (a failed check aborts, so the fuzzer keeps
// the input that caused it).
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "elements/VemoElmObjDstIdxFaceShare_Access.h"
#include "elements/VemoElmObjDstIdxFaceShare_Object_IF.h"

namespace fuzzsupport {

// Reads the input front to back; once it is used up every number is 0.
class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : m_Data(data), m_Size(size), m_At(0) {}
  // A number below bound (bound > 0), from as many bytes as the bound needs.
  unsigned long Next(unsigned long bound) {
    unsigned long value = 0;
    for (unsigned long span = 1; span < bound && span != 0; span <<= 8) {
      value = (value << 8) | (m_At < m_Size ? m_Data[m_At++] : 0);
    }
    return value % bound;
  }
  bool Done() const { return m_At >= m_Size; }

 private:
  const uint8_t* m_Data;
  size_t m_Size;
  size_t m_At;
};

// With ORVALT_FUZZ_STRICT=1 in the environment a non-finite output from finite input aborts
// too; by default only crashes, memory faults and indices out of range do.
inline bool Strict() {
  static const bool strict = [] {
    const char* value = std::getenv("ORVALT_FUZZ_STRICT");
    return value != nullptr && value[0] == '1';
  }();
  return strict;
}

[[noreturn]] inline void Fail(const char* what, unsigned long at) {
  std::fprintf(stderr, "fuzz check failed: %s at %lu\n", what, at);
  std::abort();
}

// Every triangle names vertices that exist; with finite input (and strict checks) every
// position and normal is finite.
inline void CheckOutput(VemoElmObjDstIdxFaceShare_Object_IF& out, bool finiteInput) {
  const VemoElmObjDstIdxFaceShare_Vertex_Access vertex(out);
  const VemoElmObjDstIdxFaceShare_Surface_Access surface(out);
  const unsigned long nv = vertex.NumVertex();
  for (unsigned long f = 0; f < surface.NumSurface(); ++f) {
    for (unsigned long k = 0; k < 3; ++k) {
      if (surface.GetSurfaceVertexNo(f, k) >= nv) Fail("triangle index out of range", f);
    }
  }
  if (!finiteInput || !Strict()) return;
  for (unsigned long v = 0; v < nv; ++v) {
    const VemoVec3& p = vertex.GetPos(v);
    const VemoVec3& n = vertex.GetNormal(v);
    for (unsigned char c = 0; c < 3; ++c) {
      if (!std::isfinite(p[c]) || !std::isfinite(n[c])) Fail("non-finite output", v);
    }
  }
}

}  // namespace fuzzsupport
