// Driver of the first conversion.
#include "conversion/VemoFirstObjConvCreaseEd.h"

#include <cmath>

#include "conversion/VemoFirstObjConvCreaseEd0.h"
#include "conversion/VemoFirstObjConvCreaseEd1.h"
#include "conversion/VemoFirstObjConvCreaseEd2.h"
#include "conversion/VemoFirstObjConvCreaseEd3.h"
#include "conversion/VemoFirstObjConvCreaseEdCheck.h"
#include "conversion/VemoFirstObjConvCreaseEdFan.h"
#include "conversion/VemoFirstObjConvCreaseEdLast.h"

// The face set the next stage reads, the input or one of two temporaries that take turns as a
// stage's destination. Owns the temporaries; copying is refused.
class VemoFirstObjConvCreaseEd::TmpFaceSet {
 public:
  explicit TmpFaceSet(const VemoElmObjSrcIdxFaceSet_Object& src) : m_Src(src), m_Cur(-1) {}
  TmpFaceSet(const TmpFaceSet&) = delete;
  TmpFaceSet& operator=(const TmpFaceSet&) = delete;

  const VemoElmObjSrcIdxFaceSet_Object& Cur() const { return m_Cur < 0 ? m_Src : m_Tmp[m_Cur]; }
  VemoElmObjSrcIdxFaceSet_Object& Spare() { return m_Tmp[m_Cur == 0 ? 1 : 0]; }
  // The spare face set was written: it becomes the current one, and the one it was made from
  // is emptied.
  void Advance() {
    if (m_Cur >= 0) m_Tmp[m_Cur].Reset();
    m_Cur = m_Cur == 0 ? 1 : 0;
  }
  // Runs a splitting stage on the current face set; when it wrote a new one, that one becomes
  // current and the corner lists follow it. Returns whether the stage changed anything.
  template <class Stage>
  bool Run(VemoFirstObjConvCreaseEdFan& fan) {
    if (!Stage().Exec(Cur(), fan, Spare())) return false;
    Advance();
    fan.Reset(Cur());
    return true;
  }

 private:
  const VemoElmObjSrcIdxFaceSet_Object& m_Src;
  VemoElmObjSrcIdxFaceSet_Object m_Tmp[2];
  int m_Cur;  // -1 for the input
};

namespace {

// Every coordinate of every vertex is finite: a NaN or an infinity would reach every later
// stage's arithmetic, so such a mesh is refused like any other invalid input. Run on the face
// set after the first cleaning stage, whose every vertex a face uses: the coordinates of a
// vertex that is dropped cannot matter.
bool IsFinitePos(const VemoElmObjSrcIdxFaceSet_Object& src) {
  for (unsigned long v = 0; v < src.Vertex.NumVertex(); ++v) {
    const VemoVec3& p = src.Vertex[v];
    if (!std::isfinite(p.X()) || !std::isfinite(p.Y()) || !std::isfinite(p.Z())) return false;
  }
  return true;
}

}  // namespace

void VemoFirstObjConvCreaseEd::Exec(const VemoElmObjSrcIdxFaceSet_Object& src,
                                    VemoElmObjSrcGen_Object& dst) {
  if (!VemoFirstObjConvCreaseEdCheck::Exec(src)) {
    dst.Reset();
    return;
  }
  TmpFaceSet faceSet(src);
  if (VemoFirstObjConvCreaseEd0().Exec(faceSet.Cur(), faceSet.Spare())) faceSet.Advance();
  // A mesh whose every face was left out has nothing to convert: the result is empty, as for
  // invalid input.
  if (faceSet.Cur().Surface.NumSurface() == 0 || !IsFinitePos(faceSet.Cur())) {
    dst.Reset();
    return;
  }

  VemoFirstObjConvCreaseEdFan fan(faceSet.Cur());
  faceSet.Run<VemoFirstObjConvCreaseEd1>(fan);
  // Splitting edges and vertices can leave a vertex with just two corners that fold; those
  // are split too, and the splits repeat until no stage changes anything, so the result is
  // clean and converting it again changes nothing. A mesh clean after one round is numbered
  // exactly as one round numbers it.
  for (;;) {
    const bool edge = faceSet.Run<VemoFirstObjConvCreaseEd2>(fan);
    const bool vertex = faceSet.Run<VemoFirstObjConvCreaseEd3>(fan);
    if (!edge && !vertex) break;
    if (!faceSet.Run<VemoFirstObjConvCreaseEd1>(fan)) break;
  }
  VemoFirstObjConvCreaseEdLast().Exec(faceSet.Cur(), fan, dst);
}
