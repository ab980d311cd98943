// VemoElmObjDstTess_Object_Base: the empty base of the tessellated result; its handle stores the
// object through this type.
#pragma once

#include "foundation/VemoExport.h"

// No members and no virtual destructor: the handle deletes through the concrete type.
class ORVALT_SDK_API VemoElmObjDstTess_Object_Base {};
