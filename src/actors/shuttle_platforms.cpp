#include "actors/shuttle_platforms.h"

#include "actors/creature_rules.h"
#include "flow/stage_flow.h"
#include "platform/asset_manifest.h"

namespace {

// Phase and centre of the two paths of each axis.
constexpr i32 H1_PHASE = 75, H1_CENTRE = 75;
constexpr i32 H2_PHASE = 205, H2_CENTRE = 55;
constexpr i32 V1_PHASE = 65, V1_CENTRE = 85;
constexpr i32 V2_PHASE = 240, V2_CENTRE = 90;

constexpr i32 SHUTTLE_WIDTH = 64;
constexpr i32 PLATFORM_HEIGHT = 23;
constexpr i32 HAZARD_HEIGHT = 28;
constexpr SpriteRect PLATFORM_RECT = {0, 0, 64, 23};
constexpr SpriteRect HAZARD_RECT = {0, 352, 64, 384};

// The box sits one pixel below the cell's top edge; nothing about it changes but its position.
void InitShuttle(Actor& a, i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, i32 h, i32 damage) {
    a.contactKind = contactKind;
    a.spawnSlot = spawnSlot;
    a.formId = 0;
    a.score = 0;
    a.hp = 0;
    a.lastHitter = -99;
    a.x = x;
    a.y = y + 1;
    a.prevX = a.x;
    a.prevY = a.y;
    a.w = SHUTTLE_WIDTH;
    a.h = h;
    a.contactDamage = damage;
}

f64 ShuttleAt(f64 home, i32 phase, i32 centre) {
    return i32(home) + ShuttleOffset(g_clockTicks, phase, centre);
}

// Drawn one pixel above the box, on the cell's top edge.
void DrawShuttle(const Actor& a, const SpriteRect& r) {
    DrawCreatureFrame(a, PIC_CHARSET_1, 0, -1, r);
}

} // namespace

i32 ShuttleOffset(f64 clock, i32 phase, i32 centre) {
    const i32 t = i32(clock + phase) % 300;
    i32 s = t > 150 ? t - 150 : 150 - t;
    if (s < 25) {
        s = (s - 25) / 2 + 25;
    } else if (s > 125) {
        s = (s - 125) / 2 + 125;
    }
    return 2 * (s - centre);
}

ShuttlePlatformH1::ShuttlePlatformH1(i32 cellX, i32 cellY, ContactKind kind, i32 slot) {
    InitShuttle(*this, cellX, cellY, kind, slot, PLATFORM_HEIGHT, 0);
    homeX = this->x;
}
void ShuttlePlatformH1::Update() {
    x = ShuttleAt(homeX, H1_PHASE, H1_CENTRE);
}
HitResult ShuttlePlatformH1::TakeHit(i32, HitSource) {
    return HIT_SOLID;
}
void ShuttlePlatformH1::Draw() {
    DrawShuttle(*this, PLATFORM_RECT);
}

ShuttlePlatformH2::ShuttlePlatformH2(i32 cellX, i32 cellY, ContactKind kind, i32 slot) {
    InitShuttle(*this, cellX, cellY, kind, slot, PLATFORM_HEIGHT, 0);
    homeX = this->x;
}
void ShuttlePlatformH2::Update() {
    x = ShuttleAt(homeX, H2_PHASE, H2_CENTRE);
}
HitResult ShuttlePlatformH2::TakeHit(i32, HitSource) {
    return HIT_SOLID;
}
void ShuttlePlatformH2::Draw() {
    DrawShuttle(*this, PLATFORM_RECT);
}

ShuttlePlatformV1::ShuttlePlatformV1(i32 cellX, i32 cellY, ContactKind kind, i32 slot) {
    InitShuttle(*this, cellX, cellY, kind, slot, PLATFORM_HEIGHT, 0);
    homeY = this->y;
}
void ShuttlePlatformV1::Update() {
    y = ShuttleAt(homeY, V1_PHASE, V1_CENTRE);
}
HitResult ShuttlePlatformV1::TakeHit(i32, HitSource) {
    return HIT_SOLID;
}
void ShuttlePlatformV1::Draw() {
    DrawShuttle(*this, PLATFORM_RECT);
}

ShuttlePlatformV2::ShuttlePlatformV2(i32 cellX, i32 cellY, ContactKind kind, i32 slot) {
    InitShuttle(*this, cellX, cellY, kind, slot, PLATFORM_HEIGHT, 0);
    homeY = this->y;
}
void ShuttlePlatformV2::Update() {
    y = ShuttleAt(homeY, V2_PHASE, V2_CENTRE);
}
HitResult ShuttlePlatformV2::TakeHit(i32, HitSource) {
    return HIT_SOLID;
}
void ShuttlePlatformV2::Draw() {
    DrawShuttle(*this, PLATFORM_RECT);
}

HazardShuttleH1::HazardShuttleH1(i32 cellX, i32 cellY, ContactKind kind, i32 slot) {
    InitShuttle(*this, cellX, cellY, kind, slot, HAZARD_HEIGHT, 1);
    homeX = this->x;
}
void HazardShuttleH1::Update() {
    x = ShuttleAt(homeX, H1_PHASE, H1_CENTRE);
}
HitResult HazardShuttleH1::TakeHit(i32, HitSource) {
    return HIT_SOLID;
}
void HazardShuttleH1::Draw() {
    DrawShuttle(*this, HAZARD_RECT);
}

HazardShuttleH2::HazardShuttleH2(i32 cellX, i32 cellY, ContactKind kind, i32 slot) {
    InitShuttle(*this, cellX, cellY, kind, slot, HAZARD_HEIGHT, 1);
    homeX = this->x;
}
void HazardShuttleH2::Update() {
    x = ShuttleAt(homeX, H2_PHASE, H2_CENTRE);
}
HitResult HazardShuttleH2::TakeHit(i32, HitSource) {
    return HIT_SOLID;
}
void HazardShuttleH2::Draw() {
    DrawShuttle(*this, HAZARD_RECT);
}
