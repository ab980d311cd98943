// VemoElmObjSrcTess_Object_IF: the client's handle on a tessellation source; it creates the
// object empty (TessFlag 1) and frees it with every array it owns.
#pragma once

#include "elements/VemoElmObjSrcTess_Object.h"
#include "elements/VemoElmObjSrcTess_Object_Base.h"
#include "foundation/VemoExport.h"

// Copying a handle gives the new handle its own deep copy of the object; assignment replaces
// the target's object by a deep copy and frees the old one. Two handles never share an object.
class ORVALT_SDK_API VemoElmObjSrcTess_Object_IF {
 public:
  VemoElmObjSrcTess_Object_IF();
  VemoElmObjSrcTess_Object_IF(const VemoElmObjSrcTess_Object_IF& other);
  VemoElmObjSrcTess_Object_IF& operator=(const VemoElmObjSrcTess_Object_IF& other);
  virtual ~VemoElmObjSrcTess_Object_IF();

  // The object behind the handle; valid while the handle lives.
  VemoElmObjSrcTess_Object& Object() const;

 private:
  // A new, empty object.
  static VemoElmObjSrcTess_Object_Base* New();

  VemoElmObjSrcTess_Object_Base* m_Obj;
};
