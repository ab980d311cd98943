// VemoElmObjSrcGen_Object_IF: the client's handle of a generation source; it creates and owns
// the element object.
#pragma once

#include "elements/VemoElmObjSrcGen_Object.h"
#include "elements/VemoElmObjSrcGen_Object_Base.h"
#include "foundation/VemoExport.h"

// Copying makes the new handle own a deep copy of the other's object; assignment copies deeply
// into the handle's own object. Two handles never own one object.
class ORVALT_SDK_API VemoElmObjSrcGen_Object_IF {
 public:
  VemoElmObjSrcGen_Object_IF();
  VemoElmObjSrcGen_Object_IF(const VemoElmObjSrcGen_Object_IF& other);
  VemoElmObjSrcGen_Object_IF& operator=(const VemoElmObjSrcGen_Object_IF& other);
  virtual ~VemoElmObjSrcGen_Object_IF();

  // The element object, for the driver and the accessors.
  VemoElmObjSrcGen_Object& Object() const;

 private:
  // A new empty element object.
  static VemoElmObjSrcGen_Object_Base* New();

  VemoElmObjSrcGen_Object_Base* m_Obj;
};
