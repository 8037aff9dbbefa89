// What the tests of the brawling and tricky creatures share: a floor to stand on, the hero's box
// placed by its centre, the sounds a creature plays and the effects it leaves.
#pragma once
#include <vector>

#include "actors/object_fixture.h"
#include "hero/player_state.h"
#include "platform/display.h"
#include "platform/sound.h"
#include "sys/record.h"
#include "sys/sound.h"
#include "world/effects.h"

namespace brawlers {

using namespace objects;

constexpr int FLOOR_ROW = 10; // floor cells from y 320
constexpr int STAND_ROW = FLOOR_ROW - 1;
constexpr int SLOT = 7;
constexpr u8 SOLID = 100;
constexpr u8 BREAKABLE = 153;
constexpr u8 ONE_WAY = 64;

// The hero's 28 x 44 box with its centre at (cx, cy).
inline void HeroCentredAt(f64 cx, f64 cy) {
    g_playerWidth = 28;
    g_playerHeight = 44;
    g_playerX = cx - 14;
    g_playerY = cy - 22;
    g_playerCenterX = cx;
    g_playerCenterY = cy;
}

// One rectangle drawn from a picture at a position relative to the drawing's reference point.
struct Sprite {
    int picture;
    SysRect rect;
    i32 dx, dy;
};
// What the last drawing blitted, in order: each sprite's picture and rectangle, at (x, y) plus its
// (dx, dy).
inline void ExpectSprites(const std::vector<Sprite>& expected, i32 x, i32 y) {
    ASSERT_EQ(g_sysRecord.blits.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const SysBlitRecord& b = g_sysRecord.blits[i];
        const Sprite& e = expected[i];
        EXPECT_EQ(b.src, g_pictures[e.picture].surface);
        EXPECT_EQ(b.rect.left, e.rect.left);
        EXPECT_EQ(b.rect.top, e.rect.top);
        EXPECT_EQ(b.rect.right, e.rect.right);
        EXPECT_EQ(b.rect.bottom, e.rect.bottom);
        EXPECT_EQ(b.x, x + e.dx);
        EXPECT_EQ(b.y, y + e.dy);
    }
}

// Steps the creature while its state stays; the passes taken (at most limit).
template <class C> int StepWhileIn(C& c, i32 state, int limit = 2000) {
    int passes = 0;
    while (c.state == state && passes < limit) {
        Step(c);
        ++passes;
    }
    return passes;
}

// A 40 x 15 area with a solid floor along row 10 and the hero far away.
class BrawlerTest : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        MakeArea(40, 15);
        tile_area::FillRow(FLOOR_ROW, SOLID);
        HeroCentredAt(5000, 5000);
        g_score = 0;
    }
    void TearDown() override {
        ObjectTest::TearDown();
        g_sysRecord.enabled = false;
        for (SysSoundBuffer*& slot : g_sounds) {
            SysReleaseSoundBuffer(slot);
            slot = nullptr;
        }
    }
    // Gives every sound slot a buffer of its own and starts recording what plays.
    static void HearSounds() {
        const u8 pcm[2] = {128, 128};
        for (SysSoundBuffer*& slot : g_sounds) slot = SysCreateSoundBuffer({1, 8000, 8}, pcm, 2);
        g_sysRecord.enabled = true;
        g_sysRecord.sounds.clear();
    }
    static int Played(int sound) {
        int n = 0;
        for (const void* s : g_sysRecord.sounds)
            if (s == g_sounds[sound]) ++n;
        return n;
    }
    // The live effects of a type, in ring order.
    static std::vector<Effect> Effects(EffectType type) {
        std::vector<Effect> found;
        for (const Effect& e : g_effects)
            if (e.type == type) found.push_back(e);
        return found;
    }
    // A hit as the hit passes deliver it: the hitter's tag first.
    static HitResult Hit(Actor& a, i32 tag, i32 damage, HitSource source) {
        a.lastHitter = tag;
        return a.TakeHit(damage, source);
    }
};

} // namespace brawlers
