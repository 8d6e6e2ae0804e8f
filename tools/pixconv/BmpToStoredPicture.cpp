#include "BmpToStoredPicture.h"

#include "pictures/StoredPictureFormat.h"

#include <cstdint>
#include <cstring>

namespace {

std::uint32_t U32(const std::vector<unsigned char>& data, std::size_t at) {
    return std::uint32_t(data[at]) | std::uint32_t(data[at + 1]) << 8 | std::uint32_t(data[at + 2]) << 16 |
           std::uint32_t(data[at + 3]) << 24;
}

std::uint16_t U16(const std::vector<unsigned char>& data, std::size_t at) {
    return std::uint16_t(data[at] | data[at + 1] << 8);
}

void PutU32(std::vector<unsigned char>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<unsigned char>(value >> shift));
}

StoredPictureResult Refuse(std::string why) { return {{}, std::move(why)}; }

} // namespace

StoredPictureResult BmpToStoredPicture(const std::vector<unsigned char>& bmp) {
    using namespace stored_picture;
    constexpr std::size_t kFileHeader = 14, kInfoHeader = 40;
    if (bmp.size() < kFileHeader + kInfoHeader)
        return Refuse("shorter than a BMP header");
    if (bmp[0] != 'B' || bmp[1] != 'M')
        return Refuse("not a BMP file");
    const std::uint32_t offset = U32(bmp, 10);
    const std::uint32_t infoSize = U32(bmp, 14);
    const std::int32_t width = std::int32_t(U32(bmp, 18));
    const std::int32_t signedHeight = std::int32_t(U32(bmp, 22));
    if (infoSize < kInfoHeader)
        return Refuse("an old-style BMP header");
    if (U16(bmp, 26) != 1 || U16(bmp, 28) != 24)
        return Refuse("not 24 bits per pixel");
    if (U32(bmp, 30) != 0)
        return Refuse("compressed");
    // A negative height marks rows stored top-down.
    const bool bottomUp = signedHeight > 0;
    const std::int64_t height = bottomUp ? std::int64_t(signedHeight) : -std::int64_t(signedHeight);
    if (width <= 0 || height <= 0 || std::uint32_t(width) > kMaxSide || height > kMaxSide)
        return Refuse("width or height out of range");
    const std::uint64_t rowBytes = (std::uint64_t(width) * 3 + 3) / 4 * 4;
    if (offset < kFileHeader + infoSize || std::uint64_t(offset) + rowBytes * std::uint64_t(height) > bmp.size())
        return Refuse("pixel data outside the file");

    const std::uint32_t bytesPerLine = std::uint32_t(width) * kBytesPerPixel;
    StoredPictureResult result;
    std::vector<unsigned char>& out = result.bytes;
    out.reserve(kHeaderSize + std::size_t(bytesPerLine) * std::size_t(height));
    out.insert(out.end(), std::begin(kMagic), std::end(kMagic));
    PutU32(out, std::uint32_t(width));
    PutU32(out, std::uint32_t(height));
    PutU32(out, kPixelFormatBgrx);
    PutU32(out, bytesPerLine);
    for (std::int64_t y = 0; y < height; ++y) {
        const std::int64_t stored = bottomUp ? height - 1 - y : y;
        const unsigned char* in = bmp.data() + offset + rowBytes * std::uint64_t(stored);
        for (std::int32_t x = 0; x < width; ++x, in += 3)
            out.insert(out.end(), {in[0], in[1], in[2], 0xff});
    }
    return result;
}
