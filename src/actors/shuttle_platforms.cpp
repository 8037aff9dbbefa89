#include "actors/shuttle_platforms.h"

#include "actors/creature_rules.h"
#include "flow/stage_flow.h"
#include "platform/asset_manifest.h"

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

// The box sits one pixel below the cell's top edge.
template <const ShuttleKind& K> Shuttle<K>::Shuttle(i32 cellX, i32 cellY, ContactKind kind, i32 slot) {
    contactKind = kind;
    spawnSlot = slot;
    formId = 0;
    score = 0;
    hp = 0;
    lastHitter = -99;
    x = cellX;
    y = cellY + 1;
    prevX = x;
    prevY = y;
    w = 64;
    h = K.h;
    contactDamage = K.contactDamage;
    home = K.vertical ? y : x;
}

template <const ShuttleKind& K> void Shuttle<K>::Update() {
    (K.vertical ? y : x) = i32(home) + ShuttleOffset(g_clockTicks, K.phase, K.centre);
}

// Shots stop on it as on a wall; hero attacks do nothing.
template <const ShuttleKind& K> HitResult Shuttle<K>::TakeHit(i32, HitSource) {
    return HIT_SOLID;
}

// Drawn one pixel above the box, on the cell's top edge.
template <const ShuttleKind& K> void Shuttle<K>::Draw() {
    DrawCreatureFrame(*this, PIC_CHARSET_1, 0, -1, {K.left, K.top, K.right, K.bottom});
}

template class Shuttle<SHUTTLE_H1>;
template class Shuttle<SHUTTLE_H2>;
template class Shuttle<SHUTTLE_V1>;
template class Shuttle<SHUTTLE_V2>;
template class Shuttle<HAZARD_H1>;
template class Shuttle<HAZARD_H2>;
