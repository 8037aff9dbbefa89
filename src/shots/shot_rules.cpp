/*
 * Holds the fixed figures of the shot types and the small steps from which the shot classes build
 * their updates. A constructor calls InitShot, which copies its row into the shot. An update then
 * typically sets the speed, calls MoveShot, tries ShotBrokeBlocks, sweeps against the tiles and
 * reads the g_moveHit flags. The sweeps start from prevX and prevY, so x and y are a wish until a
 * sweep has replaced them with the reached place. Ending a shot sets removeMark in its g_shotRing
 * slot and leaves the object alive for the rest of the pass.
 */
#include "shots/shot_rules.h"

#include "platform/asset_manifest.h"
#include "platform/drawing.h"
#include "platform/sound.h"
#include "world/box_move.h"

// clang-format off
const ShotTypeRow g_shotTypes[SHOT_TYPE_COUNT] = {
    // type class                box       damage                lifetime  spawn sound(s)
    {1,  "BoneShot",           22, 22, 1,                      180,  SND_SHOT01,    0},
    {2,  "EnergyBallShot",     12, 12, 1,                      240,  SND_STG_18,    0},
    {3,  "BusterGatlingShot",  12, 12, 1,                      240,  SND_STG_18,    0},
    {4,  "StoneShot",          16, 16, 1,                      180,  SND_ACT_WAV14, 0},
    {5,  "StoneShardShot",     10, 10, 1,                      300,  0,             0},
    {6,  "BoomerangShot",      32, 32, 1,                      300,  SND_THROW01,   0},
    {7,  "FireTrapShot",       28, 28, 1,                      400,  SND_FIRE00,    0},
    {8,  "PikoHeadShot",       30, 20, 1,                      9999, SND_OTHER01,   0},
    {9,  nullptr,              0,  0,  0,                      0,    0,             0},
    {10, "CreepingFireShot",   28, 28, 1,                      500,  SND_FIRE00,    0},
    {11, "RuneSaberShot",      64, 24, SHOT_DAMAGE_FROM_EXTRA, 300,  0,             0},
    {12, "FireballShot",       28, 28, 1,                      400,  SND_FIRE00,    0},
    {13, "BubbleShot",         20, 20, 1,                      320,  SND_ACT_WAV03, 0},
    {14, "GroundShockShot",    48, 56, 4,                      500,  SND_STG_15,    0},
    {15, "TorchFireShot",      16, 16, 1,                      300,  SND_FIRE00,    0},
    {16, "SnowCrystalShot",    24, 24, 1,                      300,  SND_ACT_WAV21, 0},
    {17, "SnowCloudShot",      56, 24, 1,                      600,  SND_ACT_WAV10, 0},
    {18, "StrangeSignalShot",  16, 32, 1,                      240,  0,             0},
    {19, "CosmoLaserShot",     16, 16, 1,                      400,  SND_LASER,     0},
    {20, "CannonShellShot",    16, 16, 2,                      320,  SND_GUN_C,     0},
    {21, "PetitBreathShot",    32, 32, 1,                      28,   SND_FIRE00,    0},
    {22, "PetitTornadoShot",   24, 32, 1,                      240,  SND_THROW01,   0},
    {23, "PetitFreezeShot",    32, 32, 1,                      20,   0,             0},
    {24, "BulletShot",         16, 12, 1,                      18,   SND_STG_09,    0},
    {25, "BusterChargeShot",   32, 32, 2,                      500,  SND_GUN_C,     0}, // 32 to 64 px, 2 to 5 by level
    {26, "IceShardShot",       32, 32, 1,                      200,  0,             0},
    {27, "TowerSignalShot",    48, 64, 1,                      500,  0,             0},
    {28, "TowerOrbShot",       24, 24, 2,                      500,  SND_STG_18,    0},
    {29, "RollingBombShot",    80, 80, 1,                      500,  SND_FIRE00,    0},
    {30, "BigTornadoShot",     24, 64, 1,                      500,  SND_THROW01,   0},
    {31, "CannonFlameShot",    28, 28, 1,                      400,  SND_FIRE00,    0},
    {32, "SummonOrbShot",      64, 64, 0,                      500,  SND_RPG_20,    0},
    {33, "BeamPillarShot",     54, 1,  0,                      1000, SND_FIRE00,    0}, // grows; damage 1 later
    {34, "PapaOrbShot",        24, 24, 2,                      500,  SND_STG_18,    0},
    {35, "SpearShot",          24, 32, 1,                      400,  SND_FALL,      SND_FIRE00},
    {36, "FearFlameShot",      28, 28, 1,                      400,  SND_FIRE00,    0},
    {37, "FearWindFlameShot",  28, 28, 1,                      400,  SND_FIRE00,    0},
    {38, "FearFireballShot",   28, 28, 1,                      400,  SND_FIRE00,    0},
    {39, "SparkShot",          24, 24, 1,                      500,  SND_STG_01,    0},
};
// clang-format on

const ShotTypeRow* FindShotType(i32 type) {
    // Types count from 1 and rows from 0, so type 39 is row 38, while 0 and 40 give nullptr. The
    // lookup trusts the rows to stand in type order without gaps, which is why type 9 keeps an
    // empty row.
    if (type < 1 || type > SHOT_TYPE_COUNT) return nullptr;
    return &g_shotTypes[type - 1];
}

// An unknown type still gives a defined shot: an empty box, no damage, lifetime 0 and no sound.
// The marker SHOT_DAMAGE_FROM_EXTRA is copied into damage as it stands, so a class whose row has
// it must set its damage after this call. The owner is not set here either, so code that depends
// on the side belongs in the update and not in a constructor.
void InitShot(Shot& s, i32 ringSlot, i32 type, i32 centreX, i32 centreY, f64 vx, f64 vy) {
    const ShotTypeRow* row = FindShotType(type);
    s.ringSlot = ringSlot;
    s.w = row ? row->w : 0;
    s.h = row ? row->h : 0;
    // The half size is an integer division: a 22 px wide box centred on 100 starts at 89, and a
    // box 1 px high has a half of 0 and starts on the centre line itself.
    s.x = centreX - s.w / 2;
    s.y = centreY - s.h / 2;
    // The first sweep starts from prev, so it must match the spawn position or the box would be
    // swept in from somewhere else.
    s.prevX = s.x;
    s.prevY = s.y;
    s.vx = vx;
    s.vy = vy;
    s.damage = row ? row->damage : 0;
    s.hitKind = SOURCE_PLAYER_SHOT;
    s.lifetime = row ? row->lifetime : 0;
    s.age = 0;
    if (row && row->spawnSound) PlaySoundBuffer(g_sounds[row->spawnSound]);
    if (row && row->spawnSound2) PlaySoundBuffer(g_sounds[row->spawnSound2]);
}

// Guards each use of g_shotRing in this file. A shot with a slot outside the ring reads as
// unmarked, and marking it does nothing.
static bool ValidRingSlot(i32 slot) {
    return slot >= 0 && slot < SHOT_RING_SIZE;
}

bool ShotMarked(const Shot& s) {
    return ValidRingSlot(s.ringSlot) && g_shotRing[s.ringSlot].removeMark;
}

void MarkShot(Shot& s) {
    if (ValidRingSlot(s.ringSlot)) g_shotRing[s.ringSlot].removeMark = 1;
}

// The test must come before the mark. Two endings in one pass, say a hit and then a wall, show the
// effect of the first one.
void EndShot(Shot& s, EffectType effect, i32 x, i32 y) {
    if (!ShotMarked(s) && effect != 0) SpawnEffect(effect, x, y);
    MarkShot(s);
}

// Both effects are passed on without EndShot's test for 0, so give two real ones.
void EndShot2(Shot& s, EffectType first, EffectType second, i32 x, i32 y) {
    if (!ShotMarked(s)) {
        SpawnEffect(first, x, y);
        SpawnEffect(second, x, y);
    }
    MarkShot(s);
}

// Velocities are in px per unit of FrameDt: at a dt of 1/60, a vx of 600 moves the shot 10 px.
// Tiles are not looked at here.
void MoveShot(Shot& s) {
    const f64 dt = FrameDt();
    s.x += s.vx * dt;
    s.y += s.vy * dt;
}

// Call it after MoveShot and before the sweep, while x and y still hold the full step. On true the
// callers return at once and skip the sweep.
bool ShotBrokeBlocks(Shot& s) {
    return BreakBlocksAlongShot(s.ringSlot) != 0;
}

// Only the position is corrected; vx and vy keep their values, so a caller can still read the
// speed of the impact. The touched sides stay in the g_moveHit globals until the next sweep
// overwrites them.
void SweepShot(Shot& s) {
    MoveBoxThroughTiles(s.prevX, s.prevY, s.w, s.h, s.x, s.y);
    s.x = g_moveResultX;
    s.y = g_moveResultY;
}

// Start, size and goal must all be inset alike, and the inset taken off the result again. With a
// 32 px box and an inset of 8, a 16 px box is swept from 8 px further in, and x ends 8 px left of
// where it stopped.
void SweepShotInset(Shot& s, i32 inset) {
    MoveBoxThroughTiles(s.prevX + inset, s.prevY + inset, s.w - 2 * inset, s.h - 2 * inset, s.x + inset,
                        s.y + inset);
    s.x = g_moveResultX - inset;
    s.y = g_moveResultY - inset;
}

// Reads globals that belong to no particular shot, so ask before anything else is swept.
bool SweepTouchedAny() {
    return g_moveHitCeiling || g_moveHitFloor || g_moveHitLeft || g_moveHitRight;
}

// The cap limits falling alone; a shot thrown upwards may be faster. Call it before MoveShot so
// that the new speed counts in the same pass.
void FallShot(Shot& s, f64 gravity, f64 cap) {
    s.vy += gravity * FrameDt();
    if (s.vy > cap) s.vy = cap;
}

// The offset is added after truncation, so picture and box keep the same whole-pixel distance at
// any fraction of x. Negative offsets centre a picture that is larger than its box.
void DrawShotFrame(const Shot& s, int picture, i32 dx, i32 dy, const SpriteRect& r) {
    DrawSpriteWorld(i32(s.x) + dx, i32(s.y) + dy, &g_pictures[picture], r.left, r.top, r.right, r.bottom);
}
