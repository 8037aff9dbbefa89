/*
 * Takes hits off the hero, starts his death and adds lives, all through shared globals.
 * DamagePlayer is the gate: a hit that passes sets g_invulnerable, normally starts the knock-back,
 * and then drains soul power in FORM_HERO or stamina in the other forms. Running out of stamina
 * puts him outside the body, while running out of soul power calls KillPlayer.
 */
#include "hero/player_damage.h"

#include "bosses/boss_state.h"
#include "flow/form_params.h"
#include "flow/stage_flow.h"
#include "hero/player_common.h"
#include "hero/player_state.h"
#include "hero/player_update.h"
#include "world/hit_boxes.h"
#include "world/screen_shake.h"

using namespace hero;

namespace {

constexpr i32 MAX_LIVES = 99;

// The sub-states of the attacks that shield the hero's body while they run.
bool ProtectedByAttack() {
    if (!g_attackActive) return false;
    const u32 s = g_formSubState;
    switch (g_playerForm) {
    case FORM_MUSCLE_BUILDER: return s == 0 || s == 4 || s == 5;
    case FORM_AIR_FORCE_KID: return s == 0;
    case FORM_YANKEE_MONKEY: return s == 1 || s == 2;
    case FORM_PERSIAN_KNIGHT: return s == 2;
    default: return false;
    }
}

void StartKnockBack(u8 faceRight) {
    g_playerFacing = faceRight ? 1 : 0;
    g_playerActing = 1;
    // RunPlayerMotion ends the knock-back once this count passes 30, so it must start from 0.
    g_actionTicks = 0;
    g_playerHurt = 1;
    g_attackActive = 0;
    g_crushMode = 0;
    g_bodyAttackPower = 0;
    g_formSubState = 0;
    g_plasmaField = 0;
    g_plasmaPulseTicks = 0;
    g_glideActive = 0;
    g_airControl = 1.0;
    g_glideSpeedCap = 0;
    g_wallCling = 0;
    g_climbUp = 1;
    g_chargeActive = 0;
    g_chargeTicks = 0;
    for (PlayerHitBox& box : g_playerHitBoxes) box = PlayerHitBox{};
}

void HurtGhost(i32 damage) {
    g_soulGauge += 6 * damage;
    // Overkill counts only the power that was left: with 2 left and damage 5 the gauge is set to
    // 12.
    if (g_soulPower - damage < 0) g_soulGauge = 6 * g_soulPower;
    g_soulPower -= damage;
    if (g_soulPower <= 0) {
        g_soulPower = 0;
        KillPlayer(0);
    } else {
        StartScreenShake(2, 12);
    }
}

void HurtBody(i32 damage) {
    StartScreenShake(2, 12);
    // The gauge is worked out before the subtraction because the last hit sets it from the stamina
    // still left: 3 points give 18.
    g_staminaGauge += 6 * damage;
    if (g_playerStamina - damage <= 0)
        g_staminaGauge = g_playerForm == FORM_KID_TANK ? 0 : 6 * g_playerStamina;
    g_playerStamina -= damage;
    if (g_playerStamina > 0) return;
    // The body is worn out: the hero leaves it.
    g_playerStamina = 0;
    g_stageFrozen = 1;
    g_releasePause = 1;
    PlaceHeroOutsideBody();
    FreeHeroFromTiles(0.0001);
}

} // namespace

void DamagePlayer(i32 damage, u8 faceRight) {
    if (damage < 1 || g_invulnerable || g_bossDefeated || ProtectedByAttack() ||
        g_playerForm == FORM_STAR_KID)
        return;
    // Set before the damage is dealt, so a second actor touched in the same pass does no more
    // harm.
    g_invulnerable = 1;
    Sound(SND_DAMAGE);
    // The golden armour keeps its motion through a hit it survives.
    if (!(g_playerForm == FORM_GOLDEN_ARMOR && g_playerStamina - damage > 0)) StartKnockBack(faceRight);
    if (g_playerForm == FORM_HERO)
        HurtGhost(damage);
    else
        HurtBody(damage);
}

void KillPlayer(i32 kind) {
    PlayMusic(MUSIC_NONE);
    StopAllSounds();
    g_playerForm = FORM_HERO;
    g_stageFrozen = 1;
    // Must follow StopAllSounds, which would otherwise cut it off.
    Sound(g_lives > 0 ? SND_DEATH : SND_GAMEOVER);
    if (kind != 1) {
        g_playerKilled = 1;
    } else {
        g_playerFell = 1;
        // Both gauges take 6 per point lost, so the points are read before they are zeroed:
        // stamina 4 adds 24.
        g_staminaGauge += 6 * g_playerStamina;
        g_soulGauge += 6 * g_soulPower;
        g_playerStamina = 0;
        g_soulPower = 0;
    }
}

void AwardExtraLife(i32 x, i32 y) {
    g_lives += 1;
    if (g_lives > MAX_LIVES) g_lives = MAX_LIVES;
    SpawnEffect(EFFECT_ONE_UP, x, y);
}

void AwardThreeLives(i32 x, i32 y) {
    g_lives += 3;
    if (g_lives > MAX_LIVES) g_lives = MAX_LIVES;
    SpawnEffect(EFFECT_THREE_UP, x, y);
}
