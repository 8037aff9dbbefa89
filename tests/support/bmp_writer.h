// Writes small 24-bit bitmap files for tests.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace harness {

struct Rgb {
    uint8_t r, g, b;
};

// A width x height 24-bit BMP whose pixel (x, y) is colour(x, y); top-down when height is negative.
std::vector<uint8_t> MakeBmp24(int width, int height, const std::function<Rgb(int, int)>& colour);
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace harness
