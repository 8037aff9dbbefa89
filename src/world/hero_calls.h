// What the object passes and the loot ask of the hero: damage and extra lives.
#pragma once
#include "hero/player_damage.h"
