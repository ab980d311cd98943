// A program outside the source tree that runs a creased cube through the whole pipeline of the
// installed library, through its umbrella header and exported classes only.
#include <Orvalt_SDK.h>

#include <cmath>
#include <cstdio>
#include <vector>

int main() {
  // These are the corners of the unit cube. Each face lists four corners, wound so that its normal
  // points outward: face 0, (0,0,0), (0,1,0), (1,1,0), gives -z.
  const double corner[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                               {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  const unsigned long faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4},
                                     {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
  // All three creases meet at corner 1.
  const unsigned long creases[3][2] = {{0, 1}, {1, 2}, {1, 5}};
  // Each of the six faces has four corners; numCrease is passed to Reset by address.
  unsigned short corners[6] = {4, 4, 4, 4, 4, 4};
  unsigned long numCrease = 3;

  // This object stays in scope for all of main, so every call below runs while it exists.
  VemoSDK_Enable enable;
  VemoElmObjSrcIdxFaceSet_Object_IF mesh;
  VemoElmObjSrcIdxFaceSet_Object_Access(mesh).Reset(8, 6, corners, 0, &numCrease);
  VemoElmObjSrcIdxFaceSet_Vertex_Access vertex(mesh);
  for (unsigned long v = 0; v < 8; ++v)
    vertex.Set(v) = VemoVec3(corner[v][0], corner[v][1], corner[v][2]);
  VemoElmObjSrcIdxFaceSet_Surface_Access surface(mesh);
  for (unsigned long f = 0; f < 6; ++f)
    for (unsigned short k = 0; k < 4; ++k) surface.Set(f, k) = faces[f][k];
  VemoElmObjSrcIdxFaceSet_CreaseEdge_Access crease(mesh);
  for (unsigned long e = 0; e < numCrease; ++e)
    for (unsigned char end = 0; end < 2; ++end) crease.Set(e, end) = creases[e][end];

  VemoExec exec;
  VemoElmObjSrcGen_Object_IF gen;
  exec.Input(mesh, gen);
  // Every edge of the generated cage gets level 4; a cube has 12 edges, which the check below
  // requires.
  std::vector<unsigned char> levels(VemoElmObjSrcGen_Edge_Access(gen).NumEdge(), 4);
  VemoElmObjDstTess_Object_IF tess;
  exec.Gen_MkPrm_Tess(gen, levels.data(), false, tess);
  VemoElmObjDstIdxFaceShare_Object_IF out;
  exec.Output_DstShare(tess, true, out);

  VemoElmObjDstIdxFaceShare_Vertex_Access outVertex(out);
  VemoElmObjDstIdxFaceShare_Surface_Access outFace(out);
  // Each quad face at level 4 splits into 4 x 4 cells of two triangles each, so 6 * 4 * 4 * 2 =
  // 192 triangles are expected.
  if (levels.size() != 12 || outFace.NumSurface() != 6 * 4 * 4 * 2 || outVertex.NumVertex() == 0) {
    std::printf("consumer: unexpected counts (%zu edges, %lu vertices, %lu triangles)\n",
                levels.size(), outVertex.NumVertex(), outFace.NumSurface());
    return 1;
  }
  for (unsigned long v = 0; v < outVertex.NumVertex(); ++v) {
    // Every output vertex normal must have unit length within 1e-12. The first failure returns 1,
    // the nonzero exit status that marks the run as failed.
    if (std::fabs(outVertex.GetNormal(v).Length() - 1.0) > 1e-12) {
      std::puts("consumer: a normal is not of unit length");
      return 1;
    }
  }
  std::printf("consumer: ok (%lu vertices, %lu triangles)\n", outVertex.NumVertex(),
              outFace.NumSurface());
  return 0;
}
