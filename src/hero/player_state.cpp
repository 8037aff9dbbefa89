#include "hero/player_state.h"

u32 g_playerForm = 0;
