// Test fixtures of the patch tests on the shared cages: an independent derivation of everything
// the patch topology holds (rings in rotation order with the open gap last, edge sides, corner
// units, surface and edge kinds, pair sub-types), and a filler that writes a consistent patch
// exchange object from it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "elements/VemoElmObjSrcPrmIO_Object.h"
#include "elements/VemoTopoN_Object.h"
#include "foundation/VemoConst.h"
#include "foundation/VemoVec3.h"
#include "shapes/VemoTestShapes.h"
#include "support/VemoTestCompare.h"

namespace patchtest {

using Pair = std::pair<unsigned long, unsigned long>;
inline Pair Key(unsigned long a, unsigned long b) { return a < b ? Pair(a, b) : Pair(b, a); }

// The cages of these tests are the shared ones (shapes::Shape), creases as vertex pairs.
using Mesh = shapes::Shape;

using vemotest::kPi;
using vemotest::SameBits;

// A surface corner.
struct Corner {
  unsigned long Face = gVemoNoElement;
  unsigned short Unit = gVemoNoShort;
};

// What the patch topology of a mesh must hold, derived here from the faces alone.
struct Derived {
  std::vector<Pair> EdgeEnd;  // end 0, end 1 (end 0 the lower vertex)
  std::vector<std::vector<std::pair<unsigned long, unsigned char>>> Ring;  // (edge, end)
  std::vector<std::vector<Corner>> RingSurface;  // the surface leaving along each slot
  std::vector<unsigned short> ConnectNo[2];      // per edge, the slot at each end
  std::vector<Corner> Side[2];                   // per edge, the corner of each side
  std::vector<std::vector<std::pair<unsigned long, bool>>> Unit;  // per face (edge, reversed)
  std::vector<unsigned char> Kind;                                // per face
  std::vector<std::vector<unsigned char>> SubType;                // per face
  std::vector<unsigned char> EdgeType;
  std::vector<bool> Smooth, Open;
};

inline unsigned char ClassifyKind(const Mesh& m, const std::vector<std::vector<long>>& across,
                                  unsigned long f) {
  if (m.Face[f].size() != 4) return 1;
  bool nGon[4];
  for (int k = 0; k < 4; ++k) nGon[k] = across[f][k] >= 0 && m.Face[across[f][k]].size() != 4;
  const bool u = nGon[0] || nGon[2];
  const bool v = nGon[1] || nGon[3];
  return u && v ? 4 : u ? 2 : v ? 3 : 0;
}

inline bool SplitsSide(unsigned char kind, unsigned short k) {
  switch (kind) {
    case 1:
    case 4:
      return true;
    case 2:
      return k == 0 || k == 2;
    case 3:
      return k == 1 || k == 3;
    default:
      return false;
  }
}

inline Derived Derive(const Mesh& m) {
  Derived d;
  const unsigned long nv = m.Pos.size();
  const unsigned long nf = m.Face.size();
  std::map<Pair, unsigned long> edgeOf;
  std::map<Pair, Corner> directed;  // (from, to) -> corner that runs along it
  d.Unit.resize(nf);
  for (unsigned long f = 0; f < nf; ++f) {
    const auto& face = m.Face[f];
    for (unsigned short k = 0; k < face.size(); ++k) {
      const unsigned long a = face[k], b = face[(k + 1) % face.size()];
      const Pair key = Key(a, b);
      if (!edgeOf.count(key)) {
        edgeOf[key] = d.EdgeEnd.size();
        d.EdgeEnd.push_back(key);
      }
      directed[Pair(a, b)] = Corner{f, k};
      d.Unit[f].push_back({edgeOf[key], a > b});
    }
  }
  const unsigned long ne = d.EdgeEnd.size();
  std::set<Pair> creases;
  for (const auto& c : m.Crease) creases.insert(Key(c[0], c[1]));
  for (int j = 0; j < 2; ++j) {
    d.Side[j].assign(ne, Corner{});
    d.ConnectNo[j].assign(ne, gVemoNoShort);
  }
  for (const auto& [ab, c] : directed) {
    const unsigned long e = edgeOf[Key(ab.first, ab.second)];
    d.Side[ab.first < ab.second ? 0 : 1][e] = c;
  }
  // Faces across every side, kinds, sub-types.
  std::vector<std::vector<long>> across(nf);
  for (unsigned long f = 0; f < nf; ++f) {
    for (const auto& [e, rev] : d.Unit[f]) {
      const Corner& other = d.Side[rev ? 0 : 1][e];
      across[f].push_back(other.Face == gVemoNoElement ? -1 : long(other.Face));
    }
  }
  for (unsigned long f = 0; f < nf; ++f) d.Kind.push_back(ClassifyKind(m, across, f));
  auto facesNGon = [&](unsigned long f, int k) {
    return across[f][k] < 0 || d.Kind[across[f][k]] == 1;
  };
  auto subType = [&](unsigned long f, int first, int second) -> unsigned char {
    const bool a = facesNGon(f, first), b = facesNGon(f, second);
    return a && b ? 2 : a ? 0 : b ? 1 : 255;
  };
  d.SubType.resize(nf);
  for (unsigned long f = 0; f < nf; ++f) {
    if (d.Kind[f] == 2 || d.Kind[f] == 4) d.SubType[f].push_back(subType(f, 0, 2));
    if (d.Kind[f] == 3) d.SubType[f].push_back(subType(f, 3, 1));
    if (d.Kind[f] == 4) d.SubType[f].push_back(subType(f, 3, 1));
  }
  for (unsigned long e = 0; e < ne; ++e) {
    bool split = false, open = false;
    for (int j = 0; j < 2; ++j) {
      const Corner& c = d.Side[j][e];
      if (c.Face == gVemoNoElement) {
        open = true;
      } else {
        split = split || SplitsSide(d.Kind[c.Face], c.Unit);
      }
    }
    d.EdgeType.push_back(split ? 1 : 0);
    d.Open.push_back(open);
    d.Smooth.push_back(!open && !creases.count(d.EdgeEnd[e]));
  }
  // Rings: connection k leaves along an edge with surface S; connection k + 1 is the edge by
  // which S arrives. An open fan starts at the edge nobody arrives by and ends with the closing
  // connection, which has no surface.
  d.Ring.resize(nv);
  d.RingSurface.resize(nv);
  for (unsigned long v = 0; v < nv; ++v) {
    std::vector<Corner> leaving;  // corners at v in face order
    for (unsigned long f = 0; f < nf; ++f) {
      for (unsigned short k = 0; k < m.Face[f].size(); ++k) {
        if (m.Face[f][k] == v) leaving.push_back(Corner{f, k});
      }
    }
    if (leaving.empty()) continue;
    auto nextOf = [&](const Corner& c) {
      return m.Face[c.Face][(c.Unit + 1) % m.Face[c.Face].size()];
    };
    auto prevOf = [&](const Corner& c) {
      const auto n = m.Face[c.Face].size();
      return m.Face[c.Face][(c.Unit + n - 1) % n];
    };
    Corner start = leaving[0];
    for (const Corner& c : leaving) {
      if (!directed.count(Pair(nextOf(c), v))) start = c;  // nobody arrives along its edge
    }
    Corner c = start;
    for (;;) {
      const unsigned long w = nextOf(c);
      d.Ring[v].push_back({edgeOf[Key(v, w)], v < w ? 0 : 1});
      d.RingSurface[v].push_back(c);
      const unsigned long p = prevOf(c);
      const auto it = directed.find(Pair(v, p));
      if (it == directed.end()) {  // open gap: the closing connection
        d.Ring[v].push_back({edgeOf[Key(v, p)], v < p ? 0 : 1});
        d.RingSurface[v].push_back(Corner{});
        break;
      }
      c = it->second;
      if (c.Face == start.Face && c.Unit == start.Unit) break;
    }
    for (unsigned short k = 0; k < d.Ring[v].size(); ++k) {
      d.ConnectNo[d.Ring[v][k].second][d.Ring[v][k].first] = k;
    }
  }
  return d;
}

// A value unique to a slot, so that a row copied into the wrong place reads back wrong.
inline VemoVec3 Tag(double a, double b, double c) { return VemoVec3(a, b + 0.25, c + 0.5); }

// Sizes io from the derivation and writes every field; geometry is tagged.
inline void FillExchange(const Mesh& m, const Derived& d, VemoElmObjSrcPrmIO_Object& io) {
  const unsigned long ne = d.EdgeEnd.size();
  const unsigned long nf = m.Face.size();
  std::vector<unsigned char> edgeType(d.EdgeType), kind(d.Kind);
  std::unique_ptr<bool[]> smooth(new bool[ne + 1]), open(new bool[ne + 1]);
  for (unsigned long e = 0; e < ne; ++e) {
    smooth[e] = d.Smooth[e];
    open[e] = d.Open[e];
  }
  std::vector<unsigned short> corners;
  for (const auto& f : m.Face) corners.push_back(static_cast<unsigned short>(f.size()));
  io.Reset(m.Pos.size(), ne, edgeType.data(), smooth.get(), open.get(), nf, kind.data(),
           corners.data());
  for (unsigned long v = 0; v < m.Pos.size(); ++v) {
    io.Vertex[v].Pos = m.Pos[v];
    io.Vertex[v].CagePos = m.Pos[v] + VemoVec3(0.0, 0.0, 1.0);
  }
  for (unsigned long e = 0; e < ne; ++e) {
    auto& one = io.Edge[e];
    one.End[0].VertexNo = d.EdgeEnd[e].first;
    one.End[1].VertexNo = d.EdgeEnd[e].second;
    one.End[0].ConnectNo = d.ConnectNo[0][e];
    one.End[1].ConnectNo = d.ConnectNo[1][e];
    one.IsSmooth = d.Smooth[e];
    one.EdgeType = d.EdgeType[e];
    one.IsOpenEdge = d.Open[e];
    for (unsigned short k = 0; k < io.Edge.AryOuter()[e].NumV(); ++k) one.Outer[k] = Tag(e, k, 1);
    // Frames enabled as the edge's state says: the half frames of an extended crease between
    // two surfaces belong to the sides that split the edge (0, 2 to side 0; 1, 3 to side 1).
    bool splits[2];
    for (int j = 0; j < 2; ++j) {
      const Corner& c = d.Side[j][e];
      splits[j] = c.Face != gVemoNoElement && SplitsSide(d.Kind[c.Face], c.Unit);
    }
    const bool halves = d.EdgeType[e] == 1 && !d.Smooth[e] && !d.Open[e];
    for (unsigned short k = 0; k < io.Edge.AryAxis()[e].NumV(); ++k) {
      one.Axis[k].Axis = VemoAxis2(Tag(e, k, 2), Tag(e, k, 3));
      one.Axis[k].EnableAxis = !halves || k >= 4 || splits[k % 2];
    }
  }
  unsigned long r = 0;
  for (unsigned long f = 0; f < nf; ++f) {
    auto& one = io.Surface[f];
    for (unsigned short k = 0; k < corners[f]; ++k) {
      one.Unit[k].EdgeNo = d.Unit[f][k].first;
      one.Unit[k].IsRevEdge = d.Unit[f][k].second;
    }
    one.SurfaceType = d.Kind[f];
    for (unsigned short k = 0; k < io.Surface.AryInner()[f].NumV(); ++k)
      one.Inner[k] = Tag(f, k, 4);
    if (d.Kind[f] == 0) continue;
    for (unsigned short k = 0; k < io.NonStdSurface[r].NumAxis; ++k) {
      io.NonStdSurface[r].Axis[k] = VemoAxis2(Tag(f, k, 5), Tag(f, k, 6));
    }
    ++r;
  }
}

// The topology must hold exactly what the derivation says.
inline void ExpectTopology(const Mesh& m, const Derived& d, const VemoTopoN_Object& t) {
  ASSERT_EQ(t.Vertex.NumVertex(), m.Pos.size());
  ASSERT_EQ(t.Edge.NumEdge(), d.EdgeEnd.size());
  ASSERT_EQ(t.Surface.NumSurface(), m.Face.size());
  for (unsigned long v = 0; v < m.Pos.size(); ++v) {
    const auto& one = t.Vertex[v];
    ASSERT_EQ(one.NumConnect, d.Ring[v].size()) << "vertex " << v;
    std::vector<unsigned short> crease;
    for (unsigned short k = 0; k < one.NumConnect; ++k) {
      EXPECT_EQ(one.Connect[k].EdgeNo, d.Ring[v][k].first) << v << "/" << k;
      EXPECT_EQ(one.Connect[k].EdgeEnd, d.Ring[v][k].second) << v << "/" << k;
      EXPECT_EQ(one.Connect[k].SurfaceNo, d.RingSurface[v][k].Face) << v << "/" << k;
      EXPECT_EQ(one.Connect[k].UnitNo, d.RingSurface[v][k].Unit) << v << "/" << k;
      if (!d.Smooth[d.Ring[v][k].first]) crease.push_back(k);
    }
    ASSERT_EQ(one.NumCreaseEdConnect, crease.size()) << "vertex " << v;
    EXPECT_EQ(one.CreaseEdConnect == nullptr, crease.empty());
    for (unsigned short k = 0; k < crease.size(); ++k) EXPECT_EQ(one.CreaseEdConnect[k], crease[k]);
  }
  for (unsigned long e = 0; e < d.EdgeEnd.size(); ++e) {
    const auto& one = t.Edge[e];
    EXPECT_EQ(one.Side[0].VertexNo, d.EdgeEnd[e].first);
    EXPECT_EQ(one.Side[1].VertexNo, d.EdgeEnd[e].second);
    for (int j = 0; j < 2; ++j) {
      EXPECT_EQ(one.Side[j].ConnectNo, d.ConnectNo[j][e]);
      EXPECT_EQ(one.Side[j].SurfaceNo, d.Side[j][e].Face) << "edge " << e << " side " << j;
      EXPECT_EQ(one.Side[j].UnitNo, d.Side[j][e].Unit);
    }
    EXPECT_EQ(one.IsSmooth, d.Smooth[e]);
    EXPECT_EQ(one.EdgeType, d.EdgeType[e]) << "edge " << e;
  }
  for (unsigned long f = 0; f < m.Face.size(); ++f) {
    const auto& one = t.Surface[f];
    ASSERT_EQ(one.NumSurfaceVertex, m.Face[f].size());
    EXPECT_EQ(one.SurfaceType, d.Kind[f]);
    for (unsigned short k = 0; k < one.NumSurfaceVertex; ++k) {
      const unsigned long v = m.Face[f][k];
      EXPECT_EQ(one.Unit[k].VertexNo, v);
      EXPECT_EQ(one.Unit[k].EdgeNo, d.Unit[f][k].first);
      EXPECT_EQ(one.Unit[k].IsRevEdge, d.Unit[f][k].second);
      ASSERT_LT(one.Unit[k].ConnectNo, d.Ring[v].size());
      EXPECT_EQ(d.Ring[v][one.Unit[k].ConnectNo].first, d.Unit[f][k].first);
    }
    ASSERT_EQ(one.NumSubType, d.SubType[f].size()) << "face " << f;
    for (unsigned char k = 0; k < one.NumSubType; ++k) EXPECT_EQ(one.SubType[k], d.SubType[f][k]);
  }
}

// Every field of two exchange objects, with doubles compared bit for bit.
inline void ExpectSameExchange(const VemoElmObjSrcPrmIO_Object& a,
                               const VemoElmObjSrcPrmIO_Object& b) {
  ASSERT_EQ(a.Vertex.NumVertex(), b.Vertex.NumVertex());
  for (unsigned long v = 0; v < a.Vertex.NumVertex(); ++v) {
    EXPECT_TRUE(SameBits(a.Vertex[v].Pos, b.Vertex[v].Pos)) << "vertex " << v;
    EXPECT_TRUE(SameBits(a.Vertex[v].CagePos, b.Vertex[v].CagePos)) << "vertex " << v;
  }
  ASSERT_EQ(a.Edge.NumEdge(), b.Edge.NumEdge());
  for (unsigned long e = 0; e < a.Edge.NumEdge(); ++e) {
    const auto& x = a.Edge[e];
    const auto& y = b.Edge[e];
    for (int j = 0; j < 2; ++j) {
      EXPECT_EQ(x.End[j].VertexNo, y.End[j].VertexNo);
      EXPECT_EQ(x.End[j].ConnectNo, y.End[j].ConnectNo);
    }
    EXPECT_EQ(x.IsSmooth, y.IsSmooth);
    EXPECT_EQ(x.EdgeType, y.EdgeType);
    EXPECT_EQ(x.IsOpenEdge, y.IsOpenEdge);
    ASSERT_EQ(a.Edge.AryOuter()[e].NumV(), b.Edge.AryOuter()[e].NumV());
    for (unsigned short k = 0; k < a.Edge.AryOuter()[e].NumV(); ++k) {
      EXPECT_TRUE(SameBits(x.Outer[k], y.Outer[k])) << "edge " << e << " outer " << k;
    }
    ASSERT_EQ(a.Edge.AryAxis()[e].NumV(), b.Edge.AryAxis()[e].NumV());
    for (unsigned short k = 0; k < a.Edge.AryAxis()[e].NumV(); ++k) {
      EXPECT_TRUE(SameBits(x.Axis[k].Axis, y.Axis[k].Axis)) << "edge " << e << " frame " << k;
      EXPECT_EQ(x.Axis[k].EnableAxis, y.Axis[k].EnableAxis);
    }
  }
  ASSERT_EQ(a.Surface.NumSurface(), b.Surface.NumSurface());
  for (unsigned long s = 0; s < a.Surface.NumSurface(); ++s) {
    const auto& x = a.Surface[s];
    const auto& y = b.Surface[s];
    ASSERT_EQ(x.NumSurfaceVertex, y.NumSurfaceVertex);
    EXPECT_EQ(x.SurfaceType, y.SurfaceType);
    for (unsigned short k = 0; k < x.NumSurfaceVertex; ++k) {
      EXPECT_EQ(x.Unit[k].EdgeNo, y.Unit[k].EdgeNo);
      EXPECT_EQ(x.Unit[k].IsRevEdge, y.Unit[k].IsRevEdge);
    }
    ASSERT_EQ(a.Surface.AryInner()[s].NumV(), b.Surface.AryInner()[s].NumV());
    for (unsigned short k = 0; k < a.Surface.AryInner()[s].NumV(); ++k) {
      EXPECT_TRUE(SameBits(x.Inner[k], y.Inner[k])) << "surface " << s << " inner " << k;
    }
  }
  ASSERT_EQ(a.NonStdSurface.NumNonStdSurface(), b.NonStdSurface.NumNonStdSurface());
  for (unsigned long r = 0; r < a.NonStdSurface.NumNonStdSurface(); ++r) {
    ASSERT_EQ(a.NonStdSurface[r].NumAxis, b.NonStdSurface[r].NumAxis);
    for (unsigned short k = 0; k < a.NonStdSurface[r].NumAxis; ++k) {
      EXPECT_TRUE(SameBits(a.NonStdSurface[r].Axis[k], b.NonStdSurface[r].Axis[k]));
    }
  }
}

}  // namespace patchtest
