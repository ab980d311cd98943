// ObjMeshWriter: writes the library's shared-vertex triangle mesh as a Wavefront OBJ file, one
// normal per vertex, with numbers that read back to the doubles the library wrote.
#pragma once

#include <string>

#include "elements/VemoElmObjDstIdxFaceShare_Object_IF.h"

// Holds nothing; its operation is static.
class ObjMeshWriter {
 public:
  // Writes v lines, then vn lines (17 significant digits, so that strtod gives back every
  // double), then one "f a//a b//b c//c" line per triangle. On failure returns false with a
  // one-line message naming the file.
  static bool Write(const std::string& path, VemoElmObjDstIdxFaceShare_Object_IF& mesh,
                    std::string& error);
};
