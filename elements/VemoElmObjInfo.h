// VemoElmObjInfo: the empty root of the index vocabulary. The vocabulary classes
// (VemoElmObjInfo_*) name the slot numbers inside the jagged-array rows of the element objects,
// so that every stage writes and reads a row by the same numbers.
#pragma once

#include "foundation/VemoExport.h"

class ORVALT_SDK_API VemoElmObjInfo {};
