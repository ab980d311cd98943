// Last conversion on hand-made tessellated results. A small reference tessellator in this file
// sizes a result through its sizing Reset, fills it for a flat cage (straight sides, bilinear
// grids, regular n-gons cut into sub-quads around their centre) and numbers it in the order the
// face stage uses. The triangles must then tile every cage face exactly once: positive area,
// the cage's total area, every welded inner edge used twice in opposite directions and every
// outline segment once, and every triangle built from points of a single surface (so a wrong
// normal row or sector is caught even where positions coincide).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "conversion/VemoLastObjConvShare.h"
#include "elements/VemoElmObjDstIdxFaceShare_Access.h"
#include "elements/VemoElmObjDstIdxFaceShare_Object.h"
#include "elements/VemoElmObjDstIdxFaceShare_Object_IF.h"
#include "elements/VemoElmObjDstTess_Object.h"
#include "foundation/VemoConst.h"

namespace {

constexpr unsigned long kNone = gVemoNoElement;

struct P2 {
  double x, y;
};

// A flat cage with counter-clockwise faces. Every edge has the default level unless listed.
struct Cage {
  std::string name;
  std::vector<P2> pos;
  std::vector<std::vector<unsigned long>> face;
  std::vector<std::array<unsigned long, 2>> crease;
  unsigned char level = 1;
  std::vector<std::array<unsigned long, 3>> edgeLevel;  // {a, b, level}
};

void PrintTo(const Cage& c, std::ostream* os) { *os << c.name; }

// What a normal number stands for in the reference.
struct Expect {
  VemoVec3 pos;
  VemoVec3 normal;
  std::set<unsigned long> owner;  // surfaces whose triangles may use it
  int block = 0;                  // 0 vertex, 1 smooth edge, 2 other edge, 3 face interior
  std::set<unsigned long> next;   // allowed IsNextVertex values (empty: 0xFFFFFFFF)
};

class HandResult {
 public:
  explicit HandResult(const Cage& cage) : m_Cage(cage) { Build(); }

  const VemoElmObjDstTess_Object& Result() const { return m_Res; }
  const std::vector<Expect>& Expected() const { return m_Exp; }
  double Area() const { return m_Area; }
  unsigned long NumOutline() const { return m_NumOutline; }
  unsigned long NumFan() const { return m_NumFan; }

 private:
  struct Edge {
    unsigned long v[2];
    unsigned long s[2] = {kNone, kNone};
    unsigned short unit[2] = {gVemoNoShort, gVemoNoShort};
    bool crease = false;
    unsigned char level = 1;
    bool Smooth() const { return !crease && s[0] != kNone && s[1] != kNone; }
    unsigned short NumLine() const { return crease && s[0] != kNone && s[1] != kNone ? 2 : 1; }
  };
  struct Unit {
    unsigned long edge;
    bool rev;
    unsigned short sector;
  };

  static VemoVec3 V3(const P2& p) { return VemoVec3(p.x, p.y, 0.0); }
  static VemoVec3 Lerp(const VemoVec3& a, const VemoVec3& b, double t) {
    return VemoVec3(a.X() + (b.X() - a.X()) * t, a.Y() + (b.Y() - a.Y()) * t, 0.0);
  }
  // Bilinear over the corners (0,0) a, (1,0) b, (1,1) c, (0,1) d.
  static VemoVec3 Bilinear(const VemoVec3& a, const VemoVec3& b, const VemoVec3& c,
                           const VemoVec3& d, double s, double t) {
    return Lerp(Lerp(a, b, s), Lerp(d, c, s), t);
  }

  void Build() {
    BuildEdges();
    BuildSectors();
    Size();
    Fill();
    Number();
  }

  void BuildEdges() {
    std::map<std::pair<unsigned long, unsigned long>, unsigned long> index;
    for (unsigned long s = 0; s < m_Cage.face.size(); ++s) {
      const auto& f = m_Cage.face[s];
      std::vector<Unit> units;
      for (unsigned short k = 0; k < f.size(); ++k) {
        const unsigned long a = f[k], b = f[(k + 1) % f.size()];
        const auto key = std::make_pair(std::min(a, b), std::max(a, b));
        auto it = index.find(key);
        if (it == index.end()) {
          Edge e;
          e.v[0] = a;
          e.v[1] = b;
          e.s[0] = s;
          e.unit[0] = k;
          e.level = m_Cage.level;
          for (const auto& l : m_Cage.edgeLevel) {
            if (std::make_pair(std::min(l[0], l[1]), std::max(l[0], l[1])) == key) {
              e.level = static_cast<unsigned char>(l[2]);
            }
          }
          for (const auto& c : m_Cage.crease) {
            if (std::make_pair(std::min(c[0], c[1]), std::max(c[0], c[1])) == key) e.crease = true;
          }
          index[key] = m_Edge.size();
          units.push_back({m_Edge.size(), false, 0});
          m_Edge.push_back(e);
        } else {
          Edge& e = m_Edge[it->second];
          EXPECT_EQ(e.v[0], b) << "cage faces must be consistently oriented";
          e.s[1] = s;
          e.unit[1] = k;
          units.push_back({it->second, true, 0});
        }
      }
      m_Unit.push_back(units);
    }
  }

  // Corners of one vertex join one sector when their surfaces share a smooth edge there.
  void BuildSectors() {
    const unsigned long nv = m_Cage.pos.size();
    m_NumSector.assign(nv, 0);
    std::vector<std::vector<std::pair<unsigned long, unsigned short>>> corner(nv);
    for (unsigned long s = 0; s < m_Cage.face.size(); ++s) {
      for (unsigned short k = 0; k < m_Cage.face[s].size(); ++k) {
        corner[m_Cage.face[s][k]].push_back({s, k});
      }
    }
    for (unsigned long v = 0; v < nv; ++v) {
      const auto& c = corner[v];
      std::vector<unsigned long> root(c.size());
      for (unsigned long i = 0; i < c.size(); ++i) root[i] = i;
      auto find = [&](unsigned long i) {
        while (root[i] != i) i = root[i];
        return i;
      };
      for (const Edge& e : m_Edge) {
        if (!e.Smooth() || (e.v[0] != v && e.v[1] != v)) continue;
        unsigned long i0 = kNone, i1 = kNone;
        for (unsigned long i = 0; i < c.size(); ++i) {
          if (c[i].first == e.s[0]) i0 = i;
          if (c[i].first == e.s[1]) i1 = i;
        }
        root[find(i0)] = find(i1);
      }
      std::map<unsigned long, unsigned short> sectorOf;
      for (unsigned long i = 0; i < c.size(); ++i) {
        const unsigned long r = find(i);
        if (!sectorOf.count(r)) {
          const unsigned short next = static_cast<unsigned short>(sectorOf.size());
          sectorOf[r] = next;
        }
        m_Unit[c[i].first][c[i].second].sector = sectorOf[r];
      }
      m_NumSector[v] = static_cast<unsigned short>(sectorOf.size());
    }
  }

  unsigned char L0(unsigned long s) const { return m_Edge[m_Unit[s][0].edge].level; }
  unsigned char L1(unsigned long s) const { return m_Edge[m_Unit[s][1].edge].level; }
  bool IsNPoly(unsigned long s) const { return m_Cage.face[s].size() != 4; }
  // Points per side and direction of a sub-quad grid of an n-gon.
  unsigned short D(unsigned long s) const {
    const unsigned char l = L0(s);
    return l % 2 == 0 ? l / 2 - 1 : (l - 1) / 2;
  }

  void Size() {
    std::vector<unsigned short> numConnect(m_Cage.pos.size(), 0);
    std::vector<unsigned short> numPos, numLine, numLineNormal;
    for (const Edge& e : m_Edge) {
      numPos.push_back(e.level - 1);
      numLine.push_back(e.NumLine());
      for (unsigned short r = 0; r < e.NumLine(); ++r) numLineNormal.push_back(e.level - 1);
    }
    const unsigned long ns = m_Cage.face.size();
    std::vector<unsigned short> numUnit, numGrid, numGridPos, numInner, numInnerPos;
    std::unique_ptr<bool[]> hasInner(new bool[ns + 1]), hasOrg(new bool[ns + 1]);
    unsigned long numOrg = 0;
    for (unsigned long s = 0; s < ns; ++s) {
      const unsigned short n = static_cast<unsigned short>(m_Cage.face[s].size());
      numUnit.push_back(n);
      hasInner[s] = false;
      hasOrg[s] = IsNPoly(s);
      if (!IsNPoly(s)) {
        numGrid.push_back(1);
        numGridPos.push_back((L0(s) - 1) * (L1(s) - 1));
        continue;
      }
      ++numOrg;
      numGrid.push_back(n);
      for (unsigned short k = 0; k < n; ++k) numGridPos.push_back(D(s) * D(s));
      if (L0(s) % 2 == 0 && L0(s) > 2) {
        hasInner[s] = true;
        numInner.push_back(n);
        for (unsigned short k = 0; k < n; ++k) numInnerPos.push_back(D(s));
      }
    }
    std::vector<unsigned short> unused(numOrg + 1, 0);
    m_Res.Reset(m_Cage.pos.size(), numConnect.data(), m_NumSector.data(), m_Edge.size(),
                numPos.data(), numLine.data(), numLineNormal.data(), ns, numUnit.data(),
                numGrid.data(), numGridPos.data(), hasInner.get(), numInner.size(), numInner.data(),
                numInnerPos.data(), hasOrg.get(), numOrg, unused.data());
  }

  void Fill() {
    for (unsigned long v = 0; v < m_Cage.pos.size(); ++v) {
      m_Res.Vertex[v].Pos = V3(m_Cage.pos[v]);
      m_Res.Vertex[v].StartConnect = 0;
    }
    for (unsigned long i = 0; i < m_Edge.size(); ++i) {
      const Edge& e = m_Edge[i];
      VemoElmObjDstTess_EdgeOne& o = m_Res.Edge[i];
      for (int end = 0; end < 2; ++end) {
        o.Side[end].VertexNo = e.v[end];
        o.Side[end].ConnectNo = 0;
        o.Side[end].SurfaceNo = e.s[end];
        o.Side[end].UnitNo = e.unit[end];
      }
      o.NumLine = e.NumLine();
      o.IsSmooth = e.Smooth() ? 1 : 0;
      o.TessLevel = e.level;
      for (unsigned short j = 0; j + 1 < e.level; ++j) {
        o.Pos[j].Pos = Lerp(V3(m_Cage.pos[e.v[0]]), V3(m_Cage.pos[e.v[1]]),
                            static_cast<double>(j + 1) / e.level);
      }
    }
    for (unsigned long s = 0; s < m_Cage.face.size(); ++s) {
      const auto& f = m_Cage.face[s];
      const unsigned short n = static_cast<unsigned short>(f.size());
      VemoElmObjDstTess_SurfaceOne& o = m_Res.Surface[s];
      o.NumSurfaceVertex = n;
      for (unsigned short k = 0; k < n; ++k) {
        o.Unit[k].VertexNo = f[k];
        o.Unit[k].ConnectNo = 0;
        o.Unit[k].EdgeNo = m_Unit[s][k].edge;
        o.Unit[k].IsRevEdge = m_Unit[s][k].rev;
        o.Unit[k].NormalIndex = m_Unit[s][k].sector;
      }
      std::vector<VemoVec3> c;
      for (unsigned long v : f) c.push_back(V3(m_Cage.pos[v]));
      if (!IsNPoly(s)) {
        o.NumInnerTess = 1;
        o.NumInnerEdge = 0;
        VemoElmObjDstTess_SurfaceInnerTess& g = o.InnerTess[0];
        g.NumU = static_cast<unsigned char>(L0(s) - 1);
        g.NumV = static_cast<unsigned char>(L1(s) - 1);
        for (unsigned short v = 0; v < g.NumV; ++v) {
          for (unsigned short u = 0; u < g.NumU; ++u) {
            g.Pos[u + g.NumU * v].Pos =
                Bilinear(c[0], c[1], c[2], c[3], static_cast<double>(u + 1) / L0(s),
                         static_cast<double>(v + 1) / L1(s));
          }
        }
        continue;
      }
      const unsigned char l = L0(s);
      const unsigned short d = D(s);
      VemoVec3 org(0.0, 0.0, 0.0);
      for (const VemoVec3& p : c) org += p;
      org /= n;
      std::vector<VemoVec3> mid;
      for (unsigned short k = 0; k < n; ++k) mid.push_back(Lerp(c[k], c[(k + 1) % n], 0.5));
      o.NumInnerTess = n;
      o.NumInnerEdge = l % 2 == 0 ? n : 0;
      o.Org->Pos = org;
      // Grid samples sit at (i+1)/(L/2) of a sub-quad side at an even level and at
      // (i+1/2)/(L/2) at an odd one, where the side's middle falls between two points.
      const double half = l / 2.0;
      const double shift = l % 2 == 0 ? 1.0 : 0.5;
      for (unsigned short k = 0; k < n; ++k) {
        VemoElmObjDstTess_SurfaceInnerTess& g = o.InnerTess[k];
        g.NumU = static_cast<unsigned char>(d);
        g.NumV = static_cast<unsigned char>(d);
        const VemoVec3& mPrev = mid[(k + n - 1) % n];
        for (unsigned short v = 0; v < d; ++v) {
          for (unsigned short u = 0; u < d; ++u) {
            g.Pos[u + d * v].Pos =
                Bilinear(org, mPrev, c[k], mid[k], (u + shift) / half, (v + shift) / half);
          }
        }
        if (o.InnerEdge != nullptr) {
          o.InnerEdge[k].NumPos = static_cast<unsigned char>(d);
          for (unsigned short j = 0; j < d; ++j) {
            o.InnerEdge[k].Pos[j].Pos = Lerp(org, mid[k], (j + 1) / half);
          }
        }
      }
    }
  }

  // Hands out the numbers in the face stage's order and records what each stands for.
  void Number() {
    unsigned long p = 0;
    auto add = [&](unsigned long& posNo, unsigned long& normalNo, VemoVec3& normal,
                   const VemoVec3& pos, std::set<unsigned long> owner, int block) {
      posNo = p++;
      normalNo = m_Exp.size();
      // A tag that tells every normal number apart.
      normal = VemoVec3(1e-3 * static_cast<double>(normalNo), -2e-3, 1.0);
      m_Exp.push_back({pos, normal, std::move(owner), block, {}});
    };
    unsigned long dummy = 0;
    for (unsigned long v = 0; v < m_Cage.pos.size(); ++v) {
      VemoElmObjDstTess_VertexOne& o = m_Res.Vertex[v];
      o.PosNo = p++;
      for (unsigned short k = 0; k < o.NumNormal; ++k) {
        std::set<unsigned long> owner;
        for (unsigned long s = 0; s < m_Cage.face.size(); ++s) {
          for (unsigned short c = 0; c < m_Cage.face[s].size(); ++c) {
            if (m_Cage.face[s][c] == v && m_Unit[s][c].sector == k) owner.insert(s);
          }
        }
        o.Normal[k].NumSurface = static_cast<unsigned short>(owner.size());
        add(dummy, o.Normal[k].NormalNo, o.Normal[k].Normal, o.Pos, owner, 0);
      }
    }
    m_Res.Pos_SmoothEdgeInnerStart = p;
    m_Res.Normal_SmoothEdgeInnerStart = m_Exp.size();
    for (int pass = 0; pass < 2; ++pass) {
      for (unsigned long i = 0; i < m_Edge.size(); ++i) {
        const Edge& e = m_Edge[i];
        if (e.Smooth() != (pass == 0)) continue;
        VemoElmObjDstTess_EdgeOne& o = m_Res.Edge[i];
        for (unsigned short j = 0; j + 1 < e.level; ++j) o.Pos[j].PosNo = p++;
        for (unsigned short r = 0; r < o.NumLine; ++r) {
          std::set<unsigned long> owner;
          if (o.NumLine == 2) {
            owner.insert(e.s[r]);
          } else {
            for (unsigned long s : e.s) {
              if (s != kNone) owner.insert(s);
            }
          }
          for (unsigned short j = 0; j + 1 < e.level; ++j) {
            add(dummy, o.Line[r][j].NormalNo, o.Line[r][j].Normal, o.Pos[j].Pos, owner, pass + 1);
            std::set<unsigned long>& next = m_Exp.back().next;
            if (j == 0) next.insert(e.v[0]);
            if (j + 2 == e.level) next.insert(e.v[1]);
          }
        }
        if (e.s[0] == kNone || e.s[1] == kNone) m_NumOutline += e.level;
      }
      if (pass == 0) {
        m_Res.Pos_CreaseEdgeInnerStart = p;
        m_Res.Normal_CreaseEdgeInnerStart = m_Exp.size();
      }
    }
    m_Res.Pos_FaceInnerStart = p;
    m_Res.Normal_FaceInnerStart = m_Exp.size();
    for (unsigned long s = 0; s < m_Cage.face.size(); ++s) {
      VemoElmObjDstTess_SurfaceOne& o = m_Res.Surface[s];
      for (unsigned short k = 0; k < o.NumInnerTess; ++k) {
        VemoElmObjDstTess_SurfaceInnerTess& g = o.InnerTess[k];
        for (unsigned long i = 0; i < static_cast<unsigned long>(g.NumU) * g.NumV; ++i) {
          add(g.Pos[i].PosNo, g.Pos[i].NormalNo, g.Pos[i].Normal, g.Pos[i].Pos, {s}, 3);
        }
      }
    }
    for (unsigned long s = 0; s < m_Cage.face.size(); ++s) {
      VemoElmObjDstTess_SurfaceOne& o = m_Res.Surface[s];
      if (o.InnerEdge == nullptr) continue;
      for (unsigned short k = 0; k < o.NumInnerEdge; ++k) {
        for (unsigned short j = 0; j < o.InnerEdge[k].NumPos; ++j) {
          VemoElmObjDstTess_SurfacePosNormal& q = o.InnerEdge[k].Pos[j];
          add(q.PosNo, q.NormalNo, q.Normal, q.Pos, {s}, 3);
        }
      }
    }
    for (unsigned long s = 0; s < m_Cage.face.size(); ++s) {
      VemoElmObjDstTess_SurfacePosNormal* q = m_Res.Surface[s].Org;
      if (q != nullptr) add(q->PosNo, q->NormalNo, q->Normal, q->Pos, {s}, 3);
    }
    m_Res.NumPosNo = p;
    m_Res.NumNormalNo = m_Exp.size();

    for (unsigned long s = 0; s < m_Cage.face.size(); ++s) {
      const auto& f = m_Cage.face[s];
      double a = 0.0;
      for (unsigned long k = 0; k < f.size(); ++k) {
        const P2& p0 = m_Cage.pos[f[k]];
        const P2& p1 = m_Cage.pos[f[(k + 1) % f.size()]];
        a += 0.5 * (p0.x * p1.y - p1.x * p0.y);
      }
      m_Area += a;
      if (IsNPoly(s) && L0(s) % 2 == 1) m_NumFan += f.size();
    }
  }

  Cage m_Cage;
  std::vector<Edge> m_Edge;
  std::vector<std::vector<Unit>> m_Unit;
  std::vector<unsigned short> m_NumSector;
  VemoElmObjDstTess_Object m_Res;
  std::vector<Expect> m_Exp;
  double m_Area = 0.0;
  unsigned long m_NumOutline = 0;
  unsigned long m_NumFan = 0;
};

// ---- cages ----

std::vector<P2> Regular(unsigned short n, double r, double cx = 0.0, double cy = 0.0) {
  std::vector<P2> p;
  const double pi = std::acos(-1.0);
  for (unsigned short k = 0; k < n; ++k) {
    p.push_back({cx + r * std::cos(2 * pi * k / n), cy + r * std::sin(2 * pi * k / n)});
  }
  return p;
}

std::vector<unsigned long> Iota(unsigned long n) {
  std::vector<unsigned long> f(n);
  for (unsigned long i = 0; i < n; ++i) f[i] = i;
  return f;
}

// One slightly irregular convex quad with levels (lu, lv).
Cage Quad(unsigned char lu, unsigned char lv) {
  Cage c;
  c.name = "quad_" + std::to_string(lu) + "x" + std::to_string(lv);
  c.pos = {{0.0, 0.0}, {2.0, 0.2}, {2.3, 1.9}, {-0.1, 1.5}};
  c.face = {{0, 1, 2, 3}};
  c.edgeLevel = {{0, 1, lu}, {2, 3, lu}, {1, 2, lv}, {3, 0, lv}};
  return c;
}

Cage NGon(unsigned short n, unsigned char level) {
  Cage c;
  c.name = std::to_string(n) + "gon_level" + std::to_string(level);
  c.pos = Regular(n, 1.5);
  c.face = {Iota(n)};
  c.level = level;
  return c;
}

// Two quads side by side sharing the edge 1-4; creased when asked.
Cage TwoQuads(unsigned char level, bool crease) {
  Cage c;
  c.name = std::string(crease ? "two_quads_crease_" : "two_quads_smooth_") + std::to_string(level);
  c.pos = {{0, 0}, {1, 0}, {2, 0.1}, {2.1, 1}, {1, 1.1}, {0, 1}};
  c.face = {{0, 1, 4, 5}, {1, 2, 3, 4}};
  if (crease) c.crease = {{1, 4}};
  c.level = level;
  return c;
}

// A 3 by 2 grid of quads with a crease line across it and levels (lu, lv).
Cage Grid(unsigned char lu, unsigned char lv) {
  Cage c;
  c.name = "grid_" + std::to_string(lu) + "x" + std::to_string(lv);
  for (unsigned long j = 0; j < 3; ++j) {
    for (unsigned long i = 0; i < 4; ++i) {
      c.pos.push_back({i + 0.05 * j * j, j + 0.03 * i * i});
    }
  }
  for (unsigned long j = 0; j < 2; ++j) {
    for (unsigned long i = 0; i < 3; ++i) {
      const unsigned long a = i + 4 * j;
      c.face.push_back({a, a + 1, a + 5, a + 4});
    }
  }
  c.crease = {{4, 5}, {5, 6}, {6, 7}, {1, 5}};
  for (unsigned long j = 0; j < 3; ++j) {
    for (unsigned long i = 0; i < 3; ++i) c.edgeLevel.push_back({i + 4 * j, i + 1 + 4 * j, lu});
  }
  for (unsigned long j = 0; j < 2; ++j) {
    for (unsigned long i = 0; i < 4; ++i) c.edgeLevel.push_back({i + 4 * j, i + 4 + 4 * j, lv});
  }
  return c;
}

// A regular pentagon with a quad on its side 1-2 (the quad uses that side reversed) and a
// second quad on side 3-4, at level l on the pentagon and across each quad, level m along.
Cage PentagonAndQuads(unsigned char l, unsigned char m, bool crease) {
  Cage c;
  c.name = std::string("pentagon_quads_") + (crease ? "crease_" : "smooth_") + std::to_string(l) +
           "_" + std::to_string(m);
  c.pos = Regular(5, 1.0);
  c.face = {Iota(5)};
  auto addQuad = [&](unsigned long a, unsigned long b) {
    const P2 pa = c.pos[a], pb = c.pos[b];
    const double ex = pb.x - pa.x, ey = pb.y - pa.y;
    const P2 out = {ey, -ex};  // to the right of a -> b: outside the pentagon
    const unsigned long na = c.pos.size();
    c.pos.push_back({pa.x + out.x, pa.y + out.y});
    c.pos.push_back({pb.x + out.x, pb.y + out.y});
    c.face.push_back({b, a, na, na + 1});
    c.edgeLevel.push_back({a, na, m});
    c.edgeLevel.push_back({b, na + 1, m});
  };
  addQuad(1, 2);
  addQuad(3, 4);
  if (crease) c.crease = {{1, 2}, {2, 3}};
  c.level = l;
  return c;
}

// A triangle and a hexagon sharing a side, every side at the same level.
Cage TriangleAndHexagon(unsigned char level) {
  Cage c;
  c.name = "triangle_hexagon_" + std::to_string(level);
  c.pos = Regular(6, 1.0);
  c.face = {Iota(6)};
  // The triangle on side 0-1, outside the hexagon.
  const P2 a = c.pos[0], b = c.pos[1];
  c.pos.push_back(
      {(a.x + b.x) * 0.5 + (b.y - a.y) * 0.866, (a.y + b.y) * 0.5 - (b.x - a.x) * 0.866});
  c.face.push_back({1, 0, 6});
  c.level = level;
  return c;
}

// ---- checks ----

using Key = std::array<double, 3>;
Key KeyOf(const VemoVec3& p) { return {p.X(), p.Y(), p.Z()}; }

struct Converted {
  VemoElmObjDstIdxFaceShare_Object out;
  void Run(const VemoElmObjDstTess_Object& res, bool table) {
    VemoLastObjConvShare().Exec(res, table, out);
  }
  unsigned long F(unsigned long s, int k) const { return out.Surface[s].VertexNo[k]; }
};

// The triangles tile the cage: see the file comment.
void ExpectTiling(const HandResult& h, const VemoElmObjDstIdxFaceShare_Object& out) {
  const auto& exp = h.Expected();
  const unsigned long nv = out.Vertex.NumVertex();
  std::map<Key, unsigned long> weld;
  std::vector<unsigned long> welded(nv);
  for (unsigned long v = 0; v < nv; ++v) {
    welded[v] = weld.emplace(KeyOf(out.Vertex[v].Pos), weld.size()).first->second;
  }
  double area = 0.0;
  std::map<std::pair<unsigned long, unsigned long>, int> directed;
  int bad = 0;
  for (unsigned long s = 0; s < out.Surface.NumSurface() && bad < 5; ++s) {
    const auto& f = out.Surface[s];
    ASSERT_EQ(f.NumSurfaceVertex, 3u);
    const unsigned long a = f.VertexNo[0], b = f.VertexNo[1], c = f.VertexNo[2];
    ASSERT_LT(std::max({a, b, c}), nv) << "face " << s;
    ASSERT_TRUE(a != b && b != c && c != a) << "face " << s;
    const VemoVec3 &pa = out.Vertex[a].Pos, &pb = out.Vertex[b].Pos, &pc = out.Vertex[c].Pos;
    const double twice =
        (pb.X() - pa.X()) * (pc.Y() - pa.Y()) - (pc.X() - pa.X()) * (pb.Y() - pa.Y());
    if (!(twice > 1e-12)) {
      ADD_FAILURE() << "face " << s << " is not counter-clockwise: " << twice;
      ++bad;
    }
    area += 0.5 * twice;
    std::vector<unsigned long> common;
    std::set_intersection(exp[a].owner.begin(), exp[a].owner.end(), exp[b].owner.begin(),
                          exp[b].owner.end(), std::back_inserter(common));
    std::vector<unsigned long> all;
    std::set_intersection(common.begin(), common.end(), exp[c].owner.begin(), exp[c].owner.end(),
                          std::back_inserter(all));
    if (all.empty()) {
      ADD_FAILURE() << "face " << s << " mixes points of different surfaces";
      ++bad;
    }
    const unsigned long w[3] = {welded[a], welded[b], welded[c]};
    for (int k = 0; k < 3; ++k) ++directed[{w[k], w[(k + 1) % 3]}];
  }
  EXPECT_NEAR(area, h.Area(), 1e-12 * h.Area());
  unsigned long outline = 0;
  for (const auto& [e, n] : directed) {
    EXPECT_EQ(n, 1) << "edge used twice in one direction";
    if (directed.count({e.second, e.first}) == 0) ++outline;
  }
  EXPECT_EQ(outline, h.NumOutline());
}

// Every output vertex holds the position and normal of the record with its number.
void ExpectVertexTable(const HandResult& h, const VemoElmObjDstIdxFaceShare_Object& out) {
  const auto& exp = h.Expected();
  const auto& res = h.Result();
  ASSERT_EQ(out.Vertex.NumVertex(), res.NumNormalNo);
  ASSERT_EQ(out.Vertex.NumVertex(), exp.size());
  EXPECT_EQ(out.Vertex.Vertex_SmoothEdgeInnerStart(), res.Normal_SmoothEdgeInnerStart);
  EXPECT_EQ(out.Vertex.Vertex_CreaseEdgeInnerStart(), res.Normal_CreaseEdgeInnerStart);
  EXPECT_EQ(out.Vertex.Vertex_FaceInnerStart(), res.Normal_FaceInnerStart);
  for (unsigned long v = 0; v < exp.size(); ++v) {
    for (unsigned char i = 0; i < 3; ++i) {
      ASSERT_EQ(out.Vertex[v].Pos[i], exp[v].pos[i]) << "vertex " << v;
      ASSERT_EQ(out.Vertex[v].Normal[i], exp[v].normal[i]) << "vertex " << v;
    }
  }
}

// Side points next to a patch corner name that corner's vertex, everything else 0xFFFFFFFF.
void ExpectNextTable(const HandResult& h, const VemoElmObjDstIdxFaceShare_Object& out) {
  const auto& exp = h.Expected();
  const unsigned long* table = out.Vertex.IsNextVertex();
  ASSERT_NE(table, nullptr);
  for (unsigned long v = 0; v < exp.size(); ++v) {
    if (exp[v].next.empty()) {
      EXPECT_EQ(table[v], kNone) << "vertex " << v;
    } else {
      EXPECT_EQ(exp[v].next.count(table[v]), 1u) << "vertex " << v << " holds " << table[v];
    }
  }
}

std::vector<Cage> AllCages() {
  std::vector<Cage> c;
  for (auto [u, v] : std::vector<std::pair<int, int>>{
           {1, 1}, {2, 2}, {3, 2}, {4, 2}, {3, 5}, {1, 4}, {5, 1}, {2, 1}, {1, 2}, {7, 6}}) {
    c.push_back(Quad(static_cast<unsigned char>(u), static_cast<unsigned char>(v)));
  }
  for (unsigned char l = 1; l <= 7; ++l) c.push_back(NGon(5, l));
  for (unsigned char l : {1, 2, 3, 4, 6}) c.push_back(NGon(3, l));
  for (unsigned char l : {4, 5, 8}) c.push_back(NGon(6, l));
  for (unsigned char l = 1; l <= 3; ++l) {
    c.push_back(TwoQuads(l, true));
    c.push_back(TwoQuads(l, false));
  }
  c.push_back(Grid(3, 4));
  c.push_back(Grid(2, 1));
  for (unsigned char l = 1; l <= 6; ++l) {
    c.push_back(PentagonAndQuads(l, 3, true));
    c.push_back(PentagonAndQuads(l, 2, false));
  }
  for (unsigned char l = 1; l <= 5; ++l) c.push_back(TriangleAndHexagon(l));
  return c;
}

class LastConvCage : public ::testing::TestWithParam<Cage> {};

TEST_P(LastConvCage, TilesTheCageWithEveryVertexWrittenAndCornerLinks) {
  const HandResult h(GetParam());
  Converted c;
  c.Run(h.Result(), true);
  ExpectVertexTable(h, c.out);
  ExpectTiling(h, c.out);
  ExpectNextTable(h, c.out);
  // The fans come first, each around its n-gon's origin.
  for (unsigned long s = 0; s < h.NumFan(); ++s) {
    EXPECT_EQ(h.Expected()[c.F(s, 0)].block, 3) << "fan " << s << " starts at the origin";
  }
}

INSTANTIATE_TEST_SUITE_P(HandMade, LastConvCage, ::testing::ValuesIn(AllCages()),
                         [](const auto& info) { return info.param.name; });

// Face counts: fans, then two triangles per cell.
struct CountCase {
  Cage cage;
  unsigned long faces;
};

TEST(LastConvShare, FaceCounts) {
  const std::vector<CountCase> cases = {
      {Quad(1, 1), 2},  {Quad(3, 2), 12}, {Quad(4, 2), 16},
      {Quad(3, 5), 30}, {NGon(5, 1), 5},  {NGon(5, 2), 10},
      {NGon(5, 3), 25}, {NGon(5, 4), 40}, {NGon(6, 5), 6 + 2 * (6 * 2 + 6 * 4)},
  };
  for (const CountCase& k : cases) {
    SCOPED_TRACE(k.cage.name);
    const HandResult h(k.cage);
    Converted c;
    c.Run(h.Result(), false);
    EXPECT_EQ(c.out.Surface.NumSurface(), k.faces);
    EXPECT_EQ(c.out.Vertex.NumVertex(), h.Result().NumNormalNo);
  }
}

// A level-1 quad at level (1, 1) is one cell: the corners' output vertices are 0 to 3.
struct SplitCase {
  const char* name;
  std::vector<P2> corner;
  std::array<unsigned long, 6> faces;
};

TEST(LastConvShare, CellSplitsThroughTheCornerNearestTheCentroid) {
  const std::vector<SplitCase> cases = {
      {"square_ties_take_a", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {0, 1, 2, 2, 3, 0}},
      {"b_nearest", {{0, 0}, {1.5, 0.5}, {2, 2}, {0, 2}}, {1, 2, 3, 3, 0, 1}},
      {"c_nearest", {{0, 0}, {2, 0}, {1.4, 1.4}, {0, 2}}, {0, 1, 2, 2, 3, 0}},
      {"d_nearest", {{0, 0}, {2, 0}, {2, 2}, {0.6, 1.4}}, {1, 2, 3, 3, 0, 1}},
  };
  for (const SplitCase& k : cases) {
    SCOPED_TRACE(k.name);
    Cage cage = Quad(1, 1);
    cage.pos = k.corner;
    const HandResult h(cage);
    Converted c;
    c.Run(h.Result(), false);
    ASSERT_EQ(c.out.Surface.NumSurface(), 2u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(c.F(i / 3, i % 3), k.faces[i]) << i;
  }
}

TEST(LastConvShare, NGonAtLevelOneIsItsFan) {
  const HandResult h(NGon(5, 1));
  Converted c;
  c.Run(h.Result(), false);
  ASSERT_EQ(c.out.Surface.NumSurface(), 5u);
  const unsigned long o = h.Result().Surface[0].Org->NormalNo;
  for (unsigned long k = 0; k < 5; ++k) {
    EXPECT_EQ(c.F(k, 0), o);
    EXPECT_EQ(c.F(k, 1), k);
    EXPECT_EQ(c.F(k, 2), (k + 1) % 5);
  }
}

// At level 2 a side's single point is next to both corners; the corner cell written last wins.
TEST(LastConvShare, LevelTwoSidePointKeepsTheCornerWrittenLast) {
  const HandResult h(Quad(2, 2));
  Converted c;
  c.Run(h.Result(), true);
  const unsigned long* table = c.out.Vertex.IsNextVertex();
  ASSERT_NE(table, nullptr);
  // Open edges 0-1, 1-2, 2-3, 3-0 are numbered 4 to 7, the grid point 8.
  const std::vector<unsigned long> expected = {kNone, kNone, kNone, kNone, 1, 2, 2, 3, kNone};
  ASSERT_EQ(c.out.Vertex.NumVertex(), expected.size());
  for (unsigned long v = 0; v < expected.size(); ++v) EXPECT_EQ(table[v], expected[v]) << v;
}

TEST(LastConvShare, CreasePointBecomesTwoVerticesAtOnePlace) {
  const HandResult h(TwoQuads(2, true));
  Converted c;
  c.Run(h.Result(), false);
  const VemoElmObjDstTess_EdgeOne& crease = h.Result().Edge[1];  // the shared edge 1-4
  ASSERT_EQ(crease.NumLine, 2);
  const unsigned long a = crease.Line[0][0].NormalNo, b = crease.Line[1][0].NormalNo;
  EXPECT_NE(a, b);
  for (unsigned char i = 0; i < 3; ++i) {
    EXPECT_EQ(c.out.Vertex[a].Pos[i], c.out.Vertex[b].Pos[i]);
  }
  EXPECT_NE(c.out.Vertex[a].Normal.X(), c.out.Vertex[b].Normal.X());
}

// The output is reset whole by every run: a table and a larger mesh leave nothing behind.
TEST(LastConvShare, RerunOverwritesTheOutput) {
  Converted c;
  const HandResult big(Grid(3, 4));
  c.Run(big.Result(), true);
  ASSERT_TRUE(c.out.Vertex.EnableIsNextVertex());
  const HandResult small(Quad(3, 2));
  c.Run(small.Result(), false);
  EXPECT_FALSE(c.out.Vertex.EnableIsNextVertex());
  EXPECT_EQ(c.out.Surface.NumSurface(), 12u);
  ExpectVertexTable(small, c.out);
  ExpectTiling(small, c.out);

  VemoElmObjDstTess_Object empty;
  c.Run(empty, true);
  EXPECT_EQ(c.out.Vertex.NumVertex(), 0u);
  EXPECT_EQ(c.out.Surface.NumSurface(), 0u);
  EXPECT_TRUE(c.out.Vertex.EnableIsNextVertex());
}

// Two runs on one result give the same faces, bit for bit.
TEST(LastConvShare, Deterministic) {
  const HandResult h(PentagonAndQuads(5, 3, true));
  Converted a, b;
  a.Run(h.Result(), true);
  b.Run(h.Result(), true);
  ASSERT_EQ(a.out.Surface.NumSurface(), b.out.Surface.NumSurface());
  for (unsigned long s = 0; s < a.out.Surface.NumSurface(); ++s) {
    for (int k = 0; k < 3; ++k) ASSERT_EQ(a.F(s, k), b.F(s, k));
  }
}

// The layout of an n-gon is told by its level: a level-2 n-gon has no inner-edge row, and a
// result that counts no inner edges for it (as the face stage writes it) converts exactly like
// one that counts n, into one cell per corner, not into the fans of an odd level.
TEST(LastConvShare, LevelTwoNGonWithoutInnerEdgesIsNoOddNGon) {
  for (unsigned char level : {2, 3, 4}) {
    SCOPED_TRACE(int(level));
    const HandResult h(NGon(5, level));
    VemoElmObjDstTess_Object zeroCount(h.Result());
    if (level == 2) zeroCount.Surface[0].NumInnerEdge = 0;
    Converted a, b;
    a.Run(h.Result(), true);
    b.Run(zeroCount, true);
    ExpectTiling(h, b.out);
    ASSERT_EQ(a.out.Surface.NumSurface(), b.out.Surface.NumSurface());
    for (unsigned long s = 0; s < a.out.Surface.NumSurface(); ++s) {
      for (int k = 0; k < 3; ++k) ASSERT_EQ(a.F(s, k), b.F(s, k));
    }
  }
}

// Every accessor of kept reads what it reads on fresh, bit for bit.
void ExpectSameReading(VemoElmObjDstIdxFaceShare_Object_IF& kept,
                       VemoElmObjDstIdxFaceShare_Object_IF& fresh) {
  const VemoElmObjDstIdxFaceShare_Vertex_Access kv(kept), fv(fresh);
  const VemoElmObjDstIdxFaceShare_Surface_Access ks(kept), fs(fresh);
  ASSERT_EQ(kv.NumVertex(), fv.NumVertex());
  EXPECT_EQ(kv.GetVertex_SmoothEdgeInnerStart(), fv.GetVertex_SmoothEdgeInnerStart());
  EXPECT_EQ(kv.GetVertex_CreaseEdgeInnerStart(), fv.GetVertex_CreaseEdgeInnerStart());
  EXPECT_EQ(kv.GetVertex_FaceInnerStart(), fv.GetVertex_FaceInnerStart());
  ASSERT_EQ(kv.GetEnableIsNextVertex(), fv.GetEnableIsNextVertex());
  for (unsigned long v = 0; v < kv.NumVertex(); ++v) {
    for (unsigned char i = 0; i < 3; ++i) {
      ASSERT_EQ(kv.GetPos(v)[i], fv.GetPos(v)[i]) << "vertex " << v;
      ASSERT_EQ(kv.GetNormal(v)[i], fv.GetNormal(v)[i]) << "vertex " << v;
    }
    if (kv.GetEnableIsNextVertex()) {
      ASSERT_EQ(kv.GetIsNextVertex(v), fv.GetIsNextVertex(v)) << "vertex " << v;
    }
  }
  ASSERT_EQ(ks.NumSurface(), fs.NumSurface());
  for (unsigned long s = 0; s < ks.NumSurface(); ++s) {
    for (unsigned long k = 0; k < 3; ++k) {
      ASSERT_EQ(ks.GetSurfaceVertexNo(s, k), fs.GetSurfaceVertexNo(s, k)) << "face " << s;
    }
  }
}

// One output handle reused across results of every layout (larger and smaller meshes, with and
// without the table, n-gons and quads, none at all) reads through every accessor exactly what a
// new handle reads after the same conversion; the storage of the largest mesh is kept and reused.
TEST(LastConvShare, ReusedOutputReadsLikeANewOne) {
  const HandResult large(Grid(7, 6));
  const HandResult quad(Quad(2, 2)), pentagon(PentagonAndQuads(5, 3, true)), fan(NGon(5, 1));
  const HandResult hexagon(TriangleAndHexagon(4)), empty(Cage{"empty", {}, {}, {}, 1, {}});
  const struct {
    const HandResult* result;
    bool table;
  } runs[] = {{&large, true},     {&quad, false},    {&pentagon, true}, {&large, false},
              {&fan, true},       {&hexagon, false}, {&empty, true},    {&large, true},
              {&pentagon, false}, {&empty, false},   {&large, true}};
  VemoElmObjDstIdxFaceShare_Object_IF kept;
  const VemoElmObjDstIdxFaceShare_VertexOne* keptVertex = nullptr;
  const unsigned long* keptTri = nullptr;
  const unsigned long* keptTable = nullptr;
  for (const auto& run : runs) {
    SCOPED_TRACE(testing::Message() << "result of " << run.result->Result().NumNormalNo
                                    << " vertices, table " << run.table);
    VemoLastObjConvShare().Exec(run.result->Result(), run.table, kept.Object());
    VemoElmObjDstIdxFaceShare_Object_IF fresh;
    VemoLastObjConvShare().Exec(run.result->Result(), run.table, fresh.Object());
    ExpectSameReading(kept, fresh);
    ExpectTiling(*run.result, kept.Object());
    if (run.table) ExpectNextTable(*run.result, kept.Object());

    // The first, largest, mesh sized the storage; every later one fits and reuses it.
    const VemoElmObjDstIdxFaceShare_Object& o = kept.Object();
    if (keptVertex == nullptr) {
      keptVertex = &o.Vertex[0];
      keptTri = o.Surface.AryVertexNo();
      keptTable = o.Vertex.IsNextVertex();
      ASSERT_NE(keptTri, nullptr);
      ASSERT_NE(keptTable, nullptr);
    }
    if (o.Vertex.NumVertex() != 0) {
      EXPECT_EQ(&o.Vertex[0], keptVertex);
    }
    EXPECT_EQ(o.Surface.AryVertexNo(), keptTri);
    EXPECT_EQ(o.Vertex.IsNextVertex(), run.table ? keptTable : nullptr);
  }
}

// Two quads sharing the edge 1-2, creased when asked; the first has an 18-degree corner at 0.
Cage ThinQuadPair(unsigned char level, bool crease) {
  Cage c;
  c.name =
      std::string(crease ? "thin_quads_crease_" : "thin_quads_smooth_") + std::to_string(level);
  c.pos = {{0, 0}, {4, 0}, {4, 0.6}, {0.3, 0.1}, {6, 0}, {6, 0.6}};
  c.face = {{0, 1, 2, 3}, {1, 4, 5, 2}};
  if (crease) c.crease = {{1, 2}};
  c.level = level;
  return c;
}

// A flat result whose middle grid point of surface 0 carries a normal pointing through the
// plane, into the back. Every other normal is a tag near +z, and every triangle faces +z.
struct FlippedGridPoint {
  explicit FlippedGridPoint(const Cage& cage, const VemoVec3& normal = VemoVec3(0.3, -0.2, -0.9))
      : hand(cage), res(hand.Result()) {
    VemoElmObjDstTess_SurfaceInnerTess& grid = res.Surface[0].InnerTess[0];
    VemoElmObjDstTess_SurfacePosNormal& p =
        grid.Pos[grid.NumU / 2 + static_cast<unsigned long>(grid.NumU) * (grid.NumV / 2)];
    p.Normal = normal;
    flipped = p.NormalNo;
    c.Run(res, false);
  }
  HandResult hand;
  VemoElmObjDstTess_Object res;
  unsigned long flipped = 0;
  Converted c;
};

struct FacingCase {
  Cage cage;
  bool turned;
};

void PrintTo(const FacingCase& c, std::ostream* os) { *os << c.cage.name; }

class LastConvShareFacing : public ::testing::TestWithParam<FacingCase> {};

// In a thin face with a creased corner, from level 3, the flipped normal takes the normal of its
// own triangles, +z. Without the crease, without the thin corner or at level 2 the normal is
// the patch's own and the triangles are only its chords: it is kept as it was given. Every
// other output vertex keeps its normal bit for bit.
TEST_P(LastConvShareFacing, NormalThroughItsTrianglesTakesTheirsOnlyInAThinCreasedFace) {
  const FlippedGridPoint f(GetParam().cage);
  const VemoVec3& n = f.c.out.Vertex[f.flipped].Normal;
  const VemoVec3 expect = GetParam().turned ? VemoVec3(0.0, 0.0, 1.0) : VemoVec3(0.3, -0.2, -0.9);
  for (unsigned char i = 0; i < 3; ++i) EXPECT_EQ(n[i], expect[i]);
  const auto& exp = f.hand.Expected();
  for (unsigned long v = 0; v < f.c.out.Vertex.NumVertex(); ++v) {
    if (v == f.flipped) continue;
    for (unsigned char i = 0; i < 3; ++i) {
      ASSERT_EQ(f.c.out.Vertex[v].Normal[i], exp[v].normal[i]) << "vertex " << v;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(HandMade, LastConvShareFacing,
                         ::testing::Values(FacingCase{ThinQuadPair(4, true), true},
                                           FacingCase{ThinQuadPair(3, true), true},
                                           FacingCase{ThinQuadPair(4, false), false},
                                           FacingCase{ThinQuadPair(2, true), false},
                                           FacingCase{TwoQuads(4, true), false}),
                         [](const auto& info) { return info.param.cage.name; });

// The grid point's normal tilted through square to its triangles (which face +z), in steps of
// 1e-4 in its cosine with +z: from 0.05 on it keeps its bits, from 0 down it takes +z, and
// between it turns smoothly, never by more than half a degree a step (it flipped by 90 degrees
// at 0 when only a normal against a triangle was judged).
TEST(LastConvShareFacing, NormalNearSquareToItsTrianglesTurnsContinuously) {
  const Cage cage = ThinQuadPair(4, true);
  VemoVec3 last(0.0, 0.0, 0.0);
  for (int k = 0; k <= 1000; ++k) {
    const double c = 0.08 - 1e-4 * k;
    const double s = std::sqrt(1.0 - c * c);
    const VemoVec3 given(0.6 * s, -0.8 * s, c);
    const FlippedGridPoint f(cage, given);
    const VemoVec3 n = f.c.out.Vertex[f.flipped].Normal;
    SCOPED_TRACE(testing::Message() << "cosine " << c);
    EXPECT_NEAR(n.Length(), 1.0, 1e-12);
    if (c >= 0.05) {
      for (unsigned char i = 0; i < 3; ++i) EXPECT_EQ(n[i], given[i]);
    } else if (c <= 0.0) {
      for (unsigned char i = 0; i < 3; ++i) EXPECT_EQ(n[i], i == 2 ? 1.0 : 0.0);
    }
    if (k > 0) {
      const double dot = n[0] * last[0] + n[1] * last[1] + n[2] * last[2];
      const double deg = std::acos(std::min(1.0, dot)) * 180.0 / 3.14159265358979323846;
      EXPECT_LE(deg, 0.5);
    }
    last = n;
  }
}

}  // namespace
