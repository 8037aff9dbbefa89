// The first creatures, shots and items on the placeholder data of stage 1: devil kids walk and
// shuttles move where the camera goes; the hero takes a devil kid, plays as it, collects items,
// reaches the goal gate and clears the stage with the progress saved.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "actors/devil_kid.h"
#include "actors/shuttle_platforms.h"
#include "flow/save_file.h"
#include "shots/thrown_shots.h"
#include "flow/frame_dispatch.h"
#include "flow/markers.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "flow/wipes.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "support/harness.h"
#include "support/scenario_steps.h"
#include "sys/keyboard.h"
#include "view/sign_window.h"
#include "world/pickup_list.h"
#include "world/spawn_table.h"

namespace {

using scenario::Playing;
using scenario::PutHero;
using scenario::StartStageOne;
using scenario::StepUntil;

// The first live actor of the class, or null.
template <class T> T* FirstLive() {
    for (SpawnEntry& e : g_spawnTable)
        if (e.active && e.object)
            if (T* t = dynamic_cast<T*>(e.object)) return t;
    return nullptr;
}

// The stage entry of the first placed object of the code.
const SpawnEntry* PlacedEntry(i32 code) {
    for (int i = 0; i < STAGE_SPAWN_ENTRIES; ++i)
        if (g_spawnTable[i].code == code) return &g_spawnTable[i];
    return nullptr;
}

// Carries the hero (and the camera after him) leftwards along the floor, 8 px a pass, from
// column `fromColumn` until done() holds: the actors and items ahead come alive as their cells
// enter the band just outside the view.
template <typename Done> bool ApproachFromRight(int fromColumn, Done done) {
    const f64 floor = g_playerY + g_playerHeight;
    for (f64 x = fromColumn * 32; x > 0; x -= 8) {
        PutHero(x, floor);
        if (harness::StepPasses(1) != 1) return false;
        if (done()) return true;
    }
    return false;
}

TEST(CreaturesStageOne, DevilKidsWalkAndShuttlesMoveWhereTheCameraGoes) {
    StartStageOne("creatures-walk");
    const SpawnEntry* kidEntry = PlacedEntry(OBJ_DEVIL_KID);
    const SpawnEntry* shuttleEntry = PlacedEntry(OBJ_SHUTTLE_PLATFORM_H1);
    ASSERT_NE(kidEntry, nullptr);
    ASSERT_NE(shuttleEntry, nullptr);
    ASSERT_TRUE(
        ApproachFromRight(shuttleEntry->x / 32 + 30, [] { return FirstLive<DevilKid>() != nullptr; }));
    ASSERT_NE(FirstLive<ShuttlePlatformH1>(), nullptr);
    DevilKid* kid = FirstLive<DevilKid>();
    EXPECT_EQ(i32(kid->y), kidEntry->y + 2);
    const f64 x0 = kid->x;
    harness::StepPasses(30);
    kid = FirstLive<DevilKid>();
    ASSERT_NE(kid, nullptr);
    EXPECT_GT(std::abs(kid->x - x0), 20); // about 100 px/s for 30 passes of 16 ms
    EXPECT_EQ(i32(kid->y), kidEntry->y + 2);
    const ShuttlePlatformH1* shuttle = FirstLive<ShuttlePlatformH1>();
    EXPECT_EQ(shuttle->x, shuttleEntry->x + ShuttleOffset(g_clockTicks, 75, 75));
    harness::SavePng(harness::TempFolder("creatures-walk-png") + "stage1.png");
}

// Stands the hero in front of a marker and presses up.
void UseMarker(int index) {
    harness::StepPasses(2); // the last press of up is over
    const Marker& m = g_markers[index];
    PutHero(m.x + 16, m.y + 32);
    harness::PressKey(VK_UP_KEY);
    harness::StepPasses(1);
    harness::ReleaseKey(VK_UP_KEY);
}

// The live item of the first stage entry of the code, or null.
Pickup* PlacedItem(i32 code, int* entry = nullptr) {
    for (int i = 0; i < FIRST_DROPPED_PICKUP; ++i)
        if (g_pickupList[i].code == code && g_pickupList[i].object) {
            if (entry) *entry = i;
            return g_pickupList[i].object;
        }
    return nullptr;
}

// Puts the hero half over the left edge of a live item, so that a corner of one box lies in the
// other, and waits until it is collected.
bool Collect(i32 code) {
    int entry = -1;
    const Pickup* item = PlacedItem(code, &entry);
    if (!item) return false;
    PutHero(item->x - g_playerWidth / 2, item->y + item->h);
    return StepUntil([entry] { return g_pickupList[entry].object == nullptr && Playing(); }, 120);
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(CreaturesStageOne, TheHeroTakesADevilKidCollectsItemsAndClearsTheStage) {
    std::string folder;
    StartStageOne("creatures-clear", &folder);
    const SpawnEntry* kidEntry = PlacedEntry(OBJ_DEVIL_KID);
    ASSERT_NE(kidEntry, nullptr);
    ASSERT_TRUE(ApproachFromRight(kidEntry->x / 32 + 30, [] { return FirstLive<DevilKid>() != nullptr; }));
    const u32 livesBefore = u32(g_lives);

    // Drop onto the kid's head and hold down: the hero takes its body.
    const DevilKid* kid = FirstLive<DevilKid>();
    PutHero(kid->x + kid->w / 2 - g_playerWidth / 2, kid->y - 4);
    ASSERT_TRUE(StepUntil([] { return g_standingOnSlot >= 0; }, 60));
    const u32 scoreBefore = g_score;
    harness::PressKey(VK_DOWN_KEY);
    ASSERT_TRUE(StepUntil([] { return g_playerForm == 1; }, 30));
    harness::ReleaseKey(VK_DOWN_KEY);
    EXPECT_EQ(g_score, scoreBefore + 200);     // twice its points
    EXPECT_EQ(FirstLive<DevilKid>(), nullptr); // the body is the hero's now
    ASSERT_TRUE(StepUntil(Playing, 200));
    EXPECT_EQ(g_playerWidth, 16);
    EXPECT_EQ(g_playerHeight, 30);

    // As a devil kid he throws a bone.
    harness::TapKey('Z');
    harness::StepPasses(1);
    bool bone = false;
    for (const ShotSlot& s : g_shotRing)
        if (s.shot && dynamic_cast<BoneShot*>(s.shot) && s.shot->owner == 1) bone = true;
    EXPECT_TRUE(bone);
    harness::SavePng(harness::TempFolder("creatures-clear-png") + "possessed.png");

    // The crosses, the big heart and the fixed soul lie just beyond where the kid stood.
    const u32 souls = g_soulCount;
    ASSERT_TRUE(Collect(OBJ_SILVER_CROSS));
    EXPECT_EQ(u32(g_lives), livesBefore + 1);
    ASSERT_TRUE(Collect(OBJ_GREAT_CROSS));
    EXPECT_EQ(u32(g_lives), livesBefore + 4);
    const u32 scoreBeforeSoul = g_score;
    ASSERT_TRUE(Collect(OBJ_FIXED_SOUL));
    EXPECT_EQ(g_soulCount, souls + 1);
    EXPECT_EQ(g_score, scoreBeforeSoul + 100);
    ASSERT_TRUE(Collect(OBJ_BIG_HEART));
    EXPECT_EQ(g_playerForm, 1u);

    // Through the door to the goal's area; the stage's chip is stored at once.
    int door = -1;
    for (int i = MARKER_DOOR_FIRST; i <= MARKER_DOOR_LAST && door < 0; ++i)
        if (g_markers[i].present) door = i;
    ASSERT_GE(door, 0);
    UseMarker(door);
    ASSERT_TRUE(StepUntil([] { return g_area == 2; }));
    ASSERT_TRUE(StepUntil(Playing));
    ASSERT_TRUE(g_markers[MARKER_GOAL].present);
    ASSERT_NE(PlacedEntry(OBJ_DEVIL_KID), nullptr); // every area has its devil kid
    // The chip comes alive as the hero walks to it.
    int chipEntry = -1;
    for (int i = 0; i < FIRST_DROPPED_PICKUP; ++i)
        if (g_pickupList[i].code == OBJ_G_CHIP) chipEntry = i;
    ASSERT_GE(chipEntry, 0);
    ASSERT_TRUE(
        ApproachFromRight(g_pickupList[chipEntry].column + 24, [] { return PlacedItem(OBJ_G_CHIP); }));
    ASSERT_TRUE(Collect(OBJ_G_CHIP));
    EXPECT_EQ(g_gChipTaken[1], 1);
    const std::string midStage = ReadAll(folder + "SaveData/save.vrk");
    const size_t midComma = midStage.find(',');
    ASSERT_NE(midComma, std::string::npos) << "the chip wrote no save file";
    EXPECT_EQ(midStage[midComma + 12], '1'); // stage 1's chip flag

    UseMarker(MARKER_GOAL);
    EXPECT_EQ(g_stageCleared, 1);
    EXPECT_EQ(g_highestStage, 1u);
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_WORLD_MAP; }));
    const std::string save = ReadAll(folder + "SaveData/save.vrk");
    const size_t comma = save.find(',');
    ASSERT_NE(comma, std::string::npos);
    ASSERT_EQ(save.size(), comma + 100);
    EXPECT_EQ(save[comma + 1], '1');  // the highest cleared stage
    EXPECT_EQ(save[comma + 12], '1'); // the chip
    EXPECT_EQ(save[comma + 72], '1'); // the devil kid's encyclopedia entry, seen on possession
    EXPECT_EQ(std::stoul(save.substr(0, comma)), g_score);
}

} // namespace
