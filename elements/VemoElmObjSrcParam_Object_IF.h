// VemoElmObjSrcParam_Object_IF: the client's handle of a patch source; it creates and owns the
// element object.
#pragma once

#include "elements/VemoElmObjSrcParam_Object.h"
#include "elements/VemoElmObjSrcParam_Object_Base.h"
#include "foundation/VemoExport.h"

// Copying makes the new handle own a deep copy of the other's object; assignment copies deeply
// into the handle's own object. Two handles never own one object.
class ORVALT_SDK_API VemoElmObjSrcParam_Object_IF {
 public:
  VemoElmObjSrcParam_Object_IF();
  VemoElmObjSrcParam_Object_IF(const VemoElmObjSrcParam_Object_IF& other);
  VemoElmObjSrcParam_Object_IF& operator=(const VemoElmObjSrcParam_Object_IF& other);
  virtual ~VemoElmObjSrcParam_Object_IF();

  // The element object, for the driver and the accessors.
  VemoElmObjSrcParam_Object& Object() const;

 private:
  // A new empty element object.
  static VemoElmObjSrcParam_Object_Base* New();

  VemoElmObjSrcParam_Object_Base* m_Obj;
};
