// VemoSubdivObjConvTopo: copies a topology into another one while rebuilding the
// crease-connection rows from the edges' current IsSmooth flags (used once smooth flags have
// been cleared).
#pragma once

#include "elements/VemoTopoN_Object.h"
#include "foundation/VemoExport.h"

// No data members; copying copies nothing.
class ORVALT_SDK_API VemoSubdivObjConvTopo {
 public:
  // `target` becomes a copy of `source` whose crease rows list, in ring order, the connection
  // slots whose edges have IsSmooth 0 (a vertex with none has no row).
  void Exec(const VemoTopoN_Object& source, VemoTopoN_Object& target) const;

 private:
  void PreProc(const VemoTopoN_Object& source, VemoTopoN_Object& target) const;
  void VertexProc(const VemoTopoN_Object& source, VemoTopoN_Object& target) const;
  void EdgeProc(const VemoTopoN_Object& source, VemoTopoN_Object& target) const;
  void SurfaceProc(const VemoTopoN_Object& source, VemoTopoN_Object& target) const;
};
