// VemoSDK_Enable: the library enable object. While it lives, the Bernstein tables exist and
// gVemoTessUtil points at them; Generate, MakeParam and Tessellate need one alive.
#pragma once

#include "foundation/VemoExport.h"
#include "foundation/VemoTessUtil.h"

// Owns one table set: the constructor builds and publishes it, the destructor clears
// gVemoTessUtil (only while it still points at this set, so destroying it never unpublishes
// another object's tables) and frees it. Not copyable: enable objects share one instead.
class ORVALT_SDK_API VemoSDK_Enable_Impl {
 public:
  VemoSDK_Enable_Impl();
  VemoSDK_Enable_Impl(const VemoSDK_Enable_Impl&) = delete;
  VemoSDK_Enable_Impl& operator=(const VemoSDK_Enable_Impl&) = delete;
  ~VemoSDK_Enable_Impl();

  // The table set this object owns.
  const VemoTessUtil* TessUtil() const { return m_TessUtil; }

 private:
  VemoTessUtil* m_TessUtil;
};

// Every live enable object holds a reference to one shared implementation object: the first
// one made builds and publishes the tables, copies and later objects share them, and the last
// one destroyed, in whatever order, unpublishes and frees them. Copying takes a reference;
// assignment changes nothing, since both objects already hold one to the same tables.
class ORVALT_SDK_API VemoSDK_Enable {
 public:
  VemoSDK_Enable();
  VemoSDK_Enable(const VemoSDK_Enable& other);
  VemoSDK_Enable& operator=(const VemoSDK_Enable& other);
  ~VemoSDK_Enable();

 private:
  VemoSDK_Enable_Impl* m_Impl;
};
