/*
 * Tests in a logic pass whether the stage being played has reached its checkpoint, and remembers
 * that stage's number. One table row per stage picks the test: being in an area, being far enough
 * right in it, or an event flag. A passed checkpoint stays held after its condition ends, and is
 * dropped here once a pass belongs to another stage. Stage 41 also tracks the order in which some
 * areas are reached, and that progress is lost in any other stage.
 */
#include "flow/checkpoints.h"

#include "flow/stage_events.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "hero/player_state.h"
#include "world/tile_layer.h"

u32 g_checkpointStage = 0;

// clang-format off
const CheckpointRule g_checkpointRules[CHECKPOINT_RULE_COUNT] = {
    {CHECKPOINT_AREA_COLUMN, 1, 130}, // 1
    {CHECKPOINT_AREA, 2, 0},          // 2
    {CHECKPOINT_AREA_COLUMN, 1, 145}, // 3
    {CHECKPOINT_AREA, 8, 0},          // 4
    {CHECKPOINT_AREA_COLUMN, 1, 141}, // 5
    {CHECKPOINT_AREA_COLUMN, 1, 125}, // 6
    {CHECKPOINT_AREA_COLUMN, 1, 126}, // 7
    {CHECKPOINT_AREA, 3, 0},          // 8
    {CHECKPOINT_AREA_COLUMN, 1, 156}, // 9
    {CHECKPOINT_AREA, 4, 0},          // 10
    {CHECKPOINT_AREA_COLUMN, 1, 128}, // 11
    {CHECKPOINT_AREA, 4, 0},          // 12
    {CHECKPOINT_EVENT_FLAG, 0, 13},   // 13
    {CHECKPOINT_AREA, 6, 0},          // 14
    {CHECKPOINT_AREA, 3, 0},          // 15
    {CHECKPOINT_AREA_COLUMN, 1, 143}, // 16
    {CHECKPOINT_AREA, 3, 0},          // 17
    {CHECKPOINT_AREA, 2, 0},          // 18
    {CHECKPOINT_AREA_COLUMN, 1, 176}, // 19
    {CHECKPOINT_NEVER, 0, 0},         // 20
    {CHECKPOINT_AREA, 9, 0},          // 21
    {CHECKPOINT_AREA, 2, 0},          // 22
    {CHECKPOINT_AREA_COLUMN, 1, 213}, // 23
    {CHECKPOINT_AREA, 2, 0},          // 24
    {CHECKPOINT_AREA_COLUMN, 1, 173}, // 25
    {CHECKPOINT_AREA, 2, 0},          // 26
    {CHECKPOINT_AREA, 2, 0},          // 27
    {CHECKPOINT_AREA, 2, 0},          // 28
    {CHECKPOINT_AREA, 3, 0},          // 29
    {CHECKPOINT_AREA_COLUMN, 1, 183}, // 30
    {CHECKPOINT_AREA, 2, 0},          // 31
    {CHECKPOINT_AREA, 3, 0},          // 32
    {CHECKPOINT_AREA, 2, 0},          // 33
    {CHECKPOINT_AREA, 3, 0},          // 34
    {CHECKPOINT_AREA, 2, 0},          // 35
    {CHECKPOINT_AREA, 5, 0},          // 36
    {CHECKPOINT_EVENT_FLAG, 0, 4},    // 37
    {CHECKPOINT_NEVER, 0, 0},         // 38
    {CHECKPOINT_AREA, 2, 0},          // 39
    {CHECKPOINT_AREA_COLUMN, 1, 214}, // 40
    {CHECKPOINT_AREA, 20, 0},         // 41 (and the route, below)
    {CHECKPOINT_NEVER, 0, 0},         // 42
    {CHECKPOINT_AREA, 2, 0},          // 43
    {CHECKPOINT_AREA, 2, 0},          // 44
    {CHECKPOINT_AREA_COLUMN, 1, 260}, // 45
    {CHECKPOINT_AREA, 2, 0},          // 46
    {CHECKPOINT_AREA_COLUMN, 1, 182}, // 47
    {CHECKPOINT_EVENT_FLAG, 0, 2},    // 48
    {CHECKPOINT_AREA, 2, 0},          // 49
    {CHECKPOINT_NEVER, 0, 0},         // 50
};
// clang-format on

static bool RuleHolds(const CheckpointRule& rule) {
    switch (rule.kind) {
    case CHECKPOINT_AREA: return g_area == rule.area;
    // With tiles 32 wide, stage 1's threshold of 130 fails at centre x 4160, exactly 130, and
    // holds at 4161, about 130.03.
    case CHECKPOINT_AREA_COLUMN:
        // The centre's column as an unrounded quotient, strictly above the threshold.
        return g_area == rule.area && g_playerCenterX / g_tileWidth > rule.value;
    case CHECKPOINT_EVENT_FLAG: return g_eventFlags[rule.value] == 1;
    case CHECKPOINT_NEVER: break;
    }
    return false;
}

// Stage 41's route: areas 4, 6 and 10 reached in this order, one step at a time.
static void AdvanceRoute() {
    // An area reached out of turn changes nothing: visiting 4, 6, 10 gives states 1, 2, 3, while
    // 6, 4, 10 stops at 1.
    if (g_routeState == 2 && g_area == 10) {
        g_routeState = 3;
    } else if (g_routeState == 1 && g_area == 6) {
        g_routeState = 2;
    } else if (g_routeState == 0 && g_area == 4) {
        g_routeState = 1;
    }
}

void UpdateCheckpoint() {
    // The stage being played in this pass, even when a clear in the pass has advanced g_stage.
    const u32 stage = g_passStage;
    // Another stage's number is dropped before the test, or it would stay set while this stage's
    // rule still fails.
    if (g_checkpointStage != 0 && g_checkpointStage != stage) g_checkpointStage = 0;
    if (stage != 41) g_routeState = 0;
    // Keeps stage - 1 inside the table, since stage 0 would wrap to a huge unsigned index. Stage
    // 50 also returns here; its row never holds anyway.
    if (stage < 1 || stage > 49) return;
    if (RuleHolds(g_checkpointRules[stage - 1])) {
        g_checkpointStage = stage;
    } else if (stage == 41) {
        // Reached only while the area 20 rule fails.
        AdvanceRoute();
    }
}
