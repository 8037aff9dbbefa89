/*
 * Flies four creatures that share their stats, their picture and the one-hit rule, and differ in
 * how Update moves them. Each pass changes the position first, by swing steps or a velocity, and
 * sweeps the box against the tiles afterwards. The dropper and the diver then check for a burst,
 * and both also remove themselves on a timer, flickering shortly before. The diver is a one-way
 * state machine: hover, aim, dive.
 */
#include "actors/vampire_kids.h"

#include <cmath>

#include "actors/creature_rules.h"
#include "actors/flier_rules.h"
#include "flow/form_params.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "world/shot_ring.h"

namespace {

constexpr CreatureStats VAMPIRE_STATS = {FORM_VAMPIRE_KID, 200, 1, 16, 30, 2};

// The swings: rate, limit, inner band and speed, middle band and speed, outer speed.
constexpr SwingValues WIDE_SWING = {60, 75, 25, 150, 50, 100, 50}; // 250 px a half swing
// The phase spends 10 units in each band of a half swing, 1/6 s at this rate, so 30, 20 and 10
// px/s add up to 5 + 3.3 + 1.7 = 10 px.
constexpr SwingValues BOB = {60, 15, 5, 30, 10, 20, 10};           // 10 px
constexpr SwingValues DIVER_BOB = {80, 30, 10, 75, 20, 50, 25};    // 37.5 px

constexpr f64 DROPPER_SPEED = 100;
constexpr f64 DIVE_RANGE_SQUARED = 43264; // 208 px
constexpr f64 DIVE_PAUSE_TICKS = 14;
constexpr f64 DIVE_TOP_SPEED = 320;

// Half the kids start their bob upward, half downward.
u8 RandomSwingUp() {
    return RandomRange(0, 1) == 1 ? 0 : 1;
}

void FaceHero(const Actor& a, u8& facing) {
    // Compares the middle of the 16 px wide box with the hero's centre; when both are equal it
    // faces left.
    facing = a.x + 8 < g_playerCenterX ? 0 : 1;
}

// One 48 x 40 frame, 16 px left of and 8 px above the box; the wings beat once in 16 ticks.
void DrawVampire(const Actor& a, u8 facing, f64 animTicks) {
    const i32 left = facing ? 416 : 464;
    const i32 top = i32(animTicks) % 16 < 8 ? 240 : 120;
    DrawCreatureFrame(a, PIC_CHARSET_3, -16, -8, {left, top, left + 48, top + 40});
}

} // namespace

// --- VampireKid ----------------------------------------------------------------------------------

VampireKid::VampireKid(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side)
    : facing(side), swingUp(RandomSwingUp()) {
    InitCreature(*this, VAMPIRE_STATS, cellX, cellY, kind, slot);
}

void VampireKid::Update() {
    animTicks += 60 * FrameDt();
    // The facing itself steers this swing, so the spawn side decides which way it sets off, and
    // writing facing elsewhere would alter the flight.
    x += SwingStep(swingX, facing, WIDE_SWING);
    y += SwingStep(swingY, swingUp, BOB);
    // Against a tile it stops while its swing runs on, and moves away when the swing turns.
    SweepCreature(*this);
}

HitResult VampireKid::TakeHit(i32, HitSource source) {
    return TakeOneHit(*this, source);
}

void VampireKid::Draw() {
    DrawVampire(*this, facing, animTicks);
}

// --- VampireKidVertical --------------------------------------------------------------------------

VampireKidVertical::VampireKidVertical(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side)
    : facing(side), swingUp(RandomSwingUp()) {
    InitCreature(*this, VAMPIRE_STATS, cellX, cellY, kind, slot);
}

void VampireKidVertical::Update() {
    animTicks += 60 * FrameDt();
    // Facing is free to follow the hero here because the only swing runs on swingUp.
    FaceHero(*this, facing);
    y += SwingStep(swingY, swingUp, WIDE_SWING);
    SweepCreature(*this);
}

HitResult VampireKidVertical::TakeHit(i32, HitSource source) {
    return TakeOneHit(*this, source);
}

void VampireKidVertical::Draw() {
    DrawVampire(*this, facing, animTicks);
}

// --- VampireKidDropper ---------------------------------------------------------------------------

namespace {
constexpr f64 DROPPER_LEAVES = 650;
constexpr f64 DROPPER_BLINKS = 570;
constexpr i32 STONE_PERIOD = 120; // a stone every 2 s
} // namespace

VampireKidDropper::VampireKidDropper(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side)
    : facing(side) {
    InitCreature(*this, VAMPIRE_STATS, cellX, cellY, kind, slot);
}

void VampireKidDropper::Update() {
    animTicks += 60 * FrameDt();
    // The bob starts from the class default, so droppers all begin it in the same direction,
    // unlike the other kids.
    y += SwingStep(swingY, swingUp, BOB);
    x += (facing ? -DROPPER_SPEED : DROPPER_SPEED) * FrameDt();
    SweepCreature(*this);
    BurstOnTile(*this);
    lifeTicks += 60 * FrameDt();
    // 650 ticks at 100 px/s carry it about 1080 px. The order of the tests matters: the flicker
    // branch comes before the stones, so none fall after tick 570 and the last is due at tick 480.
    if (lifeTicks > DROPPER_LEAVES) {
        MarkActorDefeated(*this);
    } else if (lifeTicks > DROPPER_BLINKS) {
        // Flips once per pass, so the flicker follows the frame rate and not the tick count.
        visible = !visible;
    } else {
        // Passes rarely fall exactly on a multiple of 120, so a stone may fall anywhere in the
        // first 10 ticks of a period. The dropped flag keeps it to one: a pass at tick 121 drops
        // it, one at 122 does not, and the flag clears once the period is past 100.
        const i32 period = i32(lifeTicks) % STONE_PERIOD;
        if (period < 10 && dropped == 0) {
            dropped = 1;
            // The stone starts 9 px below its feet.
            SpawnShot(SHOT_STONE, i32(x) + 8, i32(y) + 39, 0, 0, 0, spawnSlot);
        } else if (period > 100 && dropped == 1) {
            dropped = 0;
        }
    }
}

HitResult VampireKidDropper::TakeHit(i32, HitSource source) {
    return TakeOneHit(*this, source);
}

void VampireKidDropper::Draw() {
    if (!visible) return;
    DrawVampire(*this, facing, animTicks);
}

// --- VampireKidDiver -----------------------------------------------------------------------------

namespace {
constexpr f64 DIVE_LEAVES = 200;
constexpr f64 DIVE_BLINKS = 160;
// Reverses diveAngle, which points from the hero to the kid, so that the dive heads for the hero.
constexpr f64 HALF_TURN = 3.14159;
} // namespace

VampireKidDiver::VampireKidDiver(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side)
    : facing(side), swingUp(RandomSwingUp()) {
    InitCreature(*this, VAMPIRE_STATS, cellX, cellY, kind, slot);
}

void VampireKidDiver::Update() {
    const f64 dt = FrameDt();
    switch (diveState) {
    case DIVE_HOVER: {
        animTicks += 60 * dt;
        FaceHero(*this, facing);
        y += SwingStep(swingY, swingUp, DIVER_BOB);
        const f64 hx = g_playerX + g_playerWidth / 2;
        const f64 hy = g_playerY + g_playerHeight / 2;
        const f64 cx = x + 8;
        const f64 cy = y + 15;
        // Squares are compared, so no root is needed. A hero 200 px across and 50 px down gives
        // 42500 and starts the dive; 200 and 60 gives 43600 and does not.
        if ((hx - cx) * (hx - cx) + (hy - cy) * (hy - cy) < DIVE_RANGE_SQUARED) {
            // The line is fixed here: a hero who moves away during the pause is missed.
            aimDX = cx - hx;
            aimDY = cy - hy;
            // Keeps both parts nonzero, so there is a direction even when the centres coincide:
            // the dive then goes up and left at 45 degrees.
            if (aimDX == 0) aimDX = 0.0001;
            if (aimDY == 0) aimDY = 0.0001;
            FaceHero(*this, facing);
            diveAngle = std::atan2(aimDY, aimDX);
            diveSpeed = 0;
            vx = std::cos(diveAngle + HALF_TURN) * diveSpeed;
            vy = std::sin(diveAngle + HALF_TURN) * diveSpeed;
            diveState = DIVE_AIMING;
        }
        break;
    }
    case DIVE_AIMING:
        // Neither the bob nor the wing animation advances here, so it hangs still for about a
        // quarter of a second.
        diveTicks += 60 * dt;
        if (diveTicks > DIVE_PAUSE_TICKS) {
            // The dive reuses this counter for its own lifetime, so it has to start again from
            // zero.
            diveTicks = 0;
            diveState = DIVE_DIVING;
        }
        break;
    default:
        // Full speed takes one second to reach, with about 160 px covered by then.
        diveSpeed += DIVE_TOP_SPEED * dt;
        if (diveSpeed > DIVE_TOP_SPEED) diveSpeed = DIVE_TOP_SPEED;
        // Recomputed each pass because the speed changes while the angle stays fixed. For a hero
        // 100 px left and 100 px below, the angle is -45 degrees; half a turn on is 135, which at
        // full speed gives vx -226 and vy 226, left and down.
        vx = std::cos(diveAngle + HALF_TURN) * diveSpeed;
        vy = std::sin(diveAngle + HALF_TURN) * diveSpeed;
        animTicks += 60 * dt;
        x += vx * dt;
        y += vy * dt;
        diveTicks += 60 * dt;
        if (diveTicks > DIVE_LEAVES) {
            MarkActorDefeated(*this);
        } else if (diveTicks > DIVE_BLINKS) {
            visible = !visible;
        }
        break;
    }
    // Sweep and burst check run in all three states, so the tiles matter while it hovers or aims
    // too.
    SweepCreature(*this);
    BurstOnTile(*this);
}

HitResult VampireKidDiver::TakeHit(i32, HitSource source) {
    return TakeOneHit(*this, source);
}

void VampireKidDiver::Draw() {
    if (!visible) return;
    DrawVampire(*this, facing, animTicks);
}
