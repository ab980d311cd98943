// VemoElmObjSrcTess_Object_Base: the empty base of the tessellation source; its handle stores
// the object through this type.
#pragma once

#include "foundation/VemoExport.h"

// No members and no virtual destructor: the handle deletes through the concrete type.
class ORVALT_SDK_API VemoElmObjSrcTess_Object_Base {};
