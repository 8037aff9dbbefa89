#include "shots/gun_shots.h"

#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "shots/shot_rules.h"

namespace {

// The straight flight of the pellet, shell and bullet; true when the sweep met a tile.
bool FlyStraight(Shot& s) {
    MoveShot(s);
    if (ShotBrokeBlocks(s)) return false;
    SweepShot(s);
    return SweepTouchedAny();
}

// The pellet's and shell's end: an explosion 6 px in from the corner.
void Explode(Shot& s) {
    EndShot(s, EFFECT_EXPLOSION, i32(s.x) + 6, i32(s.y) + 6);
}

void EndRepelled(Shot& s, EffectType effect, i32 dx, i32 dy) {
    PlaySoundBuffer(g_sounds[SND_SWORD_G]);
    EndShot(s, effect, i32(s.x) + dx, i32(s.y) + dy);
}

// The bullet's pop, with its sound on every call.
void Pop(Shot& s) {
    PlaySoundBuffer(g_sounds[SND_STG_18]);
    EndShot(s, EFFECT_SHOT_POP, i32(s.x) + 8, i32(s.y) + 6);
}

// The pellet's and shell's reactions: a repel effect of their own, an explosion otherwise.
void ExplodeOrRepel(Shot& s, HitResult result, EffectType repel) {
    if (result == HIT_IGNORED) return;
    if (result == HIT_REPELLED) {
        EndRepelled(s, repel, 6, 6);
    } else {
        Explode(s);
    }
}

struct ChargeLevel {
    i32 size, damage;
    SpriteRect frame;
    i32 offset; // drawn this far up and left of the box
};
constexpr ChargeLevel CHARGE_LEVELS[4] = {
    {32, 2, {192, 64, 224, 96}, 0},
    {48, 3, {224, 64, 272, 112}, 0},
    {56, 4, {272, 64, 336, 128}, 4},
    {64, 5, {336, 64, 416, 144}, 8},
};
const ChargeLevel& LevelRow(i32 level) {
    return level >= 1 && level <= 3 ? CHARGE_LEVELS[level - 1] : CHARGE_LEVELS[3];
}

constexpr f64 CHARGE_LIFT = 1150;
constexpr f64 CHARGE_RISE_CAP = -1000;

} // namespace

BusterGatlingShot::BusterGatlingShot(i32 slot, ShotType type, i32 cx, i32 cy, f64 svx, f64 svy) {
    InitShot(*this, slot, type, cx, cy, svx, svy);
}

void BusterGatlingShot::Update() {
    animCount += 1;
    if (FlyStraight(*this)) Explode(*this);
}

void BusterGatlingShot::OnHit(HitResult result) {
    ExplodeOrRepel(*this, result, EFFECT_REPEL_GATLING);
}

void BusterGatlingShot::Draw() {
    // The pellet pulses 10, 12, 14, 12 px wide around the same centre.
    switch (animCount % 4) {
    case 0: DrawShotFrame(*this, PIC_SPRITES_1, 1, 1, {235, 11, 245, 21}); break;
    case 2: DrawShotFrame(*this, PIC_SPRITES_1, -1, -1, {297, 9, 311, 23}); break;
    default: DrawShotFrame(*this, PIC_SPRITES_1, 0, 0, {266, 10, 278, 22}); break;
    }
}

CannonShellShot::CannonShellShot(i32 slot, ShotType type, i32 cx, i32 cy, f64 svx, f64 svy) {
    InitShot(*this, slot, type, cx, cy, svx, svy);
}

void CannonShellShot::Update() {
    if (FlyStraight(*this)) Explode(*this);
}

void CannonShellShot::OnHit(HitResult result) {
    ExplodeOrRepel(*this, result, EFFECT_SHELL_BURST);
}

void CannonShellShot::Draw() {
    DrawShotFrame(*this, PIC_SPRITES_2, -8, -8, {224, 0, 256, 32});
}

BulletShot::BulletShot(i32 slot, ShotType type, i32 cx, i32 cy, f64 svx, f64 svy) {
    InitShot(*this, slot, type, cx, cy, svx, svy);
}

void BulletShot::Update() {
    if (FlyStraight(*this)) Pop(*this);
}

void BulletShot::OnHit(HitResult result) {
    if (result == HIT_IGNORED) return;
    if (result == HIT_REPELLED) {
        EndRepelled(*this, EFFECT_HIT, 8, 6);
    } else {
        Pop(*this);
    }
}

void BulletShot::Draw() {
    DrawShotFrame(*this, PIC_SPRITES_2, -8, -10, {256, 0, 288, 32});
}

BusterChargeShot::BusterChargeShot(i32 slot, ShotType type, i32 cx, i32 cy, f64 svx, f64 svy, i32 lv)
    : level(lv) {
    InitShot(*this, slot, type, cx, cy, svx, svy);
    const ChargeLevel& row = LevelRow(level);
    w = h = row.size;
    x = prevX = cx - w / 2;
    y = prevY = cy - h / 2;
    damage = row.damage;
}

void BusterChargeShot::Update() {
    vy -= CHARGE_LIFT * FrameDt();
    if (vy < CHARGE_RISE_CAP) vy = CHARGE_RISE_CAP;
    MoveShot(*this);
    ShotBrokeBlocks(*this); // it passes the tiles, breaking blocks on its way
}

void BusterChargeShot::OnHit(HitResult result) {
    const i32 cx = ShotCenterX(*this);
    const i32 cy = ShotCenterY(*this);
    if (result == HIT_DESTROYED || result == HIT_HURT) {
        SpawnEffect(EFFECT_EXPLOSION, cx, cy); // pierces, with an explosion at every hit
    } else if (result == HIT_REPELLED) {
        PlaySoundBuffer(g_sounds[SND_STEAM_E]);
        EndShot(*this, EFFECT_ICE_SPARKLE, cx, cy);
    }
}

void BusterChargeShot::Draw() {
    const ChargeLevel& row = LevelRow(level);
    DrawShotFrame(*this, PIC_SPRITES_2, -row.offset, -row.offset, row.frame);
}
