// A cube with one creased edge through the whole pipeline, and its triangles read back.
#include <Orvalt_SDK.h>

#include <cstdio>
#include <vector>

int main() {
  const VemoSDK_Enable enable;  // builds the Bernstein tables; keep it alive while you run
  const double pos[8][3] = {{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {1, 1, -1},
                            {-1, -1, 1},  {1, -1, 1},  {-1, 1, 1},  {1, 1, 1}};
  const unsigned long face[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                    {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  const unsigned short corners[6] = {4, 4, 4, 4, 4, 4};  // per face, 3 to 25
  const unsigned long numCrease = 1;  // read through a const void*: must be an unsigned long

  // Sizing: 8 vertices, 6 faces, smoothing kind 0 (crease edges), numCrease pairs.
  VemoElmObjSrcIdxFaceSet_Object_IF mesh;
  VemoElmObjSrcIdxFaceSet_Object_Access(mesh).Reset(8, 6, corners, 0, &numCrease);
  VemoElmObjSrcIdxFaceSet_Vertex_Access vertex(mesh);
  for (unsigned long v = 0; v < 8; ++v) vertex.Set(v) = VemoVec3(pos[v][0], pos[v][1], pos[v][2]);
  VemoElmObjSrcIdxFaceSet_Surface_Access surface(mesh);
  for (unsigned long s = 0; s < 6; ++s) {
    for (unsigned short k = 0; k < 4; ++k) surface.Set(s, k) = face[s][k];
  }
  VemoElmObjSrcIdxFaceSet_CreaseEdge_Access crease(mesh);
  crease.Set(0, 0) = 0;  // the edge from vertex 0 to vertex 1 is a sharp crease
  crease.Set(0, 1) = 1;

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
