// CageArgs: the cages the measuring tools take on their command line (OBJ files, test shape
// names, --shapes for every test shape, --list to print their names).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../examples/ObjCage.h"
#include "shapes/VemoTestShapeList.h"

namespace bench {

struct CageArgs {
  bool Shapes = false;  // every test shape (shapes::TestShapes)
  bool List = false;    // print the test shape names and stop
  std::vector<std::string> Names;

  // The output level in text: true for a whole number from 1 to 64.
  static bool ParseLevel(const char* text, int& level) {
    char* end = nullptr;
    const long l = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || l < 1 || l > 64) return false;
    level = int(l);
    return true;
  }

  // Takes the argument if it is --shapes, --list or a cage (anything not starting with '-').
  bool Take(const std::string& a) {
    if (a == "--shapes") {
      Shapes = true;
    } else if (a == "--list") {
      List = true;
    } else if (!a.empty() && a[0] != '-') {
      Names.push_back(a);
    } else {
      return false;
    }
    return true;
  }

  // The cages asked for; -1 to go on, else the exit code to stop with (0 after --list, 1 for a
  // cage that cannot be read, 2 with the usage printed when no cage is asked for).
  int Cages(std::vector<shapes::Shape>& cages, const char* usage) const {
    const std::vector<shapes::Shape> known = shapes::TestShapes();
    if (List) {
      for (const shapes::Shape& s : known) std::printf("%s\n", s.Name.c_str());
      return 0;
    }
    cages.clear();
    if (Shapes) cages = known;
    for (const std::string& name : Names) {
      shapes::Shape s;
      if (!Find(name, known, s)) return 1;
      cages.push_back(s);
    }
    if (cages.empty()) {
      std::fprintf(stderr, "%s", usage);
      return 2;
    }
    return -1;
  }

  // The OBJ cage at path as a shape named after the file (without ".obj").
  static bool ReadObj(const std::string& path, shapes::Shape& out) {
    ObjCage cage;
    std::string error;
    if (!cage.Read(path, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return false;
    }
    std::string name = path.substr(path.find_last_of('/') + 1);
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".obj") == 0)
      name.resize(name.size() - 4);
    out = shapes::Shape();
    out.Name = name;
    for (const auto& p : cage.Pos) out.Pos.push_back(VemoVec3(p[0], p[1], p[2]));
    out.Face = cage.Face;
    out.Crease = cage.Crease;
    return true;
  }

  // The shape of that name among known, else the OBJ file of that path.
  static bool Find(const std::string& name, const std::vector<shapes::Shape>& known,
                   shapes::Shape& out) {
    for (const shapes::Shape& k : known) {
      if (k.Name == name) {
        out = k;
        return true;
      }
    }
    return ReadObj(name, out);
  }
};

}  // namespace bench
