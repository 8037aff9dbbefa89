/*
 * Works out a hovering flier's displacement for each pass and ends fliers whose latest sweep
 * touched a tile.
 */
#include "actors/flier_rules.h"

#include "actors/creature_rules.h"
#include "world/box_move.h"

f64 SwingStep(f64& phase, u8& flag, const SwingValues& v) {
    const f64 dt = FrameDt();
    phase += flag ? -v.rate * dt : v.rate * dt;
    // The flag turns before the displacement is worked out, so the pass that crosses a limit
    // already moves back.
    if (phase < -v.limit && flag == 1) {
        flag = 0;
    } else if (phase > v.limit && flag == 0) {
        flag = 1;
    }
    const f64 speed = (-v.innerBand <= phase && phase <= v.innerBand)     ? v.innerSpeed
                      : (-v.middleBand <= phase && phase <= v.middleBand) ? v.middleSpeed
                                                                          : v.outerSpeed;
    return flag ? -speed * dt : speed * dt;
}

void BurstOnTile(Actor& a) {
    if (g_moveHitCeiling || g_moveHitFloor || g_moveHitLeft || g_moveHitRight) VanishCreature(a);
}
