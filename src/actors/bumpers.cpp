#include "actors/bumpers.h"

#include <cmath>

#include "actors/machine_rules.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "world/shot_ring.h"

namespace {

constexpr f64 FLASH_TICKS = 10;

// What a reflection did: the unit vector from the shot's centre to the bumper's, and the speed.
struct Reflection {
    bool done;
    f64 ny;
    f64 speed;
};

// Sends the shot that hit the bumper (the ring slot in lastHitter) away from the bumper's centre at
// its old speed. A hitter that is no shot, or a slot that holds none, changes nothing.
Reflection ReflectShot(const Actor& bumper, HitSource source) {
    if (source == SOURCE_PLAYER_ATTACK) return {false, 0, 0};
    if (bumper.lastHitter < 0 || bumper.lastHitter >= SHOT_RING_SIZE) return {false, 0, 0};
    Shot* s = g_shotRing[bumper.lastHitter].shot;
    if (!s) return {false, 0, 0};
    const f64 dx = (bumper.x + bumper.w / 2) - (s->x + s->w / 2);
    const f64 dy = (bumper.y + bumper.h / 2) - (s->y + s->h / 2);
    f64 d = std::sqrt(dx * dx + dy * dy);
    if (d == 0) d = 0.000001; // a shot on the dead centre stops
    const f64 nx = dx / d;
    const f64 ny = dy / d;
    const f64 speed = std::sqrt(s->vx * s->vx + s->vy * s->vy);
    PlaySoundId(SND_SWORD_G);
    s->vx = -speed * nx;
    s->vy = -speed * ny;
    return {true, ny, speed};
}

void RunFlash(f64* flashTicks, u8* flashBlink) {
    if (*flashTicks <= 0) return;
    *flashBlink = 1 - *flashBlink;
    *flashTicks -= 60.0 * g_frameSeconds;
    if (*flashTicks < 0) *flashTicks = 0;
}

void DrawBumper(const Actor& a, bool lit, i32 unlitLeft) {
    const i32 left = lit ? 64 : unlitLeft;
    const i32 top = lit ? 32 : 0;
    DrawSpriteWorld(i32(a.x), i32(a.y) - 1, &g_pictures[PIC_CHARSET_1], left, top, left + 32, top + 32);
}

} // namespace

// ---- Bumper

Bumper::Bumper(i32 cellX, i32 cellY, ContactKind kind, i32 slot) {
    SetUpMachine(this, kind, slot, cellX, cellY + 1, 32, 32, 0);
}

void Bumper::Update() {
    RunFlash(&flashTicks, &flashBlink);
}

HitResult Bumper::TakeHit(i32, HitSource source) {
    if (ReflectShot(*this, source).done) flashTicks = FLASH_TICKS;
    return HIT_IGNORED;
}

void Bumper::Draw() {
    DrawBumper(*this, flashTicks > 0 && flashBlink == 1, 64);
}

// ---- SpringBumper

SpringBumper::SpringBumper(i32 cellX, i32 cellY, ContactKind kind, i32 slot) {
    SetUpMachine(this, kind, slot, cellX, cellY + 1, 32, 32, 0);
    restY = this->y;
}

void SpringBumper::Update() {
    const f64 dt = g_frameSeconds;
    RunFlash(&flashTicks, &flashBlink);
    y += vy * dt;
    vy -= (y - restY) * 200 * dt; // the spring pulls it back to rest
    if (vy > springAmplitude) vy = springAmplitude;
    if (vy < -springAmplitude) vy = -springAmplitude;
    springAmplitude -= 150 * dt;
    // The bobbing ends with a slow approach that stops on the rest row.
    if (springAmplitude <= 20) springAmplitude = i32(y) == i32(restY) ? 0 : 20;
}

HitResult SpringBumper::TakeHit(i32, HitSource source) {
    const Reflection r = ReflectShot(*this, source);
    if (!r.done) return HIT_IGNORED;
    flashTicks = FLASH_TICKS;
    vy += r.speed * r.ny; // pushed the way the shot travelled, vertically
    springAmplitude = 350 * std::fabs(r.ny);
    return HIT_IGNORED;
}

void SpringBumper::Draw() {
    DrawBumper(*this, flashTicks > 0 && flashBlink == 1, 96);
}
