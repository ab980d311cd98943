// LimitCheck: the pipeline's output of a cage (Input, Gen_MkPrm_Tess with every edge at one
// level, Output_DstShare) judged against the cage's Catmull-Clark limit: distance, normal angle,
// non-unit and wrong-facing normals (against one triangle, against the sum of a vertex's
// triangles), folded triangles.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "elements/VemoElmObjDstIdxFaceShare_Access.h"
#include "foundation/VemoVecOp.h"
#include "shapes/VemoTestRun.h"
#include "shapes/VemoTestShapes.h"
#include "support/VemoTestCompare.h"
#include "support/VemoTestLimit.h"

namespace vemotest {

// The figures of one output.
struct LimitFigures {
  double Distance = 0.0;         // largest distance of an output vertex to the limit / diagonal
  double WorstDeg = 0.0;         // worst angle of an output normal to the limit normal (degrees)
  unsigned long NonUnit = 0;     // normals whose length is off 1 by more than 1e-9 (zero too)
  unsigned long Against = 0;     // vertices whose normal faces against an adjacent triangle
  unsigned long AgainstFan = 0;  // vertices whose normal faces against their triangles' sum
  unsigned long Folds = 0;       // triangles more than 90 degrees from the limit normal
  unsigned long NumVertex = 0;
  unsigned long NumTriangle = 0;
  VemoVec3 FarthestAt = VemoVec3(0, 0, 0);  // the output vertex farthest from the limit
  VemoVec3 WorstAt = VemoVec3(0, 0, 0);     // the output vertex of the worst normal
};

class LimitCheck {
 public:
  // A triangle of less than this part of the mean triangle area is too small to judge.
  static constexpr double kTinyArea = 1e-6;

  explicit LimitCheck(const shapes::Shape& cage, int rounds = 0)
      : m_Limit(cage, rounds), m_Pipeline(cage) {}

  const LimitSurface& Limit() const { return m_Limit; }

  // One run at `level` for every edge; the caller keeps a VemoSDK_Enable alive.
  LimitFigures Run(unsigned char level) {
    m_Pipeline.Run(level);
    const VemoElmObjDstIdxFaceShare_Vertex_Access vertex(m_Pipeline.out);
    const VemoElmObjDstIdxFaceShare_Surface_Access surface(m_Pipeline.out);
    LimitFigures fig;
    fig.NumVertex = vertex.NumVertex();
    fig.NumTriangle = surface.NumSurface();

    // Triangle area vectors (twice the area) and which are large enough to judge.
    std::vector<std::array<unsigned long, 3>> tri(fig.NumTriangle);
    std::vector<VemoVec3> cross(fig.NumTriangle);
    double meanArea = 0.0;
    for (unsigned long t = 0; t < fig.NumTriangle; ++t) {
      for (unsigned long k = 0; k < 3; ++k) tri[t][k] = surface.GetSurfaceVertexNo(t, k);
      const VemoVec3 &a = vertex.GetPos(tri[t][0]), &b = vertex.GetPos(tri[t][1]),
                     &c = vertex.GetPos(tri[t][2]);
      cross[t] = VemoVecOp::Cross(b - a, c - a);
      meanArea += cross[t].Length() / double(std::max(1ul, fig.NumTriangle));
    }
    auto judged = [&](unsigned long t) { return cross[t].Length() > kTinyArea * meanArea; };

    // Per vertex: facing against a judged triangle, and the side its triangles face.
    std::vector<unsigned char> against(fig.NumVertex, 0);
    std::vector<VemoVec3> facing(fig.NumVertex, VemoVec3(0, 0, 0));
    for (unsigned long t = 0; t < fig.NumTriangle; ++t) {
      for (unsigned long v : tri[t]) {
        facing[v] += cross[t];
        if (judged(t) && VemoVecOp::Dot(vertex.GetNormal(v), cross[t]) < 0) against[v] = 1;
      }
    }

    for (unsigned long v = 0; v < fig.NumVertex; ++v) {
      const VemoVec3& p = vertex.GetPos(v);
      const VemoVec3& n = vertex.GetNormal(v);
      const double len = n.Length();
      if (!(std::fabs(len - 1.0) <= 1e-9)) ++fig.NonUnit;
      fig.Against += against[v];
      if (VemoVecOp::Dot(n, facing[v]) < 0) ++fig.AgainstFan;
      const LimitSurface::Point at = m_Limit.Nearest(p);
      if (at.Distance / m_Limit.Diagonal() > fig.Distance) {
        fig.Distance = at.Distance / m_Limit.Diagonal();
        fig.FarthestAt = p;
      }
      if (!(len > 0) || !std::isfinite(len)) continue;
      // On a crease the limit normal is taken from the side the vertex's own triangles face.
      const double deg = Degrees(n / len, m_Limit.FacingSide(at, p, facing[v]).Normal);
      if (deg > fig.WorstDeg) {
        fig.WorstDeg = deg;
        fig.WorstAt = p;
      }
    }

    for (unsigned long t = 0; t < fig.NumTriangle; ++t) {
      if (!judged(t)) continue;
      const VemoVec3 centre =
          (vertex.GetPos(tri[t][0]) + vertex.GetPos(tri[t][1]) + vertex.GetPos(tri[t][2])) / 3.0;
      if (VemoVecOp::Dot(cross[t], m_Limit.Nearest(centre).Normal) < 0) ++fig.Folds;
    }
    return fig;
  }

  // The angle between two vectors, in degrees (180 where one is zero).
  static double Degrees(const VemoVec3& a, const VemoVec3& b) {
    if (a.LengthSquared() == 0 || b.LengthSquared() == 0) return 180.0;
    return std::atan2(VemoVecOp::Cross(a, b).Length(), VemoVecOp::Dot(a, b)) * 180.0 / kPi;
  }

 private:
  LimitSurface m_Limit;
  shapes::Pipeline m_Pipeline;
};

}  // namespace vemotest
