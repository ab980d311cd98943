// Input mesh object: sizing, deep copy and the smoothing object.
#include "elements/VemoElmObjSrcIdxFaceSet_Object.h"

#include <memory>
#include <utility>

VemoElmObjSrcIdxFaceSet_Object::VemoElmObjSrcIdxFaceSet_Object() = default;

// The base starts fresh. Both parts use their own deep copies, and NewSmooth(other) recreates the
// smoothing object as its own kind; a null smoothing object stays null.
VemoElmObjSrcIdxFaceSet_Object::VemoElmObjSrcIdxFaceSet_Object(
    const VemoElmObjSrcIdxFaceSet_Object& other)
    : VemoElmObjSrcIdxFaceSet_Object_Base(),
      Vertex(other.Vertex),
      Surface(other.Surface),
      m_Smooth(NewSmooth(other.m_Smooth.get())) {}

VemoElmObjSrcIdxFaceSet_Object& VemoElmObjSrcIdxFaceSet_Object::operator=(
    const VemoElmObjSrcIdxFaceSet_Object& other) {
  Reset(other);
  return *this;
}

// The smoothing base has a virtual destructor, so every kind is freed with its array.
VemoElmObjSrcIdxFaceSet_Object::~VemoElmObjSrcIdxFaceSet_Object() = default;

// Afterwards Smooth() and CreaseEdge() are null and NumCreaseEdge() is 0.
void VemoElmObjSrcIdxFaceSet_Object::Reset() {
  Reset_Smooth();
  Surface.Reset();
  Vertex.Reset();
}

void VemoElmObjSrcIdxFaceSet_Object::Reset(unsigned long numVertex, unsigned long numSurface,
                                           const unsigned short* numSurfaceVertex, char smoothType,
                                           const void* numSmooth) {
  // Example: with numVertex 4, numSurface 1, numSurfaceVertex {4}, smoothType 0 and numSmooth
  // pointing at 2, the mesh gets 4 unset positions, one face of 4 unset corners and 2 unset crease
  // pairs.
  Vertex.Reset(numVertex);
  Surface.Reset(numSurface, numSurfaceVertex);
  // The pointer is cleared before the new object is made, so a failed allocation leaves no
  // dangling smoothing object behind.
  Reset_Smooth();
  m_Smooth.reset(NewSmooth(smoothType, numSmooth));
}

// Everything is copied before anything is replaced.
void VemoElmObjSrcIdxFaceSet_Object::Reset(const VemoElmObjSrcIdxFaceSet_Object& other) {
  if (&other == this) return;
  // All three copies are made into locals first. The Swap calls are noexcept and the move cannot
  // fail, so a failing copy leaves this mesh untouched.
  VemoElmObjSrcIdxFaceSet_Vertex vertex(other.Vertex);
  VemoElmObjSrcIdxFaceSet_Surface surface(other.Surface);
  std::unique_ptr<VemoElmObjSrcIdxFaceSet_Smooth> smooth(NewSmooth(other.m_Smooth.get()));
  Vertex.Swap(vertex);
  Surface.Swap(surface);
  m_Smooth = std::move(smooth);
}

void VemoElmObjSrcIdxFaceSet_Object::Reset_Smooth() { m_Smooth.reset(); }

// SmoothType() is checked before the static_cast, because the plain base and the smoothing groups
// share the base type. A kind 1 object gives null here.
VemoElmObjSrcIdxFaceSet_CreaseEdge* VemoElmObjSrcIdxFaceSet_Object::CreaseEdge() {
  return m_Smooth != nullptr && m_Smooth->SmoothType() == 0
             ? static_cast<VemoElmObjSrcIdxFaceSet_CreaseEdge*>(m_Smooth.get())
             : nullptr;
}

const VemoElmObjSrcIdxFaceSet_CreaseEdge* VemoElmObjSrcIdxFaceSet_Object::CreaseEdge() const {
  return m_Smooth != nullptr && m_Smooth->SmoothType() == 0
             ? static_cast<const VemoElmObjSrcIdxFaceSet_CreaseEdge*>(m_Smooth.get())
             : nullptr;
}

// Smoothing groups with 5 values still give 0, because CreaseEdge() is null for them.
unsigned long VemoElmObjSrcIdxFaceSet_Object::NumCreaseEdge() const {
  const VemoElmObjSrcIdxFaceSet_CreaseEdge* crease = CreaseEdge();
  return crease == nullptr ? 0 : crease->NumCreaseEdge();
}

VemoElmObjSrcIdxFaceSet_Smooth* VemoElmObjSrcIdxFaceSet_Object::NewSmooth(char smoothType,
                                                                          const void* numSmooth) {
  // numSmooth is read as an unsigned long; null means 0 pairs or values.
  const unsigned long n = numSmooth == nullptr ? 0 : *static_cast<const unsigned long*>(numSmooth);
  switch (smoothType) {
    case 0:
      return new VemoElmObjSrcIdxFaceSet_CreaseEdge(n);
    case 1:
      return new VemoElmObjSrcIdxFaceSet_SmoothGroup(n);
    // Any other kind, such as 2, falls to the plain base, whose SmoothType() is -1. The count at
    // numSmooth is then not kept.
    default:
      return new VemoElmObjSrcIdxFaceSet_Smooth();
  }
}

VemoElmObjSrcIdxFaceSet_Smooth* VemoElmObjSrcIdxFaceSet_Object::NewSmooth(
    const VemoElmObjSrcIdxFaceSet_Smooth* other) {
  // A missing smoothing object copies to a missing one, so an emptied mesh copies to an emptied
  // mesh.
  if (other == nullptr) return nullptr;
  switch (other->SmoothType()) {
    case 0:
      return new VemoElmObjSrcIdxFaceSet_CreaseEdge(
          *static_cast<const VemoElmObjSrcIdxFaceSet_CreaseEdge*>(other));
    case 1:
      return new VemoElmObjSrcIdxFaceSet_SmoothGroup(
          *static_cast<const VemoElmObjSrcIdxFaceSet_SmoothGroup*>(other));
    // The plain base holds nothing, so a fresh base is a full copy of it.
    default:
      return new VemoElmObjSrcIdxFaceSet_Smooth();
  }
}
