/*
 * Runs a boss as a timed state machine: it stands, draws an attack, plays it out and stands again.
 * Each Update first decides whether to leave the state, then acts on the state that results, then
 * moves the box, so a newly entered state can act in the same frame. stateTicks and actionCount
 * pace the steps and gate the exits. The standing flag closes the loop: take-offs clear it, the
 * sweep sets it from the floor, and the next frame's landing steps read it.
 */
#include "bosses/giant_jelly.h"

#include "actors/creature_rules.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "platform/sound.h"
#include "world/box_move.h"
#include "world/map_objects.h"
#include "world/pickup_list.h"
#include "world/screen_shake.h"
#include "world/shot_ring.h"

namespace {

constexpr CreatureStats JELLY_STATS = {0, 5000, 15, 128, 128, 2};
constexpr i32 SIZE = 128;
constexpr f64 GRAVITY = 850;
constexpr f64 FALL_CAP = 800;
constexpr f64 WALKER_VY = 200;
// It never leaves the first screen of its area.
constexpr f64 ARENA_WIDTH = 640;
// Where the rain, the stones and the hearts come down.
constexpr i32 DROP_LEFT = 64, DROP_RIGHT = 576;

f64 Dt() {
    return g_frameSeconds;
}

void Play(int sound) {
    PlaySoundBuffer(g_sounds[sound]);
}

void FaceHero(GiantJelly& j) {
    // x is the left edge, so the middle is x + 64. This runs only while standing, so an attack
    // keeps the side it began with.
    j.facing = j.x + SIZE / 2 < g_playerCenterX ? 0 : 1;
}

void Enter(GiantJelly& j, i32 state) {
    j.state = state;
    j.stateTicks = 0;
    j.actionCount = 0;
}

// The choice after a stand: the jump 1/2, the bubbles 1/6, the high leap 1/5, the hops 2/15.
i32 ChooseAttack() {
    // Each draw sees only what the earlier ones left: 1/2, then 1/3 of the rest is 1/6, which
    // leaves 1/3; three fifths of that is 1/5 and two fifths 2/15.
    if (RandomRange(0, 1) == 0) return JELLY_JUMP;
    if (RandomRange(0, 2) == 0) return JELLY_BUBBLES;
    if (RandomRange(0, 4) < 3) return JELLY_HIGH_LEAP;
    return JELLY_HOPS;
}

void TakeOff(GiantJelly& j, f64 vx, f64 vy) {
    j.vx = vx;
    j.vy = vy;
    j.standing = 0;
    j.y -= 1;
}

void LandHeavily() {
    Play(SND_STG_15);
    StartScreenShake(2, 12);
}

void DropHeart() {
    SpawnPickup(OBJ_HEART, RandomRange(DROP_LEFT, DROP_RIGHT), -16, 0, 0);
}

void DropJelly() {
    const i32 x = RandomRange(DROP_LEFT, DROP_RIGHT);
    const u8 side = RandomRange(0, 1) == 0 ? 1 : 0;
    SpawnActor(x, -32, OBJ_SUMMONED_OCTO_JELLY_RAIN, side);
}

void Landing(GiantJelly& j) {
    // A count of 2 marks the landing as done: it keeps this from running again and lets the exit
    // test, which wants more than 1, pass.
    j.actionCount = 2;
    j.vx = 0;
    LandHeavily();
    if (j.state != JELLY_HIGH_LEAP) return;
    if (RandomRange(0, 99) < 90) {
        DropJelly();
        DropJelly();
    } else {
        DropJelly();
        DropHeart();
    }
}

void Bubble(GiantJelly& j) {
    j.actionCount += 1;
    if (j.facing) {
        SpawnShot(SHOT_BUBBLE, i32(j.x), i32(j.y), -80, -60, 0, 0);
    } else {
        SpawnShot(SHOT_BUBBLE, i32(j.x) + SIZE, i32(j.y), 80, -60, 0, 0);
    }
}

// One step of the hop series: a take-off (the first six), the landing of the hop before (all but
// the first) with a stone or, now and then, a heart from above.
void HopStep(GiantJelly& j) {
    // Counts 0 to 5 take off and counts 1 to 6 land, so a middle step does both in one frame. The
    // step at 6 only lands and leaves 7, which opens the exit: six hops, six drops.
    if (j.actionCount < 6) {
        Play(SND_ACT_WAV05);
        TakeOff(j, 0, -510);
    }
    if (j.actionCount > 0) {
        LandHeavily();
        if (RandomRange(0, 99) < 8) {
            DropHeart();
            Play(SND_ACT_WAV14);
        } else {
            SpawnShot(SHOT_STONE, RandomRange(DROP_LEFT, DROP_RIGHT), 0, 0, 0, 0, 0);
        }
    }
    j.actionCount += 1;
}

} // namespace

GiantJelly::GiantJelly(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side) : facing(side) {
    InitCreature(*this, JELLY_STATS, cellX, cellY, kind, slot);
}

void GiantJelly::Update() {
    if (boss.beaten) {
        RunBossDefeat(boss);
        return;
    }
    CountDownBlink(boss);
    stateTicks += 60 * Dt();

    switch (state) {
    case JELLY_INTRO:
        if (stateTicks > 30) Enter(*this, JELLY_STAND);
        break;
    case JELLY_STAND:
        if (stateTicks > 48) Enter(*this, ChooseAttack());
        break;
    case JELLY_JUMP:
        if (stateTicks > 120 && standing && actionCount > 1) Enter(*this, JELLY_STAND);
        break;
    case JELLY_BUBBLES:
        if (stateTicks > 80 && actionCount > 7) Enter(*this, JELLY_STAND);
        break;
    case JELLY_HIGH_LEAP:
        if (stateTicks > 150 && standing && actionCount > 1) Enter(*this, JELLY_STAND);
        break;
    case JELLY_HOPS:
        if (stateTicks > 180 && standing && actionCount > 6) Enter(*this, JELLY_STAND);
        break;
    default: Enter(*this, JELLY_STAND); break;
    }

    switch (state) {
    case JELLY_STAND:
        vx = 0;
        FaceHero(*this);
        break;
    case JELLY_JUMP:
    case JELLY_HIGH_LEAP:
        if (stateTicks > 15 && standing && actionCount == 0) {
            actionCount = 1;
            Play(SND_ACT_WAV05);
            if (state == JELLY_JUMP) {
                const f64 speed = RandomRange(60, 110);
                TakeOff(*this, facing ? -speed : speed, -750);
            } else {
                TakeOff(*this, 0, -570);
            }
        } else if (standing && actionCount == 1) {
            Landing(*this);
        }
        break;
    case JELLY_BUBBLES:
        // Bubble n, counted from 0, is due at tick 22 + 7n, so the eight come at 22, 29 and so on
        // to 71. At most one leaves per frame; after a long frame the next ones catch up.
        if (stateTicks >= 22 && actionCount <= i32((stateTicks - 22) / 7) && actionCount < 8) Bubble(*this);
        break;
    case JELLY_HOPS:
        if (stateTicks > 24 && standing && actionCount < 7) HopStep(*this);
        break;
    default: break;
    }

    // Movement.
    x += vx * Dt();
    if (standing) {
        vy = WALKER_VY;
        // On the ground the box is pushed 1 px down before the sweep, which must meet the floor
        // again for standing to hold. Past an edge, the fall starts from a vy of 200.
        y += 1;
    } else {
        FallCreature(y, vy, GRAVITY, FALL_CAP);
    }
    conveyorSpeed = ConveyorUnderBox(x, y, w, h);
    x += conveyorSpeed * Dt() / 2;
    SweepCreature(*this);
    standing = g_moveHitFloor;
    if (x < 0) x = 0;
    if (x + SIZE >= ARENA_WIDTH) x = ARENA_WIDTH - 1 - SIZE;
}

HitResult GiantJelly::TakeHit(i32 damage, HitSource source) {
    return TakeBossHit(*this, boss, damage, source, GIANT_JELLY_BLINK_TICKS);
}

void GiantJelly::Draw() {
    if (BossBlinkHidden(boss)) return;
    if (boss.defeatPhase == 1) {
        DrawDefeatPillar(x + 64, y - 384, 16, boss.defeatTicks);
        return;
    }
    struct Frame {
        i32 left, top, right, bottom, dy;
    };
    Frame f;
    const bool crouched = (state == JELLY_JUMP || state == JELLY_HIGH_LEAP) ? stateTicks <= 15
                          : state == JELLY_BUBBLES                          ? stateTicks <= 70
                          : state == JELLY_HOPS                             ? stateTicks <= 24
                                                                            : false;
    if (boss.beaten) {
        f = i32(boss.defeatTicks) % 2 == 0 ? Frame{0, 352, 192, 512, -32} : Frame{192, 352, 384, 512, -32};
    } else if (!standing) {
        f = vy > 100    ? Frame{0, 192, 192, 352, -32}
            : vy > -100 ? Frame{192, 0, 384, 176, -48}
                        : Frame{0, 0, 192, 176, -48};
    } else {
        f = crouched ? Frame{192, 192, 384, 352, -32} : Frame{0, 192, 192, 352, -32};
    }
    const int sheet = facing ? PIC_CHARSET_23 : PIC_CHARSET_24;
    // The 32 px shift centres the 192 px frame on the 128 px box. dy puts the foot of each frame
    // on the foot of the box: -32 + 160 and -48 + 176 both give 128.
    DrawSpriteWorld(i32(x) - 32, i32(y) + f.dy, &g_pictures[sheet], f.left, f.top, f.right, f.bottom);
}
