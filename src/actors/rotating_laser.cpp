/*
 * Turns an angle a little each pass, walks a ray from the machine along that angle one pixel at a
 * time, and hurts the hero where sampled points of the ray lie inside his box. Update does this
 * work and leaves the ray's last point in beamEndX and beamEndY, which Draw reads to paint the
 * line. Hits on the machine itself have no effect.
 */
#include "actors/rotating_laser.h"

#include <cmath>

#include "actors/machine_rules.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "world/effects.h"
#include "world/hero_calls.h"
#include "world/tile_layer.h"

namespace {

constexpr f64 FULL_TURN = 6.28318; // the full turn the game uses, not 2 pi to more digits
constexpr int SAFE_STEPS = 24;     // the beam does not hurt within its first 24 px

bool BlocksBeam(f64 px, f64 py) {
    return !IsPassableTile(GetTileAtPixel(i32(px), i32(py)));
}

// Strictly inside the hero's box.
bool InsideHero(f64 px, f64 py) {
    return g_playerX < px && px < g_playerX + g_playerWidth && g_playerY < py &&
           py < g_playerY + g_playerHeight;
}

} // namespace

RotatingLaser::RotatingLaser(i32 cellX, i32 cellY, ContactKind kind, i32 slot, i32 variantIndex)
    : variant(variantIndex) {
    SetUpMachine(this, kind, slot, cellX + 4, cellY + 5, 24, 24, 0);
    beamEndX = x + 12;
    beamEndY = y + 12;
}

void RotatingLaser::Update() {
    const f64 dt = g_frameSeconds;
    animTicks += 60 * dt;
    // A new speed every pass.
    const f64 speed = RandomRange(100, 130) * (variant >= 2 ? 0.02 : 0.01);
    if (variant == 0 || variant == 2) {
        angle += speed * dt;
        // One subtraction is enough: at about 2.6 radians a second, the fastest turn, a pass would
        // have to last over two seconds to overshoot by a whole turn.
        if (angle > FULL_TURN) angle -= FULL_TURN;
    } else {
        angle -= speed * dt;
        if (angle < 0) angle += FULL_TURN;
    }
    sinAngle = std::sin(angle);
    cosAngle = std::cos(angle);

    // The cast starts 4 px left of and 4 px above the cell's centre.
    const f64 originX = (x + 12) - 4;
    const f64 originY = (y + 12) - 5;
    f64 px = originX, py = originY;
    bool blocked = false;
    for (int n = 0; n < LASER_STEPS; ++n) {
        px = originX + n * cosAngle;
        py = originY + n * sinAngle;
        // The wall test comes before the hero test, so a solid tile shields a hero behind it. With
        // nothing in the way the ray ends 511 px out and blocked stays false.
        if (BlocksBeam(px, py)) {
            blocked = true;
            break;
        }
        // The hero is tested every 8 px, past the first 24.
        if (n % 8 == 7 && n > SAFE_STEPS && InsideHero(px, py)) {
            // The first step that gets here is n = 31, then 39, 47 and so on.
            if (!g_invulnerable) SpawnEffect(EFFECT_SPARK, i32(px), i32(py));
            DamagePlayer(2, px < g_playerCenterX ? 0 : 1);
        }
    }
    beamEndX = px;
    beamEndY = py;
    sparkTicks += 60 * dt;
    if (sparkTicks > 4 && blocked) {
        sparkTicks = 0;
        SpawnEffect(EFFECT_LASER_SPARK, i32(beamEndX), i32(beamEndY));
    }
}

HitResult RotatingLaser::TakeHit(i32, HitSource) {
    return HIT_SOLID;
}

void RotatingLaser::Draw() {
    struct Colour {
        i32 r, g, b;
    };
    static constexpr Colour BEAM_COLOURS[4] = {
        {255, 171, 166}, {190, 223, 161}, {151, 157, 255}, {244, 165, 252}};
    // Each picture lasts 2 ticks and shares its index with the beam colour: animTicks 13 gives 13
    // % 8 = 5, so k = 2 and the rows 128 to 160.
    const i32 k = (i32(animTicks) % 8) / 2;
    DrawSpriteWorld(i32(x) - 4, i32(y) - 5, &g_pictures[PIC_CHARSET_1], 128, 64 + 32 * k, 160, 96 + 32 * k);
    const Colour& c = BEAM_COLOURS[k];
    DrawLineWorld(i32(x) + 12, i32(y) + 11, i32(beamEndX), i32(beamEndY), 2, c.r, c.g, c.b);
}
