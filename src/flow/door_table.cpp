/*
 * Looks up the door the hero took by stage, area and number, and enters the area it leads to;
 * without a matching row nothing changes.
 */
#include "flow/door_table.h"

#include "flow/area_params.h"
#include "flow/markers.h"
#include "flow/stage_session.h"

const DoorRow* FindDoorRow(u32 stage, u32 area, u32 door) {
    for (const DoorRow& row : DOOR_TABLE)
        if (row.stage == stage && row.area == area && row.door == door) return &row;
    return nullptr;
}

void FollowDoor() {
    const DoorRow* row = FindDoorRow(g_stage, g_area, g_doorNumber);
    if (!row) return;
    // The row matched on g_stage, so only the area changes, and it must be set before EnterArea
    // reads it.
    g_stage = row->stage;
    g_area = row->targetArea;
    EnterArea(row->tileX, row->tileY);
}
