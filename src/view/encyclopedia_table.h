// The creature encyclopedia: one page per entry, the hero's forms 0..25 and the bosses 31..39.
#pragma once
#include "platform/asset_manifest.h"
#include "platform/types.h"

// A picture region drawn at (slide + x, y).
struct EntryPicture {
    PictureId pic;
    i32 left, top, right, bottom;
    i32 x, y;
};

// A body's ability: its line at (slide + 80, y), its explanation lines at (slide + 96, y + 26 + 18k).
struct EntryAbility {
    const char* line;
    i32 y;
    i32 explanationCount;
    const char* explanation[6];
};

// Description line k stands at y = 170 + 18k; an empty line is a paragraph break and draws nothing.
constexpr int DESCRIPTION_MAX_LINES = 15;
struct EncyclopediaEntry {
    u32 form;
    const char* name;
    i32 nameX;
    i32 pictureCount;
    EntryPicture pictures[4];
    i32 descriptionCount; // lines including the paragraph breaks
    const char* description[DESCRIPTION_MAX_LINES];
    i32 alternativeCount; // forms only: shown in the title once every stage is cleared
    const char* alternative[DESCRIPTION_MAX_LINES];
    i32 abilityCount;
    EntryAbility abilities[3];
};

constexpr int ENCYCLOPEDIA_ENTRY_COUNT = 35;
extern const EncyclopediaEntry g_encyclopediaEntries[ENCYCLOPEDIA_ENTRY_COUNT];

// The entry of a form, or none (26..30 and above 39 have no page content).
const EncyclopediaEntry* FindEncyclopediaEntry(u32 form);
