#include "hero/player_update.h"

void UpdatePlayer() {}

void PushPlayerOutOfTiles() {}
