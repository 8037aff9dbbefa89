// The rules every boss shares: the hit rule with its blink, the defeat sequence that runs after the
// last hit, the defeat pillar, and the clear step that ends the stage and advances the progress.
// Each boss class keeps a BossState and calls these from its own three operations.
#pragma once
#include "platform/asset_manifest.h"
#include "platform/types.h"
#include "world/spawn_table.h"

// The fields of the protocol; all zero at construction.
struct BossState {
    u8 beaten = 0;            // the last hit point is gone; hits are ignored, Update runs the defeat
    f64 blinkTicks = 0;       // invulnerability after a hit
    u8 defeatPhase = 0;       // 0 the death throes, 1 after the blasts
    f64 defeatTicks = 0;      // time in the current defeat phase (half speed in phase 0)
    f64 defeatSoundTicks = 0; // time since the last blast sound
};

// The blink lengths of the bosses.
constexpr f64 DEVIL_PAPA_BLINK_TICKS = 25;
constexpr f64 GIANT_JELLY_BLINK_TICKS = 30;

// The boss hit rule. A creature's shot, or any hit after the last one, is ignored. Outside the
// blink the hit points drop by the damage, at most 2. The hit that takes the last point adds the
// points once, sets beaten, makes the boss harmless and untouchable, and (unless the boss says
// otherwise) sets g_bossDefeated: HIT_DESTROYED. Any other hit starts the blink when none runs and
// gives HIT_HURT, also during the blink; the caller then runs its own reaction to a hit.
HitResult TakeBossHit(Actor& a, BossState& b, i32 damage, HitSource source, f64 blinkLength,
                      bool setsBossDefeated = true);
// The blink countdown at the start of Update while the boss is not beaten.
void CountDownBlink(BossState& b);
// Whether Draw leaves the boss out in this frame of its blink.
bool BossBlinkHidden(const BossState& b);

// How a boss's defeat sequence differs from the common one.
struct DefeatRule {
    u8 stopsMusic;     // phase 0 ends with the music stopped
    i32 phaseSound;    // the sound of the change to phase 1
    f64 phaseOneTicks; // phase 1 ends once its time passes this
};
constexpr DefeatRule BOSS_DEFEAT = {1, SND_GUN_C, 150};

// What one pass of the defeat sequence did.
enum DefeatEvent : i32 {
    DEFEAT_GOING,        // nothing of note
    DEFEAT_BLAST,        // a blast sound of phase 0 played
    DEFEAT_PHASE_CHANGE, // phase 1 began
    DEFEAT_ENDED,        // phase 1 is over: the boss ends the fight (once)
};
// One logic pass of the defeat sequence: phase 0 counts at half speed with a blast sound each time
// more than 10 ticks have passed since the last, and after 120 (four seconds) turns to phase 1; phase
// 1 ends once its time passes the rule's length. DEFEAT_ENDED comes on that one pass only.
DefeatEvent RunDefeatSequence(BossState& b, const DefeatRule& rule = BOSS_DEFEAT);

// The common defeat: the sequence, then the clear step when it ends.
void RunBossDefeat(BossState& b);

// The boss clear step: the victory music (unless told otherwise), the stage cleared, and on a first
// clear the highest stage raised to this one and the stage cursor moved on (not past 50, not from 42).
void BossClearStep(bool victoryMusic = true);

// The column of light that stands where a beaten boss was during the first 80 ticks of phase 1:
// `rows` strips 32 px apart from topY down, centred on centreX, t the phase's time.
void DrawDefeatPillar(f64 centreX, f64 topY, int rows, f64 t);
