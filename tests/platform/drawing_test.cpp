// Sprite, line and text drawing into the back buffer, and picture loading.
#include <gtest/gtest.h>

#include "hero/player_move.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "support/bmp_writer.h"
#include "support/harness.h"
#include "sys/record.h"
#include "world/screen_shake.h"

namespace {

// Boots the platform over a temporary folder and gives each test a 640 x 64 picture of its own,
// outside the game's slots. Tests draw from it and then look at the recorded blits, at the back
// buffer's pixels, or at both. The fixture owns the surface and frees it in TearDown.
class Drawing : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(harness::Boot(harness::TempFolder("drawing")));
        slot.surface = SysCreateSurface(640, 64);
        // Comes after the surface is made, because the key is stored in the surface too, as its
        // 16-bit value.
        SetPictureColorKey(&slot, PICTURE_COLOR_KEY);
        g_sysRecord.enabled = true;
        // Starts every test with an empty record, so that blits[0] is the test's own first draw.
        g_sysRecord.Clear();
    }
    void TearDown() override { SysFreeSurface(slot.surface); }
    PictureSlot slot;
};

} // namespace

// A sprite over the left or top edge loses that part of its source and is drawn at 0: x = -10
// leaves source columns 10 to 32. Over the right or bottom edge the source's far side moves in: x
// = 630 leaves 640 - 630 = 10 columns.
TEST_F(Drawing, SpritesAreClippedToTheScreenByTrimmingTheSource) {
    struct Case {
        int x, y;
        bool drawn;
        SysRect rect;
        int toX, toY;
    } cases[] = {
        {-10, 0, true, {10, 0, 32, 32}, 0, 0},
        {630, 0, true, {0, 0, 10, 32}, 630, 0},
        {700, 0, false, {}, 0, 0},
        {-100, 0, false, {}, 0, 0},
        {0, -10, true, {0, 10, 32, 32}, 0, 0},
        {0, 470, true, {0, 0, 32, 10}, 0, 470},
        {0, 500, false, {}, 0, 0},
        {0, -100, false, {}, 0, 0},
        {-10, -10, true, {10, 10, 32, 32}, 0, 0},
    };
    for (const Case& c : cases) {
        g_sysRecord.Clear();
        DrawSprite(c.x, c.y, &slot, 0, 0, 32, 32);
        // A sprite wholly off the screen may leave no record or one marked as not drawn; both
        // count as nothing drawn.
        const bool drewSomething = !g_sysRecord.blits.empty() && g_sysRecord.blits[0].drawn;
        EXPECT_EQ(drewSomething, c.drawn) << c.x << "," << c.y;
        if (!c.drawn || g_sysRecord.blits.empty()) continue;
        const SysBlitRecord& b = g_sysRecord.blits[0];
        EXPECT_EQ(b.rect.left, c.rect.left) << c.x << "," << c.y;
        EXPECT_EQ(b.rect.top, c.rect.top) << c.x << "," << c.y;
        EXPECT_EQ(b.rect.right, c.rect.right) << c.x << "," << c.y;
        EXPECT_EQ(b.rect.bottom, c.rect.bottom) << c.x << "," << c.y;
        EXPECT_EQ(b.x, c.toX);
        EXPECT_EQ(b.y, c.toY);
    }
}

// Pixel for pixel: a sprite cut by each edge and corner shows exactly its visible part in place,
// its key pixels leaving the screen as it was, and nothing beyond it.
TEST_F(Drawing, ClippedSpritesShowTheirVisiblePixelsInPlace) {
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 640; ++x) {
            const bool key = (x * 3 + y) % 11 < 3;
            // Pixels other than the key have their top bit set, so none can equal the key 0x0011.
            // The screen pattern reaches at most 639 + 479 * 3 = 2076, below 0x8000, so a sprite
            // pixel can't be mistaken for background either.
            SysSurfaceRow(slot.surface, y)[x] = key ? 0x0011 : uint16_t(0x8000 | (x * 5 + y * 641));
        }
    }
    auto paintScreen = [] {
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) SysSurfaceRow(g_backBuffer, y)[x] = uint16_t(x + y * 3);
    };
    // The sprite starts away from the picture's corner, so a clip that forgets the source offset
    // shows the wrong pixels.
    const int left = 40, top = 8; // the sprite: 32 x 32 from (40, 8)
    // Covers each edge, two opposite corners, the single columns left at x = -31 and x = 639, and
    // one place with no clipping at all.
    const struct {
        int x, y;
    } places[] = {{-10, 100}, {630, 100}, {200, -10}, {200, 470}, {-10, -10},
                  {625, 465}, {-31, 20},  {639, 20},  {300, 200}};
    for (const auto& p : places) {
        // Repainted for each place, since the sprite drawn before has changed the screen.
        paintScreen();
        DrawSprite(p.x, p.y, &slot, left, top, left + 32, top + 32);
        // The whole screen is compared, not just the sprite's area, so a pixel written outside it
        // is caught.
        for (int sy = 0; sy < 480; ++sy) {
            for (int sx = 0; sx < 640; ++sx) {
                uint16_t want = uint16_t(sx + sy * 3);
                const int u = sx - p.x, v = sy - p.y; // the sprite's own column and row
                if (u >= 0 && u < 32 && v >= 0 && v < 32) {
                    // For the sprite at (-10, 100), screen pixel (0, 100) gives u = 10 and v = 0,
                    // so picture pixel (50, 8). It isn't a key pixel, so the screen must show
                    // 0x8000 | (250 + 5128) = 0x9502.
                    const uint16_t source = SysSurfaceRow(slot.surface, top + v)[left + u];
                    if (source != 0x0011) want = source;
                }
                ASSERT_EQ(harness::Pixel(sx, sy), want)
                    << "sprite at " << p.x << "," << p.y << ": " << sx << "," << sy;
            }
        }
    }
}

TEST_F(Drawing, EmptySlotsAndRectanglesOutsideThePictureDrawNothing) {
    PictureSlot empty;
    DrawSprite(10, 10, &empty, 0, 0, 32, 32);
    EXPECT_TRUE(g_sysRecord.blits.empty());

    // White, so that any part drawn by mistake would show on the black screen.
    SysFillRect(slot.surface, SysRect{0, 0, 640, 64}, 0xFFFF);
    DrawSprite(10, 10, &slot, 600, 0, 680, 32); // runs past the picture's right edge
    DrawSprite(10, 10, &slot, 0, 40, 32, 80);   // runs past its bottom
    DrawSprite(10, 10, &slot, 5, 5, 5, 20);     // empty
    // These calls may be recorded, but none may be marked as drawn; a source rectangle that leaves
    // the picture is refused whole, not trimmed to fit.
    for (const SysBlitRecord& b : g_sysRecord.blits) EXPECT_FALSE(b.drawn);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) ASSERT_EQ(harness::Pixel(x, y), 0) << x << "," << y;
}

TEST_F(Drawing, TheColourKeyIsTheSurfaceValueOfTheKeyColour) {
    EXPECT_EQ(slot.colorKey, PICTURE_COLOR_KEY);
    // Blue keeps its top five bits in this format: 143 >> 3 = 17 = 0x11.
    EXPECT_EQ(slot.surface->colorKey, 0x0011); // RGB(0, 0, 143) in RGB565
    SysFillRect(slot.surface, SysRect{0, 0, 2, 1}, 0xF800);
    // Only the second of the two pixels becomes the key colour, so one draw shows both a copied
    // and a skipped pixel.
    SysSurfaceRow(slot.surface, 0)[1] = 0x0011;
    SysFillRect(g_backBuffer, SysRect{0, 0, 640, 480}, 0x07E0);
    DrawSprite(100, 100, &slot, 0, 0, 2, 1);
    EXPECT_EQ(harness::Pixel(100, 100), 0xF800);
    EXPECT_EQ(harness::Pixel(101, 100), 0x07E0); // keyed out: the background stays
}

TEST_F(Drawing, WorldAndParallaxPositionsFollowTheCameraAndShake) {
    struct Case {
        double camX, camY;
        int shake;
        bool parallax;
        int worldX, worldY;
        int screenX, screenY;
    } cases[] = {
        {319.0, 239.0, 0, false, 0, 0, 0, 0},
        {1000.7, 239.0, 0, false, 1000, 0, 319, 0},
        {319.0, 239.0, 3, false, 0, 100, 0, 103},
        {1000.0, 239.0, 0, true, 340, 0, 0, 0}, // world 0 would land at -340
        {319.0, 1239.0, -2, true, 0, 500, 0, -2},
    };
    for (const Case& c : cases) {
        g_cameraX = c.camX;
        g_cameraY = c.camY;
        g_shakeOffsetY = c.shake;
        g_sysRecord.Clear();
        if (c.parallax) {
            DrawSpriteParallax(c.worldX, c.worldY, &slot, 0, 10, 32, 42);
        } else {
            DrawSpriteWorld(c.worldX, c.worldY, &slot, 0, 10, 32, 42);
        }
        ASSERT_EQ(g_sysRecord.blits.size(), 1u);
        const SysBlitRecord& b = g_sysRecord.blits[0];
        // A negative screen y trims the top of the source instead.
        EXPECT_EQ(b.x, c.screenX);
        EXPECT_EQ(b.y, c.screenY < 0 ? 0 : c.screenY);
        // In the last case y is 500 - (1239 - 239) / 2 - 2 = -2, so the source top moves from 10
        // to 12 and the sprite is drawn at 0.
        EXPECT_EQ(b.rect.top, c.screenY < 0 ? 10 - c.screenY : 10);
    }
}

TEST_F(Drawing, ParallaxHalvesTheCameraOffset) {
    g_cameraX = 1000.0;
    g_cameraY = 239.0;
    // The full picture width is drawn so that something is left: columns 340 to 640 remain, where
    // a 32-pixel sprite would be off the screen.
    DrawSpriteParallax(0, 0, &slot, 0, 0, 640, 32); // screen x = 0 - (1000 - 319) / 2 = -340
    ASSERT_EQ(g_sysRecord.blits.size(), 1u);
    EXPECT_EQ(g_sysRecord.blits[0].rect.left, 340);
    EXPECT_EQ(g_sysRecord.blits[0].x, 0);
}

TEST_F(Drawing, StringColourComponentsAreTakenModulo256) {
    // 256 wraps to 0, 257 to 1 and -1 to 255.
    DrawString("テスト", 16, 10, 20, 256, 257, -1);
    ASSERT_EQ(g_sysRecord.texts.size(), 1u);
    const SysTextRecord& t = g_sysRecord.texts[0];
    EXPECT_EQ(t.text, "テスト");
    EXPECT_EQ(t.height, 16);
    EXPECT_EQ(t.x, 10);
    EXPECT_EQ(t.y, 20);
    EXPECT_EQ(t.r, 0);
    EXPECT_EQ(t.g, 1);
    EXPECT_EQ(t.b, 255);
}

TEST(Pictures, LoadingCropsToTheScreenWidthAndKeepsTheSlotOnFailure) {
    const std::string folder = harness::TempFolder("pictures");
    ASSERT_TRUE(harness::Boot(folder));
    // Red follows the column and green the row, so a picture loaded upside down or shifted gives
    // other values.
    auto colour = [](int x, int y) { return harness::Rgb{uint8_t(x), uint8_t(y), 143}; };
    ASSERT_TRUE(harness::WriteFile(folder + "wide.bmp", harness::MakeBmp24(800, 600, colour)));
    // A negative height marks a BMP whose rows are stored from the top down. Both row orders must
    // load to the same picture, with a positive height.
    ASSERT_TRUE(harness::WriteFile(folder + "down.bmp", harness::MakeBmp24(40, -30, colour)));
    ASSERT_TRUE(harness::WriteFile(folder + "up.bmp", harness::MakeBmp24(40, 30, colour)));
    ASSERT_TRUE(harness::WriteFile(folder + "bad.bmp", {'B', 'M', 1, 2, 3}));

    PictureSlot wide, up, down;
    ASSERT_TRUE(LoadPicture(&wide, (folder + "wide.bmp").c_str()));
    EXPECT_EQ(wide.width, 640);
    EXPECT_EQ(wide.height, 600);
    EXPECT_EQ(wide.colorKey, PICTURE_COLOR_KEY);
    EXPECT_EQ(wide.path, folder + "wide.bmp");

    ASSERT_TRUE(LoadPicture(&up, (folder + "up.bmp").c_str()));
    ASSERT_TRUE(LoadPicture(&down, (folder + "DOWN.BMP").c_str())); // any letter case
    EXPECT_EQ(up.height, 30);
    EXPECT_EQ(down.height, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(SysSurfaceRow(up.surface, y)[x], SysSurfaceRow(down.surface, y)[x]) << x << "," << y;
    // The last row has green 29, so row 0 of the surface is the top of the picture in either file
    // order.
    EXPECT_EQ(SysSurfaceRow(up.surface, 29)[39], SysRgb565(39, 29, 143));

    // The same pointer afterwards shows that the old surface was neither freed nor replaced by a
    // failed load.
    SysSurface* before = up.surface;
    EXPECT_FALSE(LoadPicture(&up, (folder + "missing.bmp").c_str()));
    EXPECT_FALSE(LoadPicture(&up, (folder + "bad.bmp").c_str()));
    EXPECT_EQ(up.surface, before);
    EXPECT_EQ(up.path, folder + "up.bmp");
    // These slots are local to the test, so the test has to free their surfaces.
    for (PictureSlot* s : {&wide, &up, &down}) SysFreeSurface(s->surface);
}
