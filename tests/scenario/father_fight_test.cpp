// The father fight on the placeholder data: the hero, as a devil kid, comes into the father's room
// of stage 41 by its door, reads the talk, watches the possessed emperor arrive during the long
// entry wipe, and beats him with thrown bones; the first defeat leads through the father-defeated
// event to his waking and the world map, saved; the rematch clears the stage with the victory
// music. The boss's hits left are lowered from here, so that a fight takes a few throws: the hits
// themselves, the armour's burst and the defeat run as in play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bosses/boss_state.h"
#include "bosses/nubo_papa.h"
#include "flow/checkpoints.h"
#include "flow/form_params.h"
#include "flow/frame_dispatch.h"
#include "flow/markers.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "flow/wipes.h"
#include "hero/player_damage.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "support/scenario_steps.h"
#include "scenes/story_scenes.h"
#include "support/harness.h"
#include "sys/keyboard.h"
#include "world/effects.h"
#include "world/shot_ring.h"
#include "world/spawn_table.h"

namespace {

using scenario::Playing;
using scenario::PutHero;
using scenario::StepUntil;

constexpr int FATHER_ROOM = 21;
constexpr int DOOR_TO_ROOM = MARKER_DOOR_FIRST + 14; // door 15 of area 20

NuboPapa* Boss() {
    for (const SpawnEntry& e : g_spawnTable)
        if (e.active == 1 && e.object)
            if (auto* p = dynamic_cast<NuboPapa*>(e.object)) return p;
    return nullptr;
}

bool HeroBoneInFlight() {
    for (const ShotSlot& s : g_shotRing)
        if (s.shot && s.shot->owner == 1 && !s.removeMark) return true;
    return false;
}

// A picture of the screen for a person to look at, when GAME_SHOTS_DIR names a folder.
void Shot(const std::string& name) {
    const char* dir = std::getenv("GAME_SHOTS_DIR");
    if (dir && *dir) harness::SavePng(std::string(dir) + "/" + name + ".png");
}

// Reads a talk to its end: confirm on every text screen.
void ReadTalk(u32 scene, const StoryScript& (*script)()) {
    for (int pass = 0; pass < 4000 && g_sceneId == scene; ++pass) {
        if (script().steps[g_storyPage].kind == STORY_WAIT && g_sceneTicks > 30) {
            harness::TapKey(VK_SPACE_KEY);
            harness::StepPasses(2);
        } else {
            harness::StepPasses(1);
        }
    }
}
const StoryScript& WakesScript() {
    return g_fatherWakesScript;
}

// What the world map does when stage 41 is chosen by a devil kid who passed its checkpoint; then
// the hero takes the door into the father's room, reads the talk and waits out the entry wipe.
void EnterTheFathersRoom(bool firstTime) {
    g_playerForm = FORM_DEVIL_KID;
    g_checkpointStage = 41;
    g_stage = 41;
    StartStage();
    ChangeScene(SCENE_STAGE);
    ASSERT_EQ(g_area, 20u);
    ASSERT_TRUE(StepUntil(Playing));
    const Marker& door = g_markers[DOOR_TO_ROOM];
    ASSERT_EQ(door.present, 1);
    PutHero(door.x + 16, door.y + 32);
    harness::PressKey(VK_UP_KEY);
    harness::StepPasses(1);
    harness::ReleaseKey(VK_UP_KEY);
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_FATHER_TALK; }));
    EXPECT_EQ(g_area, u32(FATHER_ROOM));
    ReadTalk(SCENE_FATHER_TALK, FatherTalkScript);
    ASSERT_EQ(g_sceneId, u32(SCENE_STAGE));

    // The stage reader made him; he arrives while the curtain opens, frozen but drawn.
    ASSERT_TRUE(g_wipeInActive);
    NuboPapa* p = Boss();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->inArmour, 1);
    EXPECT_EQ(p->hp, firstTime ? 18 : 24);
    const f64 x = p->x;
    if (firstTime) {
        ASSERT_TRUE(StepUntil([] { return g_wipeMs > 10300; }, 1200));
        Shot("father-01-armour-falling");
        ASSERT_TRUE(StepUntil([] { return g_wipeMs > 10600; }, 100));
        Shot("father-02-landed");
    }
    // The wipe's clock moves after the drawing: the pass after it passes 10800 ms shows the puff.
    ASSERT_TRUE(StepUntil([] { return g_wipeMs > 10800; }, 1200));
    EXPECT_EQ(Boss()->introPuffDone, 0);
    harness::StepPasses(1);
    EXPECT_EQ(Boss()->introPuffDone, 1);
    EXPECT_EQ(Boss()->x, x); // the stage stood still
    const Effect* puff = nullptr;
    for (const Effect& e : g_effects)
        if (e.type == EFFECT_PUFF) puff = &e;
    ASSERT_NE(puff, nullptr);
    EXPECT_EQ(puff->x, i32(p->x + p->w / 2));
    ASSERT_TRUE(StepUntil([] { return g_wipeMs > 11000; }, 100));
    EXPECT_GT(puff->elapsed, 100); // aged by his own drawing while the stage is frozen
    // The curtain's wipe lasts 13.15 s.
    static i32 longest = 0;
    longest = 0;
    ASSERT_TRUE(StepUntil(
        [] {
            longest = std::max(longest, g_wipeMs);
            return !g_wipeInActive;
        },
        400));
    EXPECT_GT(longest, 13150 - 16);
    EXPECT_LE(longest, 13150);
    EXPECT_EQ(g_currentMusic, u32(MUSIC_BOSS2));
    EXPECT_EQ(g_markers[MARKER_GOAL].present, 0); // he is the way out
    if (firstTime) {
        for (int i = 0; i < 150; ++i) {
            g_invulnerable = 1;
            g_invulnerableTicks = 0;
            harness::StepPasses(1);
        }
        Shot("father-03-fight");
    }
}

// Throws bones at him from 100 px whenever he stands on the floor, as often as they come back. The
// hero is kept invulnerable, as after a hit: his own fate is not what this fight is about.
void BeatHim() {
    NuboPapa* p = Boss();
    ASSERT_NE(p, nullptr);
    p->armourPoints = 1; // one hit breaks the armour
    p->hp = 2;           // and one or two on foot end the fight
    int throws = 0;
    for (int pass = 0; pass < 20000; ++pass) {
        p = Boss();
        ASSERT_NE(p, nullptr) << "the boss left the arena";
        if (p->boss.beaten) break;
        ASSERT_EQ(g_playerForm, u32(FORM_DEVIL_KID));
        g_invulnerable = 1;
        g_invulnerableTicks = 0;
        if (!Playing() || !p->onGround || p->boss.blinkTicks > 0 || HeroBoneInFlight()) {
            harness::StepPasses(1);
            continue;
        }
        const bool fromLeft = p->x > 240;
        const f64 floor = p->y + p->h - 1;
        PutHero(fromLeft ? p->x - 100 - g_playerWidth : p->x + p->w + 100, floor);
        const int forward = fromLeft ? VK_RIGHT_KEY : VK_LEFT_KEY;
        harness::PressKey(forward);
        harness::StepPasses(1);
        harness::TapKey('Z');
        harness::ReleaseKey(forward);
        ++throws;
    }
    ASSERT_NE(Boss(), nullptr);
    ASSERT_EQ(Boss()->boss.beaten, 1) << "after " << throws << " throws";
    EXPECT_EQ(Boss()->inArmour, 0); // beaten only on foot
    EXPECT_EQ(g_bossDefeated, 1);
    EXPECT_EQ(g_currentMusic, u32(MUSIC_NONE));
    // From the last hit on nothing hurts the hero.
    g_invulnerable = 0;
    const i32 stamina = g_playerStamina;
    DamagePlayer(2, 1);
    EXPECT_EQ(g_playerStamina, stamina);
}

TEST(FatherFight, TheFirstDefeatLeadsThroughTheEventAndTheRematchClearsTheStage) {
    const std::string folder = harness::DemoFolderWithOwnSave("father-fight");
    ASSERT_TRUE(harness::Boot(folder));
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_TITLE && g_startedUp; }));
    g_highestStage = 40;

    EnterTheFathersRoom(true);
    BeatHim();
    // He lies down; after 570 ticks the father flag, no victory music, and the exit at once.
    ASSERT_TRUE(StepUntil([] { return g_fatherDefeated == 1; }, 700));
    EXPECT_EQ(g_stageCleared, 1);
    EXPECT_EQ(g_highestStage, 41u);
    EXPECT_EQ(g_stage, 42u);
    EXPECT_NE(g_currentMusic, u32(MUSIC_VICTORY));
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_FATHER_DEFEATED; }, 200));
    EXPECT_EQ(g_storyPage, 0u);
    std::string save;
    std::getline(std::ifstream(folder + "SaveData/save.vrk"), save);
    const size_t comma = save.find(',');
    ASSERT_NE(comma, std::string::npos) << "no save file";
    EXPECT_EQ(save[comma + 1], char('0' + 41)); // the highest cleared stage, one character
    EXPECT_EQ(save[comma + 6], char('0' + 42)); // the stage the map stands on

    // About 21 seconds of the event, then the father wakes and the map follows.
    ASSERT_TRUE(StepUntil([] { return g_storyPage == 1 && g_sceneTicks > 100; }, 1000));
    Shot("father-04-soul");
    ASSERT_TRUE(StepUntil([] { return g_storyPage == 2 && g_sceneTicks > 50; }, 1000));
    Shot("father-05-summoning");
    ASSERT_TRUE(StepUntil([] { return g_storyPage == 3; }, 1000));
    EXPECT_EQ(g_currentMusic, u32(MUSIC_EVENT));
    Shot("father-06-face");
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_FATHER_WAKES; }, 1000));
    EXPECT_EQ(g_currentMusic, u32(MUSIC_NONE));
    ReadTalk(SCENE_FATHER_WAKES, WakesScript);
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_WORLD_MAP; }, 200));

    // The rematch: tougher, and won to the victory music.
    EnterTheFathersRoom(false);
    BeatHim();
    ASSERT_TRUE(StepUntil([] { return g_stageCleared == 1; }, 200));
    EXPECT_EQ(g_currentMusic, u32(MUSIC_VICTORY));
    EXPECT_EQ(g_fatherDefeated, 0);
    EXPECT_EQ(g_highestStage, 41u);
    EXPECT_EQ(g_stage, 41u);
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_WORLD_MAP; }, 1200));
}

} // namespace
