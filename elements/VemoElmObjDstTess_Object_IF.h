// VemoElmObjDstTess_Object_IF: the client's handle on a tessellated result; it creates the
// object empty and frees it with every array it owns.
#pragma once

#include "elements/VemoElmObjDstTess_Object.h"
#include "elements/VemoElmObjDstTess_Object_Base.h"
#include "foundation/VemoExport.h"

// Copying a handle gives the new handle its own deep copy of the object; assignment replaces
// the target's object by a deep copy and frees the old one. Two handles never share an object.
class ORVALT_SDK_API VemoElmObjDstTess_Object_IF {
 public:
  VemoElmObjDstTess_Object_IF();
  VemoElmObjDstTess_Object_IF(const VemoElmObjDstTess_Object_IF& other);
  VemoElmObjDstTess_Object_IF& operator=(const VemoElmObjDstTess_Object_IF& other);
  virtual ~VemoElmObjDstTess_Object_IF();

  // The object behind the handle; valid while the handle lives.
  VemoElmObjDstTess_Object& Object() const;

 private:
  // A new, empty object.
  static VemoElmObjDstTess_Object_Base* New();

  VemoElmObjDstTess_Object_Base* m_Obj;
};
