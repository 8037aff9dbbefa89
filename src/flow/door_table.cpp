#include "flow/door_table.h"

void FollowDoor() {}
