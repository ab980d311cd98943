// VemoTessCoreInfo1_Edge: the output of the split-line cross generator: the cross vector at
// every interior sample of one line.
#pragma once

#include <memory>

#include "foundation/VemoExport.h"
#include "foundation/VemoVec3.h"

class ORVALT_SDK_API VemoTessCoreInfo1_EdgeOne {
 public:
  VemoVec3 Tan;
  VemoVec3 Cross;
};

// Owns MaxTess - 1 entries. Copying (copy constructor, Reset(other), copy assignment) makes
// room for as many, copies both counts and the Cross of the first NumTess - 1 entries; copying
// onto itself does nothing.
class ORVALT_SDK_API VemoTessCoreInfo1_Edge {
 public:
  VemoTessCoreInfo1_Edge();
  VemoTessCoreInfo1_Edge(const VemoTessCoreInfo1_Edge& other);
  VemoTessCoreInfo1_Edge& operator=(const VemoTessCoreInfo1_Edge& other);
  ~VemoTessCoreInfo1_Edge();

  // Room for L - 1 entries (none for L = 0 or 1); NumTess 0, MaxTess L.
  void Reset(unsigned char L);
  void Reset();
  void Reset(const VemoTessCoreInfo1_Edge& other);

  VemoTessCoreInfo1_EdgeOne& operator[](unsigned char k) { return Edge[k]; }
  const VemoTessCoreInfo1_EdgeOne& operator[](unsigned char k) const { return Edge[k]; }

  std::unique_ptr<VemoTessCoreInfo1_EdgeOne[]> Edge;
  unsigned char NumTess;  // the level of the last run
  unsigned char MaxTess;
};
