/*
 * Runs the credits on one scene clock, g_sceneTicks2, counted in ticks of 1/60 s, while
 * g_storySlide holds how many pixels the column has moved up. UpdateCreditsScene advances both and
 * lets ScheduleBackdrop turn the offset into the global backdrop and overlay kinds;
 * DrawCreditsScene then picks its layers from the same globals. The column is a set of tables in
 * roll positions, which become screen positions by subtracting the offset. The tick constants
 * depend on one another: the roll has to stop before the fade, and the still picture replaces it
 * while the fade is dark.
 */
#include "scenes/credits_scene.h"

#include "flow/frame_dispatch.h"
#include "flow/game_lifecycle.h"
#include "flow/stage_flow.h"
#include "hero/player_move.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/buttons.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "platform/sound.h"
#include "scenes/scene_common.h"
#include "scenes/scene_pictures.h"
#include "scenes/story_scenes.h"
#include "view/atmosphere_overlay.h"
#include "view/backdrop.h"
#include "world/screen_shake.h"
#include "world/tile_layer.h"

namespace {

constexpr f64 CLOCK_FRAME_LIMIT = 0.25; // the scene clock runs in frames up to this long
// Up to this tick the state left by the scene before stands; LeaveForCredits has set both kinds to
// 0, so the screen is dark from the first frame.
constexpr f64 SET_UP_FROM = 90;
constexpr f64 MUSIC_UNTIL = 8000;
constexpr f64 LOGO_FROM = 125;
// At 1 px a tick the roll needs 5760 ticks, so it stops at about 370 + 5760 = 6130, before the
// fade begins at 6250. A longer roll means moving the later times too.
constexpr f64 ROLL_FROM = 370;
// The middle of the fade, where FadeCell gives 7, so the jump from the roll to the still picture
// is hidden.
constexpr f64 CLOSING_FROM = 6300;
constexpr f64 FADE_FROM = 6250, FADE_UNTIL = 6350;

// ---- The backdrop schedule ----

struct Kinds {
    u32 backdrop, overlay;
};
// The kinds every 600 px of the roll, the first change between 270 and 300.
constexpr Kinds SCHEDULE[] = {{0, 0},  {2, 0},  {1, 0},  {7, 3},  {5, 0}, {14, 0},
                              {19, 6}, {11, 5}, {15, 0}, {23, 0}, {0, 0}};
// One less than the entries of SCHEDULE, because change n leads from entry n to entry n + 1.
constexpr int CHANGES = 10;

void SetKinds(const Kinds& k) {
    g_backdropKind = k.backdrop;
    g_overlayKind = k.overlay;
}

// In a change's 30-px window the old and the new kinds alternate by the parity of the whole
// pixels of the offset (odd the old, even the new), so the change flickers.
void ScheduleBackdrop(f64 s) {
    // Finds the change whose 600 px stretch holds s. For s = 1000, n = 0 ends at 870, so n = 1
    // applies and entry 2, {1, 0}, is set. The last change, from 5670, has no upper end, so its
    // {0, 0} holds to the end of the roll. Up to 270 nothing matches and the kinds stay as they
    // are.
    for (int n = 0; n < CHANGES; ++n) {
        const f64 from = 270 + 600.0 * n;
        if (s <= from || (n + 1 < CHANGES && s > from + 600)) continue;
        // In the window from 870 to 900, s = 885.4 gives entry 1 and s = 886.0 gives entry 2. The
        // roll's stop at 5760 lies past the last window, which ends at 5700; a stop inside a
        // window would freeze on one of the two.
        if (s <= from + 30 && i32(s) % 2 == 1)
            SetKinds(SCHEDULE[n]);
        else
            SetKinds(SCHEDULE[n + 1]);
        return;
    }
}

// A one-screen map and a camera on it, so that the stage backdrop and overlay draw in screen
// coordinates; the music is started with it.
void SetUpRoll() {
    // 20 by 15 cells, the same grid DrawDarkScreen fills with 32 px cells; the camera below is put
    // at the middle of those 640 by 480 pixels.
    g_mapHeight = 15;
    g_mapWidth = 20;
    g_cameraX = 319;
    g_cameraY = 239;
    g_backdropKind = 0;
    g_overlayKind = 0;
    g_clockTicks = 0;
    g_shakeOffsetX = 0;
    g_shakeOffsetY = 0;
    PlayMusic(MUSIC_ENDING2);
}

// ---- The roll (roll positions) ----

struct Heading {
    // Roll position of the plate's top. It shows at y = plateY - s, so the first heading, at 500,
    // enters the 480 px screen once s passes 20.
    i32 plateY;
    const char* text;
    // A screen x used as it stands: the code does not centre the text, so a new text needs its own
    // value.
    i32 textX;
};
constexpr Heading STAFF_HEADINGS[6] = {
    {500, "企画", 300},     {570, "プログラム", 270}, {640, "キャラクターデザイン", 220},
    {710, "ドット絵", 280}, {780, "音楽", 300},       {850, "効果音", 290},
};
constexpr Heading SOUND_HEADING = {1250, "フリー効果音素材", 240};
constexpr Heading LIBRARY_HEADING = {1720, "フリーライブラリ", 240};
constexpr Heading TESTER_HEADING = {2320, "テストプレイ(敬称略)", 220};
constexpr Heading CAST_HEADING = {3470, "出演", 300};
constexpr Heading MAKER_HEADING = {5950, "製作・著作", 270};

struct NameLine {
    const char* text;
    i32 x, y;
};
constexpr NameLine HANDLE = {"ヌボ工房", 360, 950};
constexpr NameLine SOUND_LINES[3] = {{"フリー効果音の森", 210, 1350},
                                     {"森のサウンドライブラリ 様", 240, 1376},
                                     {"音工房こだま 様", 442, 1420}};
constexpr NameLine LIBRARY_LINE = {"ちいさな音源ライブラリ 様", 240, 1820};
// Drawn 50 px apart from 2420, which puts the last at 3020. DrawRoll loops to a literal 13, so a
// change of length has to be made there too, and the names must end above CAST_HEADING at 3470.
constexpr const char* TESTERS[13] = {"あおぞら", "こもれび",   "ぽんた",   "みずたま", "ゆきだるま",
                                     "はるかぜ", "くろねこ",   "たんぽぽ", "いなずま", "まめでっぽう",
                                     "ほしぞら", "かざぐるま", "おむすび"};
// Runs from 3570 to 3570 + 50 * 34 = 5270; the literal 35 in DrawRoll goes with this length.
constexpr const char* CAST[35] = {
    "ミルダン",
    "デビルキッド",
    "スプリングホッパー",
    "リザードマン",
    "バンパイアキッド",
    "マッスルビルダー",
    "ガーディアン",
    "トーチフラワー",
    "エアフォースキッド",
    "ヤンキーモンキー",
    "オクトジェリー",
    "オカルトアンテナ",
    "アーミーマニア",
    "サラマンダー",
    "ペルシャナイト",
    "プラズマビット",
    "ピコ",
    "キッドタンク",
    "スノーフラワー",
    "リトルドール(赤)",
    "リトルドール(緑)",
    "リトルドール(青)",
    "ルーンプリンセス",
    "ホログラムスフィア",
    "ゴールデンアーマー",
    "スターキッド",
    "デビルパパ(紫)",
    "ジャイアントジェリー",
    "デビルパパ(赤)",
    "オカルトタワー",
    "デビルパパ(青)",
    "ブレーンガールズ",
    "ヌボパパ",
    "カイザーアーマー",
    "恐怖の心",
};
constexpr NameLine RIGHTS = {"(C) 2026 ヌボ工房", 240, 6050};

// A sprite of a character sheet beside the text, top-left at a roll position.
struct Decoration {
    i32 sheet;
    i32 left, top, right, bottom;
    i32 x, y;
};
// clang-format off
constexpr Decoration STAFF_DECORATIONS[] = {
    {PIC_CHARSET_2, 160, 0, 192, 40, 240, 608},    {PIC_CHARSET_2, 160, 0, 192, 40, 404, 608},
    {PIC_CHARSET_2, 160, 80, 192, 120, 291, 608},  {PIC_CHARSET_2, 160, 80, 192, 120, 370, 608},
    {PIC_CHARSET_2, 160, 40, 192, 80, 323, 608},   {PIC_CHARSET_2, 160, 40, 192, 80, 435, 608},
    {PIC_CHARSET_2, 224, 80, 256, 120, 496, 632},  {PIC_CHARSET_2, 224, 80, 256, 120, 529, 675},
    {PIC_CHARSET_2, 224, 80, 256, 120, 553, 722},  {PIC_CHARSET_2, 224, 80, 256, 120, 590, 772},
    {PIC_CHARSET_2, 224, 80, 256, 120, 623, 832},  {PIC_CHARSET_2, 160, 40, 192, 80, 381, 748},
    {PIC_CHARSET_2, 224, 80, 256, 120, -9, 895},   {PIC_CHARSET_2, 224, 80, 256, 120, 27, 949},
    {PIC_CHARSET_2, 224, 80, 256, 120, 60, 1000},  {PIC_CHARSET_2, 224, 80, 256, 120, 104, 1060},
    {PIC_CHARSET_2, 224, 80, 256, 120, 133, 1133}, {PIC_CHARSET_2, 224, 80, 256, 120, 161, 1168},
};
constexpr Decoration HANDLE_ROW[] = {
    {PIC_CHARSET_2, 160, 80, 192, 120, 182, 1218}, {PIC_CHARSET_2, 160, 40, 192, 80, 219, 1218},
    {PIC_CHARSET_2, 160, 80, 192, 120, 255, 1218}, {PIC_CHARSET_2, 160, 0, 192, 40, 298, 1218},
    {PIC_CHARSET_2, 160, 40, 192, 80, 340, 1218},
};
constexpr Decoration SOUND_DECORATIONS[] = {
    {PIC_CHARSET_8, 128, 336, 224, 384, 110, 1430}, {PIC_CHARSET_8, 128, 336, 224, 384, 140, 1460},
    {PIC_CHARSET_8, 128, 336, 224, 384, 170, 1490}, {PIC_CHARSET_8, 128, 336, 224, 384, 200, 1520},
    {PIC_CHARSET_6, 224, 0, 320, 112, 190, 1616},   {PIC_CHARSET_3, 0, 64, 48, 128, 355, 1664},
    {PIC_CHARSET_3, 0, 0, 48, 64, 410, 1664},
};
constexpr Decoration LIBRARY_DECORATIONS[] = {
    {PIC_CHARSET_5, 368, 240, 416, 288, 88, 1890},   {PIC_CHARSET_5, 368, 192, 416, 240, 153, 1940},
    {PIC_CHARSET_5, 368, 192, 416, 240, 105, 1995},  {PIC_CHARSET_4, 96, 0, 160, 64, 330, 2149},
    {PIC_CHARSET_4, 96, 0, 160, 64, 402, 2114},      {PIC_CHARSET_15, 112, 0, 192, 56, 268, 2272},
    {PIC_CHARSET_15, 112, 0, 192, 56, 226, 2272},    {PIC_CHARSET_12, 256, 352, 384, 384, 300, 2279},
    {PIC_CHARSET_12, 128, 216, 192, 288, 380, 2256},
};
constexpr Decoration TESTER_DECORATIONS_BEFORE[] = {
    {PIC_CHARSET_2, 352, 144, 384, 216, 80, 2555},   {PIC_CHARSET_2, 352, 144, 384, 216, 120, 2475},
    {PIC_CHARSET_2, 352, 144, 384, 216, 160, 2450},  {PIC_CHARSET_2, 352, 144, 384, 216, 200, 2475},
    {PIC_CHARSET_2, 352, 144, 384, 216, 240, 2555},  {PIC_CHARSET_11, 256, 256, 320, 320, 545, 2740},
    {PIC_CHARSET_11, 256, 320, 320, 384, 545, 2800}, {PIC_CHARSET_11, 256, 256, 320, 320, 545, 2860},
    {PIC_CHARSET_11, 256, 384, 320, 448, 545, 2920}, {PIC_CHARSET_10, 224, 144, 288, 192, 113, 3032},
    {PIC_CHARSET_10, 224, 144, 288, 192, 166, 3099},
};
constexpr Decoration TESTER_DECORATIONS_AFTER[] = {
    {PIC_CHARSET_3, 416, 200, 464, 240, 378, 3198},  {PIC_CHARSET_3, 416, 240, 464, 280, 292, 3149},
    {PIC_CHARSET_3, 416, 280, 464, 320, 470, 3268},  {PIC_CHARSET_16, 448, 128, 496, 192, 280, 3414},
    {PIC_CHARSET_16, 448, 0, 512, 64, 240, 3414},    {PIC_CHARSET_18, 48, 400, 96, 480, 380, 3398},
};
constexpr Decoration CAST_DECORATIONS[] = {
    {PIC_CHARSET_13, 320, 232, 384, 272, 72, 3600},  {PIC_CHARSET_13, 320, 272, 384, 312, 191, 3699},
    {PIC_CHARSET_13, 384, 232, 448, 272, 105, 3743}, {PIC_CHARSET_13, 384, 272, 448, 312, 231, 3654},
    {PIC_CHARSET_10, 128, 192, 160, 240, 608, 3905}, {PIC_CHARSET_10, 128, 240, 160, 288, 608, 3948},
    {PIC_CHARSET_10, 128, 336, 160, 384, 608, 4002}, {PIC_CHARSET_5, 0, 256, 48, 296, 208, 4267},
    {PIC_CHARSET_5, 160, 256, 208, 296, 141, 4308},  {PIC_CHARSET_5, 0, 256, 48, 296, 254, 4350},
    {PIC_CHARSET_10, 336, 72, 384, 112, 142, 4527},  {PIC_CHARSET_10, 336, 288, 384, 320, 142, 4535},
    {PIC_CHARSET_10, 336, 352, 384, 392, 142, 4519}, {PIC_SPRITES_2, 0, 208, 48, 312, 190, 4559},
    {PIC_CHARSET_9, 192, 448, 256, 480, 36, 4762},   {PIC_CHARSET_9, 192, 128, 256, 192, 36, 4730},
    {PIC_CHARSET_16, 0, 288, 32, 336, 80, 4760},     {PIC_CHARSET_16, 64, 288, 96, 336, 103, 4766},
    {PIC_CHARSET_16, 128, 288, 160, 336, 129, 4780}, {PIC_CHARSET_16, 0, 288, 32, 336, 155, 4808},
    {PIC_CHARSET_16, 128, 288, 160, 336, 184, 4840}, {PIC_CHARSET_16, 64, 288, 96, 336, 205, 4889},
    {PIC_CHARSET_16, 128, 288, 160, 336, 228, 4951}, {PIC_CHARSET_16, 0, 288, 32, 336, 253, 5027},
    {PIC_CHARSET_16, 64, 288, 96, 336, 280, 5111},
};
constexpr Decoration LAST_DECORATIONS[] = {
    {PIC_CHARSET_15, 288, 80, 320, 120, 231, 5896},  {PIC_CHARSET_19, 0, 0, 96, 160, 345, 5798},
};
// clang-format on

void DrawRollSprite(i32 s, i32 sheet, i32 left, i32 top, i32 right, i32 bottom, i32 x, i32 y) {
    // Turns a roll position into a screen position; x needs no change because the column moves
    // only upward.
    DrawSprite(x, y - s, &g_pictures[sheet], left, top, right, bottom);
}

// Taking the array by reference lets N follow from the table, so sprites can be added without a
// count to update.
template <size_t N> void DrawDecorations(i32 s, const Decoration (&list)[N]) {
    for (const Decoration& d : list) DrawRollSprite(s, d.sheet, d.left, d.top, d.right, d.bottom, d.x, d.y);
}

void DrawHeading(i32 s, const Heading& h) {
    // The plate is 256 px wide in the sheet but 320 on screen: the first piece covers x 160 to
    // 288, the second 288 to 480, and source columns 64 to 128 appear in both.
    DrawRollSprite(s, PIC_SYSTEM, 0, 160, 128, 224, 160, h.plateY);
    DrawRollSprite(s, PIC_SYSTEM, 64, 160, 256, 224, 288, h.plateY);
    DrawTextIfOnScreen(h.text, 20, h.textX, h.plateY + 18 - s, 255, 255, 255);
}

// A name line: a black shadow 2 px down and right, then the white text.
void DrawName(i32 s, const char* text, i32 x, i32 y) {
    DrawTextIfOnScreen(text, 20, x + 2, y + 2 - s, 0, 0, 0);
    DrawTextIfOnScreen(text, 20, x, y - s, 255, 255, 255);
}

void DrawName(i32 s, const NameLine& line) {
    DrawName(s, line.text, line.x, line.y);
}

// Draws the whole column for offset s in a fixed order, later items over earlier ones: the first
// group of tester sprites goes under the names, the second over them. At the final offset 5760 the
// last heading stands at 5950 - 5760 = 190 and the rights line at 290, and they stay there until
// the closing picture.
void DrawRoll(i32 s) {
    // While s is still 0 this picture stands at y 168, from tick 125 until the roll starts at 370;
    // then it scrolls away with the rest.
    DrawRollSprite(s, PIC_TITLE_1, 64, 208, 448, 352, 128, 168);
    for (const Heading& h : STAFF_HEADINGS) DrawHeading(s, h);
    DrawDecorations(s, STAFF_DECORATIONS);
    DrawName(s, HANDLE);
    DrawDecorations(s, HANDLE_ROW);
    DrawHeading(s, SOUND_HEADING);
    for (const NameLine& line : SOUND_LINES) DrawName(s, line);
    DrawDecorations(s, SOUND_DECORATIONS);
    DrawHeading(s, LIBRARY_HEADING);
    DrawName(s, LIBRARY_LINE);
    DrawDecorations(s, LIBRARY_DECORATIONS);
    DrawHeading(s, TESTER_HEADING);
    DrawDecorations(s, TESTER_DECORATIONS_BEFORE);
    for (i32 i = 0; i < 13; ++i) DrawName(s, TESTERS[i], 360, 2420 + 50 * i);
    DrawDecorations(s, TESTER_DECORATIONS_AFTER);
    DrawHeading(s, CAST_HEADING);
    DrawDecorations(s, CAST_DECORATIONS);
    for (i32 i = 0; i < 35; ++i) DrawName(s, CAST[i], 360, 3570 + 50 * i);
    DrawDecorations(s, LAST_DECORATIONS);
    DrawHeading(s, MAKER_HEADING);
    DrawName(s, RIGHTS);
}

// The still picture at the end: the logo, the hero and the 25 creatures where the title has them.
void DrawClosingPicture() {
    DrawSprite(208, 40, &g_pictures[PIC_TITLE_1], 144, 368, 400, 464);
    DrawSprite(536, 368, &g_pictures[PIC_CHARSET_2], 0, 96, 32, 144);
    for (const TitleCreature& c : g_titleCreatures)
        DrawSprite(c.x, c.y, &g_pictures[PIC_TITLE_3], c.left, c.top, c.right, c.bottom);
}

void DrawDarkScreen() {
    for (i32 r = 0; r < 15; ++r)
        for (i32 c = 0; c < 20; ++c) DrawSprite(32 * c, 32 * r, &g_pictures[PIC_MASK], 224, 0, 256, 32);
}

// The fade cell: up by one every 4.5 ticks from 6250, dark from 6281.5 to 6318.5, then down.
i32 FadeCell(f64 t) {
    // The smaller of the two counts makes the ramp. At t = 6260 up is 2 and down is 20, giving 2;
    // at t = 6345 up is 21 and down is 1, giving 1. Well outside the fade one count turns
    // negative, so the caller has to check the range first.
    const i32 up = i32((t - FADE_FROM) / 4.5), down = i32((FADE_UNTIL - t) / 4.5);
    const i32 k = up < down ? up : down;
    return k > 7 ? 7 : k;
}

} // namespace

void DrawTextIfOnScreen(const char* text, i32 height, i32 x, i32 y, i32 r, i32 g, i32 b) {
    // DrawRoll offers its full list of texts on each call, so this test spares drawing the distant
    // ones. The margins exceed the 20 px text height, so a line partly over an edge is still
    // drawn.
    if (y > -40 && y < 500) DrawString(text, height, x, y, r, g, b);
}

void UpdateCreditsScene() {
    const f64 dt = g_frameSeconds;
    // A frame longer than a quarter of a second adds nothing to the three clocks, so a stall
    // delays the schedule instead of skipping part of it.
    if (dt <= CLOCK_FRAME_LIMIT) {
        g_sceneTicks2 += 60 * dt;
        g_sceneTicks += 60 * dt;
        g_clockTicks += 60 * dt;
    }
    const f64 t = g_sceneTicks2;
    // The outer test keeps SetUpRoll from running after the music is stopped; otherwise the
    // changed music id would start the piece again.
    if (t <= MUSIC_UNTIL) {
        // The music id doubles as the mark that the set-up is done: while it is MUSIC_ENDING2, the
        // camera, the kinds and g_clockTicks are not reset again.
        if (t > SET_UP_FROM && g_currentMusic != MUSIC_ENDING2) SetUpRoll();
    } else if (g_currentMusic != MUSIC_NONE) {
        PlayMusic(MUSIC_NONE);
    }
    if (t > ROLL_FROM && SceneTimersRun()) {
        // The offset has its own gate, SceneTimersRun, apart from the frame limit above, and is
        // clamped so that the last lines come to rest at the same place whatever the frame
        // lengths.
        g_storySlide += 60 * dt;
        if (g_storySlide > CREDITS_ROLL_END) g_storySlide = CREDITS_ROLL_END;
    }
    ScheduleBackdrop(g_storySlide);
    if (t > CREDITS_QUIT_FROM && g_buttonPressed[BUTTON_CONFIRM]) QuitGame();
}

void DrawCreditsScene() {
    const f64 t = g_sceneTicks2;
    if (t >= CLOSING_FROM) {
        // Ten columns of 64 px fill the 640 px width; eight rows make 512, as seven would leave 32
        // px of the 480 bare.
        for (i32 j = 0; j < 8; ++j)
            for (i32 i = 0; i < 10; ++i) DrawSprite(64 * i, 64 * j, &g_pictures[PIC_TITLE_2], 0, 0, 64, 64);
    } else if (g_backdropKind == 0) {
        // Kind 0 is painted as dark cells instead of going to DrawBackdrop; in the first change,
        // from 270 to 300, this alternates with kind 2.
        DrawDarkScreen();
    } else {
        DrawBackdrop();
    }
    if (t >= CLOSING_FROM)
        DrawClosingPicture();
    else if (t > LOGO_FROM)
        DrawRoll(i32(g_storySlide));
    DrawAtmosphereOverlay();
    // Drawn last so that it lies over the picture and the overlay alike.
    if (FADE_FROM <= t && t <= FADE_UNTIL) DrawFadeScreen(FadeCell(t));
}
