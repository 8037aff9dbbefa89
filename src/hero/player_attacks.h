// The hero's attack, dash and hurt motions: what runs in place of the normal control while
// g_playerActing is set.
#pragma once
#include "platform/types.h"

// One motion step: advances the motion timers, moves the hero by the motion's physics and plays
// the current form's motion along g_actionTicks (shots, hit boxes, effects, sounds, its end).
void RunPlayerMotion();

// Pieces of the motions that other hero code shares.
void EndPlayerMotion();
void RestartPlayerMotion();
void ClearPlayerHitBoxes();
void CountPlayerAttack();
// In the air the hero hangs still, lifted a pixel off a tile boundary so that he does not land.
void PlayerHang();
// The ground reset of a landing hero (with flipped gravity he is pressed upwards instead).
void PlayerGroundReset();
// Form 14's shot: the bullet with its two muzzle effects.
void FireArmyManiacBullet();

// The motion timings of forms 14 to 24.
void RunLateFormMotion();
// Special physics of forms 17, 19 and 21 (true when the form's motion has its own physics).
bool RunLateFormPhysics();
