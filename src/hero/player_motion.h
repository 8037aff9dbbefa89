// The motions that replace the normal control while the hero acts: attacks, dashes and the hurt
// knock-back.
#pragma once
#include "platform/types.h"

// One pass of the running motion: its timers, its physics and, for an attack, its form's timing.
void RunPlayerMotion();

// Ends the running motion: the normal control takes over in the next pass.
void EndPlayerMotion();
// Starts an attack motion (used by the attack button and form 21's dash).
void StartPlayerMotion();

// Per form: the special physics of an attack motion; false when the form's motion moves by the
// ordinary motion physics.
bool RunFormMotionPhysics();
// Per form: the timing of an attack motion (shots, boxes, sub-states, its end).
void RunFormMotionTiming();
