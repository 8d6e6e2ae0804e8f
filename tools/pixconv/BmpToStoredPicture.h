#pragma once

#include <string>
#include <vector>

// Turns an uncompressed 24-bit BMP file (rows bottom-up or top-down, each row
// padded to four bytes) into the stored picture form of
// src/widgets/StoredPictureFormat.h. On malformed or unsupported input the
// result is empty and `error` says why.
struct StoredPictureResult {
    std::vector<unsigned char> bytes;
    std::string error;
};

StoredPictureResult BmpToStoredPicture(const std::vector<unsigned char>& bmp);
