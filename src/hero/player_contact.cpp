#include "hero/player_contact.h"

void CollidePlayerWithActors() {}
