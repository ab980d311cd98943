// Base of the core result grids.
#include "tessellation/VemoTessCoreInfo1_Surface.h"

VemoTessCoreInfo1_Surface::~VemoTessCoreInfo1_Surface() = default;
