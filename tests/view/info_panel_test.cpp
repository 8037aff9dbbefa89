// The pause control's states and the information page it shows: layout, headings, footers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/frame_dispatch.h"
#include "flow/stage_session.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "platform/buttons.h"
#include "sys/headless_joystick.h"
#include "sys/keyboard.h"
#include "view/encyclopedia_table.h"
#include "view/info_panel.h"
#include "view/pause_control.h"
#include "view/view_fixture.h"

namespace {

// Steps the pause control frame by frame with simulated key and pad input, then checks separately
// what the information page draws. The two halves share g_infoPanelState (0 closed, 1 sliding in,
// 2 open, 3 sliding out) and g_infoPanelTicks, the timer of the current state. PauseControl tests
// let UpdatePauseControl move these values and watch g_paused with them. InfoPage tests set them
// by hand, record one DrawInfoPanel call and look up the blits and texts by position or wording,
// so they need no key input at all.
class PauseControl : public ViewTest {
  protected:
    void SetUp() override {
        ViewTest::SetUp();
        // At 60 ticks a second a frame is 60 / 64 = 0.9375 ticks. That is a sum of powers of two,
        // so repeated adding stays exact and the tests can name the very frame in which a slide
        // ends.
        g_frameSeconds = 1.0f / 64; // 0.9375 ticks a frame
    }
    // UpdateButtons is not called between the frames, so the press, held and release steps seen
    // here come from the pause control's own reading of the key.
    static void Run(int frames) {
        for (int i = 0; i < frames; ++i) UpdatePauseControl();
    }
    // Press and hold, one frame, release, one frame.
    static void Tap(int key = VK_SPACE_KEY) {
        // The second frame is needed: without a frame that sees the key up, the next Tap would
        // count as the same press still held. It also adds one frame to a running slide.
        SysSetKeyDown(key, true);
        Run(1);
        SysSetKeyDown(key, false);
        Run(1);
    }
};

// Walks one full cycle, 0 to 1 to 2 to 3 and back to 0. The game stays paused from the opening
// press until the closing slide has ended, not just until the closing press.
TEST_F(PauseControl, SpaceOpensAndClosesThePageInTwentyTickSlides) {
    Run(5);
    EXPECT_EQ(g_infoPanelState, 0u);
    EXPECT_EQ(g_paused, 0);
    SysSetKeyDown(VK_SPACE_KEY, true);
    Run(1);
    EXPECT_EQ(g_paused, 1);
    EXPECT_EQ(g_infoPanelState, 1u);
    EXPECT_EQ(g_infoPanelTicks, 0.0); // the opening frame does not count
    SysSetKeyDown(VK_SPACE_KEY, false);
    Run(21); // 21 x 0.9375 = 19.69 ticks
    EXPECT_EQ(g_infoPanelState, 1u);
    // The 22nd counted frame brings the timer to 22 x 0.9375 = 20.625, past 20. The state changes
    // and the timer restarts at 0; the extra 0.625 is dropped.
    Run(1);
    EXPECT_EQ(g_infoPanelState, 2u);
    EXPECT_EQ(g_infoPanelTicks, 0.0);
    Run(100); // stays open; the timer runs the footer's blink
    EXPECT_EQ(g_infoPanelState, 2u);
    EXPECT_DOUBLE_EQ(g_infoPanelTicks, 100 * 0.9375);
    SysSetKeyDown(VK_SPACE_KEY, true);
    Run(1);
    EXPECT_EQ(g_infoPanelState, 3u);
    EXPECT_EQ(g_infoPanelTicks, 0.0);
    // The closing press only starts the slide; g_paused falls together with the state's return to
    // 0, 22 frames later.
    EXPECT_EQ(g_paused, 1); // still paused while it slides out
    SysSetKeyDown(VK_SPACE_KEY, false);
    Run(21);
    EXPECT_EQ(g_infoPanelState, 3u);
    Run(1);
    EXPECT_EQ(g_infoPanelState, 0u);
    EXPECT_EQ(g_paused, 0);
    EXPECT_EQ(g_infoPanelTicks, 0.0);
}

// A press counts only if it is new while the page is closed or fully open. One made during a slide
// is used up there, not kept for later.
TEST_F(PauseControl, PressesDuringTheSlidesAreIgnored) {
    Tap();
    ASSERT_EQ(g_infoPanelState, 1u);
    Tap(); // a fresh press while sliding in
    Tap();
    EXPECT_EQ(g_infoPanelState, 1u);
    SysSetKeyDown(VK_SPACE_KEY, true); // pressed in the slide and held past its end
    // The taps so far have put 5 frames on the timer, so the slide ends in the 17th of these 30.
    // The remaining 13 run on the open page with the key still down and must not close it.
    Run(30);
    EXPECT_EQ(g_infoPanelState, 2u);
    SysSetKeyDown(VK_SPACE_KEY, false);
    // One frame sees the release and the next sees the key up, which makes the following Tap a new
    // press.
    Run(2);
    EXPECT_EQ(g_infoPanelState, 2u); // the page needs a fresh press once open
    Tap();
    ASSERT_EQ(g_infoPanelState, 3u);
    Tap(); // ignored while sliding out
    EXPECT_EQ(g_infoPanelState, 3u);
    Run(30);
    EXPECT_EQ(g_infoPanelState, 0u);
}

// Enter, Z, X and up do close the signboard window, so this also keeps the inputs of the two
// windows apart.
TEST_F(PauseControl, OtherKeysNeitherOpenNorClose) {
    for (int key : {int(VK_RETURN_KEY), int('Z'), int('X'), int('C'), int(VK_UP_KEY)}) Tap(key);
    EXPECT_EQ(g_infoPanelState, 0u);
}

TEST_F(PauseControl, PadButtonNineWorksLikeSpace) {
    // The simulated pad has to exist before InitJoystick runs, since the test needs that call to
    // find one.
    SysHeadlessSetJoystickCount(1);
    ASSERT_TRUE(InitJoystick());
    SysHeadlessSetJoystickButton(9, true);
    Run(1);
    EXPECT_EQ(g_infoPanelState, 1u);
    SysHeadlessSetJoystickButton(9, false);
    // 25 frames are more than the 22 a slide takes, and they also let the button come up before
    // the second press.
    Run(25);
    ASSERT_EQ(g_infoPanelState, 2u);
    SysHeadlessSetJoystickButton(9, true);
    Run(1);
    EXPECT_EQ(g_infoPanelState, 3u);
}

// Tap's first frame opens the page with the timer at 0, and its second adds 30 ticks. The slide
// ends there with the timer at 0, not at the 10 ticks left over.
TEST_F(PauseControl, LongFrameEndsASlideAtOnce) {
    g_frameSeconds = 0.5f; // 30 ticks
    Tap();
    EXPECT_EQ(g_infoPanelState, 2u); // the release frame carried the timer past 20
    EXPECT_EQ(g_infoPanelTicks, 0.0);
}

// Order matters between these two calls. The first takes the press as new, and the second then
// moves the same button on to held, so code that reads g_buttonPressed[BUTTON_PAUSE] after both
// does not see this press.
TEST_F(PauseControl, FreshPressReachesTheButtonsAsHeld) {
    // The pause control runs first in a frame; UpdateButtons then sees the press as held.
    SysSetKeyDown(VK_SPACE_KEY, true);
    UpdatePauseControl();
    UpdateButtons();
    EXPECT_EQ(g_buttonPressed[BUTTON_PAUSE], 0);
    EXPECT_EQ(g_buttonHeld[BUTTON_PAUSE], 1);
}

class InfoPage : public ViewTest {
  protected:
    // Stage 3 with a highest stage of 0 counts as not cleared, so pages drawn with these defaults
    // carry no footer.
    void SetUp() override {
        ViewTest::SetUp();
        g_sceneId = SCENE_STAGE;
        g_stage = 3;
        g_highestStage = 0;
    }
    // The page's entry is taken from g_playerForm. Scene and stage progress are not touched here,
    // so a test must set those before calling.
    void Show(u32 entry, u32 state, f64 ticks) {
        g_playerForm = entry;
        g_infoPanelState = state;
        g_infoPanelTicks = ticks;
        Record(DrawInfoPanel);
    }
    static std::vector<std::string> Texts() {
        std::vector<std::string> out;
        for (const SysTextRecord& t : g_sysRecord.texts) out.push_back(t.text);
        return out;
    }
    // The pointer leads into the record's own list, so use it before the next Show. The argument
    // must not be a null char pointer, because a std::string cannot be built from one.
    static const SysTextRecord* Text(const std::string& text) {
        for (const SysTextRecord& t : g_sysRecord.texts)
            if (t.text == text) return &t;
        return nullptr;
    }
    // The prompt at (420, 442), its last 10 rows cut off by the screen's bottom.
    static const SysBlitRecord* Footer() { return At(420, 442, PIC_TITLE_2); }
};

// State 0 alone keeps the page away, even for an entry that has content.
TEST_F(InfoPage, ClosedPageDrawsNothing) {
    Show(3, 0, 0);
    EXPECT_TRUE(g_sysRecord.blits.empty());
    EXPECT_TRUE(g_sysRecord.texts.empty());
}

TEST_F(InfoPage, FrameCoversTheScreenAndSlidesInFromTheRight) {
    Show(27, 2, 0);
    // Entries 26..30: the frame, the title plate and both headings, nothing else.
    const auto system = From(PIC_SYSTEM);
    // The frame is 20 x 15 cells of 32 pixels, 300 in all, which fill 640 x 480. Then come one
    // title plate and the two heading markers. An entry with pictures would add to this, hence
    // entry 27.
    ASSERT_EQ(system.size(), 300u + 1 + 2);
    // Nine source cells make up the frame: corners are used once, while edge and middle cells
    // repeat. The column comes from x (first, inner, last at 608) and the row from y in the same
    // way.
    EXPECT_TRUE(SameRect(At(0, 0)->rect, 0, 0, 32, 32));
    EXPECT_TRUE(SameRect(At(32, 0)->rect, 32, 0, 64, 32));
    EXPECT_TRUE(SameRect(At(608, 0)->rect, 64, 0, 96, 32));
    EXPECT_TRUE(SameRect(At(0, 224)->rect, 0, 32, 32, 64));
    EXPECT_TRUE(SameRect(At(320, 224)->rect, 32, 32, 64, 64));
    EXPECT_TRUE(SameRect(At(608, 448)->rect, 64, 64, 96, 96));
    EXPECT_TRUE(SameRect(At(192, 36, PIC_SYSTEM)->rect, 0, 160, 256, 224));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"【解説】", "【操作】"}));
    const SysTextRecord* heading = Text("【解説】");
    EXPECT_EQ(heading->x, 60);
    EXPECT_EQ(heading->y, 140);
    EXPECT_EQ(heading->height, 20);
    EXPECT_EQ(heading->r, 112);
    EXPECT_TRUE(At(70, 135, PIC_SYSTEM) && SameRect(At(70, 135, PIC_SYSTEM)->rect, 160, 224, 224, 256));
    EXPECT_EQ(Text("【操作】")->y, 274);

    // The way in follows (20 - t)^3 x 640 / 8000: at 10 ticks 1000 x 0.08 = 80. The way out
    // follows t^3 x 640 / 8000: at 5 ticks 125 x 0.08 = 10.
    Show(27, 1, 10); // 80 pixels right on the way in
    EXPECT_NE(At(192 + 80, 36, PIC_SYSTEM), nullptr);
    EXPECT_EQ(Text("【解説】")->x, 140);
    Show(27, 3, 5); // 10 pixels right on the way out
    EXPECT_EQ(Text("【解説】")->x, 70);
    EXPECT_DOUBLE_EQ(InfoPanelSlide(1, 0), 640);
    EXPECT_DOUBLE_EQ(InfoPanelSlide(2, 7), 0);
    EXPECT_DOUBLE_EQ(InfoPanelSlide(3, 20), 640);
}

// The controls heading moves up in steps of 18, the pitch of the description lines: 269, 251, 233.
// Some entries have no controls heading, but the description heading stays at 140 for all those
// listed.
TEST_F(InfoPage, HeadingsFollowTheEntry) {
    struct Case {
        u32 entry;
        int controlsY; // 0: no controls heading
    };
    const Case cases[] = {{0, 269}, {6, 251},  {8, 251},  {9, 251}, {16, 233}, {20, 269}, {24, 269},
                          {25, 0},  {26, 269}, {30, 269}, {31, 0},  {39, 0},   {40, 0}};
    for (const Case& c : cases) {
        Show(c.entry, 2, 0);
        ASSERT_NE(Text("【解説】"), nullptr) << c.entry;
        EXPECT_EQ(Text("【解説】")->y, 140) << c.entry;
        const SysTextRecord* controls = Text("【操作】");
        if (c.controlsY) {
            ASSERT_NE(controls, nullptr) << c.entry;
            // The table holds the marker's y; the heading text stands 5 pixels lower, as 140 does
            // to the marker at 135.
            EXPECT_EQ(controls->y, c.controlsY + 5) << c.entry;
            EXPECT_NE(At(70, c.controlsY, PIC_SYSTEM), nullptr) << c.entry;
        } else {
            EXPECT_EQ(controls, nullptr) << c.entry;
        }
    }
}

// Later blits cover earlier ones, so the marker's index in the record must be higher than that of
// the last picture.
TEST_F(InfoPage, GoldenArmourDrawsItsHeadingOverItsPictures) {
    Show(20, 2, 0);
    // -1 means not found. A missing picture stops the test at the assertion, and a missing marker
    // fails the comparison because -1 is below any found index.
    int lastPicture = -1, marker = -1;
    for (size_t i = 0; i < g_sysRecord.blits.size(); ++i) {
        const SysBlitRecord& b = g_sysRecord.blits[i];
        if (b.src == g_pictures[PIC_CHARSET_19].surface) lastPicture = int(i);
        if (b.src == g_pictures[PIC_SYSTEM].surface && b.x == 70 && b.y == 135) marker = int(i);
    }
    ASSERT_GE(lastPicture, 0);
    EXPECT_GT(marker, lastPicture);
    // The name text comes first, then the heading text.
    ASSERT_GE(g_sysRecord.texts.size(), 3u);
    // For this entry the controls heading is recorded first and the description heading last, the
    // reverse of the order checked for entry 27.
    EXPECT_EQ(g_sysRecord.texts[0].text, "【操作】");
    EXPECT_EQ(g_sysRecord.texts[1].text, "ゴールデンアーマー");
    EXPECT_EQ(g_sysRecord.texts[2].text, "【解説】");
}

TEST_F(InfoPage, EntryContentStandsAtItsPlaces) {
    // A page caught halfway in shows that pictures and texts alike take the slide: every x below
    // is the resting place plus 80.
    Show(2, 1, 10); // slide 80
    const SysTextRecord* name = Text("スプリングホッパー");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->x, 80 + 230);
    EXPECT_EQ(name->y, 54);
    EXPECT_EQ(name->height, 20);
    EXPECT_EQ((std::vector<int>{name->r, name->g, name->b}), (std::vector<int>{255, 255, 255}));
    const SysBlitRecord* left = At(80 + 100, 38, PIC_CHARSET_2);
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(SameRect(left->rect, 288, 144, 320, 216));
    EXPECT_NE(At(80 + 508, 38, PIC_CHARSET_2), nullptr);
    // Texts are looked up through the table itself, so rewording a description does not break this
    // test; moving a line does.
    const EncyclopediaEntry* e = FindEncyclopediaEntry(2);
    for (int k = 0; k < 5; ++k) {
        const SysTextRecord* line = Text(e->description[k]);
        ASSERT_NE(line, nullptr) << k;
        EXPECT_EQ(line->x, 160);
        EXPECT_EQ(line->y, 170 + 18 * k);
        EXPECT_EQ(line->height, 14);
        EXPECT_EQ(line->b, 33);
    }
    const SysTextRecord* ability = Text("＜空中ジャンプ＞････空中で'Ｘ'");
    ASSERT_NE(ability, nullptr);
    EXPECT_EQ(ability->x, 160);
    EXPECT_EQ(ability->y, 380);
    EXPECT_EQ(ability->height, 16);
    // Second line of the second ability: 26 pixels below the ability's name at 380 for the first
    // line, then 18 more, giving 424. It is indented 16 pixels from the name.
    const SysTextRecord* explanation = Text(e->abilities[1].explanation[1]);
    ASSERT_NE(explanation, nullptr);
    EXPECT_EQ(explanation->x, 176);
    EXPECT_EQ(explanation->y, 380 + 26 + 18);
    EXPECT_EQ(explanation->height, 14);
}

// An empty slot still takes up its 18 pixels although no text is drawn for it: 242 is followed by
// 278, not 260, and 350 by 386. Thirteen lines thus spread over fifteen slots.
TEST_F(InfoPage, BossDescriptionsSkipTheirParagraphBreaks) {
    Show(39, 2, 0);
    std::vector<int> ys;
    for (const SysTextRecord& t : g_sysRecord.texts)
        if (t.height == 14) ys.push_back(t.y);
    EXPECT_EQ(ys, (std::vector<int>{170, 188, 206, 224, 242, 278, 296, 314, 332, 350, 386, 404, 422}));
}

TEST_F(InfoPage, TitleShowsTheAlternativeDescriptionOnceEveryStageIsCleared) {
    const EncyclopediaEntry* e = FindEncyclopediaEntry(25);
    struct Case {
        u32 scene, highest;
        bool alternative;
    };
    // The switch needs both the title scene and a highest stage of 50: 49 on the title and 50 in
    // stage play keep the normal text.
    const Case cases[] = {{SCENE_TITLE, 49, false}, {SCENE_TITLE, 50, true}, {SCENE_STAGE, 50, false}};
    for (const Case& c : cases) {
        g_sceneId = c.scene;
        g_highestStage = c.highest;
        Show(25, 2, 0);
        int lines = 0;
        // Height 14 picks out the description lines, as names and headings are 20 high. The two
        // sets differ in length, 5 against 7, so the count shows that one replaced the other.
        for (const SysTextRecord& t : g_sysRecord.texts) lines += t.height == 14;
        EXPECT_EQ(lines, c.alternative ? 5 : 7) << c.scene << " " << c.highest;
        EXPECT_NE(Text(c.alternative ? e->alternative[0] : e->description[0]), nullptr);
    }
    // The bosses have one set.
    g_sceneId = SCENE_TITLE;
    g_highestStage = 50;
    // An entry without an alternative falls back to its normal description under the same
    // conditions.
    Show(31, 2, 0);
    EXPECT_NE(Text(FindEncyclopediaEntry(31)->description[0]), nullptr);
}

TEST_F(InfoPage, FooterByScene) {
    // Stage play on a stage never cleared: no footer.
    Show(1, 2, 5);
    EXPECT_EQ(Footer(), nullptr);
    // On a cleared stage the quit prompt blinks with the page's timer, only while the page stands.
    g_highestStage = 3;
    struct Case {
        u32 state;
        f64 ticks;
        bool shown;
    };
    // The blink has a period of 40 ticks and is lit for the first 20. The last two cases use 5
    // ticks, within the lit part, so the sliding state alone hides the prompt.
    const Case cases[] = {{2, 0, true},  {2, 19.9, true}, {2, 20, false}, {2, 39, false},
                          {2, 40, true}, {1, 5, false},   {3, 5, false}};
    for (const Case& c : cases) {
        Show(1, c.state, c.ticks);
        const SysBlitRecord* f = Footer();
        EXPECT_EQ(f != nullptr, c.shown) << c.state << " " << c.ticks;
        if (f) {
            // The height is 38 because the blit starts at 442 and the screen ends at 480.
            EXPECT_TRUE(SameRect(f->rect, 272, 400, 464, 438));
        }
    }
    // The title's prompt blinks with its scene timer.
    g_sceneId = SCENE_TITLE;
    // The two timers are set to disagree: 45 mod 40 = 5 is lit, while the page's 30 would be dark.
    // Below, 25 is dark while the page's 0 would be lit.
    g_sceneTicks2 = 45;
    Show(1, 2, 30);
    ASSERT_NE(Footer(), nullptr);
    EXPECT_TRUE(SameRect(Footer()->rect, 272, 336, 464, 374));
    g_sceneTicks2 = 25;
    Show(1, 2, 0);
    EXPECT_EQ(Footer(), nullptr);
    // Other scenes show none.
    g_sceneId = SCENE_WORLD_MAP;
    Show(1, 2, 0);
    EXPECT_EQ(Footer(), nullptr);
}

} // namespace
