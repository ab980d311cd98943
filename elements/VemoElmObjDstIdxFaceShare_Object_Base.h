// Empty base of the output mesh object: the type its client handle holds it by.
#pragma once

#include "foundation/VemoExport.h"

// No members and no virtual destructor: the handle deletes the object through its concrete type.
class ORVALT_SDK_API VemoElmObjDstIdxFaceShare_Object_Base {};
