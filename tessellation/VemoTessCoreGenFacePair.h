// VemoTessCoreGenFacePair: the generators of the pair patches (quads beside n-gons, split in U,
// in V or in both). Each direction is made three ways with the standard generator: the two
// halves on either side of its split line (built from the edge halves, so they match the
// neighbouring n-gon's sub-quads) and the whole quad; the halves are joined into one grid along
// the split line, and that grid is blended linearly into the whole quad's towards the side that
// faces no n-gon. A UV pair adds its two directions' results less the whole quad.
#pragma once

#include "foundation/VemoExport.h"
#include "tessellation/VemoTessCoreGenFaceOrient.h"
#include "tessellation/VemoTessCoreInfo0_Surface.h"
#include "tessellation/VemoTessCoreInfo1_SurfaceBez.h"
#include "tessellation/VemoTessCoreInfo1_SurfaceRect.h"
#include "tessellation/VemoTessCoreInfo1_TessInfo.h"

// Holds pointers to caller-owned records only; copies share them.
class ORVALT_SDK_API VemoTessCoreGenFacePair {
 public:
  VemoTessCoreGenFacePair();

  // The final grid of positions and unit normals, (L0 - 1) x (L1 - 1) samples, into rect. src is
  // the pair (sides, split lines, cross rows, parameters, sub-types), tmp the four-sided scratch
  // surface, bez the standard generator's scratch and overlay[0..8] the sub-quad
  // grids (all sized for the largest level). A sub-type byte other than 0, 1 or 2 writes zero
  // positions and normals. Needs the Bernstein tables (gVemoTessUtil).
  void ExecPairNPolyU(const VemoTessCoreInfo0_Surface& src, VemoTessCoreInfo0_Surface& tmp,
                      VemoTessCoreInfo1_SurfaceBez& bez, VemoTessCoreInfo1_SurfaceRect* overlay,
                      VemoTessCoreInfo1_SurfaceRect& rect, unsigned char L0, unsigned char L1);
  void ExecPairNPolyV(const VemoTessCoreInfo0_Surface& src, VemoTessCoreInfo0_Surface& tmp,
                      VemoTessCoreInfo1_SurfaceBez& bez, VemoTessCoreInfo1_SurfaceRect* overlay,
                      VemoTessCoreInfo1_SurfaceRect& rect, unsigned char L0, unsigned char L1);
  void ExecPairNPolyUV(const VemoTessCoreInfo0_Surface& src, VemoTessCoreInfo0_Surface& tmp,
                       VemoTessCoreInfo1_SurfaceBez& bez, VemoTessCoreInfo1_SurfaceRect* overlay,
                       VemoTessCoreInfo1_SurfaceRect& rect, unsigned char L0, unsigned char L1);

  // Directions of a split: U splits the u range (line from side 0 to side 2), V the v range.
  static constexpr unsigned char DirU = 0;
  static constexpr unsigned char DirV = 1;

 private:
  // Which part of a source side a sub-quad side takes.
  enum class Piece : unsigned char { Whole, StartHalf, EndHalf, Extended };

  void Store(const VemoTessCoreInfo0_Surface& src, VemoTessCoreInfo0_Surface& tmp,
             VemoTessCoreInfo1_SurfaceBez& bez, VemoTessCoreInfo1_SurfaceRect* overlay,
             VemoTessCoreInfo1_SurfaceRect& rect, unsigned char L0, unsigned char L1);

  // Sub-quad set-up: corners, one side at a time, parameters, then a plain quad.
  void SrcToTmp_Side(unsigned char k, unsigned char srcSide, Piece piece, unsigned char count);
  // Split line `line` into side k of the scratch: forward (the line's own order, frame reversed)
  // or backward (points reversed, tangents and cross vectors negated, frame unchanged).
  void SrcToTmp_Line(unsigned char k, unsigned char line, bool forward, unsigned char count);
  void SrcToTmp_Param(unsigned char firstSlot);
  void SrcToTmp_Plain();
  // The standard generator on the scratch into overlay grid `grid`, sampled for run `run` of
  // direction dir (a half: {L, 2, 2} first, {L, 1 or 2, 2} second; the whole level otherwise).
  void RunStd(unsigned char grid, unsigned char dir, unsigned char run);
  // The runs and the final grid of a U or V pair.
  void ExecPairNPoly_Main(unsigned char dir);

  // Run 0 (the first half of direction dir), 1 (its second half) or 2 (the whole quad) into the
  // scratch, with the parameters from slot paramBase on and split line `line` (a UV pair runs
  // the U form for Left, Right and All and the V form for Bottom and Top).
  void SrcToTmp0(unsigned char dir, unsigned char run, unsigned char paramBase, unsigned char line);

  // The halves' grids first and second joined along split line `line` of direction dir into
  // grid out (derivatives across the split doubled for the halves' half-range parameter; the
  // middle column or row from the line for an even level).
  void Joint(unsigned char dir, unsigned char line, const VemoTessCoreInfo1_SurfaceRect& first,
             const VemoTessCoreInfo1_SurfaceRect& second, VemoTessCoreInfo1_SurfaceRect& out);
  // The linear blend of direction dir between the joined grid j and the whole quad's grid a,
  // by sub-type s (0: joined at the first side, 1: at the second), into grid out.
  void Blend(unsigned char dir, unsigned char s, const VemoTessCoreInfo1_SurfaceRect& j,
             const VemoTessCoreInfo1_SurfaceRect& a, VemoTessCoreInfo1_SurfaceRect& out);
  // A grid with derivatives into the final grid with normals, facing the pair's side.
  void ToDst(const VemoTessCoreInfo1_SurfaceRect& grid);
  // The final grid of one direction by its sub-type.
  void Tmp3ToDst(unsigned char dir);
  // One direction of a UV pair by its sub-type s into grid `result` (joined halves, blended
  // into the whole quad unless s is 2).
  void PairNPolyUV_Tmp3ToDstA(unsigned char dir, unsigned char s, unsigned char joined,
                              unsigned char result);
  // The UV sum U + V - All into the final grid.
  void PairNPolyUV_Tmp3ToDstB();
  // Zero positions and normals in the final grid (a sub-type out of range).
  void ClearDst();

  // Samplings: the halves of direction dir, the whole level of the other.
  VemoTessCoreInfo1_TessInfo HalfFirst(unsigned char L) const;
  VemoTessCoreInfo1_TessInfo HalfSecond(unsigned char L) const;

  const VemoTessCoreInfo0_Surface* m_Src;
  VemoTessCoreInfo0_Surface* m_Tmp;
  VemoTessCoreInfo1_SurfaceBez* m_Bez;
  VemoTessCoreInfo1_SurfaceRect* m_Overlay;
  VemoTessCoreInfo1_SurfaceRect* m_Rect;
  unsigned char m_L0;
  unsigned char m_L1;
  // The pair's orientation, which the final grid's normals face.
  VemoTessCoreGenFaceOrient m_Orient;
};
