// The scenes' unit tests: the game booted over the placeholder data (so every picture and sound slot
// is filled) with a save folder of its own, then the scene functions driven directly.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "flow/frame_dispatch.h"
#include "flow/game_lifecycle.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/buttons.h"
#include "platform/display.h"
#include "platform/sound.h"
#include "support/harness.h"
#include "sys/record.h"
#include "view/view_fixture.h"

namespace scene_fixture {

class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder =
            harness::DemoFolderWithOwnSave(::testing::UnitTest::GetInstance()->current_test_info()->name());
        ASSERT_TRUE(harness::Boot(folder));
        // The loading frame, then start-up: every slot filled and the title entered.
        ASSERT_EQ(harness::StepPasses(2), 2);
        ASSERT_EQ(g_sceneId, u32(SCENE_TITLE));
        g_frameSeconds = 1.0f / 64; // 0.9375 ticks a frame
        g_sysRecord.enabled = true;
        g_sysRecord.Clear();
        ClearButtons();
    }

    static void ClearButtons() { std::fill(std::begin(g_buttonPressed), std::end(g_buttonPressed), u8(0)); }
    // One frame of a scene with one button pressed in it.
    template <typename Update> static void Press(Button button, Update update) {
        ClearButtons();
        g_buttonPressed[button] = 1;
        update();
        ClearButtons();
    }
    // Frames of a scene with no button pressed until the scene timer g_sceneTicks passes ticks or
    // starts again (the state it timed has ended).
    template <typename Update> static void RunUntilTicks(f64 ticks, Update update, int limit = 100000) {
        ClearButtons();
        for (int i = 0; i < limit; ++i) {
            const f64 before = g_sceneTicks;
            update();
            if (g_sceneTicks > ticks || g_sceneTicks < before) break;
        }
    }
    template <typename Update> static void RunFrames(int count, Update update) {
        ClearButtons();
        for (int i = 0; i < count; ++i) update();
    }

    // How often a sound slot was started since the record was last cleared.
    static int Played(SoundId sound) {
        return int(std::count(g_sysRecord.sounds.begin(), g_sysRecord.sounds.end(),
                              static_cast<const void*>(g_sounds[sound])));
    }
    // Blits from a picture slot, optionally only those of one source rectangle.
    static int Blits(PictureId slot, int left = -1, int top = -1, int right = -1, int bottom = -1) {
        int n = 0;
        for (const SysBlitRecord& b : g_sysRecord.blits) {
            if (b.src != g_pictures[slot].surface) continue;
            if (left >= 0 && (b.rect.left != left || b.rect.top != top || b.rect.right != right ||
                              b.rect.bottom != bottom))
                continue;
            ++n;
        }
        return n;
    }
    // Whether a blit of the slot's rectangle went to screen point (x, y).
    static bool BlitAt(PictureId slot, int left, int top, int right, int bottom, int x, int y) {
        for (const SysBlitRecord& b : g_sysRecord.blits)
            if (b.src == g_pictures[slot].surface && b.rect.left == left && b.rect.top == top &&
                b.rect.right == right && b.rect.bottom == bottom && b.x == x && b.y == y)
                return true;
        return false;
    }
    static const SysTextRecord* Text(const std::string& text) {
        for (const SysTextRecord& t : g_sysRecord.texts)
            if (t.text == text) return &t;
        return nullptr;
    }

    std::string folder;
};

} // namespace scene_fixture
