// Vertex part of the shared-vertex output mesh: a position and a normal per output vertex, the
// start numbers of its vertex blocks and the optional IsNextVertex table.
#pragma once

#include "elements/VemoElmObjDstIdxFaceShare_Store.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoVec3.h"

// One output vertex, plain record.
class ORVALT_SDK_API VemoElmObjDstIdxFaceShare_VertexOne {
 public:
  VemoVec3 Pos;
  VemoVec3 Normal;
};

// Owns the vertex records and the IsNextVertex table. Vertices below the smooth-edge start are
// the mesh vertices; then come the smooth-edge points, the points of the other edges and the
// face-interior points. Sizing keeps the storage it has when the new counts fit, so repeated
// conversions into one mesh take no fresh memory; a mesh sized without the table keeps the
// table's storage too, but shows no table. Copying is deep (copy constructor, Reset(other),
// copy assignment) and copies only what the mesh holds; copying a part onto itself does nothing.
class ORVALT_SDK_API VemoElmObjDstIdxFaceShare_Vertex {
 public:
  VemoElmObjDstIdxFaceShare_Vertex();
  VemoElmObjDstIdxFaceShare_Vertex(const VemoElmObjDstIdxFaceShare_Vertex& other);
  VemoElmObjDstIdxFaceShare_Vertex& operator=(const VemoElmObjDstIdxFaceShare_Vertex& other);
  ~VemoElmObjDstIdxFaceShare_Vertex() = default;

  VemoElmObjDstIdxFaceShare_VertexOne& operator[](unsigned long v) { return m_Vertex.Get()[v]; }
  const VemoElmObjDstIdxFaceShare_VertexOne& operator[](unsigned long v) const {
    return m_Vertex.Get()[v];
  }
  unsigned long NumVertex() const { return m_NumVertex; }
  unsigned long Vertex_SmoothEdgeInnerStart() const { return m_SmoothEdgeInnerStart; }
  unsigned long Vertex_CreaseEdgeInnerStart() const { return m_CreaseEdgeInnerStart; }
  unsigned long Vertex_FaceInnerStart() const { return m_FaceInnerStart; }

  // The table exists (it was asked for at sizing), even when it has no entries.
  bool EnableIsNextVertex() const { return m_IsNextVertex != nullptr; }
  // One entry per vertex, or null without the table.
  unsigned long* IsNextVertex() { return m_IsNextVertex; }
  const unsigned long* IsNextVertex() const { return m_IsNextVertex; }

  // Frees everything, the kept storage included.
  void Reset();
  // numVertex records (unset) and the three block starts; with isNextVertex a table of
  // numVertex entries (unset), otherwise no table. Storage that is too small is replaced, the
  // new arrays made before the old ones are freed.
  void Reset(unsigned long numVertex, unsigned long smoothEdgeInnerStart,
             unsigned long creaseEdgeInnerStart, unsigned long faceInnerStart, bool isNextVertex);
  // Deep copy, the table included when the source has one; does nothing when other is this part.
  void Reset(const VemoElmObjDstIdxFaceShare_Vertex& other);

 private:
  // Makes the storage hold numVertex records and, with isNextVertex, numVertex table entries
  // (a table of none still exists); sets the count and shows or hides the table.
  void Reserve(unsigned long numVertex, bool isNextVertex);

  VemoElmObjDstIdxFaceShare_Store<VemoElmObjDstIdxFaceShare_VertexOne> m_Vertex;
  unsigned long m_NumVertex;
  unsigned long m_SmoothEdgeInnerStart;
  unsigned long m_CreaseEdgeInnerStart;
  unsigned long m_FaceInnerStart;
  VemoElmObjDstIdxFaceShare_Store<unsigned long> m_Table;  // kept while the table is not asked for
  unsigned long* m_IsNextVertex;  // the table's storage while it is asked for, else null
};
