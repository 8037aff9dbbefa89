/*
 * Times the frozen moments of a stage and keeps the timers of its running play. UpdateStageFlow
 * works in frozen frames too: it advances one pause or the death, then lets a finished death, a
 * clear or a door start the exit wipe, in that order of preference. UpdateStageTimers belongs to
 * the logic pass, so it stands still while g_stageFrozen is set. The two meet in shared flags:
 * EndStarForm, for instance, sets g_releasePause and the freeze, and RunPauseSequence lifts both
 * later.
 */
#include "flow/stage_flow.h"

#include "flow/checkpoints.h"
#include "flow/form_params.h"
#include "flow/markers.h"
#include "flow/stage_session.h"
#include "flow/wipes.h"
#include "bosses/boss_state.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "hero/player_update.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "world/effects.h"
#include "world/screen_shake.h"
#include "world/spawn_table.h"

u8 g_stageFrozen = 0;
// One counter serves all four pause sequences, so a sequence that hands back to play must leave it
// at 0, or the next one would end early.
f64 g_freezeTicks = 0;
u8 g_releasePause = 0;
u8 g_possessPause = 0;
u8 g_healing = 0;
u32 g_healKind = 0;
i32 g_healFrom = 0;
u8 g_playerKilled = 0;
u8 g_playerFell = 0;
u8 g_gameOver = 0;
u8 g_deathDone = 0;
u8 g_playerDied = 0;
u8 g_stageCleared = 0;
f64 g_clearTicks = 0;
u8 g_keyDoorOpened = 0;
f64 g_keyDoorTicks = 0;

f64 g_clockTicks = 0;
u8 g_framePhase = 0;
u8 g_blinkPhase = 0;
f64 g_starSparkleTicks = 0;
u32 g_musicBeforeStar = 0;
u32 g_passStage = 0;

// Ticks of 1/60 s in this frame.
static f64 FrameTicks() {
    // A frame of 1/60 s gives 1 tick and one of 0.05 s gives 3, so lengths in ticks hold at
    // different frame rates.
    return 60.0 * g_frameSeconds;
}

static f64 DrainToZero(f64 value, f64 amount) {
    value -= amount;
    return value < 0 ? 0 : value;
}

static bool DeathPending() {
    return g_playerKilled || g_playerFell;
}

static void SpawnEffectAtHeroCentre(EffectType type) {
    SpawnEffect(type, i32(g_playerCenterX), i32(g_playerCenterY));
}

// A pause ends by unfreezing the stage, except under a death that came during it: the death
// sequence that follows keeps the stage frozen.
static void UnfreezeUnlessDying() {
    if (!DeathPending()) g_stageFrozen = 0;
}

// Release, possession, healing or death: the first that runs.
static void RunPauseSequence(f64 ticks) {
    // The order of the branches is the priority. They share g_freezeTicks, so a death that comes
    // during a pause waits until that pause has ended and zeroed the counter.
    if (g_releasePause) {
        g_freezeTicks += ticks;
        if (g_freezeTicks >= RELEASE_PAUSE_TICKS) {
            g_freezeTicks = 0;
            UnfreezeUnlessDying();
            g_releasePause = 0;
            SpawnEffectAtHeroCentre(EFFECT_PUFF);
            PlaySoundBuffer(g_sounds[SND_CHANGE_OUT]);
        }
    } else if (g_possessPause) {
        g_freezeTicks += ticks;
        if (g_freezeTicks >= POSSESS_PAUSE_TICKS) {
            g_freezeTicks = 0;
            UnfreezeUnlessDying();
            g_possessPause = 0;
            SpawnEffectAtHeroCentre(EFFECT_PUFF);
            PlaySoundBuffer(g_sounds[SND_RPG_05]);
        }
    } else if (g_healing) {
        g_freezeTicks += ticks;
        // The logic pass that flips the phase is stopped by the freeze, so healing flips it
        // itself.
        g_framePhase = g_framePhase ? 0 : 1;
        if (g_freezeTicks >= HEAL_TICKS) {
            // The kind picks the effect and must be read before it is cleared below.
            if (g_healKind == 1) SpawnEffectAtHeroCentre(EFFECT_HEAL);
            if (g_healKind == 2) SpawnEffectAtHeroCentre(EFFECT_BIG_HEAL);
            PlaySoundBuffer(g_sounds[SND_RPG_07]);
            g_freezeTicks = 0;
            g_healKind = 0;
            UnfreezeUnlessDying();
            g_healing = 0;
        }
    } else if (DeathPending() && !g_wipeOutActive) {
        g_stageFrozen = 1;
        // The life is taken only in ReturnToWorldMap, so this sees the count before the loss:
        // dying with 1 life left is an ordinary death, dying with 0 is the game over.
        if (!g_gameOver && g_lives <= 0) g_gameOver = 1;
        g_freezeTicks += ticks;
        // UpdateStageTimers, which drains the gauges in play, does not run under the freeze, so
        // they are drained here.
        g_staminaGauge = DrainToZero(g_staminaGauge, ticks);
        g_soulGauge = DrainToZero(g_soulGauge, ticks);
        if (!g_gameOver) {
            if (g_freezeTicks >= DEATH_TICKS) {
                g_freezeTicks = 0;
                g_deathDone = 1;
            }
        } else if (g_freezeTicks >= GAME_OVER_TICKS) {
            g_deathDone = 1;
        }
    }
}

static bool WipeRunning() {
    return g_wipeInActive || g_wipeOutActive;
}

static void RunClearSequence(f64 ticks) {
    g_stageFrozen = 1;
    // A cleared stage is entered from its start next time.
    g_checkpointStage = 0;
    // The route goes back to its first row together with the checkpoint; otherwise stage 41 would
    // start partway along.
    g_routeState = 0;
    g_clearTicks += ticks;
    // After either of these two bosses there is no waiting: the first call already starts the
    // wipe.
    if (g_fatherDefeated || g_lastBossDefeated) {
        g_clearTicks = 0;
        StartExitWipe();
        return;
    }
    // 150 ticks are 2.5 s; with the victory music it is 350, nearly 6 s.
    const f64 length = g_currentMusic == MUSIC_VICTORY ? VICTORY_CLEAR_TICKS : CLEAR_TICKS;
    if (g_clearTicks >= length) {
        g_clearTicks = 0;
        StartExitWipe();
    }
}

static void RunDoorSequence(f64 ticks) {
    g_stageFrozen = 1;
    // An ordinary door leaves at once. Only the key door holds the stage for 60 ticks, one second,
    // before the wipe.
    if (!g_keyDoorOpened) {
        StartExitWipe();
        return;
    }
    // The logic pass that normally shakes the screen is stopped: shake here.
    UpdateScreenShake();
    g_keyDoorTicks += ticks;
    if (g_keyDoorTicks >= KEY_DOOR_TICKS) {
        g_keyDoorTicks = 0;
        StartExitWipe();
    }
}

void UpdateStageFlow() {
    const f64 ticks = FrameTicks();
    // A door or a clear stops the pauses and the death entirely.
    if (g_doorNumber == 0 && !g_stageCleared) RunPauseSequence(ticks);
    // Tested right after the pauses, so a death that ends in this call starts its wipe in the same
    // call. The flag is cleared first, which makes this happen once per death.
    if (g_deathDone) {
        g_deathDone = 0;
        g_playerDied = 1;
        g_stageFrozen = 1;
        StartExitWipe();
    } else if (g_stageCleared && !WipeRunning()) {
        RunClearSequence(ticks);
    } else if (g_doorNumber != 0 && !WipeRunning()) {
        RunDoorSequence(ticks);
    }
}

// g_musicBeforeStar doubles as the state: 0 means no star music has been started, anything else is
// the track to go back to. It must be stored before PlayMusic changes the music.
static void UpdateStarMusic() {
    if (g_musicBeforeStar == 0 && g_playerForm == FORM_STAR_KID) {
        g_musicBeforeStar = g_currentMusic;
        PlayMusic(MUSIC_STAR);
    }
    if (g_musicBeforeStar != 0 && g_playerForm != FORM_STAR_KID) {
        PlayMusic(g_musicBeforeStar);
        g_musicBeforeStar = 0;
    }
}

// Has to run before anything moves in the pass, so that the previous positions are those at the
// end of the last pass. Entries without a live object are skipped.
static void KeepPreviousPositions() {
    g_playerPrevX = g_playerX;
    g_playerPrevY = g_playerY;
    g_prevCameraX = g_cameraX;
    g_prevCameraY = g_cameraY;
    for (SpawnEntry& entry : g_spawnTable) {
        if (!entry.active || !entry.object) continue;
        entry.object->prevX = entry.object->x;
        entry.object->prevY = entry.object->y;
    }
}

// Eases an offset toward its target at 250 px/s without passing it.
static void EaseOffset(f64* offset, f64 target) {
    const f64 step = 250.0 * g_frameSeconds;
    if (*offset > target) {
        *offset -= step;
        if (*offset < target) *offset = target;
    }
    if (*offset < target) {
        *offset += step;
        if (*offset > target) *offset = target;
    }
}

// The star's time is up: the bare hero stands where the star stood, protected for a while.
static void EndStarForm() {
    // Invulnerability restarts from 0 ticks for its full length, and the release pause set here
    // unfreezes the stage after 16 ticks.
    g_starTicks = 0;
    g_starSparkleTicks = 0;
    g_stageFrozen = 1;
    g_releasePause = 1;
    g_invulnerable = 1;
    g_invulnerableTicks = 0;
    g_staminaGauge = g_playerStamina * 6;
    PlaceHeroOutsideBody();
    // About eight corrections at 60 frames per second; 1002 at a frame time of 0.
    FreeHeroFromTiles(0.0001);
}

static void UpdateStarForm(f64 ticks) {
    g_starTicks += ticks;
    // A sparkle needs more than 6 on this counter. At 60 frames per second that is about every 7th
    // pass, and after 600 ticks, at half the rate, about every 13th.
    g_starSparkleTicks += g_starTicks <= STAR_FAST_SPARKLE_TICKS ? ticks : 30.0 * g_frameSeconds;
    if (g_starTicks > STAR_FORM_TICKS) {
        EndStarForm();
    } else if (g_starSparkleTicks > 6) {
        g_starSparkleTicks = 0;
        const i32 dy = RandomRange(0, 50) - 25;
        const i32 dx = RandomRange(0, 50) - 25;
        SpawnEffect(EFFECT_STAR_SPARKLE, i32(g_playerX) + g_playerWidth / 2 + dx,
                    i32(g_playerY) + g_playerHeight / 2 + dy);
        // Each sparkle gives the star's body attack a new tag.
        g_attackCounter += 1;
        // Tags run from 1 to 10 and wrap to 1; 0 is left as the value after a reset.
        if (g_attackCounter > 10) g_attackCounter = 1;
    }
}

void UpdateStageTimers() {
    // Taken before anything else in the pass, because MarkStageCleared may advance g_stage later
    // in it.
    g_passStage = g_stage;
    const f64 ticks = FrameTicks();
    UpdateStarMusic();
    KeepPreviousPositions();
    g_sweepHitCeiling = 0;
    g_sweepHitFloor = 0;
    g_sweepHitLeft = 0;
    g_sweepHitRight = 0;
    g_clockTicks += ticks;
    g_framePhase = g_framePhase ? 0 : 1;
    g_formTicks = DrainToZero(g_formTicks, ticks);
    if (g_invulnerable) {
        g_invulnerableTicks += ticks;
        g_blinkPhase = g_blinkPhase ? 0 : 1;
    }
    // At one tick per pass the protection ends on the 81st. The blink phase is zeroed too, so it
    // can't stay stuck in its other state.
    if (g_invulnerableTicks > 80) {
        g_invulnerableTicks = 0;
        g_invulnerable = 0;
        g_blinkPhase = 0;
    }
    g_staminaGauge = DrainToZero(g_staminaGauge, ticks);
    g_soulGauge = DrainToZero(g_soulGauge, ticks);
    EaseOffset(&g_cameraOffsetX, g_cameraTargetOffsetX);
    EaseOffset(&g_cameraOffsetY, g_cameraTargetOffsetY);
    if (g_playerForm == FORM_STAR_KID) UpdateStarForm(ticks);
}

void MarkStageCleared() {
    g_stageCleared = 1;
    g_clearTicks = 0;
    // Only a first clear counts. With 6 as the highest, clearing stage 7 makes it 7 and moves
    // g_stage to 8; replaying stage 3 changes neither.
    if (g_stage > g_highestStage) {
        g_highestStage = g_stage;
        if (g_stage < 50 && g_stage != 42) g_stage += 1;
    }
}
