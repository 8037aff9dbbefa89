#include "world/item_factory.h"

#include "flow/save_file.h"
#include "flow/stage_session.h"

// The headers of the item classes.
#include "shots/chip_cross_key.h"
#include "shots/heart_soul.h"

namespace {

// A stage's chip is not created again once it is taken.
bool ChipNotTaken(i32) {
    return g_stage >= 60 || g_gChipTaken[g_stage] == 0;
}

// A key is not created again while it is held.
bool KeyNotTaken(i32 variant) {
    return g_keyTaken[variant] == 0;
}

} // namespace

// clang-format off
PickupFactoryRow g_pickupFactory[PICKUP_FACTORY_ROWS] = {
    // codes                        class                        variant  only when
    {OBJ_G_CHIP, OBJ_G_CHIP,             Make<GChip>,               false, ChipNotTaken},
    {OBJ_SILVER_CROSS, OBJ_SILVER_CROSS, Make<SilverCross>,         false, nullptr},
    {OBJ_GREAT_CROSS, OBJ_GREAT_CROSS,   Make<GreatCross>,          false, nullptr},
    {OBJ_HEART, OBJ_HEART,               Make<Heart>,               false, nullptr},
    {OBJ_BIG_HEART, OBJ_BIG_HEART,       Make<BigHeart>,            false, nullptr},
    {OBJ_SOUL, OBJ_SOUL,                 Make<Soul>,                false, nullptr},
    {OBJ_KEY_1, OBJ_KEY_6,               Make<Key>,                 true,  KeyNotTaken},
    {OBJ_FIXED_SOUL, OBJ_FIXED_SOUL,     Make<FixedSoul>,           false, nullptr},
};
// clang-format on

PickupFactoryRow* FindPickupRow(i32 code) {
    for (PickupFactoryRow& row : g_pickupFactory) {
        if (row.firstCode <= code && code <= row.lastCode) return &row;
    }
    return nullptr;
}

Pickup* CreatePickup(i32 listIndex, i32 code, i32 x, i32 y, f64 vx, f64 vy) {
    const PickupFactoryRow* row = FindPickupRow(code);
    if (!row || !row->make) return nullptr;
    const i32 variant = code - row->firstCode;
    if (row->allowed && !row->allowed(variant)) return nullptr;
    return row->make({listIndex, MapObjectCode(code), x, y, vx, vy, variant, row->takesVariant});
}
