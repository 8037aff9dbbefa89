// The hero on stage 1 of the placeholder data: he walks, jumps a gap, is hurt by spikes, falls into
// a pit, loses a life and starts the stage again. Screenshots of him standing, running and jumping
// are written for a person to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "flow/frame_dispatch.h"
#include "flow/save_file.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "flow/wipes.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "support/harness.h"
#include "support/scenario_steps.h"
#include "sys/keyboard.h"
#include "view/sign_window.h"
#include "world/effects.h"
#include "world/spawn_table.h"
#include "world/tile_layer.h"

namespace {

using scenario::Playing;
using scenario::StepUntil;

constexpr int KEY_JUMP = 'X';
constexpr int KEY_RELEASE = 'C';

// A creature of the devil kid's kind that only stands where it is put.
class StandingCreature : public Actor {
  public:
    StandingCreature(f64 ax, f64 ay) {
        contactKind = CONTACT_ENEMY;
        formId = 1;
        score = 100;
        contactDamage = 1;
        x = prevX = ax;
        y = prevY = ay;
        w = 16;
        h = 30;
    }
    void Update() override {}
    HitResult TakeHit(i32, HitSource) override { return HIT_IGNORED; }
    void Draw() override {}
};

int EffectsOfType(EffectType type) {
    int n = 0;
    for (const Effect& e : g_effects) n += e.type == type;
    return n;
}

// What the world map does when stage 1 is chosen, up to the moment the player can move.
void EnterStageOne() {
    g_stage = 1;
    StartStage();
    ChangeScene(SCENE_STAGE);
}

int FloorRow() {
    return int(g_mapHeight) - 2;
}
u8 FloorTile(int column) {
    return g_tileLayer[column * LAYER_ROWS + FloorRow()];
}
// The first column from `from` on whose floor cell satisfies the test.
template <typename Test> int FindColumn(int from, Test test) {
    for (int c = from; c < int(g_mapWidth); ++c)
        if (test(FloorTile(c))) return c;
    return -1;
}

void Shot(const std::string& folder, const char* name) {
    const std::string path = folder + name;
    EXPECT_TRUE(harness::SavePng(path)) << path;
    std::printf("screenshot: %s\n", path.c_str());
}

TEST(HeroCourse, WalksJumpsAGapIsHurtFallsIntoAPitAndStartsAgain) {
    const std::string folder = harness::DemoFolderWithOwnSave("hero-course");
    ASSERT_TRUE(harness::Boot(folder));
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_TITLE && g_startedUp; }));
    EnterStageOne();
    ASSERT_TRUE(StepUntil([] { return g_signWindowOpen && g_signWindowState == 1; }));
    harness::TapKey('Z'); // the welcome text
    ASSERT_TRUE(StepUntil(Playing));
    const f64 startX = g_playerX, startY = g_playerY;
    const i32 lives = g_lives;
    harness::StepPasses(20);
    EXPECT_EQ(g_playerOnGround, 1);
    EXPECT_EQ(g_playerY, startY); // standing still on the floor
    Shot(folder, "hero-standing.png");

    // The course: a gap, spikes, a pit, right of the signboards.
    const int gap = FindColumn(40, [](u8 t) { return t == 0; });
    ASSERT_GT(gap, 0);
    const int spikes = FindColumn(gap + 2, [](u8 t) { return IsSpikeTile(t) != 0; });
    ASSERT_GT(spikes, 0);
    const int pit = FindColumn(spikes + 2, [](u8 t) { return t == 0; });
    ASSERT_GT(pit, 0);

    // Walk from the start a few steps, then the hero is stood in front of the course.
    harness::PressKey(VK_RIGHT_KEY);
    harness::StepPasses(30);
    EXPECT_GT(g_playerX, startX + 40);
    EXPECT_GT(g_walkAnimTicks, 0.0);
    Shot(folder, "hero-running.png");
    g_playerX = g_playerPrevX = (gap - 4) * 32.0;
    g_playerY = g_playerPrevY = startY;
    g_playerVX = 0;

    // Running at the gap, jump from a few pixels before its edge and clear it.
    const f64 gapLeft = gap * 32.0;
    ASSERT_TRUE(StepUntil([&] { return g_playerX + g_playerWidth > gapLeft - 8; }, 200));
    harness::PressKey(KEY_JUMP);
    harness::StepPasses(12);
    EXPECT_EQ(g_playerOnGround, 0);
    EXPECT_LT(g_playerY, startY - 60);
    Shot(folder, "hero-jumping.png");
    ASSERT_TRUE(StepUntil([] { return g_playerOnGround == 1; }, 200));
    harness::ReleaseKey(KEY_JUMP);
    EXPECT_GT(g_playerX, gapLeft + 64); // beyond the gap
    EXPECT_LT(g_playerX, spikes * 32.0 - g_playerWidth);
    EXPECT_NEAR(g_playerY, startY, 1.0); // on the floor again
    EXPECT_EQ(g_playerFell, 0);

    // The spikes hurt once; the hero is knocked back and invulnerable for a while.
    const i32 soul = g_soulPower;
    ASSERT_TRUE(StepUntil([&] { return g_soulPower < soul; }, 300));
    EXPECT_EQ(g_soulPower, soul - 1);
    EXPECT_EQ(g_invulnerable, 1);
    EXPECT_EQ(g_playerHurt, 1);
    EXPECT_EQ(EffectsOfType(EFFECT_SPARK), 1);

    // Walking on, he falls into the pit and out of the view.
    ASSERT_TRUE(StepUntil([] { return g_playerFell == 1; }, 600));
    EXPECT_GT(g_playerX, pit * 32.0 - g_playerWidth);
    harness::ReleaseKey(VK_RIGHT_KEY);
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_WORLD_MAP; }, 1000));
    EXPECT_EQ(g_lives, lives - 1);
    EXPECT_EQ(g_gameOver, 0);

    // The map starts the stage again: at its start, the checkpoint never reached.
    EnterStageOne();
    ASSERT_TRUE(StepUntil(Playing));
    EXPECT_EQ(g_area, 1u);
    EXPECT_EQ(g_playerX, startX);
    EXPECT_NEAR(g_playerY, startY, 1.0);
    EXPECT_EQ(g_soulPower, 8);
    EXPECT_EQ(g_playerFell, 0);
}

TEST(HeroCourse, PossessesACreatureItStandsOnAndLeavesItAgain) {
    const std::string folder = harness::DemoFolderWithOwnSave("hero-course");
    ASSERT_TRUE(harness::Boot(folder));
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_TITLE && g_startedUp; }));
    EnterStageOne();
    ASSERT_TRUE(StepUntil([] { return g_signWindowOpen && g_signWindowState == 1; }));
    harness::TapKey('Z');
    ASSERT_TRUE(StepUntil(Playing));
    const u32 score = g_score;

    // A creature on the floor in a run-time entry of the spawn table; the hero drops onto it.
    const f64 floorTop = FloorRow() * 32.0;
    constexpr int SLOT = 120;
    g_spawnTable[SLOT].active = 1;
    g_spawnTable[SLOT].object = new StandingCreature(g_playerX + 160, floorTop - 30);
    g_spawnTable[SLOT].object->spawnSlot = SLOT;
    g_playerX = g_playerPrevX = g_playerX + 154;
    g_playerY = g_playerPrevY = floorTop - 30 - 120;
    g_playerOnGround = 0;
    ASSERT_TRUE(StepUntil([] { return g_standingOnSlot == SLOT && g_playerOnGround; }, 200));
    EXPECT_EQ(g_soulPower, 8); // stood on, not hurt

    harness::PressKey(VK_DOWN_KEY);
    ASSERT_TRUE(StepUntil([] { return g_possessPause == 1; }, 10));
    harness::ReleaseKey(VK_DOWN_KEY);
    EXPECT_EQ(g_playerForm, 1u);
    EXPECT_EQ(g_spawnTable[SLOT].object, nullptr);
    EXPECT_EQ(g_formSeen[1], 1);
    EXPECT_EQ(g_score, score + 200);
    harness::StepPasses(10);
    Shot(folder, "hero-possessing.png");
    ASSERT_TRUE(StepUntil(Playing, 100)); // the 50-tick pause
    EXPECT_EQ(g_possessPause, 0);
    EXPECT_EQ(g_playerForm, 1u);
    EXPECT_EQ(g_playerStamina, 2);

    // The release button lets the ghost out where the body stands.
    const f64 centreX = g_playerCenterX;
    harness::TapKey(KEY_RELEASE);
    EXPECT_EQ(g_releasePause, 1);
    EXPECT_EQ(g_playerForm, 0u);
    EXPECT_NEAR(g_playerX, centreX - 14, 1.0);
    ASSERT_TRUE(StepUntil(Playing, 100));
    EXPECT_EQ(g_releasePause, 0);
    harness::StepPasses(40);
    EXPECT_EQ(g_playerOnGround, 1);
    EXPECT_EQ(g_soulPower, 8);
}

} // namespace
