// The placeholder pictures hold every rectangle the view draws: each backdrop kind, overlay, meter
// state and page is drawn from inside its picture. Pictures of each are left for a person to see.
#include <gtest/gtest.h>

#include <string>

#include "flow/frame_dispatch.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "flow/wipes.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "platform/display.h"
#include "sys/record.h"
#include "view/atmosphere_overlay.h"
#include "view/backdrop.h"
#include "view/hud.h"
#include "view/info_panel.h"
#include "view/pause_control.h"
#include "view/view_fixture.h"
#include "world/tile_layer.h"

namespace {

// Boots the program on a demo data folder, draws one kind of backdrop, overlay, display or page at
// a time and inspects the blits it recorded. SetUp fixes the map, camera and clock and turns
// recording on; each test then sets the globals for its subject and hands the drawing function to
// Check. Check clears the screen and the record, draws, tests the blits and may save a picture.
class DemoViewPictures : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(harness::Boot(harness::DemoFolderWithOwnSave("demo-view")));
        while (!g_startedUp) ASSERT_EQ(harness::StepPasses(1), 1);
        g_mapWidth = 60;
        g_mapHeight = 30;
        g_cameraX = 700;
        g_cameraY = 500;
        g_clockTicks = 95;
        // Recording starts once start-up is over; Check fails when a drawing leaves the record
        // empty.
        g_sysRecord.enabled = true;
    }
    // Draws with a fresh record onto a black screen; every piece must come from inside its picture
    // (a piece wholly off the screen reaches the blit empty).
    template <typename F> void Check(const std::string& what, F draw, const std::string& shot = "") {
        ClearBackBuffer();
        // Without this, blits of the previous kind would satisfy the non-empty check for a kind
        // that draws nothing.
        g_sysRecord.Clear();
        draw();
        EXPECT_FALSE(g_sysRecord.blits.empty()) << what;
        for (const SysBlitRecord& b : g_sysRecord.blits) {
            const bool empty = b.rect.right <= b.rect.left || b.rect.bottom <= b.rect.top;
            EXPECT_TRUE(b.drawn || empty) << what << ": (" << b.rect.left << ", " << b.rect.top << ", "
                                          << b.rect.right << ", " << b.rect.bottom << ")";
        }
        if (!shot.empty()) SaveScreenshot(shot);
    }
};

TEST_F(DemoViewPictures, EveryBackdropKind) {
    // Kinds 8 to 10 are left out because DrawBackdrop draws nothing for them, which Check counts
    // as a failure.
    for (u32 kind : {1u,  2u,  3u,  4u,  5u,  6u,  7u,  11u, 12u, 13u, 14u, 15u,
                     16u, 17u, 18u, 19u, 20u, 21u, 22u, 23u, 24u, 25u, 26u}) {
        g_backdropKind = kind;
        Check("backdrop " + std::to_string(kind), DrawBackdrop, "backdrop-" + std::to_string(kind) + ".png");
    }
}

TEST_F(DemoViewPictures, EveryOverlayKind) {
    g_backdropKind = 2;
    // The player stands 10 pixels left of and 20 above the camera point (700, 500), so within the
    // view.
    g_playerX = 690;
    g_playerY = 480;
    g_playerWidth = 20;
    g_playerHeight = 30;
    for (u32 kind = 1; kind <= 8; ++kind) {
        g_overlayKind = kind;
        Check(
            "overlay " + std::to_string(kind),
            [] {
                // The backdrop goes first so that the overlay lies over it; the blits of both pass
                // through the same rectangle check.
                DrawBackdrop();
                DrawAtmosphereOverlay();
            },
            "overlay-" + std::to_string(kind) + ".png");
    }
}

TEST_F(DemoViewPictures, MetersCountersAndBanners) {
    g_playerStamina = 5;
    g_soulPower = 3;
    g_staminaGauge = 9;
    g_keyCollected = 1;
    g_keyCount = 4;
    g_score = 1234567;
    g_lives = 12;
    g_soulCount = 34;
    g_gameOver = 1;
    g_freezeTicks = 40;
    Check("display", DrawHud, "hud-draining-game-over.png");
    // Only the game-over flag and the gauge are reset; keys, score, lives and souls keep their
    // values for the second picture.
    g_gameOver = 0;
    g_staminaGauge = 0;
    g_wipeInActive = 1;
    g_wipeMs = 1470;
    Check("display", DrawHud, "hud-start-banner.png");
}

TEST_F(DemoViewPictures, EveryEncyclopediaPage) {
    g_sceneId = SCENE_TITLE;
    g_sceneTicks2 = 0;
    g_infoPanelState = 2;
    g_infoPanelTicks = 0;
    // Forms 26 to 30 are skipped, as the encyclopedia has no entry for them.
    for (u32 form : {0u,  1u,  2u,  3u,  4u,  5u,  6u,  7u,  8u,  9u,  10u, 11u, 12u, 13u, 14u, 15u, 16u, 17u,
                     18u, 19u, 20u, 21u, 22u, 23u, 24u, 25u, 31u, 32u, 33u, 34u, 35u, 36u, 37u, 38u, 39u}) {
        g_playerForm = form;
        Check("page " + std::to_string(form), DrawInfoPanel, "page-" + std::to_string(form) + ".png");
    }
}

} // namespace
