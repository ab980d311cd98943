// VemoLastObjConvShareFacing: the last step of the last conversion. In a thin face beside a
// creased vertex, an output vertex whose normal faces against its triangles, taken together,
// takes their normal.
#pragma once

#include <vector>

#include "conversion/VemoLastObjConvShareSurface.h"
#include "elements/VemoElmObjDstIdxFaceShare_Object.h"
#include "elements/VemoElmObjDstTess_Object.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoVec3.h"

// Each output vertex is one sector of its point, so the sum of its triangles' area vectors is
// that sector's normal in the mesh. In a thin face (a corner under 30 degrees, as the faces of
// a pole of many triangles) with a corner at a vertex of several sectors, the cross-boundary
// functions beside a crease can twist, and a normal there can point through the surface its own
// triangles make: it takes their sum, and one within a cosine of 0.05 of square to it turns
// part of the way, so that it follows the cage continuously. Elsewhere, and wherever a side of the
// face has level 1 or 2, a normal against its triangles means the triangles are coarse chords of a
// tight bend while the normal is right, and it keeps its bits. A triangle turned more than 135
// degrees from its surface's side (the vector area of the surface's corners) lies in a layer where
// the patch folds back over itself; the normals there face the surface's side on purpose, so such
// triangles count in no sum. Every conversion rewrites the runs and lists, which keep their
// storage for the next; copying is refused.
class ORVALT_SDK_API VemoLastObjConvShareFacing {
 public:
  VemoLastObjConvShareFacing() = default;
  VemoLastObjConvShareFacing(const VemoLastObjConvShareFacing&) = delete;
  VemoLastObjConvShareFacing& operator=(const VemoLastObjConvShareFacing&) = delete;

  // Forgets the runs of an earlier conversion.
  void Clear() { m_Run.clear(); }
  // The triangles from number face on, up to the next run, belong to surface s.
  void Begin(unsigned long s, unsigned long face) {
    if (!m_Run.empty() && m_Run.back().Face == face) m_Run.pop_back();
    m_Run.push_back({face, s});
  }
  // Turns the normals of dst that face against their triangles in thin faces beside a creased
  // vertex; src is the result dst was converted from, and every triangle of dst lies in a run.
  void Exec(const VemoElmObjDstTess_Object& src, VemoElmObjDstIdxFaceShare_Object& dst);

 private:
  struct Run {
    unsigned long Face;
    unsigned long Surface;
  };
  // Calls f(vertex numbers, area vector) for every triangle of the runs that faces its
  // surface's side, only in judged surfaces when judgedOnly.
  template <class F>
  void ForEachUnfolded(const VemoElmObjDstTess_Object& src,
                       const VemoElmObjDstIdxFaceShare_Object& dst, bool judgedOnly, F f) const;
  // The vertices of judged surfaces whose normal faces against at least one of their triangles
  // there, or stands within the turning window of square to it, sorted: only they can face
  // against the sum or stand near square to it.
  void FindSuspects(const VemoElmObjDstTess_Object& src,
                    const VemoElmObjDstIdxFaceShare_Object& dst);
  // The sum of the area vectors of every suspect's triangles.
  void SumFans(const VemoElmObjDstTess_Object& src, const VemoElmObjDstIdxFaceShare_Object& dst);
  // A suspect facing against its sum takes the sum's direction.
  void TurnAgainstFans(VemoElmObjDstIdxFaceShare_Object& dst) const;

  // The vector area of the corner polygon of surface x.
  static VemoVec3 Side(const VemoLastObjConvShareSurface& x);
  // Whether surface x of src is judged: every side at level 3 or more, a thin corner, and a
  // corner at a creased vertex (one of several sectors).
  static bool IsJudged(const VemoElmObjDstTess_Object& src, const VemoLastObjConvShareSurface& x);
  // Place of vertex v among the suspects, or the number of suspects when v is not one.
  unsigned long SuspectNo(unsigned long v) const;

  std::vector<Run> m_Run;
  std::vector<unsigned long> m_Suspect;
  std::vector<bool> m_IsSuspect;
  std::vector<VemoVec3> m_Fan;
};
