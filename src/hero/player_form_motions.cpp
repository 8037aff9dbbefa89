// The attack motions of the forms, by form. No form has its own motion yet: every attack motion
// moves by the ordinary motion physics and ends in the pass after it started.
#include "hero/player_motion.h"

bool RunFormMotionPhysics() {
    return false;
}

void RunFormMotionTiming() {
    EndPlayerMotion();
}
