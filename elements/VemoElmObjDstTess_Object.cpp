// Tessellated result object: sizing and copying delegate to the three parts.
#include "elements/VemoElmObjDstTess_Object.h"

// The eight counters are plain fields with no initializer, so they are zeroed here.
VemoElmObjDstTess_Object::VemoElmObjDstTess_Object() { ZeroCounters(); }

// The base is built fresh, not copied; each part makes its own deep copy, then the counters are
// copied.
VemoElmObjDstTess_Object::VemoElmObjDstTess_Object(const VemoElmObjDstTess_Object& other)
    : VemoElmObjDstTess_Object_Base(),
      Vertex(other.Vertex),
      Edge(other.Edge),
      Surface(other.Surface) {
  CopyCounters(other);
}

VemoElmObjDstTess_Object& VemoElmObjDstTess_Object::operator=(
    const VemoElmObjDstTess_Object& other) {
  // Assignment shares Reset(other), so self-assignment does nothing.
  Reset(other);
  return *this;
}

void VemoElmObjDstTess_Object::Reset() {
  Vertex.Reset();
  Edge.Reset();
  Surface.Reset();
  ZeroCounters();
}

void VemoElmObjDstTess_Object::Reset(
    unsigned long numVertex, const unsigned short* numConnect, const unsigned short* numNormal,
    unsigned long numEdge, const unsigned short* numEdgePos, const unsigned short* numLine,
    const unsigned short* numLineNormal, unsigned long numSurface, const unsigned short* numUnit,
    const unsigned short* numInnerTess, const unsigned short* numInnerTessPos,
    const bool* hasInnerEdge, unsigned long numAryInnerEdge, const unsigned short* numInnerEdge,
    const unsigned short* numInnerEdgePos, const bool* hasOrg, unsigned long numOrg,
    const unsigned short* unused) {
  // Parts are sized in order; if a later one throws, the earlier ones keep their new sizes and the
  // counters are not zeroed.
  Vertex.Reset(numVertex, numConnect, numNormal);
  Edge.Reset(numEdge, numEdgePos, numLine, numLineNormal);
  Surface.Reset(numSurface, numUnit, numInnerTess, numInnerTessPos, hasInnerEdge, numAryInnerEdge,
                numInnerEdge, numInnerEdgePos, hasOrg, numOrg, unused);
  // Sizing zeroes the numbering, which the face stage hands out afterwards.
  ZeroCounters();
}

void VemoElmObjDstTess_Object::Reset(const VemoElmObjDstTess_Layout& layout) {
  // The inner-edge row count is the number of InnerEdge entries, and null is passed for the last
  // argument.
  Reset(layout.NumVertex, layout.Connect.Get(), layout.Normal.Get(), layout.NumEdge,
        layout.Pos.Get(), layout.Line.Get(), layout.LineNormal.Get(), layout.NumSurface,
        layout.Unit.Get(), layout.InnerTess.Get(), layout.InnerTessPos.Get(),
        layout.HasInnerEdge.get(), layout.InnerEdge.Num(), layout.InnerEdge.Get(),
        layout.InnerEdgePos.Get(), layout.HasOrg.get(), layout.NumOrg, nullptr);
}

void VemoElmObjDstTess_Object::Reset(const VemoElmObjDstTess_Object& other) {
  // Self-copy returns before any part is touched.
  if (&other == this) return;
  Vertex.Reset(other.Vertex);
  Edge.Reset(other.Edge);
  Surface.Reset(other.Surface);
  // Counters are copied only after all three parts copied, so a throw leaves them unchanged.
  CopyCounters(other);
}

// ZeroCounters and CopyCounters must name the same eight counters; a counter added to the class
// needs both.
void VemoElmObjDstTess_Object::ZeroCounters() {
  NumPosNo = 0;
  NumNormalNo = 0;
  Pos_SmoothEdgeInnerStart = 0;
  Normal_SmoothEdgeInnerStart = 0;
  Pos_CreaseEdgeInnerStart = 0;
  Normal_CreaseEdgeInnerStart = 0;
  Pos_FaceInnerStart = 0;
  Normal_FaceInnerStart = 0;
}

void VemoElmObjDstTess_Object::CopyCounters(const VemoElmObjDstTess_Object& other) {
  NumPosNo = other.NumPosNo;
  NumNormalNo = other.NumNormalNo;
  Pos_SmoothEdgeInnerStart = other.Pos_SmoothEdgeInnerStart;
  Normal_SmoothEdgeInnerStart = other.Normal_SmoothEdgeInnerStart;
  Pos_CreaseEdgeInnerStart = other.Pos_CreaseEdgeInnerStart;
  Normal_CreaseEdgeInnerStart = other.Normal_CreaseEdgeInnerStart;
  Pos_FaceInnerStart = other.Pos_FaceInnerStart;
  Normal_FaceInnerStart = other.Normal_FaceInnerStart;
}
