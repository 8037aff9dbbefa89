/*
 * Takes a boss from its first hit to the cleared stage, with the progress held in its BossState.
 * Hits lower the hit points and start the blink until the last one sets beaten. From then on the
 * defeat sequence has to be called once per pass; it moves through two phases and reports its end,
 * on which RunBossDefeat clears the stage.
 */
#include "bosses/boss_protocol.h"

#include "bosses/boss_state.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "platform/sound.h"

namespace {

constexpr i32 MOST_DAMAGE_PER_HIT = 2;
constexpr f64 PHASE_ZERO_TICKS = 120;
constexpr f64 BLAST_SOUND_TICKS = 10;

// The strip of light the pillar is made of: (384, 192)-(480, 224) of the purple father's sheet.
constexpr i32 STRIP_LEFT = 384, STRIP_TOP = 192, STRIP_RIGHT = 480, STRIP_BOTTOM = 224;

f64 Dt() {
    return g_frameSeconds;
}

} // namespace

HitResult TakeBossHit(Actor& a, BossState& b, i32 damage, HitSource source, f64 blinkLength,
                      bool setsBossDefeated) {
    if (source == SOURCE_ENEMY_SHOT || b.beaten) return HIT_IGNORED;
    // The cap applies per hit: damage 5 on 3 hit points leaves 1.
    if (b.blinkTicks <= 0) a.hp -= damage > MOST_DAMAGE_PER_HIT ? MOST_DAMAGE_PER_HIT : damage;
    if (a.hp <= 0) {
        g_score += u32(a.score);
        b.beaten = 1;
        a.contactDamage = 0;
        a.contactKind = CONTACT_NONE;
        if (setsBossDefeated) g_bossDefeated = 1;
        g_defeatedBossSlot = a.spawnSlot;
        return HIT_DESTROYED;
    }
    // A hit during the blink does not restart it, so steady fire cannot prolong the
    // invulnerability.
    if (b.blinkTicks <= 0) b.blinkTicks = blinkLength;
    return HIT_HURT;
}

void CountDownBlink(BossState& b) {
    if (b.beaten || b.blinkTicks <= 0) return;
    b.blinkTicks -= 60 * Dt();
    if (b.blinkTicks < 0) b.blinkTicks = 0;
}

bool BossBlinkHidden(const BossState& b) {
    // Hidden for two ticks in every four: 25 left gives 1 and hides the boss, 23 gives 3 and shows
    // it.
    return b.blinkTicks > 0 && i32(b.blinkTicks) % 4 < 2;
}

DefeatEvent RunDefeatSequence(BossState& b, const DefeatRule& rule) {
    if (b.defeatPhase == 0) {
        b.defeatTicks += 30 * Dt();
        b.defeatSoundTicks += 60 * Dt();
        DefeatEvent event = DEFEAT_GOING;
        if (b.defeatSoundTicks > BLAST_SOUND_TICKS) {
            b.defeatSoundTicks = 0;
            PlaySoundBuffer(g_sounds[SND_JET3]);
            event = DEFEAT_BLAST;
        }
        if (b.defeatTicks > PHASE_ZERO_TICKS) {
            if (rule.stopsMusic) PlayMusic(MUSIC_NONE);
            b.defeatPhase = 1;
            b.defeatTicks = 0;
            PlaySoundBuffer(g_sounds[rule.phaseSound]);
            // Replaces a blast reported in the same pass, although that blast's sound has already
            // been started.
            event = DEFEAT_PHASE_CHANGE;
        }
        return event;
    }
    // The time keeps counting past the limit, so the end is found by comparing before and after:
    // with 150, the step from 149.5 to 150.5 ends it, and later passes report DEFEAT_GOING.
    const bool before = b.defeatTicks > rule.phaseOneTicks;
    b.defeatTicks += 60 * Dt();
    return !before && b.defeatTicks > rule.phaseOneTicks ? DEFEAT_ENDED : DEFEAT_GOING;
}

void RunBossDefeat(BossState& b) {
    if (RunDefeatSequence(b) == DEFEAT_ENDED) BossClearStep();
}

void BossClearStep(bool victoryMusic) {
    if (victoryMusic) PlayMusic(MUSIC_VICTORY);
    MarkStageCleared();
}

void DrawDefeatPillar(f64 centreX, f64 topY, int rows, f64 t) {
    if (t >= 80) return;
    PictureSlot* sheet = &g_pictures[PIC_CHARSET_20];
    for (int k = 0; k < rows; ++k) {
        const i32 y = i32(topY + 32 * k);
        if (t >= 10 && t < 20) {
            DrawSpriteWorld(i32(centreX - 48), y, sheet, STRIP_LEFT, STRIP_TOP, STRIP_RIGHT, STRIP_BOTTOM);
            continue;
        }
        // Opening and closing: the strip's two edges, drawn s pixels apart around the centre.
        const f64 s = t < 10 ? 4.5 * t : 4.5 * (80 - t) / 6;
        // s grows from 0 to 45 in the first 10 ticks and shrinks back over the 60 from t = 20. At
        // 45 the pieces are the strip's halves, 384 to 432 and 432 to 480; at 0 each is a 3 px
        // sliver.
        DrawSpriteWorld(i32(centreX - 3 - s), y, sheet, STRIP_LEFT, STRIP_TOP, 387 + i32(s), STRIP_BOTTOM);
        DrawSpriteWorld(i32(centreX - 1), y, sheet, i32(477 - s), STRIP_TOP, STRIP_RIGHT, STRIP_BOTTOM);
    }
}
