/*
 * Builds an uncompressed bitmap in memory, header fields first and then the pixel rows, with every
 * number stored low byte first. Writing the bytes to disk is a separate step that takes any byte
 * vector.
 */
#include "support/bmp_writer.h"

#include <cstdio>
#include <cstdlib>

namespace harness {

static void Put16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(uint8_t(x));
    v.push_back(uint8_t(x >> 8));
}
static void Put32(std::vector<uint8_t>& v, uint32_t x) {
    Put16(v, x & 0xFFFF);
    Put16(v, x >> 16);
}

std::vector<uint8_t> MakeBmp24(int width, int height, const std::function<Rgb(int, int)>& colour) {
    const int rows = std::abs(height);
    // Each row is padded to a multiple of four bytes: width 3 needs 9 and takes 12, width 4 needs
    // 12 and stays.
    const uint32_t stride = (uint32_t(width) * 3 + 3) & ~3u;
    std::vector<uint8_t> v;
    v.push_back('B');
    v.push_back('M');
    // 54 is the 14-byte file header plus the 40-byte info header, so the pixels start there.
    Put32(v, 54 + stride * uint32_t(rows));
    Put32(v, 0);
    Put32(v, 54);
    Put32(v, 40);
    Put32(v, uint32_t(width));
    Put32(v, uint32_t(height));
    Put16(v, 1);
    Put16(v, 24);
    Put32(v, 0);
    Put32(v, stride * uint32_t(rows));
    Put32(v, 2835);
    Put32(v, 2835);
    Put32(v, 0);
    Put32(v, 0);
    for (int i = 0; i < rows; ++i) {
        const int y = height > 0 ? rows - 1 - i : i; // bottom-up files store the last row first
        for (int x = 0; x < width; ++x) {
            const Rgb c = colour(x, y);
            v.push_back(c.b);
            v.push_back(c.g);
            v.push_back(c.r);
        }
        for (uint32_t pad = uint32_t(width) * 3; pad < stride; ++pad) v.push_back(0);
    }
    return v;
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The file is closed even after a short write, and a failed close counts because buffered
    // bytes may only reach the disk then.
    return std::fclose(f) == 0 && ok;
}

} // namespace harness
