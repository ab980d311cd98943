// VemoSubdivObjWhiten: a linear map that makes the second moments of a set of points the
// identity (the inverse Cholesky factor of their covariance). Lengths and chord speeds measured
// after it are the same for every affine image of the points, so a flattened or stretched cage
// gets the answers of its round counterpart.
#pragma once

#include <cmath>

#include "elements/VemoTopoN_Object.h"
#include "foundation/VemoVec3.h"
#include "subdivision/VemoSubdivObjChordSpeed.h"

class VemoSubdivObjWhiten {
 public:
  // Directions whose moment is below this fraction of the total count as this fraction: a flat
  // set of points keeps a finite map, and the sideways offsets of its curves stay small.
  static constexpr double kFloor = 1e-4;

  // Moments are taken about the first point added, which keeps their rounding small.
  void Add(const VemoVec3& point) {
    if (m_Num == 0) m_Origin = point;
    ++m_Num;
    const VemoVec3 p = point - m_Origin;
    for (unsigned char a = 0; a < 3; ++a) {
      m_Sum[a] += p[a];
      for (unsigned char b = 0; b <= a; ++b) m_Moment[a][b] += p[a] * p[b];
    }
  }

  // Vertex v of `ring` and its neighbours along its edges, at the positions of `pos` (a
  // topology with the same vertices and edges).
  void AddVertexRing(const VemoTopoN_Object& ring, const VemoTopoN_Object& pos, unsigned long v) {
    const VemoTopoN_VertexOne& vx = ring.Vertex[v];
    Add(pos.Vertex[v].Pos);
    for (unsigned short k = 0; k < vx.NumConnect; ++k) {
      const VemoTopoN_Connect& c = vx.Connect[k];
      Add(pos.Vertex[ring.Edge[c.EdgeNo].Side[1 - c.EdgeEnd].VertexNo].Pos);
    }
  }

  // Builds the map from the points added; false (and no map) for fewer than two distinct points.
  bool Finish() {
    m_IsValid = false;
    if (m_Num < 2) return false;
    double c[3][3];
    for (unsigned char a = 0; a < 3; ++a)
      for (unsigned char b = 0; b <= a; ++b)
        c[a][b] = (m_Moment[a][b] - m_Sum[a] * m_Sum[b] / m_Num) / m_Num;
    const double trace = c[0][0] + c[1][1] + c[2][2];
    if (!(trace > 0.0) || !std::isfinite(trace)) return false;
    for (unsigned char a = 0; a < 3; ++a) c[a][a] += kFloor * trace;
    for (unsigned char a = 0; a < 3; ++a) {
      for (unsigned char b = 0; b <= a; ++b) {
        double x = c[a][b];
        for (unsigned char k = 0; k < b; ++k) x -= m_L[a][k] * m_L[b][k];
        if (a != b) {
          m_L[a][b] = x / m_L[b][b];
        } else if (x > 0.0) {
          m_L[a][a] = std::sqrt(x);
        } else {
          return false;
        }
      }
    }
    m_IsValid = true;
    return true;
  }

  bool IsValid() const { return m_IsValid; }

  // The image of the difference vector d (forward substitution with the Cholesky factor).
  VemoVec3 Map(const VemoVec3& d) const {
    VemoVec3 r(0.0, 0.0, 0.0);
    for (unsigned char a = 0; a < 3; ++a) {
      double x = d[a];
      for (unsigned char b = 0; b < a; ++b) x -= m_L[a][b] * r[b];
      r[a] = x / m_L[a][a];
    }
    return r;
  }

  // VemoSubdivObjChordSpeed::IsSound of the mapped cubic.
  bool IsSound(const VemoVec3& p0, const VemoVec3& p1, const VemoVec3& p2,
               const VemoVec3& p3) const {
    const VemoVec3 o(0.0, 0.0, 0.0);
    return VemoSubdivObjChordSpeed::IsSound(o, Map(p1 - p0), Map(p2 - p0), Map(p3 - p0));
  }

 private:
  VemoVec3 m_Origin = VemoVec3(0.0, 0.0, 0.0);
  unsigned long m_Num = 0;
  double m_Sum[3] = {0.0, 0.0, 0.0};
  double m_Moment[3][3] = {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}};
  double m_L[3][3] = {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}};
  bool m_IsValid = false;
};
