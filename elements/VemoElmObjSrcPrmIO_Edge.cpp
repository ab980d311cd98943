// Edge part of the patch exchange object.
#include "elements/VemoElmObjSrcPrmIO_Edge.h"

#include "elements/VemoElmObjInfo_SlotCount.h"
#include "foundation/VemoConst.h"

VemoElmObjSrcPrmIO_Edge::VemoElmObjSrcPrmIO_Edge() = default;

// Default-constructs first so that Reset(other) builds the copy from an empty part.
VemoElmObjSrcPrmIO_Edge::VemoElmObjSrcPrmIO_Edge(const VemoElmObjSrcPrmIO_Edge& other)
    : VemoElmObjSrcPrmIO_Edge() {
  Reset(other);
}

VemoElmObjSrcPrmIO_Edge& VemoElmObjSrcPrmIO_Edge::operator=(const VemoElmObjSrcPrmIO_Edge& other) {
  // Assignment goes through Reset(other). That call returns at once on self-assignment and
  // otherwise replaces every row and record.
  Reset(other);
  return *this;
}

void VemoElmObjSrcPrmIO_Edge::Reset() {
  m_AryOuter.Reset();
  m_AryAxis.Reset();
  m_Edge.Reset();
}

// The new rows and records are made first and put in place last. The fields that the sizing
// arguments describe get the unset marker rather than those arguments, so that a client that
// fills the object sees at once which ones it has not written.
void VemoElmObjSrcPrmIO_Edge::Reset(unsigned long numEdge, unsigned char* const edgeType,
                                    bool* const isSmooth, bool* const isOpenEdge) {
  NumOuterInfo numOuter;
  NumAxisInfo numAxis;
  // Counts are worked out per edge from its kind and flags before any row exists, so row e can be
  // sized by count e.
  NumOuterAry(numEdge, edgeType, numOuter);
  NumAxisAry(numEdge, edgeType, isSmooth, isOpenEdge, numAxis);
  // The rows are built in locals, so the part keeps its current rows until the swaps below.
  VemoJagAry<VemoVec3> outer(numEdge, numOuter.Get());
  VemoJagAry<VemoElmObjSrcPrmIO_EdgeAxisInfo> axis(numEdge, numAxis.Get());
  // Each record takes pointers into its own rows of the local arrays. Those arrays become the
  // part's rows through Swap.
  m_Edge.Make(numEdge, [&](VemoElmObjSrcPrmIO_EdgeOne& one, unsigned long e) {
    one.IsSmooth = false;
    one.EdgeType = gVemoNoByte;
    one.IsOpenEdge = false;
    one.Outer = outer[e].Get();
    one.Axis = axis[e].Get();
    // Only the numAxis[e] frames of this edge's row are touched, so an edge with a zero count
    // writes no frame.
    for (unsigned short k = 0; k < numAxis[e]; ++k) one.Axis[k].EnableAxis = false;
  });
  // After the swaps the locals hold the old rows, which are freed when they go out of scope on
  // return.
  m_AryOuter.Swap(outer);
  m_AryAxis.Swap(axis);
}

void VemoElmObjSrcPrmIO_Edge::Reset(const VemoElmObjSrcPrmIO_Edge& other) {
  if (&other == this) return;
  VemoJagAry<VemoVec3> outer(other.m_AryOuter);
  VemoJagAry<VemoElmObjSrcPrmIO_EdgeAxisInfo> axis(other.m_AryAxis);
  // Copy brings over other's records, with their ends and flags. The lambda then repoints Outer
  // and Axis at the fresh rows so that no record points into other's rows.
  m_Edge.Copy(other.m_Edge, [&](VemoElmObjSrcPrmIO_EdgeOne& one, unsigned long e) {
    one.Outer = outer[e].Get();
    one.Axis = axis[e].Get();
  });
  m_AryOuter.Swap(outer);
  m_AryAxis.Swap(axis);
}

unsigned short VemoElmObjSrcPrmIO_Edge::NumOuter(unsigned char edgeType) {
  return VemoElmObjInfo_SlotCount::NumOuter(edgeType);
}

unsigned short VemoElmObjSrcPrmIO_Edge::NumAxis(unsigned char edgeType, bool isSmooth,
                                                bool isOpenEdge, unsigned long) {
  // The two flags fold into one. For example, smooth false with open true gives the same count as
  // smooth true with open false.
  return VemoElmObjInfo_SlotCount::NumEdgeAxis(edgeType, isSmooth || isOpenEdge);
}

void VemoElmObjSrcPrmIO_Edge::NumOuterAry(unsigned long numEdge, unsigned char* const edgeType,
                                          NumOuterInfo& info) {
  // info is sized before the loop. With numEdge 0 the loop never runs and edgeType is not read.
  info.Reset(numEdge);
  for (unsigned long e = 0; e < numEdge; ++e) info[e] = NumOuter(edgeType[e]);
}

void VemoElmObjSrcPrmIO_Edge::NumAxisAry(unsigned long numEdge, unsigned char* const edgeType,
                                         bool* const isSmooth, bool* const isOpenEdge,
                                         NumAxisInfo& info) {
  info.Reset(numEdge);
  for (unsigned long e = 0; e < numEdge; ++e) {
    // e is passed as the fourth argument, which NumAxis does not read.
    info[e] = NumAxis(edgeType[e], isSmooth[e], isOpenEdge[e], e);
  }
}
