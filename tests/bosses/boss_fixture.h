// The bosses on a booted game (sounds and pictures of the demo data loaded, so that what they play
// and draw is recorded), with the stage state reset, a seeded generator and a small walled area.
// The factories hand out probes that note every shot and actor the bosses ask for.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "actors/object_fixture.h"
#include "bosses/boss_state.h"
#include "flow/stage_events_fixture.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "platform/sound.h"
#include "shots/heart_soul.h"
#include "sys/random.h"
#include "sys/record.h"
#include "world/actor_factory.h"
#include "world/effects.h"
#include "world/pickup_list.h"
#include "world/shot_factory.h"

namespace bosses {

using objects::DT;
using objects::TICKS_PER_PASS;

constexpr int FLOOR_ROW = 13; // the floor's top at y 416
constexpr int WALL = 100;     // a solid tile code

// What SpawnShot was asked for.
struct ShotAsked {
    i32 type, x, y;
    f64 vx, vy;
    i32 further;
};
inline std::vector<ShotAsked> g_shotsAsked;

// What SpawnActor was asked for: the code and point as the run-time entry holds them, the side.
struct ActorAsked {
    i32 code, x, y;
    u8 side;
};
inline std::vector<ActorAsked> g_actorsAsked;

struct ProbeShot : Shot {
    explicit ProbeShot(const ShotArgs& a) {
        ringSlot = a.ringSlot;
        x = a.x;
        y = a.y;
        vx = a.vx;
        vy = a.vy;
        g_shotsAsked.push_back({a.type, a.x, a.y, a.vx, a.vy, a.further});
    }
    void Update() override {}
    void OnHit(HitResult) override {}
    void Draw() override {}
};
inline Shot* MakeProbeShot(const ShotArgs& a) {
    return new ProbeShot(a);
}

struct ProbeActor : Actor {
    explicit ProbeActor(const ActorArgs& a) {
        spawnSlot = a.spawnSlot;
        x = prevX = a.x;
        y = prevY = a.y;
        contactKind = CONTACT_NONE;
        const SpawnEntry& e = g_spawnTable[a.spawnSlot];
        g_actorsAsked.push_back({e.code, e.x, e.y, a.side});
    }
    void Update() override {}
    HitResult TakeHit(i32, HitSource) override { return HIT_IGNORED; }
    void Draw() override {}
};
inline Actor* MakeProbeActor(const ActorArgs& a) {
    return new ProbeActor(a);
}

class BossTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(harness::Boot(harness::DemoFolderWithOwnSave("bosses")));
        ASSERT_EQ(harness::StepPasses(2), 2); // the loading frame, then start-up and the title
        ResetStageState();
        objects::MakeArea(20, 15);
        tile_area::FillRow(FLOOR_ROW, WALL);
        tile_area::FillColumn(0, WALL);
        tile_area::FillColumn(19, WALL);
        SysSeedRandom(1);
        g_cameraX = 319;
        g_cameraY = 239;
        PlaceHero(100, 400);
        g_shotsAsked.clear();
        g_actorsAsked.clear();
        g_sysRecord.enabled = true;
        g_sysRecord.Clear();
    }
    void TearDown() override {
        g_sysRecord.enabled = false;
        DeleteAllActors();
        DeleteAllShots();
        DeleteAllPickups();
    }

    // Every shot type (or one) and every actor code is built as a probe from now on.
    static void ProbeShots(i32 onlyType = 0) {
        for (ShotFactoryRow& row : g_shotFactory)
            if (onlyType == 0 || row.type == onlyType) row.make = MakeProbeShot;
    }
    static void ProbeActors() {
        for (ActorFactoryRow& row : g_actorFactory) row.make = MakeProbeActor;
    }

    static void PlaceHero(f64 centreX, f64 centreY) {
        g_playerCenterX = centreX;
        g_playerCenterY = centreY;
        g_playerX = centreX - g_playerWidth / 2;
        g_playerY = centreY - g_playerHeight / 2;
    }

    // Steps an actor with a state machine until it leaves `state`: the passes taken, or -1.
    template <class T> static int StepWhile(T& a, i32 state, int limit = 600) {
        for (int i = 1; i <= limit; ++i) {
            objects::Step(a);
            if (a.state != state) return i;
        }
        return -1;
    }

    static int Sounds(int slot) {
        int n = 0;
        for (const void* s : g_sysRecord.sounds) n += s == g_sounds[slot];
        return n;
    }

    static int ShotsAsked(i32 type) {
        int n = 0;
        for (const ShotAsked& s : g_shotsAsked) n += s.type == type;
        return n;
    }

    // The hearts among the dropped items.
    static std::vector<const Pickup*> DroppedHearts() {
        std::vector<const Pickup*> out;
        for (int i = FIRST_DROPPED_PICKUP; i < PICKUP_LIST_SIZE; ++i)
            if (dynamic_cast<const Heart*>(g_pickupList[i].object)) out.push_back(g_pickupList[i].object);
        return out;
    }
};

} // namespace bosses
