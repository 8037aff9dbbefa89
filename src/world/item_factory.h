// The table from map object codes to item classes. A class joins the game by its row: the row of
// its codes gets Make<TheClass> in place of null.
#pragma once
#include <new>
#include <type_traits>

#include "world/pickup_list.h"

struct PickupArgs {
    i32 listIndex;
    MapObjectCode code;
    i32 x, y; // the centre
    f64 vx, vy;
    i32 variant;       // code - firstCode of the row
    bool takesVariant; // the constructor takes the variant as a seventh argument
};

using PickupMaker = Pickup* (*)(const PickupArgs& args);
// A condition under which a code creates its item; null always.
using PickupCondition = bool (*)(i32 variant);

struct PickupFactoryRow {
    i32 firstCode, lastCode;
    PickupMaker make; // null: no class yet, the codes create nothing
    bool takesVariant;
    PickupCondition allowed;
};

constexpr int PICKUP_FACTORY_ROWS = 8;
extern PickupFactoryRow g_pickupFactory[PICKUP_FACTORY_ROWS];

// The row holding the code, or null for codes that create nothing.
PickupFactoryRow* FindPickupRow(i32 code);

template <class T> Pickup* Make(const PickupArgs& a) {
    static_assert(std::is_base_of_v<Pickup, T>);
    if (!a.takesVariant) {
        if constexpr (std::is_constructible_v<T, i32, MapObjectCode, i32, i32, f64, f64>) {
            return new (std::nothrow) T(a.listIndex, a.code, a.x, a.y, a.vx, a.vy);
        }
    } else if constexpr (std::is_constructible_v<T, i32, MapObjectCode, i32, i32, f64, f64, i32>) {
        return new (std::nothrow) T(a.listIndex, a.code, a.x, a.y, a.vx, a.vy, a.variant);
    }
    return nullptr;
}
