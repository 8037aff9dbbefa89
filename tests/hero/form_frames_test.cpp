// The body frames of forms 6 to 25: the tables against the design's rows, and what each pose draws,
// checked on the record of blits.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "flow/form_params.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "hero/form_frames.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "platform/buttons.h"
#include "platform/display.h"
#include "sys/record.h"
#include "sys/window.h"
#include "world/shot_ring.h"

namespace {

// A frame as drawn: its sheet, source rectangle and position relative to the truncated box corner.
struct Drawn {
    // Picture id of the sheet, found by comparing the blit's source surface with the pictures
    // listed in SHEETS. It stays -1 when none matches, so a blit from another surface can't equal
    // an expected frame.
    int sheet;
    // Width and height are the recorded rectangle's right minus left and bottom minus top, so the
    // right and bottom edges lie outside the frame: left 352 with w 16 means right 368.
    int left, top, w, h;
    // Offset from the whole-pixel corner (BOX_X, BOX_Y). A dx of -14 stands for a blit at screen x
    // 226, since the camera puts world and screen coordinates on top of each other.
    int dx, dy;
    // Compares all members. EXPECT_EQ on two vectors of frames relies on it, so a new member takes
    // part in every pose check.
    bool operator==(const Drawn&) const = default;
};

// Found by gtest through the argument's namespace, so it has to stay in the same namespace as
// Drawn. Without it a failed comparison prints the raw bytes of the frames.
std::ostream& operator<<(std::ostream& os, const Drawn& d) {
    return os << "{sheet " << d.sheet << ", (" << d.left << ", " << d.top << ") " << d.w << "x" << d.h
              << " at (" << d.dx << ", " << d.dy << ")}";
}

// Whole part of the position RunCases gives the hero, and the origin that recorded blits are
// measured from.
constexpr int BOX_X = 240, BOX_Y = 200;
// The sheets whose blits the tests can name. A form drawing from a further sheet needs its id
// here, or that sheet gets no test surface and its blits can't be identified.
constexpr int SHEETS[] = {PIC_CHARSET_4,  PIC_CHARSET_5,  PIC_CHARSET_8,  PIC_CHARSET_9,  PIC_CHARSET_10,
                          PIC_CHARSET_11, PIC_CHARSET_12, PIC_CHARSET_13, PIC_CHARSET_14, PIC_CHARSET_15,
                          PIC_CHARSET_16, PIC_CHARSET_17, PIC_CHARSET_18, PIC_CHARSET_19, PIC_SPRITES_2};

// Gives DrawFormBody a window, a display and one blank surface per sheet. The pictures' contents
// play no part in the checks; a surface serves as the identity of its sheet, so no two ids may
// share one.
class FormFrames : public ::testing::Test {
  protected:
    void SetUp() override {
        // A failed ASSERT leaves SetUp at once. gtest then skips the test body but still calls
        // TearDown, which therefore has to cope with a half-finished setup.
        ASSERT_TRUE(SysCreateWindow("frames"));
        ASSERT_TRUE(InitDirectDraw());
        // 512 x 512 covers the furthest source edges the tests expect, such as left 384 plus width
        // 128 and top 448 plus height 64.
        for (int id : SHEETS) g_pictures[id].surface = SysCreateSurface(512, 512);
        ResetStageState();
        g_cameraX = 319; // world (0, 0) at screen (0, 0)
        g_cameraY = 239;
        g_sysRecord.enabled = true;
    }
    // Undoes SetUp from the end backwards: recording stops before the display and then the window
    // go away. The flag is global and would otherwise stay on for later tests.
    void TearDown() override {
        g_sysRecord.enabled = false;
        ReleaseDirectDraw();
        SysDestroyWindow();
    }
};

// One pose: the state to draw from and the exact list of blits it must give. The list is in
// drawing order, so a later frame lies over an earlier one, and an empty list demands that nothing
// is drawn.
struct PoseCase {
    std::string name;
    u32 form;
    // Runs after the defaults of RunCases (facing left, on the ground, form applied), so a case
    // sets just what differs from them.
    std::function<void()> state; // applied after Become
    std::vector<Drawn> expected;
};

// Rebuilds the state from scratch for each case, draws once and turns the recorded blits into
// Drawn values. No motion or timer is advanced in between, so a case sees exactly the ticks it
// sets.
void RunCases(const std::vector<PoseCase>& cases) {
    for (const PoseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The form is set on both sides of the reset: the reset already runs with the case's form,
        // and ApplyPlayerForm gets it even if the reset changes the variable.
        g_playerForm = c.form;
        ResetStageState();
        g_playerForm = c.form;
        ApplyPlayerForm();
        // The fractions tell truncation from rounding: 240.7 and 200.9 must draw from corner (240,
        // 200). Rounding would give (241, 201) and put every dx and dy that follows the corner off
        // by one.
        g_playerX = BOX_X + 0.7;
        g_playerY = BOX_Y + 0.9;
        g_playerFacing = 0;
        g_playerOnGround = 1;
        // Set again because a stage reset comes before each case. The recorded screen positions
        // equal world positions just with this camera.
        g_cameraX = 319;
        g_cameraY = 239;
        c.state();
        // Cleared right before the draw, so the record holds the blits of this one call and none
        // from the setup or the previous case.
        g_sysRecord.Clear();
        DrawFormBody(c.form);
        std::vector<Drawn> got;
        for (const SysBlitRecord& r : g_sysRecord.blits) {
            // Kept when no listed surface matches. Such a blit still enters the list, so an
            // unexpected extra draw fails the case and isn't silently dropped.
            int sheet = -1;
            for (int id : SHEETS) {
                if (r.src == g_pictures[id].surface) sheet = id;
            }
            got.push_back({sheet, r.rect.left, r.rect.top, r.rect.right - r.rect.left,
                           r.rect.bottom - r.rect.top, r.x - BOX_X, r.y - BOX_Y});
        }
        // Compares number, order and contents of the blits. EXPECT lets the remaining cases run
        // after a mismatch, and the trace above tells which case it was.
        EXPECT_EQ(got, c.expected);
    }
}

// Cases that don't call this face left, the default of RunCases.
void Right() {
    g_playerFacing = 1;
}
// A positive vy moves down the screen and a negative one up. Leaving the ground is part of it
// because the cases start standing, where the speed wouldn't select an air pose.
void Air(f64 vy) {
    g_playerOnGround = 0;
    g_playerVY = vy;
}
// Puts the hero straight into the given tick of a motion without running the motion code. Ticks
// are fractional, which lets a case stand just past a limit, such as 16.5 against 16.
void Attack(u32 subState, f64 ticks) {
    g_playerActing = 1;
    g_attackActive = 1;
    g_formSubState = subState;
    g_actionTicks = ticks;
}

// Short names that keep the expected rows readable. Each of these ids also has to be in SHEETS.
constexpr int C4 = PIC_CHARSET_4, C5 = PIC_CHARSET_5, C8 = PIC_CHARSET_8, C9 = PIC_CHARSET_9,
              C10 = PIC_CHARSET_10, C11 = PIC_CHARSET_11, C12 = PIC_CHARSET_12, C13 = PIC_CHARSET_13,
              C14 = PIC_CHARSET_14, C15 = PIC_CHARSET_15, C16 = PIC_CHARSET_16, C17 = PIC_CHARSET_17,
              C18 = PIC_CHARSET_18, C19 = PIC_CHARSET_19, S2 = PIC_SPRITES_2;

// Compares member by member because the table's row type and Drawn are different types, though
// their members correspond.
bool SameFrame(const HeroFrame& f, const Drawn& d) {
    return f.sheet == d.sheet && f.left == d.left && f.top == d.top && f.w == d.w && f.h == d.h &&
           f.dx == d.dx && f.dy == d.dy;
}

// Every row of a table is filled in (a short initialiser leaves zero rows at its end).
template <typename T, int N> bool AllFilled(const T (&rows)[N]) {
    // A zero width marks a missing row, as the language zero-fills the elements an initialiser
    // leaves out. The row count alone wouldn't show this, since the array keeps its declared size.
    for (const T& row : rows) {
        // Pair tables hold a left and a right frame per row, and both need a width. The branch
        // must be chosen at compile time, because a single frame has no l and r to name.
        if constexpr (std::is_same_v<T, HeroFramePair>) {
            if (row.l.w == 0 || row.r.w == 0) return false;
        } else {
            if (row.w == 0) return false;
        }
    }
    return true;
}

} // namespace

// Checks the tables as data, without drawing: first their sizes, then that no row was left empty,
// then sample rows against literal values. Adding or removing a pose means changing the count here
// as well as the samples whose index moves.
TEST(FormFrameTables, RowCountsAndSampleRowsFollowTheDesign) {
    // Rows as the design lists them, one per frame it names.
    EXPECT_EQ(GUARDIAN_SPEAR_POSE_COUNT, 18); // hurt, 6 thrust, 6 upward, 3 air, ground and its bob
    EXPECT_EQ(GUARDIAN_BODY_POSE_COUNT, 21);  // hurt, 6 thrust, 6 upward, 3 air, stand, 4 walk
    EXPECT_EQ(GUARDIAN_EFFECT_POSE_COUNT, 6);
    EXPECT_EQ(TORCH_FLOWER_POSE_COUNT, 13);
    EXPECT_EQ(OCTO_JELLY_CLING_ROW_COUNT, 12);
    EXPECT_EQ(OCTO_JELLY_POSE_COUNT, 10);
    EXPECT_EQ(AIR_FORCE_KID_POSE_COUNT, 15);
    EXPECT_EQ(YANKEE_MONKEY_LEAP_BAND_COUNT, 8);
    EXPECT_EQ(YANKEE_MONKEY_POSE_COUNT, 15);
    EXPECT_EQ(PIKO_ATTACK_ROW_COUNT, 6);
    EXPECT_EQ(PIKO_POSE_COUNT, 5);
    EXPECT_EQ(PIKO_BLOCK_COUNT, 4);
    EXPECT_EQ(PLASMA_BIT_POSE_COUNT, 8);
    EXPECT_EQ(OCCULT_ANTENNA_POSE_COUNT, 7);
    EXPECT_EQ(ARMY_MANIAC_POSE_COUNT, 13);
    EXPECT_EQ(SALAMANDER_POSE_COUNT, 19);
    EXPECT_EQ(RUNE_PRINCESS_POSE_COUNT, 23);
    EXPECT_EQ(PERSIAN_KNIGHT_POSE_COUNT, 27);
    EXPECT_EQ(SNOW_FLOWER_POSE_COUNT, 12);
    EXPECT_EQ(KID_TANK_POSE_COUNT, 6);
    EXPECT_EQ(KID_TANK_CURSOR_COUNT, 3);
    EXPECT_EQ(GOLDEN_ARMOR_POSE_COUNT, 5);
    EXPECT_EQ(GOLDEN_ARMOR_BALL_ROW_COUNT, 4);
    EXPECT_EQ(HOLOGRAM_SPHERE_POSE_COUNT, 15);
    EXPECT_EQ(LITTLE_DOLL_ROW_COUNT, 10);
    EXPECT_EQ(STAR_KID_SET_COUNT, 4);

    // Takes tables of frames and frame pairs. The plain row and column tables have no width to
    // test, and the ball table has two dimensions; samples further down cover those.
    EXPECT_TRUE(AllFilled(GUARDIAN_SPEAR_FRAMES));
    EXPECT_TRUE(AllFilled(GUARDIAN_BODY_FRAMES));
    EXPECT_TRUE(AllFilled(GUARDIAN_EFFECT_FRAMES));
    EXPECT_TRUE(AllFilled(TORCH_FLOWER_FRAMES));
    EXPECT_TRUE(AllFilled(AIR_FORCE_KID_FRAMES));
    EXPECT_TRUE(AllFilled(YANKEE_MONKEY_LEAP_FRAMES));
    EXPECT_TRUE(AllFilled(YANKEE_MONKEY_FRAMES));
    EXPECT_TRUE(AllFilled(PIKO_ATTACK_FRAMES));
    EXPECT_TRUE(AllFilled(PIKO_FRAMES));
    EXPECT_TRUE(AllFilled(PLASMA_BIT_FRAMES));
    EXPECT_TRUE(AllFilled(OCCULT_ANTENNA_FRAMES));
    EXPECT_TRUE(AllFilled(ARMY_MANIAC_FRAMES));
    EXPECT_TRUE(AllFilled(SALAMANDER_FRAMES));
    EXPECT_TRUE(AllFilled(RUNE_PRINCESS_FRAMES));
    EXPECT_TRUE(AllFilled(PERSIAN_KNIGHT_FRAMES));
    EXPECT_TRUE(AllFilled(SNOW_FLOWER_FRAMES));
    EXPECT_TRUE(AllFilled(KID_TANK_FRAMES));
    EXPECT_TRUE(AllFilled(KID_TANK_CURSOR_FRAMES));
    EXPECT_TRUE(AllFilled(GOLDEN_ARMOR_FRAMES));
    EXPECT_TRUE(AllFilled(HOLOGRAM_SPHERE_FRAMES));

    // First and last rows and a few between.
    EXPECT_TRUE(SameFrame(GUARDIAN_SPEAR_FRAMES[0].r, {C12, 424, 128, 24, 128, 16, -69}));
    // The same row that the thrust case at 16.5 ticks draws. The left and right dx of a guardian
    // row add up to 24 minus the width: -108 here and 4 on the right give -104, which is 24 - 128.
    EXPECT_TRUE(SameFrame(GUARDIAN_SPEAR_FRAMES[GUARDIAN_SPEAR_THRUST_STRETCHED].l,
                          {C12, 256, 352, 128, 32, -108, 12}));
    EXPECT_TRUE(SameFrame(GUARDIAN_SPEAR_FRAMES[GUARDIAN_SPEAR_UP_41].r, {C13, 64, 0, 64, 112, 32, -85}));
    EXPECT_TRUE(
        SameFrame(GUARDIAN_SPEAR_FRAMES[GUARDIAN_SPEAR_GROUND_STEP].r, {C12, 472, 128, 16, 128, 22, -67}));
    EXPECT_TRUE(SameFrame(GUARDIAN_BODY_FRAMES[11].r, {C12, 256, 72, 64, 72, -12, -11}));
    // The index follows from the order of the poses: hurt, 6 thrust, 6 upward and 3 air fill 0 to
    // 15, standing is 16 and the walk is 17 to 20. So 19 is the third walk frame, at sheet row
    // 144.
    EXPECT_TRUE(SameFrame(GUARDIAN_BODY_FRAMES[19].l, {C12, 0, 144, 64, 72, -20, -11}));
    EXPECT_TRUE(SameFrame(GUARDIAN_BODY_FRAMES[20].r, {C12, 64, 0, 64, 72, -20, -11}));
    EXPECT_TRUE(SameFrame(GUARDIAN_EFFECT_FRAMES[5].r, {C13, 256, 96, 64, 96, 40, -101}));
    EXPECT_TRUE(SameFrame(TORCH_FLOWER_FRAMES[12], {C13, 320, 40, 64, 32, -8, -9}));
    // The jelly's tables hold bare sheet rows instead of whole frames, so the samples compare
    // plain numbers.
    EXPECT_EQ(OCTO_JELLY_CLING_ROWS[6], 336);
    EXPECT_EQ(OCTO_JELLY_ROWS[9], 48);
    EXPECT_TRUE(SameFrame(AIR_FORCE_KID_FRAMES[0].r, {C8, 128, 384, 128, 64, -56, -32}));
    EXPECT_TRUE(SameFrame(AIR_FORCE_KID_FRAMES[14].r, {C8, 64, 0, 64, 64, -24, -32}));
    EXPECT_TRUE(SameFrame(YANKEE_MONKEY_LEAP_FRAMES[7].r, {C11, 64, 448, 64, 64, -21, -24}));
    EXPECT_TRUE(SameFrame(YANKEE_MONKEY_FRAMES[0].r, {C10, 352, 0, 64, 48, -28, -11}));
    EXPECT_TRUE(SameFrame(YANKEE_MONKEY_FRAMES[14].l, {C10, 160, 0, 64, 48, -12, -11}));
    EXPECT_TRUE(SameFrame(PIKO_ATTACK_FRAMES[5].l, {C5, 96, 336, 64, 40, -30, 0}));
    EXPECT_EQ(PIKO_BLOCK_ROWS[3], 376);
    EXPECT_TRUE(SameFrame(PLASMA_BIT_FRAMES[7].l, {C5, 416, 0, 64, 64, -17, -24}));
    EXPECT_TRUE(SameFrame(OCCULT_ANTENNA_FRAMES[6].r, {C11, 320, 384, 64, 64, -20, -17}));
    EXPECT_TRUE(SameFrame(ARMY_MANIAC_FRAMES[12].r, {C16, 448, 320, 64, 64, -14, -7}));
    EXPECT_TRUE(SameFrame(SALAMANDER_FRAMES[18].r, {C4, 352, 320, 64, 64, -19, -14}));
    EXPECT_TRUE(SameFrame(RUNE_PRINCESS_FRAMES[0].l, {C9, 96, 80, 48, 80, -14, -31}));
    EXPECT_TRUE(SameFrame(RUNE_PRINCESS_FRAMES[22].r, {C9, 48, 0, 48, 80, -14, -31}));
    EXPECT_TRUE(SameFrame(PERSIAN_KNIGHT_FRAMES[15].r, {C18, 288, 160, 96, 80, -40, -27}));
    EXPECT_TRUE(SameFrame(PERSIAN_KNIGHT_FRAMES[26].l, {C17, 0, 80, 96, 80, -64, -27}));
    EXPECT_TRUE(SameFrame(SNOW_FLOWER_FRAMES[11], {C13, 384, 440, 64, 48, -8, -17}));
    EXPECT_TRUE(SameFrame(KID_TANK_FRAMES[1].r, {C15, 96, 192, 96, 64, -24, -10}));
    EXPECT_TRUE(SameFrame(GOLDEN_ARMOR_FRAMES[0].r, {C19, 288, 320, 96, 160, -28, -23}));
    // Half of 80 in both directions: the offsets of a ball count from the ball's centre, unlike
    // the body frames, whose offsets count from the corner of the hero's box.
    EXPECT_TRUE(SameFrame(GOLDEN_ARMOR_BALL_FRAMES[3][1], {S2, 336, 64, 80, 80, -40, -40}));
    EXPECT_TRUE(SameFrame(HOLOGRAM_SPHERE_FRAMES[14].r, {C10, 336, 352, 48, 40, -10, -17}));
    EXPECT_EQ(LITTLE_DOLL_ROWS[9], 432);
    EXPECT_EQ(LITTLE_DOLL_COLUMNS[1].shotRight, 224);
    // The index starts at 0 while the case names further down count sets from 1, so this is the
    // one they call set 4.
    EXPECT_EQ(STAR_KID_SETS[3].groundColumn, 192);
    EXPECT_EQ(STAR_KID_SETS[3].baseRow, 160);
}

// The layers come in the order spear, body, thrust effect, so the body covers the spear and the
// effect covers both. The cases sit close to the limits where a frame changes; moving a limit by
// one tick should break one of them.
TEST_F(FormFrames, GuardianLayersFollowTheMotion) {
    RunCases({
        {"standing, left",
         FORM_GUARDIAN,
         [] {},
         {{C12, 352, 0, 16, 128, -14, -68}, {C12, 0, 0, 64, 72, -20, -11}}},
        {"walk phase 1 bobs the spear",
         FORM_GUARDIAN,
         [] { g_walkAnimTicks = 10; },
         {{C12, 352, 0, 16, 128, -14, -67}, {C12, 0, 72, 64, 72, -20, -11}}},
        {"walk phase 2",
         FORM_GUARDIAN,
         [] { g_walkAnimTicks = 40; },
         {{C12, 352, 0, 16, 128, -14, -68}, {C12, 0, 0, 64, 72, -20, -11}}},
        {"walk phase 3, right",
         FORM_GUARDIAN,
         [] {
             // The third walk phase lowers the spear by one pixel, dy -67 against -68 when
             // standing, just as the first one does. The second and fourth phases go back to the
             // standing spear and body row 0.
             Right();
             g_walkAnimTicks = 104;
         },
         {{C12, 472, 128, 16, 128, 22, -67}, {C12, 64, 144, 64, 72, -20, -11}}},
        {"walk phase 4",
         FORM_GUARDIAN,
         [] { g_walkAnimTicks = 139.9; },
         {{C12, 352, 0, 16, 128, -14, -68}, {C12, 0, 0, 64, 72, -20, -11}}},
        {"falling, right",
         FORM_GUARDIAN,
         [] {
             Right();
             // One above the limit: 121 gives the falling body at row 360, while exactly 120 in
             // the next case still gives the top frame at row 288.
             Air(121);
         },
         {{C12, 336, 128, 40, 128, 12, -71}, {C12, 64, 360, 64, 72, -20, -11}}},
        {"top at exactly 120",
         FORM_GUARDIAN,
         [] { Air(120); },
         {{C12, 432, 0, 24, 128, -18, -70}, {C12, 0, 288, 64, 72, -20, -11}}},
        {"forward thrust at 16: no effect yet",
         FORM_GUARDIAN,
         [] { Attack(0, 16); },
         {{C12, 256, 384, 128, 32, -92, 12}, {C12, 128, 144, 64, 72, -28, -11}}},
        {"forward thrust at 16.5: stretched with its first effect",
         FORM_GUARDIAN,
         [] { Attack(0, 16.5); },
         {{C12, 256, 352, 128, 32, -108, 12},
          {C12, 128, 216, 64, 72, -28, -11},
          {C13, 128, 192, 96, 64, -116, 4}}},
        {"forward thrust right at 23",
         FORM_GUARDIAN,
         [] {
             Right();
             // Same stretched spear and body as at 16.5, mirrored, but the effect has moved on:
             // its sheet row is 320 instead of 192.
             Attack(0, 23);
         },
         {{C12, 384, 352, 128, 32, 4, 12},
          {C12, 192, 216, 64, 72, -12, -11},
          {C13, 224, 320, 96, 64, 44, 4}}},
        {"upward thrust at 28",
         FORM_GUARDIAN,
         [] { Attack(1, 28); },
         {{C13, 0, 0, 64, 112, -72, -85}, {C12, 256, 0, 64, 72, -28, -11}, {C13, 256, 0, 64, 96, -80, -101}}},
        {"upward thrust at 30: no effect",
         FORM_GUARDIAN,
         [] { Attack(1, 30); },
         {{C13, 0, 0, 64, 112, -72, -85}, {C12, 256, 0, 64, 72, -28, -11}}},
        {"charged thrust at 10 flashes on phase 1",
         FORM_GUARDIAN,
         [] {
             // The flash swaps the sheet and nothing else: both layers take the same rectangles
             // and offsets from C14 that the next case takes from C12. The two pictures must
             // therefore keep the same layout on both sheets.
             Attack(2, 10);
             g_framePhase = 1;
         },
         {{C14, 256, 432, 128, 32, -81, 16}, {C14, 128, 72, 64, 72, -28, -11}}},
        {"charged thrust at 10, phase 0",
         FORM_GUARDIAN,
         [] {
             Attack(2, 10);
             g_framePhase = 0;
         },
         {{C12, 256, 432, 128, 32, -81, 16}, {C12, 128, 72, 64, 72, -28, -11}}},
        {"charged thrust at 20: no flash, no effect",
         FORM_GUARDIAN,
         [] {
             // Phase 1 would flash at tick 10, but by tick 20 the flash is over. The stretched
             // spear appears here without the effect layer that the uncharged thrust adds to it.
             Attack(2, 20);
             g_framePhase = 1;
         },
         {{C12, 256, 352, 128, 32, -108, 12}, {C12, 128, 216, 64, 72, -28, -11}}},
        {"full charge flashes",
         FORM_GUARDIAN,
         [] {
             g_chargeActive = 1;
             // Well above the limit. Together with the next case, where exactly 60 ticks stay on
             // the ordinary sheet, it fixes that the charge has to exceed 60 before it flashes.
             g_chargeTicks = 200;
             g_framePhase = 1;
         },
         {{C14, 352, 0, 16, 128, -14, -68}, {C14, 0, 0, 64, 72, -20, -11}}},
        {"a charge of exactly 60 does not",
         FORM_GUARDIAN,
         [] {
             g_chargeActive = 1;
             g_chargeTicks = 60;
             g_framePhase = 1;
         },
         {{C12, 352, 0, 16, 128, -14, -68}, {C12, 0, 0, 64, 72, -20, -11}}},
        {"hurt, right",
         FORM_GUARDIAN,
         [] {
             Right();
             g_playerHurt = 1;
         },
         {{C12, 424, 128, 24, 128, 16, -69}, {C12, 64, 432, 64, 72, -20, -11}}},
        {"an unlisted sub-state draws nothing", FORM_GUARDIAN, [] { Attack(3, 5); }, {}},
    });
}

// Both forms choose between several air and wall pictures by button and speed. A flower walk timer
// of 160 counts as phase 60, as the walk repeats after 100 ticks.
TEST_F(FormFrames, TorchFlowerAndOctoJelly) {
    RunCases({
        {"flower spraying in the air, either facing",
         FORM_TORCH_FLOWER,
         [] {
             // The flower has one picture for both facings, so turning right must change neither
             // the column at x 320 nor the dx of -8.
             Right();
             Air(0);
             Attack(0, 3);
         },
         {{C13, 320, 352, 64, 48, -8, -17}}},
        {"flower hurt on the ground",
         FORM_TORCH_FLOWER,
         [] { g_playerHurt = 1; },
         {{C13, 320, 312, 64, 40, -8, -17}}},
        {"flower rising at -150 with jump held: rising frame",
         FORM_TORCH_FLOWER,
         [] {
             // The held button doesn't bring in the slow-fall pictures while the flower still
             // rises: row 112 is the rising frame.
             Air(-150);
             g_buttonHeld[BUTTON_JUMP] = 1;
         },
         {{C13, 320, 112, 64, 40, -8, -9}}},
        {"flower slow fall, cycle phase 30",
         FORM_TORCH_FLOWER,
         [] {
             // Falling with the button down and g_jumpHeld clear plays the slow-fall cycle, which
             // runs on the air timer: 30 ticks give row 232.
             Air(103);
             g_buttonHeld[BUTTON_JUMP] = 1;
             g_airAnimTicks = 30;
         },
         {{C13, 320, 232, 64, 40, -8, -9}}},
        {"flower slow fall with the jump still held from the jump",
         FORM_TORCH_FLOWER,
         [] {
             Air(103);
             g_buttonHeld[BUTTON_JUMP] = 1;
             // With this flag set, the falling flower shows row 112, the same picture as when
             // rising, instead of the slow-fall row of the case before.
             g_jumpHeld = 1;
             g_airAnimTicks = 60;
         },
         {{C13, 320, 112, 64, 40, -8, -9}}},
        {"flower falling without the button",
         FORM_TORCH_FLOWER,
         [] { Air(101); },
         {{C13, 320, 192, 64, 40, -8, -9}}},
        {"flower walking phase 80",
         FORM_TORCH_FLOWER,
         [] { g_walkAnimTicks = 80; },
         {{C13, 320, 40, 64, 32, -8, -9}}},
        {"flower walking phase 60",
         FORM_TORCH_FLOWER,
         [] { g_walkAnimTicks = 160; },
         {{C13, 320, 80, 64, 32, -8, -9}}},
        {"jelly on a right wall after climbing down, still, facing left",
         FORM_OCTO_JELLY,
         [] {
             // The wall, not the facing, picks the column of a clinging jelly: the right wall (2)
             // gives x 128 although she faces left, and the left wall (1) gives x 96.
             g_wallCling = 2;
             g_climbUp = 0;
         },
         {{C10, 128, 240, 32, 48, -2, -10}}},
        {"jelly shooting on a left wall, climbing up",
         FORM_OCTO_JELLY,
         [] {
             g_wallCling = 1;
             g_climbUp = 1;
             Attack(0, 2);
         },
         {{C10, 96, 144, 32, 48, -2, -10}}},
        {"jelly climbing up, phase 60",
         FORM_OCTO_JELLY,
         [] {
             // This case doesn't set g_climbUp, so it also depends on the climbing direction that
             // the stage reset leaves behind.
             g_wallCling = 1;
             g_walkAnimTicks = 60;
         },
         {{C10, 96, 96, 32, 48, -2, -10}}},
        {"jelly shooting, right",
         FORM_OCTO_JELLY,
         [] {
             Right();
             Attack(0, 2);
         },
         {{C10, 48, 240, 48, 48, -10, -18}}},
        {"jelly at -130: rising", FORM_OCTO_JELLY, [] { Air(-130); }, {{C10, 0, 144, 48, 48, -10, -18}}},
        {"jelly hurt", FORM_OCTO_JELLY, [] { g_playerHurt = 1; }, {{C10, 0, 192, 48, 48, -10, -18}}},
    });
}

// Most of these pictures depend on g_framePhase as well as the motion, so the cases set the phase
// wherever the picture flickers between two frames.
TEST_F(FormFrames, AirForceKidAndYankeeMonkey) {
    RunCases({
        {"kid hurt shows the ordinary ground frame",
         FORM_AIR_FORCE_KID,
         [] { g_playerHurt = 1; },
         {{C8, 0, 0, 64, 64, -24, -32}}},
        {"kid jet at -50, phase 1",
         FORM_AIR_FORCE_KID,
         [] {
             // The jet flickers between two different body pictures, one for each frame phase; the
             // next case is the same moment with the other phase.
             Air(-50);
             g_glideActive = 1;
             g_framePhase = 1;
         },
         {{C8, 128, 64, 64, 64, -24, -32}}},
        {"kid jet at -50, phase 0",
         FORM_AIR_FORCE_KID,
         [] {
             Air(-50);
             g_glideActive = 1;
             g_framePhase = 0;
         },
         {{C8, 0, 256, 64, 64, -24, -32}}},
        {"kid dash, right, phase 0",
         FORM_AIR_FORCE_KID,
         [] {
             Right();
             // The dash picture is twice as wide but keeps the body's centre: -56 + 64 = 8, the
             // same as -24 + 32 for the ordinary frames.
             Attack(0, 5);
             g_framePhase = 0;
         },
         {{C8, 128, 256, 128, 64, -56, -32}}},
        {"kid coast, phase 1",
         FORM_AIR_FORCE_KID,
         [] {
             Attack(1, 5);
             g_framePhase = 1;
         },
         {{C8, 128, 128, 64, 64, -24, -32}}},
        {"kid walking phase 100",
         FORM_AIR_FORCE_KID,
         [] { g_walkAnimTicks = 100; },
         {{C8, 0, 0, 64, 64, -24, -32}}},
        {"monkey leaping right at exactly -400",
         FORM_YANKEE_MONKEY,
         [] {
             // Sub-state 2 leaps right and 1 leaps left. The hero still faces left here, so the
             // leap's direction, not the facing, chooses the picture.
             Attack(2, 3);
             // Upper edge of the first two speed bands: -400 already belongs to the second, at row
             // 64, while -401 below gives the first, at row 0.
             Air(-400);
             g_framePhase = 1;
         },
         {{C11, 64, 64, 64, 64, -34, -15}}},
        {"monkey leaping right at 600, phase 0",
         FORM_YANKEE_MONKEY,
         [] {
             Attack(2, 3);
             // Fast enough for the last of the eight bands, row 7 * 64 = 448. Phase 0 moves the
             // column 128 to the right, from 64 to 192.
             Air(600);
             g_framePhase = 0;
         },
         {{C11, 192, 448, 64, 64, -21, -24}}},
        {"monkey leaping left at -401, phase 1",
         FORM_YANKEE_MONKEY,
         [] {
             Attack(1, 3);
             Air(-401);
             g_framePhase = 1;
         },
         {{C11, 0, 0, 64, 64, -10, -12}}},
        {"monkey leaping left at 0, phase 0",
         FORM_YANKEE_MONKEY,
         [] {
             Attack(1, 3);
             // At speed 0 the leap is in its fourth band, row 3 * 64 = 192.
             Air(0);
             g_framePhase = 0;
         },
         {{C11, 128, 192, 64, 64, -2, -20}}},
        {"monkey wind-up in the air at tick 1, right",
         FORM_YANKEE_MONKEY,
         [] {
             Right();
             Attack(0, 1);
             // In the air the first wind-up tick shows row 0 of the table, while tick 2 on the
             // ground shows a different picture at sheet row 336.
             Air(0);
         },
         {{C10, 352, 0, 64, 48, -28, -11}}},
        {"monkey wind-up on the ground at tick 2",
         FORM_YANKEE_MONKEY,
         [] { Attack(0, 2); },
         {{C10, 160, 336, 64, 48, -12, -11}}},
        {"monkey hop shows the rising picture",
         FORM_YANKEE_MONKEY,
         [] { Attack(3, 2); },
         {{C10, 160, 144, 64, 48, -12, -11}}},
        {"monkey rebound shows the hurt picture, right",
         FORM_YANKEE_MONKEY,
         [] {
             Right();
             // The rebound borrows the hurt picture at row 288 without g_playerHurt being set,
             // much as the hop borrows the rising picture while on the ground.
             Attack(4, 2);
         },
         {{C10, 224, 288, 64, 48, -28, -11}}},
        {"monkey walking phase 50",
         FORM_YANKEE_MONKEY,
         [] { g_walkAnimTicks = 50; },
         {{C10, 160, 96, 64, 48, -12, -11}}},
    });
}

// Covers poses chosen by something besides speed and walk timer: gravity, a live shot, the number
// of flaps and the shot timer. A walk timer of 0.5 already counts as walking, so just 0 means
// standing.
TEST_F(FormFrames, PikoPlasmaBitAntennaManiacSalamander) {
    RunCases({
        {"piko standing", FORM_PIKO, [] {}, {{C5, 0, 0, 48, 40, -12, -10}}},
        {"piko with a live shot, reversed, walking phase 50",
         FORM_PIKO,
         [] {
             // Reversed gravity together with a live shot uses the last block of rows. It starts
             // at 376, and the walking frame at phase 50 lies one 40-pixel row lower, at 416.
             // Reversed frames also sit at dy 0 instead of -10.
             g_gravityNormal = 0;
             g_playerShotCount = 1;
             g_walkAnimTicks = 50;
         },
         {{C5, 0, 416, 48, 40, -12, 0}}},
        {"piko reversed, falling feet up at -101, right",
         FORM_PIKO,
         [] {
             Right();
             g_gravityNormal = 0;
             // With gravity reversed the meaning of the speed's sign turns round: -101 is a fall,
             // and +100 in the next case is a rise.
             Air(-101);
         },
         {{C5, 208, 296, 48, 40, -12, 0}}},
        {"piko reversed at 100: rise",
         FORM_PIKO,
         [] {
             g_gravityNormal = 0;
             Air(100);
         },
         {{C5, 48, 256, 48, 40, -12, 0}}},
        {"piko throwing, reversed, at 11, with a live shot",
         FORM_PIKO,
         [] {
             g_gravityNormal = 0;
             // The throw has its own table, and this is its last row. The live shot doesn't lead
             // to the shot blocks that the other poses use.
             g_playerShotCount = 1;
             Attack(0, 11);
         },
         {{C5, 96, 336, 64, 40, -30, 0}}},
        {"piko throwing at 5, right",
         FORM_PIKO,
         [] {
             Right();
             Attack(0, 5);
         },
         {{C5, 256, 0, 64, 40, -12, -10}}},
        {"piko hurt with a live shot",
         FORM_PIKO,
         [] {
             // Being hurt doesn't cancel the live-shot variant: the hurt picture comes from row
             // 160, which belongs to the ordinary gravity.
             g_playerHurt = 1;
             g_playerShotCount = 1;
         },
         {{C5, 48, 160, 48, 40, -12, -10}}},
        {"walk timer of 0.5: first quarter, not standing",
         FORM_PLASMA_BIT,
         [] { g_walkAnimTicks = 0.5; },
         {{C5, 320, 48, 48, 48, -9, -16}}},
        {"plasma attack at tick 6: flash over the body",
         FORM_PLASMA_BIT,
         [] { Attack(0, 6); },
         {{C5, 320, 288, 48, 48, -9, -16}, {C5, 416, 0, 64, 64, -17, -24}}},
        {"plasma attack in the air at tick 7: no flash",
         FORM_PLASMA_BIT,
         [] {
             // One tick after the last checked flash. At tick 6 the flash is drawn over the body
             // around the same centre: -17 + 32 and -9 + 24 are both 15.
             Attack(0, 7);
             Air(0);
         },
         {{C5, 320, 240, 48, 48, -9, -16}}},
        {"plasma hovering",
         FORM_PLASMA_BIT,
         [] {
             Right();
             Air(-300);
             // Hovering wins over the upward speed of -300, which would otherwise call for a
             // rising picture.
             g_glideActive = 1;
         },
         {{C5, 368, 192, 48, 48, -9, -16}}},
        {"antenna at 150 before a flap: fall",
         FORM_OCCULT_ANTENNA,
         [] { Air(150); },
         {{C11, 256, 256, 64, 64, -20, -17}}},
        {"antenna at 150 after a flap: stand",
         FORM_OCCULT_ANTENNA,
         [] {
             Air(150);
             // A flap changes how the same speed is read: 150 shows the fall at row 256 before the
             // first flap and the standing picture at row 0 after it.
             g_flapCount = 1;
         },
         {{C11, 256, 0, 64, 64, -20, -17}}},
        {"antenna at -50 after a flap: flap",
         FORM_OCCULT_ANTENNA,
         [] {
             Air(-50);
             g_flapCount = 2;
         },
         {{C11, 256, 320, 64, 64, -20, -17}}},
        {"maniac firing on the ground at 10",
         FORM_ARMY_MANIAC,
         [] { Attack(0, 10); },
         {{C16, 320, 128, 64, 64, -40, -7}}},
        {"maniac firing on the ground right at 25",
         FORM_ARMY_MANIAC,
         [] {
             Right();
             // On the ground the firing frame shifts 8 pixels in the facing direction: -6 against
             // the usual -14 on the right, and -40 against -32 on the left. The air frame in the
             // next case has no shift.
             Attack(0, 25);
         },
         {{C16, 448, 64, 64, 64, -6, -7}}},
        {"maniac firing in the air at 28",
         FORM_ARMY_MANIAC,
         [] {
             Air(0);
             Attack(0, 28);
         },
         {{C16, 320, 192, 64, 64, -32, -7}}},
        {"maniac walking phase 30",
         FORM_ARMY_MANIAC,
         [] { g_walkAnimTicks = 30; },
         {{C16, 256, 0, 64, 64, -32, -7}}},
        {"salamander shot at 8.0: row 64",
         FORM_SALAMANDER,
         [] { g_formTicks = 8.0; },
         {{C4, 160, 64, 64, 64, -19, -14}}},
        {"salamander shot at 4.0 walking phase 60, right",
         FORM_SALAMANDER,
         [] {
             Right();
             // The salamander's shot pose runs on g_formTicks, without any attack motion, and so
             // it can combine with walking.
             g_formTicks = 4.0;
             g_walkAnimTicks = 60;
         },
         {{C4, 288, 320, 64, 64, -19, -14}}},
        {"salamander shot in the air at 9",
         FORM_SALAMANDER,
         [] {
             Air(200);
             g_formTicks = 9;
         },
         {{C4, 352, 0, 64, 64, -19, -14}}},
        {"salamander rising, right",
         FORM_SALAMANDER,
         [] {
             Right();
             Air(-200);
         },
         {{C4, 96, 320, 64, 64, -19, -14}}},
        {"salamander hurt during a shot pose",
         FORM_SALAMANDER,
         [] {
             // Hurt takes precedence over the shot pose. The hurt picture is narrower but has the
             // same centre: -11 + 24 = 13, as -19 + 32 for the shot frames.
             g_playerHurt = 1;
             g_formTicks = 9;
         },
         {{C4, 0, 384, 48, 64, -11, -14}}},
    });
}

// The princess is drawn in up to two layers: in a glide the lower frame goes under the body, in a
// charge the mark goes over it.
TEST_F(FormFrames, RunePrincessAndPersianKnight) {
    RunCases({
        {"princess gliding with vx exactly 0, right",
         FORM_RUNE_PRINCESS,
         [] {
             Right();
             Air(0);
             g_glideActive = 1;
             // Neither forward nor backward, so this fixes which glide picture belongs to a speed
             // of exactly 0.
             g_playerVX = 0;
         },
         {{C9, 320, 384, 64, 32, -22, 25}, {C9, 320, 0, 64, 64, -22, -7}}},
        {"princess gliding against her facing with down held, second column",
         FORM_RUNE_PRINCESS,
         [] {
             Air(0);
             g_glideActive = 1;
             // She faces left and drifts right, which makes this a backward glide. The glide timer
             // of 30 moves the body one column on, from 192 to 256, while the lower frame stays at
             // column 192.
             g_playerVX = 50;
             g_buttonHeld[BUTTON_DOWN] = 1;
             g_glideAnimTicks = 30;
         },
         {{C9, 192, 448, 64, 32, -22, 25}, {C9, 256, 320, 64, 64, -22, -7}}},
        {"princess lower frame kept at exactly 280 hover ticks",
         FORM_RUNE_PRINCESS,
         [] {
             Air(0);
             g_glideActive = 1;
             // The last value at which the lower frame stays solid. From 281 on it is left out on
             // phase 1, as the next case shows, so it blinks as the hover nears its end.
             g_hoverTicks = 280;
             g_framePhase = 1;
             g_buttonHeld[BUTTON_UP] = 1;
         },
         {{C9, 192, 416, 64, 32, -22, 25}, {C9, 192, 64, 64, 64, -22, -7}}},
        {"princess lower frame left out past 280 on phase 1",
         FORM_RUNE_PRINCESS,
         [] {
             Air(0);
             g_glideActive = 1;
             g_hoverTicks = 281;
             g_framePhase = 1;
         },
         {{C9, 192, 0, 64, 64, -22, -7}}},
        {"princess charge mark blinks in the first 16 ticks: phase 0",
         FORM_RUNE_PRINCESS,
         [] {
             Attack(0, 10);
             // During the first 16 ticks the frame phase decides whether the mark is drawn, so on
             // phase 0 the body stands alone whatever the spin timer says.
             g_framePhase = 0;
             g_spinTicks = 9;
         },
         {{C9, 96, 240, 48, 80, -14, -31}}},
        {"princess charge in the air at 10, phase 1",
         FORM_RUNE_PRINCESS,
         [] {
             // In the air the charging body comes from sheet C8, while the mark still comes from
             // C9.
             Air(0);
             Attack(0, 10);
             g_framePhase = 1;
             g_spinTicks = 3;
         },
         {{C8, 256, 0, 48, 80, -14, -31}, {C9, 384, 416, 64, 32, -22, -47}}},
        {"princess charge mark cycles on the spin timer after 16",
         FORM_RUNE_PRINCESS,
         [] {
             Right();
             // Tick 16 is the first one past the blinking, so the mark is drawn without the case
             // setting a frame phase.
             Attack(0, 16);
             g_spinTicks = 10; // mod 12 = 10: row 384
         },
         {{C9, 144, 240, 48, 80, -14, -31}, {C9, 448, 384, 64, 32, -22, -47}}},
        {"princess release at tick 5 on the ground",
         FORM_RUNE_PRINCESS,
         [] { Attack(1, 5); },
         {{C9, 96, 400, 48, 80, -14, -31}}},
        {"princess falling, second frame",
         FORM_RUNE_PRINCESS,
         [] {
             Air(71);
             // The fall has more than one frame; 25 ticks on the air timer select the second.
             g_airAnimTicks = 25;
         },
         {{C9, 96, 0, 48, 80, -14, -31}}},
        {"princess walking phase 70, right",
         FORM_RUNE_PRINCESS,
         [] {
             Right();
             g_walkAnimTicks = 70;
         },
         {{C9, 48, 160, 48, 80, -14, -31}}},
        {"knight slash on the ground at 7 with its arc",
         FORM_PERSIAN_KNIGHT,
         [] { Attack(0, 7); },
         {{C17, 96, 320, 96, 80, -64, -27}, {C17, 384, 320, 96, 80, -64, -27}}},
        {"knight slash in the air at 13, right",
         FORM_PERSIAN_KNIGHT,
         [] {
             Right();
             Air(0);
             // By tick 13 the arc is gone and the body is the only layer, unlike tick 7 on the
             // ground, which draws both with the same size and offset.
             Attack(0, 13);
         },
         {{C18, 192, 240, 96, 80, -16, -27}}},
        {"knight charging at 4: stand frame",
         FORM_PERSIAN_KNIGHT,
         [] { Attack(1, 4); },
         {{C17, 0, 0, 96, 80, -64, -27}}},
        {"knight charging at 35: no flash yet",
         FORM_PERSIAN_KNIGHT,
         [] { Attack(1, 35); },
         {{C18, 0, 320, 96, 80, -64, -27}}},
        {"knight full charge at 1036 flashes",
         FORM_PERSIAN_KNIGHT,
         [] { Attack(1, 1036); },
         {{C18, 96, 0, 96, 80, -64, -27}}},
        {"knight thrust is centred both ways",
         FORM_PERSIAN_KNIGHT,
         [] {
             Right();
             // The thrust frame has the same dx for both facings: -40 lies halfway between the
             // usual -16 on the right and -64 on the left.
             Attack(2, 4);
         },
         {{C18, 288, 160, 96, 80, -40, -27}}},
        {"knight after the thrust, later, on the ground",
         FORM_PERSIAN_KNIGHT,
         [] { Attack(3, 18); },
         {{C17, 96, 400, 96, 80, -64, -27}}},
        {"knight walking phase 30",
         FORM_PERSIAN_KNIGHT,
         [] { g_walkAnimTicks = 30; },
         {{C17, 0, 80, 96, 80, -64, -27}}},
    });
}

// The armor's walk cases stand on both sides of a change of picture: 32 still shows row 160 and 33
// shows row 0, then 97 shows row 320 and 98 row 0 again.
TEST_F(FormFrames, SnowFlowerKidTankGoldenArmor) {
    RunCases({
        {"snow flower rising faster than 100 with jump held: rise",
         FORM_SNOW_FLOWER,
         [] {
             // Exactly at the limit: -100 with the button held still gives the rising frame, not
             // the floating cycle seen at 50.
             Air(-100);
             g_buttonHeld[BUTTON_JUMP] = 1;
         },
         {{C13, 384, 112, 64, 40, -8, -9}}},
        {"snow flower floating, cycle phase 60",
         FORM_SNOW_FLOWER,
         [] {
             Air(50);
             g_buttonHeld[BUTTON_JUMP] = 1;
             g_airAnimTicks = 60;
         },
         {{C13, 384, 272, 64, 40, -8, -9}}},
        {"snow flower attacking in the air, phase 0",
         FORM_SNOW_FLOWER,
         [] {
             Air(0);
             Attack(0, 3);
             // The air attack depends on the frame phase; phase 0 gives the last row of the table.
             g_framePhase = 0;
         },
         {{C13, 384, 440, 64, 48, -8, -17}}},
        {"snow flower hurt on the ground",
         FORM_SNOW_FLOWER,
         [] { g_playerHurt = 1; },
         {{C13, 384, 312, 64, 40, -8, -17}}},
        {"tank aiming draws the cursor at the aim point",
         FORM_KID_TANK,
         [] {
             Attack(0, 3);
             // The cursor is 32 x 32 and centred on the truncated aim point: 240 + 130.9 = 370.9
             // becomes 370, minus 16 is 354, which is 114 from the box. Vertically 179.8 becomes
             // 179, then 163, which is -37.
             g_cannonAimX = BOX_X + 130.9;
             g_cannonAimY = BOX_Y - 20.2;
             g_clockTicks = 17; // mod 12 = 5
         },
         {{C15, 0, 0, 96, 64, -32, -8}, {S2, 160, 0, 32, 32, 114, -37}}},
        {"tank recoil, right: no cursor",
         FORM_KID_TANK,
         [] {
             Right();
             // Sub-state 1 is the recoil, so the cursor of the aiming sub-state must be gone.
             Attack(1, 3);
         },
         {{C15, 96, 192, 96, 64, -24, -10}}},
        {"tank in another sub-state walking phase 20",
         FORM_KID_TANK,
         [] {
             // Neither aiming nor recoil, so the tank falls back to its ordinary walking frames
             // although an attack is active.
             Attack(2, 3);
             g_walkAnimTicks = 20;
         },
         {{C15, 0, 64, 96, 64, -32, -8}}},
        {"armor charge within 20 ticks: no ball",
         FORM_GOLDEN_ARMOR,
         [] { Attack(1, 20); },
         {{C19, 192, 320, 96, 160, -28, -23}}},
        {"armor charge at 81, right, pulse 1: the 80 x 80 ball",
         FORM_GOLDEN_ARMOR,
         [] {
             Right();
             // The ball's table offset of -40 is added to a centre at (80, 32), giving (40, -8).
             // Facing left the centre is (-40, 32): the 16-pixel ball of the next case starts at
             // (-48, 24), half its size before it.
             Attack(1, 81);
         },
         {{C19, 288, 320, 96, 160, -28, -23}, {S2, 336, 64, 80, 80, 40, -8}}},
        {"armor charge at 30, left, pulse 2",
         FORM_GOLDEN_ARMOR,
         [] { Attack(1, 30); },
         {{C19, 0, 0, 96, 160, -28, -23}, {S2, 168, 72, 16, 16, -48, 24}}},
        {"armor walking phase 32: row 160",
         FORM_GOLDEN_ARMOR,
         [] { g_walkAnimTicks = 32; },
         {{C19, 0, 160, 96, 160, -28, -23}}},
        {"armor walking phase 33: row 0",
         FORM_GOLDEN_ARMOR,
         [] { g_walkAnimTicks = 33; },
         {{C19, 0, 0, 96, 160, -28, -23}}},
        {"armor walking phase 97: row 320",
         FORM_GOLDEN_ARMOR,
         [] { g_walkAnimTicks = 97; },
         {{C19, 0, 320, 96, 160, -28, -23}}},
        {"armor walking phase 98: row 0",
         FORM_GOLDEN_ARMOR,
         [] { g_walkAnimTicks = 98; },
         {{C19, 0, 0, 96, 160, -28, -23}}},
        {"armor hurt has no hurt pose",
         FORM_GOLDEN_ARMOR,
         [] {
             g_playerHurt = 1;
             // The armor shows its ordinary air frame here, so the hurt flag has no influence on
             // it.
             Air(0);
         },
         {{C19, 192, 0, 96, 160, -28, -23}}},
    });
}

// The sphere consists of three layers, and its walk bob at phase 24 raises the first and third by
// one pixel while the second stays put and changes its source row. A doll sliding with the walk
// timer at 0 shows a walk frame, not the standing one.
TEST_F(FormFrames, HologramSphereDollsAndStarKid) {
    RunCases({
        {"sphere attacking is invisible", FORM_HOLOGRAM_SPHERE, [] { Attack(0, 3); }, {}},
        {"sphere walking phase 24 bobs its shell",
         FORM_HOLOGRAM_SPHERE,
         [] { g_walkAnimTicks = 24; },
         {{C10, 288, 72, 48, 40, -8, -10},
          {C10, 288, 224, 48, 32, -8, -1},
          {C10, 288, 352, 48, 40, -8, -18}}},
        {"sphere walking phase 25 does not",
         FORM_HOLOGRAM_SPHERE,
         [] { g_walkAnimTicks = 25; },
         {{C10, 288, 72, 48, 40, -8, -9}, {C10, 288, 192, 48, 32, -8, -1}, {C10, 288, 352, 48, 40, -8, -17}}},
        {"sphere hurt in the air, right, clock 20",
         FORM_HOLOGRAM_SPHERE,
         [] {
             Right();
             g_playerHurt = 1;
             // Hurt and in the air, the sphere still draws its three layers at the unbobbed
             // heights.
             Air(0);
             g_clockTicks = 20;
         },
         {{C10, 336, 152, 48, 40, -10, -9},
          {C10, 336, 320, 48, 32, -10, -1},
          {C10, 336, 392, 48, 40, -10, -17}}},
        {"sphere after a shot",
         FORM_HOLOGRAM_SPHERE,
         [] {
             // The time since a shot is kept in g_formTicks, without an attack motion. That
             // matters here, because an active attack makes the sphere vanish.
             g_formTicks = 3;
             g_clockTicks = 9;
         },
         {{C10, 288, 112, 48, 40, -8, -9},
          {C10, 288, 192, 48, 32, -8, -1},
          {C10, 288, 432, 48, 40, -8, -17}}},
        {"red doll sliding with the walk timer at 0: walk A",
         FORM_LITTLE_DOLL_RED,
         [] { g_playerVX = 30; },
         {{C16, 0, 96, 32, 48, -8, -11}}},
        {"red doll standing", FORM_LITTLE_DOLL_RED, [] {}, {{C16, 0, 0, 32, 48, -8, -11}}},
        {"red doll breathing at tick 2, right",
         FORM_LITTLE_DOLL_RED,
         [] {
             Right();
             // The dolls share one sheet and one set of rows, and their colour picks the column:
             // the red doll uses 0 and 32, the green one 64 when facing left, the blue one 128.
             // Breathing takes the last row, 432.
             Attack(0, 2);
         },
         {{C16, 32, 432, 32, 48, -8, -11}}},
        {"green doll hurt during its shot pose: ordinary column",
         FORM_LITTLE_DOLL_GREEN,
         [] {
             // Hurt wins over the shot pose, so the column is the green doll's ordinary 64 in
             // spite of the running shot timer.
             g_playerHurt = 1;
             g_formTicks = 4;
         },
         {{C16, 64, 336, 32, 48, -8, -11}}},
        {"green doll shot pose in the air, right",
         FORM_LITTLE_DOLL_GREEN,
         [] {
             Right();
             Air(121);
             // The shot pose changes the column and leaves the row to the motion: column 224 is
             // the green doll's shotRight, and row 288 comes from falling faster than 120.
             g_formTicks = 4;
         },
         {{C16, 224, 288, 32, 48, -8, -11}}},
        {"green doll walking phase 70 of 80",
         FORM_LITTLE_DOLL_GREEN,
         [] { g_walkAnimTicks = 70; },
         {{C16, 64, 48, 32, 48, -8, -11}}},
        {"blue doll spraying at tick 1",
         FORM_LITTLE_DOLL_BLUE,
         [] { Attack(0, 1); },
         {{C16, 128, 384, 32, 48, -8, -11}}},
        {"star kid at 599 ticks, clock 5: set 3",
         FORM_STAR_KID,
         [] {
             // Below 600 star ticks the sets change faster: clock 5 has already reached the third
             // set, while at 600 the same clock is still on the first.
             g_starTicks = 599;
             g_clockTicks = 5;
         },
         {{C15, 320, 160, 32, 40, -8, -8}}},
        {"star kid at 600 ticks, clock 5: set 1",
         FORM_STAR_KID,
         [] {
             g_starTicks = 600;
             g_clockTicks = 5;
         },
         {{C15, 192, 0, 32, 40, -8, -8}}},
        {"star kid at 600 ticks, clock 25, falling right: set 4",
         FORM_STAR_KID,
         [] {
             g_starTicks = 600;
             // The fourth set has base row 160 and ground column 192. Falling to the right adds 80
             // to the row and 96 to the column, which gives (288, 240).
             g_clockTicks = 25;
             Right();
             Air(101);
         },
         {{C15, 288, 240, 32, 40, -8, -8}}},
        {"star kid walking phase 50, clock 2: set 2",
         FORM_STAR_KID,
         [] {
             // With the star timer left as the reset set it, two clock ticks are enough to reach
             // the second set.
             g_clockTicks = 2;
             g_walkAnimTicks = 50;
         },
         {{C15, 320, 80, 32, 40, -8, -8}}},
    });
}
