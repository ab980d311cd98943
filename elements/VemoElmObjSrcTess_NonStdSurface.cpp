// Non-standard surface part of the tessellation source; its rows, sizing, copies and count rules
// are VemoElmObjNonStdSurfaceRows', as for the made-parameters object's part.
#include "elements/VemoElmObjSrcTess_NonStdSurface.h"

#include "elements/VemoElmObjInfo_SlotCount.h"

namespace {

// The kind and corner count of every surface, read from a list of each.
class ListKinds {
 public:
  // Two parallel per-surface lists are adapted to the Type(s)/Corners(s) shape that the Rows count
  // helpers take. Only the pointers are kept, with no bounds check, so both lists must outlive the
  // object and hold an entry for every surface asked for.
  ListKinds(const unsigned char* surfaceType, const unsigned short* numSurfaceVertex)
      : m_Type(surfaceType), m_Corners(numSurfaceVertex) {}
  unsigned char Type(unsigned long s) const { return m_Type[s]; }
  unsigned short Corners(unsigned long s) const { return m_Corners[s]; }

 private:
  const unsigned char* m_Type;
  const unsigned short* m_Corners;
};

}  // namespace

// The rows start in their default, empty state.
VemoElmObjSrcTess_NonStdSurface::VemoElmObjSrcTess_NonStdSurface() = default;

VemoElmObjSrcTess_NonStdSurface::VemoElmObjSrcTess_NonStdSurface(
    const VemoElmObjDstGen_NonStdSurface& gen) {
  Reset(gen);
}

VemoElmObjSrcTess_NonStdSurface::VemoElmObjSrcTess_NonStdSurface(
    const VemoElmObjSrcTess_NonStdSurface& other)
    : m_Rows(other.m_Rows) {}

VemoElmObjSrcTess_NonStdSurface& VemoElmObjSrcTess_NonStdSurface::operator=(
    const VemoElmObjSrcTess_NonStdSurface& other) {
  // Assignment goes through Reset(other), so self-assignment leaves the part as it is.
  Reset(other);
  return *this;
}

VemoElmObjSrcTess_NonStdSurface::~VemoElmObjSrcTess_NonStdSurface() = default;

void VemoElmObjSrcTess_NonStdSurface::Reset() { m_Rows.Reset(); }

void VemoElmObjSrcTess_NonStdSurface::Reset(unsigned long numSurface,
                                            const unsigned char* surfaceType,
                                            const unsigned short* numSurfaceVertex) {
  // Both count lists are built before anything is resized. m_Rows.Reset then sizes the frame rows
  // and the position rows together from them.
  NumAxisInfo numAxis;
  NumExtPosInfo numPos;
  // numSurfaceVertex supplies the corner counts. With kinds {Standard, A, B}, the two count lists
  // each get two entries, for running numbers 0 and 1.
  NumAxisAry(numSurface, surfaceType, numSurfaceVertex, numAxis);
  NumExtPosAry(numSurface, surfaceType, numSurfaceVertex, numPos);
  m_Rows.Reset(numAxis, numPos);
}

// Frame rows sized as the made rows and every frame copied without change; positions copied
// whole.
void VemoElmObjSrcTess_NonStdSurface::Reset(const VemoElmObjDstGen_NonStdSurface& gen) {
  // The frame rows follow the made rows' shape, each frame is converted by the lambda, and the
  // positions are copied whole.
  m_Rows.Reset(
      gen.AryAxis(), gen.AryPos(),
      [](VemoElmObjSrcTess_NonStdSurfaceAxis& to, const VemoElmObjDstGen_NonStdSurfaceAxis& from) {
        // Only the frame and its cross function are taken from each made frame.
        to.QAxis = from.QAxis;
        to.Qz = from.Qz;
      });
}

void VemoElmObjSrcTess_NonStdSurface::Reset(const VemoElmObjSrcTess_NonStdSurface& other) {
  // The self-copy check and the re-aiming of records are left to Rows::Reset.
  m_Rows.Reset(other.m_Rows);
}

unsigned short VemoElmObjSrcTess_NonStdSurface::NumAxis(unsigned char surfaceType,
                                                        unsigned short numSurfaceVertex) {
  // The frame count depends on the surface kind and the number of corners.
  return VemoElmObjInfo_SlotCount::NumNonStdAxis(surfaceType, numSurfaceVertex);
}

void VemoElmObjSrcTess_NonStdSurface::NumAxisAry(unsigned long numSurface,
                                                 const unsigned char* surfaceType,
                                                 const unsigned short* numSurfaceVertex,
                                                 NumAxisInfo& info) {
  // NumAxis is passed as the rule, so the per-surface frame counts follow the same rule as the
  // single form.
  Rows::NumRowAry(numSurface, ListKinds(surfaceType, numSurfaceVertex), &NumAxis, info);
}

void VemoElmObjSrcTess_NonStdSurface::NumExtPosAry(unsigned long numSurface,
                                                   const unsigned char* surfaceType,
                                                   const unsigned short* numSurfaceVertex,
                                                   NumExtPosInfo& info) {
  // The position counts use the slot-count rule directly, with no local wrapper.
  Rows::NumRowAry(numSurface, ListKinds(surfaceType, numSurfaceVertex),
                  &VemoElmObjInfo_SlotCount::NumExtPos, info);
}

unsigned long VemoElmObjSrcTess_NonStdSurface::NumNonStdSurfaceLocal(
    unsigned long numSurface, const unsigned char* surfaceType) {
  // Counting needs only the kinds, so the corner list is given as null.
  return Rows::NumNonStd(numSurface, ListKinds(surfaceType, nullptr));
}
