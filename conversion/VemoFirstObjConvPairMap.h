// VemoFirstObjConvPairMap: a hash table from an unordered pair of vertex numbers to one number,
// the lookup that keeps the crease-pair matching of the first conversion linear.
#pragma once

#include <boost/scoped_array.hpp>
#include <cstdint>

#include "foundation/VemoExport.h"

// Open addressing with linear probing over a power-of-two table kept at most half full. Owns
// its table; copying is refused (a working table of one conversion stage).
class ORVALT_SDK_API VemoFirstObjConvPairMap {
 public:
  VemoFirstObjConvPairMap();
  VemoFirstObjConvPairMap(const VemoFirstObjConvPairMap&) = delete;
  VemoFirstObjConvPairMap& operator=(const VemoFirstObjConvPairMap&) = delete;

  // Empties the table and makes room for up to numPair distinct pairs.
  void Reset(unsigned long numPair);
  // Frees the table.
  void Reset();

  // The number kept for the pair {a, b}; a pair not yet in the table is added with
  // gVemoNoElement. a and b differ and are below 0xFFFFFFFF; at most numPair pairs are added.
  unsigned long& Value(unsigned long a, unsigned long b);
  // The number kept for {a, b}, or gVemoNoElement when the pair is not in the table.
  unsigned long Find(unsigned long a, unsigned long b) const;
  // No pair has been added since the last Reset.
  bool IsEmpty() const { return m_NumUsed == 0; }

 private:
  // Both numbers of a pair in one key, 64 bits wide whatever the width of unsigned long.
  using PairKey = std::uint64_t;

  struct TmpSlot {
    PairKey Key;  // gEmptyKey for a free slot
    unsigned long Value;
  };

  // The lower number in the high 32 bits, the higher in the low 32: a pair of equal numbers,
  // and so the key 0, never occurs.
  static PairKey Key(unsigned long a, unsigned long b);
  unsigned long Home(PairKey key) const;

  static constexpr PairKey gEmptyKey = 0;

  boost::scoped_array<TmpSlot> m_Slot;
  unsigned long m_Mask;
  unsigned int m_Shift;
  unsigned long m_NumUsed;
};
