// The ranged creatures on the placeholder data: in stage 2 the salamanders come alive where the
// camera goes and lob their fire traps at the hero; a picture of it is written for a person to
// look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "actors/salamanders.h"
#include "flow/frame_dispatch.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "flow/wipes.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "shots/thrown_shots.h"
#include "support/harness.h"
#include "view/sign_window.h"
#include "world/shot_ring.h"
#include "world/spawn_table.h"

namespace {

// A program folder that sees the demo data through links and keeps its own save folder.
std::string ScenarioFolder(const char* name) {
    namespace fs = std::filesystem;
    const std::string demo = harness::DemoDataFolder();
    const std::string folder = harness::TempFolder(name);
    for (const fs::directory_entry& entry : fs::directory_iterator(demo))
        if (entry.path().filename() != "SaveData")
            fs::create_directory_symlink(entry.path(), fs::path(folder) / entry.path().filename());
    return folder;
}

template <typename Done> bool StepUntil(Done done, int limit = 3000) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        if (harness::StepPasses(1) != 1) return false;
    }
    return done();
}

bool Playing() {
    return g_sceneId == SCENE_STAGE && !g_stageFrozen && !g_wipeInActive && !g_signWindowOpen;
}

template <class T> T* FirstLive() {
    for (SpawnEntry& e : g_spawnTable)
        if (e.active && e.object)
            if (T* t = dynamic_cast<T*>(e.object)) return t;
    return nullptr;
}

const SpawnEntry* PlacedEntry(i32 code) {
    for (int i = 0; i < STAGE_SPAWN_ENTRIES; ++i)
        if (g_spawnTable[i].code == code) return &g_spawnTable[i];
    return nullptr;
}

// Puts the hero at a world point, his box's bottom on y; the camera follows him in the pass.
void PutHero(f64 x, f64 bottom) {
    g_playerX = g_playerPrevX = x;
    g_playerY = g_playerPrevY = bottom - g_playerHeight;
    g_playerCenterX = g_playerX + g_playerWidth / 2;
    g_playerCenterY = g_playerY + g_playerHeight / 2;
    g_playerVX = g_playerVY = 0;
}

int EnemyFireTraps() {
    int n = 0;
    for (const ShotSlot& s : g_shotRing)
        if (dynamic_cast<FireTrapShot*>(s.shot) && s.shot->owner == 0) ++n;
    return n;
}

TEST(RangedStage, SalamandersOfStageTwoComeAliveAndLobFireTrapsAtTheHero) {
    const std::string folder = ScenarioFolder("ranged-stage-two");
    ASSERT_TRUE(harness::Boot(folder));
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_TITLE && g_startedUp; }));
    g_stage = 2;
    StartStage();
    ChangeScene(SCENE_STAGE);
    ASSERT_TRUE(StepUntil([] {
        if (g_signWindowOpen && g_signWindowState == 1) harness::TapKey('Z');
        return Playing();
    }));
    const SpawnEntry* entry = PlacedEntry(34);
    ASSERT_NE(entry, nullptr);
    const f64 floor = g_playerY + g_playerHeight;
    // Carry the hero in from the right until he stands 200 px right of the lizard, which comes
    // alive on the way as its cell enters the band outside the view.
    for (f64 x = entry->x + 32 * 24; x > entry->x + 200; x -= 8) {
        PutHero(x, floor);
        ASSERT_EQ(harness::StepPasses(1), 1);
    }
    ASSERT_NE(FirstLive<Salamander>(), nullptr);
    ASSERT_NE(FirstLive<SalamanderBarrage>(), nullptr);
    Salamander* s = FirstLive<Salamander>();
    EXPECT_EQ(i32(s->y), entry->y + 32 - 46);
    // Within 170 ground ticks (11 passes of 16 ms make 10.6 ticks) the first trap is thrown.
    bool thrown = false;
    for (int i = 0; i < 180 && !thrown; ++i) {
        harness::StepPasses(1);
        thrown = EnemyFireTraps() > 0;
    }
    EXPECT_TRUE(thrown);
    s = FirstLive<Salamander>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->facing, 0); // turned to the hero on its right
    harness::StepPasses(8);
    EXPECT_TRUE(harness::SavePng(harness::TempFolder("ranged-pictures") + "stage-two-salamanders.png"));
}

} // namespace
