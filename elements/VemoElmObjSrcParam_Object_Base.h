// VemoElmObjSrcParam_Object_Base: the empty base of the patch source; its handle stores the
// object through this type.
#pragma once

#include "foundation/VemoExport.h"

// No members and no virtual destructor: the handle deletes through the concrete type. The
// destructor is protected, so deleting through this type does not compile.
class ORVALT_SDK_API VemoElmObjSrcParam_Object_Base {
 protected:
  VemoElmObjSrcParam_Object_Base() = default;
  VemoElmObjSrcParam_Object_Base(const VemoElmObjSrcParam_Object_Base&) = default;
  VemoElmObjSrcParam_Object_Base& operator=(const VemoElmObjSrcParam_Object_Base&) = default;
  ~VemoElmObjSrcParam_Object_Base() = default;
};
