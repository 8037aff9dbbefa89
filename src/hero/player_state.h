// The hero's state: form, box, motion and meters.
#pragma once
#include "platform/types.h"

extern u32 g_playerForm;
