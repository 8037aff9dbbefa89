// A small tile area and one pass of an object as the stage world's passes run it, for the tests
// of the actor, shot and item classes.
#pragma once
#include <gtest/gtest.h>

#include "platform/app_shell.h"
#include "world/pickup_list.h"
#include "world/shot_ring.h"
#include "world/spawn_table.h"
#include "world/tile_area.h"

namespace objects {

constexpr f64 DT = 1.0 / 64; // exact in binary
constexpr f64 TICKS_PER_PASS = 60 * DT;

// An empty 20 x 15 area of 32-pixel cells and a frame time of 1/64 s.
inline void MakeArea(u32 columns = 20, u32 rows = 15) {
    tile_area::Make(columns, rows);
    g_frameSeconds = f32(DT);
}

// Puts an actor into spawn entry `slot` as the factory would, deleting the one there.
template <class T> T* Place(int slot, T* actor) {
    delete g_spawnTable[slot].object;
    g_spawnTable[slot].active = 1;
    g_spawnTable[slot].defeated = 0;
    FillSpawnEntry(slot, actor);
    return actor;
}

// One logic pass of an actor: the pass start position, then its Update.
// Fills spawn entry `slot` as the stage file would and lets the factory make its actor.
inline Actor* Create(int slot, i32 code, i32 x, i32 y, u8 side) {
    g_spawnTable[slot].code = code;
    g_spawnTable[slot].x = x;
    g_spawnTable[slot].y = y;
    g_spawnTable[slot].active = 1;
    FillSpawnEntry(slot, CreateActor(slot, code, side));
    return g_spawnTable[slot].object;
}

inline void Step(Actor& a, int passes = 1) {
    for (int i = 0; i < passes; ++i) {
        a.prevX = a.x;
        a.prevY = a.y;
        a.Update();
    }
}

// Puts a shot into ring slot `slot` as SpawnShot would, deleting the one there.
template <class T> T* PlaceShot(int slot, T* shot, u8 owner) {
    delete g_shotRing[slot].shot;
    g_shotRing[slot].removeMark = 0;
    g_shotRing[slot].shot = shot;
    shot->owner = owner;
    return shot;
}

// One pass of a shot as UpdateShots runs it, without the removal: the pass start, Update, ageing.
inline void StepShot(Shot& s, int passes = 1) {
    for (int i = 0; i < passes; ++i) {
        s.prevX = s.x;
        s.prevY = s.y;
        s.Update();
        s.age += 60 * DT;
    }
}

inline bool Marked(int slot) {
    return g_shotRing[slot].removeMark != 0;
}

// One pass of an item as UpdatePickups runs it; dropped items (entries 300 and up) age.
inline void StepItem(Pickup& p, int passes = 1) {
    for (int i = 0; i < passes; ++i) {
        p.prevX = p.x;
        p.prevY = p.y;
        p.Update();
        if (p.listIndex >= 300) p.age += 60 * DT;
    }
}

} // namespace objects

namespace objects {

// Every test starts from an empty area and leaves no object behind.
class ObjectTest : public ::testing::Test {
  protected:
    void SetUp() override { MakeArea(); }
    void TearDown() override {
        DeleteAllActors();
        DeleteAllShots();
        DeleteAllPickups();
    }
};

} // namespace objects

#include "world/effects.h"

namespace objects {

// How many live effects of the type the ring holds.
inline int EffectsOf(EffectType type) {
    int n = 0;
    for (const Effect& e : g_effects)
        if (e.type == type) ++n;
    return n;
}
inline const Effect* FirstEffectOf(EffectType type) {
    for (const Effect& e : g_effects)
        if (e.type == type) return &e;
    return nullptr;
}
// The dropped items in the list (entries 300 to 349).
inline int DroppedItems() {
    int n = 0;
    for (int i = FIRST_DROPPED_PICKUP; i < PICKUP_LIST_SIZE; ++i)
        if (g_pickupList[i].object) ++n;
    return n;
}

} // namespace objects

#include <initializer_list>
#include <vector>

#include "hero/player_move.h"
#include "platform/display.h"
#include "support/harness.h"
#include "sys/record.h"
#include "sys/surface.h"

namespace objects {

// Records what the objects draw: a blank 512 x 512 picture in each slot asked for, the camera
// placed so that screen and world coordinates agree.
class DrawRecorder {
  public:
    explicit DrawRecorder(std::initializer_list<int> slots) {
        // The blits are recorded on the shell's own back buffer; starting it empties
        // the picture slots.
        if (!g_backBuffer) {
            EXPECT_TRUE(harness::Boot(harness::TempFolder("object-draw")));
        }
        for (int s : slots) {
            g_pictures[s].surface = SysCreateSurface(512, 512);
            g_pictures[s].width = g_pictures[s].height = 512;
            used_.push_back(s);
        }
        g_cameraX = 319;
        g_cameraY = 239;
        g_sysRecord.enabled = true;
        g_sysRecord.Clear();
    }
    ~DrawRecorder() {

        for (int s : used_) {
            SysFreeSurface(g_pictures[s].surface);
            g_pictures[s].surface = nullptr;
        }
        g_sysRecord.enabled = false;
    }
    // The one blit of the last drawing, after Clear().
    static const SysBlitRecord* Only() {
        return g_sysRecord.blits.size() == 1 ? &g_sysRecord.blits[0] : nullptr;
    }

  private:
    std::vector<int> used_;
};

} // namespace objects
