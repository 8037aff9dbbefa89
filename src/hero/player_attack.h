// The attack button in every form, and possession.
#pragma once
#include "platform/types.h"

// The attack of the current form (a throw, a shot or the start of a motion), form 6's charge, and
// in the ghost form the possession of the creature he stands on.
void HandleAttackButton();
