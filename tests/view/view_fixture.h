// A booted game with plain pictures in the slots the view draws from, and the blits it records.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "support/harness.h"
#include "sys/record.h"

class ViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(harness::Boot(harness::TempFolder("view")));
        for (int slot : {PIC_SYSTEM, PIC_PANORAMA_1, PIC_PANORAMA_2, PIC_PANORAMA_3, PIC_MASK, PIC_SPRITES_1,
                         PIC_SPRITES_2, PIC_LOGOS, PIC_OVERLAY_1, PIC_OVERLAY_2, PIC_OVERLAY_3, PIC_OVERLAY_4,
                         PIC_TITLE_2})
            Give(slot);
        for (int slot = PIC_CHARSET_2; slot <= PIC_CHARSET_34; ++slot) Give(slot);
        g_sysRecord.Clear();
        g_sysRecord.enabled = true;
    }
    static void Give(int slot) {
        if (!g_pictures[slot].surface) g_pictures[slot].surface = SysCreateSurface(640, 512);
    }
    // Runs draw() with a fresh record.
    template <typename F> void Record(F draw) {
        g_sysRecord.Clear();
        draw();
    }
    // The blits from one picture that drew something, in drawing order (a piece wholly off the
    // screen reaches the blit as an empty rectangle).
    static std::vector<SysBlitRecord> From(int slot) {
        std::vector<SysBlitRecord> out;
        for (const SysBlitRecord& b : g_sysRecord.blits)
            if (b.drawn && b.src == g_pictures[slot].surface) out.push_back(b);
        return out;
    }
    // The first blit that drew at a screen point, or none.
    static const SysBlitRecord* At(int x, int y, int slot = -1) {
        for (const SysBlitRecord& b : g_sysRecord.blits)
            if (b.drawn && b.x == x && b.y == y && (slot < 0 || b.src == g_pictures[slot].surface)) return &b;
        return nullptr;
    }
};

// Writes the back buffer for a person to look at, under the test data folder.
inline void SaveScreenshot(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(GAME_TEST_DATA_DIR) / "screenshots";
    fs::create_directories(folder);
    EXPECT_TRUE(harness::SavePng((folder / name).string())) << name;
}

inline bool SameRect(const SysRect& r, int left, int top, int right, int bottom) {
    return r.left == left && r.top == top && r.right == right && r.bottom == bottom;
}
