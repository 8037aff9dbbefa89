// The attack and dash motions of forms 2 to 24: their special physics and their timing along
// g_actionTicks (the common motion step that runs them is RunPlayerMotion).
#pragma once
#include "platform/types.h"

// Pieces of the motions that other hero code shares.
void ClearPlayerHitBoxes();
void CountPlayerAttack();
// In the air the hero hangs still, lifted a pixel off a tile boundary so that he does not land.
void PlayerHang();
// Form 14's shot: the bullet with its two muzzle effects.
void FireArmyManiacBullet();

// The motion timings of forms 14 to 24.
void RunLateFormMotion();
// Special physics of forms 17, 19 and 21 (true when the form's motion has its own physics).
bool RunLateFormPhysics();
