// The drawing of the possessed emperor: the armour in its poses with the sword's arcs, the charging
// orb and the spear glow, the small body on foot with its head piece, the armour coming down from
// the sky, the fallen father with his rising soul, and his arrival during the entry wipe of his
// room, which also ages the effects, since the frozen stage does not.
#pragma once
#include "actors/creature_rules.h"

class NuboPapa;

void DrawNuboPapa(NuboPapa& p);

// The father's soul, 18 x 32 from the shot sheet, by whole ticks: a four-frame cycle played forward
// and back over 30 ticks. The father-defeated event shows it rising too.
SpriteRect RisingSoulFrame(i32 wholeTicks);
