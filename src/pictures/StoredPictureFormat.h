#pragma once

// The form the 1x pictures are stored in among the program's resources, so
// that they can be painted straight from the program's read-only data: a
// 20-byte header, then the rows top-down, each pixel four bytes blue, green,
// red, 0xff (a 32-bit 0xffRRGGBB word on little-endian machines, the layout
// the raster painter copies without conversion). Every number of the header
// is a 32-bit little-endian word. Written at build time by the artwork
// generator (tools/artgen) beside the BMP files. Plain C++: the generator
// includes it too.
//
//   offset  0  magic "QPIX"
//   offset  4  width in pixels
//   offset  8  height in pixels
//   offset 12  pixel format, kStoredPixelFormat
//   offset 16  bytes per line (a multiple of 4, at least 4 x width)
//   offset 20  the rows
//
// The header and every row are a multiple of four bytes, so a file of this
// form is too: packed one after another behind 4-byte length words, as the
// resource compiler packs its files, each file's rows stay 4-byte aligned.

#include <cstdint>

namespace stored_picture {

inline constexpr char kMagic[4] = {'Q', 'P', 'I', 'X'};
inline constexpr std::uint32_t kHeaderSize = 20;
inline constexpr std::uint32_t kPixelFormatBgrx = 1;
inline constexpr std::uint32_t kBytesPerPixel = 4;
// Larger pictures are refused rather than trusted.
inline constexpr std::uint32_t kMaxSide = 16384;

} // namespace stored_picture
