// VemoMath: the library's read-only constants object (index bytes, the near-zero threshold,
// a few trigonometric values and references to constant vectors, the zero axis pair and the
// unit matrix). One instance, gLocalMath, is built while the library loads.
#pragma once

#include "foundation/VemoAxis2.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoMat3x4.h"
#include "foundation/VemoVec2.h"
#include "foundation/VemoVec3.h"

class ORVALT_SDK_API VemoMath {
 public:
  VemoMath();
  VemoMath(const VemoMath&) = default;  // the copy's references name the same statics
  VemoMath& operator=(const VemoMath&) = delete;

  unsigned char X;
  unsigned char Y;
  unsigned char Z;
  unsigned char U;
  unsigned char V;
  unsigned char NumVec2;
  unsigned char NumVec3;
  unsigned char Main;
  unsigned char Sub;
  unsigned char NumAxis2;
  double Pi;
  double NearZero;
  double SinDeg0;
  double SinDeg30;
  const double& SinDeg60;
  double SinDeg90;
  double CosDeg0;
  const double& CosDeg30;
  double CosDeg60;
  double CosDeg90;
  const VemoVec2& Zero2;
  const VemoVec3& Zero3;
  const VemoVec2& NearZero2;
  const VemoVec3& NearZero3;
  const VemoVec2& MinusNearZero2;
  const VemoVec3& MinusNearZero3;
  const VemoVec3& WorldAxisX;
  const VemoVec3& WorldAxisY;
  const VemoVec3& WorldAxisZ;
  const VemoVec3 (&WorldAxis)[3];
  const VemoAxis2& ZeroAxis2;
  const VemoMat3x4& Mat3x4Unit;

 private:
  void FillStatics() const;

  static bool gIsEnable;
  static double gLocalSinDeg60;
  static double gLocalCosDeg30;
  static VemoVec2 gLocalZero2;
  static VemoVec3 gLocalZero3;
  static VemoVec2 gLocalNearZero2;
  static VemoVec3 gLocalNearZero3;
  static VemoVec2 gLocalMinusNearZero2;
  static VemoVec3 gLocalMinusNearZero3;
  static VemoVec3 gLocalWorldAxisX;
  static VemoVec3 gLocalWorldAxisY;
  static VemoVec3 gLocalWorldAxisZ;
  static VemoVec3 gLocalWorldAxis[3];
  static VemoAxis2 gLocalZeroAxis2;
  static VemoMat3x4 gLocalMat3x4Unit;
};

// The one instance, built at load time.
extern ORVALT_SDK_API const VemoMath gLocalMath;

// A copy of the constants object.
ORVALT_SDK_API const VemoMath gVemoMath();
