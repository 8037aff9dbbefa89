// The last boss's intro and defeat show at 1/64 s a pass (0.9375 ticks): the show's first frame,
// its explosions with every fourth big sound, the eye's lean, the stage clear after tick 1300 and
// what it draws; the intro's descent, flicker and blink by the entry wipe's milliseconds.
#include <cmath>
#include <vector>

#include "bosses/heart_of_fear.h"
#include "fear_controller_fixture.h"
#include "flow/save_file.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "flow/wipes.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "world/effects.h"
#include "world/map_objects.h"

using namespace fear;
using bosses::TICKS_PER_PASS;

namespace {

constexpr int LOWER = 200;

struct Piece {
    int left, top, right, bottom, x, y;
    bool operator==(const Piece&) const = default;
};

std::vector<Piece> Drawn() {
    std::vector<Piece> out;
    for (const SysBlitRecord& b : g_sysRecord.blits)
        out.push_back({b.rect.left, b.rect.top, b.rect.right, b.rect.bottom, b.x, b.y});
    return out;
}

class FearShowTest : public FearControllerTest {
  protected:
    int Puffs() const {
        int n = 0;
        for (const Effect& e : g_effects) n += e.type == EFFECT_PUFF;
        return n;
    }
};

TEST_F(FearShowTest, TheFirstFrameClearsTheRingsAndEndsTheSpecial) {
    StartFlameRing(h->rings, 3);
    h->special = FEAR_SPECIAL_DEPTH;
    h->specialTicks = 700;
    g_bossDefeated = 1;
    objects::Step(*h);
    EXPECT_EQ(h->showStarted, 1);
    EXPECT_EQ(h->special, 0);
    EXPECT_EQ(h->rings.ringLevel[K(RING_FLAME)], 0);
    EXPECT_DOUBLE_EQ(h->showTicks, TICKS_PER_PASS);
    EXPECT_EQ(h->specialTicks, 700); // nothing of the fight runs
}

TEST_F(FearShowTest, ThirtyThreeExplosionsEveryFourthWithTheBigSound) {
    g_bossDefeated = 1;
    f64 first = -1;
    int passes = 0;
    while (h->showTicks < 1200) {
        const i32 before = h->blastCount;
        objects::Step(*h);
        ++passes;
        ASSERT_LE(h->blastCount - before, 1);
        if (h->blastCount == 1 && before == 0) first = h->showTicks;
    }
    // The first on the first pass after tick 150, then one each 24 ticks of the blast clock.
    EXPECT_GT(first, 150);
    EXPECT_LE(first, 150 + TICKS_PER_PASS);
    EXPECT_EQ(h->blastCount, 33);
    EXPECT_EQ(Sounds(SND_STG_15), 33);
    EXPECT_EQ(Sounds(SND_EXPLOSION_A), 9); // explosions 1, 5, 9, ..., 33
    EXPECT_EQ(Puffs(), 33);
    // The sway grows from tick 200.
    EXPECT_NEAR(h->swayAmplitude, 5 * (1200 - 200) / 60.0, 0.1);
}

TEST_F(FearShowTest, TheEyeLeansTowardTheHeroThenTheStageIsClearedAfter1300) {
    PlaceHero(320 + 30, 240 + 40);
    g_stage = 42;
    g_highestStage = 41;
    for (u8& f : g_formSeen) f = 0;
    g_bossDefeated = 1;
    const struct {
        f64 until;
        f64 lean;
    } ROWS[] = {{980, 0}, {990, 1}, {1000, 2}, {1010, 3}, {1300, 4}};
    for (const auto& row : ROWS) {
        while (h->showTicks + TICKS_PER_PASS <= row.until) objects::Step(*h);
        EXPECT_NEAR(h->eyeDriftX, row.lean * 0.6, 1e-9) << row.until;
        EXPECT_NEAR(h->eyeDriftY, row.lean * 0.8, 1e-9) << row.until;
        if (row.until < 1300) objects::Step(*h);
    }
    EXPECT_EQ(g_stageCleared, 0);
    EXPECT_EQ(g_lastBossDefeated, 0);
    objects::Step(*h);
    ASSERT_GT(h->showTicks, 1300);
    EXPECT_EQ(g_lastBossDefeated, 1);
    EXPECT_EQ(g_stageCleared, 1);
    EXPECT_EQ(g_clearTicks, 0);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(g_formSeen[i], 1) << i;
    EXPECT_EQ(g_highestStage, 42u);
    EXPECT_EQ(g_stage, 42u);
    // Every later pass says the same again; a higher progress is never lowered.
    g_clearTicks = 50;
    g_highestStage = 50;
    objects::Step(*h);
    EXPECT_EQ(g_clearTicks, 0);
    EXPECT_EQ(g_highestStage, 50u);
}

TEST_F(FearShowTest, TheShowIsDrawnFromItsClock) {
    g_bossDefeated = 1;
    h->eyeDriftX = 2.4;
    h->eyeDriftY = -3.2;
    auto at = [&](f64 t) {
        h->showTicks = t;
        g_sysRecord.Clear();
        h->Draw();
        return Drawn();
    };
    const Piece SOCKET = {424, 0, 496, 56, 284, 212}, LID = {352, 0, 424, 56, 284, 212};
    EXPECT_TRUE(at(109).empty());
    // 110 to 150 on even ticks: frame B 40 px lower than in the fight, and the eye.
    EXPECT_EQ(at(120), (std::vector<Piece>{
                           {0, 160, 352, 304, 140, 152}, SOCKET, {360, 292, 384, 324, 308, 224}, LID}));
    EXPECT_TRUE(at(121).empty());
    // 150 to 920: 144 strips of frame B, then the eye; from 860 the face only on even ticks.
    h->swayAmplitude = 10;
    h->swayPhase = 0.5;
    std::vector<Piece> swaying = at(500);
    ASSERT_EQ(swaying.size(), 147u);
    EXPECT_EQ(swaying[0], (Piece{0, 160, 352, 161, i32(140 + 10 * std::sin(0.5)), 152}));
    EXPECT_EQ(swaying[20], (Piece{0, 180, 352, 181, i32(140 + 10 * std::sin(20 * 0.15 + 0.5)), 172}));
    EXPECT_EQ(swaying[143].top, 303);
    EXPECT_EQ(at(861).size(), 3u);
    EXPECT_EQ(at(862).size(), 147u);
    // 920 to 1210: the eye alone, leaning, with its end frames from 1070.
    const Piece LEANING = {360 + 32 * 2, 292, 384 + 32 * 2, 324, i32(308 + 2.4 + 0.5), i32(224 - 3.2 + 0.5)};
    EXPECT_EQ(at(1000.5), (std::vector<Piece>{SOCKET, {360, 292, 384, 324, 310, 221}, LID}));
    EXPECT_EQ(at(1068), (std::vector<Piece>{SOCKET, {360 + 64, 292, 384 + 64, 324, 310, 221}, LID}));
    EXPECT_EQ(at(1068)[1], LEANING);
    EXPECT_EQ(at(1075).back(), (Piece{352, 368, 384, 416, 316, 236}));
    EXPECT_EQ(at(1085).back(), (Piece{384, 368, 416, 416, 316, 236}));
    EXPECT_EQ(at(1095).back(), (Piece{416, 368, 448, 416, 316, 236}));
    EXPECT_TRUE(at(1151).empty());
    EXPECT_EQ(at(1152).size(), 4u);
    EXPECT_TRUE(at(1210).empty());
}

TEST_F(FearShowTest, TheIntroBringsTheFaceDownByTheWipesMilliseconds) {
    g_wipeInActive = 1;
    g_bossDefeated = 1;      // the intro is drawn whatever the fight's state
    g_cameraY = 239 - LOWER; // the view lowered to see the face above the screen
    auto at = [&](i32 ms) {
        g_wipeMs = ms;
        g_sysRecord.Clear();
        h->Draw();
        return Drawn();
    };
    EXPECT_TRUE(at(1200).empty());
    // Just after 1200 the face is still wholly above the screen: 1201 mod 532 = 137 shows frame B
    // at y -164.
    std::vector<Piece> first = at(1201);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0], (Piece{0, 160, 352, 304, 260, -164 + LOWER}));
    EXPECT_EQ(first[2], (Piece{360, 292, 384, 324, 425, -90 + LOWER})); // 21 right of and 14 below the socket
    EXPECT_EQ(h->introDrop, 0);
    // It first moves at 1391 ms: (5600 - 191)^2 / 104500 = 279.
    at(1390);
    EXPECT_EQ(h->introDrop, 0);
    at(1391);
    EXPECT_EQ(h->introDrop, 1);
    // 3000 ms: 3800^2 / 104500 = 138, so 142 px down; 3000 mod 532 = 340 shows frame C, 16 px higher.
    std::vector<Piece> mid = at(3000);
    EXPECT_EQ(h->introDrop, 142);
    EXPECT_EQ(mid[0], (Piece{0, 304, 352, 480, 260, 142 - 180 + LOWER}));
    EXPECT_EQ(mid[1], (Piece{424, 0, 496, 56, 404, 142 - 104 + LOWER}));
    EXPECT_EQ(mid[2].left, 360 + 32 * (3000 % 132 / 33));
    // In place at 6800 ms.
    std::vector<Piece> settled = at(6800);
    EXPECT_EQ(h->introDrop, 280);
    EXPECT_EQ(settled[1], (Piece{424, 0, 496, 56, 404, 176 + LOWER}));
    // The face flickers away from 8200 to 10000 ms, the eye from 11700 to 13500, with a blink.
    EXPECT_EQ(at(8199).size(), 4u);
    EXPECT_EQ(at(9005).size(), 4u);
    EXPECT_EQ(at(9015).size(), 3u);
    EXPECT_EQ(at(10000).size(), 3u);
    const struct {
        i32 ms, lid;
    } BLINK[] = {{10700, 0}, {10701, 1}, {10751, 2}, {10850, 3}, {10851, 4},
                 {10900, 4}, {10901, 3}, {11050, 1}, {11051, 0}};
    for (const auto& b : BLINK) EXPECT_EQ(at(b.ms).back().top, 56 * b.lid) << b.ms;
    EXPECT_EQ(at(12005).size(), 3u);
    EXPECT_TRUE(at(12015).empty());
    EXPECT_TRUE(at(13500).empty());
}

} // namespace
