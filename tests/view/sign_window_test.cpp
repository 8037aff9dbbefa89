// The signboard window: its slides, the keys that close it, and what it shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/stage_session.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/buttons.h"
#include "platform/display.h"
#include "support/harness.h"
#include "sys/headless_joystick.h"
#include "sys/keyboard.h"
#include "sys/record.h"
#include "view/sign_window.h"

namespace {

// Tests the signboard window from three sides: its movement over time, its table of texts and its
// drawing. The movement tests open it with OpenWindow, step UpdateSignWindow through RunWindow and
// watch the state go from 0 (sliding in) to 1 (standing) to 2 (sliding out), after which
// g_signWindowOpen falls to 0. The table tests look rows up by stage, area and sign index. The
// drawing tests skip the stepping: they set the same globals directly, call DrawSignWindow once
// and read the recorded blits and texts.
void OpenWindow() {
    g_signWindowOpen = 1;
    g_signWindowTicks = 0;
    g_signWindowState = 0;
}

// Runs the window for n frames.
void RunWindow(int frames) {
    // Only the window is updated, so it has to follow the buttons by itself while open; the tests
    // count on one frame here being one step from pressed to held or from released to up.
    for (int i = 0; i < frames; ++i) UpdateSignWindow();
}

TEST(SignWindow, SlideOffsetsFollowTheCubicCurve) {
    struct Case {
        u32 state;
        f64 ticks, offset;
    };
    // Worked through: sliding in at 5 ticks gives 15^3 = 3375, x 0.08 = 270. At 10 ticks both
    // directions give 80. In state 1 the offset is 0 whatever the timer says.
    const Case cases[] = {
        {0, 0, 640}, {0, 5, 270}, {0, 10, 80}, {0, 20, 0},   // (20 - t)^3 x 640 / 8000
        {1, 7, 0},   {2, 0, 0},   {2, 10, 80}, {2, 20, 640}, // t^3 x 640 / 8000
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(SignWindowSlide(c.state, c.ticks), c.offset) << c.state << " " << c.ticks;
}

TEST(SignWindow, EachSlideTakesTwentyTicks) {
    // 1/64 s frames: 0.9375 ticks each, so the timer first passes 20 in the 22nd frame.
    g_frameSeconds = 1.0f / 64;
    OpenWindow();
    RunWindow(21);
    EXPECT_EQ(g_signWindowState, 0u);
    // 21 x 0.9375 = 19.6875, just short of 20. The comparison is exact because 0.9375 is a sum of
    // powers of two.
    EXPECT_DOUBLE_EQ(g_signWindowTicks, 21 * 0.9375);
    RunWindow(1);
    EXPECT_EQ(g_signWindowState, 1u);
    EXPECT_EQ(g_signWindowTicks, 0.0);
    RunWindow(100); // open until a key is pressed
    EXPECT_EQ(g_signWindowState, 1u);
    EXPECT_DOUBLE_EQ(g_signWindowTicks, 100 * 0.9375);

    // The key stays down for the rest of the test, so the closing slide has to finish without
    // waiting for a release.
    SysSetKeyDown('Z', true);
    RunWindow(1);
    EXPECT_EQ(g_signWindowState, 2u);
    // The frame that sees the press only changes the state; the slide's 22 frames are counted from
    // the next one.
    EXPECT_EQ(g_signWindowTicks, 0.0);
    RunWindow(21);
    EXPECT_EQ(g_signWindowOpen, 1);
    RunWindow(1);
    EXPECT_EQ(g_signWindowOpen, 0);
    // State and timer are back at 0 once the window has closed, which is where an opening slide
    // has to start.
    EXPECT_EQ(g_signWindowState, 0u);
    EXPECT_EQ(g_signWindowTicks, 0.0);
}

// The leftover 10 ticks are not carried into the open state, where they would shift the arrow's
// blink.
TEST(SignWindow, LongFrameEndsASlideAtOnceAndTheTimerRestartsAtZero) {
    g_frameSeconds = 0.5f; // 30 ticks
    OpenWindow();
    RunWindow(1);
    EXPECT_EQ(g_signWindowState, 1u);
    EXPECT_EQ(g_signWindowTicks, 0.0);
}

TEST(SignWindow, KeyHeldFromBeforeTheWindowOpenedDoesNotCloseIt) {
    g_frameSeconds = 0.25f; // 15 ticks a frame
    SysSetKeyDown('Z', true);
    // Without this call the window would be the first to see the key and would take it as a new
    // press. Here Z is already held when the window opens.
    UpdateButtons(); // the press happened in stage play
    OpenWindow();
    // At 15 ticks a frame the slide ends in the second frame, so for eight more frames the window
    // stands open with Z down and has to ignore it.
    RunWindow(10);
    EXPECT_EQ(g_signWindowState, 1u);
    EXPECT_EQ(g_signWindowOpen, 1);
    SysSetKeyDown('Z', false);
    RunWindow(2); // released, then up
    EXPECT_EQ(g_signWindowState, 1u);
    SysSetKeyDown('Z', true); // a fresh press
    RunWindow(1);
    EXPECT_EQ(g_signWindowState, 2u);
}

// The press is seen as new in the first frame, while the window still moves, and is merely held
// once it stands. It is not saved up to close the window later.
TEST(SignWindow, PressDuringTheOpeningSlideIsIgnored) {
    g_frameSeconds = 0.25f;
    OpenWindow();
    SysSetKeyDown(VK_RETURN_KEY, true); // pressed while sliding in, then held
    RunWindow(5);
    EXPECT_EQ(g_signWindowState, 1u);
}

TEST(SignWindow, EveryOneOfTheEightInputsClosesIt) {
    // The pad must be set up before InitJoystick looks for it. Keyboard cases then run with a pad
    // present as well.
    SysHeadlessSetJoystickCount(1);
    ASSERT_TRUE(InitJoystick());
    ASSERT_EQ(g_joystickPresent, 1);
    struct Case {
        const char* what;
        void (*press)(bool);
    };
    // Each entry takes true to press and false to release, so keys, the axis and pad buttons go
    // through one loop. A negative second axis value is up.
    const Case cases[] = {
        {"up", [](bool d) { SysSetKeyDown(VK_UP_KEY, d); }},
        {"Z", [](bool d) { SysSetKeyDown('Z', d); }},
        {"X", [](bool d) { SysSetKeyDown('X', d); }},
        {"Space", [](bool d) { SysSetKeyDown(VK_SPACE_KEY, d); }},
        {"Enter", [](bool d) { SysSetKeyDown(VK_RETURN_KEY, d); }},
        {"pad up", [](bool d) { SysHeadlessSetJoystickAxes(0, d ? -1000 : 0); }},
        {"pad button 0", [](bool d) { SysHeadlessSetJoystickButton(0, d); }},
        {"pad button 1", [](bool d) { SysHeadlessSetJoystickButton(1, d); }},
    };
    // One frame of 30 ticks is longer than a whole slide, so one frame opens the window and one
    // closes it.
    g_frameSeconds = 0.5f;
    for (const Case& c : cases) {
        OpenWindow();
        // The first frame ends the opening slide. The second leaves the window standing and lets
        // the input released at the end of the previous case come fully up, so the next press
        // counts as new.
        RunWindow(2); // open, every tracker up
        c.press(true);
        RunWindow(1);
        EXPECT_EQ(g_signWindowState, 2u) << c.what;
        c.press(false);
        RunWindow(1);
        EXPECT_EQ(g_signWindowOpen, 0) << c.what;
    }
}

TEST(SignWindow, OtherKeysDoNotCloseIt) {
    g_frameSeconds = 0.5f;
    OpenWindow();
    RunWindow(2);
    // All three go down together with the window already open, so one of them acting as a closing
    // key would show in the state.
    for (int key : {int(VK_DOWN_KEY), int(VK_LEFT_KEY), int('C')}) SysSetKeyDown(key, true);
    RunWindow(3);
    EXPECT_EQ(g_signWindowState, 1u);
}

TEST(SignTexts, TableHoldsEverySignOfTheDesign) {
    // Adding or removing a sign means changing this number too.
    EXPECT_EQ(std::size(g_signTexts), 37u);
    const SignText* first = FindSignText(1, 1, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->plate, 1);
    EXPECT_EQ(first->lineCount, 4);
    EXPECT_STREQ(first->lines[0].text, "'Ｘ'ボタンはジャンプのボタン。");

    const SignText* welcome = FindSignText(1, 1, 13);
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->plate, 0);
    EXPECT_STREQ(welcome->lines[0].text, "ようこそ、ヌボ帝国へ！");
    EXPECT_STREQ(welcome->lines[1].text, "ミルダンと一緒に頑張っていこう！");
    // Signs without a plate place each line themselves. Here the step is 20 except for a gap of 30
    // between the second and third lines, which sets the greeting apart.
    const int welcomeY[] = {160, 180, 210, 230, 250};
    ASSERT_EQ(welcome->lineCount, 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(welcome->lines[i].y, welcomeY[i]) << i;

    const SignText* summit = FindSignText(7, 1, 0);
    ASSERT_NE(summit, nullptr);
    EXPECT_STREQ(summit->lines[0].text, "→");
    // The two lines have different x values, 313 and 280, so the short arrow can sit above the
    // middle of the longer text.
    EXPECT_EQ(summit->lines[0].x, 313);
    EXPECT_STREQ(summit->lines[1].text, "山頂に戻る");
    EXPECT_EQ(summit->lines[1].x, 280);
    EXPECT_EQ(summit->lines[1].y, 230);

    const SignText* farewell = FindSignText(50, 7, 1);
    ASSERT_NE(farewell, nullptr);
    EXPECT_STREQ(farewell->lines[0].text, "Thank you for your playing.");
    EXPECT_EQ(farewell->lines[0].size, 24);
    EXPECT_EQ(farewell->lines[1].x, 266);
    EXPECT_EQ(farewell->lines[1].y, 235);

    // Rows whose line counts the design gives, one of each kind and count.
    struct Count {
        u32 stage, area;
        i32 sign;
        u8 plate;
        i32 lines;
    };
    for (const Count& c :
         {Count{1, 1, 3, 1, 2}, Count{2, 1, 2, 1, 3}, Count{16, 1, 0, 1, 4}, Count{18, 1, 0, 1, 5},
          Count{50, 1, 0, 0, 3}, Count{50, 2, 0, 0, 4}, Count{50, 6, 0, 0, 5}}) {
        const SignText* t = FindSignText(c.stage, c.area, c.sign);
        ASSERT_NE(t, nullptr) << c.stage << "/" << c.area << "/" << c.sign;
        EXPECT_EQ(t->plate, c.plate) << c.stage << "/" << c.area << "/" << c.sign;
        EXPECT_EQ(t->lineCount, c.lines) << c.stage << "/" << c.area << "/" << c.sign;
    }
    // Stage 5 area 2 repeats the G-chip sign of stage 2 area 3.
    const SignText* a = FindSignText(2, 3, 0);
    const SignText* b = FindSignText(5, 2, 0);
    ASSERT_TRUE(a && b);
    // Contents are compared, not addresses, so the two rows may hold separate copies of the
    // wording.
    for (int i = 0; i < 3; ++i) EXPECT_STREQ(a->lines[i].text, b->lines[i].text);
    // A sign without a row gives null, not a neighbouring sign. Drawing such a sign leaves the
    // window empty.
    EXPECT_EQ(FindSignText(1, 1, 7), nullptr);
}

// UTF-8 characters of a text.
int Characters(const char* text) {
    int n = 0;
    // Continuation bytes have the form 10xxxxxx and are left out, so one is counted per character:
    // "→" is three bytes but adds 1, and "山頂に戻る" is 15 bytes and gives 5.
    for (const char* p = text; *p; ++p) n += (static_cast<unsigned char>(*p) & 0xC0) != 0x80;
    return n;
}

TEST(SignTexts, EveryLineFitsTheWindow) {
    for (const SignText& t : g_signTexts) {
        ASSERT_GE(t.lineCount, 2);
        ASSERT_LE(t.lineCount, 5);
        for (int i = 0; i < t.lineCount; ++i) {
            const SignLine& line = t.lines[i];
            ASSERT_NE(line.text, nullptr);
            // 18 full-width characters of 16 pixels take 288, so a line starting at 180 ends by
            // 468, before the frame's right column at 480. Other sizes are not held to this count;
            // the farewell's 27 narrow characters are size 24.
            if (line.size == 16) {
                EXPECT_LE(Characters(line.text), 18) << line.text;
            }
            // With a plate the lines keep to one column and a pitch of 20, from 200 down to 280
            // for a fifth line.
            if (t.plate) {
                EXPECT_EQ(line.x, 180) << line.text;
                EXPECT_EQ(line.y, 200 + 20 * i) << line.text;
            }
        }
    }
}

class SignWindowDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp makes the framework skip the test body, so no test draws after
        // a failed start.
        ASSERT_TRUE(harness::Boot(harness::TempFolder("sign-window-draw")));
        // Blank surfaces are enough, as the tests read source rectangles and positions and never
        // look at pixels. Two separate ones let a blit be traced to its picture.
        g_pictures[PIC_SYSTEM].surface = SysCreateSurface(256, 256);
        g_pictures[PIC_SPRITES_1].surface = SysCreateSurface(512, 512);
        g_sysRecord.Clear();
        g_sysRecord.enabled = true;
    }
    // Everything these tests vary is set on each call and the record is emptied first, so what is
    // found afterwards comes from this one drawing.
    void Show(u32 stage, u32 area, i32 sign, u32 state, f64 ticks) {
        g_stage = stage;
        g_area = area;
        g_signIndex = sign;
        g_signWindowOpen = 1;
        g_signWindowState = state;
        g_signWindowTicks = ticks;
        g_sysRecord.Clear();
        DrawSignWindow();
    }
    // The arrow is recognised by its source corner, not its place, so it would be counted wherever
    // it was drawn.
    int Arrows() {
        int n = 0;
        for (const SysBlitRecord& b : g_sysRecord.blits)
            if (b.rect.left == 224 && b.rect.top == 224) ++n;
        return n;
    }
    // Returns the first match from either picture. Frame cells lie on a 32-pixel grid from (128,
    // 96); the plate at (192, 112) and the arrow at (464, 336) are off that grid, so a cell cannot
    // be mistaken for them.
    const SysBlitRecord* BlitAt(int x, int y) {
        for (const SysBlitRecord& b : g_sysRecord.blits)
            if (b.x == x && b.y == y) return &b;
        return nullptr;
    }
};

TEST_F(SignWindowDrawing, FrameCellsTakeTheirPlaceInTheGrid) {
    // 30 ticks fall in the dark half of the arrow's blink. At 0 ticks the arrow would add one blit
    // to the 12 x 9 = 108 cells.
    Show(9, 9, 0, 1, 30); // no text for this sign: the empty window
    EXPECT_EQ(g_sysRecord.blits.size(), 12u * 9u);
    EXPECT_TRUE(g_sysRecord.texts.empty());
    struct Case {
        int x, y, left, top;
    };
    // Columns run from 128 to 128 + 11 x 32 = 480 and rows from 96 to 96 + 8 x 32 = 352. Outer
    // cells use the outer source cells, and all between share the middle one.
    const Case cells[] = {
        {128, 96, 0, 0},    {160, 96, 32, 0},  {480, 96, 64, 0},   {128, 128, 0, 32},  {160, 128, 32, 32},
        {480, 128, 64, 32}, {128, 352, 0, 64}, {160, 352, 32, 64}, {480, 352, 64, 64},
    };
    for (const Case& c : cells) {
        const SysBlitRecord* b = BlitAt(c.x, c.y);
        ASSERT_NE(b, nullptr) << c.x << "," << c.y;
        EXPECT_EQ(b->rect.left, c.left) << c.x << "," << c.y;
        EXPECT_EQ(b->rect.top, c.top) << c.x << "," << c.y;
    }
}

TEST_F(SignWindowDrawing, WindowSlidesInFromTheRight) {
    // Frame, plate and text must move by the same offset, otherwise the text would leave its
    // window during a slide.
    Show(1, 1, 0, 0, 5); // 270 pixels to the right
    EXPECT_NE(BlitAt(128 + 270, 96), nullptr);
    ASSERT_FALSE(g_sysRecord.texts.empty());
    EXPECT_EQ(g_sysRecord.texts[0].x, 180 + 270);
    Show(1, 1, 0, 2, 10); // 80 pixels on the way out
    EXPECT_NE(BlitAt(128 + 80, 96), nullptr);
    EXPECT_NE(BlitAt(192 + 80, 112), nullptr); // the title plate
}

TEST_F(SignWindowDrawing, ArrowBlinksOnlyWhileTheWindowStands) {
    struct Case {
        u32 state;
        f64 ticks;
        int arrows;
    };
    // The period is 36 ticks, lit for the first 18. The last two cases have ticks within the lit
    // part, so it is the sliding state that hides the arrow.
    const Case cases[] = {{1, 0, 1},  {1, 17.9, 1}, {1, 18, 0}, {1, 35.9, 0},
                          {1, 36, 1}, {0, 10, 0},   {2, 1, 0}};
    for (const Case& c : cases) {
        Show(1, 1, 0, c.state, c.ticks);
        EXPECT_EQ(Arrows(), c.arrows) << c.state << " " << c.ticks;
        if (c.arrows) {
            EXPECT_NE(BlitAt(464, 336), nullptr);
        }
    }
}

TEST_F(SignWindowDrawing, TutorialSignShowsThePlateAndItsLines) {
    Show(1, 1, 2, 1, 20);
    const SysBlitRecord* plate = BlitAt(192, 112);
    ASSERT_NE(plate, nullptr);
    // The position alone does not say which picture was used, so the source surface is checked
    // too.
    EXPECT_EQ(plate->src, g_pictures[PIC_SPRITES_1].surface);
    EXPECT_EQ(plate->rect.top, 320);
    EXPECT_EQ(plate->rect.right, 256);
    ASSERT_EQ(g_sysRecord.texts.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const SysTextRecord& t = g_sysRecord.texts[size_t(i)];
        EXPECT_EQ(t.x, 180);
        EXPECT_EQ(t.y, 200 + 20 * i);
        EXPECT_EQ(t.height, 16);
        EXPECT_EQ(t.r, 112);
        EXPECT_EQ(t.g, 56);
        EXPECT_EQ(t.b, 33);
    }
}

TEST_F(SignWindowDrawing, FarewellIsDrawnLargerWithoutAPlate) {
    Show(50, 7, 1, 1, 20);
    // Without a plate nothing is drawn at its place, even though the window stands fully open.
    EXPECT_EQ(BlitAt(192, 112), nullptr);
    ASSERT_EQ(g_sysRecord.texts.size(), 2u);
    EXPECT_EQ(g_sysRecord.texts[0].text, "Thank you for your playing.");
    EXPECT_EQ(g_sysRecord.texts[0].height, 24);
    EXPECT_EQ(g_sysRecord.texts[0].x, 154);
    EXPECT_EQ(g_sysRecord.texts[1].y, 235);
}

TEST_F(SignWindowDrawing, ClosedWindowDrawsNothing) {
    Show(1, 1, 0, 1, 0);
    // The open flag is cleared after a normal drawing, with state 1 and 0 ticks left as they were,
    // so the flag alone must stop the drawing. The record has to be emptied as well, or the first
    // drawing would still be in it.
    g_signWindowOpen = 0;
    g_sysRecord.Clear();
    DrawSignWindow();
    EXPECT_TRUE(g_sysRecord.blits.empty());
    EXPECT_TRUE(g_sysRecord.texts.empty());
}

} // namespace
