// Topology copy with crease rows rebuilt from the smooth flags.
#include "subdivision/VemoSubdivObjConvTopo.h"

#include <memory>
#include <vector>

// When source and target are the same object, PreProc's Reset of target would discard the arrays
// it is about to read, so the copy is built into a separate object and handed back by
// Reset(rebuilt).
void VemoSubdivObjConvTopo::Exec(const VemoTopoN_Object& source, VemoTopoN_Object& target) const {
  if (&source == &target) {
    VemoTopoN_Object rebuilt;
    Exec(source, rebuilt);
    target.Reset(rebuilt);
    return;
  }
  // PreProc must run first: it sizes the target's connection, crease, unit and sub-type rows that
  // the later steps write into by index.
  PreProc(source, target);
  VertexProc(source, target);
  EdgeProc(source, target);
  SurfaceProc(source, target);
}

// The source's counts; a vertex's crease count is the number of its connections whose edge is
// non-smooth; a surface keeps its sub-type count.
void VemoSubdivObjConvTopo::PreProc(const VemoTopoN_Object& source,
                                    VemoTopoN_Object& target) const {
  const unsigned long numVertex = source.Vertex.NumVertex();
  const unsigned long numSurface = source.Surface.NumSurface();
  std::vector<unsigned short> numConnect(numVertex);
  // The array has at least one element, so an empty topology still hands Reset an array.
  std::unique_ptr<bool[]> hasCrease(new bool[numVertex == 0 ? 1 : numVertex]);
  std::vector<unsigned short> creaseCounts;
  creaseCounts.reserve(numVertex);
  for (unsigned long v = 0; v < numVertex; ++v) {
    const VemoTopoN_VertexOne& vertex = source.Vertex[v];
    numConnect[v] = vertex.NumConnect;
    unsigned short numCrease = 0;
    for (unsigned short k = 0; k < vertex.NumConnect; ++k) {
      if (!source.Edge[vertex.Connect[k].EdgeNo].IsSmooth) ++numCrease;
    }
    hasCrease[v] = numCrease != 0;
    // Counts go in only for vertices that have a crease, in vertex order. For example, crease
    // counts 0, 2, 3 give hasCrease {false, true, true} and creaseCounts {2, 3}.
    if (numCrease != 0) creaseCounts.push_back(numCrease);
  }
  std::vector<unsigned short> numUnit(numSurface);
  std::unique_ptr<bool[]> hasSubType(new bool[numSurface == 0 ? 1 : numSurface]);
  std::vector<unsigned short> subTypeCounts;
  subTypeCounts.reserve(numSurface);
  for (unsigned long s = 0; s < numSurface; ++s) {
    const VemoTopoN_SurfaceOne& surface = source.Surface[s];
    numUnit[s] = surface.NumSurfaceVertex;
    hasSubType[s] = surface.NumSubType != 0;
    if (surface.NumSubType != 0) subTypeCounts.push_back(surface.NumSubType);
  }
  target.Reset(numVertex, numConnect.data(), hasCrease.get(), creaseCounts.size(),
               creaseCounts.data(), source.Edge.NumEdge(), numSurface, numUnit.data(),
               hasSubType.get(), subTypeCounts.size(), subTypeCounts.data());
}

void VemoSubdivObjConvTopo::VertexProc(const VemoTopoN_Object& source,
                                       VemoTopoN_Object& target) const {
  for (unsigned long v = 0; v < source.Vertex.NumVertex(); ++v) {
    const VemoTopoN_VertexOne& from = source.Vertex[v];
    VemoTopoN_VertexOne& to = target.Vertex[v];
    unsigned short numCrease = 0;
    for (unsigned short k = 0; k < from.NumConnect; ++k) {
      to.Connect[k] = from.Connect[k];
      // This reads IsSmooth from the source's edges, just as PreProc did. So numCrease ends at the
      // count that sized this row, and the slots land in ring order.
      if (!source.Edge[from.Connect[k].EdgeNo].IsSmooth) to.CreaseEdConnect[numCrease++] = k;
    }
    to.Pos = from.Pos;
    to.CagePos = from.CagePos;
  }
}

void VemoSubdivObjConvTopo::EdgeProc(const VemoTopoN_Object& source,
                                     VemoTopoN_Object& target) const {
  // Whole edge records are copied, IsSmooth flags included, so the target's crease rows agree with
  // its own edges.
  for (unsigned long e = 0; e < source.Edge.NumEdge(); ++e) target.Edge[e] = source.Edge[e];
}

void VemoSubdivObjConvTopo::SurfaceProc(const VemoTopoN_Object& source,
                                        VemoTopoN_Object& target) const {
  for (unsigned long s = 0; s < source.Surface.NumSurface(); ++s) {
    const VemoTopoN_SurfaceOne& from = source.Surface[s];
    VemoTopoN_SurfaceOne& to = target.Surface[s];
    // Only NumSurfaceVertex units and NumSubType sub-types are copied, the same counts PreProc
    // sized these rows with.
    for (unsigned short u = 0; u < from.NumSurfaceVertex; ++u) to.Unit[u] = from.Unit[u];
    to.SurfaceType = from.SurfaceType;
    for (unsigned char i = 0; i < from.NumSubType; ++i) to.SubType[i] = from.SubType[i];
  }
}
