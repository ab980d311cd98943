// Hash table of vertex pairs.
#include "conversion/VemoFirstObjConvPairMap.h"

#include "foundation/VemoConst.h"

VemoFirstObjConvPairMap::VemoFirstObjConvPairMap() : m_Mask(0), m_Shift(0), m_NumUsed(0) {
  Reset(0);
}

void VemoFirstObjConvPairMap::Reset(unsigned long numPair) {
  unsigned long size = 2;
  unsigned int bits = 1;
  while (size < 2 * numPair) {
    size *= 2;
    ++bits;
  }
  m_Slot.reset();
  m_Slot.reset(new TmpSlot[size]);
  for (unsigned long i = 0; i < size; ++i) m_Slot[i].Key = gEmptyKey;
  m_Mask = size - 1;
  m_Shift = 64 - bits;  // the top bits of the 64-bit product
  m_NumUsed = 0;
}

void VemoFirstObjConvPairMap::Reset() {
  m_Slot.reset();
  m_Mask = 0;
  m_Shift = 0;
  m_NumUsed = 0;
}

VemoFirstObjConvPairMap::PairKey VemoFirstObjConvPairMap::Key(unsigned long a, unsigned long b) {
  const PairKey lo = a < b ? a : b, hi = a < b ? b : a;
  return (lo << 32) | hi;
}

// Fibonacci hashing: the high bits of the product spread consecutive vertex numbers. The slot
// number is below the table size, which fits an unsigned long.
unsigned long VemoFirstObjConvPairMap::Home(PairKey key) const {
  return static_cast<unsigned long>((key * UINT64_C(0x9E3779B97F4A7C15)) >> m_Shift);
}

unsigned long& VemoFirstObjConvPairMap::Value(unsigned long a, unsigned long b) {
  const PairKey key = Key(a, b);
  unsigned long i = Home(key);
  while (m_Slot[i].Key != gEmptyKey) {
    if (m_Slot[i].Key == key) return m_Slot[i].Value;
    i = (i + 1) & m_Mask;
  }
  m_Slot[i].Key = key;
  m_Slot[i].Value = gVemoNoElement;
  ++m_NumUsed;
  return m_Slot[i].Value;
}

unsigned long VemoFirstObjConvPairMap::Find(unsigned long a, unsigned long b) const {
  if (m_Slot.get() == nullptr) return gVemoNoElement;
  const PairKey key = Key(a, b);
  unsigned long i = Home(key);
  while (m_Slot[i].Key != gEmptyKey) {
    if (m_Slot[i].Key == key) return m_Slot[i].Value;
    i = (i + 1) & m_Mask;
  }
  return gVemoNoElement;
}
