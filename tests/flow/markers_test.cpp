// Markers: what pressing up in front of a signboard, the goal gate or a door starts, and how they
// are drawn.
#include <gtest/gtest.h>

#include <vector>

#include "flow/markers.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "platform/buttons.h"
#include "platform/display.h"
#include "support/harness.h"
#include "sys/record.h"
#include "view/pause_control.h"
#include "view/sign_window.h"
#include "world/screen_shake.h"

namespace {

// Both are multiples of the 32-pixel tile: column 10, row 20.
constexpr i32 MX = 320, MY = 640; // where the markers of these tests stand

// The leading 1 marks the entry as present. The other entries keep what they hold, so tests that
// walk through several indexes empty the array first.
void Place(int index, i32 x = MX, i32 y = MY) {
    g_markers[index] = Marker{1, x, y};
}

// The hero on the ground, ready, pressing up, with his centre dx right of the marker's left edge
// and the top of his lowest tile row dy below the marker's top.
void PressUpAt(i32 dx, i32 dy = 0) {
    // The box is 28 x 45. Half the width gives the left edge, and the top is chosen so that the
    // feet stand on the bottom of the tile row: for dy = 0 the top is 640 + 32 - 45 = 627 and the
    // bottom 672.
    g_playerWidth = 28;
    g_playerHeight = 45;
    g_playerCenterX = MX + dx;
    g_playerX = g_playerCenterX - 14;
    g_playerY = MY + dy + 32 - 45;
    g_playerOnGround = 1;
    g_gravityNormal = 1;
    g_playerActing = 0;
    g_stageFrozen = 0;
    g_paused = 0;
    // Pressed with held still 0 is a press that began in this frame.
    g_buttonPressed[BUTTON_UP] = 1;
    g_buttonHeld[BUTTON_UP] = 0;
}

TEST(Markers, DoorIsInReachFrom8To56PixelsAndOneRowUpOrDown) {
    struct Case {
        i32 dx, dy;
        bool enters;
    };
    // Each limit is tested on both sides and belongs to the reach. The marker is 64 pixels wide,
    // so 8 to 56 leaves out 8 pixels at either end; up and down, 32 pixels still count and 33 do
    // not.
    const Case cases[] = {
        {8, 0, true},   {7, 0, false},   {56, 0, true},   {57, 0, false},
        {30, 32, true}, {30, 33, false}, {30, -32, true}, {30, -33, false},
    };
    for (const Case& c : cases) {
        Place(MARKER_DOOR_FIRST);
        g_doorNumber = 0;
        PressUpAt(c.dx, c.dy);
        CheckMarkers();
        EXPECT_EQ(g_doorNumber, c.enters ? 1u : 0u) << c.dx << "," << c.dy;
        EXPECT_EQ(g_signIndex, c.enters ? MARKER_DOOR_FIRST : -1) << c.dx << "," << c.dy;
    }
}

TEST(Markers, NothingHappensUnlessUpIsPressedOnTheGroundAndFree) {
    struct Case {
        const char* what;
        // The lambdas capture nothing, so they convert to this plain function pointer.
        void (*spoil)();
    };
    const Case cases[] = {
        {"up held from an earlier frame",
         [] {
             g_buttonPressed[BUTTON_UP] = 0;
             g_buttonHeld[BUTTON_UP] = 1;
         }},
        {"in the air", [] { g_playerOnGround = 0; }},
        {"attacking", [] { g_playerActing = 1; }},
        {"gravity reversed", [] { g_gravityNormal = 0; }},
        {"stage frozen", [] { g_stageFrozen = 1; }},
        {"paused", [] { g_paused = 1; }},
    };
    for (const Case& c : cases) {
        Place(MARKER_DOOR_FIRST);
        // A signboard stands on the same spot as the door, so one call shows that neither of them
        // reacts.
        Place(3, MX, MY);
        g_doorNumber = 0;
        g_signWindowOpen = 0;
        // A leftover index: CheckMarkers must set it to -1 even when the press does not count.
        g_signIndex = 5;
        PressUpAt(30);
        // This has to follow PressUpAt, which sets the same variables to their good values and
        // would undo it.
        c.spoil();
        CheckMarkers();
        EXPECT_EQ(g_doorNumber, 0u) << c.what;
        EXPECT_EQ(g_signWindowOpen, 0) << c.what;
        EXPECT_EQ(g_signIndex, -1) << c.what;
    }
}

TEST(Markers, UpAtASignboardOpensTheWindowWithItsNumber) {
    Place(4);
    // Leftovers of an earlier window; opening has to start both again from 0.
    g_signWindowTicks = 12;
    g_signWindowState = 2;
    PressUpAt(30);
    CheckMarkers();
    EXPECT_EQ(g_signWindowOpen, 1);
    EXPECT_EQ(g_signWindowTicks, 0.0);
    EXPECT_EQ(g_signWindowState, 0u);
    EXPECT_EQ(g_signIndex, 4);
    EXPECT_EQ(g_doorNumber, 0u);
}

TEST(Markers, GoalGateClearsTheStageAndAdvancesOnAFirstClear) {
    struct Case {
        u32 stage, highest;
        u32 stageAfter, highestAfter;
    };
    // A stage counts as a first clear when it lies above the highest one. Stage 5 with highest 4
    // makes 5 the highest and moves the map to 6, while stage 42 raises the highest to 42 but
    // leaves the map where it is.
    const Case cases[] = {
        {5, 4, 6, 5},                       // first clear: the map moves on
        {1, 0, 2, 1},     {42, 41, 42, 42}, // after 42 the map stays
        {50, 49, 50, 50},                   // 50 is the last
        {3, 10, 3, 10},                     // cleared before: nothing changes
    };
    for (const Case& c : cases) {
        Place(MARKER_GOAL);
        g_stage = c.stage;
        g_highestStage = c.highest;
        g_stageCleared = 0;
        // A leftover count, which must be back at 0 whether or not the stage was cleared before.
        g_clearTicks = 33;
        PressUpAt(30);
        CheckMarkers();
        EXPECT_EQ(g_stageCleared, 1) << c.stage;
        EXPECT_EQ(g_clearTicks, 0.0) << c.stage;
        EXPECT_EQ(g_stage, c.stageAfter) << c.stage;
        EXPECT_EQ(g_highestStage, c.highestAfter) << c.stage;
    }
}

TEST(Markers, DoorMarkersGiveDoorNumbers1To15) {
    for (int index = MARKER_DOOR_FIRST; index <= MARKER_DOOR_LAST; ++index) {
        // Markers on the same spot all act, so the earlier doors are taken away and the number
        // comes from one marker alone.
        for (Marker& m : g_markers) m = Marker{};
        Place(index);
        g_doorNumber = 0;
        PressUpAt(30);
        CheckMarkers();
        // Door markers start at index 16, so 16 gives door 1 and 30 gives door 15; 0 is left to
        // mean that no door was entered.
        EXPECT_EQ(g_doorNumber, u32(index - 15)) << index;
    }
}

TEST(Markers, SixKeyDoorOpensOnlyWithSixKeysAndTakesThemAll) {
    Place(MARKER_KEY_DOOR);
    // Five of the six keys: the door must stay shut and must not use up any of them.
    for (int k = 0; k < 5; ++k) g_keyTaken[k] = 1;
    g_keyCount = 5;
    g_keyCollected = 1;
    PressUpAt(30);
    CheckMarkers();
    EXPECT_EQ(g_doorNumber, 0u);
    EXPECT_EQ(g_keyCount, 5u);
    EXPECT_EQ(g_keyDoorOpened, 0);

    g_keyTaken[5] = 1;
    g_keyCount = 6;
    // A leftover count that opening the door has to restart from 0.
    g_keyDoorTicks = 40;
    PressUpAt(30);
    CheckMarkers();
    // The number after the fifteen ordinary doors.
    EXPECT_EQ(g_doorNumber, 16u);
    EXPECT_EQ(g_keyCount, 0u);
    EXPECT_EQ(g_keyCollected, 0);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(g_keyTaken[k], 0) << k;
    EXPECT_EQ(g_keyDoorOpened, 1);
    EXPECT_EQ(g_keyDoorTicks, 0.0);
    EXPECT_EQ(g_shakeAmplitude, 2);
    EXPECT_EQ(g_shakeDuration, 30);
}

TEST(Markers, OverlappingMarkersAllActAndTheLastGivesTheIndex) {
    Place(2);
    // The third door, so door number 3. Its index is higher than that of the signboard, and
    // g_signIndex ends up with the later of the two while both effects remain.
    Place(MARKER_DOOR_FIRST + 2);
    PressUpAt(30);
    CheckMarkers();
    EXPECT_EQ(g_signWindowOpen, 1);
    EXPECT_EQ(g_doorNumber, 3u);
    EXPECT_EQ(g_signIndex, MARKER_DOOR_FIRST + 2);
}

TEST(Markers, AbsentMarkersDoNothing) {
    // In reach by its coordinates but with the present flag at 0, so the flag alone decides.
    g_markers[MARKER_DOOR_FIRST] = Marker{0, MX, MY};
    PressUpAt(30);
    CheckMarkers();
    EXPECT_EQ(g_doorNumber, 0u);
    EXPECT_EQ(g_signIndex, -1);
}

class MarkerDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(harness::Boot(harness::TempFolder("markers-draw")));
        // Empty surfaces are enough: the tests compare which surface and which rectangle a blit
        // used, not its pixels.
        g_pictures[PIC_SPRITES_1].surface = SysCreateSurface(512, 512);
        g_pictures[PIC_CHARSET_1].surface = SysCreateSurface(512, 512);
        // The marker at MX, MY is drawn at screen (319, 239) with the camera on it.
        g_cameraX = MX;
        g_cameraY = MY;
        g_sysRecord.Clear();
        g_sysRecord.enabled = true;
    }
    // The record also holds blits that put nothing on the screen; these are filtered out here.
    std::vector<SysBlitRecord> Drawn() {
        std::vector<SysBlitRecord> drawn;
        for (const SysBlitRecord& b : g_sysRecord.blits)
            if (b.drawn) drawn.push_back(b);
        return drawn;
    }
};

TEST_F(MarkerDrawing, EachKindShowsItsPicture) {
    struct Case {
        int index;
        u8 keyDoorOpened;
        SysRect source;
    };
    // Signboards 0 and 14 share one picture and doors 16 and 29 another, while marker 30 has its
    // own. The six-key door 31 changes to the ordinary door picture once it is open.
    const Case cases[] = {
        {0, 0, {0, 384, 64, 448}},     {14, 0, {0, 384, 64, 448}},    {16, 0, {320, 384, 384, 448}},
        {29, 0, {320, 384, 384, 448}}, {30, 0, {256, 384, 320, 448}}, {31, 0, {192, 384, 256, 448}},
        {31, 1, {320, 384, 384, 448}},
    };
    for (const Case& c : cases) {
        for (Marker& m : g_markers) m = Marker{};
        Place(c.index);
        g_keyDoorOpened = c.keyDoorOpened;
        g_sysRecord.Clear();
        DrawMarkers();
        const auto drawn = Drawn();
        ASSERT_EQ(drawn.size(), 1u) << c.index;
        EXPECT_EQ(drawn[0].src, g_pictures[PIC_SPRITES_1].surface) << c.index;
        EXPECT_EQ(drawn[0].rect.left, c.source.left) << c.index;
        EXPECT_EQ(drawn[0].rect.top, c.source.top) << c.index;
        EXPECT_EQ(drawn[0].rect.right, c.source.right) << c.index;
        EXPECT_EQ(drawn[0].x, 319) << c.index;
        // The picture is 64 pixels tall and the marker's row 32, so it starts one row higher and
        // both end at the same bottom edge, 239 + 32.
        EXPECT_EQ(drawn[0].y, 239 - 32) << c.index;
    }
}

TEST_F(MarkerDrawing, GoalGateLightsRunAlongThePosts) {
    Place(MARKER_GOAL);
    g_clockTicks = 8.5; // q = (8 mod 32) / 8 = 1
    DrawMarkers();
    const auto drawn = Drawn();
    // An ASSERT, because the checks below index the list. The order of drawing is fixed: 0 the
    // gate, 1 the top light, 2 to 7 the left post, 8 to 13 the right post.
    ASSERT_EQ(drawn.size(), 14u); // the gate, the top light, twelve post lights
    EXPECT_EQ(drawn[0].x, 319 - 8);
    EXPECT_EQ(drawn[0].y, 239 - 48);
    EXPECT_EQ(drawn[0].rect.left, 216);
    EXPECT_EQ(drawn[0].rect.top, 416);
    EXPECT_EQ(drawn[1].rect.top, 344); // 320 + 24q
    EXPECT_EQ(drawn[1].rect.bottom, 368);
    // Left post from the top down: k = 0 shows cell (0 + 1) mod 4, k = 3 cell 0; the right post the same.
    EXPECT_EQ(drawn[2].x, 319 - 1);
    EXPECT_EQ(drawn[2].y, 239 - 24);
    // Cells are 8 pixels wide from 224 on, so cell 1 starts at 224 + 8 = 232.
    EXPECT_EQ(drawn[2].rect.left, 232);
    EXPECT_EQ(drawn[5].rect.left, 224);
    // Entry 7 is k = 5, the lowest light of the left post: -24 + 5 * 8 = 16.
    EXPECT_EQ(drawn[7].y, 239 + 16);
    EXPECT_EQ(drawn[8].x, 319 + 57);
    EXPECT_EQ(drawn[8].rect.left, 232);
}

TEST_F(MarkerDrawing, OnlyMarkersNearTheCameraAreDrawn) {
    // The bounds are strict: x within 12 tiles left and 10 right. A marker 10 tiles right would
    // still show its first column on the screen.
    struct Case {
        i32 x, y;
        bool drawn;
    };
    // One pixel decides on each side: 383 to the left passes and 384 does not, 319 to the right
    // passes and 320 does not.
    const Case cases[] = {
        {MX - 12 * 32 + 1, MY, true}, {MX - 12 * 32, MY, false}, {MX + 10 * 32 - 1, MY, true},
        {MX + 10 * 32, MY, false},    {MX, MY + 8 * 32, true},
    };
    for (const Case& c : cases) {
        for (Marker& m : g_markers) m = Marker{};
        Place(0, c.x, c.y);
        g_sysRecord.Clear();
        DrawMarkers();
        // All recorded blits are counted, not just the visible ones. The first case lands at x =
        // 319 - 383 = -64, so its 64 columns end just off the screen, yet the marker must still be
        // handed on for drawing.
        EXPECT_EQ(g_sysRecord.blits.size(), c.drawn ? 1u : 0u) << c.x << "," << c.y;
    }
}

} // namespace
