// The title scene with its intro, menu and encyclopedia browser.
#pragma once
#include "platform/types.h"

enum TitleState : u32 {
    TITLE_WAIT_CONFIRM = 0,
    TITLE_MENU_OPENING = 1,
    TITLE_MENU = 2,
    TITLE_MENU_CLOSING = 3,
    TITLE_QUITTING = 4,
    TITLE_TO_ENCYCLOPEDIA = 5,
    TITLE_TO_GAME = 6,
    TITLE_ENCYCLOPEDIA = 7,
    TITLE_FROM_ENCYCLOPEDIA = 8,
};

enum TitleEntry : u32 { TITLE_ENTRY_START = 0, TITLE_ENTRY_ENCYCLOPEDIA = 1, TITLE_ENTRY_QUIT = 2 };

extern u32 g_titleState;
extern u32 g_titleCursor;    // the menu entry under the cursor
extern f64 g_titleDropY;     // left edge of the intro's walker, -80 before the walk
extern f64 g_titleDropVY;    // the walker's speed, never negative
extern u32 g_titleSavedForm; // the hero's form while the browser shows other entries

// The encyclopedia order: the forms as the form grid lists them, the star, then the bosses.
constexpr int ENCYCLOPEDIA_ENTRY_COUNT = 35;
extern const u32 g_encyclopediaOrder[ENCYCLOPEDIA_ENTRY_COUNT];

// The entry after (forward = 1) or before (any other value) `entry` in the encyclopedia order,
// wrapping; an entry not in the order gives 0.
u32 StepEncyclopediaEntry(u32 entry, u8 forward);
// Whether the browser shows an entry: the bare hero always, a form once seen, the bosses once every
// stage is cleared.
bool EncyclopediaEntryShown(u32 entry);

void UpdateTitleScene();
void DrawTitleScene();
