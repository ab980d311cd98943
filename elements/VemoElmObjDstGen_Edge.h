// Edge part of the made-parameters object: per edge the outer control points and the made
// frames of its pieces, each with its cross function Qz.
#pragma once

#include "elements/VemoElmObjCountInfo.h"
#include "elements/VemoElmObjEdgeRows.h"
#include "elements/VemoTopoN_Edge.h"
#include "foundation/VemoAxis2.h"
#include "foundation/VemoBezier.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"
#include "foundation/VemoVec3.h"

// The made frame of one edge piece side and its cross function.
class ORVALT_SDK_API VemoElmObjDstGen_EdgeAxis {
 public:
  VemoAxis2 QAxis;
  bool EnableAxis;
  VemoBezier3 Qz;
};

// One edge. Plain record: the row pointers point into the owning part's rows.
class ORVALT_SDK_API VemoElmObjDstGen_EdgeOne {
 public:
  VemoVec3* Outer;                  // VemoElmObjInfo_EdgeOuter order
  VemoElmObjDstGen_EdgeAxis* Axis;  // VemoElmObjInfo_EdgeAxis order
};

// Owns (in a VemoElmObjEdgeRows) the outer rows, the frame rows and the records; keeps (does
// not own) the topology edge part it was sized from. Copying is deep (copy constructor,
// Reset(other), copy assignment): the copy's records point into the copy's own rows, and it
// keeps the source's topology pointer. Copying a part onto itself does nothing.
class ORVALT_SDK_API VemoElmObjDstGen_Edge {
 public:
  using NumOuterInfo = VemoElmObjCountInfo;
  using NumAxisInfo = VemoElmObjCountInfo;

  VemoElmObjDstGen_Edge();
  VemoElmObjDstGen_Edge(const VemoElmObjDstGen_Edge& other);
  VemoElmObjDstGen_Edge& operator=(const VemoElmObjDstGen_Edge& other);
  ~VemoElmObjDstGen_Edge();

  VemoElmObjDstGen_EdgeOne& operator[](unsigned long e) { return m_Rows[e]; }
  const VemoElmObjDstGen_EdgeOne& operator[](unsigned long e) const { return m_Rows[e]; }
  unsigned long& NumEdge() { return m_Rows.NumEdge(); }
  unsigned long NumEdge() const { return m_Rows.NumEdge(); }
  // Row e of AryOuter / AryAxis belongs to edge e.
  const VemoJagAry<VemoVec3>& AryOuter() const { return m_Rows.AryOuter(); }
  const VemoJagAry<VemoElmObjDstGen_EdgeAxis>& AryAxis() const { return m_Rows.AryAxis(); }
  const VemoTopoN_Edge* Topo() const { return m_Rows.Topo(); }

  void Reset();
  // One outer row and one frame row per topology edge, sized by the count rules below;
  // contents unset. The topology part is kept as the part's topology.
  void Reset(const VemoTopoN_Edge* topo);
  // Deep copy; does nothing when other is this part.
  void Reset(const VemoElmObjDstGen_Edge& other);
  // Deep copy that refers to the given topology part instead of the source's.
  void Reset(const VemoElmObjDstGen_Edge& other, const VemoTopoN_Edge* topo);

  // Row-length rules (see VemoElmObjInfo_SlotCount).
  static unsigned short NumOuter(unsigned char edgeType);
  static unsigned short NumAxis(const VemoTopoN_Edge* topo, unsigned long e);
  static void NumOuterAry(const VemoTopoN_Edge* topo, NumOuterInfo& info);
  static void NumAxisAry(const VemoTopoN_Edge* topo, NumAxisInfo& info);

 private:
  using Rows = VemoElmObjEdgeRows<VemoElmObjDstGen_EdgeAxis, VemoElmObjDstGen_EdgeOne>;
  Rows m_Rows;
};
