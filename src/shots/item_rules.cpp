/*
 * Small steps that item classes combine in their constructors, Update and Draw. Position is
 * changed freely first and SweepItem then corrects it against the tiles, so belt and velocity
 * moves must come before the sweep, and the hit flags are read after it.
 */
#include "shots/item_rules.h"

#include "platform/drawing.h"
#include "world/box_move.h"

void InitItem(Pickup& p, i32 listIndex, i32 centreX, i32 centreY, f64 vx, f64 vy, i32 w, i32 h, i32 offsetX,
              i32 offsetY, i32 lifetime) {
    p.listIndex = listIndex;
    p.x = centreX + offsetX;
    p.y = centreY + offsetY;
    p.prevX = p.x;
    p.prevY = p.y;
    p.w = w;
    p.h = h;
    p.vx = vx;
    p.vy = vy;
    p.lifetime = lifetime;
    p.age = 0;
}

void RideConveyor(Pickup& p, f64& conveyorSpeed) {
    // The speed is also handed back to the caller, and is overwritten on each call.
    conveyorSpeed = ConveyorUnderBox(p.x, p.y, p.w, p.h);
    p.x += conveyorSpeed * FrameDt();
}

void SweepItem(Pickup& p) {
    MoveBoxThroughTiles(p.prevX, p.prevY, p.w, p.h, p.x, p.y);
    p.x = g_moveResultX;
    p.y = g_moveResultY;
}

void SettleItem(Pickup& p, f64& conveyorSpeed, f64& animTicks) {
    const f64 dt = FrameDt();
    p.x += p.vx * dt;
    p.y += p.vy * dt;
    RideConveyor(p, conveyorSpeed);
    p.vy += 600 * dt;
    if (p.vy > 700) p.vy = 700;
    SweepItem(p);
    if (g_moveHitFloor) p.vy = 200;
    animTicks += 60 * dt;
}

void BlinkNearEnd(const Pickup& p, u8& visible) {
    // It flips once per call, so the blink follows the frame rate and not the clock.
    if (p.age > ITEM_BLINK_AGE) visible = !visible;
}

void DrawItemCell(const Pickup& p, int picture, i32 dx, i32 dy, const SpriteRect& r) {
    DrawSpriteWorld(i32(p.x) + dx, i32(p.y) + dy, &g_pictures[picture], r.left, r.top, r.right, r.bottom);
}
