// VemoSDK_Enable: the library enable object. While it lives, the Bernstein tables exist and
// gVemoTessUtil points at them; Generate, MakeParam and Tessellate need one alive.
#pragma once

#include "foundation/VemoExport.h"
#include "foundation/VemoTessUtil.h"

// Owns one table set: the constructor builds and publishes it, the destructor clears
// gVemoTessUtil (only while it still points at this set, so destroying an older enable object
// never unpublishes a newer one's tables) and frees it. Not copyable: the enable object makes
// a new implementation object of its own instead.
class ORVALT_SDK_API VemoSDK_Enable_Impl {
 public:
  VemoSDK_Enable_Impl();
  VemoSDK_Enable_Impl(const VemoSDK_Enable_Impl&) = delete;
  VemoSDK_Enable_Impl& operator=(const VemoSDK_Enable_Impl&) = delete;
  ~VemoSDK_Enable_Impl();

  // The table set this object owns.
  const VemoTessUtil* TessUtil() const { return m_tessUtil; }

 private:
  VemoTessUtil* m_tessUtil;
};

// One enable object at a time is the intended use. Copying builds a table set of the copy's
// own and publishes it, as constructing does; assignment keeps each object's own tables (the
// tables are the same read-only numbers, so there is nothing to copy) and changes nothing. Two
// enable objects never own or free one table set.
class ORVALT_SDK_API VemoSDK_Enable {
 public:
  VemoSDK_Enable();
  VemoSDK_Enable(const VemoSDK_Enable& other);
  VemoSDK_Enable& operator=(const VemoSDK_Enable& other);
  ~VemoSDK_Enable();

 private:
  VemoSDK_Enable_Impl* m_impl;
};
