#include "actors/moving_hazards.h"

#include <cmath>

#include "actors/creature_rules.h"
#include "actors/machine_rules.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "world/box_move.h"
#include "world/effects.h"
#include "world/screen_shake.h"

namespace {

constexpr f64 FULL_TURN = 6.28318; // the full turn the game uses, not 2 pi to more digits

// Where a diagonal goes on each axis.
constexpr f64 DIAGONAL_DX[4] = {-1, -1, 1, 1};
constexpr f64 DIAGONAL_DY[4] = {1, -1, -1, 1};

// The spark's new diagonal after a sweep: the wall and the floor or ceiling it met together, then
// each alone (a corner sends it back the way it came).
i32 ReflectDiagonal(i32 diagonal) {
    const bool wall = DIAGONAL_DX[diagonal] < 0 ? g_moveHitLeft : g_moveHitRight;
    const bool flat = DIAGONAL_DY[diagonal] > 0 ? g_moveHitFloor : g_moveHitCeiling;
    if (wall && flat) return (diagonal + 2) % 4;
    if (wall) return 3 - diagonal; // the horizontal direction flips
    if (flat) return diagonal ^ 1; // the vertical direction flips
    return diagonal;
}

// Grows (or shrinks, for a negative rate) a spear's extent towards the limit and gives the box its
// whole pixels.
void GrowExtent(f64* length, i32* size, f64 rate, f64 limit) {
    if (rate > 0 ? *length < limit : *length > limit) {
        *length += rate * g_frameSeconds;
        if (rate > 0 ? *length > limit : *length < limit) *length = limit;
        *size = i32(*length);
    }
}

// Moves the fixed end of the upward and leftward spears with their growth, not past the limit.
void MoveEnd(f64* coordinate, f64 rate, f64 limit) {
    if (rate > 0 ? *coordinate < limit : *coordinate > limit) {
        *coordinate += rate * g_frameSeconds;
        if (rate > 0 ? *coordinate > limit : *coordinate < limit) *coordinate = limit;
    }
}

// The boulders' shared step: gravity up to the cap, then the move of the pass.
template <class B> void FallAndMove(B& b, f64 gravity, f64 cap) {
    const f64 dt = g_frameSeconds;
    b.vy += gravity * dt;
    if (b.vy > cap) b.vy = cap;
    b.x += b.vx * dt;
    b.y += b.vy * dt;
    MoveBoxThroughTiles(b.prevX, b.prevY, b.w, b.h, b.x, b.y);
}

void DrawBoulder(const Actor& b) {
    DrawSpriteWorld(i32(b.x) - 4, i32(b.y), &g_pictures[PIC_SPRITES_1], 448, 0, 480, 40);
}

void SetUpBoulder(Actor* b, ContactKind kind, i32 slot, i32 cellX, i32 cellY) {
    // The 37-px box's bottom on the cell's bottom edge.
    SetUpMachine(b, kind, slot, cellX, cellY - 5, 24, 37, 2);
}

} // namespace

// ---- BouncingSpark

BouncingSpark::BouncingSpark(i32 cellX, i32 cellY, ContactKind kind, i32 slot, i32 variantIndex)
    : variant(variantIndex) {
    SetUpMachine(this, kind, slot, cellX, cellY, 24, 24, 1);
    score = 100;
    hp = 1;
    diagonal = RandomRange(0, 3);
}

void BouncingSpark::Update() {
    const f64 s = variant == 1 ? 200 : 100;
    const f64 dt = g_frameSeconds;
    x += DIAGONAL_DX[diagonal] * s * dt;
    y += DIAGONAL_DY[diagonal] * s * dt;
    MoveBoxThroughTiles(prevX, prevY, w, h, x, y);
    x = g_moveResultX;
    y = g_moveResultY;
    diagonal = ReflectDiagonal(diagonal);
    animTicks += 60 * dt;
}

HitResult BouncingSpark::TakeHit(i32, HitSource source) {
    if (source == SOURCE_ENEMY_SHOT) return HIT_IGNORED;
    if (MarkActorDefeated(*this)) {
        g_score += 100;
        SpawnEffect(variant == 1 ? EFFECT_EXPLOSION_B : EFFECT_EXPLOSION, i32(x) + w / 2, i32(y) + h / 2);
    }
    return HIT_DESTROYED;
}

void BouncingSpark::Draw() {
    static constexpr i32 DRAW_DX[4] = {-4, -4, -12, -12};
    static constexpr i32 DRAW_DY[4] = {-12, -4, -4, -12};
    const i32 phase = i32(animTicks);
    const bool second = variant == 1 ? phase % 8 >= 4 : phase % 16 >= 8;
    const i32 left = 80 * diagonal + (second ? 40 : 0);
    const i32 top = variant == 1 ? 232 : 192;
    DrawSpriteWorld(i32(x) + DRAW_DX[diagonal], i32(y) + DRAW_DY[diagonal], &g_pictures[PIC_SPRITES_1], left,
                    top, left + 40, top + 40);
}

// ---- OrbitingFireball

OrbitingFireball::OrbitingFireball(i32 cellX, i32 cellY, ContactKind kind, i32 slot, i32 variantIndex)
    : orbitCenterX(cellX), orbitCenterY(cellY), variant(variantIndex) {
    SetUpMachine(this, kind, slot, cellX + 32, cellY, 24, 24, 1);
}

void OrbitingFireball::Update() {
    passCount += 1;
    // A new speed of 2.1 to 4.5 rad/s every pass.
    const f64 step = RandomRange(70, 150) * 0.03 * g_frameSeconds;
    if (variant == 0) {
        angle += step;
        if (angle > FULL_TURN) angle -= FULL_TURN;
    } else {
        angle -= step;
        if (angle < 0) angle += FULL_TURN;
    }
    x = orbitCenterX + 32 * std::cos(angle);
    y = orbitCenterY + 32 * std::sin(angle);
}

HitResult OrbitingFireball::TakeHit(i32, HitSource) {
    return HIT_REPELLED;
}

void OrbitingFireball::Draw() {
    const i32 top = passCount % 4 < 2 ? 0 : 32;
    DrawSpriteWorld(i32(x) - 4, i32(y) - 4, &g_pictures[PIC_SPRITES_1], 480, top, 512, top + 32);
}

// ---- SpearTrap

SpearTrap::SpearTrap(i32 cellX, i32 cellY, ContactKind kind, i32 slot, i32 variantIndex)
    : variant(variantIndex) {
    // The rest position of the 16 x 16 base, by the spear's direction.
    static constexpr i32 REST_DX[4] = {8, -24, 8, 40};
    static constexpr i32 REST_DY[4] = {-24, 8, 40, 8};
    const i32 d = variant >= 0 && variant < 4 ? variant : 0;
    SetUpMachine(this, kind, slot, cellX + REST_DX[d], cellY + REST_DY[d], 16, 16, 0);
    baseX = this->x;
    baseY = this->y;
    cycleTicks = RandomRange(0, 120) - 60;
}

void SpearTrap::Update() {
    const bool vertical = variant == 0 || variant == 2;
    f64* length = vertical ? &lengthY : &lengthX;
    i32* size = vertical ? &h : &w;
    cycleTicks += 60.0 * g_frameSeconds;
    if (cycleTicks > 300) { // back to rest
        x = baseX;
        y = baseY;
        w = h = 16;
        lengthX = lengthY = 16;
        cycleTicks = 0;
        contactDamage = 0;
        flashed = 0;
    } else if (cycleTicks > 240) { // withdraw
        GrowExtent(length, size, -100, 16);
        if (variant == 2) MoveEnd(&y, 100, baseY);
        if (variant == 3) MoveEnd(&x, 100, baseX);
    } else if (cycleTicks > 200) { // hold
    } else if (cycleTicks > 160) { // thrust: from here to the reset it hurts
        if (contactDamage != 2) {
            contactDamage = 2;
            PlaySoundId(SND_SWORD_A);
        }
        GrowExtent(length, size, 280, 96);
        if (variant == 2) MoveEnd(&y, -280, baseY - 80);
        if (variant == 3) MoveEnd(&x, -280, baseX - 80);
    } else if (cycleTicks > 120) { // poke, harmless
        if (cycleTicks > 128 && !flashed) {
            flashed = 1;
            if (variant == 0)
                SpawnEffect(EFFECT_FLASH, i32(x) - 4, i32(y) + h + 12);
            else if (variant == 1)
                SpawnEffect(EFFECT_FLASH, i32(x) + w + 12, i32(y) - 4);
            else
                SpawnEffect(EFFECT_FLASH, i32(x) - 4, i32(y) - 4);
        }
        GrowExtent(length, size, 40, 32);
        if (variant == 2) MoveEnd(&y, -40, baseY - 16);
        if (variant == 3) MoveEnd(&x, -40, baseX - 16);
    }
}

HitResult SpearTrap::TakeHit(i32, HitSource) {
    return HIT_REPELLED;
}

void SpearTrap::Draw() {
    // Only the part of the spear outside its base.
    PictureSlot* sheet = &g_pictures[PIC_CHARSET_1];
    switch (variant) {
    case 0:
        if (h > 16) DrawSpriteWorld(i32(x), i32(y) + 24, sheet, 240, 312 - (h - 16), 256, 312);
        break;
    case 1:
        if (w > 16) DrawSpriteWorld(i32(x) + 24, i32(y), sheet, 344 - (w - 16), 176, 344, 192);
        break;
    case 2:
        if (const i32 d = i32(baseY - y); d > 0)
            DrawSpriteWorld(i32(x), i32(y) - 7, sheet, 224, 192, 240, 192 + d);
        break;
    case 3:
        if (const i32 d = i32(baseX - x); d > 0)
            DrawSpriteWorld(i32(x) - 7, i32(y), sheet, 224, 160, 224 + d, 176);
        break;
    }
}

// ---- RandomBounceBoulder

RandomBounceBoulder::RandomBounceBoulder(i32 cellX, i32 cellY, ContactKind kind, i32 slot) {
    SetUpBoulder(this, kind, slot, cellX, cellY);
    vx = RandomRange(0, 300) - 150;
    lastLandY = y;
}

void RandomBounceBoulder::Update() {
    // The sweep only tells it where the floor is: it passes through walls and ceilings.
    FallAndMove(*this, 270, 360);
    if (g_moveHitFloor && !landed) {
        y = g_moveResultY;
        landed = 1;
        lastLandY = y;
        vx = RandomRange(0, 240) - 120;
        vy = RandomRange(0, 100) - 320;
        StartScreenShake(3, 10);
        PlaySoundId(SND_HIT_A);
    }
    if (!g_moveHitFloor && y > lastLandY + 32) landed = 0;
}

HitResult RandomBounceBoulder::TakeHit(i32, HitSource) {
    return HIT_REPELLED;
}

void RandomBounceBoulder::Draw() {
    DrawBoulder(*this);
}

// ---- BouncingBoulder

BouncingBoulder::BouncingBoulder(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 facing) {
    SetUpBoulder(this, kind, slot, cellX, cellY);
    vx = facing == 1 ? -90 : 90;
}

void BouncingBoulder::Update() {
    FallAndMove(*this, 500, 600);
    x = g_moveResultX;
    y = g_moveResultY;
    if (g_moveHitCeiling) vy = 100;
    if (g_moveHitFloor) {
        vy = -300;
        StartScreenShake(2, 10);
        PlaySoundId(SND_HIT_A);
    }
    if (g_moveHitLeft || g_moveHitRight) vx = -vx;
}

HitResult BouncingBoulder::TakeHit(i32, HitSource) {
    return HIT_REPELLED;
}

void BouncingBoulder::Draw() {
    DrawBoulder(*this);
}
