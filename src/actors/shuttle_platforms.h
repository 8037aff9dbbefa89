// The shuttles: platforms and damaging blocks that go back and forth along one axis on a path that
// is a function of the stage clock alone, so that every shuttle of a class moves in step.
#pragma once
#include "world/spawn_table.h"

// The offset from home, in px, of a shuttle of the given phase and centre at stage clock `clock`:
// 2 px a tick, half that in the 25 ticks around each turn, over a period of 300 ticks.
i32 ShuttleOffset(f64 clock, i32 phase, i32 centre);

// What tells the six shuttle classes apart.
struct ShuttleKind {
    bool vertical;                // moves along y, else along x
    i32 phase, centre;            // of its path
    i32 h;                        // box height; all are 64 px wide
    i32 contactDamage;            // 0 for the platforms, 1 for the hazard shuttles
    i32 left, top, right, bottom; // its picture in the first character sheet
};
inline constexpr ShuttleKind SHUTTLE_H1 = {false, 75, 75, 23, 0, 0, 0, 64, 23};
inline constexpr ShuttleKind SHUTTLE_H2 = {false, 205, 55, 23, 0, 0, 0, 64, 23};
inline constexpr ShuttleKind SHUTTLE_V1 = {true, 65, 85, 23, 0, 0, 0, 64, 23};
inline constexpr ShuttleKind SHUTTLE_V2 = {true, 240, 90, 23, 0, 0, 0, 64, 23};
inline constexpr ShuttleKind HAZARD_H1 = {false, 75, 75, 28, 1, 0, 352, 64, 384};
inline constexpr ShuttleKind HAZARD_H2 = {false, 205, 55, 28, 1, 0, 352, 64, 384};

// One shuttle class per kind. It takes no damage and needs no state beyond its home.
template <const ShuttleKind& K> class Shuttle : public Actor {
  public:
    Shuttle(i32 cellX, i32 cellY, ContactKind kind, i32 slot);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;
    f64 home; // the constructed x (horizontal) or y (vertical) that the offset is added to
};

using ShuttlePlatformH1 = Shuttle<SHUTTLE_H1>;
using ShuttlePlatformH2 = Shuttle<SHUTTLE_H2>;
using ShuttlePlatformV1 = Shuttle<SHUTTLE_V1>;
using ShuttlePlatformV2 = Shuttle<SHUTTLE_V2>;
using HazardShuttleH1 = Shuttle<HAZARD_H1>;
using HazardShuttleH2 = Shuttle<HAZARD_H2>;

extern template class Shuttle<SHUTTLE_H1>;
extern template class Shuttle<SHUTTLE_H2>;
extern template class Shuttle<SHUTTLE_V1>;
extern template class Shuttle<SHUTTLE_V2>;
extern template class Shuttle<HAZARD_H1>;
extern template class Shuttle<HAZARD_H2>;
