/*
 * Copies the whole 1024-character buffer; the assert hook ignores its arguments.
 */
#include "foundation/VemoError.h"

#include <cstring>

VemoError& VemoError::operator=(const VemoError& other) {
  if (this != &other) {
    std::memcpy(Text, other.Text, NumText);
  }
  return *this;
}

void VemoError::ASSERT(bool, const char*, int) {}
