// OsdTessMesh: the reference side of the peer benchmark. It turns a cage into a shared-vertex
// triangle mesh with unit normals through OpenSubdiv's public API: a Far::TopologyRefiner (crease
// pairs infinitely sharp, boundaries EDGE_AND_CORNER), a Bfr::RefinerSurfaceFactory, and per face
// a Bfr::Surface evaluated (position and first derivatives) at the points of a uniform
// Bfr::Tessellation. Points on cage vertices and cage edges are shared between faces, except
// across crease edges, where each side keeps its own points and normals (as the library does:
// one vertex per smooth fan at a cage vertex, two per point of a crease edge).
#pragma once

#include <opensubdiv/bfr/refinerSurfaceFactory.h>
#include <opensubdiv/bfr/surface.h>
#include <opensubdiv/bfr/tessellation.h>
#include <opensubdiv/far/topologyDescriptor.h>

#include <memory>
#include <vector>

#include "BenchCages.h"
#include "MeshSummary.h"

class OsdTessMesh {
 public:
  // The cage is copied into OpenSubdiv's input arrays here; Run does the rest.
  OsdTessMesh(const bench::Cage& cage, int level);
  ~OsdTessMesh();
  OsdTessMesh(const OsdTessMesh&) = delete;
  OsdTessMesh& operator=(const OsdTessMesh&) = delete;

  // One whole run from the cage: topology, surface factory, evaluation into the shared mesh.
  void Run();
  // A run that also evaluates every shared point again from every face that uses it; returns the
  // largest distance between such a point and the vertex it was shared into (0 when the sharing
  // follows the tessellation's boundary order).
  double RunCheckingSharing();
  // Seconds the runs since the last clearing spent before their first face (refiner, factory,
  // patterns, fans, edge slots).
  double TopologySeconds() const { return m_TopologySeconds; }
  void ClearTopologySeconds() { m_TopologySeconds = 0; }
  unsigned long NumVertex() const { return m_Pos.size() / 3; }
  unsigned long NumTriangle() const { return m_Tri.size() / 3; }
  MeshSummary Summary() const;

 private:
  using Surface = OpenSubdiv::Bfr::Surface<double>;

  // The tessellation pattern of one face size, its (u, v) coordinates and triangles.
  struct Pattern {
    Pattern(int faceSize, int level);
    OpenSubdiv::Bfr::Tessellation tess;
    std::vector<double> uv;
    std::vector<int> facets;
  };

  double RunFaces(bool check);
  void MakeTopology();
  void MakeFans();
  void SizeOutput();
  double MakeFace(int face, bool check);
  int FanRoot(int corner);
  void Evaluate(const double uv[2], double* pos, double* normal) const;

  const int m_Level;
  // Input arrays, made once.
  std::vector<int> m_FaceSize, m_FaceVertex, m_CreasePair;
  std::vector<float> m_CreaseWeight;
  std::vector<double> m_MeshPoint;
  OpenSubdiv::Far::TopologyDescriptor m_Desc;
  // Per run.
  std::unique_ptr<OpenSubdiv::Far::TopologyRefiner> m_Refiner;
  std::unique_ptr<OpenSubdiv::Bfr::RefinerSurfaceFactory<>> m_Factory;
  std::vector<std::unique_ptr<Pattern>> m_Pattern;  // by face size
  std::vector<int> m_FaceStart;                     // first corner of every face
  std::vector<int> m_Fan;                           // union-find parent of every corner
  std::vector<int> m_FanOut;                        // output vertex of every fan root, or -1
  std::vector<char> m_Smooth;                       // per edge: two faces and not sharp
  std::vector<int> m_EdgeSlot;                      // first output vertex of each edge side, or -1
  int m_Next = 0;                                   // next free output vertex
  unsigned long m_NextTri = 0;                      // next free triangle entry
  double m_TopologySeconds = 0;
  // Per face.
  Surface m_Surface;
  std::vector<double> m_PatchPoint;
  std::vector<int> m_Boundary;
  // The mesh.
  std::vector<double> m_Pos, m_Normal;
  std::vector<int> m_Tri;
};
