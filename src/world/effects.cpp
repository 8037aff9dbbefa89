#include "world/effects.h"

void UpdateEffects() {}
void DrawEffects() {}
