// Stage events against a booted game on the placeholder data: the sounds are loaded, the stage
// state is reset, and the actors the events spawn are read back from the run-time ring.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/stage_events.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "support/harness.h"
#include "sys/random.h"
#include "world/actor_factory.h"
#include "world/spawn_table.h"
#include "world/tile_layer.h"

namespace events_fixture {

// What SpawnActor was asked for: the code and point as the ring entry keeps them, the side as the
// factory hands it to the class.
struct Spawned {
    int code, x, y, side;
    bool operator==(const Spawned&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Spawned& s) {
    return out << "{code " << s.code << " at " << s.x << ", " << s.y << " side " << s.side << "}";
}

// Stands in for every actor class, so that each spawn keeps the side it was made with.
struct ProbeActor : Actor {
    u8 side;
    explicit ProbeActor(const ActorArgs& a) : side(a.side) {
        x = prevX = a.x;
        y = prevY = a.y;
        spawnSlot = a.spawnSlot;
        contactKind = a.contactKind;
    }
    void Update() override {}
    HitResult TakeHit(i32, HitSource) override { return HIT_IGNORED; }
    void Draw() override {}
};

inline Actor* MakeProbe(const ActorArgs& a) {
    return new ProbeActor(a);
}

class StageEvents : public testing::Test {
  protected:
    u32 ringStart = 100;

    void SetUp() override {
        ASSERT_TRUE(harness::Boot(harness::DemoFolderWithOwnSave("stage-events")));
        ASSERT_EQ(harness::StepPasses(2), 2); // the loading frame, then start-up and the title
        ResetStageState();
        g_frameSeconds = 1.0f / 64;
        g_clockTicks = 0;
        SysSeedRandom(1);
        ringStart = g_spawnCursor;
        for (ActorFactoryRow& row : g_actorFactory) row.make = MakeProbe;
    }

    // A camera centre in stage s, area a, over an area of w x h tiles.
    void Place(u32 stage, u32 area, f64 cx, f64 cy = 239, u32 w = 500, u32 h = 100) {
        g_stage = stage;
        g_area = area;
        g_mapWidth = w;
        g_mapHeight = h;
        g_cameraX = cx;
        g_cameraY = cy;
    }

    // The actors spawned since the last call, in order; their ring entries are freed again.
    std::vector<Spawned> TakeSpawns() {
        std::vector<Spawned> out;
        for (u32 i = ringStart; i != g_spawnCursor; i = i + 1 == SPAWN_TABLE_SIZE ? 100 : i + 1) {
            SpawnEntry& e = g_spawnTable[i];
            const ProbeActor* probe = static_cast<ProbeActor*>(e.object);
            out.push_back({e.code, e.x, e.y, probe ? probe->side : -1});
            delete e.object;
            e = SpawnEntry{};
        }
        ringStart = g_spawnCursor;
        return out;
    }

    // Runs the events once and returns what they spawned.
    std::vector<Spawned> Run() {
        RunStageEvents();
        return TakeSpawns();
    }
};

} // namespace events_fixture
