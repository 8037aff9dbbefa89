// Every body of the hero on stage 1 of the placeholder data: each form from 1 to 25 runs, jumps,
// uses its air ability and attacks (taps and holds) for a few seconds of play. Screenshots of a few
// forms in mid-attack are written for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "flow/form_params.h"
#include "flow/frame_dispatch.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "flow/wipes.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "support/harness.h"
#include "support/scenario_steps.h"
#include "sys/keyboard.h"
#include "view/sign_window.h"
#include "world/shot_factory.h"
#include "world/shot_ring.h"
#include "world/tile_layer.h"

namespace {

using scenario::Playing;
using scenario::StepUntil;

constexpr int KEY_ATTACK = 'Z';
constexpr int KEY_JUMP = 'X';

// Stage 1 from its start, the welcome text read, up to the moment the player can move.
bool EnterStageOne() {
    g_stage = 1;
    StartStage();
    ChangeScene(SCENE_STAGE);
    // The welcome text, when the stage shows one, is read and closed.
    if (!StepUntil([] { return Playing() || (g_signWindowOpen && g_signWindowState == 1); })) return false;
    if (g_signWindowOpen) harness::TapKey(KEY_ATTACK);
    return StepUntil(Playing);
}

// The hero's side of the ring agrees with its count.
int HeroShotsInRing() {
    int n = 0;
    for (const ShotSlot& s : g_shotRing) n += s.shot && s.shot->owner == 1 ? 1 : 0;
    return n;
}

// Takes the form where the hero stands, its feet where his were, as a possession does.
void TakeForm(u32 form, f64 feetY) {
    g_playerForm = form;
    ApplyPlayerForm();
    g_playerY = g_playerPrevY = feetY - g_playerHeight;
    g_playerVX = g_playerVY = 0;
    g_playerActing = g_attackActive = g_playerHurt = 0;
    g_actionTicks = 0;
}

// A form caught in mid-attack for a screenshot, the first frame its condition holds.
struct Snapshot {
    u32 form;
    bool (*when)();
    const char* name;
};
constexpr Snapshot SNAPSHOTS[] = {
    {FORM_GUARDIAN, [] { return g_attackActive && g_formSubState == 0 && g_actionTicks >= 18; },
     "form06-guardian-thrust.png"},
    {FORM_ARMY_MANIAC, [] { return g_attackActive && g_actionTicks >= 2; }, "form14-army-maniac-firing.png"},
    {FORM_RUNE_PRINCESS, [] { return g_attackActive && g_formSubState == 0 && g_actionTicks >= 24; },
     "form16-rune-princess-charging.png"},
    {FORM_KID_TANK, [] { return g_attackActive && g_formSubState == 0 && g_cannonAngle > 0.6; },
     "form19-kid-tank-aiming.png"},
    {FORM_LITTLE_DOLL_RED, [] { return g_attackActive && g_actionTicks >= 20; },
     "form22-red-doll-breathing.png"},
};

// What one form did while its script ran.
struct Round {
    bool attacked = false; // a motion ran, a throw pose showed or a hero shot flew
    bool finished = false; // the script ran to its end
};

// A few seconds of play: run right, jump and land, tap the attack, hold it, run back left, jump
// and use the air ability, attack in the air, then stand until every motion is over.
Round PlayScript(u32 form, const std::string& folder) {
    Round round;
    int pass = 0;
    bool taken = false;
    auto step = [&](int n) {
        for (int i = 0; i < n; ++i) {
            if (harness::StepPasses(1) != 1) return false;
            ++pass;
            if (g_attackActive || g_formTicks > 0 || g_playerShotCount > 0) round.attacked = true;
            // A snapshot waits for a frame in which the invulnerable hero is not blinked out.
            for (const Snapshot& s : SNAPSHOTS) {
                if (s.form == form && !taken && s.when() && g_blinkPhase == 0) {
                    taken = true;
                    const std::string path = folder + s.name;
                    EXPECT_TRUE(harness::SavePng(path)) << path;
                    std::printf("screenshot: %s (form %u, pass %d, motion %u at %.1f ticks)\n", path.c_str(),
                                form, pass, g_formSubState, g_actionTicks);
                }
            }
            if (!std::isfinite(g_playerX) || !std::isfinite(g_playerY)) {
                ADD_FAILURE() << "pass " << pass << ": position not finite";
                return false;
            }
            EXPECT_EQ(g_playerShotCount, HeroShotsInRing()) << "pass " << pass;
        }
        return true;
    };
    auto stepUntil = [&](bool (*done)(), int limit) {
        for (int i = 0; i < limit && !done(); ++i) {
            if (!step(1)) return false;
        }
        return true;
    };
    auto standing = [] { return g_playerOnGround == 1 && g_playerActing == 0; };
    harness::PressKey(VK_RIGHT_KEY);
    if (!step(30)) return round;
    harness::ReleaseKey(VK_RIGHT_KEY);
    harness::PressKey(KEY_JUMP);
    if (!step(14)) return round;
    harness::ReleaseKey(KEY_JUMP);
    if (!stepUntil(standing, 150)) return round;
    harness::PressKey(KEY_ATTACK); // a tap
    if (!step(1)) return round;
    harness::ReleaseKey(KEY_ATTACK);
    if (!step(2) || !stepUntil(standing, 150)) return round;
    harness::PressKey(KEY_ATTACK); // held
    if (!step(45)) return round;
    harness::ReleaseKey(KEY_ATTACK);
    if (!stepUntil([] { return g_attackActive == 0; }, 150)) return round;
    harness::PressKey(VK_LEFT_KEY);
    if (!step(20)) return round;
    harness::PressKey(KEY_JUMP);
    if (!step(3)) return round;
    harness::ReleaseKey(KEY_JUMP);
    if (!step(10)) return round;
    harness::PressKey(KEY_JUMP); // the air ability
    if (!step(8)) return round;
    harness::ReleaseKey(KEY_JUMP);
    harness::PressKey(KEY_ATTACK); // in the air
    if (!step(2)) return round;
    harness::ReleaseKey(KEY_ATTACK);
    harness::ReleaseKey(VK_LEFT_KEY);
    if (!stepUntil(standing, 300)) return round;
    round.finished = step(20);
    return round;
}

TEST(FormsPlay, EveryFormRunsJumpsAndAttacksOnStageOne) {
    const std::string folder = harness::DemoFolderWithOwnSave("forms-play");
    ASSERT_TRUE(harness::Boot(folder));
    ASSERT_TRUE(StepUntil([] { return g_sceneId == SCENE_TITLE && g_startedUp; }));
    for (u32 form = 1; form <= 25; ++form) {
        SCOPED_TRACE("form " + std::to_string(form));
        // Each round from the stage's start, with no shot of the last body left in the ring.
        ASSERT_TRUE(EnterStageOne());
        const f64 feetY = g_playerY + g_playerHeight;
        g_invulnerable = 1; // the forms play; the creatures do not end the round
        g_invulnerableTicks = -100000;
        TakeForm(form, feetY);
        harness::StepPasses(2);
        const Round round = PlayScript(form, folder);
        ASSERT_TRUE(round.finished);
        // Every form but the star attacks. The stone and the strange signal show no pose: until
        // their classes exist those two throws leave nothing to see.
        const ShotType thrownOnly = form == FORM_VAMPIRE_KID      ? SHOT_STONE
                                    : form == FORM_OCCULT_ANTENNA ? SHOT_STRANGE_SIGNAL
                                                                  : ShotType(0);
        const bool visible = thrownOnly == 0 || g_shotFactory[thrownOnly - 1].make != nullptr;
        if (form != FORM_STAR_KID && visible) {
            EXPECT_TRUE(round.attacked);
        }
        EXPECT_FALSE(harness::LoopEnded());
        EXPECT_GE(g_playerShotCount, 0);
        // The hero is still in the area, in a body or back in the ghost.
        EXPECT_GT(g_playerX, -64);
        EXPECT_LT(g_playerX, g_mapWidth * 32.0 + 64);
        EXPECT_LE(g_playerForm, 25u);
        // Every motion has ended: he stands in the normal control again.
        EXPECT_EQ(g_attackActive, 0);
        EXPECT_EQ(g_playerActing, 0);
    }
}

} // namespace
