// ObjCage: the demo's cage, a polygon mesh with crease edges, read from a Wavefront OBJ file or
// built in, and handed to the library as an input mesh.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"

struct ObjCage {
  std::vector<std::array<double, 3>> Pos;
  std::vector<std::vector<unsigned long>> Face;      // 0-based vertex numbers
  std::vector<std::array<unsigned long, 2>> Crease;  // 0-based vertex pairs
  std::vector<unsigned long> FaceLine;               // source line of every face (0: built in)

  // A cube of side 2 around the origin, three edges at one corner creased.
  static ObjCage BuiltInCube();

  // Reads v and f lines and "t crease 2/1/0 a b s" tags (a crease where s > 0); vt and vn parts
  // of face corners and every other statement are ignored. A coordinate may be nan or inf, as
  // Input drops a vertex that no face uses whatever its coordinates (CageRules tells whether a
  // used one is). On failure returns false with a one-line message naming the file and line in
  // error.
  bool Read(const std::string& path, std::string& error);

  // Sizes the input mesh behind mesh to this cage and writes its positions, face corners and
  // crease pairs, as they are: Input applies its own rules to them.
  void Fill(VemoElmObjSrcIdxFaceSet_Object_IF& mesh) const;
};
