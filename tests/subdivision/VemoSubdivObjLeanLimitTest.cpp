// The driver's subdivision half builds no whole level 3 and no subdivided temporary mesh: the
// temporary mesh is cut from the part of level 3 around the non-standard faces, and level 2 and
// the temporary mesh take their limits from next-level points formed on the fly. This must give
// the limit points of the plain two-level computation (whole next levels, limits read off their
// rings) bit for bit, on cages of quads, n-gons, pairs, creases,
// open boundaries and high valence; and repeated runs on one working memory must agree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "sdk/VemoExec.h"
#include "sdk/VemoSDK_Enable.h"
#include "subdivision/VemoSubdivObjConvLimit.h"
#include "subdivision/VemoSubdivObjFirst.h"
#include "subdivision/VemoSubdivObjMain.h"
#include "subdivision/VemoSubdivObjWork.h"
#include "tests/shapes/VemoTestShapes.h"
#include "tests/subdivision/VemoSubdivObjPatchTestMesh.h"
#include "tests/support/VemoTestCompare.h"

namespace {

using vemotest::SameBits;

// The limits of every vertex of `coarse`, read off the whole next level: the vertex point's
// crease neighbours, or its ring of edge neighbours and diagonal points (corner 0 of the quads
// around it), in ring order; a corner keeps its position.
void TwoLevelLimits(VemoSubdivObjInfo0_Object& coarse, const VemoSubdivObjInfo0_Object& fine) {
  const VemoTopoN_Object& f = fine.Topo;
  auto other = [&f](const VemoTopoN_Connect& c) -> const VemoVec3& {
    return f.Vertex[f.Edge[c.EdgeNo].Side[1 - c.EdgeEnd].VertexNo].Pos;
  };
  const unsigned long base = coarse.Topo.Surface.NumSurface() + coarse.Topo.Edge.NumEdge();
  for (unsigned long v = 0; v < coarse.Topo.Vertex.NumVertex(); ++v) {
    const unsigned short numCrease = coarse.Topo.Vertex[v].NumCreaseEdConnect;
    const VemoTopoN_VertexOne& p = f.Vertex[base + v];
    VemoVec3& out = coarse.Topo.Vertex[v].Pos;
    if (numCrease == 2) {
      const VemoVec3& e0 = other(p.Connect[p.CreaseEdConnect[0]]);
      const VemoVec3& e1 = other(p.Connect[p.CreaseEdConnect[1]]);
      for (unsigned char i = 0; i < 3; ++i) out[i] = (e1[i] + (e0[i] + p.Pos[i] * 4.0)) / 6.0;
    } else if (numCrease < 2) {
      const double n = p.NumConnect;
      VemoVec3 sumEdge(0, 0, 0), sumFace(0, 0, 0);
      for (unsigned short k = 0; k < p.NumConnect; ++k) {
        sumEdge += other(p.Connect[k]);
        const unsigned long q = p.Connect[k].SurfaceNo;
        if (q != gVemoNoElement) sumFace += f.Vertex[f.Surface[q].Unit[0].VertexNo].Pos;
      }
      for (unsigned char i = 0; i < 3; ++i) {
        out[i] = (sumFace[i] + (sumEdge[i] * 4.0 + p.Pos[i] * (n * n))) / (n * (n + 5.0));
      }
    }
  }
}

// The subdivision half the plain way: whole levels 2 and 3, the temporary mesh cut from level 3.
struct Reference {
  VemoTopoN_Object A;
  VemoSubdivObjInfo1_Object I;
  VemoSubdivObjInfo0_ObjectTwo Levels;

  explicit Reference(const VemoElmObjSrcGen_Object& src) {
    VemoSubdivObjInfo0_Object cage;
    VemoSubdivObjInfo0_ObjectTwo tmp;
    VemoSubdivObjFirst().Exec(src, cage, Levels, tmp);
    TwoLevelLimits(Levels.Obj[0], Levels.Obj[1]);
    TwoLevelLimits(tmp.Obj[0], tmp.Obj[1]);
    VemoSubdivObjConvLimit().PostProc(src, cage, Levels.Obj[0], tmp.Obj[0], A, I);
  }
};

// Every limit point of two runs, bit for bit: vertex positions, edge points, unit grids,
// radials and origins.
void ExpectSameLimits(const VemoTopoN_Object& a, const VemoSubdivObjInfo1_Object& i,
                      const VemoTopoN_Object& refA, const VemoSubdivObjInfo1_Object& refI) {
  ASSERT_EQ(a.Vertex.NumVertex(), refA.Vertex.NumVertex());
  for (unsigned long v = 0; v < a.Vertex.NumVertex(); ++v) {
    EXPECT_TRUE(SameBits(a.Vertex[v].Pos, refA.Vertex[v].Pos)) << "vertex " << v;
    EXPECT_TRUE(SameBits(a.Vertex[v].CagePos, refA.Vertex[v].CagePos)) << "vertex " << v;
  }
  ASSERT_EQ(i.Geom.Edge.NumEdge(), refI.Geom.Edge.NumEdge());
  for (unsigned long e = 0; e < i.Geom.Edge.NumEdge(); ++e) {
    for (unsigned char k = 0; k < 3; ++k) {
      EXPECT_TRUE(SameBits(i.Geom.Edge[e].Pos[k], refI.Geom.Edge[e].Pos[k])) << "edge " << e;
    }
  }
  const VemoTopoN_Surface& surfaces = refA.Surface;
  ASSERT_EQ(i.Geom.Surface.NumSurface(), surfaces.NumSurface());
  for (unsigned long s = 0; s < surfaces.NumSurface(); ++s) {
    const unsigned char kind = surfaces[s].SurfaceType;
    const unsigned short n = surfaces[s].NumSurfaceVertex;
    const VemoSubdivObjInfo1_SurfaceOne& row = i.Geom.Surface[s];
    const VemoSubdivObjInfo1_SurfaceOne& ref = refI.Geom.Surface[s];
    for (unsigned short u = 0; u < VemoSubdivObjInfo1_Surface::NumInner(kind, n); ++u) {
      for (unsigned char k = 0; k < 9; ++k) {
        EXPECT_TRUE(SameBits(row.Unit[u].Pos[k], ref.Unit[u].Pos[k]))
            << "surface " << s << " unit " << u << " grid " << int(k);
      }
      if (kind == 0) continue;
      for (unsigned char k = 0; k < 3; ++k) {
        EXPECT_TRUE(SameBits(row.Unit[u].Radial->Pos[k], ref.Unit[u].Radial->Pos[k]))
            << "surface " << s << " unit " << u << " radial " << int(k);
      }
    }
    if (kind != 0) {
      EXPECT_TRUE(SameBits(*row.Origin, *ref.Origin)) << "surface " << s;
    }
  }
}

std::vector<shapes::Shape> Cages() {
  using namespace shapes;
  std::vector<Shape> cages = {QuadTorus(),
                              Jittered(QuadTorus(6, 5)),
                              CreasedQuadCube(),
                              Corner3Creased(),
                              QuadGrid(3, 2),
                              Star6(),
                              SpikeFan(16),
                              DoubleCone(12),
                              OpenFan(8),
                              Jittered(Prism(6, 2)),
                              AllCreased(Prism(5, 2)),
                              Pyramid(7)};
  for (auto group : {NGonOnly(), WithPairs(), Open()}) {
    cages.insert(cages.end(), group.begin(), group.end());
  }
  return cages;
}

class LeanLimitTest : public ::testing::TestWithParam<shapes::Shape> {
 protected:
  void SetUp() override {
    shapes::Fill(GetParam(), m_Input);
    VemoExec().Input(m_Input, m_Gen);
    // The driver works relative to the cage's local origin; the plain reference is run on the
    // cage moved there, so that both see the same positions bit for bit.
    shapes::Shape local = GetParam();
    const VemoVec3 origin = VemoSubdivObjMainTestAccess::LocalOrigin(Src());
    if (origin.X() != 0.0 || origin.Y() != 0.0 || origin.Z() != 0.0)
      for (VemoVec3& p : local.Pos) p -= origin;
    shapes::Fill(local, m_LocalInput);
    VemoExec().Input(m_LocalInput, m_LocalGen);
  }
  const VemoElmObjSrcGen_Object& Src() const { return m_Gen.Object(); }
  const VemoElmObjSrcGen_Object& LocalSrc() const { return m_LocalGen.Object(); }

 private:
  VemoElmObjSrcIdxFaceSet_Object_IF m_Input;
  VemoElmObjSrcGen_Object_IF m_Gen;
  VemoElmObjSrcIdxFaceSet_Object_IF m_LocalInput;
  VemoElmObjSrcGen_Object_IF m_LocalGen;
};

// The limits of level 2 and of the temporary mesh from the points formed on the fly equal those
// read off the whole next level (level 3, the subdivided temporary mesh).
TEST_P(LeanLimitTest, LimitsAreTheTwoLevelLimits) {
  VemoSubdivObjInfo0_Object cage;
  VemoSubdivObjInfo0_ObjectTwo levels, tmp;
  VemoSubdivObjFirst().Exec(Src(), cage, levels, tmp);
  VemoSubdivObjPointRows rows;
  for (VemoSubdivObjInfo0_ObjectTwo* pair : {&levels, &tmp}) {
    VemoSubdivObjInfo0_Object lean(pair->Obj[0]);
    VemoSubdivObjConvLimit().ExecNext(lean, rows);
    TwoLevelLimits(pair->Obj[0], pair->Obj[1]);
    const VemoTopoN_Vertex& got = lean.Topo.Vertex;
    const VemoTopoN_Vertex& want = pair->Obj[0].Topo.Vertex;
    ASSERT_EQ(got.NumVertex(), want.NumVertex());
    for (unsigned long v = 0; v < got.NumVertex(); ++v) {
      EXPECT_TRUE(SameBits(got[v].Pos, want[v].Pos))
          << (pair == &levels ? "level-2" : "temporary") << " vertex " << v;
    }
  }
}

// The whole subdivision half: vertex limits, edge points and the grids, radials and origins of
// every surface, the non-standard ones from the temporary mesh of the part of level 3.
TEST_P(LeanLimitTest, LimitPointsAreThoseOfTheWholeLevelThree) {
  const Reference ref(LocalSrc());
  VemoTopoN_Object a;
  VemoSubdivObjInfo1_Object info;
  VemoSubdivObjMainTestAccess::MakeSubdiv(Src(), a, info);
  ExpectSameLimits(a, info, ref.A, ref.I);
}

// One working memory through runs on this cage, a different one and this one again: the last
// run gives the limit points of a fresh run.
TEST_P(LeanLimitTest, KeptWorkingMemoryGivesTheSameLimits) {
  const Reference ref(LocalSrc());
  VemoElmObjSrcIdxFaceSet_Object_IF otherInput;
  VemoElmObjSrcGen_Object_IF other;
  shapes::Fill(shapes::Prism(7, 3), otherInput);
  VemoExec().Input(otherInput, other);
  VemoSubdivObjWork work;
  VemoTopoN_Object a;
  VemoSubdivObjInfo1_Object info;
  VemoSubdivObjMainTestAccess::MakeSubdiv(Src(), a, info, work);
  VemoSubdivObjMainTestAccess::MakeSubdiv(other.Object(), a, info, work);
  VemoSubdivObjMainTestAccess::MakeSubdiv(Src(), a, info, work);
  ExpectSameLimits(a, info, ref.A, ref.I);
}

// The whole driver on a kept working memory and kept outputs gives the network of a fresh run.
TEST_P(LeanLimitTest, KeptWorkingMemoryGivesTheSameNetwork) {
  const VemoSDK_Enable enable;
  VemoTopoN_Object a0, b0;
  VemoSubdiv2GenObjInfo_Object net0;
  VemoSubdivObjMain().Exec(Src(), a0, b0, net0);

  VemoElmObjSrcIdxFaceSet_Object_IF otherInput;
  VemoElmObjSrcGen_Object_IF other;
  shapes::Fill(shapes::Dodecahedron(), otherInput);
  VemoExec().Input(otherInput, other);
  VemoSubdivObjWork work;
  VemoTopoN_Object a, b;
  VemoSubdiv2GenObjInfo_Object net;
  const VemoElmObjSrcGen_Object* runs[] = {&Src(), &other.Object(), &Src()};
  for (const VemoElmObjSrcGen_Object* src : runs) VemoSubdivObjMain().Exec(*src, a, b, net, work);
  ASSERT_EQ(net.Topo, &b);
  ASSERT_EQ(b.Edge.NumEdge(), b0.Edge.NumEdge());
  for (unsigned long e = 0; e < b.Edge.NumEdge(); ++e) {
    EXPECT_EQ(b.Edge[e].IsSmooth, b0.Edge[e].IsSmooth) << "edge " << e;
    const unsigned short n = VemoSubdiv2GenObjInfo_Edge::NumOuter(b.Edge[e].EdgeType);
    for (unsigned short k = 0; k < n; ++k) {
      EXPECT_TRUE(SameBits(net.Geom.Edge[e].Outer[k], net0.Geom.Edge[e].Outer[k])) << "edge " << e;
    }
  }
  ASSERT_EQ(b.Surface.NumSurface(), b0.Surface.NumSurface());
  for (unsigned long s = 0; s < b.Surface.NumSurface(); ++s) {
    const unsigned short n = VemoSubdiv2GenObjInfo_Surface::NumInner(b.Surface[s].SurfaceType,
                                                                     b.Surface[s].NumSurfaceVertex);
    for (unsigned short k = 0; k < n; ++k) {
      EXPECT_TRUE(SameBits(net.Geom.Surface[s].Inner[k], net0.Geom.Surface[s].Inner[k]))
          << "surface " << s << " slot " << k;
    }
  }
  for (unsigned long v = 0; v < b.Vertex.NumVertex(); ++v) {
    EXPECT_TRUE(SameBits(a.Vertex[v].Pos, a0.Vertex[v].Pos)) << "vertex " << v;
    EXPECT_TRUE(SameBits(b.Vertex[v].Pos, b0.Vertex[v].Pos)) << "vertex " << v;
  }
}

INSTANTIATE_TEST_SUITE_P(Cages, LeanLimitTest, ::testing::ValuesIn(Cages()),
                         [](const ::testing::TestParamInfo<shapes::Shape>& info) {
                           std::string name = info.param.Name + "_" + std::to_string(info.index);
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace
