// Pipeline driver: each operation hands the handles' objects to the implementation.
#include "sdk/VemoExec.h"

#include "sdk/VemoExec_Impl.h"

// The implementation object is made here and deleted only by the destructor; copy and assignment
// never move or share this pointer.
VemoExec::VemoExec() : m_Impl(new VemoExec_Impl) {}

// The other driver is not read: the copy starts with its own implementation object, so no two
// destructors ever delete one pointer.
VemoExec::VemoExec(const VemoExec& /*other*/) : m_Impl(new VemoExec_Impl) {}

// The workspace holds nothing a result depends on, so there is nothing to copy: each driver
// keeps its own implementation object and workspace, self-assignment included.
VemoExec& VemoExec::operator=(const VemoExec& /*other*/) { return *this; }

// Each driver owns exactly one m_Impl, so this delete frees it once.
VemoExec::~VemoExec() { delete m_Impl; }

void VemoExec::Input(const VemoElmObjSrcIdxFaceSet_Object_IF& src,
                     VemoElmObjSrcGen_Object_IF& dst) {
  // Object() gives the element object behind each handle; only those objects reach the
  // implementation, never the handles.
  m_Impl->Input(src.Object(), dst.Object());
}

void VemoExec::Output_DstShare(const VemoElmObjDstTess_Object_IF& src, bool isNextVertex,
                               VemoElmObjDstIdxFaceShare_Object_IF& dst) {
  m_Impl->Output_DstShare(src.Object(), isNextVertex, dst.Object());
}

void VemoExec::Generate(const VemoElmObjSrcGen_Object_IF& src, VemoElmObjSrcParam_Object_IF& dst) {
  m_Impl->Generate(src.Object(), dst.Object());
}

void VemoExec::MakeParam(const VemoElmObjSrcParam_Object_IF& src,
                         VemoElmObjSrcTess_Object_IF& dst) {
  m_Impl->MakeParam(src.Object(), dst.Object());
}

void VemoExec::Gen_MkPrm(const VemoElmObjSrcGen_Object_IF& src, VemoElmObjSrcTess_Object_IF& dst) {
  m_Impl->Gen_MkPrm(src.Object(), dst.Object());
}

void VemoExec::OutputPatch(const VemoElmObjSrcParam_Object_IF& src,
                           VemoElmObjSrcPrmIO_Object_IF& dst) {
  m_Impl->OutputPatch(src.Object(), dst.Object());
}

void VemoExec::InputPatch(const VemoElmObjSrcPrmIO_Object_IF& src,
                          VemoElmObjSrcParam_Object_IF& dst) {
  m_Impl->InputPatch(src.Object(), dst.Object());
}

void VemoExec::Tessellate(VemoElmObjSrcTess_Object_IF& src, unsigned char* const levels, bool flag,
                          VemoElmObjDstTess_Object_IF& dst) {
  // levels is passed through as given; the implementation reads levels[e] for every edge e of src,
  // so the array needs at least that many entries.
  m_Impl->Tessellate(src.Object(), levels, flag, dst.Object());
}

void VemoExec::Gen_MkPrm_Tess(const VemoElmObjSrcGen_Object_IF& src, unsigned char* const levels,
                              bool flag, VemoElmObjDstTess_Object_IF& dst) {
  // src stays const here: the levels are written into the workspace's tessellation source, not
  // into anything the client owns.
  m_Impl->Gen_MkPrm_Tess(src.Object(), levels, flag, dst.Object());
}
