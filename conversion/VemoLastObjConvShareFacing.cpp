// Last conversion, facing step: one pass over the triangles of the surfaces it judges, and a
// second over all triangles only where a normal there faces against a triangle.
#include "conversion/VemoLastObjConvShareFacing.h"

#include <algorithm>
#include <cmath>

#include "foundation/VemoExactMath.h"
#include "foundation/VemoSmoothStep.h"
#include "foundation/VemoVecOp.h"

namespace {
// cos 135 degrees: a triangle turned further from its surface's side lies in a folded layer.
constexpr double kFoldedCos = -0.70710678118654752;
// cos 30 degrees: a corner whose sides leave it closer together is thin.
constexpr double kThinCos = 0.86602540378443865;
// A normal whose cosine with its fan is under this turns towards the fan, wholly from 0 down.
constexpr double kTurnCos = 0.05;
}  // namespace

void VemoLastObjConvShareFacing::Exec(const VemoElmObjDstTess_Object& src,
                                      VemoElmObjDstIdxFaceShare_Object& dst) {
  FindSuspects(src, dst);
  if (m_Suspect.empty()) return;
  SumFans(src, dst);
  TurnAgainstFans(dst);
}

VemoVec3 VemoLastObjConvShareFacing::Side(const VemoLastObjConvShareSurface& x) {
  VemoVec3 sum(0.0, 0.0, 0.0);
  if (x.NumSide() == 0) return sum;
  const VemoVec3& o = *x.C(0).Pos;
  for (unsigned short k = 1; k + 1 < x.NumSide(); ++k) {
    sum += VemoVecOp::Cross(*x.C(k).Pos - o, *x.C(x.Next(k)).Pos - o);
  }
  return sum;
}

// A corner is thin when its two sides leave it less than 30 degrees apart (the cosine of their
// angle above cos 30 degrees).
bool VemoLastObjConvShareFacing::IsJudged(const VemoElmObjDstTess_Object& src,
                                          const VemoLastObjConvShareSurface& x) {
  // The levels and the sectors are read first: most surfaces fail there, before any angle.
  bool creased = false;
  for (unsigned short k = 0; k < x.NumSide(); ++k) {
    if (x.Level(k) < 3) return false;
    creased = creased || src.Vertex[x.V(k)].NumNormal > 1;
  }
  if (!creased) return false;
  for (unsigned short k = 0; k < x.NumSide(); ++k) {
    const VemoVec3& p = *x.C(k).Pos;
    const VemoVec3 a = *x.C(x.Next(k)).Pos - p;
    const VemoVec3 b = *x.C(x.Prev(k)).Pos - p;
    if (VemoVecOp::Dot(a, b) > kThinCos * a.Length() * b.Length()) return true;
  }
  return false;
}

// A triangle is compared with the side through the cosine of their angle; one whose area vector
// overflows tells no fold, and it is left out of every sum later as a sum that is not finite.
template <class F>
void VemoLastObjConvShareFacing::ForEachUnfolded(const VemoElmObjDstTess_Object& src,
                                                 const VemoElmObjDstIdxFaceShare_Object& dst,
                                                 bool judgedOnly, F f) const {
  const unsigned long* const tri = dst.Surface.AryVertexNo();
  for (std::size_t r = 0; r < m_Run.size(); ++r) {
    const VemoLastObjConvShareSurface x(src, m_Run[r].Surface);
    if (judgedOnly && !IsJudged(src, x)) continue;
    const VemoVec3 side = Side(x);
    const double sideLength = side.Length();
    const unsigned long end = r + 1 < m_Run.size() ? m_Run[r + 1].Face : dst.Surface.NumSurface();
    for (unsigned long t = m_Run[r].Face; t < end; ++t) {
      const unsigned long* const no = tri + 3 * t;
      const VemoVec3& a = dst.Vertex[no[0]].Pos;
      const VemoVec3 area = VemoVecOp::Cross(dst.Vertex[no[1]].Pos - a, dst.Vertex[no[2]].Pos - a);
      if (VemoVecOp::Dot(area, side) < kFoldedCos * area.Length() * sideLength) continue;
      f(no, area);
    }
  }
}

void VemoLastObjConvShareFacing::FindSuspects(const VemoElmObjDstTess_Object& src,
                                              const VemoElmObjDstIdxFaceShare_Object& dst) {
  m_Suspect.clear();
  ForEachUnfolded(src, dst, true, [&](const unsigned long* no, const VemoVec3& area) {
    for (unsigned char k = 0; k < 3; ++k) {
      // Within the turning window of square to a triangle is enough: such a normal can be
      // nearly square to its whole fan, where it turns part of the way.
      if (VemoVecOp::Dot(dst.Vertex[no[k]].Normal, area) < kTurnCos * area.Length())
        m_Suspect.push_back(no[k]);
    }
  });
  std::sort(m_Suspect.begin(), m_Suspect.end());
  m_Suspect.erase(std::unique(m_Suspect.begin(), m_Suspect.end()), m_Suspect.end());
}

unsigned long VemoLastObjConvShareFacing::SuspectNo(unsigned long v) const {
  if (!m_IsSuspect[v]) return m_Suspect.size();
  return static_cast<unsigned long>(std::lower_bound(m_Suspect.begin(), m_Suspect.end(), v) -
                                    m_Suspect.begin());
}

void VemoLastObjConvShareFacing::SumFans(const VemoElmObjDstTess_Object& src,
                                         const VemoElmObjDstIdxFaceShare_Object& dst) {
  m_IsSuspect.assign(dst.Vertex.NumVertex(), false);
  for (unsigned long v : m_Suspect) m_IsSuspect[v] = true;
  m_Fan.assign(m_Suspect.size(), VemoVec3(0.0, 0.0, 0.0));
  ForEachUnfolded(src, dst, false, [&](const unsigned long* no, const VemoVec3& area) {
    for (unsigned char k = 0; k < 3; ++k) {
      const unsigned long i = SuspectNo(no[k]);
      if (i < m_Suspect.size()) m_Fan[i] += area;
    }
  });
}

// The sum is scaled by its largest component before it is made a unit vector, so tiny and huge
// triangles alike give a unit normal; a sum of zero, or one that is not finite, tells no side.
void VemoLastObjConvShareFacing::TurnAgainstFans(VemoElmObjDstIdxFaceShare_Object& dst) const {
  for (unsigned long i = 0; i < m_Suspect.size(); ++i) {
    VemoVec3& normal = dst.Vertex[m_Suspect[i]].Normal;
    const VemoVec3& fan = m_Fan[i];
    const double m = VemoExactMath::Max(VemoExactMath::Max(std::fabs(fan[0]), std::fabs(fan[1])),
                                        std::fabs(fan[2]));
    if (!(m > 0.0) || !std::isfinite(m)) continue;
    const VemoVec3 scaled = fan / m;
    const VemoVec3 unit = scaled / scaled.Length();
    // A normal against its fan takes the fan's direction; one nearly square to it turns part of
    // the way, so that the normal follows the cage continuously.
    const double along = VemoVecOp::Dot(normal, unit);
    if (!(along < kTurnCos)) continue;
    const double w = along > 0.0 ? 1.0 - VemoSmoothStep::Of(along / kTurnCos) : 1.0;
    if (w >= 1.0) {
      normal = unit;
      continue;
    }
    unsigned char status;
    normal = (VemoVecOp::Scale(normal, 1.0 - w) + VemoVecOp::Scale(unit, w)).Normalize(status);
  }
}
