// VemoError: a fixed-size error text of 1024 characters, zero-terminated within them.
#pragma once

#include "foundation/VemoExport.h"

class ORVALT_SDK_API VemoError {
 public:
  static constexpr unsigned long NumText = 1024;

  constexpr VemoError() : Text{} {}
  VemoError(const VemoError& other) = default;
  VemoError& operator=(const VemoError& other);  // copies all 1024 characters

  // Does nothing: no stage of the library asserts through this hook.
  static void ASSERT(bool condition, const char* file, int line);

  char Text[NumText];
};
