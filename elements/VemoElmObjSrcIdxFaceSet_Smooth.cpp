// Base of the smoothing descriptions of the input mesh.
#include "elements/VemoElmObjSrcIdxFaceSet_Smooth.h"

VemoElmObjSrcIdxFaceSet_Smooth::~VemoElmObjSrcIdxFaceSet_Smooth() = default;

char VemoElmObjSrcIdxFaceSet_Smooth::SmoothType() const { return static_cast<char>(-1); }
