// A fixture for the object table tests: each test starts from a reset stage on a 40 x 30 empty
// area with the camera's world point (319, 239).
#pragma once
#include <gtest/gtest.h>

#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "world/spawn_requests.h"
#include "world/test_objects.h"
#include "world/tile_area.h"

namespace objects {

class ObjectTables : public ::testing::Test {
  protected:
    void SetUp() override {
        tile_area::Make(40, 30);
        ResetStageState();
        ForgetTestObjects();
        g_stageFrozen = 0;
        g_frameSeconds = 1.0f / 64;
        PlaceCamera(319, 239);
        PlaceHero(600, 600);
        g_effectRequests.clear();
        g_blockLootRequests.clear();
        g_damageRequests.clear();
        g_extraLifeRequests.clear();
    }
    // The camera as it stands at the start of the pass and as it stands now.
    static void PlaceCamera(f64 x, f64 y) {
        g_cameraX = x;
        g_cameraY = y;
        g_prevCameraX = x;
        g_prevCameraY = y;
    }
    static void MoveCamera(f64 x, f64 y) {
        g_prevCameraX = g_cameraX;
        g_prevCameraY = g_cameraY;
        g_cameraX = x;
        g_cameraY = y;
    }
    static void PlaceHero(f64 x, f64 y, i32 w = 28, i32 h = 45) {
        g_playerX = x;
        g_playerY = y;
        g_playerWidth = w;
        g_playerHeight = h;
        g_playerCenterX = x + w / 2;
        g_playerCenterY = y + h / 2;
    }
    // A stage entry of the code at the cell.
    static SpawnEntry& StageEntry(int index, i32 code, int column, int row) {
        SpawnEntry& e = g_spawnTable[index];
        e.code = code;
        e.x = column * 32;
        e.y = row * 32;
        return e;
    }
    // A live test actor in the entry with its box at (x, y).
    static TestActor* PutActor(int index, f64 x, f64 y, ContactKind kind = CONTACT_ENEMY, i32 code = 21) {
        SpawnEntry& e = g_spawnTable[index];
        e.code = code;
        e.x = i32(x);
        e.y = i32(y);
        e.active = 1;
        e.defeated = 0;
        auto* a = new TestActor(i32(x), i32(y), kind, index);
        e.object = a;
        return a;
    }
};

} // namespace objects
