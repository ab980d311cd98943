// VemoElmObjSrcIdxFaceSet_Vertex: the vertex positions of the input mesh.
#pragma once

#include <memory>

#include "foundation/VemoExport.h"
#include "foundation/VemoVec3.h"

// Owns the position array (null when empty). Copying is deep (copy constructor, Reset(other),
// copy assignment); copying onto itself does nothing.
class ORVALT_SDK_API VemoElmObjSrcIdxFaceSet_Vertex {
 public:
  VemoElmObjSrcIdxFaceSet_Vertex();
  VemoElmObjSrcIdxFaceSet_Vertex(const VemoElmObjSrcIdxFaceSet_Vertex& other);
  VemoElmObjSrcIdxFaceSet_Vertex& operator=(const VemoElmObjSrcIdxFaceSet_Vertex& other);
  ~VemoElmObjSrcIdxFaceSet_Vertex();

  void Reset();
  // A new array of n unset positions (none for 0) replaces the old one.
  void Reset(unsigned long n);
  // Deep copy; does nothing when other is this part.
  void Reset(const VemoElmObjSrcIdxFaceSet_Vertex& other);
  // Exchanges the contents of two parts.
  void Swap(VemoElmObjSrcIdxFaceSet_Vertex& other) noexcept;

  VemoVec3& operator[](unsigned long v) { return m_Vertex[v]; }
  const VemoVec3& operator[](unsigned long v) const { return m_Vertex[v]; }
  unsigned long& NumVertex() { return m_NumVertex; }
  unsigned long NumVertex() const { return m_NumVertex; }

 private:
  std::unique_ptr<VemoVec3[]> m_Vertex;
  unsigned long m_NumVertex;
};
