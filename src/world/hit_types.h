// What a hit did, who hit, and when two boxes touch.
#pragma once
#include "platform/types.h"

enum HitResult : i32 {
    HIT_IGNORED = -1,
    HIT_DESTROYED = 0,
    HIT_HURT = 1,
    HIT_REPELLED = 2,
    HIT_SOLID = 3,
    HIT_BLOCK_BROKEN = 4, // only passed to a shot, for each block it broke
};

enum HitSource : i32 {
    SOURCE_ENEMY_SHOT = -1,
    SOURCE_PLAYER_SHOT = 0,
    SOURCE_PLAYER_ATTACK = 1,
};

// Whether the point lies in the box (top-left x, y, size w, h), borders included.
inline bool PointInBox(f64 px, f64 py, f64 x, f64 y, f64 w, f64 h) {
    return x <= px && px <= x + w && y <= py && py <= y + h;
}

// Two boxes touch when a corner of one lies in the other, borders included. Boxes that cross
// without either holding a corner of the other do not touch.
inline bool BoxesTouch(f64 ax, f64 ay, f64 aw, f64 ah, f64 bx, f64 by, f64 bw, f64 bh) {
    // Boxes of no negative size that lie apart along either axis hold no corner of each other: the
    // common answer, found with four comparisons instead of up to thirty-two.
    if (aw >= 0 && ah >= 0 && bw >= 0 && bh >= 0 &&
        (ax > bx + bw || bx > ax + aw || ay > by + bh || by > ay + ah))
        return false;
    return PointInBox(ax, ay, bx, by, bw, bh) || PointInBox(ax + aw, ay, bx, by, bw, bh) ||
           PointInBox(ax, ay + ah, bx, by, bw, bh) || PointInBox(ax + aw, ay + ah, bx, by, bw, bh) ||
           PointInBox(bx, by, ax, ay, aw, ah) || PointInBox(bx + bw, by, ax, ay, aw, ah) ||
           PointInBox(bx, by + bh, ax, ay, aw, ah) || PointInBox(bx + bw, by + bh, ax, ay, aw, ah);
}
