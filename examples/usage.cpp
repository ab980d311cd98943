// A cube with one creased edge through the whole pipeline, and its triangles read back.
#include <Orvalt_SDK.h>

#include <array>
#include <cstdio>
#include <vector>

int main() {
  const VemoSDK_Enable enable;  // builds the Bernstein tables; keep it alive while you run

  // The cage: vertex positions, faces (3 to 25 corners each) and crease edges (vertex pairs).
  const std::vector<VemoVec3> pos = {{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {1, 1, -1},
                                     {-1, -1, 1},  {1, -1, 1},  {-1, 1, 1},  {1, 1, 1}};
  const std::vector<std::vector<unsigned long>> face = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                                        {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  const std::vector<std::array<unsigned long, 2>> creasePair = {{0, 1}};

  std::vector<unsigned short> corners;  // the corner count of each face
  for (const auto& f : face) corners.push_back(static_cast<unsigned short>(f.size()));
  const unsigned long numCrease = creasePair.size();  // read through a const void*: unsigned long
  VemoElmObjSrcIdxFaceSet_Object_IF mesh;
  // Smoothing kind 0: the mesh's pairs are crease edges.
  VemoElmObjSrcIdxFaceSet_Object_Access(mesh).Reset(pos.size(), face.size(), corners.data(), 0,
                                                    &numCrease);
  VemoElmObjSrcIdxFaceSet_Vertex_Access vertex(mesh);
  for (unsigned long v = 0; v < pos.size(); ++v) vertex.Set(v) = pos[v];
  VemoElmObjSrcIdxFaceSet_Surface_Access surface(mesh);
  for (unsigned long s = 0; s < face.size(); ++s) {
    for (unsigned short k = 0; k < corners[s]; ++k) surface.Set(s, k) = face[s][k];
  }
  VemoElmObjSrcIdxFaceSet_CreaseEdge_Access crease(mesh);
  for (unsigned long e = 0; e < numCrease; ++e) {
    crease.Set(e, 0) = creasePair[e][0];
    crease.Set(e, 1) = creasePair[e][1];
  }

  VemoExec exec;
  VemoElmObjSrcGen_Object_IF gen;
  exec.Input(mesh, gen);  // clean-up and topology
  std::vector<unsigned char> levels(VemoElmObjSrcGen_Edge_Access(gen).NumEdge(), 8);  // per edge
  VemoElmObjDstTess_Object_IF tess;
  exec.Gen_MkPrm_Tess(gen, levels.data(), false, tess);  // the flag changes nothing
  VemoElmObjDstIdxFaceShare_Object_IF out;
  exec.Output_DstShare(tess, false, out);  // false: no IsNextVertex table

  const VemoElmObjDstIdxFaceShare_Vertex_Access outVertex(out);
  const VemoElmObjDstIdxFaceShare_Surface_Access triangle(out);
  if (triangle.NumSurface() == 0) {  // the only failure signal: an empty output
    std::fputs("the cage was refused\n", stderr);
    return 1;
  }
  std::printf("%lu vertices, %lu triangles\n", outVertex.NumVertex(), triangle.NumSurface());
  for (unsigned long k = 0; k < 3; ++k) {  // the corners of the first triangle
    const unsigned long v = triangle.GetSurfaceVertexNo(0, k);
    const VemoVec3 &p = outVertex.GetPos(v), &n = outVertex.GetNormal(v);
    std::printf("vertex %lu at (%g, %g, %g), normal (%g, %g, %g)\n", v, p.X(), p.Y(), p.Z(), n.X(),
                n.Y(), n.Z());
  }
  return 0;
}
