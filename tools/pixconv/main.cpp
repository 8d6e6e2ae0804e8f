// quinarelle-pixconv OUTPUT_DIR BMP...
//     Writes each BMP file as OUTPUT_DIR/<name>.pix, the stored picture form
//     the program paints from without decoding (widgets/StoredPictureFormat.h).
//     Fails, writing nothing more, at the first file it cannot read, convert
//     or write.
#include "BmpToStoredPicture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

bool ReadFile(const std::filesystem::path& path, std::vector<unsigned char>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool WriteFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    return bool(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: quinarelle-pixconv OUTPUT_DIR BMP...\n");
        return 2;
    }
    const std::filesystem::path outputDir(argv[1]);
    std::error_code error;
    std::filesystem::create_directories(outputDir, error);
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path input(argv[i]);
        std::vector<unsigned char> bmp;
        if (!ReadFile(input, bmp)) {
            std::fprintf(stderr, "quinarelle-pixconv: cannot read %s\n", argv[i]);
            return 1;
        }
        const StoredPictureResult picture = BmpToStoredPicture(bmp);
        if (picture.bytes.empty()) {
            std::fprintf(stderr, "quinarelle-pixconv: %s: %s\n", argv[i], picture.error.c_str());
            return 1;
        }
        const std::filesystem::path output = outputDir / input.stem().concat(".pix");
        if (!WriteFile(output, picture.bytes)) {
            std::fprintf(stderr, "quinarelle-pixconv: cannot write %s\n", output.string().c_str());
            return 1;
        }
    }
    return 0;
}
