// Writing the demo's triangle mesh.
#include "ObjMeshWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "elements/VemoElmObjDstIdxFaceShare_Access.h"

bool ObjMeshWriter::Write(const std::string& path, VemoElmObjDstIdxFaceShare_Object_IF& mesh,
                          std::string& error) {
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (f == nullptr) {
    error = path + ": cannot open for writing: " + std::strerror(errno);
    return false;
  }
  const VemoElmObjDstIdxFaceShare_Vertex_Access vertex(mesh);
  const VemoElmObjDstIdxFaceShare_Surface_Access surface(mesh);
  std::fprintf(f, "# orvalt_demo: %lu vertices, %lu triangles\n", vertex.NumVertex(),
               surface.NumSurface());
  // Normals follow positions in the same vertex order, so the 1-based number k in "f k//k" names
  // both the k-th v line and the k-th vn line.
  for (unsigned long v = 0; v < vertex.NumVertex(); ++v) {
    const VemoVec3& p = vertex.GetPos(v);
    std::fprintf(f, "v %.17g %.17g %.17g\n", p.X(), p.Y(), p.Z());
  }
  for (unsigned long v = 0; v < vertex.NumVertex(); ++v) {
    const VemoVec3& n = vertex.GetNormal(v);
    std::fprintf(f, "vn %.17g %.17g %.17g\n", n.X(), n.Y(), n.Z());
  }
  for (unsigned long s = 0; s < surface.NumSurface(); ++s) {
    // The library's vertex numbers are 0-based and OBJ's are 1-based: vertex 0 is written as 1.
    const unsigned long a = surface.GetSurfaceVertexNo(s, 0) + 1;
    const unsigned long b = surface.GetSurfaceVertexNo(s, 1) + 1;
    const unsigned long c = surface.GetSurfaceVertexNo(s, 2) + 1;
    std::fprintf(f, "f %lu//%lu %lu//%lu %lu//%lu\n", a, a, b, b, c, c);
  }
  // The stream error is read before fclose, which can itself fail while flushing buffered output.
  // Either failure gives the same message.
  const bool ok = std::ferror(f) == 0;
  if (std::fclose(f) != 0 || !ok) {
    error = path + ": write failed";
    return false;
  }
  return true;
}
