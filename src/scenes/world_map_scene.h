// The world map with stage select and form change.
#pragma once
#include "platform/types.h"

enum MapState : u32 {
    MAP_ENTER = 0,
    MAP_CHOOSE = 1,
    MAP_START_STAGE = 2,
    MAP_SCROLL_DOWN = 3,
    MAP_SCROLL_UP = 4,
    MAP_GRID_OPENING = 5,
    MAP_GRID = 6,
    MAP_GRID_CLOSING = 7,
    MAP_G_NOTICE_OPENING = 8,
    MAP_G_NOTICE = 9,
    MAP_G_NOTICE_CLOSING = 10,
    MAP_LETTER_OPENING = 11,
    MAP_LETTER_ANNOUNCE = 12,
    MAP_LETTER_PAGE_1 = 13,
    MAP_LETTER_PAGE_2 = 14,
    MAP_LETTER_PAGE_3 = 15,
    MAP_LETTER_PAGE_4 = 16,
    MAP_LETTER_CLOSING = 17,
    MAP_ALL_CLEAR = 18,
};

enum MapNotice : u32 { MAP_NOTICE_NONE = 0, MAP_NOTICE_G_WORLD = 1, MAP_NOTICE_LETTER = 2 };

extern u32 g_mapState;
extern f64 g_mapScroll;      // vertical offset of the map: 0 shows world 1, 224 px less per world
extern f64 g_mapScrollStart; // g_mapScroll when a world change began
extern u32 g_mapNotice;      // decided on entry, shown when the fade-in ends
extern i32 g_formGridRow;    // the form grid cursor: row 0 the bare hero, rows 1..3 eight creatures each
extern i32 g_formGridColumn;
extern i32 g_formGridSavedColumn; // the column to come back to when leaving row 0

// The form of each cell of the form grid; row 0 has the bare hero only. A header table, so that
// the placeholder data tool can draw the icons in the same order.
constexpr i32 FORM_GRID_ROWS = 4;
constexpr i32 FORM_GRID_COLUMNS = 8;
inline constexpr u32 g_formGrid[FORM_GRID_ROWS][FORM_GRID_COLUMNS] = {
    {0, 0, 0, 0, 0, 0, 0, 0},
    {1, 2, 3, 4, 5, 6, 7, 9},
    {10, 8, 13, 14, 15, 17, 12, 11},
    {19, 18, 22, 23, 24, 16, 21, 20},
};

// The father's letter, four pages of five lines (page 4 uses two).
constexpr i32 LETTER_PAGE_COUNT = 4;
extern const char* const g_letterLines[LETTER_PAGE_COUNT][5];

void UpdateWorldMapScene();
void DrawWorldMapScene();
