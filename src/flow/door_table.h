// The door table: where each door of each area leads.
#pragma once
#include "platform/types.h"

void FollowDoor();
