/*
 * Runs the title on two clocks: g_sceneTicks2 carries the intro from the logo through the walk to
 * the menu at tick 520, and g_sceneTicks times the current menu state. From tick 520 on,
 * RunTitleState handles the buttons and the timed changes, and each change goes through
 * SetTitleState, which restarts the state's clock. The scene's own drawing only reads the clocks
 * and the state, so its fades and slides must fit the lengths set in the update. The encyclopedia
 * borrows g_playerForm as its entry number and gives it back afterwards.
 */
#include "scenes/title_scene.h"

#include <algorithm>
#include <cmath>

#include "flow/frame_dispatch.h"
#include "flow/game_lifecycle.h"
#include "flow/save_file.h"
#include "flow/stage_session.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/buttons.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "platform/sound.h"
#include "scenes/scene_common.h"
#include "scenes/scene_pictures.h"
#include "scenes/world_map_scene.h"
#include "view/info_panel.h"
#include "view/pause_control.h"

u32 g_titleState = 0;
u32 g_titleCursor = 0;
// Holds the walker's horizontal position in spite of its name; -80 is off the left edge.
// g_titleDropVY is the matching speed in px/s.
f64 g_titleDropY = -80.0;
f64 g_titleDropVY = 0;
// Keeps g_playerForm while the encyclopedia uses that variable for the entry on show.
u32 g_titleSavedForm = 0;

// The browsing order: entry 0, the forms 1..25 rearranged, then 31..39. 26..30 are not listed.
const u32 g_encyclopediaOrder[ENCYCLOPEDIA_ENTRY_COUNT] = {
    0,  1,  2,  3,  4,  5,  6,  7,  9,  10, 8,  13, 14, 15, 17, 12, 11, 19,
    18, 22, 23, 24, 16, 21, 20, 25, 31, 32, 33, 34, 35, 36, 37, 38, 39,
};

u32 StepEncyclopediaEntry(u32 entry, u8 forward) {
    for (int i = 0; i < ENCYCLOPEDIA_ENTRY_COUNT; ++i) {
        if (g_encyclopediaOrder[i] != entry) continue;
        // Only 1 means forward. Going back adds the count less one, so the index never turns
        // negative: from entry 0 it wraps to 39, and from 8 it goes to 10.
        const int next = forward == 1 ? i + 1 : i + ENCYCLOPEDIA_ENTRY_COUNT - 1;
        return g_encyclopediaOrder[next % ENCYCLOPEDIA_ENTRY_COUNT];
    }
    return 0;
}

bool EncyclopediaEntryShown(u32 entry) {
    if (entry == 0) return true;
    // The bound keeps higher entries from indexing g_formSeen; 26..30 then fail the range test
    // below and are never shown.
    if (entry <= 25) return g_formSeen[entry] == 1;
    return entry >= 31 && entry <= 39 && g_highestStage >= 50;
}

namespace {

// The intro's timeline, in ticks of g_sceneTicks2.
constexpr f64 LOGO_SKIP_FROM = 48, LOGO_SKIP_TO = 160;
// A confirm in this span jumps to the end of the walk; between 160 and 220 it does nothing.
constexpr f64 WALK_SKIP_FROM = 220, WALK_END = 500;
constexpr f64 MUSIC_FROM = 200;
constexpr f64 WALK_FROM = 210;
constexpr f64 MENU_FROM = 520;
constexpr f64 WALKER_MAX_X = 536;
// While the chosen entry bobs (two full swings of sin(t / 2)) it stays drawn and bright.
constexpr f64 BOB_TICKS = 25.13272;

PictureSlot* Title1() {
    return &g_pictures[PIC_TITLE_1];
}
PictureSlot* Title2() {
    return &g_pictures[PIC_TITLE_2];
}

void SetTitleState(u32 state) {
    g_titleState = state;
    g_sceneTicks = 0;
}

// The walker's three spurts: speed change per second and its limit, by phase.
struct WalkPhase {
    f64 until;  // the phase runs below this g_sceneTicks2
    f64 change; // px/s per second
    f64 limit;  // the speed's bound in the direction of the change
};
// Must stay in rising order of until. The first phase runs from tick 210 to 270, one second, and
// reaches 240 px/s after 240 / 250 = 0.96 s. A limit of 0 lets the walker brake to a stop without
// turning back.
constexpr WalkPhase WALK_PHASES[6] = {
    {270, 250, 240}, {310, -800, 0}, {365, 350, 250}, {388, -1250, 0}, {450, 450, 370}, {500, -850, 0},
};

void UpdateWalk() {
    const f64 t2 = g_sceneTicks2;
    // Only the first phase still running is applied; at exactly 270 that is already the second.
    for (const WalkPhase& phase : WALK_PHASES) {
        if (t2 >= phase.until) continue;
        g_titleDropVY += phase.change * g_frameSeconds;
        g_titleDropVY =
            phase.change > 0 ? std::min(g_titleDropVY, phase.limit) : std::max(g_titleDropVY, phase.limit);
        break;
    }
    // The cap makes the walk end on the spot where the title picture draws its figure.
    g_titleDropY = std::min(g_titleDropY + g_frameSeconds * g_titleDropVY, WALKER_MAX_X);
}

// One press of left or right in the open browser: on to the next entry that is shown.
void StepBrowser(u8 forward) {
    // Entry 0 is always shown and ends the search, so the loop stops even when no form has been
    // seen. With only form 8 seen and g_highestStage below 50, right leads from 0 to 8 and then
    // back to 0.
    u32 entry = g_playerForm;
    do {
        entry = StepEncyclopediaEntry(entry, forward);
    } while (entry != 0 && !EncyclopediaEntryShown(entry));
    g_playerForm = entry;
    PlaySceneSound(SND_PAGE_A);
}

// The panel opens in state 1 for 20 ticks, takes buttons in state 2 and closes in state 3 for 40
// ticks. Cancel wins over right, and right over left, when pressed in the same frame.
void UpdateBrowser() {
    switch (g_infoPanelState) {
    case 1:
        g_infoPanelTicks += 60.0 * g_frameSeconds;
        if (g_infoPanelTicks > 20) {
            g_infoPanelState = 2;
            g_infoPanelTicks = 0;
        }
        break;
    case 2:
        if (g_buttonPressed[BUTTON_CANCEL]) {
            g_infoPanelState = 3;
            g_infoPanelTicks = 0;
            PlaySceneSound(SND_CANCEL);
        } else if (g_buttonPressed[BUTTON_RIGHT]) {
            StepBrowser(1);
        } else if (g_buttonPressed[BUTTON_LEFT]) {
            StepBrowser(0);
        }
        break;
    case 3:
        g_infoPanelTicks += 60.0 * g_frameSeconds;
        if (g_infoPanelTicks > 40) {
            g_infoPanelState = 0;
            g_infoPanelTicks = 0;
            SetTitleState(TITLE_FROM_ENCYCLOPEDIA);
        }
        break;
    default: break;
    }
}

void UpdateMenu() {
    if (g_buttonPressed[BUTTON_CANCEL]) {
        PlaySceneSound(SND_CANCEL);
        SetTitleState(TITLE_MENU_CLOSING);
    } else if (g_buttonPressed[BUTTON_UP]) {
        PlaySceneSound(SND_CURSOR);
        // Adding 2 is one step back modulo 3 and keeps the unsigned cursor from going below 0: 0
        // becomes 2.
        g_titleCursor = (g_titleCursor + 2) % 3;
    } else if (g_buttonPressed[BUTTON_DOWN]) {
        PlaySceneSound(SND_CURSOR);
        g_titleCursor = (g_titleCursor + 1) % 3;
    } else if (g_buttonPressed[BUTTON_CONFIRM]) {
        PlaySceneSound(SND_OK);
        SetTitleState(g_titleCursor == TITLE_ENTRY_START          ? TITLE_TO_GAME
                      : g_titleCursor == TITLE_ENTRY_ENCYCLOPEDIA ? TITLE_TO_ENCYCLOPEDIA
                                                                  : TITLE_QUITTING);
    }
}

void StartGame() {
    // Until a stage is reached the game begins with the opening, which itself leads on to the
    // world map.
    if (g_highestStage == 0) {
        ChangeToStoryScene(SCENE_OPENING);
        PlaySceneSound(SND_PAGE_A);
    } else {
        ChangeScene(SCENE_WORLD_MAP);
        g_mapState = MAP_ENTER;
        PlayMusic(MUSIC_NONE);
    }
}

void RunTitleState() {
    // Waiting for confirm has no time limit, so its clock stands still.
    if (g_titleState != TITLE_WAIT_CONFIRM && SceneTimersRun()) g_sceneTicks += 60.0 * g_frameSeconds;
    switch (g_titleState) {
    case TITLE_WAIT_CONFIRM:
        if (g_buttonPressed[BUTTON_CONFIRM]) {
            PlaySceneSound(SND_OK);
            SetTitleState(TITLE_MENU_OPENING);
        }
        break;
    case TITLE_MENU_OPENING:
        if (g_sceneTicks > 40) {
            SetTitleState(TITLE_MENU);
            // A newly opened menu starts on the first entry, while a return from the encyclopedia
            // leaves the cursor where it was.
            g_titleCursor = TITLE_ENTRY_START;
        }
        break;
    case TITLE_MENU: UpdateMenu(); break;
    case TITLE_MENU_CLOSING:
        if (g_sceneTicks > 40) SetTitleState(TITLE_WAIT_CONFIRM);
        break;
    case TITLE_QUITTING:
        // The quit is asked for once; the program closes after this pass.
        if (g_sceneTicks > 108 && !g_quitRequested) QuitGame();
        break;
    case TITLE_TO_ENCYCLOPEDIA:
        // DrawMenuFade reaches its darkest cell at tick 54, so the change happens on a dark
        // screen.
        if (g_sceneTicks > 64) {
            SetTitleState(TITLE_ENCYCLOPEDIA);
            g_infoPanelState = 1;
            g_infoPanelTicks = 0;
            // Must come before the next line, which overwrites the form with the first entry.
            g_titleSavedForm = g_playerForm;
            g_playerForm = 0;
            PlaySceneSound(SND_PAGE_A);
        }
        break;
    case TITLE_TO_GAME:
        if (g_sceneTicks > 64) StartGame();
        break;
    case TITLE_ENCYCLOPEDIA: UpdateBrowser(); break;
    case TITLE_FROM_ENCYCLOPEDIA:
        if (g_sceneTicks > 40) {
            SetTitleState(TITLE_MENU);
            // Ends the loan of g_playerForm, which keeps the last entry browsed until now.
            g_playerForm = g_titleSavedForm;
        }
        break;
    default: SetTitleState(TITLE_WAIT_CONFIRM); break;
    }
}

} // namespace

void UpdateTitleScene() {
    if (SceneTimersRun()) g_sceneTicks2 += 60.0 * g_frameSeconds;
    const bool confirm = g_buttonPressed[BUTTON_CONFIRM];
    if (confirm && g_sceneTicks2 >= LOGO_SKIP_FROM && g_sceneTicks2 < LOGO_SKIP_TO)
        g_sceneTicks2 = LOGO_SKIP_TO;
    // One press skips one part: the logo skip lands on 160, below 220, and this one lands on 500,
    // below 520, so it cannot open the menu as well.
    if (confirm && g_sceneTicks2 >= WALK_SKIP_FROM && g_sceneTicks2 < WALK_END) g_sceneTicks2 = WALK_END;
    // Tested every frame, so a skip past 200 still starts the music; the comparison keeps it from
    // starting over.
    if (g_sceneTicks2 >= MUSIC_FROM && g_currentMusic != MUSIC_MAIN_THEME) PlayMusic(MUSIC_MAIN_THEME);
    if (g_sceneTicks2 < WALK_FROM) {
        // Held at the start until the walk begins, so a replayed intro does not go on from an old
        // position.
        g_titleDropY = -80;
        g_titleDropVY = 0;
    } else if (g_sceneTicks2 < WALK_END) {
        UpdateWalk();
    }
    if (g_sceneTicks2 >= MENU_FROM) RunTitleState();
}

// ---- Drawing ----

namespace {

// The end pieces are 32 px wide and the eight between them 64, so the row runs from x 32 to 608
// without a gap.
void DrawGroundRow(i32 sourceY) {
    for (i32 i = 0; i < 10; ++i) {
        if (i == 0)
            DrawSprite(32, 400, Title2(), 0, sourceY, 32, sourceY + 32);
        else if (i == 9)
            DrawSprite(576, 400, Title2(), 96, sourceY, 128, sourceY + 32);
        else
            DrawSprite(64 * i, 400, Title2(), 32, sourceY, 96, sourceY + 32);
    }
}

// Steps through four strips, 8 ticks each from tick 24, holds the one at 128 until 160, then goes
// back and is gone after 184. The skip lands on 160, so the closing steps still play.
void DrawLogo(f64 t2) {
    i32 top = -1;
    if (t2 > 48 && t2 <= 160)
        top = 128;
    else if ((t2 > 40 && t2 <= 48) || (t2 > 160 && t2 <= 168))
        top = 160;
    else if ((t2 > 32 && t2 <= 40) || (t2 > 168 && t2 <= 176))
        top = 192;
    else if ((t2 > 24 && t2 <= 32) || (t2 > 176 && t2 <= 184))
        top = 224;
    if (top >= 0) DrawSprite(176, 224, Title2(), 128, top, 416, top + 32);
}

void DrawWalk(f64 t2) {
    const i32 x = i32(g_titleDropY);
    DrawFadeScreen(7);
    for (i32 i = 0; i < 10; ++i) {
        // Only columns with their centre less than 112 px from the walker are drawn: at x 200
        // these are columns 1..4, centres 96 to 288.
        if (std::fabs(64 * i + 32 - g_titleDropY) >= 112) continue;
        for (i32 y = 288; y <= 416; y += 64) DrawSprite(64 * i, y, Title2(), 64, 0, 128, 64);
        if (i == 0)
            DrawSprite(32, 400, Title2(), 0, 96, 32, 128);
        else if (i == 9)
            DrawSprite(576, 400, Title2(), 96, 96, 128, 128);
        else
            DrawSprite(64 * i, 400, Title2(), 32, 96, 96, 128);
    }
    const i32 f = i32(t2) % 16 / 4;
    // The still row begins 5 to 10 ticks into each braking phase, while the walker is still losing
    // speed.
    const bool standing = (t2 >= 280 && t2 < 310) || (t2 >= 370 && t2 < 388) || (t2 >= 460 && t2 < 484);
    const i32 sy = standing ? 0 : 48;
    DrawSprite(x, 368, &g_pictures[PIC_CHARSET_6], 32 * f, sy, 32 * f + 32, sy + 48);
    DrawSprite(x - 48, 328, Title2(), 256, 0, 384, 128);
    // The eight pieces around the middle one reach from x - 176 to x + 208, past the drawn
    // columns, which end less than 144 px from x.
    for (i32 dx : {-176, -48, 80})
        for (i32 y : {200, 328, 456})
            if (dx != -48 || y != 328) DrawSprite(x + dx, y, Title2(), 128, 0, 256, 128);
}

void DrawTitlePicture() {
    for (i32 j = 0; j < 8; ++j)
        for (i32 i = 0; i < 10; ++i) DrawSprite(64 * i, 64 * j - 32, Title2(), 0, 0, 64, 64);
    DrawSprite(68, 76, Title1(), 0, 112, 512, 192);
    DrawSprite(460, 250, Title2(), 0, 128, 128, 192);
    DrawGroundRow(64);
    DrawSprite(318, 432, Title1(), 16, 16, 304, 48);
    if (g_highestStage >= 50) DrawSprite(360, 24, Title1(), 0, 64, 240, 104);
    // Stands at x 536, y 368, where the walk ends, so the figure stays in place when the picture
    // takes over.
    DrawSprite(536, 368, &g_pictures[PIC_CHARSET_2], 0, 96, 32, 144);
    for (u32 form = 1; form <= 25; ++form) {
        const TitleCreature& c = g_titleCreatures[form - 1];
        const i32 shift = g_formSeen[form] == 1 ? 0 : 256;
        DrawSprite(c.x, c.y, &g_pictures[PIC_TITLE_3], c.left + shift, c.top, c.right + shift, c.bottom);
    }
}

// The entry a leaving state chose, for the states that bob it.
u32 ChosenEntry() {
    switch (g_titleState) {
    case TITLE_TO_GAME: return TITLE_ENTRY_START;
    case TITLE_TO_ENCYCLOPEDIA: return TITLE_ENTRY_ENCYCLOPEDIA;
    default: return TITLE_ENTRY_QUIT;
    }
}

bool Leaving() {
    return g_titleState == TITLE_QUITTING || g_titleState == TITLE_TO_ENCYCLOPEDIA ||
           g_titleState == TITLE_TO_GAME;
}

void DrawMenu(f64 t2) {
    const f64 t = g_sceneTicks;
    if (g_titleState == TITLE_MENU_OPENING || g_titleState == TITLE_MENU_CLOSING) {
        // 40 matches the opening state's length. The cubic keeps the menu off the screen until
        // after tick 22 when opening, and takes it off by tick 18 when closing.
        const f64 slide = g_titleState == TITLE_MENU_OPENING ? SlideInOffset(t, 40) : SlideOutOffset(t);
        DrawSprite(192 + i32(slide), 144, Title2(), 0, 256, 256, 448);
        return;
    }
    // A leaving state drops the entries after the bob, well before its fade is done.
    const bool entries =
        g_titleState == TITLE_MENU || g_titleState == TITLE_FROM_ENCYCLOPEDIA || (Leaving() && t < BOB_TICKS);
    if (!entries) return;
    for (u32 entry = 0; entry < 3; ++entry) {
        i32 x = 192, y = 144 + 64 * i32(entry);
        // Uses the intro clock, so the sway does not start over when the menu state does.
        if (g_titleState == TITLE_MENU && entry == g_titleCursor) x += i32(16 * std::cos(t2 / 5));
        // Uses the state's clock, so the bob starts from rest: sin(0) = 0.
        if (Leaving() && entry == ChosenEntry()) y += i32(6 * std::sin(t / 2));
        DrawSprite(x, y, Title2(), 0, 256 + 64 * i32(entry), 256, 320 + 64 * i32(entry));
    }
}

// The darkening over the title picture and the menu.
void DrawMenuFade() {
    const i32 t = i32(g_sceneTicks);
    // The four 16 px rows of a menu entry.
    auto entryRows = [](u32 entry) { return 9 + 4 * i32(entry); };
    switch (g_titleState) {
    case TITLE_MENU_OPENING: DrawFadeScreen(std::min(3, t / 8)); break;
    // The chosen entry stays bright: entry 1 starts at y 208, grid row 13, and covers rows 13..16.
    case TITLE_MENU: DrawFadePieces(3, entryRows(g_titleCursor), entryRows(g_titleCursor) + 3); break;
    case TITLE_MENU_CLOSING:
        if (t < 24) DrawFadeScreen(2 - t / 8);
        break;
    case TITLE_QUITTING:
    case TITLE_TO_ENCYCLOPEDIA:
    case TITLE_TO_GAME: {
        const bool quitting = g_titleState == TITLE_QUITTING;
        // Quitting holds cell 3 until tick 60 and then darkens every 12 ticks, reaching 7 at 96;
        // the other two start at 24, darken every 10 and reach 7 at 54.
        const i32 cell = quitting ? (t < 60 ? 3 : std::min(7, 4 + (t - 60) / 12))
                                  : (t < 24 ? 3 : std::min(7, 4 + (t - 24) / 10));
        // After the bob the range becomes 1..0, which holds no row, so the fade covers the whole
        // grid.
        const i32 bright = g_sceneTicks < BOB_TICKS ? entryRows(ChosenEntry()) : 1;
        DrawFadePieces(cell, bright, g_sceneTicks < BOB_TICKS ? bright + 3 : 0);
        break;
    }
    // Lightens from 7 to 3 by tick 32, the level at which TITLE_MENU goes on.
    case TITLE_FROM_ENCYCLOPEDIA: DrawFadePieces(std::max(3, 7 - t / 8), 1, 0); break;
    default: break;
    }
}

} // namespace

void DrawTitleScene() {
    const f64 t2 = g_sceneTicks2;
    if (t2 < WALK_FROM) {
        DrawFadeScreen(7);
        DrawLogo(t2);
        return;
    }
    if (t2 < WALK_END) {
        DrawWalk(t2);
        return;
    }
    // Between the walk and the menu the picture flickers, dark on odd ticks and shown on even
    // ones.
    if (t2 < MENU_FROM && i32(t2) % 2 == 1) {
        DrawFadeScreen(7);
        return;
    }
    if (g_titleState == TITLE_ENCYCLOPEDIA) {
        DrawInfoPanel();
        return;
    }
    // The fade comes last because it has to darken both the picture and the menu.
    DrawTitlePicture();
    DrawMenu(t2);
    DrawMenuFade();
}
