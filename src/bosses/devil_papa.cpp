/*
 * Runs a jumping and flying boss as a state machine for three colours, whose numbers come from
 * COLOURS. Update first tests whether the current state ends, then runs the action of the state
 * now current, moves the box and sweeps it against the tiles; the floor and wall flags found there
 * steer the next pass. States change only through SetState, which resizes the box, restarts the
 * counters and sets the entry speeds. LandingChoice and Decision roll for the next move, the
 * latter also by the hero's distance. Once beaten, he only runs his defeat, and the second
 * appearance ends by opening a door.
 */
#include "bosses/devil_papa.h"

#include <cmath>

#include "actors/creature_rules.h"
#include "bosses/boss_state.h"
#include "flow/markers.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "platform/sound.h"
#include "world/box_move.h"
#include "world/effects.h"
#include "world/map_objects.h"
#include "world/pickup_list.h"
#include "world/shot_ring.h"
#include "world/tile_layer.h"

// clang-format off
const PapaSummonRow g_papaSummons[PAPA_SUMMON_ROWS] = {
    // rolls up to  purple                         red                            blue
    {14, {OBJ_SUMMONED_DEVIL_KID,     OBJ_SUMMONED_DEVIL_KID,        OBJ_SUMMONED_DEVIL_KID}},
    {19, {OBJ_SUMMONED_DEVIL_KID,     OBJ_SUMMONED_DEVIL_KID,        OBJ_SUMMONED_LITTLE_DOLL_V5}},
    {39, {OBJ_SUMMONED_DEVIL_KID,     OBJ_SUMMONED_LITTLE_DOLL_V3,   OBJ_SUMMONED_LITTLE_DOLL_V5}},
    {49, {OBJ_SUMMONED_DEVIL_KID,     OBJ_SUMMONED_LITTLE_DOLL_V3,   OBJ_SUMMONED_LITTLE_DOLL_V4}},
    {54, {OBJ_SUMMONED_DEVIL_KID,     OBJ_SUMMONED_OCTO_JELLY,       OBJ_SUMMONED_LITTLE_DOLL_V4}},
    {59, {OBJ_SUMMONED_SPRING_HOPPER, OBJ_SUMMONED_OCTO_JELLY,       OBJ_SUMMONED_LITTLE_DOLL_V4}},
    {74, {OBJ_SUMMONED_SPRING_HOPPER, OBJ_SUMMONED_OCTO_JELLY,       OBJ_SUMMONED_LIZARD_MAN}},
    {79, {OBJ_SUMMONED_SPRING_HOPPER, OBJ_SUMMONED_GUARDIAN,         OBJ_SUMMONED_GUARDIAN}},
    {89, {OBJ_SUMMONED_GUARDIAN,      OBJ_SUMMONED_GUARDIAN,         OBJ_SUMMONED_GUARDIAN}},
    {99, {OBJ_HEART,                  OBJ_HEART,                     OBJ_HEART}},
};
// clang-format on

namespace {

// What the colour changes, purple / red / blue.
struct PapaColourValues {
    CreatureStats stats;
    i32 jumpSpeedLo, jumpSpeedHi; // the jump at the hero
    f64 jumpVY;
    f64 landedTicks; // standing time after the jump's landing before the landing choice
    f64 flightVY;
    f64 swoopAccel, swoopTop;
    f64 summonAccel, summonTop;
    // Has to leave room for the rest of the attack: the red breath takes 100 of its 120 ticks, and
    // purple's second bone leaves after 12 of 24.
    f64 followThroughTicks;
    f64 decideTicks;
    f64 gravity, fallCap;
    // Limits how much of summonAt is read; the 0 in third place for purple and red is never
    // reached.
    int summonCount;
    f64 summonAt[3];
    int sheet;
};

// clang-format off
const PapaColourValues COLOURS[3] = {
    {{0, 5000, 12, 36, 80, 2}, 110, 140, -680, 10, -450, 120, 240, 200, 250, 24,  38, 1200, 1300, 2, {25, 85, 0},  PIC_CHARSET_20},
    {{0, 5000, 14, 36, 80, 2}, 120, 150, -720, 7,  -500, 180, 280, 240, 300, 120, 28, 1300, 1350, 2, {25, 75, 0},  PIC_CHARSET_21},
    {{0, 5000, 16, 36, 80, 2}, 170, 200, -610, 4,  -550, 300, 420, 280, 350, 32,  18, 1400, 1500, 3, {15, 45, 75}, PIC_CHARSET_22},
};
// clang-format on

constexpr i32 FULL_HEIGHT = 80;
constexpr i32 LOW_HEIGHT = 40;
constexpr f64 WALKER_VY = 200;
constexpr f64 ICE_SHARD_SPEED = 530;
// The door that the second appearance opens, at the tile (14, 12).
constexpr i32 DOOR_TILE_X = 14, DOOR_TILE_Y = 12;
constexpr f64 SECOND_APPEARANCE_PHASE_ONE = 80;
constexpr DefeatRule SECOND_APPEARANCE_DEFEAT = {0, SND_GUN_C, SECOND_APPEARANCE_PHASE_ONE};

f64 Dt() {
    return g_frameSeconds;
}

void Play(int sound) {
    PlaySoundBuffer(g_sounds[sound]);
}

bool LowFlight(i32 state) {
    return state == PAPA_SWOOP || state == PAPA_SUMMON_FLIGHT;
}

f64 CentreX(const DevilPapa& p) {
    return p.x + p.w / 2;
}

// A speed in the facing direction: negative when facing left.
f64 Facing(const DevilPapa& p, f64 speed) {
    return p.facing ? -speed : speed;
}

void FaceHero(DevilPapa& p) {
    p.facing = CentreX(p) < g_playerCenterX ? 0 : 1;
}

// Whether the tile `distance` px ahead of the box centre blocks.
bool SolidAhead(const DevilPapa& p, i32 distance) {
    // Looks at a single tile at mid height. Red and blue ask 144 px ahead in the swoop, which
    // leaves them a stretch to brake in; the summon flight asks only 64.
    const i32 cx = i32(p.x) + p.w / 2;
    const i32 cy = i32(p.y) + p.h / 2;
    return !IsPassableTile(GetTileAtPixel(p.facing ? cx - distance : cx + distance, cy));
}

bool TouchingWall(const DevilPapa& p) {
    return p.wallLeft || p.wallRight;
}

// vx grows in the facing direction by accel px/s^2 up to top px/s.
void SpeedUpAhead(DevilPapa& p, f64 accel, f64 top) {
    if (p.facing) {
        p.vx -= accel * Dt();
        if (p.vx < -top) p.vx = -top;
    } else {
        p.vx += accel * Dt();
        if (p.vx > top) p.vx = top;
    }
}

// The hand, where the shots start: left of the box facing left, right of it facing right.
i32 HandX(const DevilPapa& p) {
    return p.facing ? i32(p.x - 16) : i32(p.x + 52);
}

void ThrowBone(const DevilPapa& p, i32 speedLo, i32 speedHi, i32 riseLo, i32 riseHi) {
    const f64 vx = Facing(p, RandomRange(speedLo, speedHi));
    const f64 vy = -RandomRange(riseLo, riseHi);
    SpawnShot(SHOT_BONE, HandX(p), i32(p.y), vx, vy, 0, 0);
}

// The points lie at fixed places in the area, not around the boss. Each k has its own strip 110 px
// wide, 100 to 210 for k = 0 and 430 to 540 for k = 3, so the shards start spread out.
void PickWaypoints(DevilPapa& p) {
    for (int k = 0; k < DEVIL_PAPA_WAYPOINTS; ++k) {
        p.waypointX[k] = RandomRange(100 + 110 * k, 210 + 110 * k);
        p.waypointY[k] = RandomRange(140, 220);
    }
}

// Four shards, one from each waypoint, aimed at where the hero is now.
void FireIceShards(const DevilPapa& p) {
    // The waypoints were picked on entering the attack and flash on screen during its 80 ticks.
    // The aim is taken only now, so a hero who keeps moving changes the angles but not the
    // starting points.
    for (int k = 0; k < DEVIL_PAPA_WAYPOINTS; ++k) {
        f64 dx = g_playerCenterX - p.waypointX[k];
        f64 dy = g_playerCenterY - p.waypointY[k];
        if (dx == 0) dx = 0.00001;
        if (dy == 0) dy = 0.00001;
        const f64 angle = std::atan2(dy, dx);
        SpawnShot(SHOT_ICE_SHARD, p.waypointX[k], p.waypointY[k], ICE_SHARD_SPEED * std::cos(angle),
                  ICE_SHARD_SPEED * std::sin(angle), 0, 0);
    }
}

// The red father's fire breath: twenty puffs, one each 5 ticks, slowing and waving less and less.
void BreatheFire(DevilPapa& p) {
    const f64 t = p.stateTicks;
    // Puff n is due at tick 5 * n, from 0 to 95. Over that time the speed falls from 320 to 320 -
    // 0.8 * 95 = 244, and the reach of the wave in vy from 90 to 90 * 225 / 320, about 63.
    if (t >= 100 || p.actionCount > t / 5) return;
    const f64 vy = -90 * 225 * std::sin(t / 10) / (t + 225);
    SpawnShot(SHOT_PETIT_BREATH, HandX(p), i32(p.y), Facing(p, 320 - 0.8 * t), vy, 0, 0);
    p.actionCount += 1;
}

void Summon(DevilPapa& p) {
    p.actionCount += 1;
    const i32 cx = CreatureCenterX(p), cy = CreatureCenterY(p);
    SpawnEffect(EFFECT_PUFF, cx, cy);
    Play(SND_RPG_05);
    p.summonRoll = RandomRange(0, 99);
    for (const PapaSummonRow& row : g_papaSummons) {
        // Rows stand in rising order of lastRoll, so the first one not below the roll wins and the
        // closing 99 catches the rest. A roll of 45 passes 14, 19 and 39 and stops at 49, which
        // gives blue the little doll V4.
        if (p.summonRoll > row.lastRoll) continue;
        const i32 code = row.code[p.colour];
        if (code == OBJ_HEART) {
            SpawnPickup(OBJ_HEART, cx, cy, 0, -200);
        } else {
            SpawnActor(cx, cy, code, u8(cx < g_playerCenterX ? 0 : 1));
        }
        return;
    }
}

i32 Roll() {
    return RandomRange(0, 99);
}

// After the jump's landing.
i32 LandingChoice(i32 colour) {
    // Every Roll is a new throw, so a second chance applies to what the first one left. Purple
    // decides in 25 percent of landings, jumps in 75 * 0.7 = 52.5 and flies in the other 22.5.
    switch (colour) {
    case DEVIL_PAPA_PURPLE:
        if (Roll() < 25) return PAPA_DECIDE;
        return Roll() < 70 ? PAPA_JUMP : PAPA_FLIGHT;
    case DEVIL_PAPA_RED:
        if (Roll() < 40) return PAPA_DECIDE;
        return Roll() < 35 ? PAPA_JUMP : PAPA_ATTACK;
    default:
        if (Roll() < 30) return PAPA_LEAP_BACK;
        return Roll() < 50 ? PAPA_JUMP : PAPA_DECIDE;
    }
}

// The decision after a pause: an attack, a new flight, or a move chosen by the hero's distance.
i32 Decision(const DevilPapa& p) {
    // The distance limits the attack for red and blue and settles the move when both rolls fail.
    // Blue at 130 px attacks in 40 percent of cases, flies in 60 * 0.35 = 21 by the second roll,
    // and flies in the remaining 39 too, as 130 lies between 112 and 144.
    const f64 d = std::fabs(CentreX(p) - g_playerCenterX);
    const i32 roll = Roll();
    bool attack = false;
    switch (p.colour) {
    case DEVIL_PAPA_PURPLE: attack = roll < 25; break;
    case DEVIL_PAPA_RED: attack = roll < 40 && d < 160; break;
    default: attack = roll < 40 && d > 80; break;
    }
    if (attack) return PAPA_ATTACK;
    const i32 flightRoll = Roll();
    if (flightRoll < (p.colour == DEVIL_PAPA_PURPLE ? 40 : 35)) return PAPA_FLIGHT;
    if (d < 112) return PAPA_LEAP_BACK;
    if (d < 144) return PAPA_FLIGHT;
    return PAPA_JUMP;
}

} // namespace

// The double modulo keeps the colour within 0 to 2 even for a negative variant: -1 becomes (-1 +
// 3) % 3 = 2. Variants from 3 on are the second appearance, so 4 is its red father.
DevilPapa::DevilPapa(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side, i32 variant)
    : colour(((variant % 3) + 3) % 3), secondAppearance(variant >= 3 ? 1 : 0), facing(side) {
    InitCreature(*this, COLOURS[colour].stats, cellX, cellY, kind, slot);
}

void DevilPapa::SetState(i32 next) {
    // The low flights use a box half as high, and y shifts by 40 px to keep the lower edge in
    // place: y 100 with height 80 and y 140 with height 40 both end at 180. This happens only when
    // crossing between the two kinds, so assigning state directly would leave the wrong box.
    if (LowFlight(next) && !LowFlight(state)) {
        h = LOW_HEIGHT;
        y += FULL_HEIGHT - LOW_HEIGHT;
    } else if (!LowFlight(next) && LowFlight(state)) {
        h = FULL_HEIGHT;
        y -= FULL_HEIGHT - LOW_HEIGHT;
    }
    state = next;
    stateTicks = 0;
    // Shared by several states, as the number of flaps, summons, puffs, bones or brake sounds, so
    // each state has to start from 0.
    actionCount = 0;
    landedTicks = 0;
    const PapaColourValues& c = COLOURS[colour];
    switch (state) {
    case PAPA_ATTACK:
        vx = 0;
        FaceHero(*this);
        if (colour == DEVIL_PAPA_RED) Play(SND_FLASH_D);
        if (colour == DEVIL_PAPA_BLUE) {
            PickWaypoints(*this);
            Play(SND_ICE);
        }
        break;
    case PAPA_FOLLOW_THROUGH:
        vx = 0;
        if (colour == DEVIL_PAPA_BLUE) Play(SND_SHOT01);
        break;
    case PAPA_JUMP:
        Play(SND_JUMP3);
        FaceHero(*this);
        vx = Facing(*this, RandomRange(c.jumpSpeedLo, c.jumpSpeedHi));
        vy = c.jumpVY;
        // Both steps are needed to leave the floor. With standing still set, Update would replace
        // vy by WALKER_VY in this same pass, and the lift of 1 px undoes the press into the floor.
        standing = 0;
        y -= 1;
        break;
    case PAPA_LEAP_BACK:
        Play(SND_JUMP3);
        FaceHero(*this);
        vx = -Facing(*this, 290);
        vy = -510;
        standing = 0;
        y -= 1;
        break;
    case PAPA_FLIGHT:
        FaceHero(*this);
        vx = 0;
        vy = c.flightVY;
        standing = 0;
        y -= 1;
        break;
    case PAPA_SWOOP:
    case PAPA_SUMMON_FLIGHT:
        vx = 0;
        vy = 0;
        break;
    case PAPA_RECOIL:
        vx = -Facing(*this, 50);
        vy = 200;
        break;
    case PAPA_DESCENT:
    case PAPA_DECIDE: vx = 0; break;
    default: break;
    }
}

void DevilPapa::Update() {
    if (boss.beaten) {
        if (!secondAppearance) {
            RunBossDefeat(boss);
            return;
        }
        // Returning on every pass until the end is reported also skips the movement below, so he
        // stays where he was beaten.
        if (RunDefeatSequence(boss, SECOND_APPEARANCE_DEFEAT) != DEFEAT_ENDED) return;
        // The way out opens; the boss leaves and, its entry's code cleared, stays away for the
        // rest of this visit of the area.
        if (MarkActorDefeated(*this)) g_spawnTable[spawnSlot].code = 0;
        // Gives up the protection from the sweep of far actors, which was needed only while the
        // sequence ran. The test leaves another boss's slot alone.
        if (g_defeatedBossSlot == spawnSlot) g_defeatedBossSlot = -1;
        Marker& door = g_markers[MARKER_DOOR_FIRST];
        door.present = 1;
        door.x = i32(DOOR_TILE_X * g_tileWidth);
        door.y = i32(DOOR_TILE_Y * g_tileHeight);
        SpawnEffect(EFFECT_PUFF, door.x + 32, door.y);
        Play(SND_RPG_05);
        return;
    }
    CountDownBlink(boss);
    stateTicks += 60 * Dt();
    // In the other states the facing stays as it was on entry. A swoop or summon flight thus keeps
    // the side last seen during the climb, on which its speed and wall probe depend.
    if (state == PAPA_FLIGHT || state == PAPA_DESCENT || state == PAPA_DECIDE) FaceHero(*this);

    const PapaColourValues& c = COLOURS[colour];
    // The leave test of the state.
    switch (state) {
    case PAPA_INTRO:
        if (stateTicks > 50) SetState(PAPA_FLIGHT);
        break;
    case PAPA_ATTACK:
        if (colour == DEVIL_PAPA_PURPLE) {
            if (stateTicks > 20) {
                ThrowBone(*this, 230, 270, 400, 460);
                SetState(PAPA_FOLLOW_THROUGH);
            }
        } else if (stateTicks > 80) {
            SetState(PAPA_FOLLOW_THROUGH);
            if (colour == DEVIL_PAPA_BLUE) FireIceShards(*this);
        }
        break;
    case PAPA_FOLLOW_THROUGH:
        if (stateTicks > c.followThroughTicks) SetState(PAPA_DECIDE);
        break;
    case PAPA_JUMP:
        if (landedTicks > c.landedTicks) SetState(LandingChoice(colour));
        break;
    case PAPA_LEAP_BACK:
        if (standing) SetState(PAPA_FLIGHT);
        break;
    case PAPA_FLIGHT:
        // Comes before the flap further down, so four flaps are done and he picks between the two
        // low flights, with even odds, when he starts to fall for the fifth time.
        if (actionCount >= 4 && vy > 0) {
            if (RandomRange(0, 1) == 0) {
                SetState(PAPA_SWOOP);
                Play(SND_SWING_A);
            } else {
                SetState(PAPA_SUMMON_FLIGHT);
            }
        }
        break;
    case PAPA_SWOOP:
        // Purple does not look ahead: he flies on until he touches the wall and is thrown back,
        // while the others brake before it.
        if (colour == DEVIL_PAPA_PURPLE) {
            if (TouchingWall(*this)) {
                SetState(PAPA_RECOIL);
                Play(SND_DAMAGE);
            }
        } else if (SolidAhead(*this, 144) || TouchingWall(*this)) {
            SetState(PAPA_BRAKE);
        }
        break;
    case PAPA_RECOIL:
        if (stateTicks > 36 && standing) SetState(PAPA_DECIDE);
        break;
    case PAPA_BRAKE:
        if (stateTicks > 22 && standing) SetState(PAPA_DECIDE);
        break;
    case PAPA_SUMMON_FLIGHT:
        if (SolidAhead(*this, 64) || TouchingWall(*this)) SetState(PAPA_DESCENT);
        break;
    case PAPA_DESCENT:
        if (standing) SetState(PAPA_DECIDE);
        break;
    case PAPA_DECIDE:
        if (stateTicks > c.decideTicks) SetState(Decision(*this));
        break;
    default: SetState(PAPA_DECIDE); break;
    }

    // The per-pass action of the state now current.
    switch (state) {
    case PAPA_FOLLOW_THROUGH:
        if (colour == DEVIL_PAPA_PURPLE && actionCount == 0 && stateTicks > 12) {
            ThrowBone(*this, 80, 120, 550, 590);
            actionCount = 1;
        }
        if (colour == DEVIL_PAPA_RED) BreatheFire(*this);
        break;
    case PAPA_JUMP:
        if (standing) {
            landedTicks += 60 * Dt();
            vx = 0;
        }
        break;
    case PAPA_FLIGHT:
        if (vy > 0) {
            // With purple's gravity of 1200 one flap lifts him 350 * 350 / (2 * 1200), about 51
            // px, and lasts some 17 ticks until he falls again.
            vy = -350;
            actionCount += 1;
            Play(SND_CLOTH_C);
        }
        break;
    case PAPA_SWOOP: SpeedUpAhead(*this, c.swoopAccel, c.swoopTop); break;
    case PAPA_BRAKE:
        if (vx > 0) {
            // At 480 px/s², red's top speed of 280 is gone in 35 ticks and blue's 420 in about 53.
            // Stopping at 0 keeps him from sliding backwards.
            vx -= 480 * Dt();
            if (vx < 0) vx = 0;
        } else if (vx < 0) {
            vx += 480 * Dt();
            if (vx > 0) vx = 0;
        }
        if (actionCount < stateTicks / 6) {
            Play(SND_CLOTH_C);
            actionCount += 1;
        }
        break;
    case PAPA_SUMMON_FLIGHT:
        SpeedUpAhead(*this, c.summonAccel, c.summonTop);
        if (actionCount < c.summonCount && stateTicks > c.summonAt[actionCount]) Summon(*this);
        break;
    case PAPA_DESCENT:
        if (vy > 320) {
            vy = 0;
            Play(SND_CLOTH_C);
        }
        break;
    default: break;
    }

    // Movement.
    x += vx * Dt();
    if (standing) {
        // Not applied to y while he stands; it is the speed his fall starts with if the floor ends
        // under him.
        vy = WALKER_VY;
        y += 1; // pressed into the floor so that the sweep finds it again
    } else {
        if (state == PAPA_SWOOP) {
            // A slow sink that dies away after about 100 ticks.
            vy += 200 * Dt();
            // The cap shrinks from 800 to 0 at tick 800 / 7.8, about 103. Starting from 0 and
            // gaining 200 px/s each second, vy meets it near tick 72 at about 240 px/s, the
            // fastest point of the sink.
            const f64 top = 800 - 7.8 * stateTicks;
            if (vy > top) vy = top;
            if (vy < 0) vy = 0;
        } else if (state != PAPA_SUMMON_FLIGHT && !(state == PAPA_BRAKE && stateTicks <= 22)) {
            // Skipped in the summon flight, which stays level, and in the first 22 ticks of the
            // brake, which carry on with the sink left over from the swoop.
            vy += c.gravity * Dt();
            if (vy > c.fallCap) vy = c.fallCap;
        }
        y += vy * Dt();
    }
    conveyorSpeed = ConveyorUnderBox(x, y, w, h);
    x += conveyorSpeed * Dt() / 2;
    SweepCreature(*this);
    // The sweep reports through shared globals, so they are copied right after his own call; the
    // leave tests of the next pass read these copies.
    standing = g_moveHitFloor;
    wallLeft = g_moveHitLeft;
    wallRight = g_moveHitRight;
}

HitResult DevilPapa::TakeHit(i32 damage, HitSource source) {
    const HitResult result =
        TakeBossHit(*this, boss, damage, source, DEVIL_PAPA_BLINK_TICKS, secondAppearance == 0);
    if (result == HIT_HURT && state == PAPA_SWOOP) {
        // The swoop is broken off, also by a hit during the blink.
        FaceHero(*this);
        // The recoil takes its direction from the facing, so he must already face the hero to be
        // pushed away from him at 50 px/s.
        SetState(PAPA_RECOIL);
    }
    return result;
}

namespace {

struct Cell {
    i32 left, top;
};

// The body's cell: facing left, facing right.
void BodyCell(const DevilPapa& p, Cell& left, Cell& right) {
    const bool flicker12 = i32(p.stateTicks) % 12 < 6;
    switch (p.state) {
    case PAPA_ATTACK: left = {0, 96}, right = {288, 96}; return;
    case PAPA_FOLLOW_THROUGH: left = {0, 192}, right = {288, 192}; return;
    case PAPA_JUMP:
        if (p.standing) {
            left = {0, 0}, right = {288, 0};
        } else {
            left = {96, 288}, right = {192, 288};
        }
        return;
    case PAPA_LEAP_BACK: left = {96, 0}, right = {192, 0}; return;
    case PAPA_FLIGHT:
    case PAPA_DESCENT:
        // A flap sets vy to -350, and purple's gravity brings it past -210 in 7 ticks, so the
        // first picture shows briefly after each flap. In the descent a flap sets 0, hence the
        // other limit.
        if (p.vy < (p.state == PAPA_FLIGHT ? -210 : 120)) {
            left = {0, 384}, right = {288, 384};
        } else {
            left = {0, 288}, right = {288, 288};
        }
        return;
    case PAPA_SWOOP:
    case PAPA_SUMMON_FLIGHT: left = {96, 384}, right = {192, 384}; return;
    case PAPA_RECOIL: left = {96, 192}, right = {192, 192}; return;
    case PAPA_BRAKE:
        if (i32(p.stateTicks) % 8 < 4) {
            left = {96, 0}, right = {192, 0};
        } else {
            left = {96, 96}, right = {192, 96};
        }
        return;
    default: // intro and decide
        if (flicker12) {
            left = {0, 0}, right = {288, 0};
        } else {
            left = {384, 288}, right = {384, 384};
        }
        return;
    }
}

} // namespace

void DevilPapa::Draw() {
    if (BossBlinkHidden(boss)) return;
    if (boss.defeatPhase == 1) {
        DrawDefeatPillar(x + 18, y - 400, 15, boss.defeatTicks);
        return;
    }
    int sheet = COLOURS[colour].sheet;
    Cell left{}, right{};
    i32 cellHeight = 96;
    if (boss.beaten) {
        // Every other tick shows a cell of PIC_CHARSET_20 whatever his colour, so the three
        // fathers share that half of the flicker.
        if (i32(boss.defeatTicks) % 2 == 0) {
            left = {96, 192}, right = {192, 192};
        } else {
            sheet = PIC_CHARSET_20;
            left = {384, 0}, right = {384, 96};
        }
    } else {
        if (colour == DEVIL_PAPA_BLUE && state == PAPA_ATTACK && i32(stateTicks) % 4 < 2) {
            for (int k = 0; k < DEVIL_PAPA_WAYPOINTS; ++k)
                DrawSpriteWorld(waypointX[k] - 16, waypointY[k] - 16, &g_pictures[PIC_SPRITES_1], 320, 288,
                                352, 320);
        }
        BodyCell(*this, left, right);
        if (LowFlight(state)) cellHeight = 64;
    }
    const Cell& cell = facing ? left : right;
    // The two margins mirror each other: a picture 96 px wide over a box of 36 leaves 60 px, split
    // into 32 and 28 on the side that the facing decides.
    const i32 drawX = facing ? i32(x) - 32 : i32(x) - 28;
    DrawSpriteWorld(drawX, i32(y) - 15, &g_pictures[sheet], cell.left, cell.top, cell.left + 96,
                    cell.top + cellHeight);
}
