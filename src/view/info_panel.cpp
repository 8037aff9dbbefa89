/*
 * Draws the page for the form in g_playerForm, shifted right by one slide offset that the frame,
 * headings and entry content share. DrawInfoPanel lays down the frame and title plate first, so
 * that the entry's name and pictures land on top. The state and ticks it reads are advanced by
 * UpdatePauseControl, and the slide curve is borrowed from the signboard window.
 */
#include "view/info_panel.h"

#include "flow/frame_dispatch.h"
#include "flow/stage_session.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "platform/drawing.h"
#include "view/encyclopedia_table.h"
#include "view/pause_control.h"
#include "view/sign_window.h"
#include "view/window_frame.h"

namespace {

constexpr i32 TEXT_R = 112, TEXT_G = 56, TEXT_B = 33;
constexpr i32 DESCRIPTION_HEADING_Y = 135;

void DrawHeading(i32 s, const char* text, i32 y) {
    DrawSprite(s + 70, y, &g_pictures[PIC_SYSTEM], 160, 224, 224, 256);
    DrawString(text, 20, s + 60, y + 5, TEXT_R, TEXT_G, TEXT_B);
}

void DrawDescriptionHeading(i32 s) {
    DrawHeading(s, "【解説】", DESCRIPTION_HEADING_Y);
}

// The y of the controls heading of an entry; 0 for none.
i32 ControlsHeadingY(u32 entry) {
    switch (entry) {
    case 6:
    case 8:
    case 9: return 251;
    case 16: return 233;
    case 25: return 0;
    default: return entry >= 31 ? 0 : 269;
    }
}

void DrawLines(i32 s, const char* const* lines, i32 count) {
    // A null or empty line is skipped but still uses up its k, which leaves the 18 pixel gap of a
    // paragraph break.
    for (i32 k = 0; k < count; ++k)
        if (lines[k] && lines[k][0]) DrawString(lines[k], 14, s + 80, 170 + 18 * k, TEXT_R, TEXT_G, TEXT_B);
}

void DrawEntry(i32 s, const EncyclopediaEntry& e, bool alternative) {
    DrawString(e.name, 20, s + e.nameX, 54, 255, 255, 255);
    for (i32 i = 0; i < e.pictureCount; ++i) {
        const EntryPicture& p = e.pictures[i];
        DrawSprite(s + p.x, p.y, &g_pictures[p.pic], p.left, p.top, p.right, p.bottom);
    }
    // The golden armour's pictures reach down to the heading, which stands over them.
    if (e.form == 20) DrawDescriptionHeading(s);
    // The alternative text replaces the description alone; the abilities below are drawn in both
    // cases.
    if (alternative)
        DrawLines(s, e.alternative, e.alternativeCount);
    else
        DrawLines(s, e.description, e.descriptionCount);
    for (i32 a = 0; a < e.abilityCount; ++a) {
        const EntryAbility& ability = e.abilities[a];
        DrawString(ability.line, 16, s + 80, ability.y, TEXT_R, TEXT_G, TEXT_B);
        // Counted explanations are drawn without the empty test of DrawLines. With the ability at
        // y 300 they stand at 326, 344 and so on.
        for (i32 k = 0; k < ability.explanationCount; ++k)
            DrawString(ability.explanation[k], 14, s + 96, ability.y + 26 + 18 * k, TEXT_R, TEXT_G, TEXT_B);
    }
}

// The blinking prompt of the footer, 20 ticks on and 20 off: the title's, or the quit prompt of a
// stage cleared before.
void DrawFooter() {
    i32 top;
    f64 clock;
    if (g_sceneId == SCENE_TITLE) {
        top = 336;
        clock = g_sceneTicks2;
    } else if (g_sceneId == SCENE_STAGE && g_stage <= g_highestStage) {
        top = 400;
        // UpdatePauseControl zeroes these ticks when the page comes to rest, so the prompt starts
        // its blink lit.
        clock = g_infoPanelTicks;
    } else {
        return;
    }
    if (i32(clock) % 40 < 20) DrawSprite(420, 442, &g_pictures[PIC_TITLE_2], 272, top, 464, top + 48);
}

} // namespace

f64 InfoPanelSlide(u32 state, f64 ticks) {
    // The page slides as the signboard window does; its states 1..3 are the window's 0..2.
    return state == 0 ? 0 : SignWindowSlide(state - 1, ticks);
}

void DrawInfoPanel() {
    if (g_infoPanelState == 0) return;
    const i32 s = i32(InfoPanelSlide(g_infoPanelState, g_infoPanelTicks));
    const u32 entry = g_playerForm;
    DrawWindowFrame(s, 0, 19, 0, 14);
    DrawSprite(s + 192, 36, &g_pictures[PIC_SYSTEM], 0, 160, 256, 224);
    if (entry != 20) DrawDescriptionHeading(s);
    // A y of 0 means that the entry has no controls heading, as for form 25 and the bosses.
    if (const i32 y = ControlsHeadingY(entry)) DrawHeading(s, "【操作】", y);
    if (const EncyclopediaEntry* e = FindEncyclopediaEntry(entry)) {
        // Needs the title scene and a highest stage of at least 50; bosses keep their normal
        // description.
        const bool alternative = entry <= 25 && g_sceneId == SCENE_TITLE && g_highestStage >= 50;
        DrawEntry(s, *e, alternative);
    }
    // The footer stands at a fixed x without the slide offset, which is 0 in state 2.
    if (g_infoPanelState == 2) DrawFooter();
}
