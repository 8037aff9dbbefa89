/*
 * Drives a boss with two bodies: an armour that takes the hits first and the small body left when
 * it bursts. Update grows stateTicks, lets ArmourStep or FootStep change the state and set vx, and
 * only then moves, drops, sweeps and clamps the box. TakeHit throws him out of the armour into the
 * knocked state, and climbTicks later brings the armour back. State changes go through SetState,
 * which restarts the two counters used for timing and for one-shot actions. Once boss.beaten is
 * set, BeatenUpdate replaces all this and leads to the end of the stage.
 */
#include "bosses/nubo_papa.h"

#include <cmath>

#include "actors/creature_rules.h"
#include "bosses/boss_state.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "world/box_move.h"
#include "world/effects.h"
#include "world/hit_boxes.h"
#include "world/map_objects.h"
#include "world/screen_shake.h"
#include "world/shot_ring.h"

namespace {

// The 56 and 86 must stay equal to ARMOUR_W and ARMOUR_H, which ChangeBody uses. The hp that
// InitCreature sets is replaced in the constructor by the fight's own value.
constexpr CreatureStats ARMOUR_STATS = {0, 10000, 18, 56, 86, 2};
constexpr i32 ARMOUR_W = 56, ARMOUR_H = 86;
constexpr i32 FOOT_W = 28, FOOT_H = 45;
// The small body sits 14 px in and 41 px down in the armour's box.
constexpr f64 FOOT_DX = 14, FOOT_DY = 41;
constexpr i32 ARMOUR_POINTS = 7;
// With 7 points a re-formed armour lasts at least four hits: 7, 5, 3, 1, then it bursts.
constexpr i32 MOST_DAMAGE_PER_HIT = 2;
constexpr u32 FATHER_STAGE = 41;

// NuboValues picks one of these rows at each call, so the two fights run the same states and
// differ only in these numbers and in the ending chosen by BeatenUpdate.
constexpr NuboFightValues FIRST_FIGHT = {18, 35, 240, 90, 140, 150, 120, 100, 8, 570};
constexpr NuboFightValues REMATCH = {24, 5, 300, 70, 120, 120, 90, 65, 1 << 30, 95};

// Speeds are in pixels per second, while timers grow by 60 * Dt() and so count sixtieths of a
// second at any frame rate.
f64 Dt() {
    return g_frameSeconds;
}

void Play(int sound) {
    PlaySoundBuffer(g_sounds[sound]);
}

i32 Roll() {
    return RandomRange(0, 99);
}

bool FirstFight() {
    // Read afresh at each call: if g_highestStage reached 41 during the fight, the values and the
    // ending would switch at once.
    return g_highestStage < FATHER_STAGE;
}

i32 CappedDamage(i32 damage) {
    return damage > MOST_DAMAGE_PER_HIT ? MOST_DAMAGE_PER_HIT : damage;
}

f64 CentreX(const NuboPapa& p) {
    return p.x + p.w / 2;
}

f64 Dx(const NuboPapa& p) {
    // Positive when he stands to the right of the hero; RunStep relies on the sign.
    return CentreX(p) - g_playerCenterX;
}

void FaceHero(NuboPapa& p) {
    // 0 looks right and 1 looks left; equal centres count as left.
    p.facing = CentreX(p) < g_playerCenterX ? 0 : 1;
}

void Jump(NuboPapa& p, f64 speed) {
    p.vy = speed;
    // Cleared here so that the same pass already uses the airborne speed and fall; the pixel of
    // lift takes the box off the floor before the sweep.
    p.onGround = 0;
    p.y -= 1;
}

// Speed moves towards 0 by `step` without passing it.
f64 Brake(f64 v, f64 step) {
    if (v > step) return v - step;
    if (v < -step) return v + step;
    return 0;
}

// Whether a timer that just grew by this pass's ticks went past `limit` in this pass.
bool Crossed(f64 ticks, f64 limit) {
    // True in one pass only, provided the timer grew by exactly 60 * Dt() beforehand. With steps
    // of 1, a limit of 40 fires at 40.5 (39.5 before) and not at 41.5.
    return ticks > limit && ticks - 60 * Dt() <= limit;
}

void SetState(NuboPapa& p, i32 next) {
    p.state = next;
    p.stateTicks = 0;
    // stepCount back at 0 re-arms the "done once" tests, so entering the same state again repeats
    // its strike, orb or pillar.
    p.stepCount = 0;
}

void EnterFacingHero(NuboPapa& p, i32 next) {
    SetState(p, next);
    FaceHero(p);
}

// Into the armour or out of it: the box grows about the small body or shrinks to it (the previous
// position moving alike), and touching him hurts only in the armour.
void ChangeBody(NuboPapa& p, u8 armour) {
    // 14 is (56 - 28) / 2 and 41 is 86 - 45, so his centre line and his feet stay where they are.
    // Shifting the previous position too keeps the sweep from seeing a 41 px move. Call it only to
    // change bodies: a repeated call would shift the box again.
    const f64 sx = armour ? -FOOT_DX : FOOT_DX, sy = armour ? -FOOT_DY : FOOT_DY;
    p.inArmour = armour;
    p.w = armour ? ARMOUR_W : FOOT_W;
    p.h = armour ? ARMOUR_H : FOOT_H;
    p.x += sx;
    p.prevX += sx;
    p.y += sy;
    p.prevY += sy;
    p.contactDamage = armour ? 2 : 0;
}

// Enters an armour state with its take-off: the jump slam, the hops and the leap.
void EnterArmourState(NuboPapa& p, i32 next) {
    SetState(p, next);
    switch (next) {
    case NUBO_JUMP_SLAM:
        Play(SND_METAL_C);
        Jump(p, -750 - RandomRange(0, 30));
        break;
    case NUBO_HOP_FORWARD:
    case NUBO_HOP_BACK:
        Play(SND_METAL_C);
        Jump(p, -170 - RandomRange(0, 30));
        break;
    case NUBO_LEAP:
        Play(SND_METAL_C);
        Jump(p, -720 - RandomRange(0, 100));
        break;
    default: break;
    }
}

// The decision after the pause; each test draws its own roll, every choice faces the hero.
i32 Decide(const NuboPapa& p) {
    const f64 dx = std::fabs(Dx(p));
    // A hero standing on him is answered with the slam three times in four.
    if (g_standingOnSlot == p.spawnSlot && Roll() < 75) return NUBO_JUMP_SLAM;
    if (p.hp < NuboValues().spearBelowHp && Roll() < 18) return NUBO_SPEAR_THROW;
    // As each roll is new, later shares shrink: without the two tests above, this line takes 32%,
    // the next about 20% (29% of 68), the leap about 13%, and the last two share about 36%.
    // Between 160 and 220 px the charge and the slam are equally likely.
    if (Roll() < 32) return dx > 220 || (dx > 160 && Roll() < 50) ? NUBO_CHARGE : NUBO_JUMP_SLAM;
    if (Roll() < 29) return dx > 240 ? NUBO_HOP_FORWARD : dx >= 180 ? NUBO_SUMMON : NUBO_HOP_BACK;
    if (Roll() < 26) return NUBO_LEAP;
    if (Roll() < 50) return dx <= 160 ? NUBO_SUMMON : NUBO_PILLAR;
    return NUBO_SUMMON;
}

void SwordStrike(NuboPapa& p) {
    Play(SND_STG_15);
    StartScreenShake(2, 12);
    // The two offsets mirror each other within the 56 px armour: -126 to 40 on the left, 16 to 182
    // on the right.
    AddActorHitBox(p.facing ? -126 : 16, -34, 166, 120, 2, EFFECT_SPARK, 8, 0, p.spawnSlot);
}

// The summon orb and the pillar stand 32 px beside his box.
void SummonOrb(const NuboPapa& p) {
    if (p.facing) {
        SpawnShot(SHOT_SUMMON_ORB, i32(p.x) - 32, i32(p.y) - 16, 0, 0, 0, 0);
    } else {
        SpawnShot(SHOT_SUMMON_ORB, i32(p.x) + p.w + 32, i32(p.y) - 16, 0, 0, 0, 1);
    }
}

void Pillar(const NuboPapa& p) {
    if (p.facing) {
        SpawnShot(SHOT_BEAM_PILLAR, i32(p.x) - 32, i32(p.y) + p.h - 1, 0, 0, 0, 0);
    } else {
        SpawnShot(SHOT_BEAM_PILLAR, i32(p.x) + p.w + 32, i32(p.y) + p.h - 1, 0, 0, 0, 1);
    }
}

u8 RandomTurn() {
    return RandomRange(0, 1) == 0 ? 1 : 0;
}

// The hovering fan: the sound at 40, an orb every 4 ticks from 150 to 300 swinging between about
// 0.68 and 1.32 radians below the horizontal.
void OrbFan(NuboPapa& p) {
    const f64 dt = Dt();
    if (Crossed(p.stateTicks, 40)) {
        Play(SND_RPG_20);
        p.orbAngle = 0.85;
        p.orbSpin = 0;
        p.orbTurn = RandomTurn();
    }
    if (p.stateTicks > 150 && p.stateTicks <= 300) {
        // One orb a pass at most: the first just after 150, the second from 154, the third from
        // 158.
        if (p.stepCount <= (p.stateTicks - 150) / 4) {
            p.stepCount += 1;
            // The limits come before the random turn, so chance can't send the angle farther out;
            // inside them every fifth orb has a 2 in 5 chance to reverse the swing.
            if (p.orbAngle < 0.682) {
                p.orbTurn = 1;
            } else if (p.orbAngle > 1.32) {
                p.orbTurn = 0;
            } else if (p.stepCount % 5 == 0 && RandomRange(0, 4) < 2) {
                p.orbTurn = p.orbTurn ? 0 : 1;
            }
            const f64 vx = 650 * std::cos(p.orbAngle), vy = 650 * std::sin(p.orbAngle);
            if (p.facing) {
                SpawnShot(SHOT_PAPA_ORB, i32(p.x) - 72, i32(p.y) + 46, -vx, vy, 0, 0);
            } else {
                SpawnShot(SHOT_PAPA_ORB, i32(p.x) + 128, i32(p.y) + 46, vx, vy, 0, 0);
            }
        }
        // orbTurn steers the acceleration, not the speed, so the angle runs on after a turn: from
        // the full 0.5 rad/s it takes 0.625 s to stop, about 0.16 rad farther. Even from 1.32 that
        // stays below a right angle, and the orbs keep flying forward.
        p.orbSpin += p.orbTurn ? 0.8 * dt : -0.8 * dt;
        if (p.orbSpin > 0.5) p.orbSpin = 0.5;
        if (p.orbSpin < -0.5) p.orbSpin = -0.5;
        p.orbAngle += p.orbSpin * dt;
    }
    if (p.stateTicks > 300) {
        SetState(p, NUBO_DESCEND);
        p.orbAngle = 0.85;
        p.orbSpin = 0;
        p.orbTurn = RandomTurn();
    }
}

void ThrowSpears(NuboPapa& p) {
    // The first spear leaves just after tick 30, the second just after 34, one every 4 ticks until
    // the marks' number is reached or the state ends.
    if (p.stepCount >= NUBO_SPEAR_MARKS || p.stepCount >= (p.stateTicks - 30) / 4) return;
    const i32 x = i32(p.x) + (p.facing ? RandomRange(6, 28) : RandomRange(28, 50));
    const i32 y = i32(p.y) - RandomRange(198, 210);
    SpawnShot(SHOT_SPEAR, x, y, 0, -1000, 0, 0);
    p.stepCount += 1;
}

// The marks on the floor, 12 to 28 ticks apart; each drops its spear from the top 48 ticks later.
void SpearRain(NuboPapa& p) {
    // The state's clock serves as a countdown here: it is set below 0 after a mark, and the next
    // one waits until it is positive again. The first mark comes in the first pass, and the count
    // test also keeps k inside the arrays.
    if (p.stepCount < NUBO_SPEAR_MARKS && p.stateTicks > 0) {
        const int k = p.stepCount;
        // Columns 16 px apart, from 48 to 592.
        p.markX[k] = RandomRange(2, 36) * 16 + 16;
        p.markArmed[k] = 1;
        SpawnEffect(EFFECT_NUBO_PAPA, p.markX[k], 416);
        p.stepCount += 1;
        p.stateTicks = -RandomRange(12, 28);
    }
    for (int k = 0; k < NUBO_SPEAR_MARKS; ++k) {
        if (!p.markArmed[k]) continue;
        // Marks age only in this state, so one still armed when the rain ends drops no spear;
        // rainEndTicks has to leave the last mark its 48 ticks.
        p.markTicks[k] += 60 * Dt();
        if (p.markTicks[k] >= 48) {
            p.markArmed[k] = 0;
            SpawnShot(SHOT_SPEAR, p.markX[k], 0, 0, 1000, 0, 0);
        }
    }
}

void ClearMarks(NuboPapa& p) {
    // Needed before each rain: a spent mark keeps its ticks, and a rain cut short by the armour
    // bursting leaves marks armed. Old ticks of 48 or more would drop the new spear at once.
    for (int k = 0; k < NUBO_SPEAR_MARKS; ++k) {
        p.markTicks[k] = 0;
        p.markX[k] = 0;
        p.markArmed[k] = 0;
    }
}

void HopBackAfterStrike(NuboPapa& p) {
    // He turns first because the hop's speed is taken against his facing, which carries him away
    // from the hero.
    FaceHero(p);
    EnterArmourState(p, NUBO_HOP_BACK);
}

// One pass of the armour: the state's step, then its horizontal speed.
void ArmourStep(NuboPapa& p) {
    const NuboFightValues& v = NuboValues();
    // A copy from the start of the pass: it keeps its value even when SetState restarts the clock
    // below.
    const f64 t = p.stateTicks;
    switch (p.state) {
    case NUBO_STAND:
        if (t > 40) EnterFacingHero(p, NUBO_CHARGE);
        break;
    case NUBO_ARMOUR_REFORMED:
        if (t > 40) {
            SetState(p, NUBO_DECIDE);
            p.stateTicks = 15; // the pause is already under way
        }
        break;
    case NUBO_DECIDE:
        if (t > v.decidePause) {
            const i32 next = Decide(p);
            FaceHero(p);
            EnterArmourState(p, next);
        }
        break;
    case NUBO_CHARGE:
        if (t > 60) {
            SetState(p, NUBO_DASH);
            Play(SND_JET2);
        }
        break;
    case NUBO_DASH:
        // Swings once the gap between the boxes is under 168 px. He doesn't turn during the charge
        // or the dash, and a hero who has slipped behind him also meets this test, so the dash
        // still ends.
        if (t > 15 && (p.facing ? p.x < g_playerX + g_playerWidth + 168 : g_playerX - 168 < p.x + p.w)) {
            SetState(p, NUBO_SWING);
            Play(SND_SWING_A);
        }
        break;
    case NUBO_SWING:
        if (t > 8 && p.stepCount == 0) {
            p.stepCount = 1;
            SwordStrike(p);
        }
        if (p.stateTicks > v.swingTicks) HopBackAfterStrike(p);
        break;
    case NUBO_JUMP_SLAM:
        if (p.stepCount == 1) p.slamTicks += 60 * Dt();
        // Strikes on landing; the 20 ticks keep the take-off from counting as one.
        if (p.onGround && t > 20 && p.stepCount == 0) {
            p.stepCount = 1;
            SwordStrike(p);
        }
        if (t > v.slamTicks) {
            HopBackAfterStrike(p);
            p.slamTicks = 0;
        }
        break;
    case NUBO_HOP_FORWARD:
    case NUBO_HOP_BACK:
        if (t > 10 && p.onGround) SetState(p, NUBO_DECIDE);
        break;
    case NUBO_SUMMON:
        if (t > 45 && p.stepCount == 0) {
            p.stepCount = 1;
            SummonOrb(p);
        }
        if (t > v.summonTicks) SetState(p, NUBO_DECIDE);
        break;
    case NUBO_PILLAR:
        if (t > 10 && p.stepCount == 0) {
            p.stepCount = 1;
            Pillar(p);
        }
        if (t > v.pillarTicks) {
            // The second roll is drawn only if the first fails: 35% another pillar, about 25% a
            // charge (38% of 65), about 40% the pause.
            if (Roll() < 35) {
                EnterFacingHero(p, NUBO_PILLAR);
            } else if (Roll() < 38) {
                EnterFacingHero(p, NUBO_CHARGE);
            } else {
                SetState(p, NUBO_DECIDE);
            }
        }
        break;
    case NUBO_LEAP:
        // Near the top of the rise, with less than 120 px/s left, he starts to hover; Fall then
        // brakes that rest away in at most 0.375 s.
        if (t > 4 && p.vy > -120) SetState(p, NUBO_ORB_FAN);
        break;
    case NUBO_ORB_FAN: OrbFan(p); break;
    case NUBO_DESCEND:
        if (p.onGround) {
            SetState(p, NUBO_DECIDE);
            Play(SND_METAL_C);
        }
        break;
    case NUBO_SPEAR_THROW:
        if (t >= 30) ThrowSpears(p);
        if (p.stateTicks > 90) {
            SetState(p, NUBO_SPEAR_RAIN);
            ClearMarks(p);
        }
        break;
    case NUBO_SPEAR_RAIN:
        SpearRain(p);
        if (p.stepCount >= NUBO_SPEAR_MARKS && p.stateTicks > v.rainEndTicks) SetState(p, NUBO_DECIDE);
        break;
    default: SetState(p, NUBO_DECIDE); break;
    }

    const f64 dt = Dt();
    // Taken after the first switch, since a choice may just have turned him; the speeds below
    // likewise belong to the state he is in now.
    const f64 forward = p.facing ? -1 : 1;
    switch (p.state) {
    case NUBO_STAND:
    case NUBO_DECIDE:
        FaceHero(p);
        p.vx = 0;
        break;
    case NUBO_DASH: p.vx = forward * v.dashSpeed; break;
    case NUBO_SWING: p.vx = Brake(p.vx, 600 * dt); break;
    case NUBO_JUMP_SLAM: p.vx = p.onGround ? Brake(p.vx, 600 * dt) : forward * 70; break;
    case NUBO_HOP_FORWARD: p.vx = p.onGround ? Brake(p.vx, 600 * dt) : forward * 280; break;
    case NUBO_HOP_BACK: p.vx = p.onGround ? Brake(p.vx, 600 * dt) : -forward * 280; break;
    case NUBO_LEAP: p.vx = -forward * 120; break;
    case NUBO_ORB_FAN: p.vx = Brake(p.vx, 320 * dt); break;
    default: p.vx = 0; break;
    }
}

void FootJump(NuboPapa& p) {
    Play(SND_JUMP2);
    Jump(p, -600);
}

// |dx| below 80 on the run: a new direction at random, then a jump at random.
void DodgeAtRandom(NuboPapa& p) {
    SetState(p, RandomRange(0, 1) == 0 ? NUBO_FOOT_RUN_RIGHT : NUBO_FOOT_RUN_LEFT);
    if (RandomRange(0, 1) == 0) FootJump(p);
}

// A run's step: cornered at the wall he runs towards, turning away once the hero is ahead of him.
void RunStep(NuboPapa& p, bool runningRight) {
    if (!p.onGround || p.stateTicks <= 40) return;
    // dx is his centre minus the hero's, so on a run to the right a positive value means the hero
    // is behind him.
    const f64 dx = Dx(p);
    if (std::fabs(dx) < 80) {
        DodgeAtRandom(p);
        return;
    }
    const bool heroBehind = runningRight ? dx > 0 : dx < 0;
    if (heroBehind) {
        const bool atWall = runningRight ? CentreX(p) >= 580 : CentreX(p) <= 60;
        if (atWall) SetState(p, NUBO_FOOT_CORNERED);
        return;
    }
    // A hero ahead and at least 80 px away makes him turn back, with a jump one time in four.
    if (RandomRange(0, 3) == 0) FootJump(p);
    SetState(p, runningRight ? NUBO_FOOT_RUN_LEFT : NUBO_FOOT_RUN_RIGHT);
}

// The armour comes back around the small body.
void Rearm(NuboPapa& p) {
    p.armourPoints = ARMOUR_POINTS;
    // The box grows before the puff is spawned, so the puff appears at the armour's centre.
    ChangeBody(p, 1);
    p.climbTicks = 0;
    SetState(p, NUBO_ARMOUR_REFORMED);
    Play(SND_RPG_05);
    SpawnEffect(EFFECT_PUFF, CreatureCenterX(p), CreatureCenterY(p));
}

void FootStep(NuboPapa& p) {
    const f64 dt = Dt();
    if (p.state != NUBO_FOOT_REARM) {
        p.climbTicks += 60 * dt;
        // After 420 ticks (7 s) outside he climbs back in, but only from the ground and not while
        // knocked. Hits push this clock forward in TakeHit, so beating him also brings the armour
        // back sooner.
        if (p.climbTicks > 420 && p.state != NUBO_FOOT_KNOCKED && p.onGround) {
            p.climbTicks = 0;
            EnterFacingHero(p, NUBO_FOOT_REARM);
        }
    }
    switch (p.state) {
    case NUBO_FOOT_RUN_RIGHT: RunStep(p, true); break;
    case NUBO_FOOT_RUN_LEFT: RunStep(p, false); break;
    case NUBO_FOOT_KNOCKED:
        if (p.stateTicks > 30) {
            const f64 cx = CentreX(p);
            // Near a side wall he runs inwards; between 100 and 540 he runs away from the hero, to
            // the right if their centres are equal.
            const bool right = cx < 100 ? true : cx > 540 ? false : !(cx < g_playerCenterX);
            SetState(p, right ? NUBO_FOOT_RUN_RIGHT : NUBO_FOOT_RUN_LEFT);
            if (p.onGround && RandomRange(0, 4) < 2) FootJump(p);
        }
        break;
    case NUBO_FOOT_REARM:
        if (p.stateTicks > 100) {
            Rearm(p);
            return;
        }
        break;
    case NUBO_FOOT_CORNERED:
        // He waits at the wall until the hero is within 80 px, then runs for the other half of the
        // arena.
        if (p.onGround && std::fabs(Dx(p)) < 80) {
            SetState(p, CentreX(p) >= 320 ? NUBO_FOOT_RUN_LEFT : NUBO_FOOT_RUN_RIGHT);
            if (RandomRange(0, 1) == 0) FootJump(p);
        }
        break;
    default: SetState(p, NUBO_FOOT_KNOCKED); break;
    }

    switch (p.state) {
    case NUBO_FOOT_RUN_RIGHT:
        p.facing = 0;
        // vx isn't reset on a turn, so he slides on at first: from -220 to 220 takes about 59
        // ticks.
        p.vx += 450 * dt;
        if (p.vx > 220) p.vx = 220;
        p.walkTicks += 60 * dt;
        break;
    case NUBO_FOOT_RUN_LEFT:
        p.facing = 1;
        p.vx -= 450 * dt;
        if (p.vx < -220) p.vx = -220;
        p.walkTicks += 60 * dt;
        break;
    case NUBO_FOOT_KNOCKED:
        // Backwards from his facing; TakeHit has turned him to the hero, so he is thrown away from
        // him.
        p.vx = p.facing ? 70 : -70;
        p.walkTicks = 0;
        break;
    case NUBO_FOOT_REARM:
        p.vx = 0;
        p.walkTicks += 60 * dt;
        break;
    case NUBO_FOOT_CORNERED:
        FaceHero(p);
        p.vx = Brake(p.vx, 700 * dt);
        if (p.vx >= -50 && p.vx <= 50) p.vx = 0; // both bounds included
        p.walkTicks += 60 * dt;
        break;
    default: break;
    }
}

void Fall(NuboPapa& p) {
    // While the armour closes around him, before and after the change of body, he is held at his
    // height.
    const bool standsStill = p.inArmour ? p.state == NUBO_ARMOUR_REFORMED : p.state == NUBO_FOOT_REARM;
    if (standsStill) {
        p.vy = 0;
        return;
    }
    if (p.onGround) {
        WalkerFall(p.y, p.vy, 1, 0, 0);
    } else if (!p.inArmour) {
        FallCreature(p.y, p.vy, 1000, 1100);
    } else if (p.state == NUBO_ORB_FAN) {
        p.vy = Brake(p.vy, 320 * Dt()); // he hovers
        p.y += p.vy * Dt();
    } else {
        FallCreature(p.y, p.vy, 1350, 1350);
    }
}

void KeepInArena(NuboPapa& p) {
    // The small body's bounds are narrower by the 14 px the armour adds on each side: at its
    // limits of 14 and 597 the armour comes back at 0 and 583, exactly the armour's own limits.
    const f64 left = p.inArmour ? 0 : 14;
    const f64 right = p.inArmour ? 640 : 626;
    if (p.x < left) p.x = left;
    if (p.x + p.w >= right) p.x = right - 1 - p.w;
}

// The beaten father falls to the ground and lies there; the first defeat sighs now and then and
// leads into the father scenes, a rematch ends with the victory music.
void BeatenUpdate(NuboPapa& p) {
    p.vx = 0;
    if (p.onGround) {
        p.vy = 200;
        p.y += 1;
    } else {
        p.vy += 1200 * Dt();
        if (p.vy > 1300) p.vy = 1300;
    }
    p.y += p.vy * Dt(); // on the ground too: he is pressed into the floor and the sweep stops him
    SweepCreature(p);
    // The sweep leaves its result in a global shared with other movers, so it is read straight
    // after the call.
    p.onGround = g_moveHitFloor;
    BossState& b = p.boss;
    b.defeatTicks += 60 * Dt();
    b.defeatSoundTicks += 60 * Dt();
    if (FirstFight()) {
        // defeatSoundTicks starts at -25 and has passed 60 by then, so the first sound comes just
        // after tick 100 and the next ones about 60 ticks apart.
        if (b.defeatTicks > 100 && b.defeatSoundTicks > 60) {
            b.defeatSoundTicks = 0;
            Play(SND_DOWN);
        }
        if (Crossed(b.defeatTicks, FIRST_FIGHT.defeatTicks)) {
            // Set before the clear step, and it also bars the rematch ending below while it
            // stands.
            g_fatherDefeated = 1;
            BossClearStep(false);
        }
    } else if (Crossed(b.defeatTicks, REMATCH.defeatTicks) && !g_fatherDefeated) {
        BossClearStep(true);
    }
}

} // namespace

const NuboFightValues& NuboValues() {
    return FirstFight() ? FIRST_FIGHT : REMATCH;
}

NuboPapa::NuboPapa(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side) : facing(side) {
    InitCreature(*this, ARMOUR_STATS, cellX, cellY, kind, slot);
    // Has to follow InitCreature, which would otherwise put the armour's stats back over it.
    hp = NuboValues().hp;
    boss.defeatSoundTicks = -25;
    sphereTicks = RandomRange(600, 1300);
    orbTurn = RandomTurn();
}

void NuboPapa::Update() {
    if (boss.beaten) {
        BeatenUpdate(*this);
        return;
    }
    const f64 dt = Dt();
    CountDownBlink(boss);
    // Runs in both bodies alike and stops only with his defeat; the first sphere comes after 600
    // to 1300 ticks, later ones 700 to 1600 apart.
    sphereTicks -= 60 * dt;
    if (sphereTicks < 0) {
        SpawnActor(-40, -40, OBJ_SUMMONED_HOLOGRAM_SPHERE, 0);
        sphereTicks = RandomRange(700, 1600);
    }
    // Grown before the step, as Crossed expects; a state entered in this pass therefore gets its
    // first ticks in the next.
    stateTicks += 60 * dt;
    if (inArmour) {
        ArmourStep(*this);
    } else {
        FootStep(*this);
    }
    x += vx * dt;
    Fall(*this);
    RideBeltAtHalfSpeed(*this, conveyor);
    SweepCreature(*this);
    onGround = g_moveHitFloor;
    // Comes last, so neither his speed, the belt nor the sweep can leave him outside the arena.
    KeepInArena(*this);
}

HitResult NuboPapa::TakeHit(i32 damage, HitSource source) {
    if (source == SOURCE_ENEMY_SHOT || boss.beaten) return HIT_IGNORED;
    const bool settling = inArmour ? state == NUBO_ARMOUR_REFORMED : state == NUBO_FOOT_REARM;
    // The hit counts as landed but costs nothing while he changes bodies or blinks.
    if (settling || boss.blinkTicks > 0) return HIT_HURT;
    if (inArmour) {
        // Damage beyond the last point is lost: a hit of 2 on 1 point bursts the armour and leaves
        // the hp untouched.
        armourPoints -= CappedDamage(damage);
        if (armourPoints >= 1) {
            boss.blinkTicks = 30;
            return HIT_HURT;
        }
        // The armour bursts and leaves the small body inside it.
        armourPoints = 0;
        ChangeBody(*this, 0);
        climbTicks = 0;
        SetState(*this, NUBO_FOOT_KNOCKED);
        // A burst in the middle of a jump ends the rise, so the small body starts to fall at once.
        if (vy < 0) vy = 0;
        Play(SND_CHANGE_OUT);
        SpawnEffect(EFFECT_PUFF, CreatureCenterX(*this), CreatureCenterY(*this));
        FaceHero(*this);
        boss.blinkTicks = 45;
        return HIT_HURT;
    }
    // The damage goes in uncapped here; the cap applies only to the armour and to the climb clock
    // below.
    const HitResult result = TakeBossHit(*this, boss, damage, source, 30);
    if (result == HIT_DESTROYED) {
        boss.defeatTicks = 0;
        boss.defeatSoundTicks = -25;
        Play(SND_BURST_D);
        PlayMusic(MUSIC_NONE);
        return result;
    }
    // A hit is worth 80 or 160 ticks of the 420: three hits of 2 add 480, enough for him to climb
    // back as soon as he is on the ground and no longer knocked.
    climbTicks += 80 * CappedDamage(damage);
    SetState(*this, NUBO_FOOT_KNOCKED);
    FaceHero(*this);
    if (vy < 0) vy = 0;
    return result;
}
