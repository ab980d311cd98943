// Generation source: a topology with its own copy operations.
#include "elements/VemoElmObjSrcGen_Object.h"

// The VemoElmObjSrcGen_Object_Base part is default-constructed, not copied from other. Only the
// topology is copied.
VemoElmObjSrcGen_Object::VemoElmObjSrcGen_Object(const VemoElmObjSrcGen_Object& other)
    : VemoElmObjSrcGen_Object_Base(), VemoTopoN_Object(other) {}

VemoElmObjSrcGen_Object& VemoElmObjSrcGen_Object::operator=(const VemoElmObjSrcGen_Object& other) {
  Reset(other);
  return *this;
}

// The cast selects the topology's own Reset overload instead of calling this one again.
void VemoElmObjSrcGen_Object::Reset(const VemoElmObjSrcGen_Object& other) {
  VemoTopoN_Object::Reset(static_cast<const VemoTopoN_Object&>(other));
}
