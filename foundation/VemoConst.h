// Marker values for missing numbers: all bits set in the field's width.
#pragma once

// A missing face, vertex or table entry in an element-number field (unsigned long is 64 bits
// wide here, so the marker is spelled out instead of taken as ~0UL).
constexpr unsigned long gVemoNoElement = 0xFFFFFFFFUL;
// A missing corner or an invalid count in a 16-bit field.
constexpr unsigned short gVemoNoShort = 0xFFFF;
// An unset slot, level, kind or sub-type, or an invalid count, in a one-byte field.
constexpr unsigned char gVemoNoByte = 0xFF;
