// The table from shot types to shot classes. A class joins the game by its row: the row of its
// type gets Make<TheClass> in place of null.
#pragma once
#include <new>
#include <type_traits>

#include "world/shot_ring.h"

// The argument a class's constructor takes after (ringSlot, type, x, y, vx, vy).
enum ShotExtra : u8 {
    SHOT_ARGS_PLAIN,     // none
    SHOT_ARGS_EXTRA,     // i32: SpawnShot's extra
    SHOT_ARGS_BEAM_FLAG, // i32: 1 when SpawnShot's extra is 0, else 0
};

struct ShotArgs {
    i32 ringSlot;
    ShotType type;
    i32 x, y; // the centre
    f64 vx, vy;
    i32 further; // the further argument, already worked out from extra
    ShotExtra shape;
};

using ShotMaker = Shot* (*)(const ShotArgs& args);

struct ShotFactoryRow {
    i32 type;
    ShotMaker make; // null: no class yet, the type creates nothing
    ShotExtra shape;
};

constexpr int SHOT_FACTORY_ROWS = 39;
extern ShotFactoryRow g_shotFactory[SHOT_FACTORY_ROWS]; // row type - 1

// The shot of the type for slot ringSlot, or null when the type has no class.
Shot* CreateShot(i32 ringSlot, i32 type, i32 x, i32 y, f64 vx, f64 vy, i32 extra);

template <class T> Shot* Make(const ShotArgs& a) {
    static_assert(std::is_base_of_v<Shot, T>);
    if (a.shape == SHOT_ARGS_PLAIN) {
        if constexpr (std::is_constructible_v<T, i32, ShotType, i32, i32, f64, f64>) {
            return new (std::nothrow) T(a.ringSlot, a.type, a.x, a.y, a.vx, a.vy);
        }
    } else if constexpr (std::is_constructible_v<T, i32, ShotType, i32, i32, f64, f64, i32>) {
        return new (std::nothrow) T(a.ringSlot, a.type, a.x, a.y, a.vx, a.vy, a.further);
    }
    return nullptr;
}
