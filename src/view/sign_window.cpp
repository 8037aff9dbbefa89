/*
 * Holds the signboard texts and runs the window that shows them. OpenSignWindow stores the sign
 * number and restarts the slide; UpdateSignWindow then moves the window from sliding in to
 * standing to sliding out, and DrawSignWindow paints whatever the shared state says. The text
 * itself is looked up at each draw from the current stage, area and sign number. The slide curve
 * also serves the form information page.
 */
#include "view/sign_window.h"

#include "flow/stage_session.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/buttons.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "platform/sound.h"
#include "sys/keyboard.h"
#include "view/window_frame.h"

u8 g_signWindowOpen = 0;
// The sign's number within its stage and area, not a position in g_signTexts. The initial -1
// matches no row.
i32 g_signIndex = -1;
// Time in the current state, in sixtieths of a second; set to 0 at each change of state.
f64 g_signWindowTicks = 0;
// 0 sliding in, 1 standing, 2 sliding out. It is 0 for a closed window as well, so
// g_signWindowOpen has to be read to tell the two apart.
u32 g_signWindowState = 0;

namespace {

// A third of a second. The divisor 8000 in SignWindowSlide is this value cubed, and
// pause_control.cpp keeps its own equal constant, so the three change together.
constexpr f64 SLIDE_TICKS = 20;

// Line k of a tutorial sign, in the standard place under the title plate.
constexpr SignLine Plate(const char* text, i32 k) {
    return SignLine{text, 180, 200 + 20 * k, 16};
}
constexpr SignLine At(const char* text, i32 x, i32 y) {
    // For signs without the title plate, whose lines are placed one by one.
    return SignLine{text, x, y, 16};
}

// Shared by the signs of stage 2 area 3 and stage 5 area 2, so a change of wording reaches both.
constexpr const char* G_CHIP_1 = "どのステージにも";
constexpr const char* G_CHIP_2 = "Ｇチップが１つだけ";
constexpr const char* G_CHIP_3 = "隠されているぞ。";

} // namespace

// Each row gives stage, area, sign number, plate flag and line count, then the lines. The count
// must agree with the lines listed, since DrawSignWindow draws exactly that many. Sign numbers may
// have gaps, as in stage 1 area 1, where 13 follows 6, but a stage, area and number together
// should appear once, because the first match wins.
const SignText g_signTexts[SIGN_TEXT_COUNT] = {
    {1,
     1,
     0,
     1,
     4,
     {Plate("'Ｘ'ボタンはジャンプのボタン。", 0), Plate("長く押すほど高く跳べるぞ。", 1),
      Plate("短く押せば小さく跳ねる。", 2), Plate("高い所へは長押しで行こう！", 3)}},
    {1,
     1,
     1,
     1,
     3,
     {Plate("敵の上に乗ったら、", 0), Plate("'Ｚ'ボタンか下を押すと", 1),
      Plate("その体に乗り移れるぞ！", 2)}},
    {1,
     1,
     2,
     1,
     5,
     {Plate("'Ｚ'ボタンは攻撃のボタン。", 0), Plate("乗り移った体ごとに", 1),
      Plate("それぞれの技が出せる。", 2), Plate("技でブロックを", 3), Plate("壊すこともできるぞ。", 4)}},
    {1, 1, 3, 1, 2, {Plate("星のマークのブロックには", 0), Plate("アイテムが隠れているぞ。", 1)}},
    {1,
     1,
     4,
     1,
     3,
     {Plate("'スペース'キーを押すと", 0), Plate("今の体の能力が", 1), Plate("書かれたページが開くぞ。", 2)}},
    {1,
     1,
     5,
     1,
     4,
     {Plate("空中でもう一度跳べる", 0), Plate("体もあるぞ。", 1), Plate("'Ｃ'ボタンを押すと", 2),
      Plate("体から抜け出せる。", 3)}},
    {1,
     1,
     6,
     1,
     5,
     {Plate("ゴールの門の前で", 0), Plate("上を押すとステージクリア！", 1), Plate("クリアしたステージは", 2),
      Plate("何度でも遊べるぞ。", 3), Plate("さあ、出発だ！", 4)}},
    {1,
     1,
     13,
     0,
     5,
     {At("ようこそ、ヌボ帝国へ！", 180, 160), At("ミルダンと一緒に頑張っていこう！", 180, 180),
      At("看板の前で上を押すと", 180, 210), At("いろいろなことを", 180, 230),
      At("教えてもらえるよ。", 180, 250)}},
    {2,
     1,
     0,
     1,
     5,
     {Plate("左のメーターは体の体力、", 0), Plate("右のメーターは魂の力。", 1), Plate("どちらも大切だ。", 2),
      Plate("ハートを取ると", 3), Plate("魂の力が回復するぞ。", 4)}},
    {2,
     1,
     1,
     1,
     5,
     {Plate("乗り移っている間に", 0), Plate("ダメージを受けると", 1), Plate("体の体力が減る。", 2),
      Plate("乗り移っていない時は", 3), Plate("魂の力が減ってしまうぞ。", 4)}},
    {2,
     1,
     2,
     1,
     3,
     {Plate("銀の逆十字を取るか、", 0), Plate("ソウルを１００個集めると", 1),
      Plate("残り人数が１つ増えるぞ。", 2)}},
    {2,
     2,
     0,
     1,
     5,
     {Plate("ハートで回復するのは", 0), Plate("魂の力だけ。", 1), Plate("体の体力を戻すには", 2),
      Plate("別の体に", 3), Plate("乗り移るしかないぞ。", 4)}},
    {2, 3, 0, 1, 3, {Plate(G_CHIP_1, 0), Plate(G_CHIP_2, 1), Plate(G_CHIP_3, 2)}},
    {3, 1, 0, 1, 3, {Plate("スターの体になると", 0), Plate("しばらくの間", 1), Plate("無敵になれるぞ！", 2)}},
    {4, 1, 0, 1, 3, {Plate("鍵を６つ集めると", 0), Plate("鍵のかかった扉が", 1), Plate("開くぞ。", 2)}},
    {5,
     1,
     0,
     1,
     5,
     {Plate("空中で'Ｃ'ボタンを押すと", 0), Plate("体から抜け出しながら", 1), Plate("ジャンプできる。", 2),
      Plate("長く押すほど", 3), Plate("高く跳べるぞ。", 4)}},
    {5, 2, 0, 1, 3, {Plate(G_CHIP_1, 0), Plate(G_CHIP_2, 1), Plate(G_CHIP_3, 2)}},
    {7, 1, 0, 0, 2, {At("→", 313, 210), At("山頂に戻る", 280, 230)}},
    {8,
     1,
     0,
     1,
     5,
     {Plate("クリアしたステージでは", 0), Plate("能力のページを開いて", 1), Plate("'Ｃ'ボタンを押すと", 2),
      Plate("ステージから", 3), Plate("抜け出せるぞ。", 4)}},
    {14, 6, 0, 0, 2, {At("→", 313, 210), At("上へ戻る", 290, 230)}},
    {16,
     1,
     0,
     1,
     4,
     {Plate("ピコの体なら", 0), Plate("天井を歩けるぞ。", 1), Plate("ジャンプ中に'Ｘ'ボタンで", 2),
      Plate("重力が逆さまになる。", 3)}},
    {18,
     1,
     0,
     1,
     5,
     {Plate("このリフトは一度動くと", 0), Plate("同じ速さで進み続ける。", 1), Plate("上か下を押すと", 2),
      Plate("ななめに", 3), Plate("動かせるぞ。", 4)}},
    {20,
     1,
     0,
     1,
     4,
     {Plate("ここはスカイダイビングの", 0), Plate("名所だ。", 1), Plate("体の能力を使って", 2),
      Plate("空の旅を楽しもう！", 3)}},
    {20, 1, 1, 0, 2, {At("←", 313, 210), At("上へ戻る", 290, 230)}},
    {20, 1, 2, 0, 2, {At("←", 313, 210), At("上へ戻る", 290, 230)}},
    {20,
     1,
     3,
     1,
     4,
     {Plate("逆さまのハートは", 0), Plate("ふつうのハートの", 1), Plate("２倍も", 2),
      Plate("回復できるぞ。", 3)}},
    {39, 3, 0, 0, 2, {At("→", 313, 210), At("ヌボ城", 290, 230)}},
    {43, 1, 0, 0, 2, {At("ここから先", 280, 210), At("Ｇの聖地", 290, 230)}},
    {45,
     2,
     0,
     1,
     4,
     {Plate("この先は", 0), Plate("城の中の近道だ。", 1), Plate("うまく使えば", 2),
      Plate("早く進めるぞ。", 3)}},
    {50,
     1,
     0,
     0,
     3,
     {At("ここは恐怖の心が眠る地。", 180, 180), At("七つの碑文が", 180, 200),
      At("道を示すだろう。", 180, 220)}},
    {50,
     2,
     0,
     0,
     4,
     {At("恐れを知らぬ者よ、", 180, 170), At("この先に進むなら", 180, 190), At("己の心を", 180, 210),
      At("強く持て。", 180, 230)}},
    {50,
     3,
     0,
     0,
     4,
     {At("かつてこの地には", 180, 170), At("優しい光が", 180, 190), At("満ちていた。", 180, 210),
      At("今は闇が覆っている。", 180, 230)}},
    {50,
     4,
     0,
     0,
     3,
     {At("闇を生んだのは", 180, 180), At("人々の恐れ", 180, 200), At("そのものである。", 180, 220)}},
    {50,
     5,
     0,
     0,
     5,
     {At("恐れは形を持ち、", 180, 160), At("心を喰らう。", 180, 180), At("されど", 180, 200),
      At("恐れに打ち勝つ者には", 180, 230), At("道が開かれる。", 180, 250)}},
    {50,
     6,
     0,
     0,
     5,
     {At("最後の扉の向こうに", 180, 160), At("恐怖の心がある。", 180, 180), At("友の力を信じ、", 180, 210),
      At("仲間の体を借りて", 180, 230), At("進むがよい。", 180, 250)}},
    {50,
     7,
     0,
     0,
     5,
     {At("ここまで来た者よ。", 180, 160), At("汝の勇気を称えよう。", 180, 180),
      At("恐怖の心を討ち、", 180, 210), At("この地に", 180, 230), At("光を取り戻せ。", 180, 250)}},
    {50, 7, 1, 0, 2, {{"Thank you for your playing.", 154, 205, 24}, {"Good-bye!", 266, 235, 24}}},
};

// Searches row by row and returns a pointer into the table, or null when no row matches; the
// caller must test for null.
const SignText* FindSignText(u32 stage, u32 area, i32 sign) {
    for (const SignText& text : g_signTexts)
        if (text.stage == stage && text.area == area && text.sign == sign) return &text;
    return nullptr;
}

f64 SignWindowSlide(u32 state, f64 ticks) {
    if (state == 0) {
        // Sliding in starts 640 pixels to the right and slows down as it arrives: 640 at tick 0,
        // 80 at tick 10, 0 at tick 20. Ticks beyond 20 would turn the offset negative.
        const f64 left = SLIDE_TICKS - ticks;
        return left * left * left * 640 / 8000;
    }
    // The same curve run backwards, leaving slowly and then speeding up: 0 at tick 0, 80 at tick
    // 10, 640 at tick 20.
    if (state == 2) return ticks * ticks * ticks * 640 / 8000;
    return 0;
}

// Starts the slide from the beginning whatever state the window was in. Stage and area aren't
// stored, so they must stay the same while the window is up or the text would change with them.
void OpenSignWindow(i32 sign) {
    g_signIndex = sign;
    g_signWindowOpen = 1;
    g_signWindowTicks = 0;
    g_signWindowState = 0;
    PlaySoundBuffer(g_sounds[SND_PAGE_A]);
}

void UpdateSignWindow() {
    // The same trackers that UpdateButtons advances, which does not run while the window is open.
    UpdateKeyState(VK_UP_KEY, &g_keyStates[0]);
    UpdateKeyState('Z', &g_keyStates[6]);
    UpdateKeyState('X', &g_keyStates[7]);
    UpdateKeyState(VK_SPACE_KEY, &g_keyStates[4]);
    UpdateKeyState(VK_RETURN_KEY, &g_keyStates[5]);
    UpdateJoystickState(10, &g_joyStates[0]);
    UpdateJoystickState(0, &g_joyStates[4]);
    UpdateJoystickState(1, &g_joyStates[5]);

    // Also advances while the window stands, where the ticks drive the blinking arrow.
    g_signWindowTicks += 60.0 * g_frameSeconds;
    switch (g_signWindowState) {
    case 0:
        // Input isn't looked at during the slide, though the trackers above have already advanced.
        // A key pressed meanwhile therefore doesn't wait to close the window as a fresh press
        // later.
        if (g_signWindowTicks > SLIDE_TICKS) {
            g_signWindowTicks = 0;
            g_signWindowState = 1;
        }
        break;
    case 1: {
        // Up, Z, X, Space, Enter and the three pad inputs, copied after their trackers were
        // advanced above so that a press counts in the same frame.
        const KeyState inputs[8] = {g_keyStates[0], g_keyStates[6], g_keyStates[7], g_keyStates[4],
                                    g_keyStates[5], g_joyStates[0], g_joyStates[4], g_joyStates[5]};
        bool pressed = false;
        // Only a fresh press closes the window; a key that is merely held down does not.
        for (KeyState input : inputs) pressed |= input == KEY_PRESSED;
        if (pressed) {
            g_signWindowTicks = 0;
            g_signWindowState = 2;
            PlaySoundBuffer(g_sounds[SND_PAGE_A]);
        }
        break;
    }
    case 2:
        if (g_signWindowTicks > SLIDE_TICKS) {
            g_signWindowTicks = 0;
            // Cleared at the end of the slide and not at the key press, because DrawSignWindow
            // draws nothing once this is 0.
            g_signWindowOpen = 0;
            g_signWindowState = 0;
        }
        break;
    default: break;
    }
}

void DrawSignWindow() {
    if (!g_signWindowOpen) return;
    // One whole-pixel offset moves frame, plate and text together. The arrow can use a fixed x
    // because it appears in state 1, where the offset is 0.
    const i32 s = i32(SignWindowSlide(g_signWindowState, g_signWindowTicks));
    DrawWindowFrame(s, 4, 15, 3, 11);
    // The arrow blinks, 18 ticks on and 18 off, once the window stands.
    if (g_signWindowState == 1 && i32(g_signWindowTicks) % 36 < 18)
        DrawSprite(464, 336, &g_pictures[PIC_SYSTEM], 224, 224, 256, 256);
    const SignText* text = FindSignText(g_stage, g_area, g_signIndex);
    // A sign with no row still shows its frame, and can be closed as usual, but has no plate or
    // text.
    if (!text) return;
    // Drawn after the frame and before the lines, so the text lies over it where they meet.
    if (text->plate) DrawSprite(s + 192, 112, &g_pictures[PIC_SPRITES_1], 0, 320, 256, 384);
    for (i32 i = 0; i < text->lineCount; ++i) {
        const SignLine& line = text->lines[i];
        DrawString(line.text, line.size, s + line.x, line.y, 112, 56, 33);
    }
}
