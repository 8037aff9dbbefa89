// Each effect gets a simple shape of its own in every frame the game shows, on the colour key:
// growing fire balls for explosions, grey smoke for a defeat, stars for hits, rings for pops and
// bubbles, clouds for puffs and dust, streaks for jets, blasts and dashes, glowing discs for the
// release and healing bursts. The last boss's two lower rings burn blue where the upper two burn
// orange, and its fireball rising from the depth trails its flame below.
#include "demo_pictures_effects.h"
#include "demo_canvas.h"

#include <cmath>

#include "platform/asset_manifest.h"

namespace {

using demo::KEY;
using demo::Rgb;

struct Canvas : demo::Canvas {
    // A star of `arms` rays of length r about (cx, cy).
    void Star(double cx, double cy, double r, int arms, double half, Rgb c) const {
        for (int k = 0; k < arms; ++k) {
            const double a = k * 6.2831853 / arms;
            Bar(cx, cy, cx + r * std::cos(a), cy + r * std::sin(a), half, c);
        }
    }
    // A cloud of three overlapping discs in a w x h frame at (l, t), scaled by s (0 to 1).
    void Cloud(int l, int t, int w, int h, double s, Rgb rim, Rgb body) const {
        static constexpr double LOBES[3][3] = {{-0.45, 0.15, 0.55}, {0.45, 0.15, 0.55}, {0, -0.2, 0.7}};
        const double cx = l + w / 2.0, cy = t + h / 2.0, r = std::fmin(w, h) / 2.0 * s;
        for (const auto& p : LOBES) Disc(cx + p[0] * r, cy + p[1] * r, p[2] * r, rim);
        for (const auto& p : LOBES) Disc(cx + p[0] * r, cy + p[1] * r, p[2] * r * 0.75, body);
    }
    // A frame cleared to the colour key.
    void Clear(int l, int t, int w, int h) const { Fill(l, t, l + w, t + h, KEY); }
};

Rgb Mix(Rgb a, Rgb b, double f) {
    const auto m = [f](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * f)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

const Rgb WHITE = {255, 255, 255};
const Rgb FIRE = {245, 120, 30}, FIRE_CORE = {255, 235, 120};
const Rgb SMOKE = {150, 150, 160}, SMOKE_LIGHT = {215, 215, 225};
const Rgb GOLD = {255, 215, 80};

// --- the first effect sheet ----------------------------------------------------------------------

// Four 32 x 32 frames side by side from (left, top); paint(frame, l, t).
template <typename Paint> void Row(const Canvas& c, int left, int top, int frames, Paint paint) {
    for (int f = 0; f < frames; ++f) {
        c.Clear(left + 32 * f, top, 32, 32);
        paint(f, left + 32 * f, top);
    }
}

void PaintEffectSheet1(const Canvas& c) {
    // Explosions: a ball of fire that swells and breaks into smoke; the second kind burns blue.
    for (int kind = 0; kind < 2; ++kind) {
        const Rgb rim = kind ? Rgb{70, 130, 255} : FIRE;
        const Rgb core = kind ? Rgb{220, 240, 255} : FIRE_CORE;
        Row(c, 128 * kind, 0, 4, [&](int f, int l, int t) {
            const double r = 6 + 3.2 * f;
            c.Disc(l + 16, t + 16, r, f == 3 ? Mix(rim, SMOKE, 0.6) : rim);
            c.Disc(l + 16, t + 16, r * (f == 3 ? 0.35 : 0.6), core);
        });
    }
    // A defeat: grey smoke that spreads and thins.
    Row(c, 0, 32, 4, [&](int f, int l, int t) {
        c.Cloud(l, t, 32, 32, 0.5 + 0.16 * f, SMOKE, Mix(SMOKE_LIGHT, KEY, 0.1 * f));
    });
    // A hit: a yellow star that shrinks.
    Row(c, 128, 32, 4, [&](int f, int l, int t) {
        c.Star(l + 16, t + 16, 14 - 3 * f, 8, 1.4, GOLD);
        c.Disc(l + 16, t + 16, 4 - 0.6 * f, WHITE);
    });
    // Sparks: four white points that fly apart (the third frame doubles as the muzzle flash).
    Row(c, 0, 96, 4, [&](int f, int l, int t) {
        const double d = 3 + 3 * f;
        for (int k = 0; k < 4; ++k) {
            const double a = 0.785 + k * 1.5708;
            c.Disc(l + 16 + d * std::cos(a), t + 16 + d * std::sin(a), 2.2 - 0.3 * f,
                   k % 2 ? FIRE_CORE : WHITE);
        }
        if (f == 2) c.Disc(l + 16, t + 16, 5, FIRE_CORE);
    });
    // The second hit: a white ring that widens.
    Row(c, 128, 96, 4, [&](int f, int l, int t) { c.Ring(l + 16, t + 16, 6 + 3 * f, 2, WHITE); });
    // A shot's pop: a small ring of the shot's light.
    Row(c, 0, 128, 4, [&](int f, int l, int t) { c.Ring(l + 16, t + 16, 4 + 3 * f, 1.6, {255, 240, 170}); });
    // The flash: a white glare that shrinks (its last frame is the first sparkle, painted elsewhere).
    Row(c, 128, 160, 4, [&](int f, int l, int t) {
        c.Disc(l + 16, t + 16, 13 - 3 * f, Mix(WHITE, {255, 250, 200}, 0.3));
        c.Star(l + 16, t + 16, 15 - 3 * f, 4, 0.8, WHITE);
    });
    // Puffs: a white cloud in four sizes.
    Row(c, 0, 192, 4, [&](int f, int l, int t) {
        c.Cloud(l, t, 32, 32, 0.9 - 0.15 * f, {190, 200, 215}, WHITE);
    });
    // Bubbles: a clear ring with a shine, swelling.
    Row(c, 128, 192, 4, [&](int f, int l, int t) {
        c.Ring(l + 16, t + 16, 14 - 2 * f, 1.6, {150, 210, 255});
        c.Disc(l + 11, t + 11, 2, WHITE);
    });
    // Dust: a brown cloud that rises and fades.
    Row(c, 0, 224, 4, [&](int f, int l, int t) {
        c.Cloud(l, t, 32, 32, 0.8 - 0.12 * f, {120, 90, 60}, Mix({185, 150, 110}, KEY, 0.12 * f));
    });
    // The laser's sparks: cyan points.
    Row(c, 128, 224, 4, [&](int f, int l, int t) {
        c.Star(l + 16, t + 16, 10 - 2 * f, 6, 1, {110, 255, 255});
        c.Disc(l + 16, t + 16, 2.5, WHITE);
    });
}

// --- the second effect sheet ---------------------------------------------------------------------

// The four letters of the life labels, 3 x 5 cells.
void Glyph(const Canvas& c, int x, int y, char ch, int scale, Rgb col) {
    const char* rows = nullptr;
    switch (ch) {
    case '1': rows = "010110010010111"; break;
    case '3': rows = "111001111001111"; break;
    case 'U': rows = "101101101101111"; break;
    case 'P': rows = "111101111100100"; break;
    default: return;
    }
    for (int r = 0; r < 5; ++r)
        for (int k = 0; k < 3; ++k)
            if (rows[3 * r + k] == '1')
                c.Fill(x + k * scale, y + r * scale, x + (k + 1) * scale, y + (r + 1) * scale, col);
}

void Label(const Canvas& c, int l, int t, const char* text, Rgb col) {
    c.Clear(l, t, 32, 24);
    c.Fill(l + 1, t + 4, l + 31, t + 20, {40, 30, 60});
    int x = l + 3;
    for (const char* p = text; *p; ++p, x += 7) Glyph(c, x, t + 7, *p, 2, col);
}

// A glowing disc in a square frame of side s at (l, t).
void Glow(const Canvas& c, int l, int t, int s, Rgb rim, Rgb core) {
    c.Clear(l, t, s, s);
    c.Disc(l + s / 2.0, t + s / 2.0, s / 2.0 - 1, rim);
    c.Disc(l + s / 2.0, t + s / 2.0, s / 3.0, core);
}

// A horizontal streak in a w x h frame at (l, t), fading toward its tail on the left.
void Streak(const Canvas& c, int l, int t, int w, int h, Rgb head, Rgb tail) {
    c.Clear(l, t, w, h);
    for (int x = 0; x < w; ++x) {
        const double f = double(x) / w;
        const double half = (h / 2.0 - 1) * (0.3 + 0.7 * f);
        c.Fill(l + x, int(t + h / 2.0 - half), l + x + 1, int(t + h / 2.0 + half) + 1, Mix(tail, head, f));
    }
}

void PaintEffectSheet2(const Canvas& c) {
    Label(c, 0, 0, "1UP", {120, 255, 140});
    Label(c, 32, 0, "3UP", {255, 220, 90});
    // The healing burst: green glows of 16, 32, 48 and 64 px; the healing sparkle's four frames.
    const int heal[4][2] = {{64, 16}, {80, 32}, {112, 48}, {160, 64}};
    for (const auto& h : heal) Glow(c, h[0], 0, h[1], {90, 230, 120}, {220, 255, 220});
    for (int f = 0; f < 4; ++f) {
        c.Clear(224, 32 * f, 32, 32);
        c.Star(240, 32 * f + 16, 10 - 2 * f, 4, 1.2, {150, 255, 170});
        c.Disc(240, 32 * f + 16, 3, WHITE);
    }
    // Jets: a flame streak 16, 32, 48 and 64 px long.
    const int jets[4][2] = {{0, 16}, {16, 32}, {48, 48}, {96, 64}};
    for (const auto& j : jets) Streak(c, j[0], 64, j[1], 16, {255, 240, 160}, {240, 110, 30});
    // The release burst: pink glows of 16, 32, 48 and 64 px.
    const int burst[4][2] = {{0, 16}, {16, 32}, {48, 48}, {96, 64}};
    for (const auto& b : burst) Glow(c, b[0], 80, b[1], {255, 120, 200}, {255, 230, 245});
    // A block's fragment and a shard.
    c.Clear(0, 96, 16, 16);
    c.Fill(3, 99, 13, 109, {170, 120, 60});
    c.Outline(3, 99, 13, 109, {100, 65, 30});
    c.Clear(0, 112, 16, 16);
    c.Disc(8, 120, 4, {200, 230, 255});
    // Plasma: four pink crackles 64 x 16.
    for (int f = 0; f < 4; ++f) {
        const int t = 64 + 16 * f;
        c.Clear(160, t, 64, 16);
        for (int x = 0; x < 62; x += 2) {
            const double y = 8 + 5 * std::sin(x * 0.5 + f * 1.7);
            c.Disc(161 + x, t + y, 1.2, {255, 140, 240});
        }
    }
    // Wide blasts: 32 x 16, 64 x 16, 96 x 32 and 128 x 32.
    const int blasts[4][4] = {{0, 128, 32, 16}, {32, 128, 64, 16}, {0, 144, 96, 32}, {96, 144, 128, 32}};
    for (const auto& b : blasts) {
        c.Clear(b[0], b[1], b[2], b[3]);
        for (int k = 0; k < 3; ++k)
            c.Disc(b[0] + b[2] * (k + 1) / 4.0, b[1] + b[3] / 2.0, b[3] / 2.0 - 1, k == 1 ? FIRE_CORE : FIRE);
    }
    // Dash lines: 32 x 16, 64 x 32 and 80 x 48, white speed lines.
    const int dashes[3][4] = {{0, 208, 32, 16}, {32, 192, 64, 32}, {96, 176, 80, 48}};
    for (const auto& d : dashes) {
        c.Clear(d[0], d[1], d[2], d[3]);
        for (int k = 1; k <= 3; ++k) {
            const int y = d[1] + d[3] * k / 4;
            c.Fill(d[0] + d[2] * k / 8, y, d[0] + d[2] - 2, y + 2, Mix(WHITE, KEY, 0.15 * (k - 1)));
        }
    }
    // Ice sparkles: four pale blue stars that shrink.
    for (int f = 0; f < 4; ++f) {
        c.Clear(32 * f, 224, 32, 32);
        c.Star(32 * f + 16, 240, 12 - 2.5 * f, 6, 1, {190, 230, 255});
    }
    // The G chip's two frames: a gold coin with a G, face on and edge on.
    for (int k = 0; k < 2; ++k) {
        const int l = 128 + 32 * k;
        c.Clear(l, 224, 32, 32);
        const double w = k ? 6 : 12;
        for (int y = 226; y < 254; ++y)
            for (int x = l; x < l + 32; ++x) {
                const double dx = (x + 0.5 - l - 16) / w, dy = (y + 0.5 - 240) / 13.0;
                if (dx * dx + dy * dy <= 1) c.Set(x, y, dx * dx + dy * dy > 0.7 ? Rgb{190, 140, 20} : GOLD);
            }
        if (!k) {
            c.Fill(l + 12, 234, l + 20, 236, {150, 100, 10});
            c.Fill(l + 11, 234, l + 13, 246, {150, 100, 10});
            c.Fill(l + 12, 244, l + 20, 246, {150, 100, 10});
            c.Fill(l + 18, 240, l + 20, 246, {150, 100, 10});
            c.Fill(l + 16, 240, l + 20, 242, {150, 100, 10});
        }
    }
}

// --- the first sprite sheet: the last boss's lower rings and rising fireball --------------------

void Flame(const Canvas& c, int l, int t, int r, int b, Rgb outer, Rgb inner) {
    const double w = (r - l) / 2.0;
    c.Disc(l + w, b - w, w, outer);
    c.Bar(l + w, b - w, l + w, t + 2, w / 3, outer);
    c.Disc(l + w, b - w * 0.8, w * 0.5, inner);
}

void PaintFearSprites(const Canvas& c) {
    // The upper rings' flames and balls sit in rows 80 to 128; the lower rings read the same frames
    // 48 px further down, and the wind flames the lower balls.
    const Rgb outer = {60, 110, 240}, inner = {200, 235, 255};
    // Above the upper flames, the rows their 48 px frames reach into stay see-through.
    c.Fill(0, 80, 112, 88, KEY);
    c.Fill(0, 128, 256, 176, KEY);
    Flame(c, 0, 128, 32, 176, outer, inner);
    Flame(c, 32, 128, 64, 176, outer, inner);
    Flame(c, 64, 136, 88, 176, outer, inner);
    Flame(c, 88, 144, 104, 176, outer, inner);
    Flame(c, 104, 160, 112, 176, outer, inner);
    for (int f = 0; f < 4; ++f) Flame(c, 128 + 32 * f, 144 + 2 * (f % 2), 160 + 32 * f, 176, outer, inner);
    // The fireball on its way up: the ball on top, its flame trailing below, in two flickers.
    for (int k = 0; k < 2; ++k) {
        const int l = 320 + 32 * k;
        c.Clear(l, 192, 32, 40);
        c.Bar(l + 16, 204, l + 16, 230 - 3 * k, 5, FIRE);
        c.Disc(l + 16, 204, 11, FIRE);
        c.Disc(l + 16, 203, 6, FIRE_CORE);
    }
}

} // namespace

void PaintEffectPicture(int slot, int width, int height, uint8_t* rgb) {
    const Canvas c{{width, height, rgb}};
    if (slot == PIC_EFFECT_1 && width >= 256 && height >= 256) PaintEffectSheet1(c);
    if (slot == PIC_EFFECT_2 && width >= 256 && height >= 256) PaintEffectSheet2(c);
    if (slot == PIC_SPRITES_1 && width >= 384 && height >= 232) PaintFearSprites(c);
}
