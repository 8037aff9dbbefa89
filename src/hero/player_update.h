// The hero's update in every form.
#pragma once
#include "platform/types.h"

void UpdatePlayer();
