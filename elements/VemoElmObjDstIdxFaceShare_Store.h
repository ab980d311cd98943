// VemoElmObjDstIdxFaceShare_Store: the storage of one array of the output mesh, kept from one
// sizing to the next so that a mesh written again in the same place takes no fresh memory.
#pragma once

#include <memory>

// Owns one array and knows how many elements it holds. Sizing is done in two steps so that an
// owner of several arrays can make all the new ones before it gives up any old one: Fresh makes
// a new array only where the kept one is too small, Keep puts it in place. Not copyable: the
// owning parts copy their contents themselves.
template <class T>
class VemoElmObjDstIdxFaceShare_Store {
 public:
  VemoElmObjDstIdxFaceShare_Store() = default;
  VemoElmObjDstIdxFaceShare_Store(const VemoElmObjDstIdxFaceShare_Store&) = delete;
  VemoElmObjDstIdxFaceShare_Store& operator=(const VemoElmObjDstIdxFaceShare_Store&) = delete;

  // The array, or null before the first sizing.
  T* Get() const { return m_Data.get(); }

  // A new array of n elements (unset) when the kept one holds fewer, or when there is none and
  // mustExist is set (an array of no elements still exists); null when the kept one serves.
  std::unique_ptr<T[]> Fresh(unsigned long n, bool mustExist = false) const {
    const bool fits = m_Data != nullptr ? n <= m_Capacity : n == 0 && !mustExist;
    return std::unique_ptr<T[]>(fits ? nullptr : new T[n]);
  }
  // Puts an array of n elements that Fresh made in place of the kept one; null keeps it.
  void Keep(std::unique_ptr<T[]> fresh, unsigned long n) noexcept {
    if (!fresh) return;
    m_Data = std::move(fresh);
    m_Capacity = n;
  }
  // Frees the array.
  void Reset() noexcept {
    m_Data.reset();
    m_Capacity = 0;
  }

 private:
  std::unique_ptr<T[]> m_Data;
  unsigned long m_Capacity = 0;
};
