// The hero's drawing, checked on the record of blits: the blink, the bursts, the death poses, the
// possession overlay and the poses of forms 0 to 5.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "flow/form_params.h"
#include "flow/stage_flow.h"
#include "flow/wipes.h"
#include "hero/player_draw.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "sys/record.h"
#include "sys/window.h"
#include "world/screen_shake.h"

namespace {

constexpr int C2 = PIC_CHARSET_2, C3 = PIC_CHARSET_3, C6 = PIC_CHARSET_6, C7 = PIC_CHARSET_7,
              E2 = PIC_EFFECT_2;
// The sheets a drawing can be traced to. SetUp gives each of them a surface, and a blit from any
// other source is reported as picture -1, so a test for a form on another sheet has to add it
// here.
const int SHEETS[] = {C2, C3, C6, C7, E2, PIC_CHARSET_12, PIC_CHARSET_15};

struct Blit {
    // The picture, then the source rectangle as corner and size. The size is kept rather than the
    // right and bottom edges, so that a frame can be compared with the body it is centred on.
    int picture;
    int left, top, width, height;
    int x, y; // world position (the camera puts world (0, 0) at screen (0, 0))
    // Compares each field, which lets the tests compare whole vectors: the number of blits, their
    // order and every position must agree.
    bool operator==(const Blit&) const = default;
};

// Lets a failed check print its blits in readable form.
std::ostream& operator<<(std::ostream& os, const Blit& b) {
    return os << "{pic " << b.picture << ", (" << b.left << ", " << b.top << ") " << b.width << "x"
              << b.height << " at (" << b.x << ", " << b.y << ")}";
}

std::vector<Blit> Drawn() {
    std::vector<Blit> out;
    // The record keeps the order of drawing, and so does the result: of two blits, the later one
    // lies on top.
    for (const SysBlitRecord& r : g_sysRecord.blits) {
        int picture = -1;
        for (int id : SHEETS)
            if (r.src == g_pictures[id].surface) picture = id;
        // The recorded rectangle has right and bottom edges, so width and height are differences.
        // The position needs no conversion with the camera the fixture sets.
        out.push_back({picture, r.rect.left, r.rect.top, r.rect.right - r.rect.left,
                       r.rect.bottom - r.rect.top, r.x, r.y});
    }
    return out;
}

// The hero's box corner, truncated to (100, 200).
constexpr f64 HX = 100.7, HY = 200.9;

class HeroDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        // The window comes first, then DirectDraw, then the surfaces; TearDown releases DirectDraw
        // before the window. The asserts stop the set-up if either of the first two fails.
        ASSERT_TRUE(SysCreateWindow("hero"));
        ASSERT_TRUE(InitDirectDraw());
        // The frame rectangles checked in these tests reach at most 512 in either direction, so
        // they fit. The content of the surfaces does not matter, since the checks read the
        // recorded blits and not the pixels.
        for (int id : SHEETS) g_pictures[id].surface = SysCreateSurface(640, 640);
        g_cameraX = 319;
        g_cameraY = 239;
        g_shakeOffsetY = 0;
        g_playerForm = FORM_HERO;
        // Has to follow the choice of form, whose values it applies. Tests that change
        // g_playerForm call it again for the same reason.
        ApplyPlayerForm();
        g_playerX = HX;
        g_playerY = HY;
        // The centre of the 28 x 45 hero, 14 and 22 px from his corner. It comes to (114.7,
        // 222.9), which the drawing truncates to (114, 222).
        g_playerCenterX = HX + 14;
        g_playerCenterY = HY + 22;
        g_playerFacing = 1;
        g_playerOnGround = 1;
        g_playerVY = 0;
        g_walkAnimTicks = 0;
        g_invulnerable = 0;
        g_blinkPhase = 0;
        // Recording starts once the surfaces exist, and the record is emptied so that nothing from
        // the set-up stays in it.
        g_sysRecord.enabled = true;
        g_sysRecord.Clear();
    }
    void TearDown() override {
        g_sysRecord.enabled = false;
        ReleaseDirectDraw();
        SysDestroyWindow();
    }
    std::vector<Blit> Draw() {
        // Without this the blits of earlier calls would still be in the result; a test may call
        // Draw many times and gets one frame each time.
        g_sysRecord.Clear();
        DrawPlayer();
        return Drawn();
    }
};

// The 32 px frame is centred on the 28 px body, which puts it 2 px left of the corner: 100 - 2 =
// 98.
const Blit STANDING_RIGHT = {C2, 32, 0, 32, 48, 98, 200};

TEST_F(HeroDrawing, TheBlinkHidesTheHeroOnEveryOtherFrameButNotDuringASequence) {
    EXPECT_EQ(Draw(), std::vector<Blit>{STANDING_RIGHT});
    g_invulnerable = 1;
    g_blinkPhase = 1;
    EXPECT_TRUE(Draw().empty());
    g_blinkPhase = 0;
    EXPECT_EQ(Draw(), std::vector<Blit>{STANDING_RIGHT});
    // In the possession pause the body and the overlay show on every frame.
    g_blinkPhase = 1;
    // The blink phase stays at the value that hid him above, so the two blits show that the pause
    // overrides the blink. The body is drawn first and the overlay on top of it.
    g_possessPause = 1;
    g_freezeTicks = 0;
    EXPECT_EQ(Draw(), (std::vector<Blit>{STANDING_RIGHT, {C2, 72, 384, 48, 48, 90, 163}}));
    // The set-up does not touch the flags of the sequences, so a test that sets one has to clear
    // it, or later tests would draw the wrong sequence.
    g_possessPause = 0;
}

TEST_F(HeroDrawing, TheReleasePauseShowsOnlyTheShrinkingBurst) {
    g_releasePause = 1;
    // Centre (114, 222).
    const Blit bursts[4] = {{E2, 96, 80, 64, 64, 82, 190},
                            {E2, 48, 80, 48, 48, 90, 198},
                            {E2, 16, 80, 32, 32, 98, 206},
                            {E2, 0, 80, 16, 16, 106, 214}};
    for (int t = 0; t < 16; ++t) {
        // A burst lasts two ticks and the four repeat after eight. At 5.5 the index is 5 / 2 = 2,
        // the 32 px burst. The added half shows that the ticks are truncated: 1.5 still belongs to
        // the first burst, where rounding up would give the second.
        g_freezeTicks = t + 0.5;
        EXPECT_EQ(Draw(), std::vector<Blit>{bursts[(t % 8) / 2]}) << t;
    }
    g_releasePause = 0;
}

TEST_F(HeroDrawing, TheDeathPosesFollowTheSequencesTicks) {
    g_playerKilled = 1;
    g_possessPause = 1; // the death wins over the possession
    struct Case {
        f64 ticks;
        u32 facing;
        Blit frame;
    };
    // The times lie on or near the changes of pose: 39.9 still stands and 40.0 falls. The frames
    // differ in width but stay centred on x 114, so 48 px starts at 90 and 64 px at 82. In the
    // falling poses the frame for facing 1 lies 64 px to the right of the one for facing 0; the
    // two rows at 120 show that the last pose ignores the facing.
    const Case cases[] = {
        {39.9, 1, {C2, 32, 0, 32, 48, 98, 200}},    {39.9, 0, {C2, 0, 0, 32, 48, 98, 200}},
        {40.0, 0, {C2, 8, 384, 48, 48, 90, 206}},   {40.0, 1, {C2, 72, 384, 48, 48, 90, 206}},
        {55.0, 1, {C2, 64, 432, 64, 48, 82, 214}},  {65.0, 0, {C2, 0, 480, 64, 32, 82, 227}},
        {100.0, 1, {C2, 64, 480, 64, 32, 82, 227}}, {102.0, 1, {C2, 64, 336, 32, 48, 98, 200}},
        {120.0, 0, {C2, 64, 336, 32, 48, 98, 200}}, {120.0, 1, {C2, 64, 336, 32, 48, 98, 200}},
    };
    for (const Case& c : cases) {
        g_freezeTicks = c.ticks;
        g_playerFacing = c.facing;
        EXPECT_EQ(Draw(), std::vector<Blit>{c.frame}) << c.ticks << " facing " << c.facing;
    }
    // While the wipe closes, the last pose is held whatever the ticks say; 10 would otherwise give
    // the standing pose.
    g_wipeOutActive = 1;
    g_freezeTicks = 10;
    EXPECT_EQ(Draw(), (std::vector<Blit>{{C2, 64, 336, 32, 48, 98, 200}}));
    g_wipeOutActive = 0;
    g_playerKilled = 0;
    g_possessPause = 0;
    // A fall draws nothing, with neither a body nor a death pose.
    g_playerFell = 1;
    EXPECT_TRUE(Draw().empty());
    g_playerFell = 0;
}

TEST_F(HeroDrawing, ThePossessionOverlayShowsTheGhostSinkingThenTheBurst) {
    g_playerForm = FORM_DEVIL_KID;
    ApplyPlayerForm();
    // The centre is set by hand for the 16 x 30 kid: 8 and 15 px from the corner, truncated to
    // (108, 215).
    g_playerCenterX = HX + 8;
    g_playerCenterY = HY + 15;
    g_possessPause = 1;
    // The 32 px frame is centred on the body: 108 - 16 = 92.
    const Blit body = {C2, 160, 0, 32, 40, 92, 192};
    struct Case {
        f64 ticks;
        Blit overlay;
    };
    // The ghost's frames are centred on x 114, 14 px from the corner as for his own body, while
    // the burst uses the kid's centre (108, 215). The poses of the first ticks come back in
    // reverse but lower: the frame of 6.0 returns at 23.0, 6 px further down. From 30 on the burst
    // follows the release's rule: (30 % 8) / 2 = 3 gives 16 px, and 32 starts again at 64 px.
    const Case cases[] = {
        {5.9, {C2, 72, 384, 48, 48, 90, 163}},   {6.0, {C2, 64, 432, 64, 48, 82, 164}},
        {17.0, {C2, 64, 480, 64, 32, 82, 166}},  {23.0, {C2, 64, 432, 64, 48, 82, 170}},
        {29.99, {C2, 72, 384, 48, 48, 90, 176}}, {30.0, {E2, 0, 80, 16, 16, 100, 207}},
        {32.0, {E2, 96, 80, 64, 64, 76, 183}},
    };
    for (const Case& c : cases) {
        g_freezeTicks = c.ticks;
        EXPECT_EQ(Draw(), (std::vector<Blit>{body, c.overlay})) << c.ticks;
    }
    // A form outside 0 to 25 draws no body but still the overlay.
    g_playerForm = 31;
    // The overlay is the same as for the kid at this time, so it does not depend on a body having
    // been drawn.
    g_freezeTicks = 0;
    EXPECT_EQ(Draw(), (std::vector<Blit>{{C2, 72, 384, 48, 48, 90, 163}}));
    g_possessPause = 0;
}

TEST_F(HeroDrawing, TheHealingBurstFollowsTheBody) {
    g_healing = 1;
    // The burst is drawn after the body and centred on (114, 222): 114 - 24 = 90 and 222 - 24 =
    // 198.
    g_freezeTicks = 2;
    EXPECT_EQ(Draw(), (std::vector<Blit>{STANDING_RIGHT, {E2, 112, 0, 48, 48, 90, 198}}));
    g_healing = 0;
}

// One pose: the state that selects it and the frame it draws.
struct Pose {
    // Printed with a failed check, since the rows share one loop.
    const char* name;
    u32 form;
    // On the ground the speed does not choose the pose: rows with vy 200 still stand or walk,
    // although in the air the hero falls from just above 100.
    bool ground;
    // The speed picks rising, top or falling, with limits that differ by form: the hero still
    // shows the top at 100 and falls at 100.5, the muscle builder changes between 80 and 81. The
    // hero's walk ticks 10, 30, 60 and 99.9 give phases 1 to 4, and 160 gives phase 3 again, as 60
    // does. His air ticks repeat after 100 too: 124 counts as 24 and falls in phase 0, 99 in the
    // last.
    f64 vy, walk, air;
    // 0 looks left and 1 right.
    u32 facing;
    // The hurt pose wins over a throw: the devil kid with 9 ticks on his form timer still draws
    // the hurt frame.
    u8 hurt = 0, attack = 0;
    // The step of the attack, read together with the attack flag. One the form does not know draws
    // nothing, as the last row shows with 7.
    u32 sub = 0;
    // The action ticks choose the frame within an attack. The form ticks count down after a shot:
    // 9 is 3 ticks after it and 4 is 8 ticks after, so they start from 12.
    f64 action = 0, formTicks = 0;
    // From the eighth flap the vampire looks tired: hovering at -40, 7 flaps use the frame at top
    // 120 and 8 the one at 280.
    i32 flaps = 0;
    // The hopper's air jump has its own rising frame, which needs this flag and a speed of -200 or
    // faster upward. At -199, or at -300 without the flag, the ordinary frame is drawn.
    u8 airUsed = 0;
    // The expected blit; a negative picture means that nothing may be drawn. It comes last, so a
    // row has to spell out the fields before it.
    Blit frame = {};
};

// The frame offsets are applied to the corner (100, 200).
const Pose POSES[] = {
    // The bare hero.
    {"hero hurt", 0, true, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, {C2, 0, 336, 32, 48, 98, 200}},
    {"hero top of the jump at 100",
     0,
     false,
     100,
     0,
     60,
     1,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     {C2, 32, 0, 32, 48, 98, 200}},
    {"hero top of the jump at -100",
     0,
     false,
     -100,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     {C2, 0, 0, 32, 48, 98, 200}},
    {"hero falling at 100.5", 0, false, 100.5, 0, 60, 1, 0, 0, 0, 0, 0, 0, 0, {C2, 72, 240, 48, 43, 90, 200}},
    {"hero falling, phase 0", 0, false, 300, 0, 124, 0, 0, 0, 0, 0, 0, 0, 0, {C2, 8, 144, 48, 43, 90, 200}},
    {"hero falling, last phase", 0, false, 300, 0, 99, 0, 0, 0, 0, 0, 0, 0, 0, {C2, 8, 288, 48, 43, 90, 200}},
    {"hero rising", 0, false, -101, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, {C2, 96, 0, 32, 49, 98, 200}},
    {"hero walking left, phase 1", 0, true, 200, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, {C2, 0, 48, 32, 48, 98, 200}},
    {"hero walking right, phase 2",
     0,
     true,
     200,
     30,
     0,
     1,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     {C2, 32, 96, 32, 48, 98, 200}},
    {"hero walking left, phase 3",
     0,
     true,
     200,
     160,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     {C2, 64, 49, 32, 47, 98, 201}},
    {"hero walking right, phase 3",
     0,
     true,
     200,
     60,
     0,
     1,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     {C2, 64, 96, 32, 48, 98, 200}},
    {"hero walking left, phase 4",
     0,
     true,
     200,
     99.9,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     {C2, 96, 49, 32, 47, 98, 201}},
    // The devil kid.
    {"devil kid standing", 1, true, 200, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, {C2, 160, 0, 32, 40, 92, 192}},
    {"devil kid walking", 1, true, 200, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, {C2, 128, 80, 32, 40, 92, 192}},
    {"devil kid rising", 1, false, -300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {C2, 192, 0, 32, 40, 92, 192}},
    {"devil kid falling", 1, false, 300, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, {C2, 224, 80, 32, 40, 92, 192}},
    {"devil kid 3 ticks after a shot",
     1,
     true,
     200,
     0,
     0,
     1,
     0,
     0,
     0,
     0,
     9,
     0,
     0,
     {C2, 160, 160, 32, 40, 92, 192}},
    {"devil kid 8 ticks after a shot",
     1,
     false,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     4,
     0,
     0,
     {C2, 192, 320, 32, 40, 92, 192}},
    {"devil kid hurt while throwing",
     1,
     true,
     0,
     0,
     0,
     1,
     1,
     0,
     0,
     0,
     9,
     0,
     0,
     {C2, 160, 120, 32, 40, 92, 192}},
    // The spring hopper.
    {"hopper attack at 5", 2, true, 0, 0, 0, 0, 0, 1, 0, 5, 0, 0, 0, {C2, 256, 360, 64, 72, 61, 183}},
    {"hopper attack at 9", 2, true, 0, 0, 0, 1, 0, 1, 0, 9, 0, 0, 0, {C2, 448, 0, 64, 72, 93, 183}},
    {"hopper attack late", 2, true, 0, 0, 0, 1, 0, 1, 0, 18, 0, 0, 0, {C2, 320, 432, 64, 72, 93, 183}},
    {"hopper rising at -200 after the air jump",
     2,
     false,
     -200,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     1,
     {C2, 320, 0, 32, 72, 93, 183}},
    {"hopper rising at -199 after the air jump",
     2,
     false,
     -199,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     1,
     {C2, 320, 72, 32, 72, 93, 183}},
    {"hopper rising at -300 before it",
     2,
     false,
     -300,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     {C2, 320, 72, 32, 72, 93, 183}},
    {"hopper standing", 2, true, 200, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, {C2, 288, 144, 32, 72, 93, 183}},
    {"hopper hopping phase 6", 2, true, 200, 36, 0, 0, 0, 0, 0, 0, 0, 0, 0, {C2, 256, 288, 32, 72, 93, 183}},
    {"hopper hurt", 2, false, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, {C2, 352, 288, 32, 72, 93, 183}},
    // The lizard man.
    {"lizard standing", 3, true, 200, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, {C3, 48, 0, 48, 64, 89, 186}},
    {"lizard walking phase 3", 3, true, 200, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, {C3, 0, 128, 48, 64, 89, 186}},
    {"lizard falling", 3, false, 101, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, {C3, 96, 192, 64, 64, 81, 186}},
    {"lizard throwing in the air",
     3,
     false,
     -400,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     6,
     0,
     0,
     {C3, 352, 64, 64, 64, 81, 186}},
    {"lizard throwing, walk phase 1",
     3,
     true,
     200,
     10,
     0,
     1,
     0,
     0,
     0,
     0,
     10,
     0,
     0,
     {C3, 224, 192, 64, 64, 81, 186}},
    {"lizard throwing, walk phase 3",
     3,
     true,
     200,
     60,
     0,
     0,
     0,
     0,
     0,
     0,
     2,
     0,
     0,
     {C3, 288, 128, 64, 64, 81, 186}},
    {"lizard throwing, standing",
     3,
     true,
     200,
     0,
     0,
     1,
     0,
     0,
     0,
     0,
     5,
     0,
     0,
     {C3, 160, 256, 64, 64, 81, 186}},
    {"lizard hurt", 3, true, 0, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0, {C3, 0, 384, 48, 64, 89, 186}},
    // The vampire kid.
    {"vampire eight flaps hovering at -40",
     4,
     false,
     -40,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     8,
     0,
     {C3, 416, 280, 48, 40, 84, 192}},
    {"vampire seven flaps hovering at -40",
     4,
     false,
     -40,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     7,
     0,
     {C3, 416, 120, 48, 40, 84, 192}},
    {"vampire flapping up", 4, false, -300, 0, 0, 1, 0, 0, 0, 0, 0, 3, 0, {C3, 464, 240, 48, 40, 84, 192}},
    {"vampire tired flapping up",
     4,
     false,
     -300,
     0,
     0,
     1,
     0,
     0,
     0,
     0,
     0,
     9,
     0,
     {C3, 464, 320, 48, 40, 84, 192}},
    {"vampire falling after flaps",
     4,
     false,
     201,
     0,
     0,
     1,
     0,
     0,
     0,
     0,
     0,
     2,
     0,
     {C3, 464, 200, 48, 40, 84, 192}},
    {"vampire top, no flap", 4, false, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, {C3, 464, 160, 48, 40, 84, 192}},
    {"vampire walking", 4, true, 200, 70, 0, 1, 0, 0, 0, 0, 0, 0, 0, {C3, 464, 80, 48, 40, 84, 192}},
    // The muscle builder.
    {"muscle charge phase 2", 5, true, 0, 0, 0, 1, 0, 1, 0, 5, 0, 0, 0, {C7, 128, 112, 128, 112, 60, 182}},
    {"muscle rebound", 5, true, 0, 0, 0, 0, 0, 1, 1, 3, 0, 0, 0, {C7, 0, 0, 128, 112, 60, 182}},
    {"muscle wind-up after 10 ticks",
     5,
     false,
     0,
     0,
     0,
     1,
     0,
     1,
     2,
     10,
     0,
     0,
     0,
     {C6, 320, 112, 96, 112, 76, 172}},
    {"muscle landing", 5, true, 0, 0, 0, 0, 0, 1, 4, 3, 0, 0, 0, {C6, 416, 112, 96, 112, 76, 182}},
    {"muscle hop rising", 5, false, -10, 0, 0, 0, 0, 1, 5, 3, 0, 0, 0, {C6, 320, 224, 128, 112, 60, 182}},
    {"muscle hop falling right", 5, false, 10, 0, 0, 1, 0, 1, 5, 3, 0, 0, 0, {C6, 416, 0, 96, 112, 76, 182}},
    {"muscle falling", 5, false, 81, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {C6, 256, 336, 128, 112, 60, 182}},
    {"muscle top", 5, false, 80, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, {C6, 128, 336, 128, 112, 60, 182}},
    {"muscle walking phase 1", 5, true, 200, 20, 0, 1, 0, 0, 0, 0, 0, 0, 0, {C6, 224, 112, 96, 112, 76, 182}},
    {"muscle hurt", 5, true, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, {C7, 128, 0, 128, 112, 60, 182}},
    // A sub-state the rule does not list draws no body.
    {"muscle unknown attack", 5, true, 0, 0, 0, 1, 0, 1, 7, 3, 0, 0, 0, {-1, 0, 0, 0, 0, 0, 0}},
};

TEST_F(HeroDrawing, EachPoseOfFormsZeroToFiveDrawsItsFrame) {
    for (const Pose& p : POSES) {
        // The loop writes each input field of the row to its global, so no pose inherits a flag or
        // timer from the row before. A field added to Pose has to be written here too.
        g_playerForm = p.form;
        ApplyPlayerForm();
        // Set after the form is applied, so each frame is measured from the same corner (100,
        // 200).
        g_playerX = HX;
        g_playerY = HY;
        g_playerOnGround = p.ground;
        g_playerVY = p.vy;
        g_walkAnimTicks = p.walk;
        g_airAnimTicks = p.air;
        g_playerFacing = p.facing;
        g_playerHurt = p.hurt;
        g_attackActive = p.attack;
        g_formSubState = p.sub;
        g_actionTicks = p.action;
        g_formTicks = p.formTicks;
        g_flapCount = p.flaps;
        g_airAbilityUsed = p.airUsed;
        const std::vector<Blit> drawn = Draw();
        // Here an empty record is the right result; a blit with picture -1 would be a drawing from
        // an unlisted sheet and fails the check.
        if (p.frame.picture < 0) {
            EXPECT_TRUE(drawn.empty()) << p.name;
        } else {
            EXPECT_EQ(drawn, std::vector<Blit>{p.frame}) << p.name;
        }
    }
}

TEST_F(HeroDrawing, LaterFormsAreDrawnByTheirOwnFrameRules) {
    g_playerForm = FORM_GUARDIAN; // the spear, then the body over it
    ApplyPlayerForm();
    // The order is part of the check: the spear's blit comes first, so the body covers it where
    // they overlap.
    EXPECT_EQ(Draw(), (std::vector<Blit>{{PIC_CHARSET_12, 472, 128, 16, 128, 122, 132},
                                         {PIC_CHARSET_12, 64, 0, 64, 72, 80, 189}}));
    // The tank is a single blit from its own sheet, 96 x 64 for a body of 40 x 48.
    g_playerForm = FORM_KID_TANK;
    ApplyPlayerForm();
    EXPECT_EQ(Draw(), (std::vector<Blit>{{PIC_CHARSET_15, 96, 0, 96, 64, 76, 192}}));
}

} // namespace
