/*
 * Runs the stage select as a state machine: g_mapState says what the screen is doing and
 * g_sceneTicks how long it has been doing it. Each update makes the entry checks if the map has
 * just been entered, advances the clocks, then lets RunMapState read the buttons or wait out an
 * animation. Drawing changes none of this state; it works out every slide, fade and blink from the
 * same state and clocks, so the tick limits in the update half and those in the drawing half have
 * to agree. The cursor is just g_stage, from which StageMapPlace gives the world row and column.
 */
#include "scenes/world_map_scene.h"

#include <algorithm>
#include <cmath>

#include "flow/form_params.h"
#include "flow/frame_dispatch.h"
#include "flow/save_file.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "hero/player_draw.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/buttons.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "platform/sound.h"
#include "scenes/map_worlds.h"
#include "scenes/scene_common.h"
#include "scenes/scene_pictures.h"
#include "view/window_frame.h"

u32 g_mapState = 0;
f64 g_mapScroll = 0;
f64 g_mapScrollStart = 0;
u32 g_mapNotice = 0;
i32 g_formGridRow = 0;
i32 g_formGridColumn = 0;
i32 g_formGridSavedColumn = 0;

// The unused lines of the last page are null, so DrawLetterPage must not send that page through
// its five-line loop.
const char* const g_letterLines[LETTER_PAGE_COUNT][5] = {
    {"むすこよ。元気にしておるか？", "わしだ、ヌボパパじゃ。", "お前を超えるため、日々修行しておる。",
     "あの時は取りつかれていたとはいえ、", "負けたのがくやしくてたまらんのだ。"},
    {"ところで、お前は知っておるか？", "Ｇの聖地と呼ばれる場所を。", "言い伝えによれば、すべてのおばけは",
     "Ｇの聖地からやって来たという。", "その場所は、いまだに謎なのだ。"},
    {"自分の力を試したいのなら、", "Ｇの聖地を探してみるといい。",
     "これからは、ステージ選択画面で'Ｘ'を押すと", "自由に姿を変えられるから、それを利用すると良い。",
     "Ｇという文字がカギだと、わしはにらんでおる。"},
    {"では、元気でな。", "また会える日を楽しみにしておるぞ。", nullptr, nullptr, nullptr},
};

namespace {

constexpr f64 MAP_SCROLL_SPEED = 750.0; // pixels per second
// The drawing code spaces the worlds with a literal 224, so the two must change together. At 750
// pixels per second one world takes about 0.3 seconds.
constexpr f64 WORLD_HEIGHT = 224.0;

PictureSlot* Map1() {
    return &g_pictures[PIC_MAP_1];
}
PictureSlot* Map2() {
    return &g_pictures[PIC_MAP_2];
}
PictureSlot* System() {
    return &g_pictures[PIC_SYSTEM];
}

// Zeroing the clock here lets every timed state count from its own start. It also makes a return
// to MAP_ENTER run the entry checks again, since they wait for tick 0.
void SetMapState(u32 state) {
    g_mapState = state;
    g_sceneTicks = 0;
}

// A world is cleared once its last stage is; the G world is never "cleared".
bool WorldCleared(i32 row) {
    return row < MAP_G_ROW && g_highestStage >= g_mapWorlds[row].clearedAt;
}

// Whether the cursor's world lets the cursor down into the world below.
bool WorldBelowOpen(i32 row) {
    // The G world is never cleared, so it stops here, and no caller goes on to look up a row below
    // it. The world just above it needs the opened flag as well as its own last stage.
    if (!WorldCleared(row)) return false;
    return row + 1 < MAP_G_ROW || g_gWorldOpened == 1;
}

// The hero stands on his pedestal at the left of the message window.
void PlaceMapHero() {
    // Centres the hero's box on (90, 400) whatever its size, which is why both callers place him
    // again after ApplyPlayerForm.
    g_playerX = 90 - g_playerWidth / 2;
    g_playerY = 400 - g_playerHeight / 2;
}

// Runs at tick 0 of MAP_ENTER, which comes round a second time when the all-clear picture is
// confirmed. Each one-time step sets its own flag, so the second run does not repeat it.
void RunEntryChecks() {
    // The clamp comes first because the stage is used at once to look up a map row.
    g_stage = std::clamp<u32>(g_stage, 1, MAP_LAST_STAGE);
    g_mapScroll = WorldRowScroll(StageMapPlace(g_stage).row);
    // This leaves MAP_ENTER, but the checks below still run. A notice they choose waits in
    // g_mapNotice until the picture has been confirmed and the map fades in.
    if (!g_allClearShown && g_highestStage >= MAP_LAST_STAGE) {
        g_allClearShown = 1;
        WriteSaveFile();
        SetMapState(MAP_ALL_CLEAR);
        PlaySceneSound(SND_UP_1);
    }
    if (!g_gWorldOpened) {
        // The G world needs both 42 chips taken and stage 42 cleared; either one alone leaves it
        // closed.
        int chips = 0;
        for (u8 taken : g_gChipTaken) chips += taken == 1;
        if (chips >= 42 && g_highestStage >= 42) {
            g_gWorldOpened = 1;
            g_mapNotice = MAP_NOTICE_G_WORLD;
        }
    }
    // Must follow the chip check: a player whose G world is already open, even if opened just
    // above, gets no letter hinting at it.
    if (g_highestStage >= 42 && !g_fatherLetterShown && !g_gWorldOpened) {
        g_fatherLetterShown = 1;
        g_mapNotice = MAP_NOTICE_LETTER;
    }
}

// Where the grid cursor stands for a form: its cell, or the bare hero's for any form not offered.
void PutGridCursorOn(u32 form) {
    // The search starts at row 1 because row 0 is zero filler apart from the hero's cell. Form 8,
    // for example, is found at row 2, column 1, while a form in no cell leaves the cursor at 0, 0.
    g_formGridRow = 0;
    g_formGridColumn = 0;
    for (i32 r = 1; r < FORM_GRID_ROWS; ++r)
        for (i32 c = 0; c < FORM_GRID_COLUMNS; ++c)
            if (g_formGrid[r][c] == form) {
                g_formGridRow = r;
                g_formGridColumn = c;
            }
}

// One button acts per pass, in the order tested, so down wins if several are pressed together. A
// refused move returns without a sound or a state change.
void UpdateStageCursor() {
    const MapPlace place = StageMapPlace(g_stage);
    const MapWorld& world = g_mapWorlds[place.row];
    const i32 stage = i32(g_stage);
    const i32 nextToPlay = i32(g_highestStage) + 1;
    if (g_buttonPressed[BUTTON_DOWN]) {
        if (!WorldBelowOpen(place.row)) return;
        // UpdateWorldScroll measures its one-world travel from this value, so it is taken before
        // the state changes.
        g_mapScrollStart = g_mapScroll;
        const i32 lower = stage + i32(world.stageCount);
        // Adding this world's stage count keeps the column, and the other two limits stop at the
        // first uncleared stage and at the end of the lower world. In a world of seven stages,
        // stage 3 aims at 10, but with 8 stages cleared the cursor lands on 9.
        g_stage = u32(std::min({lower, nextToPlay, i32(WorldLastStage(place.row + 1))}));
        PlaySceneSound(SND_PAGE_A);
        SetMapState(MAP_SCROLL_DOWN);
    } else if (g_buttonPressed[BUTTON_UP]) {
        if (place.row == 0) return;
        g_mapScrollStart = g_mapScroll;
        const i32 higher = stage - i32(g_mapWorlds[place.row - 1].stageCount);
        // The limit matters when the upper world is shorter. If it holds stages 1 to 5, stage 12
        // aims at 12 - 5 = 7 and is brought back to 5.
        g_stage = u32(std::min(higher, i32(WorldLastStage(place.row - 1))));
        PlaySceneSound(SND_PAGE_A);
        SetMapState(MAP_SCROLL_UP);
    } else if (g_buttonPressed[BUTTON_LEFT]) {
        // Left and right stay inside one world; changing worlds takes up or down, because the map
        // has to scroll.
        if (g_stage == world.firstStage) return;
        PlaySceneSound(SND_CURSOR);
        g_stage -= 1;
    } else if (g_buttonPressed[BUTTON_RIGHT]) {
        // Never beyond the first stage not yet cleared.
        if (g_stage == WorldLastStage(place.row) || stage >= nextToPlay) return;
        PlaySceneSound(SND_CURSOR);
        g_stage += 1;
    } else if (g_buttonPressed[BUTTON_CONFIRM]) {
        PlaySceneSound(SND_OK);
        SetMapState(MAP_START_STAGE);
    } else if (g_buttonPressed[BUTTON_CANCEL]) {
        // The form grid opens only after stage 42 is cleared, the same condition under which
        // DrawMessageWindow blinks its sign.
        if (g_highestStage < 42) return;
        PlaySceneSound(SND_PAGE_A);
        SetMapState(MAP_GRID_OPENING);
        PutGridCursorOn(g_playerForm);
        // Gives row 0 a column to return to that belongs to this visit rather than to an earlier
        // one.
        g_formGridSavedColumn = g_formGridColumn;
    }
}

void UpdateFormGrid() {
    if (g_buttonPressed[BUTTON_CONFIRM]) {
        PlaySceneSound(SND_OK);
        PlaySceneSound(SND_PAGE_A);
        SetMapState(MAP_GRID_CLOSING);
        // Row 0 holds just the bare hero, so its column is not looked at. Cancel leaves the form
        // as it was, since moving the cursor does not touch g_playerForm.
        g_playerForm = g_formGridRow == 0 ? FORM_HERO : g_formGrid[g_formGridRow][g_formGridColumn];
        ApplyPlayerForm();
        PlaceMapHero();
    } else if (g_buttonPressed[BUTTON_CANCEL]) {
        PlaySceneSound(SND_CANCEL);
        SetMapState(MAP_GRID_CLOSING);
    } else if (g_buttonPressed[BUTTON_UP]) {
        if (g_formGridRow == 0) return;
        g_formGridRow -= 1;
        PlaySceneSound(SND_CURSOR);
        // Row 0 has a single cell, so the column is put aside and forced to 0. Going up from row
        // 1, column 5 and down again returns to column 5.
        if (g_formGridRow == 0) {
            g_formGridSavedColumn = g_formGridColumn;
            g_formGridColumn = 0;
        }
    } else if (g_buttonPressed[BUTTON_DOWN]) {
        if (g_formGridRow == FORM_GRID_ROWS - 1) return;
        g_formGridRow += 1;
        PlaySceneSound(SND_CURSOR);
        if (g_formGridRow == 1) g_formGridColumn = g_formGridSavedColumn;
    } else if (g_buttonPressed[BUTTON_LEFT]) {
        if (g_formGridRow == 0) return;
        // Adding the column count before subtracting keeps the remainder from going negative:
        // column 0 gives 7 % 8 = 7.
        g_formGridColumn = (g_formGridColumn + FORM_GRID_COLUMNS - 1) % FORM_GRID_COLUMNS;
        PlaySceneSound(SND_CURSOR);
    } else if (g_buttonPressed[BUTTON_RIGHT]) {
        if (g_formGridRow == 0) return;
        g_formGridColumn = (g_formGridColumn + 1) % FORM_GRID_COLUMNS;
        PlaySceneSound(SND_CURSOR);
    }
}

// The scroll is added to each world's top edge, so going down the map lowers it.
void UpdateWorldScroll(bool down) {
    if (!SceneTimersRun()) return;
    if (down) {
        g_mapScroll -= MAP_SCROLL_SPEED * g_frameSeconds;
        // A frame's step can overshoot, so the scroll is set to exactly one world from the start.
        // Without that, the error would add up over several moves and the rows would drift off
        // their places.
        if (g_mapScroll < g_mapScrollStart - WORLD_HEIGHT) {
            g_mapScroll = g_mapScrollStart - WORLD_HEIGHT;
            SetMapState(MAP_CHOOSE);
        }
    } else {
        g_mapScroll += MAP_SCROLL_SPEED * g_frameSeconds;
        if (g_mapScroll > g_mapScrollStart + WORLD_HEIGHT) {
            g_mapScroll = g_mapScrollStart + WORLD_HEIGHT;
            SetMapState(MAP_CHOOSE);
        }
    }
}

// A state that only waits: after `ticks` it goes on to `next`.
void After(f64 ticks, u32 next) {
    if (g_sceneTicks > ticks) SetMapState(next);
}

// A page that waits for confirm, with the page-turn sound or none.
void OnConfirm(u32 next, bool cursorSound) {
    if (!g_buttonPressed[BUTTON_CONFIRM]) return;
    if (cursorSound) PlaySceneSound(SND_CURSOR);
    SetMapState(next);
}

void RunMapState() {
    switch (g_mapState) {
    case MAP_ENTER:
        // The fade-in drawn by DrawFades ends at tick 30, so the map is fully visible for a moment
        // before the cursor or a panel takes over.
        if (g_sceneTicks > 36) {
            // Either notice is shown once: it is cleared as it is taken.
            const u32 notice = g_mapNotice;
            g_mapNotice = MAP_NOTICE_NONE;
            SetMapState(notice == MAP_NOTICE_LETTER    ? MAP_LETTER_OPENING
                        : notice == MAP_NOTICE_G_WORLD ? MAP_G_NOTICE_OPENING
                                                       : MAP_CHOOSE);
            PlayMusic(MUSIC_MAP);
        }
        break;
    case MAP_CHOOSE: UpdateStageCursor(); break;
    case MAP_START_STAGE:
        // The fade-out reaches its last level at tick 38, (38 - 17) / 3 = 7, so the scene changes
        // behind a finished fade.
        if (g_sceneTicks > 40) {
            StartStage();
            ChangeScene(SCENE_STAGE);
            // Left ready for the next visit, which would otherwise resume in MAP_START_STAGE.
            g_mapState = MAP_ENTER;
        }
        break;
    case MAP_SCROLL_DOWN: UpdateWorldScroll(true); break;
    case MAP_SCROLL_UP: UpdateWorldScroll(false); break;
    case MAP_GRID_OPENING: After(20, MAP_GRID); break;
    case MAP_GRID: UpdateFormGrid(); break;
    case MAP_GRID_CLOSING: After(20, MAP_CHOOSE); break;
    case MAP_G_NOTICE_OPENING: After(20, MAP_G_NOTICE); break;
    case MAP_G_NOTICE: OnConfirm(MAP_G_NOTICE_CLOSING, false); break;
    case MAP_G_NOTICE_CLOSING: After(20, MAP_CHOOSE); break;
    case MAP_LETTER_OPENING: After(20, MAP_LETTER_ANNOUNCE); break;
    case MAP_LETTER_ANNOUNCE:
    case MAP_LETTER_PAGE_1:
    case MAP_LETTER_PAGE_2:
    // Counting up works because the announcement and the four pages have consecutive values in
    // MapState; a state put between them would break the sequence.
    case MAP_LETTER_PAGE_3: OnConfirm(g_mapState + 1, true); break;
    case MAP_LETTER_PAGE_4: OnConfirm(MAP_LETTER_CLOSING, false); break;
    case MAP_LETTER_CLOSING: After(20, MAP_CHOOSE); break;
    case MAP_ALL_CLEAR:
        // Confirm is ignored for the first 150 ticks, so a button press carried over from the
        // stage cannot skip the picture.
        if (g_sceneTicks > 150) OnConfirm(MAP_ENTER, true);
        break;
    default: SetMapState(MAP_CHOOSE); break;
    }
}

} // namespace

void UpdateWorldMapScene() {
    // Has to come before the timers advance, or tick 0 would be missed.
    if (g_mapState == MAP_ENTER && g_sceneTicks == 0) RunEntryChecks();
    // State changes do not reset g_sceneTicks2, so this setup belongs to the start of the scene
    // and is not repeated whenever a panel opens or closes.
    if (g_sceneTicks2 == 0) {
        ApplyPlayerForm();
        g_cameraX = 320;
        g_cameraY = 240;
        PlaceMapHero();
        g_playerFacing = 1;
        g_playerOnGround = 1;
    }
    if (SceneTimersRun()) {
        g_clockTicks += 60.0 * g_frameSeconds;
        g_walkAnimTicks += 180.0 * g_frameSeconds;
    }
    AdvanceSceneTimers();
    RunMapState();
}

// ---- Drawing ----

namespace {

bool RowShown(i32 row) {
    if (row == MAP_G_ROW) return g_gWorldOpened == 1;
    if (row < 0 || row > MAP_G_ROW) return false;
    // Shows every world up to the one holding the next stage to play. The limit keeps the lookup
    // on a real stage once everything is cleared.
    return row <= StageMapPlace(std::min<u32>(g_highestStage + 1, MAP_LAST_STAGE)).row;
}

void DrawAllClear() {
    for (i32 j = 0; j < 8; ++j)
        for (i32 i = 0; i < 10; ++i) DrawSprite(64 * i, 64 * j - 32, &g_pictures[PIC_TITLE_2], 0, 0, 64, 64);
    DrawSprite(64, 70, &g_pictures[PIC_OMAKE], 0, 0, 512, 96);
    DrawSprite(196, 214, &g_pictures[PIC_OMAKE], 40, 128, 288, 224);
    // Each line is drawn twice, black and then white two pixels up and left, which leaves a drop
    // shadow; the order matters.
    DrawString("全ステージ制覇！", 16, 390, 420, 0, 0, 0);
    DrawString("全ステージ制覇！", 16, 388, 418, 255, 255, 255);
    DrawString("ヌボ図鑑が新しくなった！", 16, 390, 440, 0, 0, 0);
    DrawString("ヌボ図鑑が新しくなった！", 16, 388, 438, 255, 255, 255);
}

void DrawCloudCell(i32 x, i32 y) {
    DrawSprite(x, y, Map2(), 128, 0, 160, 32);
}

void DrawWorldGround(i32 row, i32 rowTop) {
    // Also takes rows outside the map, such as the -1 that DrawWorldMapScene passes; they count as
    // hidden and are filled with cloud.
    const bool shown = RowShown(row);
    for (i32 c = 0; c < 7; ++c) {
        for (i32 k = 0; k < 3; ++k) {
            const i32 x = 96 + 64 * c, y = rowTop + 64 + 64 * k;
            if (shown) {
                // The first and last columns and rows take the border tiles and all between share
                // the middle one, so column 0 reads from 0, columns 1 to 5 from 64 and column 6
                // from 128.
                const i32 sx = c == 0 ? 0 : c == 6 ? 128 : 64;
                const i32 sy = k == 0 ? 0 : k == 2 ? 128 : 64;
                DrawSprite(x, y, Map1(), sx, sy, sx + 64, sy + 64);
            } else {
                DrawCloudCell(x, y);
                DrawCloudCell(x + 32, y);
                DrawCloudCell(x, y + 32);
                DrawCloudCell(x + 32, y + 32);
            }
        }
        // This strip fills the 32 pixels between the ground, which ends at rowTop + 256, and the
        // next world's ground at 224 + 64 = 288.
        DrawCloudCell(96 + 64 * c, rowTop + 256);
        DrawCloudCell(128 + 64 * c, rowTop + 256);
    }
}

void DrawPiece(PictureSlot* slot, const MapPiece& p, i32 rowTop) {
    DrawSprite(p.x, rowTop + p.y, slot, p.left, p.top, p.right, p.bottom);
}

void DrawWorldDecor(i32 row, i32 rowTop) {
    const WorldDecor& decor = g_worldDecor[row];
    DrawPiece(Map1(), decor.label, rowTop);
    for (i32 i = 0; i < decor.landmarkCount; ++i) DrawPiece(Map1(), decor.landmarks[i], rowTop);
}

void DrawStageMarks(i32 row, i32 rowTop) {
    static constexpr i32 CLEARED_FRAMES[6] = {192, 224, 256, 288, 256, 224};
    const MapWorld& world = g_mapWorlds[row];
    const i32 t2 = i32(g_sceneTicks2);
    for (u32 i = 0; i < world.stageCount; ++i) {
        const u32 stage = world.firstStage + i;
        const i32 x = 136 + 48 * i32(i), y = rowTop + 144;
        // The last castle stays hidden until the stage before it is cleared.
        if (stage == 42 && g_highestStage < 41) continue;
        // While the stage starts, its mark flashes for two ticks in four; in the other two it
        // falls through to its ordinary picture.
        if (stage == g_stage && g_mapState == MAP_START_STAGE && t2 % 4 < 2) {
            DrawSprite(x, y, Map2(), 192, 192, 224, 224);
        } else if (stage <= g_highestStage) {
            // Each frame lasts 8 ticks of a 48-tick cycle. Tick 30 gives 30 / 8 = 3, the widest
            // swing of the table at 288, after which it runs back.
            const i32 sx = CLEARED_FRAMES[t2 % 48 / 8];
            DrawSprite(x, y, Map2(), sx, 128, sx + 32, 160);
        } else {
            DrawSprite(x, y, Map2(), 192, 160, 224, 192);
        }
        const bool last = i + 1 == world.stageCount;
        // The link to the next stage is left out after the world's last stage, and also before
        // stage 42 while that is hidden, as it would lead nowhere.
        if (!last && !(stage + 1 == 42 && g_highestStage < 41))
            DrawSprite(168 + 48 * i32(i), y, Map2(), 224, 160, 240, 192);
    }
}

void DrawStageCursor() {
    if (g_mapState != MAP_CHOOSE && g_mapState != MAP_START_STAGE) return;
    const MapPlace place = StageMapPlace(g_stage);
    // The world's top on screen: row 2 at scroll -448 gives 448 - 448 = 0.
    const i32 rowTop = 224 * place.row + i32(g_mapScroll);
    const i32 bob = i32(4.0 * std::sin(g_sceneTicks2 / 4.0));
    const i32 f = i32(g_sceneTicks2) % 32;
    // Four pictures of 8 ticks each, in a two by two block: sx alternates every 8 ticks and sy
    // changes after 16.
    const i32 sx = f < 8 || (f >= 16 && f < 24) ? 256 : 288;
    const i32 sy = f < 16 ? 160 : 208;
    DrawSprite(136 + 48 * place.column, rowTop + 180 + bob, Map2(), sx, sy, sx + 32, sy + 48);
}

void DrawMapFrame() {
    // Covers the 96 pixels on either side of the seven ground columns, which span 96 to 544, so it
    // has to be drawn after the map.
    for (i32 r = 0; r < 10; ++r)
        for (i32 c = 0; c < 3; ++c) {
            DrawSprite(32 * c, 32 * r, Map2(), 32 + 32 * c, 0, 64 + 32 * c, 32);
            DrawSprite(544 + 32 * c, 32 * r, Map2(), 160 + 32 * c, 0, 192 + 32 * c, 32);
        }
    DrawWindowFrame(0, 0, 19, 10, 14);
}

void DrawEdgeShading() {
    for (i32 k = 0; k < 5; ++k) {
        // The mask cells run from 4 at the outer edge to 0 five strips further in, mirrored at the
        // top and bottom of the 320-pixel map area.
        const i32 cell = 4 - k;
        for (i32 c = 0; c < 40; ++c) {
            DrawSprite(16 * c, 8 * k, &g_pictures[PIC_MASK], 32 * cell, 0, 32 * cell + 16, 8);
            DrawSprite(16 * c, 312 - 8 * k, &g_pictures[PIC_MASK], 32 * cell, 0, 32 * cell + 16, 8);
        }
    }
}

void DrawArrows() {
    const i32 row = StageMapPlace(g_stage).row;
    const i32 bob = i32(g_clockTicks) % 16;
    // The arrows use the same tests as the up and down buttons, so one appears only when that move
    // would be accepted.
    if (row != 0) DrawSprite(16, 48 - bob, Map2(), 8, 136, 56, 160);
    if (WorldBelowOpen(row)) DrawSprite(16, 256 + bob, Map2(), 8, 160, 56, 184);
}

void DrawDigit(i32 x, i32 y, u32 digit) {
    DrawSprite(x, y, System(), 16 * i32(digit), 224, 16 * i32(digit) + 16, 256);
}

void DrawStatusBar() {
    DrawSprite(224, 32, System(), 160, 96, 256, 128);
    DrawSprite(232, 24, System(), 192, 0, 240, 32);
    DrawSprite(324, 32, System(), 160, 96, 256, 128);
    DrawSprite(332, 24, System(), 192, 32, 240, 64);
    DrawSprite(424, 32, System(), 160, 96, 224, 128);
    for (i32 i = 0; i < 7; ++i) DrawSprite(488 + 16 * i, 32, System(), 224, 96, 240, 128);
    DrawSprite(600, 32, System(), 240, 96, 256, 128);
    DrawSprite(432, 26, System(), 192, 64, 256, 96);
    // Clamped while still signed, because a negative count turned into u32 would show as a huge
    // number.
    const u32 lives = u32(std::clamp(g_lives, 0, 99));
    DrawDigit(282, 26, lives / 10);
    DrawDigit(295, 26, lives % 10);
    const u32 souls = std::min<u32>(g_soulCount, 99);
    DrawDigit(382, 26, souls / 10);
    DrawDigit(395, 26, souls % 10);
    u32 score = std::min<u32>(g_score, 99999999);
    // Digits are peeled off from the right and all eight places are drawn, so 1234 shows as
    // 00001234.
    for (i32 i = 7; i >= 0; --i) {
        DrawDigit(500 + 13 * i, 26, score % 10);
        score /= 10;
    }
}

void DrawMapHero() {
    const i32 y = i32(g_playerY) + g_playerHeight - 16;
    // These two forms get a 96-pixel pedestal, the rest a 64-pixel one. Either is centred under
    // the hero's box and drawn before him so that he stands on it.
    if (g_playerForm == FORM_MUSCLE_BUILDER || g_playerForm == FORM_GOLDEN_ARMOR)
        DrawSprite(i32(g_playerX - (96 - g_playerWidth) / 2), y, Map2(), 0, 224, 96, 256);
    else
        DrawSprite(i32(g_playerX - (64 - g_playerWidth) / 2), y, Map2(), 0, 192, 64, 224);
    DrawPlayer();
}

void DrawMessageWindow() {
    DrawSprite(224, 344, System(), 0, 160, 128, 224);
    DrawSprite(352, 344, System(), 64, 160, 256, 224);
    if (g_gWorldOpened == 1) {
        DrawSprite(256, 444, Map2(), 192, 256, 320, 264);
        DrawSprite(384, 444, Map2(), 192, 264, 320, 272);
        // Dividing by -7 turns the 224 pixels of a world into 32 on the strip, so the marker
        // glides along during a scroll. The opened G world makes the strip longer, which moves its
        // start 16 pixels left.
        DrawSprite(i32(g_mapScroll / -7) + 248, 416, Map2(), 160, 224, 192, 256);
    } else {
        DrawSprite(272, 444, Map2(), 192, 256, 320, 264);
        DrawSprite(400, 444, Map2(), 192, 264, 288, 272);
        DrawSprite(i32(g_mapScroll / -7) + 264, 416, Map2(), 160, 224, 192, 256);
    }
    if (const char* name = StageName(g_stage)) DrawString(name, 20, 260, 362, 255, 255, 255);
    // The bound is tested first because it guards the index into g_gChipTaken.
    if (g_stage < 60 && g_gChipTaken[g_stage] == 1) {
        static constexpr i32 CHIP_FRAMES[6] = {64, 32, 0, 32, 64, 96};
        const i32 sx = CHIP_FRAMES[i32(g_sceneTicks2) % 48 / 8];
        DrawSpriteWorld(560, 360, &g_pictures[PIC_SPRITES_1], sx, 448, sx + 32, 480);
    }
    // Relies on all panel states lying between these two values in MapState, as DrawFades and
    // DrawPanel do too.
    const bool panel = g_mapState >= MAP_GRID_OPENING && g_mapState <= MAP_LETTER_CLOSING;
    if (g_highestStage >= 42 && i32(g_sceneTicks2) % 40 < 20 && !panel)
        DrawSprite(64, 24, &g_pictures[PIC_TITLE_2], 288, 464, 432, 512);
}

bool PanelOpening() {
    return g_mapState == MAP_GRID_OPENING || g_mapState == MAP_G_NOTICE_OPENING ||
           g_mapState == MAP_LETTER_OPENING;
}
bool PanelClosing() {
    return g_mapState == MAP_GRID_CLOSING || g_mapState == MAP_G_NOTICE_CLOSING ||
           g_mapState == MAP_LETTER_CLOSING;
}

void DrawFades() {
    const i32 t = i32(g_sceneTicks);
    if (g_mapState == MAP_ENTER) {
        if (t < 30) DrawFadeScreen(t < 24 ? 7 - t / 4 : t < 27 ? 1 : 0);
    } else if (g_mapState == MAP_START_STAGE) {
        // Nothing is drawn for the first 17 ticks, leaving the flashing stage mark in view before
        // the fade begins.
        if (t > 16) DrawFadeScreen(std::min(7, (t - 17) / 3));
    } else if (PanelOpening()) {
        DrawFadeRows(std::min(3, t / 5), 0, 9);
    } else if (PanelClosing()) {
        DrawFadeRows(3 - std::min(3, t / 5), 0, 9);
    } else if (g_mapState >= MAP_GRID_OPENING && g_mapState <= MAP_LETTER_CLOSING) {
        // Has to come last: the range also contains the opening and closing states, whose levels
        // are still changing.
        DrawFadeRows(3, 0, 9);
    }
}

void PanelText(const char* text, i32 x, i32 y) {
    DrawString(text, 16, x, y, 112, 56, 33);
}

void DrawFormGrid(i32 slide) {
    DrawSprite(136 + slide, 88, Map2(), 0, 0, 32, 32);
    // The icons are copied by position, not by form number, so the picture must keep the order of
    // g_formGrid.
    for (i32 k = 0; k < 3; ++k)
        for (i32 c = 0; c < FORM_GRID_COLUMNS; ++c)
            DrawSprite(136 + 48 * c + slide, 136 + 48 * k, Map2(), 32 * c, 32 + 32 * k, 32 * c + 32,
                       64 + 32 * k);
    if (g_mapState != MAP_GRID) return;
    const i32 sx = i32(g_sceneTicks) % 20 < 10 ? 64 : 128;
    // The 64-pixel cursor surrounds a 32-pixel icon with 16 to spare on each side, hence 120 and
    // 72 against the icons' 136 and 88. No slide is needed, as the cursor shows only once the
    // panel is at rest.
    DrawSprite(120 + 48 * g_formGridColumn, 72 + 48 * g_formGridRow, Map2(), sx, 128, sx + 64, 192);
}

void DrawLetterPage(i32 page, i32 slide) {
    const i32 x = 120 + slide;
    static constexpr const char* SEPARATOR = "==================================";
    PanelText(SEPARATOR, x, 80);
    const char* const* lines = g_letterLines[page];
    if (page < LETTER_PAGE_COUNT - 1) {
        static constexpr i32 LINE_Y[5] = {110, 130, 160, 180, 200};
        for (i32 i = 0; i < 5; ++i) PanelText(lines[i], x, LINE_Y[i]);
    } else {
        PanelText(lines[0], x, 110);
        PanelText(lines[1], x, 130);
        PanelText(SEPARATOR, x, 180);
        PanelText("ヌボパパ", 300 + slide, 200);
    }
}

void DrawPanel() {
    if (g_mapState < MAP_GRID_OPENING || g_mapState > MAP_LETTER_CLOSING) return;
    const f64 t = g_sceneTicks;
    const i32 slide = PanelOpening()   ? i32(SlideInOffset(t, 20))
                      : PanelClosing() ? i32(SlideOutOffset(t))
                                       : 0;
    DrawWindowFrame(slide, 3, 16, 2, 8);
    switch (g_mapState) {
    case MAP_GRID_OPENING:
    case MAP_GRID:
    case MAP_GRID_CLOSING: DrawFormGrid(slide); break;
    case MAP_G_NOTICE_OPENING:
    case MAP_G_NOTICE:
    case MAP_G_NOTICE_CLOSING:
        PanelText("すべてのＧチップが揃った！", 192 + slide, 160);
        PanelText("Ｇの聖地への扉が今、開かれる……。", 192 + slide, 180);
        break;
    case MAP_LETTER_OPENING:
    case MAP_LETTER_ANNOUNCE: PanelText("ヌボパパからメールが届いています。", 180 + slide, 160); break;
    // Closing is reached from page 4 alone, so that page is the one that slides out.
    case MAP_LETTER_CLOSING: DrawLetterPage(LETTER_PAGE_COUNT - 1, slide); break;
    // Only the four page states get here; MAP_LETTER_PAGE_1 gives index 0.
    default: DrawLetterPage(i32(g_mapState - MAP_LETTER_PAGE_1), slide); break;
    }
    // The clock restarts with each page, so the prompt is lit as soon as a page appears and then
    // blinks, 18 ticks on and 18 off.
    if (g_mapState >= MAP_LETTER_ANNOUNCE && g_mapState <= MAP_LETTER_PAGE_4 && i32(t) % 36 < 18)
        DrawSprite(488, 242, System(), 224, 224, 256, 256);
}

} // namespace

void DrawWorldMapScene() {
    if (g_mapState == MAP_ALL_CLEAR) {
        DrawAllClear();
        return;
    }
    const i32 scroll = i32(g_mapScroll);
    // One row above the first world is included so that cloud, not empty screen, lies beyond the
    // top edge.
    for (i32 r = -1; r <= 8; ++r) DrawWorldGround(r, 224 * r + scroll);
    for (i32 r = 0; r < MAP_WORLD_COUNT; ++r)
        if (RowShown(r)) {
            DrawWorldDecor(r, 224 * r + scroll);
            DrawStageMarks(r, 224 * r + scroll);
        }
    DrawStageCursor();
    DrawMapFrame();
    DrawEdgeShading();
    DrawArrows();
    DrawStatusBar();
    DrawMapHero();
    DrawMessageWindow();
    // The fade goes under the panel, so an open panel keeps its full colours over the dimmed map.
    DrawFades();
    DrawPanel();
}
