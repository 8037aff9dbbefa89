/*
 * Flies a shot that reverses one velocity component at each tile side it meets and trails a line
 * of light behind it. Update settles the streak's length first, then moves and bounces the box,
 * and last works out the tail from the final velocity, so that Draw only has to join two points.
 */
#include "shots/cosmo_laser.h"

#include <cmath>

#include "platform/asset_manifest.h"
#include "platform/drawing.h"
#include "platform/sound.h"
#include "shots/shot_rules.h"
#include "world/box_move.h"

namespace {

constexpr f64 STREAK_GROWTH = 1250; // px/s
constexpr f64 STREAK_MAX = 100;
// The backward turn of the streak; the game's own value, not the exact pi.
constexpr f64 HALF_TURN = 3.14159;

struct Tint {
    i32 r, g, b;
};
// Two ticks each, four tints in eight ticks.
constexpr Tint STREAK_TINTS[4] = {{235, 151, 146}, {170, 203, 141}, {131, 137, 235}, {224, 145, 232}};

} // namespace

CosmoLaserShot::CosmoLaserShot(i32 slot, ShotType type, i32 centreX, i32 centreY, f64 startVX, f64 startVY)
    : tailX(centreX), tailY(centreY), lastVX(startVX), lastVY(startVY) {
    InitShot(*this, slot, type, centreX, centreY, startVX, startVY);
}

void CosmoLaserShot::Update() {
    const f64 dt = FrameDt();
    // Turned from outside (a bumper, the plasma field, a plasma bit): the streak starts again.
    if (vx != lastVX || vy != lastVY) streakLength = 1;
    if (streakLength < STREAK_MAX) {
        streakLength += STREAK_GROWTH * dt;
        if (streakLength > STREAK_MAX) streakLength = STREAK_MAX;
    }
    // Saved before the bounces below, so the pass after a bounce also finds a changed velocity and
    // sets the length to 1 once more.
    lastVX = vx;
    lastVY = vy;
    colourTicks += 60 * dt;
    MoveShot(*this);
    if (!ShotBrokeBlocks(*this)) {
        SweepShot(*this);
        if (SweepTouchedAny()) SpawnEffect(EFFECT_BUBBLE, i32(x) + 8, i32(y) + 8);
        if (g_moveHitFloor || g_moveHitCeiling) {
            vy = -vy;
            streakLength = 1;
        }
        if (g_moveHitLeft || g_moveHitRight) {
            vx = -vx;
            streakLength = 1;
        }
    }
    // The nudge serves the angle alone; vx and vy keep their exact zeros.
    dirX = vx == 0 ? 1e-6 : vx;
    dirY = vy == 0 ? 1e-6 : vy;
    streakAngle = std::atan2(dirY, dirX) + HALF_TURN;
    // Flying right and down at 45 degrees the angle is about 3.93, so a full streak ends some 71
    // px left of and above the centre.
    tailX = x + 8 + std::cos(streakAngle) * streakLength;
    tailY = y + 8 + std::sin(streakAngle) * streakLength;
}

void CosmoLaserShot::OnHit(HitResult result) {
    if (result == HIT_IGNORED) return;
    EndShot(*this, EFFECT_BUBBLE, i32(x) + 8, i32(y) + 8);
    PlaySoundBuffer(g_sounds[result == HIT_REPELLED ? SND_SWORD_G : SND_STG_09]);
}

void CosmoLaserShot::Draw() {
    const Tint& t = STREAK_TINTS[(i32(colourTicks) % 8) / 2];
    const i32 cx = i32(x) + 8;
    const i32 cy = i32(y) + 8;
    DrawLineWorld(cx, cy, i32(tailX), i32(tailY), 3, t.r, t.g, t.b);
    DrawLineWorld(cx, cy, i32(tailX), i32(tailY), 1, 255, 255, 255);
}
