// Reading the demo's cage from an OBJ file, and the built-in cube.
#include "ObjCage.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "elements/VemoElmObjSrcIdxFaceSet_Access.h"

namespace {

// A number as strtod reads it: nan and inf are taken, and so is a value too large (an infinity)
// or too small (a denormal or zero) for a double.
bool ParseNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size();
}

bool ParseDouble(const std::string& s, double& out) {
  return ParseNumber(s, out) && std::isfinite(out);
}

bool ParseLong(const std::string& s, long long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtoll(s.c_str(), &end, 10);
  return errno == 0 && end == s.c_str() + s.size();
}

// A face corner's vertex part: "7", "7/2", "7//3", "7/2/3"; the other parts are ignored.
std::string VertexPart(const std::string& corner) { return corner.substr(0, corner.find('/')); }

}  // namespace

ObjCage ObjCage::BuiltInCube() {
  ObjCage c;
  for (int i = 0; i < 8; ++i) {
    c.Pos.push_back({i & 1 ? 1.0 : -1.0, i & 2 ? 1.0 : -1.0, i & 4 ? 1.0 : -1.0});
  }
  // Counter-clockwise seen from outside.
  c.Face = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  c.FaceLine.assign(c.Face.size(), 0);
  // The three edges at vertex 0 make a sharp corner.
  c.Crease = {{0, 1}, {0, 2}, {0, 4}};
  return c;
}

bool ObjCage::Read(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot open: " + std::strerror(errno);
    return false;
  }
  *this = ObjCage();
  // Positive face corners and crease ends may name vertices given later in the file, so the
  // largest of them is checked once the whole file is read.
  struct Late {
    unsigned long line;
    long long index;   // 0-based
    std::string what;  // as written, for the message
  };
  Late worst = {0, -1, ""};
  auto later = [&](unsigned long at, long long index, const std::string& what) {
    if (index > worst.index) worst = {at, index, what};
  };
  auto fail = [&](unsigned long line, const std::string& msg) {
    error = path + ":" + std::to_string(line) + ": " + msg;
    return false;
  };

  std::string text;
  unsigned long line = 0;
  while (std::getline(in, text)) {
    ++line;
    const std::string::size_type hash = text.find('#');
    if (hash != std::string::npos) text.erase(hash);
    std::istringstream words(text);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    const std::string& key = w[0];
    if (key == "v") {
      if (w.size() < 4) return fail(line, "a vertex needs three coordinates");
      std::array<double, 3> p;
      for (int i = 0; i < 3; ++i) {
        if (!ParseNumber(w[1 + i], p[i]))
          return fail(line, "unreadable coordinate '" + w[1 + i] + "'");
      }
      Pos.push_back(p);
    } else if (key == "f") {
      if (w.size() < 4) return fail(line, "a face needs at least three corners");
      std::vector<unsigned long> face;
      for (size_t i = 1; i < w.size(); ++i) {
        long long n = 0;
        if (!ParseLong(VertexPart(w[i]), n) || n == 0) {
          return fail(line, "unreadable face corner '" + w[i] + "'");
        }
        if (n < 0) {
          n += static_cast<long long>(Pos.size());
          if (n < 0) return fail(line, "face corner '" + w[i] + "' points before the first vertex");
        } else {
          n -= 1;
          later(line, n, "face corner '" + w[i] + "'");
        }
        face.push_back(static_cast<unsigned long>(n));
      }
      Face.push_back(face);
      FaceLine.push_back(line);
    } else if (key == "t") {
      if (w.size() < 2 || w[1] != "crease") continue;
      if (w.size() != 6 || w[2] != "2/1/0") {
        return fail(line, "a crease tag reads 't crease 2/1/0 a b sharpness'");
      }
      long long a = 0, b = 0;
      double sharp = 0.0;
      if (!ParseLong(w[3], a) || !ParseLong(w[4], b) || a < 0 || b < 0) {
        return fail(line, "unreadable crease vertex numbers");
      }
      if (!ParseDouble(w[5], sharp))
        return fail(line, "unreadable crease sharpness '" + w[5] + "'");
      later(line, a, "crease end " + w[3]);
      later(line, b, "crease end " + w[4]);
      if (sharp > 0.0) {
        Crease.push_back({static_cast<unsigned long>(a), static_cast<unsigned long>(b)});
      }
    } else if (!std::isalpha(static_cast<unsigned char>(key[0]))) {
      return fail(line, "unreadable line");
    }
    // Every other statement (vt, vn, o, g, s, usemtl, ...) says nothing about the cage.
  }
  if (in.bad()) {
    error = path + ": read error";
    return false;
  }
  if (worst.index >= static_cast<long long>(Pos.size())) {
    return fail(worst.line,
                worst.what + " is out of range (" + std::to_string(Pos.size()) + " vertices)");
  }
  if (Face.empty()) {
    error = path + ": no faces";
    return false;
  }
  return true;
}

void ObjCage::Fill(VemoElmObjSrcIdxFaceSet_Object_IF& mesh) const {
  // Corner counts are 16 bits wide: CageRules refuses a face of more corners.
  std::vector<unsigned short> corners;
  for (const auto& f : Face) corners.push_back(static_cast<unsigned short>(f.size()));
  // Read through a const void*: it must be an unsigned long.
  const unsigned long numCrease = Crease.size();
  VemoElmObjSrcIdxFaceSet_Object_Access(mesh).Reset(Pos.size(), Face.size(), corners.data(), 0,
                                                    &numCrease);
  VemoElmObjSrcIdxFaceSet_Vertex_Access vertex(mesh);
  for (unsigned long v = 0; v < Pos.size(); ++v) {
    vertex.Set(v) = VemoVec3(Pos[v][0], Pos[v][1], Pos[v][2]);
  }
  VemoElmObjSrcIdxFaceSet_Surface_Access surface(mesh);
  for (unsigned long s = 0; s < Face.size(); ++s) {
    for (unsigned short k = 0; k < corners[s]; ++k) surface.Set(s, k) = Face[s][k];
  }
  VemoElmObjSrcIdxFaceSet_CreaseEdge_Access crease(mesh);
  for (unsigned long e = 0; e < Crease.size(); ++e) {
    crease.Set(e, 0) = Crease[e][0];
    crease.Set(e, 1) = Crease[e][1];
  }
}
