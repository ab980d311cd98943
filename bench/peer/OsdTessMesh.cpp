/*
 * Tessellates a cage with OpenSubdiv Bfr at one level on every edge into one shared-vertex
 * triangle mesh, as the peer of the library's pipeline. The constructor turns the cage into a
 * topology descriptor with every crease pair infinitely sharp. Each run rebuilds the refiner, the
 * surface factory and one pattern per face size, joins corners into fans across smooth edges,
 * sizes the output once, then evaluates face by face. Corners in one fan and points on a smooth
 * edge become one vertex shared by the faces that use them; points on other edges belong to one
 * face. The checking run re-evaluates already numbered points and returns the largest distance
 * found.
 */
#include "OsdTessMesh.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

using namespace OpenSubdiv;

namespace {
using Clock = std::chrono::steady_clock;
}  // namespace

// Facet size 3 makes the pattern triangles; uv holds two numbers per point and facets three point
// indices per triangle.
OsdTessMesh::Pattern::Pattern(int faceSize, int level)
    : tess(Bfr::Parameterization(Sdc::SCHEME_CATMARK, faceSize), level,
           Bfr::Tessellation::Options().SetFacetSize(3)),
      uv(2 * tess.GetNumCoords()),
      facets(3 * tess.GetNumFacets()) {
  // Boundary points go corner 0, edge 0, corner 1, ...: level - 1 points inside every edge.
  if (tess.GetNumBoundaryCoords() != faceSize * level) {
    // MakeFace lays out boundary points itself, so the count must be faceSize * level: a quad at
    // level 4 has 4 corners plus 4 × 3 edge points, 16.
    throw std::runtime_error("unexpected boundary of the tessellation pattern");
  }
  tess.GetCoords(uv.data());
  tess.GetFacets(facets.data());
}

OsdTessMesh::OsdTessMesh(const bench::Cage& cage, int level) : m_Level(level) {
  m_FaceSize.assign(cage.faceSize.begin(), cage.faceSize.end());
  m_FaceVertex.assign(cage.corner.begin(), cage.corner.end());
  for (const auto& pair : cage.crease) {
    m_CreasePair.push_back(static_cast<int>(pair[0]));
    m_CreasePair.push_back(static_cast<int>(pair[1]));
    m_CreaseWeight.push_back(Sdc::Crease::SHARPNESS_INFINITE);
  }
  for (const VemoVec3& p : cage.pos) {
    for (unsigned char a = 0; a < 3; ++a) m_MeshPoint.push_back(p[a]);
  }
  m_Desc.numVertices = static_cast<int>(cage.pos.size());
  m_Desc.numFaces = static_cast<int>(cage.NumFace());
  // The descriptor points into the member vectors, which therefore must not be resized after this.
  m_Desc.numVertsPerFace = m_FaceSize.data();
  m_Desc.vertIndicesPerFace = m_FaceVertex.data();
  m_Desc.numCreases = static_cast<int>(m_CreaseWeight.size());
  m_Desc.creaseVertexIndexPairs = m_CreasePair.data();
  m_Desc.creaseWeights = m_CreaseWeight.data();
}

OsdTessMesh::~OsdTessMesh() = default;

void OsdTessMesh::Run() { RunFaces(false); }

double OsdTessMesh::RunCheckingSharing() { return RunFaces(true); }

double OsdTessMesh::RunFaces(bool check) {
  const Clock::time_point start = Clock::now();
  MakeTopology();
  MakeFans();
  SizeOutput();
  // Time for refiner, fans and sizing adds up over runs; face evaluation is not included.
  m_TopologySeconds += std::chrono::duration<double>(Clock::now() - start).count();
  double worst = 0;
  // Stays 0 unless check is set.
  for (int f = 0; f < m_Desc.numFaces; ++f) worst = std::max(worst, MakeFace(f, check));
  return worst;
}

// The refiner (base level only: Bfr evaluates from the cage), its surface factory, and one
// tessellation pattern per face size.
void OsdTessMesh::MakeTopology() {
  Sdc::Options sdc;
  sdc.SetVtxBoundaryInterpolation(Sdc::Options::VTX_BOUNDARY_EDGE_AND_CORNER);
  using Factory = Far::TopologyRefinerFactory<Far::TopologyDescriptor>;
  // The factory is dropped before the refiner it was built on is replaced.
  m_Factory.reset();
  m_Refiner.reset(Factory::Create(m_Desc, Factory::Options(Sdc::SCHEME_CATMARK, sdc)));
  m_Factory.reset(new Bfr::RefinerSurfaceFactory<>(*m_Refiner));
  m_Pattern.clear();
  for (int n : m_FaceSize) {
    // Indexed by face size: sizes 4 and 3 give a vector of five entries with patterns at 3 and 4.
    if (static_cast<int>(m_Pattern.size()) <= n) m_Pattern.resize(n + 1);
    if (!m_Pattern[n]) m_Pattern[n].reset(new Pattern(n, m_Level));
  }
}

// Union-find root, halving the path on the way up so later lookups are shorter.
int OsdTessMesh::FanRoot(int corner) {
  while (m_Fan[corner] != corner) {
    m_Fan[corner] = m_Fan[m_Fan[corner]];
    corner = m_Fan[corner];
  }
  return corner;
}

// Corners around a cage vertex joined across every smooth edge: one fan per smooth sector.
void OsdTessMesh::MakeFans() {
  const Far::TopologyLevel& level = m_Refiner->GetLevel(0);
  const int numFace = level.GetNumFaces();
  // Prefix sums: corner j of face f is entry m_FaceStart[f] + j of m_Fan.
  m_FaceStart.resize(numFace + 1);
  m_FaceStart[0] = 0;
  for (int f = 0; f < numFace; ++f) {
    m_FaceStart[f + 1] = m_FaceStart[f] + level.GetFaceVertices(f).size();
  }
  m_Fan.resize(m_FaceStart[numFace]);
  for (int c = 0; c < m_FaceStart[numFace]; ++c) m_Fan[c] = c;
  const int numEdge = level.GetNumEdges();
  m_Smooth.assign(numEdge, 0);
  for (int e = 0; e < numEdge; ++e) {
    const Far::ConstIndexArray faces = level.GetEdgeFaces(e);
    // Only edges with two faces that are not infinitely sharp join fans; boundary and crease edges
    // keep their sides apart.
    if (faces.size() != 2 || level.IsEdgeInfSharp(e)) continue;
    m_Smooth[e] = 1;
    const Far::ConstLocalIndexArray local = level.GetEdgeFaceLocalIndices(e);
    const Far::Index v0 = level.GetEdgeVertices(e)[0];
    int at0[2], at1[2];  // corner of each face at edge vertex 0 and 1
    for (int s = 0; s < 2; ++s) {
      const Far::ConstIndexArray fv = level.GetFaceVertices(faces[s]);
      const int a = m_FaceStart[faces[s]] + local[s];
      // Face edge local[s] runs from face vertex local[s] to the next one; forward tells which of
      // the two is the edge's vertex 0.
      const int b = m_FaceStart[faces[s]] + (local[s] + 1) % fv.size();
      const bool forward = fv[local[s]] == v0;
      at0[s] = forward ? a : b;
      at1[s] = forward ? b : a;
    }
    // The corners at vertex 0 in both faces are joined, and likewise the corners at vertex 1.
    m_Fan[FanRoot(at0[0])] = FanRoot(at0[1]);
    m_Fan[FanRoot(at1[0])] = FanRoot(at1[1]);
  }
}

// The output sized once for the whole run: one vertex per fan, one run of edge points per
// smooth edge (shared by both faces) and per face of every other edge, the face interiors.
void OsdTessMesh::SizeOutput() {
  const Far::TopologyLevel& level = m_Refiner->GetLevel(0);
  const int numCorner = static_cast<int>(m_Fan.size());
  m_FanOut.assign(numCorner, -1);
  m_EdgeSlot.assign(2 * m_Smooth.size(), -1);
  long numVertex = 0, numTri = 0;
  // One output vertex per fan root.
  for (int c = 0; c < numCorner; ++c) numVertex += FanRoot(c) == c;
  for (int e = 0; e < level.GetNumEdges(); ++e) {
    // At level 4 a smooth edge adds 3 points once; a sharp edge between two faces adds 3 per face,
    // 6.
    numVertex += static_cast<long>(m_Level - 1) * (m_Smooth[e] ? 1 : level.GetEdgeFaces(e).size());
  }
  for (int n : m_FaceSize) {
    numVertex += m_Pattern[n]->tess.GetNumInteriorCoords();
    numTri += m_Pattern[n]->tess.GetNumFacets();
  }
  m_Pos.resize(3 * numVertex);
  m_Normal.resize(3 * numVertex);
  m_Tri.resize(3 * numTri);
  m_Next = 0;
  m_NextTri = 0;
}

// The normal is du × dv scaled to unit length; a zero cross product is left as zero.
void OsdTessMesh::Evaluate(const double uv[2], double* pos, double* normal) const {
  double du[3], dv[3];
  m_Surface.Evaluate(uv, m_PatchPoint.data(), 3, pos, du, dv);
  normal[0] = du[1] * dv[2] - du[2] * dv[1];
  normal[1] = du[2] * dv[0] - du[0] * dv[2];
  normal[2] = du[0] * dv[1] - du[1] * dv[0];
  const double len =
      std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
  if (len > 0) {
    for (int a = 0; a < 3; ++a) normal[a] /= len;
  }
}

// One face: its surface and patch points, the output vertex of every boundary point of its
// pattern (new ones numbered here), the new points evaluated, the triangles renumbered.
double OsdTessMesh::MakeFace(int face, bool check) {
  const Far::TopologyLevel& level = m_Refiner->GetLevel(0);
  const Far::ConstIndexArray fv = level.GetFaceVertices(face);
  const Far::ConstIndexArray fe = level.GetFaceEdges(face);
  const int n = fv.size();
  Pattern& pattern = *m_Pattern[n];
  if (!m_Factory->InitVertexSurface(face, &m_Surface)) {
    throw std::runtime_error("a face without a limit surface");
  }
  m_PatchPoint.resize(3 * m_Surface.GetNumPatchPoints());
  m_Surface.PreparePatchPoints(m_MeshPoint.data(), 3, m_PatchPoint.data(), 3);

  // Vertices numbered from here on are new to this face and evaluated here; lower numbers were
  // made and evaluated by earlier faces.
  const int firstNew = m_Next;
  m_Boundary.resize(pattern.tess.GetNumBoundaryCoords());
  int b = 0;
  for (int j = 0; j < n; ++j) {
    int& fan = m_FanOut[FanRoot(m_FaceStart[face] + j)];
    if (fan < 0) fan = m_Next++;
    m_Boundary[b++] = fan;
    const int e = fe[j];
    const bool forward = level.GetEdgeVertices(e)[0] == fv[j];
    // Smooth edges, and the face that runs along an edge's direction, use slot 0; the other face
    // of a non-smooth edge gets its own slot 1.
    int& slot = m_EdgeSlot[2 * e + (m_Smooth[e] || forward ? 0 : 1)];
    if (slot < 0) {
      slot = m_Next;
      m_Next += m_Level - 1;
    }
    // Points are stored along the edge's direction, so a reversed face reads them backwards: level
    // 4 with slot 10 gives 10, 11, 12 forward and 12, 11, 10 backward.
    for (int t = 0; t < m_Level - 1; ++t)
      m_Boundary[b++] = forward ? slot + t : slot + m_Level - 2 - t;
  }
  const int numBoundary = b;
  const int interior = m_Next;
  // A face's interior points are numbered after its boundary points, in one contiguous block.
  m_Next += pattern.tess.GetNumInteriorCoords();

  double worst = 0;
  for (int i = 0; i < pattern.tess.GetNumCoords(); ++i) {
    // Pattern points come boundary first, then interior, which this index relies on.
    const int v = i < numBoundary ? m_Boundary[i] : interior + i - numBoundary;
    if (v >= firstNew) {
      Evaluate(&pattern.uv[2 * i], &m_Pos[3 * v], &m_Normal[3 * v]);
    } else if (check) {
      double p[3], nrm[3];
      Evaluate(&pattern.uv[2 * i], p, nrm);
      worst = std::max(
          worst, std::hypot(p[0] - m_Pos[3 * v], p[1] - m_Pos[3 * v + 1], p[2] - m_Pos[3 * v + 2]));
    }
  }
  int* tri = &m_Tri[m_NextTri];
  std::copy(pattern.facets.begin(), pattern.facets.end(), tri);
  // The offset is added to the pattern's own index of an interior point, which counts the
  // boundary points before it.
  pattern.tess.TransformFacetCoordIndices(tri, m_Boundary.data(), interior - numBoundary);
  // Advances by three entries per triangle of this face.
  m_NextTri += pattern.facets.size();
  return worst;
}

MeshSummary OsdTessMesh::Summary() const {
  return MeshSummary::Of(
      NumVertex(), NumTriangle(), [this](unsigned long v) { return &m_Pos[3 * v]; },
      [this](unsigned long v) { return &m_Normal[3 * v]; },
      [this](unsigned long t, int k) { return static_cast<unsigned long>(m_Tri[3 * t + k]); });
}
