// A small stage for the machinery tests: the game booted on the placeholder data (so every picture
// and sound slot is filled), an empty tile area, a fixed frame time, and what was drawn and played.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "flow/stage_flow.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "platform/sound.h"
#include "support/harness.h"
#include "sys/record.h"
#include "world/effects.h"
#include "world/shot_ring.h"
#include "world/spawn_table.h"
#include "object_fixture.h"
#include "world/tile_area.h"

namespace machine_fixture {

class MachineTest : public objects::ObjectTest {
  protected:
    void SetUp() override {
        objects::ObjectTest::SetUp();
        ASSERT_TRUE(harness::Boot(harness::DemoDataFolder()));
        LoadAllAssets();
        tile_area::Make(40, 15);
        g_standingOnSlot = -1;
        // The hero far away, unless a test puts him somewhere.
        PutHero(-5000, -5000);
        g_cameraX = 320;
        g_cameraY = 240;
        g_sysRecord.Clear();
        g_sysRecord.enabled = true;
    }

    // The hero's 28 x 45 box with its top-left corner at (x, y).
    static void PutHero(f64 x, f64 y, i32 w = 28, i32 h = 45) {
        g_playerX = x;
        g_playerY = y;
        g_playerWidth = w;
        g_playerHeight = h;
        g_playerCenterX = x + w / 2;
        g_playerCenterY = y + h / 2;
    }

    // Logic passes of one actor, as the stage runs them.
    static void Pass(Actor& a, int count = 1) { objects::Step(a, count); }

    // How often the sound of a slot was started since the last Clear.
    static int Played(int soundId) {
        int n = 0;
        for (const void* s : g_sysRecord.sounds) n += s == g_sounds[soundId];
        return n;
    }

    // The effects of a type spawned so far, oldest first.
    static std::vector<Effect> EffectsOf(int type) {
        std::vector<Effect> found;
        for (int i = 0; i < EFFECT_RING_SIZE; ++i) {
            const Effect& e = g_effects[(g_effectCursor + i) % EFFECT_RING_SIZE];
            if (e.type == type) found.push_back(e);
        }
        return found;
    }

    // The shots of a class in the ring, in slot order.
    template <class T> static std::vector<T*> ShotsOf() {
        std::vector<T*> found;
        for (ShotSlot& slot : g_shotRing)
            if (T* s = dynamic_cast<T*>(slot.shot)) found.push_back(s);
        return found;
    }

    // The blits of one Draw call of an actor, shot or item.
    template <class T> static std::vector<SysBlitRecord> DrawnBy(T& a) {
        g_sysRecord.blits.clear();
        a.Draw();
        return g_sysRecord.blits;
    }

    // The world position of a blit (the screen position with the camera and shake taken out).
    static int WorldX(const SysBlitRecord& b) { return b.x + (i32(g_cameraX) - 319); }
    static int WorldY(const SysBlitRecord& b) { return b.y + (i32(g_cameraY) - 239); }
};

inline bool SameRect(const SysRect& r, int left, int top, int right, int bottom) {
    return r.left == left && r.top == top && r.right == right && r.bottom == bottom;
}

} // namespace machine_fixture
