// VemoElmObjSrcIdxFaceSet_SmoothGroup: smoothing-group values of the input mesh (smoothing
// kind 1). Kept with the mesh; no operation reads them.
#pragma once

#include <memory>

#include "elements/VemoElmObjSrcIdxFaceSet_Smooth.h"
#include "foundation/VemoExport.h"

// Owns its value array (an array is made even for 0 values). Copying is deep (copy
// constructor, Reset(other), copy assignment); copying onto itself does nothing.
class ORVALT_SDK_API VemoElmObjSrcIdxFaceSet_SmoothGroup : public VemoElmObjSrcIdxFaceSet_Smooth {
 public:
  VemoElmObjSrcIdxFaceSet_SmoothGroup();
  // n values, unset.
  explicit VemoElmObjSrcIdxFaceSet_SmoothGroup(unsigned long n);
  VemoElmObjSrcIdxFaceSet_SmoothGroup(const VemoElmObjSrcIdxFaceSet_SmoothGroup& other);
  VemoElmObjSrcIdxFaceSet_SmoothGroup& operator=(const VemoElmObjSrcIdxFaceSet_SmoothGroup& other);
  ~VemoElmObjSrcIdxFaceSet_SmoothGroup() override;

  char SmoothType() const override;

  // A new unset array of n values (a zero-length array for 0); the caller owns it (delete[]).
  static unsigned long* New_SmoothGroup(unsigned long n);

  void Reset();
  // A new array of n values replaces the old one.
  void Reset(unsigned long n);
  // Deep copy; does nothing when other is this object.
  void Reset(const VemoElmObjSrcIdxFaceSet_SmoothGroup& other);

  unsigned long& operator[](unsigned long i) { return m_SmoothGroup[i]; }
  unsigned long operator[](unsigned long i) const { return m_SmoothGroup[i]; }
  unsigned long& NumSmoothGroup() { return m_NumSmoothGroup; }
  unsigned long NumSmoothGroup() const { return m_NumSmoothGroup; }

 private:
  std::unique_ptr<unsigned long[]> m_SmoothGroup;
  unsigned long m_NumSmoothGroup;
};
