// Every placeholder stage played by keys alone: chosen on the world map with the arrow keys and
// confirmed, then played to its goal gate (or, in a boss stage, into the boss's arena) by a player
// who only presses keys. The hero is kept from harm; where the player can't get through, the stage is
// at fault. Set GAME_ROUTE_TRACE to a stage number to see where the player is every 30 passes there.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "flow/frame_dispatch.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "hero/player_state.h"
#include "scenes/map_worlds.h"
#include "scenes/world_map_scene.h"
#include "support/harness.h"
#include "support/route_player.h"
#include "support/scenario_steps.h"
#include "sys/keyboard.h"
#include "view/pause_control.h"
#include "view/sign_window.h"

namespace {

using scenario::Playing;
using scenario::StepUntil;

// The passes of 16 ms a stage may take, from the confirm on the map to its end: the longest
// scrolling routes take about 170 s.
constexpr int PASS_LIMIT = 12000;

// A key as a player presses it: down for one pass, then up long enough for the next press to count.
void Tap(int key) {
    harness::TapKey(key);
    harness::StepPasses(2);
}

bool OnTheMap() {
    return g_sceneId == SCENE_WORLD_MAP && g_mapState == MAP_CHOOSE;
}

// A save with every stage open, the map's notices already seen and lives to spare; the map stands
// on stage 1.
void WriteSave(const std::string& folder) {
    std::string values;
    values += char('0' + 50); // the highest stage cleared
    values += "00";           // souls
    values += "99";           // lives
    values += "1";            // the stage the map stands on
    values += "0";            // the bare hero
    values += "111";          // the father's letter, the all-clear notice, the G world
    values += std::string(60 + 29, '0');
    std::filesystem::create_directories(folder + "SaveData");
    std::ofstream(folder + "SaveData/save.vrk", std::ios::binary) << "0," << values;
}

// From the title to the map, by the confirm key.
bool ToTheMap() {
    return StepUntil([] {
        if (g_sceneId == SCENE_TITLE) Tap(VK_RETURN_KEY);
        return OnTheMap();
    });
}

// Moves the map's cursor to the stage with the arrow keys and confirms it.
bool ChooseStage(u32 stage) {
    for (int presses = 0; presses < 30 && g_stage != stage; ++presses) {
        const i32 row = StageMapPlace(g_stage).row, wanted = StageMapPlace(stage).row;
        Tap(wanted > row      ? VK_DOWN_KEY
            : wanted < row    ? VK_UP_KEY
            : stage > g_stage ? VK_RIGHT_KEY
                              : VK_LEFT_KEY);
        if (!StepUntil(OnTheMap, 200)) return false;
    }
    if (g_stage != stage) return false;
    Tap(VK_RETURN_KEY);
    return StepUntil([] { return g_sceneId == SCENE_STAGE; }, 200);
}

// Back to the map from wherever the run ended: through a scene by the confirm key, out of stage
// play through the pause screen (a cleared stage may be left from there).
bool BackToTheMap() {
    return StepUntil([] {
        if (g_sceneId == SCENE_STAGE && Playing() && !g_paused)
            Tap(VK_SPACE_KEY);
        else if (g_sceneId == SCENE_STAGE && g_paused && g_infoPanelState == 2)
            Tap('C');
        else if (g_sceneId != SCENE_STAGE && g_sceneId != SCENE_WORLD_MAP)
            Tap(VK_RETURN_KEY);
        return OnTheMap();
    });
}

// Keeps the hero from harm for as long as it lives.
struct Unharmed {
    Unharmed() { harness::KeepHeroFromHarm(true); }
    ~Unharmed() { harness::KeepHeroFromHarm(false); }
};

struct StageRun {
    int passes = 0;
    bool through = false;
    std::string where; // where the player got stuck
};

// Plays the stage from the map's confirm until its end or the pass limit.
StageRun PlayStage(u32 stage) {
    const route::StageEnd end = route::FindStageEnd(stage);
    route::RoutePlayer player(end);
    const auto through = [&] { return end.arena ? g_area == end.area : g_stageCleared == 1; };
    const char* trace = std::getenv("GAME_ROUTE_TRACE");
    const bool tracing = trace && u32(std::atoi(trace)) == stage;
    StageRun run;
    while (run.passes < PASS_LIMIT && !through() && g_sceneId == SCENE_STAGE && !g_playerKilled &&
           !g_playerFell) {
        if (Playing())
            player.Steer();
        else
            player.ReleaseAll();
        // A signboard opened on the way is read and closed.
        if (g_signWindowOpen && g_signWindowState == 1) harness::PressKey(VK_RETURN_KEY);
        harness::StepPasses(1);
        harness::ReleaseKey(VK_RETURN_KEY);
        ++run.passes;
        if (tracing && run.passes % 30 == 0) std::printf("%6d %s\n", run.passes, player.Describe().c_str());
    }
    run.through = through();
    if (!run.through)
        run.where = player.Describe() + (g_playerKilled || g_playerFell ? ", and lost his life" : "");
    return run;
}

TEST(KeysAlone, EveryStageFromItsStartToItsGoal) {
#ifdef GAME_SANITIZED_BUILD
    GTEST_SKIP() << "plays all fifty stages pass by pass: the optimised build runs it";
#endif
    const auto started = std::chrono::steady_clock::now();
    const std::string folder = harness::DemoFolderWithOwnSave("keys-alone");
    WriteSave(folder);
    ASSERT_TRUE(harness::Boot(folder));
    ASSERT_TRUE(ToTheMap());
    ASSERT_EQ(g_highestStage, 50u);
    const Unharmed unharmed;

    int total = 0;
    for (u32 stage = 1; stage <= 50; ++stage) {
        ASSERT_TRUE(ChooseStage(stage)) << "stage " << stage << " can't be chosen on the map";
        const StageRun run = PlayStage(stage);
        total += run.passes;
        std::printf("stage %2u: %5d passes%s\n", stage, run.passes, run.through ? "" : ", not through");
        EXPECT_TRUE(run.through) << "stage " << stage << " not through in " << run.passes
                                 << " passes: " << run.where;
        ASSERT_TRUE(BackToTheMap()) << "stage " << stage << ": no way back to the map";
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("all 50 stages: %d passes (%.0f s of play) in %.1f s\n", total, total * 0.016, seconds);
}

} // namespace
