// The hero's contact with actors.
#pragma once
#include "platform/types.h"

void CollidePlayerWithActors();
