// The boss of world 6 on the placeholder data: the hero, as a devil kid, comes into the sisters'
// castle of stage 34 through its last door, hits each sister with a thrown bone whenever one shows
// herself (six damaging hits each, over many appearances: a standing sister teleports away after
// every one), and after the three are beaten the backdrop flickers, the stage is cleared and saved.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "bosses/boss_state.h"
#include "bosses/brain_girls.h"
#include "flow/checkpoints.h"
#include "flow/form_params.h"
#include "flow/frame_dispatch.h"
#include "flow/markers.h"
#include "flow/stage_events_fixture.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "scenario_steps.h"
#include "support/harness.h"
#include "sys/keyboard.h"
#include "view/backdrop.h"
#include "world/shot_ring.h"
#include "world/spawn_table.h"
#include "world/tile_layer.h"

namespace {

using scenario::Playing;
using scenario::PutHero;
using scenario::StepUntil;

BrainGirls* Controller() {
    for (const SpawnEntry& e : g_spawnTable)
        if (e.active == 1 && e.object)
            if (auto* p = dynamic_cast<BrainGirls*>(e.object)) return p;
    return nullptr;
}

// A sister who can be hit now: armed, not beaten, not blinking, her entry not ending.
BrainGirlSister* Target() {
    for (const SpawnEntry& e : g_spawnTable)
        if (e.active == 1 && !e.defeated && e.object)
            if (auto* s = dynamic_cast<BrainGirlSister*>(e.object))
                if (s->armed && s->state != SISTER_BEATEN && s->blinkTicks <= 0) return s;
    return nullptr;
}

bool HeroBoneInFlight() {
    for (const ShotSlot& s : g_shotRing)
        if (s.shot && s.shot->owner == 1 && !s.removeMark) return true;
    return false;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(SistersBoss, TheHeroBeatsTheThreeSistersAndTheStageIsClearedAndSaved) {
    const std::string folder = events_fixture::DemoFolder("sisters-boss");
    ASSERT_TRUE(harness::Boot(folder));
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_TITLE && g_startedUp; }));

    // What the world map does when stage 34 is chosen by a devil kid who passed its checkpoint.
    g_highestStage = 33;
    g_playerForm = FORM_DEVIL_KID;
    g_checkpointStage = 34;
    g_stage = 34;
    StartStage();
    ChangeScene(SCENE_STAGE);
    ASSERT_EQ(g_area, 3u);
    ASSERT_TRUE(StepUntil(Playing));

    // The last door leads into the castle.
    harness::StepPasses(2);
    const Marker& door = g_markers[MARKER_DOOR_FIRST + 14];
    ASSERT_EQ(door.present, 1);
    PutHero(door.x + 16, door.y + 32);
    harness::PressKey(VK_UP_KEY);
    harness::StepPasses(1);
    harness::ReleaseKey(VK_UP_KEY);
    ASSERT_TRUE(StepUntil([] { return g_area == 4u && Playing(); }));
    EXPECT_EQ(g_markers[MARKER_GOAL].present, 0); // the sisters are the way out
    EXPECT_EQ(g_backdropKind, 22u);
    ASSERT_TRUE(StepUntil([] { return Controller() != nullptr; }, 10));
    EXPECT_EQ(g_tileLayer[0 * LAYER_ROWS + 11], TILE_CASTLE_LEDGE);

    EXPECT_EQ(g_sisterHp[0] + g_sisterHp[1] + g_sisterHp[2], 18);

    // Whenever a sister can be hit, the hero stands 60 px from her on her level, facing her, and
    // throws a bone. He is kept invulnerable, as after a hit.
    const u32 scoreBefore = g_score;
    const std::string pictures = harness::TempFolder("sisters-boss-png"); // for a person to look at
    int throws = 0;
    for (int pass = 0; pass < 20000 && !g_bossDefeated; ++pass) {
        g_invulnerable = 1;
        g_invulnerableTicks = 0;
        BrainGirlSister* s = Target();
        if (!Playing() || !s || HeroBoneInFlight()) {
            harness::StepPasses(1);
            continue;
        }
        const bool fromLeft = s->x > 200;
        PutHero(fromLeft ? s->x - 60 - g_playerWidth : s->x + s->w + 60, s->y + s->h);
        const int forward = fromLeft ? VK_RIGHT_KEY : VK_LEFT_KEY;
        harness::PressKey(forward);
        harness::StepPasses(1);
        harness::TapKey('Z');
        harness::ReleaseKey(forward);
        ++throws;
        if (throws == 1) harness::SavePng(pictures + "sister.png");
    }
    ASSERT_EQ(g_bossDefeated, 1) << "after " << throws << " throws; beaten " << int(g_sisterDefeated[0])
                                 << int(g_sisterDefeated[1]) << int(g_sisterDefeated[2]);
    EXPECT_GE(g_score, scoreBefore + 3 * 2000);

    // The backdrop flickers between the castle's and the beaten sky's, then the clear.
    int flips = 0;
    u32 last = g_backdropKind;
    ASSERT_TRUE(StepUntil(
        [&] {
            flips += g_backdropKind != last;
            last = g_backdropKind;
            return Controller()->boss.defeatPhase == 1;
        },
        400));
    EXPECT_GE(flips, 20);
    EXPECT_EQ(g_backdropKind, 15u);
    harness::SavePng(pictures + "beaten.png");
    EXPECT_EQ(g_tileLayer[0 * LAYER_ROWS + 11], TILE_CASTLE_LEDGE); // no ice is left
    ASSERT_TRUE(StepUntil([] { return g_stageCleared == 1; }, 200));
    EXPECT_EQ(g_currentMusic, u32(MUSIC_VICTORY));
    EXPECT_EQ(g_highestStage, 34u);
    EXPECT_EQ(g_stage, 35u); // the map moves on to the first stage of world 7
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_WORLD_MAP; }, 1200));

    const std::string save = ReadAll(folder + "SaveData/save.vrk");
    const size_t comma = save.find(',');
    ASSERT_NE(comma, std::string::npos) << "no save file";
    ASSERT_EQ(save.size(), comma + 100);
    EXPECT_EQ(save[comma + 1], char('0' + 34)); // the highest cleared stage
    EXPECT_EQ(save[comma + 6], char('0' + 35)); // the stage the map stands on
}

} // namespace
