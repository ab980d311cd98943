// Surface part of the mesh topology: the corners of every surface, its kind and its
// sub-types.
#pragma once

#include <memory>

#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"

// One corner of a surface, in face order, with the edge to the next corner. Wide fields first,
// narrow ones last: 24 bytes without inner padding. The constructor takes the fields in their
// documented order.
class ORVALT_SDK_API VemoTopoN_SurfaceUnit {
 public:
  VemoTopoN_SurfaceUnit() = default;  // fields unset
  VemoTopoN_SurfaceUnit(unsigned long vertexNo, unsigned short connectNo, unsigned long edgeNo,
                        bool isRevEdge)
      : VertexNo(vertexNo), EdgeNo(edgeNo), ConnectNo(connectNo), IsRevEdge(isRevEdge) {}

  unsigned long VertexNo;
  unsigned long EdgeNo;
  unsigned short ConnectNo;  // slot, in the vertex's connection row, of the edge to the next corner
  bool IsRevEdge;            // the surface runs along the edge from end 1 to end 0
};

// One surface. Plain record: the row pointers point into the owning part's arrays and are not
// owned, so copying the record copies the pointers. The counts and the kind sit together after
// the pointers (24 bytes, not 32).
class ORVALT_SDK_API VemoTopoN_SurfaceOne {
 public:
  VemoTopoN_SurfaceUnit* Unit;
  unsigned char* SubType;  // the surface's sub-type row, or null
  unsigned short NumSurfaceVertex;
  unsigned char SurfaceType;  // 0 Standard, 1 NPolygon, 2 PairNPolyU, 3 PairNPolyV, 4 PairNPolyUV
  unsigned char NumSubType;
};

// Owns the corner rows, the sub-type rows and the surface records. Copying is deep
// (copy constructor, Reset(other), copy assignment): the copy's records point into the
// copy's own rows. Copying a part onto itself does nothing.
class ORVALT_SDK_API VemoTopoN_Surface {
 public:
  VemoTopoN_Surface();
  VemoTopoN_Surface(const VemoTopoN_Surface& other);
  VemoTopoN_Surface& operator=(const VemoTopoN_Surface& other);
  ~VemoTopoN_Surface();

  VemoTopoN_SurfaceOne& operator[](unsigned long s) { return m_Surface[s]; }
  const VemoTopoN_SurfaceOne& operator[](unsigned long s) const { return m_Surface[s]; }
  unsigned long& NumSurface() { return m_NumSurface; }
  unsigned long NumSurface() const { return m_NumSurface; }
  unsigned long NumArySubType() const { return m_NumArySubType; }
  const VemoJagAry<VemoTopoN_SurfaceUnit>& AryUnit() const { return m_AryUnit; }
  const VemoJagAry<unsigned char>& ArySubType() const { return m_ArySubType; }

  void Reset();
  // Sizes the part: numSurface records, surface s with numUnit[s] corners; the surfaces whose
  // hasSubType flag is set take the numSubTypeRow rows in surface order, the n-th of them with
  // subTypeCounts[n] bytes (a count must fit NumSubType's byte). The caller sets exactly
  // numSubTypeRow flags and writes SurfaceType and the row contents. No list is read for a
  // count of 0. Arrays that already have the new layout are kept.
  void Reset(unsigned long numSurface, const unsigned short* numUnit, const bool* hasSubType,
             unsigned long numSubTypeRow, const unsigned short* subTypeCounts);
  // Deep copy; does nothing when other is this part. Keeps arrays of the source's layout.
  void Reset(const VemoTopoN_Surface& other);
  // Exchanges the records and rows of the two parts; the records keep pointing into the rows
  // they came with.
  void Swap(VemoTopoN_Surface& other) noexcept;

 private:
  // The row pointers and counts of the records, from the held rows.
  void SetRows(VemoTopoN_SurfaceOne* surface, unsigned long numSurface,
               const unsigned short* numUnit, const bool* hasSubType,
               const unsigned short* subTypeCounts);
  // The records of `other`, their row pointers aimed at the held rows.
  void CopyRecords(const VemoTopoN_Surface& other, VemoTopoN_SurfaceOne* surface);

  VemoJagAry<VemoTopoN_SurfaceUnit> m_AryUnit;
  VemoJagAry<unsigned char> m_ArySubType;
  unsigned long m_NumArySubType;
  std::unique_ptr<VemoTopoN_SurfaceOne[]> m_Surface;
  unsigned long m_NumSurface;
};
