// The key and joystick trackers and the ten logical buttons built from them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/buttons.h"
#include "sys/headless.h"
#include "sys/headless_joystick.h"
#include "sys/keyboard.h"
#include "sys/window.h"

namespace {

// These key codes are the codes of the capital letters, the same form the key table below uses
// when it passes 'A' directly.
constexpr int VK_Z = 90, VK_X = 88, VK_C = 67;

// Collects the indexes of the set flags, so one comparison with the expected set also catches a
// button that is on and should not be.
std::set<int> Pressed() {
    std::set<int> s;
    for (int b = 0; b < BUTTON_COUNT; ++b)
        if (g_buttonPressed[b]) s.insert(b);
    return s;
}

// Kept apart from Pressed because a button fed by two inputs can be in both sets in the same
// frame.
std::set<int> Held() {
    std::set<int> s;
    for (int b = 0; b < BUTTON_COUNT; ++b)
        if (g_buttonHeld[b]) s.insert(b);
    return s;
}

// Lets every input go and updates until all trackers are up again.
void LetGo() {
    SysClearKeyboard();
    SysHeadlessSetJoystickAxes(0, 0);
    for (int b = 0; b < 32; ++b) SysHeadlessSetJoystickButton(b, false);
    // Two updates are needed: the first takes a tracker that was down to KEY_RELEASED, the second
    // to KEY_UP. After only one, the next press would read as held and the following case would
    // fail.
    UpdateButtons();
    UpdateButtons();
}

// InitJoystick also returns true when no device is attached, so the presence flag is checked as
// well.
void AttachJoystick() {
    SysHeadlessSetJoystickCount(1);
    ASSERT_TRUE(InitJoystick());
    ASSERT_EQ(g_joystickPresent, 1);
}

} // namespace

TEST(KeyTracker, FollowsPressHoldReleaseAndUp) {
    struct Step {
        bool down;
        KeyState after;
    };
    // One tracker runs through all the steps, so each expected state depends on the rows before it
    // and the order can't be changed freely.
    const Step steps[] = {
        {true, KEY_PRESSED},
        {true, KEY_HELD},
        {true, KEY_HELD},
        {false, KEY_RELEASED},
        {false, KEY_UP},
        {false, KEY_UP},
        {true, KEY_PRESSED},
        {false, KEY_RELEASED},
        // Down again in the update right after the release: held, not a fresh press.
        {true, KEY_HELD},
        {false, KEY_RELEASED},
        {false, KEY_UP},
    };
    KeyState tracker = KEY_UP;
    int n = 0;
    for (const Step& s : steps) {
        // The key is set before the update, since the update compares the key's present state with
        // what the tracker remembers.
        SysSetKeyDown(VK_Z, s.down);
        UpdateKeyState(VK_Z, &tracker);
        EXPECT_EQ(tracker, s.after) << "step " << n;
        ++n;
    }
}

TEST(KeyTracker, ReadsTheKeyStateOfTheMessagesTakenSoFar) {
    KeyState tracker = KEY_UP;
    // Unlike SysSetKeyDown, which takes effect at once, this queues a message, and the key state
    // changes only when that message is taken.
    SysHeadlessKeyDown(VK_UP_KEY);
    UpdateKeyState(VK_UP_KEY, &tracker);
    EXPECT_EQ(tracker, KEY_UP) << "the key message still waits in the queue";
    SysMessage m;
    // The body is empty because taking the messages is what changes the key state; their content
    // doesn't matter here.
    while (SysPeekMessage(&m)) {
    }
    UpdateKeyState(VK_UP_KEY, &tracker);
    EXPECT_EQ(tracker, KEY_PRESSED);
}

TEST(Buttons, EachKeyFeedsItsButtonsWithoutAJoystick) {
    struct Case {
        int key;
        std::set<int> buttons;
    };
    // Z, Space and Enter share BUTTON_CONFIRM, and some keys feed two buttons at once. 'A' and
    // Escape check that an unbound key sets nothing.
    const Case cases[] = {
        {VK_UP_KEY, {BUTTON_UP}},
        {VK_DOWN_KEY, {BUTTON_DOWN}},
        {VK_LEFT_KEY, {BUTTON_LEFT}},
        {VK_RIGHT_KEY, {BUTTON_RIGHT}},
        {VK_Z, {BUTTON_ATTACK, BUTTON_CONFIRM}},
        {VK_X, {BUTTON_JUMP, BUTTON_CANCEL}},
        {VK_C, {BUTTON_RELEASE}},
        {VK_SPACE_KEY, {BUTTON_PAUSE, BUTTON_CONFIRM}},
        {VK_RETURN_KEY, {BUTTON_CONFIRM}},
        {'A', {}},
        {VK_ESCAPE_KEY, {}},
    };
    ASSERT_TRUE(InitJoystick()) << "no joystick attached is not a failure";
    EXPECT_EQ(g_joystickPresent, 0);
    for (const Case& c : cases) {
        LetGo();
        SysSetKeyDown(c.key, true);
        UpdateButtons();
        EXPECT_EQ(Pressed(), c.buttons) << "key " << c.key;
        EXPECT_EQ(Held(), std::set<int>{}) << "held is not set in the frame of the press, key " << c.key;
        UpdateButtons();
        EXPECT_EQ(Pressed(), std::set<int>{}) << "key " << c.key;
        EXPECT_EQ(Held(), c.buttons) << "key " << c.key;
        SysSetKeyDown(c.key, false);
        // The tracker is at KEY_RELEASED in this update, and that state sets neither flag.
        UpdateButtons();
        EXPECT_EQ(Pressed(), std::set<int>{});
        EXPECT_EQ(Held(), std::set<int>{});
    }
}

TEST(Buttons, ZPressedWhileEnterIsHeldGivesConfirmBothFlags) {
    SysSetKeyDown(VK_RETURN_KEY, true);
    UpdateButtons();
    // The second update moves Enter from pressed to held. Z then goes down in a later frame, so
    // confirm gets its held flag from Enter and its pressed flag from Z, while attack has Z alone.
    UpdateButtons();
    SysSetKeyDown(VK_Z, true);
    UpdateButtons();
    EXPECT_EQ(g_buttonPressed[BUTTON_CONFIRM], 1);
    EXPECT_EQ(g_buttonHeld[BUTTON_CONFIRM], 1);
    EXPECT_EQ(g_buttonPressed[BUTTON_ATTACK], 1);
    EXPECT_EQ(g_buttonHeld[BUTTON_ATTACK], 0);
}

TEST(Buttons, ATrackerAdvancedEarlierInTheFrameReportsThePressOnce) {
    // The pause control reads Space itself before UpdateButtons runs in the same frame.
    SysSetKeyDown(VK_SPACE_KEY, true);
    // This uses up the step to KEY_PRESSED. UpdateButtons advances the same tracker again, to
    // KEY_HELD, so the pause button shows held in this frame and its pressed flag is never seen.
    UpdateKeyState(VK_SPACE_KEY, &g_keyStates[4]);
    EXPECT_EQ(g_keyStates[4], KEY_PRESSED);
    UpdateButtons();
    EXPECT_EQ(g_buttonPressed[BUTTON_PAUSE], 0);
    EXPECT_EQ(g_buttonHeld[BUTTON_PAUSE], 1);
}

TEST(Buttons, JoystickDirectionsNeedMoreThanHalfDeflection) {
    AttachJoystick();
    struct Case {
        int x, y;
        std::set<int> buttons;
    };
    // The limit is exclusive: 500 gives nothing and 501 gives a direction. Negative y is up, and
    // the two axes are judged separately, so a diagonal sets two buttons.
    const Case cases[] = {
        {0, -500, {}},
        {0, -501, {BUTTON_UP}},
        {0, 500, {}},
        {0, 501, {BUTTON_DOWN}},
        {-500, 0, {}},
        {-501, 0, {BUTTON_LEFT}},
        {500, 0, {}},
        {501, 0, {BUTTON_RIGHT}},
        {-1000, 1000, {BUTTON_LEFT, BUTTON_DOWN}},
        {1000, -1000, {BUTTON_RIGHT, BUTTON_UP}},
    };
    for (const Case& c : cases) {
        LetGo();
        SysHeadlessSetJoystickAxes(c.x, c.y);
        UpdateButtons();
        EXPECT_EQ(Pressed(), c.buttons) << c.x << ", " << c.y;
        UpdateButtons();
        EXPECT_EQ(Held(), c.buttons) << c.x << ", " << c.y;
    }
}

TEST(Buttons, JoystickButtonsZeroToNineFeedTheirButtons) {
    AttachJoystick();
    for (int b = 0; b < 32; ++b) {
        std::set<int> expected;
        // Buttons 3 to 8 have trackers but feed no logical button, so their expected set stays
        // empty, as it does from 10 on.
        if (b == 0) expected = {BUTTON_ATTACK, BUTTON_CONFIRM};
        if (b == 1) expected = {BUTTON_JUMP, BUTTON_CANCEL};
        if (b == 2) expected = {BUTTON_RELEASE};
        if (b == 9) expected = {BUTTON_PAUSE};
        LetGo();
        SysHeadlessSetJoystickButton(b, true);
        UpdateButtons();
        EXPECT_EQ(Pressed(), expected) << "button " << b;
        // Joystick button n has tracker 4 + n for n from 0 to 9. For higher numbers the remainder
        // picks a tracker that must stay up: button 12 looks at tracker 6, button 2's, which shows
        // that numbers don't wrap round.
        EXPECT_EQ(g_joyStates[4 + b % 10], b < 10 ? KEY_PRESSED : KEY_UP) << "button " << b;
    }
}

TEST(Buttons, JoystickButtonCodesOutsideTheDeviceReadAsUp) {
    AttachJoystick();
    // With all 32 buttons down, a code that reads as up can only have been turned away for its
    // range.
    for (int b = 0; b < 32; ++b) SysHeadlessSetJoystickButton(b, true);
    for (int code : {-1, 32, 33, 255, 100000}) {
        KeyState tracker = KEY_UP;
        UpdateJoystickState(code, &tracker);
        EXPECT_EQ(tracker, KEY_UP) << code;
    }
    KeyState tracker = KEY_UP;
    // Code 31 is the last one in range; it shows that the buttons really are down and that the
    // checks above don't pass for lack of input.
    UpdateJoystickState(31, &tracker);
    EXPECT_EQ(tracker, KEY_PRESSED);
}

TEST(Buttons, AFailedJoystickReadKeepsTheTrackers) {
    AttachJoystick();
    SysHeadlessSetJoystickButton(0, true);
    UpdateButtons();
    ASSERT_EQ(g_joyStates[4], KEY_PRESSED);
    SysHeadlessFailJoystickRead(true);
    SysHeadlessSetJoystickButton(0, false);
    // With a working read these two updates would take the tracker to released and then up. It
    // stays at KEY_PRESSED instead, so the attack button goes on reporting a press.
    UpdateButtons();
    UpdateButtons();
    EXPECT_EQ(g_joyStates[4], KEY_PRESSED);
    EXPECT_EQ(g_buttonPressed[BUTTON_ATTACK], 1);
    SysHeadlessFailJoystickRead(false);
    // The first good read sees the button up while the tracker still says pressed, so the release
    // is reported now, late but not lost.
    UpdateButtons();
    EXPECT_EQ(g_joyStates[4], KEY_RELEASED);
}

TEST(Buttons, KeyboardAndJoystickFeedTheSameButton) {
    AttachJoystick();
    SysSetKeyDown(VK_Z, true);
    // Z gets its press in this update, so that the next one finds it held while the joystick
    // button is new. Both flags are then set, each by a different device.
    UpdateButtons();
    SysHeadlessSetJoystickButton(0, true);
    UpdateButtons();
    // Z is held now, the joystick button was just pressed.
    EXPECT_EQ(g_buttonPressed[BUTTON_ATTACK], 1);
    EXPECT_EQ(g_buttonHeld[BUTTON_ATTACK], 1);
}

TEST(Joystick, TheFirstDeviceThatOpensIsTakenAndEachFailureIsReported) {
    // Device 0 fails to open and gives the one message box, device 1 opens and is taken, and the
    // search ends there although a third is attached.
    SysHeadlessSetJoystickCount(3);
    SysHeadlessFailJoystickOpen(0);
    SysHeadlessClearMessageBoxes();
    EXPECT_TRUE(InitJoystick());
    EXPECT_EQ(g_joystickPresent, 1);
    EXPECT_EQ(SysHeadlessOpenJoystick(), 1);
    ASSERT_EQ(SysHeadlessMessageBoxCount(), 1);
    EXPECT_STREQ(SysHeadlessMessageBoxText(0), "ジョイスティックを取得できません");

    ReleaseJoystick();
    EXPECT_EQ(g_joystickPresent, 0);
    EXPECT_EQ(SysHeadlessOpenJoystick(), -1);
    // Released: the joystick no longer moves its trackers.
    SysHeadlessSetJoystickButton(0, true);
    UpdateButtons();
    EXPECT_EQ(g_joyStates[4], KEY_UP);
}

TEST(Joystick, NoDeviceThatOpensMeansNoJoystick) {
    SysHeadlessSetJoystickCount(1);
    SysHeadlessFailJoystickOpen(0);
    EXPECT_TRUE(InitJoystick());
    EXPECT_EQ(g_joystickPresent, 0);
    // The keyboard has to go on working after the joystick search has failed.
    SysSetKeyDown(VK_X, true);
    UpdateButtons();
    EXPECT_EQ(Pressed(), (std::set<int>{BUTTON_JUMP, BUTTON_CANCEL}));
}
