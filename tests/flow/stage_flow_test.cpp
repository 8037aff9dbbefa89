// The freeze sequences and the stage timers, with a frame time of 1/64 s: 0.9375 ticks a call.
#include <gtest/gtest.h>

#include "bosses/boss_state.h"
#include "flow/checkpoints.h"
#include "flow/form_params.h"
#include "flow/markers.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "flow/wipes.h"
#include "flow_fixture.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "world/screen_shake.h"
#include "world/spawn_table.h"

namespace {

// A power of two keeps the arithmetic exact: 60 ticks a second / 64 = 0.9375, and multiples of
// that have no rounding error in binary. This is why the tests can compare tick counts with
// EXPECT_EQ and name the exact call in which a limit is reached.
constexpr f32 kStep = 1.0f / 64;

// Calls UpdateStageFlow n times.
void Flow(int n) {
    for (int i = 0; i < n; ++i) UpdateStageFlow();
}

// The timers are driven apart from UpdateStageFlow, so a test that calls Flow advances only the
// freeze sequences.
void Timers(int n) {
    for (int i = 0; i < n; ++i) UpdateStageTimers();
}

class StageFlow : public testing::Test {
  protected:
    void SetUp() override {
        g_frameSeconds = kStep;
        g_playerCenterX = 200.7;
        g_playerCenterY = 300.2;
        // With lives left, a death takes 150 ticks. Tests that need the longer game over set
        // g_lives to 0 themselves.
        g_lives = 3;
    }
};

} // namespace

TEST_F(StageFlow, PausesEndAfterTheirTicksAndUnfreeze) {
    // 16 ticks take 18 calls (17 give 15.94), 50 ticks take 54 (53 give 49.69).
    struct Case {
        u8* flag;
        int calls;
    };
    const Case cases[] = {{&g_releasePause, 18}, {&g_possessPause, 54}, {&g_healing, 18}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calls);
        *c.flag = 1;
        // Set in each round, but checked only after the loop. Healing is the last case, so that
        // check sees what the end of the healing left.
        g_healKind = 1;
        g_stageFrozen = 1;
        // Stops one call short of the end: for 18 calls that is 17 * 0.9375 = 15.9375 ticks, still
        // under 16.
        Flow(c.calls - 1);
        EXPECT_EQ(*c.flag, 1);
        EXPECT_EQ(g_stageFrozen, 1);
        EXPECT_EQ(g_freezeTicks, (c.calls - 1) * 0.9375);
        Flow(1);
        EXPECT_EQ(*c.flag, 0);
        EXPECT_EQ(g_stageFrozen, 0);
        EXPECT_EQ(g_freezeTicks, 0);
    }
    EXPECT_EQ(g_healKind, 0u);
}

TEST_F(StageFlow, HealingFlipsTheFramePhaseEveryCall) {
    g_healing = 1;
    g_healKind = 2;
    g_stageFrozen = 1;
    g_framePhase = 0;
    Flow(1);
    EXPECT_EQ(g_framePhase, 1);
    Flow(1);
    EXPECT_EQ(g_framePhase, 0);
    // Together with the two calls above this makes 18, the length of a healing. An even number of
    // flips brings the phase back to 0.
    Flow(16);
    EXPECT_EQ(g_healing, 0);
    EXPECT_EQ(g_framePhase, 0);
}

TEST_F(StageFlow, OnlyOnePauseRunsAtATimeInItsOrder) {
    g_releasePause = 1;
    g_possessPause = 1;
    g_stageFrozen = 1;
    // Both pauses share g_freezeTicks. These 18 calls give 16.875 ticks, and the 0.875 above the
    // limit must not carry over into the possession.
    Flow(18);
    EXPECT_EQ(g_releasePause, 0);
    EXPECT_EQ(g_possessPause, 1);
    // The release unfroze the stage; the possession counts from 0.
    EXPECT_EQ(g_freezeTicks, 0);
    Flow(54);
    EXPECT_EQ(g_possessPause, 0);
}

TEST_F(StageFlow, DeathWithALifeLeftEndsAfter150TicksAndStartsTheExitWipe) {
    g_lives = 1;
    g_playerKilled = 1;
    g_stageFrozen = 1;
    g_staminaGauge = 12;
    g_soulGauge = 0.5;
    Flow(1);
    EXPECT_EQ(g_gameOver, 0);
    // The gauges drain by one point a tick during the death too. The soul gauge holds less than
    // one call takes, 0.5 against 0.9375, and stops at 0 instead of going negative.
    EXPECT_EQ(g_staminaGauge, 12 - 0.9375);
    EXPECT_EQ(g_soulGauge, 0);
    // 150 ticks are exactly 160 calls.
    Flow(158);
    // 159 calls so far, 149.0625 ticks.
    EXPECT_EQ(g_wipeOutActive, 0);
    EXPECT_EQ(g_playerDied, 0);
    Flow(1);
    EXPECT_EQ(g_wipeOutActive, 1);
    EXPECT_EQ(g_wipeMs, 0);
    // The pattern is not fixed, so only its range of 0 to 7 can be checked.
    EXPECT_LE(g_wipePattern, 7u);
    EXPECT_EQ(g_playerDied, 1);
    EXPECT_EQ(g_deathDone, 0);
    // Unlike the end of a pause, the end of the death leaves the stage frozen while the exit wipe
    // runs.
    EXPECT_EQ(g_stageFrozen, 1);
    EXPECT_EQ(g_freezeTicks, 0);
    // While the exit wipe runs the death counts no further.
    Flow(10);
    EXPECT_EQ(g_freezeTicks, 0);
    EXPECT_EQ(g_lives, 1); // the life is taken on the way to the map
}

TEST_F(StageFlow, DeathWithNoLifeLeftIsAGameOverOf380Ticks) {
    g_lives = 0;
    g_playerFell = 1;
    g_stageFrozen = 1;
    Flow(1);
    // The first call already decides on the game over, from the lives being 0, long before the
    // wait ends.
    EXPECT_EQ(g_gameOver, 1);
    // 380 ticks take 406 calls (405 give 379.69).
    Flow(404);
    EXPECT_EQ(g_wipeOutActive, 0);
    Flow(1);
    EXPECT_EQ(g_wipeOutActive, 1);
    EXPECT_EQ(g_playerDied, 1);
}

TEST_F(StageFlow, ADeathDuringAPauseKeepsTheStageFrozenThroughout) {
    // The body's stamina ran out (release pause) and in the same pass the hero fell out of the area.
    struct Case {
        u8* pause;
        int calls;
    };
    const Case cases[] = {{&g_releasePause, 18}, {&g_possessPause, 54}, {&g_healing, 18}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calls);
        // The previous round ended with both of these set. A wipe still active would hold up the
        // death count of the next round.
        g_wipeOutActive = 0;
        g_playerDied = 0;
        *c.pause = 1;
        g_healKind = 1;
        g_playerFell = 1;
        g_stageFrozen = 1;
        // The two waits run one after the other: first the calls of the pause, then the 160 of the
        // death, 178 in all for the release pause. The end of a pause normally unfreezes the
        // stage, so the flag is checked after each call to catch even a single unfrozen one.
        for (int i = 0; i < c.calls + 160; ++i) {
            UpdateStageFlow();
            ASSERT_EQ(g_stageFrozen, 1) << "call " << i + 1;
        }
        EXPECT_EQ(*c.pause, 0);
        EXPECT_EQ(g_playerDied, 1);
        EXPECT_EQ(g_wipeOutActive, 1);
    }
}

TEST_F(StageFlow, ClearWaits150TicksOr350WithTheVictoryMusicAndForgetsTheCheckpoint) {
    struct Case {
        u32 music;
        int calls; // 150 ticks are 160 calls; 350 ticks take 374 (373 give 349.69)
    };
    const Case cases[] = {{MUSIC_NONE, 160}, {MUSIC_VICTORY, 374}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.music);
        // The music playing during the clear selects the wait, so it has to be set before the
        // first call.
        PlayMusic(c.music);
        g_wipeOutActive = 0;
        g_stageCleared = 1;
        g_clearTicks = 0;
        // Values other than 0 show that the first call forgets the checkpoint, not the end of the
        // wait.
        g_checkpointStage = 41;
        g_routeState = 2;
        Flow(1);
        EXPECT_EQ(g_stageFrozen, 1);
        EXPECT_EQ(g_checkpointStage, 0u);
        EXPECT_EQ(g_routeState, 0u);
        Flow(c.calls - 2);
        EXPECT_EQ(g_wipeOutActive, 0);
        Flow(1);
        EXPECT_EQ(g_wipeOutActive, 1);
        EXPECT_EQ(g_clearTicks, 0);
    }
}

TEST_F(StageFlow, ClearAfterTheFatherOrTheLastBossStartsTheExitWipeAtOnce) {
    for (u8* boss : {&g_fatherDefeated, &g_lastBossDefeated}) {
        g_wipeOutActive = 0;
        // Both flags are cleared before one is set, so each boss has to skip the wait by itself.
        g_fatherDefeated = 0;
        g_lastBossDefeated = 0;
        *boss = 1;
        g_stageCleared = 1;
        Flow(1);
        EXPECT_EQ(g_wipeOutActive, 1);
        EXPECT_EQ(g_clearTicks, 0);
    }
}

TEST_F(StageFlow, AClearOrADoorStopsThePausesAndTheDeath) {
    g_releasePause = 1;
    g_playerKilled = 1;
    g_doorNumber = 3;
    g_wipeOutActive = 1; // the door's exit wipe runs
    // More than twice the 18 calls a release pause needs, so a flag that is still set shows the
    // pause was held and not merely unfinished.
    Flow(40);
    EXPECT_EQ(g_releasePause, 1);
    EXPECT_EQ(g_freezeTicks, 0);
    // The door is taken away before the clear is set, so the second half tests the clear without
    // it.
    g_doorNumber = 0;
    g_stageCleared = 1;
    Flow(40);
    EXPECT_EQ(g_releasePause, 1);
    EXPECT_EQ(g_freezeTicks, 0);
}

TEST_F(StageFlow, ADoorStartsTheExitWipeAtOnceAndTheKeyDoorAfter60TicksOfShaking) {
    g_doorNumber = 2;
    Flow(1);
    EXPECT_EQ(g_stageFrozen, 1);
    EXPECT_EQ(g_wipeOutActive, 1);

    g_wipeOutActive = 0;
    g_stageFrozen = 0;
    g_doorNumber = 16;
    g_keyDoorOpened = 1;
    StartScreenShake(2, 30);
    Flow(1);
    EXPECT_EQ(g_stageFrozen, 1);
    // 100 units a second for 1/64 s is 1.5625. The shake goes on although the stage is frozen, and
    // here only UpdateStageFlow can have moved it.
    EXPECT_EQ(g_shakePhase, 100.0 / 64);
    // 60 ticks are exactly 64 calls.
    Flow(62);
    // 63 calls so far, 59.0625 ticks.
    EXPECT_EQ(g_wipeOutActive, 0);
    Flow(1);
    EXPECT_EQ(g_wipeOutActive, 1);
    EXPECT_EQ(g_keyDoorTicks, 0);
}

TEST_F(StageFlow, TimersKeepThePreviousPositionsAndClearTheSweepFlags) {
    flow_fixture::CountedActor* moving = new flow_fixture::CountedActor;
    moving->x = 50;
    moving->y = 60;
    g_spawnTable[7].active = 1;
    g_spawnTable[7].object = moving;
    flow_fixture::CountedActor* idle = new flow_fixture::CountedActor;
    idle->x = 70;
    // Differs from x, so a copy made for the inactive entry would show.
    idle->prevX = 1;
    g_spawnTable[8].object = idle; // not active
    g_playerX = 10;
    g_playerY = 20;
    g_cameraX = 400;
    g_cameraY = 300;
    g_sweepHitCeiling = g_sweepHitFloor = g_sweepHitLeft = g_sweepHitRight = 1;
    UpdateStageTimers();
    EXPECT_EQ(moving->prevX, 50);
    EXPECT_EQ(moving->prevY, 60);
    EXPECT_EQ(idle->prevX, 1);
    EXPECT_EQ(g_playerPrevX, 10);
    EXPECT_EQ(g_playerPrevY, 20);
    EXPECT_EQ(g_prevCameraX, 400);
    EXPECT_EQ(g_prevCameraY, 300);
    EXPECT_EQ(g_sweepHitCeiling + g_sweepHitFloor + g_sweepHitLeft + g_sweepHitRight, 0);
    DeleteAllActors();
}

TEST_F(StageFlow, TimersAdvanceTheClockAndDrainTheMetersAndTheThrowPose) {
    g_clockTicks = 0;
    g_framePhase = 1;
    g_formTicks = 2;
    g_staminaGauge = 18;
    g_soulGauge = 1;
    Timers(1);
    EXPECT_EQ(g_clockTicks, 0.9375);
    EXPECT_EQ(g_framePhase, 0);
    EXPECT_EQ(g_formTicks, 1.0625);
    EXPECT_EQ(g_staminaGauge, 17.0625);
    EXPECT_EQ(g_soulGauge, 0.0625);
    Timers(2);
    EXPECT_EQ(g_clockTicks, 3 * 0.9375);
    EXPECT_EQ(g_framePhase, 0);
    // Three calls take 2.8125 from the 2 it started with, so the countdown stops at 0.
    EXPECT_EQ(g_formTicks, 0);
    EXPECT_EQ(g_soulGauge, 0);
    // 10 points of 6 pixels a second: half a second (32 calls) drains 30.
    g_staminaGauge = 60;
    Timers(32);
    EXPECT_EQ(g_staminaGauge, 30);
    // 40 calls could take 37.5 points, but only 30 are left.
    Timers(40);
    EXPECT_EQ(g_staminaGauge, 0);
}

TEST_F(StageFlow, InvulnerabilityEndsInTheFirstCallAbove80TicksAndBlinksUntilThen) {
    g_invulnerable = 1;
    g_invulnerableTicks = 0;
    g_blinkPhase = 0;
    // 85 calls give 79.69 ticks, 86 give 80.63.
    Timers(85);
    EXPECT_EQ(g_invulnerable, 1);
    // 85 flips from 0 end on 1. The call that ends the invulnerability leaves the phase at 0, and
    // without the flag it stays there.
    EXPECT_EQ(g_blinkPhase, 1);
    Timers(1);
    EXPECT_EQ(g_invulnerable, 0);
    EXPECT_EQ(g_invulnerableTicks, 0);
    EXPECT_EQ(g_blinkPhase, 0);
    Timers(1);
    EXPECT_EQ(g_blinkPhase, 0);
    // A timer started at 70 gives 11 more calls.
    g_invulnerable = 1;
    g_invulnerableTicks = 70;
    // 70 + 10 * 0.9375 = 79.375 is still within the limit; the next call gives 80.3125.
    Timers(10);
    EXPECT_EQ(g_invulnerable, 1);
    Timers(1);
    EXPECT_EQ(g_invulnerable, 0);
}

TEST_F(StageFlow, TheLookAheadEasesToItsTargetAt250PixelsASecondWithoutPassingIt) {
    // 250 / 64 = 3.90625 pixels a call.
    g_cameraOffsetX = 0;
    g_cameraTargetOffsetX = 10;
    g_cameraOffsetY = 10;
    g_cameraTargetOffsetY = -64;
    Timers(2);
    EXPECT_EQ(g_cameraOffsetX, 7.8125);
    EXPECT_EQ(g_cameraOffsetY, 10 - 7.8125);
    Timers(1);
    // A full third step would reach 11.71875, so the offset is set to the target.
    EXPECT_EQ(g_cameraOffsetX, 10);
    Timers(15);
    EXPECT_EQ(g_cameraOffsetY, 10 - 18 * 3.90625);
    Timers(1);
    // After 18 calls the offset is -60.3125. Another full step would give -64.21875, past the
    // target in the negative direction.
    EXPECT_EQ(g_cameraOffsetY, -64);
    // Equal offsets stay where they are.
    Timers(5);
    EXPECT_EQ(g_cameraOffsetX, 10);
    EXPECT_EQ(g_cameraOffsetY, -64);
}

TEST_F(StageFlow, TheStarFormSwitchesTheMusicAndGivesItBackWhenItEnds) {
    PlayMusic(MUSIC_CAVE);
    g_playerForm = FORM_STAR_KID;
    ApplyPlayerForm();
    Timers(1);
    EXPECT_EQ(g_currentMusic, u32(MUSIC_STAR));
    EXPECT_EQ(g_musicBeforeStar, u32(MUSIC_CAVE));
    // Further calls in the star form must not save the star's own music over the track to return
    // to.
    Timers(3);
    EXPECT_EQ(g_musicBeforeStar, u32(MUSIC_CAVE));
    g_playerForm = FORM_DEVIL_KID;
    Timers(1);
    EXPECT_EQ(g_currentMusic, u32(MUSIC_CAVE));
    EXPECT_EQ(g_musicBeforeStar, 0u);
}

TEST_F(StageFlow, TheStarFormSparklesHalfAsOftenAfter600TicksAndEndsAfter720) {
    g_playerForm = FORM_STAR_KID;
    ApplyPlayerForm();
    g_playerX = 100;
    g_playerY = 200;
    g_playerCenterX = 108;
    g_playerStamina = 1;
    g_attackCounter = 0;
    // A sparkle whenever the sparkle timer passes 6: every 7 calls while the form has run at most 600
    // ticks (call 640), then at 0.46875 a call: calls 647, 660, ..., 764.
    int sparkles = 0;
    // Sparkles are counted through the attack counter, which changes with each one.
    u32 last = g_attackCounter;
    for (int call = 1; call <= 768; ++call) {
        Timers(1);
        if (g_attackCounter != last) {
            ++sparkles;
            last = g_attackCounter;
        }
        if (call == 640) {
            // 7 * 0.9375 = 6.5625 is the first value above 6, so 640 calls hold 91 full rounds of
            // 7. The count then restarts for the slower part, where a round takes 13 calls: 13 *
            // 0.46875 = 6.09375.
            EXPECT_EQ(sparkles, 91);
            sparkles = 0;
        }
        ASSERT_EQ(g_playerForm, u32(FORM_STAR_KID)) << "call " << call;
    }
    EXPECT_EQ(sparkles, 10);
    // The counter of the star's attack runs 1 to 10: 101 sparkles leave it at 1.
    EXPECT_EQ(g_attackCounter, 1u);
    // 768 * 0.9375 is exactly 720. The form ends only above that, so it is still on here.
    EXPECT_EQ(g_starTicks, 720);

    // Above 720 ticks the bare hero stands where the star stood.
    Timers(1);
    EXPECT_EQ(g_playerForm, u32(FORM_HERO));
    EXPECT_EQ(g_playerWidth, 28);
    EXPECT_EQ(g_playerHeight, 45);
    // The centre is kept while the width changes: 108 - 28 / 2 = 94.
    EXPECT_EQ(g_playerX, 108 - 14.0);
    EXPECT_EQ(g_playerY, 200 + 30 - 46);
    // The previous position moves along, so the change of form does not look like a movement of
    // the hero.
    EXPECT_EQ(g_playerPrevX, g_playerX);
    EXPECT_EQ(g_playerPrevY, g_playerY);
    EXPECT_EQ(g_stageFrozen, 1);
    EXPECT_EQ(g_releasePause, 1);
    EXPECT_EQ(g_invulnerable, 1);
    EXPECT_EQ(g_invulnerableTicks, 0);
    EXPECT_EQ(g_staminaGauge, 6);
    EXPECT_EQ(g_crushMode, 0);
    EXPECT_EQ(g_starTicks, 0);
    EXPECT_EQ(g_starSparkleTicks, 0);
}

TEST_F(StageFlow, TheEndOfTheStarFormFinishesAtAFrameTimeOfZero) {
    g_playerForm = FORM_STAR_KID;
    ApplyPlayerForm();
    // Already above 720, so the form must end in this one call although no time passes.
    g_starTicks = 800;
    g_frameSeconds = 0;
    UpdateStageTimers();
    EXPECT_EQ(g_playerForm, u32(FORM_HERO));
}
