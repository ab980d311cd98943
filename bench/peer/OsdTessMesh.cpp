#include "OsdTessMesh.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

using namespace OpenSubdiv;

namespace {
using Clock = std::chrono::steady_clock;
}  // namespace

OsdTessMesh::Pattern::Pattern(int faceSize, int level)
    : tess(Bfr::Parameterization(Sdc::SCHEME_CATMARK, faceSize), level,
           Bfr::Tessellation::Options().SetFacetSize(3)),
      uv(2 * tess.GetNumCoords()),
      facets(3 * tess.GetNumFacets()) {
  // Boundary points go corner 0, edge 0, corner 1, ...: level - 1 points inside every edge.
  if (tess.GetNumBoundaryCoords() != faceSize * level) {
    throw std::runtime_error("unexpected boundary of the tessellation pattern");
  }
  tess.GetCoords(uv.data());
  tess.GetFacets(facets.data());
}

OsdTessMesh::OsdTessMesh(const bench::Cage& cage, int level) : m_level(level) {
  m_faceSize.assign(cage.faceSize.begin(), cage.faceSize.end());
  m_faceVertex.assign(cage.corner.begin(), cage.corner.end());
  for (const auto& pair : cage.crease) {
    m_creasePair.push_back(static_cast<int>(pair[0]));
    m_creasePair.push_back(static_cast<int>(pair[1]));
    m_creaseWeight.push_back(Sdc::Crease::SHARPNESS_INFINITE);
  }
  for (const VemoVec3& p : cage.pos) {
    for (unsigned char a = 0; a < 3; ++a) m_meshPoint.push_back(p[a]);
  }
  m_desc.numVertices = static_cast<int>(cage.pos.size());
  m_desc.numFaces = static_cast<int>(cage.NumFace());
  m_desc.numVertsPerFace = m_faceSize.data();
  m_desc.vertIndicesPerFace = m_faceVertex.data();
  m_desc.numCreases = static_cast<int>(m_creaseWeight.size());
  m_desc.creaseVertexIndexPairs = m_creasePair.data();
  m_desc.creaseWeights = m_creaseWeight.data();
}

OsdTessMesh::~OsdTessMesh() = default;

void OsdTessMesh::Run() { RunFaces(false); }

double OsdTessMesh::RunCheckingSharing() { return RunFaces(true); }

double OsdTessMesh::RunFaces(bool check) {
  const Clock::time_point start = Clock::now();
  MakeTopology();
  MakeFans();
  SizeOutput();
  m_topologySeconds += std::chrono::duration<double>(Clock::now() - start).count();
  double worst = 0;
  for (int f = 0; f < m_desc.numFaces; ++f) worst = std::max(worst, MakeFace(f, check));
  return worst;
}

// The refiner (base level only: Bfr evaluates from the cage), its surface factory, and one
// tessellation pattern per face size.
void OsdTessMesh::MakeTopology() {
  Sdc::Options sdc;
  sdc.SetVtxBoundaryInterpolation(Sdc::Options::VTX_BOUNDARY_EDGE_AND_CORNER);
  using Factory = Far::TopologyRefinerFactory<Far::TopologyDescriptor>;
  m_factory.reset();
  m_refiner.reset(Factory::Create(m_desc, Factory::Options(Sdc::SCHEME_CATMARK, sdc)));
  m_factory.reset(new Bfr::RefinerSurfaceFactory<>(*m_refiner));
  m_pattern.clear();
  for (int n : m_faceSize) {
    if (static_cast<int>(m_pattern.size()) <= n) m_pattern.resize(n + 1);
    if (!m_pattern[n]) m_pattern[n].reset(new Pattern(n, m_level));
  }
}

int OsdTessMesh::FanRoot(int corner) {
  while (m_fan[corner] != corner) {
    m_fan[corner] = m_fan[m_fan[corner]];
    corner = m_fan[corner];
  }
  return corner;
}

// Corners around a cage vertex joined across every smooth edge: one fan per smooth sector.
void OsdTessMesh::MakeFans() {
  const Far::TopologyLevel& level = m_refiner->GetLevel(0);
  const int numFace = level.GetNumFaces();
  m_faceStart.resize(numFace + 1);
  m_faceStart[0] = 0;
  for (int f = 0; f < numFace; ++f) {
    m_faceStart[f + 1] = m_faceStart[f] + level.GetFaceVertices(f).size();
  }
  m_fan.resize(m_faceStart[numFace]);
  for (int c = 0; c < m_faceStart[numFace]; ++c) m_fan[c] = c;
  const int numEdge = level.GetNumEdges();
  m_smooth.assign(numEdge, 0);
  for (int e = 0; e < numEdge; ++e) {
    const Far::ConstIndexArray faces = level.GetEdgeFaces(e);
    if (faces.size() != 2 || level.IsEdgeInfSharp(e)) continue;
    m_smooth[e] = 1;
    const Far::ConstLocalIndexArray local = level.GetEdgeFaceLocalIndices(e);
    const Far::Index v0 = level.GetEdgeVertices(e)[0];
    int at0[2], at1[2];  // corner of each face at edge vertex 0 and 1
    for (int s = 0; s < 2; ++s) {
      const Far::ConstIndexArray fv = level.GetFaceVertices(faces[s]);
      const int a = m_faceStart[faces[s]] + local[s];
      const int b = m_faceStart[faces[s]] + (local[s] + 1) % fv.size();
      const bool forward = fv[local[s]] == v0;
      at0[s] = forward ? a : b;
      at1[s] = forward ? b : a;
    }
    m_fan[FanRoot(at0[0])] = FanRoot(at0[1]);
    m_fan[FanRoot(at1[0])] = FanRoot(at1[1]);
  }
}

// The output sized once for the whole run: one vertex per fan, one run of edge points per
// smooth edge (shared by both faces) and per face of every other edge, the face interiors.
void OsdTessMesh::SizeOutput() {
  const Far::TopologyLevel& level = m_refiner->GetLevel(0);
  const int numCorner = static_cast<int>(m_fan.size());
  m_fanOut.assign(numCorner, -1);
  m_edgeSlot.assign(2 * m_smooth.size(), -1);
  long numVertex = 0, numTri = 0;
  for (int c = 0; c < numCorner; ++c) numVertex += FanRoot(c) == c;
  for (int e = 0; e < level.GetNumEdges(); ++e) {
    numVertex += static_cast<long>(m_level - 1) * (m_smooth[e] ? 1 : level.GetEdgeFaces(e).size());
  }
  for (int n : m_faceSize) {
    numVertex += m_pattern[n]->tess.GetNumInteriorCoords();
    numTri += m_pattern[n]->tess.GetNumFacets();
  }
  m_pos.resize(3 * numVertex);
  m_normal.resize(3 * numVertex);
  m_tri.resize(3 * numTri);
  m_next = 0;
  m_nextTri = 0;
}

void OsdTessMesh::Evaluate(const double uv[2], double* pos, double* normal) const {
  double du[3], dv[3];
  m_surface.Evaluate(uv, m_patchPoint.data(), 3, pos, du, dv);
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
  const Far::TopologyLevel& level = m_refiner->GetLevel(0);
  const Far::ConstIndexArray fv = level.GetFaceVertices(face);
  const Far::ConstIndexArray fe = level.GetFaceEdges(face);
  const int n = fv.size();
  Pattern& pattern = *m_pattern[n];
  if (!m_factory->InitVertexSurface(face, &m_surface)) {
    throw std::runtime_error("a face without a limit surface");
  }
  m_patchPoint.resize(3 * m_surface.GetNumPatchPoints());
  m_surface.PreparePatchPoints(m_meshPoint.data(), 3, m_patchPoint.data(), 3);

  const int firstNew = m_next;
  m_boundary.resize(pattern.tess.GetNumBoundaryCoords());
  int b = 0;
  for (int j = 0; j < n; ++j) {
    int& fan = m_fanOut[FanRoot(m_faceStart[face] + j)];
    if (fan < 0) fan = m_next++;
    m_boundary[b++] = fan;
    const int e = fe[j];
    const bool forward = level.GetEdgeVertices(e)[0] == fv[j];
    int& slot = m_edgeSlot[2 * e + (m_smooth[e] || forward ? 0 : 1)];
    if (slot < 0) {
      slot = m_next;
      m_next += m_level - 1;
    }
    for (int t = 0; t < m_level - 1; ++t)
      m_boundary[b++] = forward ? slot + t : slot + m_level - 2 - t;
  }
  const int numBoundary = b;
  const int interior = m_next;
  m_next += pattern.tess.GetNumInteriorCoords();

  double worst = 0;
  for (int i = 0; i < pattern.tess.GetNumCoords(); ++i) {
    const int v = i < numBoundary ? m_boundary[i] : interior + i - numBoundary;
    if (v >= firstNew) {
      Evaluate(&pattern.uv[2 * i], &m_pos[3 * v], &m_normal[3 * v]);
    } else if (check) {
      double p[3], nrm[3];
      Evaluate(&pattern.uv[2 * i], p, nrm);
      worst = std::max(
          worst, std::hypot(p[0] - m_pos[3 * v], p[1] - m_pos[3 * v + 1], p[2] - m_pos[3 * v + 2]));
    }
  }
  int* tri = &m_tri[m_nextTri];
  std::copy(pattern.facets.begin(), pattern.facets.end(), tri);
  // The offset is added to the pattern's own index of an interior point, which counts the
  // boundary points before it.
  pattern.tess.TransformFacetCoordIndices(tri, m_boundary.data(), interior - numBoundary);
  m_nextTri += pattern.facets.size();
  return worst;
}

MeshSummary OsdTessMesh::Summary() const {
  return MeshSummary::Of(
      NumVertex(), NumTriangle(), [this](unsigned long v) { return &m_pos[3 * v]; },
      [this](unsigned long v) { return &m_normal[3 * v]; },
      [this](unsigned long t, int k) { return static_cast<unsigned long>(m_tri[3 * t + k]); });
}
