// What the flying creatures share: the swing that carries the hovering fliers to and fro about
// their start point and the burst of the fliers that meet a tile. A flier whose time is up leaves
// with MarkActorDefeated alone: no effect.
#pragma once
#include "platform/types.h"
#include "world/spawn_table.h"

// The values of one swing: its phase runs at `rate` per second between -limit and +limit, and the
// position moves at the inner speed while the phase lies within the inner band, at the middle
// speed within the middle band and at the outer speed beyond, so the motion is fastest mid-swing.
struct SwingValues {
    f64 rate, limit;
    f64 innerBand, innerSpeed;
    f64 middleBand, middleSpeed;
    f64 outerSpeed;
};

// One step of a swing: the phase falls while the flag is 1 and rises while it is 0; past -limit a
// flag of 1 turns to 0, else past +limit a flag of 0 turns to 1. The result is the displacement of
// this pass, negative (left or up) while the flag is 1.
f64 SwingStep(f64& phase, u8& flag, const SwingValues& v);

// The burst of a flier whose last sweep touched any of its four sides: its entry's defeated flag
// and EFFECT_DEFEAT at the centre, with no score and no loot; once.
void BurstOnTile(Actor& a);
