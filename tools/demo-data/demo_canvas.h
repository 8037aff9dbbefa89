// The drawing surface every placeholder picture is painted on: a sheet of RGB pixels, three bytes
// (red, green, blue) a pixel, top row first, and the plain shapes drawn into it. Points outside the
// sheet are left out.
#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace demo {

struct Rgb {
    uint8_t r, g, b;
};

constexpr Rgb KEY = {0, 0, 143}; // the colour key: the game draws nothing where it lies

struct Canvas {
    int width, height;
    uint8_t* rgb;

    void Set(int x, int y, Rgb c) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        uint8_t* p = rgb + (size_t(y) * size_t(width) + size_t(x)) * 3;
        p[0] = c.r, p[1] = c.g, p[2] = c.b;
    }
    // A filled rectangle, right and bottom excluded.
    void Fill(int x0, int y0, int x1, int y1, Rgb c) const {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) Set(x, y, c);
    }
    // The rectangle's edges, `thick` pixels inwards.
    void Outline(int x0, int y0, int x1, int y1, Rgb c, int thick = 1) const {
        for (int t = 0; t < thick; ++t) {
            for (int x = x0; x < x1; ++x) Set(x, y0 + t, c), Set(x, y1 - 1 - t, c);
            for (int y = y0; y < y1; ++y) Set(x0 + t, y, c), Set(x1 - 1 - t, y, c);
        }
    }
    // A filled disc of radius r about (cx, cy): the pixels whose centres lie within it.
    void Disc(double cx, double cy, double r, Rgb c) const {
        for (int y = int(cy - r) - 1; y <= int(cy + r) + 1; ++y)
            for (int x = int(cx - r) - 1; x <= int(cx + r) + 1; ++x)
                if ((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy) <= r * r) Set(x, y, c);
    }
    // A round-ended stroke, discs of radius r along the line from (x0, y0) to (x1, y1).
    void Bar(double x0, double y0, double x1, double y1, double r, Rgb c) const {
        const int steps = int(std::hypot(x1 - x0, y1 - y0) * 2) + 1;
        for (int k = 0; k <= steps; ++k) Disc(x0 + (x1 - x0) * k / steps, y0 + (y1 - y0) * k / steps, r, c);
    }
    // A ring about (cx, cy) from radius r - thick to r.
    void Ring(double cx, double cy, double r, double thick, Rgb c) const {
        for (int y = int(cy - r) - 1; y <= int(cy + r) + 1; ++y)
            for (int x = int(cx - r) - 1; x <= int(cx + r) + 1; ++x) {
                const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                if (d <= r && d >= r - thick) Set(x, y, c);
            }
    }
    // A filled ellipse of radii rx, ry about (cx, cy).
    void Ellipse(double cx, double cy, double rx, double ry, Rgb c) const {
        for (int y = int(cy - ry) - 1; y <= int(cy + ry) + 1; ++y)
            for (int x = int(cx - rx) - 1; x <= int(cx + rx) + 1; ++x) {
                const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
                if (u * u + v * v <= 1) Set(x, y, c);
            }
    }
};

} // namespace demo
