// What every item class shares: construction from a centre, the settling motion of the chip, the
// crosses and the keys, the blink of a dropped item near its end, and drawing one cell.
#pragma once
#include "actors/creature_rules.h"
#include "platform/types.h"
#include "world/pickup_list.h"

// Placed items never expire.
constexpr i32 ITEM_LIFETIME_FOREVER = 9999999;
// Dropped hearts and souls live this many ticks and blink during the last 90 of them.
constexpr i32 ITEM_LIFETIME_DROPPED = 360;
constexpr f64 ITEM_BLINK_AGE = 270;

// Construction: listIndex, the w x h box with its top-left at the centre plus (offsetX, offsetY),
// prev equal to it, the velocity, the lifetime and age 0.
void InitItem(Pickup& p, i32 listIndex, i32 centreX, i32 centreY, f64 vx, f64 vy, i32 w, i32 h, i32 offsetX,
              i32 offsetY, i32 lifetime);

// The settling motion: moves by its velocity, rides a belt at its full speed, falls at 600 px/s^2
// up to 700 px/s, sweeps through the tiles and is pressed into a floor it lies on at vy 200, so it
// never bounces. animTicks advances by 60 a second.
void SettleItem(Pickup& p, f64& conveyorSpeed, f64& animTicks);
// The belt drift of an item: the belt under its box at the full speed.
void RideConveyor(Pickup& p, f64& conveyorSpeed);
// The tile sweep from the start of the pass; x, y become the reached position.
void SweepItem(Pickup& p);

// A dropped item past its blink age toggles its visibility once per Update.
void BlinkNearEnd(const Pickup& p, u8& visible);

// One cell of a sheet with its top-left at the truncated top-left of the box plus (dx, dy).
void DrawItemCell(const Pickup& p, int picture, i32 dx, i32 dy, const SpriteRect& r);
