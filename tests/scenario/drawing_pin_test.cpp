// Whole frames of stage play on the placeholder data, pinned pixel for pixel by checksums of the
// back buffer: the backdrop, both tile layers with every tile code at several animation phases,
// markers, items, actors, shots, the hero, effects and the heads-up display, and sprites of every
// picture clipped at each screen edge; and a crowded view played on frame by frame, logic and all.
// Drawing and the object passes may get faster; what they leave on the screen and in the tables may
// not change. The expected sums were taken before any of it was sped up.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "flow/frame_dispatch.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "support/harness.h"
#include "support/scenario_steps.h"
#include "world/effects.h"
#include "world/map_objects.h"
#include "world/pickup_list.h"
#include "world/screen_shake.h"
#include "world/shot_ring.h"
#include "world/spawn_table.h"
#include "world/tile_layer.h"

namespace {

using scenario::PutHero;
using scenario::StartStageOne;

// One frame of the stage-play drawing, in its own order, on a cleared back buffer.
uint64_t DrawStageFrame() {
    ClearBackBuffer();
    for (const StageStep& step : g_stageDrawSteps) step.run();
    return harness::Checksum();
}

struct View {
    f64 cameraX, cameraY, clockTicks;
    i32 shake;
    u8 switchState;
};

void LookAt(const View& v) {
    g_cameraX = v.cameraX;
    g_cameraY = v.cameraY;
    g_clockTicks = v.clockTicks;
    g_shakeOffsetY = v.shake;
    g_switchState = v.switchState;
}

// Prints the sums when they differ, so that a deliberate change of the pictures can take them.
void ExpectSums(const std::vector<uint64_t>& drawn, const std::vector<uint64_t>& expected) {
    EXPECT_EQ(drawn, expected);
    if (drawn == expected) return;
    for (uint64_t sum : drawn) std::printf("0x%016llxull,\n", static_cast<unsigned long long>(sum));
}

// Crowds the view around the camera with creatures, items of every kind, shots and effects of
// every type at spread-out ages, placed on fixed points so that many are cut by the screen edges.
void CrowdTheView() {
    const i32 left = i32(g_cameraX) - 319, top = i32(g_cameraY) - 239;
    for (i32 k = 0; k < 40; ++k) {
        SpawnActor(left - 20 + (k * 97) % 680, top - 24 + (k * 61) % 528, OBJ_DEVIL_KID + k % 50, u8(k % 2));
    }
    for (i32 k = 0; k < 39; ++k) {
        SpawnPickup(OBJ_G_CHIP + k % 13, left - 8 + (k * 53) % 656, top - 8 + (k * 41) % 496, 0, 0);
    }
    for (i32 k = 0; k < 60; ++k) {
        SpawnShot(ShotType(1 + k % 39), left + 4 + (k * 71) % 632, top + 4 + (k * 37) % 472, 0, 0, u8(k % 2),
                  -1);
    }
    i32 type = 1;
    for (i32 k = 0; k < EFFECT_RING_SIZE; ++k) {
        SpawnEffect(EffectType(type), left - 16 + (k * 89) % 672, top - 16 + (k * 47) % 512);
        type = type % EFFECT_TYPE_LAST + 1;
    }
    for (i32 k = 0; k < EFFECT_RING_SIZE; ++k) g_effects[k].elapsed = (k * 37) % 400;
}

// A pattern of every tile code in both layers over the whole area, the front layer's codes offset
// so that every pair of codes meets.
void FillEveryTileCode() {
    for (u32 c = 0; c < g_mapWidth; ++c) {
        for (u32 r = 0; r < g_mapHeight; ++r) {
            g_tileLayer[c * LAYER_ROWS + r] = u8(c * 7 + r * 3);
            g_frontLayer[c * LAYER_ROWS + r] = u8(c * 5 + r * 11 + 128);
        }
    }
}

// Every pixel of the back buffer a different colour of a pattern, so that a keyed pixel drawn, or a
// pixel drawn to the wrong place, shows.
void PaintPattern() {
    SysSurface* back = g_backBuffer;
    for (i32 y = 0; y < back->height; ++y) {
        uint16_t* row = SysSurfaceRow(back, y);
        for (i32 x = 0; x < back->width; ++x) row[x] = uint16_t(x * 37 + y * 1031);
    }
}

} // namespace

TEST(DrawingPin, StageFramesOfTheFirstAreaKeepEveryPixel) {
    StartStageOne("drawing-pin-stage");
    ASSERT_GE(g_mapWidth, 40u);
    // Where the area starts (the front layer's grass and stream), further in, and its bottom-right
    // corner with the cells beyond the area.
    const f64 startX = g_playerX, floorY = g_playerY;
    const View views[] = {
        {startX + 40.0, floorY - 60.0, 0.0, 0, 0},
        {startX + 500.7, floorY - 20.3, 17.5, 3, 1},
        {f64(g_mapWidth * 32) - 300.5, f64(g_mapHeight * 32) - 200.25, 95.25, -5, 0},
    };
    std::vector<uint64_t> sums;
    for (const View& v : views) {
        LookAt(v);
        PutHero(v.cameraX - 14, v.cameraY + 22);
        g_playerFacing = u32(sums.size() % 2);
        UpdateSpawnTable(); // the stage's own actors around the view
        sums.push_back(DrawStageFrame());
        CrowdTheView();
        sums.push_back(DrawStageFrame());
    }
    ExpectSums(sums, {
                         0xbc86611205604f4aull,
                         0x22adda6a24fbf0d8ull,
                         0xc09c4fe91aa3d38eull,
                         0x9ac94bf58aef804dull,
                         0x1c605dc317afa185ull,
                         0x3d6a7a2ab700a4c6ull,
                     });
}

TEST(DrawingPin, EveryTileCodeOfBothLayersAtEveryAnimationPhase) {
    StartStageOne("drawing-pin-tiles");
    FillEveryTileCode();
    std::vector<uint64_t> sums;
    // Clock values that reach every frame of every animated tile (the timed blocks' 336-tick cycle
    // included), the camera at offsets that cut the cells at all four screen edges.
    for (i32 k = 0; k < 14; ++k) {
        const View v{640.0 + k * 45.3, 400.0 + k * 13.7, k * 26.0 + k % 3 * 0.75, k % 5 - 2, u8(k % 2)};
        LookAt(v);
        ClearBackBuffer();
        for (const StageStep& step : g_stageDrawSteps) {
            const std::string name = step.name;
            if (name == "DrawTileLayer" || name == "DrawFrontLayer") step.run();
        }
        sums.push_back(harness::Checksum());
    }
    ExpectSums(sums, {
                         0x9e4650a06b7f0f84ull,
                         0xdc75dab32c1ac4efull,
                         0x6ab497d86a2096a3ull,
                         0xbd8d604cb2c72894ull,
                         0xca810634fab1987cull,
                         0x26dcd7d1770773cbull,
                         0x96c3bc93cfca6913ull,
                         0xdcee8e442fe3cb0eull,
                         0xf9b0adb656a00b8aull,
                         0x6941b0cfe22089f5ull,
                         0xd2e7a278813dd7b6ull,
                         0xc73d7da87e9d8d36ull,
                         0x4ee821fa1060f453ull,
                         0x8cd6fdec6af097b5ull,
                     });
}

// The crowded view played on, logic and drawing, frame by frame: creatures walk, fall and are hit,
// shots fly and hit, items are thrown and collected, effects run out. Every fifteenth frame the sum
// of the screen and of where everything stands.
TEST(DrawingPin, ACrowdedViewPlaysOnAsBefore) {
    StartStageOne("drawing-pin-crowd");
    const View start{g_playerX + 200.0, g_playerY - 40.0, 0.0, 0, 0};
    LookAt(start);
    PutHero(start.cameraX - 14, g_playerY + g_playerHeight);
    UpdateSpawnTable();
    CrowdTheView();
    std::vector<uint64_t> sums;
    for (i32 pass = 1; pass <= 90; ++pass) {
        ASSERT_EQ(harness::StepPasses(1), 1);
        if (pass % 15) continue;
        uint64_t hash = harness::Checksum();
        auto mix = [&hash](f64 v) {
            uint64_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            hash = (hash ^ bits) * 0x100000001b3ull;
        };
        for (const SpawnEntry& e : g_spawnTable) {
            mix(e.active);
            if (e.object) mix(e.object->x), mix(e.object->y), mix(e.object->hp);
        }
        for (const ShotSlot& slot : g_shotRing)
            if (slot.shot) mix(slot.shot->x), mix(slot.shot->y);
        for (const PickupEntry& e : g_pickupList)
            if (e.object) mix(e.object->x), mix(e.object->y);
        for (const Effect& e : g_effects) mix(e.type), mix(e.x), mix(e.y), mix(e.elapsed);
        mix(g_playerX), mix(g_playerY), mix(g_score), mix(g_soulPower), mix(g_cameraX), mix(g_cameraY);
        sums.push_back(hash);
    }
    ExpectSums(sums, {
                         0xa8917d792583e69bull,
                         0x0a7a4f2055ef3f3bull,
                         0x89f7e6170a2119f5ull,
                         0xa4438102165b7853ull,
                         0x456a29792a5e8f37ull,
                         0x954193c38eea0602ull,
                     });
}

// Rectangles of odd sizes and positions from every loaded picture, cut at the left, right, top and
// bottom edges and at the corners, and some wholly inside the screen at odd places; each picture on
// a screen painted with a pattern that shows through the colour key, the sums of ten pictures folded into
// one.
TEST(DrawingPin, SpritesOfEveryPictureClippedAtEachScreenEdge) {
    StartStageOne("drawing-pin-sprites");
    struct Place {
        i32 x, y;
    };
    const Place places[] = {{-13, 100}, {-1, 201},  {611, 57},  {633, 300}, {200, -17}, {377, -2},
                            {45, 451},  {500, 470}, {-9, -11},  {620, -7},  {-21, 466}, {615, 459},
                            {101, 99},  {230, 150}, {317, 333}, {450, 260}};
    const struct {
        i32 left, top, width, height;
    } rects[] = {{0, 0, 32, 32}, {3, 5, 1, 9},   {17, 2, 45, 23}, {1, 1, 70, 40},
                 {0, 6, 16, 16}, {1, 0, 127, 3}, {5, 7, 33, 31}};
    std::vector<uint64_t> sums;
    uint64_t folded = 0;
    i32 pictures = 0;
    for (i32 id = 0; id < PICTURE_SLOT_COUNT; ++id) {
        PictureSlot& slot = g_pictures[id];
        if (!slot.surface) continue;
        PaintPattern();
        for (i32 p = 0; p < i32(std::size(places)); ++p) {
            // Spread over the picture; a rectangle running past its edge draws nothing.
            const auto& r = rects[(id + p) % std::size(rects)];
            const i32 left = r.left + slot.width * (p * 3 % 8) / 8,
                      top = r.top + slot.height * (p * 5 % 8) / 8;
            DrawSprite(places[p].x, places[p].y, &slot, left, top, left + r.width, top + r.height);
        }
        folded = folded * 31 + harness::Checksum();
        if (++pictures % 10 == 0) sums.push_back(folded);
    }
    sums.push_back(folded);
    ExpectSums(sums, {
                         0xca68cacb44bd615full,
                         0xb858de8d7c1b446bull,
                         0x7268ecffac0fe4b7ull,
                         0xf3cebe155dbe1d62ull,
                         0x0406c61c3a0c3a27ull,
                         0xb4599f8113bc9879ull,
                     });
}
