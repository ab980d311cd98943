/*
 * Defines the statics that back VemoMath's reference members and builds the one constants object.
 * Each VemoMath binds its references to these statics; the first construction sets gIsEnable and
 * fills them through FillStatics, so later constructions only bind. gLocalMath, defined below the
 * statics in this file, is that first construction at load time. gVemoMath hands out copies whose
 * references name the same statics.
 */
#include "foundation/VemoMath.h"

#include <cmath>

bool VemoMath::gIsEnable = false;
double VemoMath::gLocalSinDeg60 = 0.0;
double VemoMath::gLocalCosDeg30 = 0.0;
VemoVec2 VemoMath::gLocalZero2;
VemoVec3 VemoMath::gLocalZero3;
VemoVec2 VemoMath::gLocalNearZero2;
VemoVec3 VemoMath::gLocalNearZero3;
VemoVec2 VemoMath::gLocalMinusNearZero2;
VemoVec3 VemoMath::gLocalMinusNearZero3;
VemoVec3 VemoMath::gLocalWorldAxisX;
VemoVec3 VemoMath::gLocalWorldAxisY;
VemoVec3 VemoMath::gLocalWorldAxisZ;
VemoVec3 VemoMath::gLocalWorldAxis[3];
VemoAxis2 VemoMath::gLocalZeroAxis2;
VemoMat3x4 VemoMath::gLocalMat3x4Unit;

VemoMath::VemoMath()
    : X(VemoIndex::X),
      Y(VemoIndex::Y),
      Z(VemoIndex::Z),
      U(VemoIndex::U),
      V(VemoIndex::V),
      NumVec2(VemoIndex::NumVec2),
      NumVec3(VemoIndex::NumVec3),
      Main(VemoIndex::Main),
      Sub(VemoIndex::Sub),
      NumAxis2(VemoIndex::NumAxis2),
      Pi(3.141592653589793),
      NearZero(VemoIndex::NearZero),
      SinDeg0(0.0),
      SinDeg30(0.5),
      SinDeg60(gLocalSinDeg60),
      SinDeg90(1.0),
      CosDeg0(1.0),
      CosDeg30(gLocalCosDeg30),
      CosDeg60(0.5),
      CosDeg90(0.0),
      Zero2(gLocalZero2),
      Zero3(gLocalZero3),
      NearZero2(gLocalNearZero2),
      NearZero3(gLocalNearZero3),
      MinusNearZero2(gLocalMinusNearZero2),
      MinusNearZero3(gLocalMinusNearZero3),
      WorldAxisX(gLocalWorldAxisX),
      WorldAxisY(gLocalWorldAxisY),
      WorldAxisZ(gLocalWorldAxisZ),
      WorldAxis(gLocalWorldAxis),
      ZeroAxis2(gLocalZeroAxis2),
      Mat3x4Unit(gLocalMat3x4Unit) {
  // Only the first construction fills the statics. Copies made by the defaulted copy constructor
  // never reach this body.
  if (gIsEnable) {
    return;
  }
  gIsEnable = true;
  FillStatics();
}

void VemoMath::FillStatics() const {
  // SinDeg60 and CosDeg30 refer to these two statics, so they read 0.0 until this runs.
  gLocalSinDeg60 = std::sin(Pi * 60.0 / 180.0);
  gLocalCosDeg30 = std::cos(Pi * 30.0 / 180.0);

  const auto fill2 = [this](VemoVec2& v, double value) {
    v[X] = value;
    v[Y] = value;
  };
  const auto fill3 = [this](VemoVec3& v, double x, double y, double z) {
    v[X] = x;
    v[Y] = y;
    v[Z] = z;
  };
  fill2(gLocalZero2, 0.0);
  fill3(gLocalZero3, 0.0, 0.0, 0.0);
  fill2(gLocalNearZero2, NearZero);
  fill3(gLocalNearZero3, NearZero, NearZero, NearZero);
  fill2(gLocalMinusNearZero2, -NearZero);
  fill3(gLocalMinusNearZero3, -NearZero, -NearZero, -NearZero);
  fill3(gLocalWorldAxisX, 1.0, 0.0, 0.0);
  fill3(gLocalWorldAxisY, 0.0, 1.0, 0.0);
  fill3(gLocalWorldAxisZ, 0.0, 0.0, 1.0);
  gLocalMat3x4Unit = VemoMat3x4::Unit();
  // These are copies of the single-axis statics, so they must follow the fills above.
  gLocalWorldAxis[0] = gLocalWorldAxisX;
  gLocalWorldAxis[1] = gLocalWorldAxisY;
  gLocalWorldAxis[2] = gLocalWorldAxisZ;
  // This is built from gLocalZero3 after that vector is filled, so both of its vectors are zero.
  gLocalZeroAxis2 = VemoAxis2(gLocalZero3, gLocalZero3);
}

const VemoMath gLocalMath;

const VemoMath gVemoMath() { return gLocalMath; }
