/*
 * Decides how an area looks, sounds and scrolls, and puts the player and the camera in place on
 * arrival. The settings are built in layers: the stage's row is copied, the overrides for the
 * current area are laid over it, and a few stages then adjust the copy by checkpoint, switch,
 * route or scene. EnterArea publishes the result in globals, places the player, picks a camera
 * position from a table or from the player, loads the stage file and last of all clamps the camera
 * to the map. Stage, area, checkpoint and the player's size are read from globals, so they must be
 * up to date before the call.
 */
#include "flow/area_params.h"

#include "flow/checkpoints.h"
#include "flow/frame_dispatch.h"
#include "flow/stage_file.h"
#include "flow/stage_session.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "platform/sound.h"
#include "view/atmosphere_overlay.h"
#include "view/backdrop.h"
#include "world/tile_layer.h"

// clang-format off
const AreaParameters g_stageAreaParameters[AREA_STAGE_ROW_COUNT] = {
    {.backdrop = 2, .overlay = 0, .music = 2},                                         // 1
    {.backdrop = 14, .overlay = 0, .music = 5},                                        // 2
    {.backdrop = 13, .overlay = 0, .music = 5},                                        // 3
    {.backdrop = 15, .overlay = 0, .music = 8},                                        // 4
    {.backdrop = 13, .overlay = 0, .music = 5},                                        // 5
    {.backdrop = 3, .overlay = 0, .music = 3, .autoScroll = 1, .autoScrollVX = 50},    // 6
    {.backdrop = 7, .overlay = 0, .music = 4},                                         // 7
    {.backdrop = 3, .overlay = 0, .music = 5},                                         // 8
    {.backdrop = 5, .overlay = 0, .music = 4},                                         // 9
    {.backdrop = 15, .overlay = 0, .music = 8},                                        // 10
    {.backdrop = 2, .overlay = 0, .music = 2},                                         // 11
    {.backdrop = 14, .overlay = 0, .music = 5},                                        // 12
    {.backdrop = 14, .overlay = 0, .music = 3, .autoScroll = 1, .autoScrollVX = 50},   // 13
    {.backdrop = 13, .overlay = 0, .music = 16},                                       // 14
    {.backdrop = 15, .overlay = 0, .music = 8},                                        // 15
    {.backdrop = 13, .overlay = 0, .music = 5},                                        // 16
    {.backdrop = 19, .overlay = 6, .music = 9},                                        // 17
    {.backdrop = 3, .overlay = 0, .music = 3},                                         // 18
    {.backdrop = 7, .overlay = 0, .music = 4},                                         // 19
    {.backdrop = 1, .overlay = 0, .music = 3},                                         // 20
    {.backdrop = 19, .overlay = 6, .music = 9},                                        // 21
    {.backdrop = 17, .overlay = 0, .music = 8},                                        // 22
    {.backdrop = 11, .overlay = 5, .music = 10},                                       // 23
    {.backdrop = 11, .overlay = 5, .music = 2},                                        // 24
    {.backdrop = 20, .overlay = 6, .music = 10},                                       // 25
    {.backdrop = 20, .overlay = 6, .music = 3, .autoScroll = 1},                       // 26: speed (0, 0)
    {.backdrop = 21, .overlay = 0, .music = 8},                                        // 27
    {.backdrop = 15, .overlay = 0, .music = 11},                                       // 28
    {.backdrop = 15, .overlay = 0, .music = 5, .cameraOffsetY = -64},                  // 29
    {.backdrop = 3, .overlay = 0, .music = 3},                                         // 30
    {.backdrop = 19, .overlay = 0, .music = 11},                                       // 31
    {.backdrop = 18, .overlay = 0, .music = 11},                                       // 32
    {.backdrop = 20, .overlay = 0, .music = 5},                                        // 33
    {.backdrop = 22, .overlay = 0, .music = 8},                                        // 34
    {.backdrop = 2, .overlay = 0, .music = 2},                                         // 35
    {.backdrop = 0, .overlay = 7, .music = 5},                                         // 36
    {.backdrop = 13, .overlay = 0, .music = 16, .autoScroll = 1, .autoScrollVX = 80},  // 37: (40, 0) from the checkpoint
    {.backdrop = 0, .overlay = 0, .music = 11},                                        // 38: backdrop by area
    {.backdrop = 11, .overlay = 0, .music = 10},                                       // 39
    {.backdrop = 23, .overlay = 0, .music = 2},                                        // 40
    {.backdrop = 24, .overlay = 0, .music = 6},                                        // 41: music by the way in
    {.backdrop = 25, .overlay = 8, .music = 0},                                        // 42
    {.backdrop = 3, .overlay = 3, .music = 12, .wind = 135},                           // 43
    {.backdrop = 19, .overlay = 0, .music = 9, .cameraOffsetY = -64},                  // 44
    {.backdrop = 13, .overlay = 0, .music = 16},                                       // 45
    {.backdrop = 5, .overlay = 0, .music = 11},                                        // 46
    {.backdrop = 2, .overlay = 0, .music = 2},                                         // 47
    {.backdrop = 15, .overlay = 0, .music = 8, .autoScroll = 1, .autoScrollVX = 65,
     .autoScrollVY = -65},                                                             // 48: (50, 0) from the checkpoint
    {.backdrop = 11, .overlay = 5, .music = 10},                                       // 49
    {.backdrop = 2, .overlay = 0, .music = 12},                                        // 50
};

// Differences from the stage's row, as stage, area, mask and values. Only the fields named in the
// mask are taken, so a value without its bit has no effect, and a bit is needed even to set
// something to 0: stage 29, area 4 uses AREA_OFFSET to cancel the stage's -64. There are no rows
// for area 0, which runs on the stage's own row. Each pair of stage and area appears once, so the
// order of the rows does not matter; with a duplicate the later row would win.
const AreaOverride g_areaOverrides[AREA_OVERRIDE_COUNT] = {
    {3, 1, AREA_BACKDROP | AREA_MUSIC, {.backdrop = 4, .music = 2}},
    {4, 2, AREA_BACKDROP, {.backdrop = 16}},
    {4, 5, AREA_BACKDROP, {.backdrop = 16}},
    {4, 3, AREA_BACKDROP | AREA_OFFSET, {.backdrop = 17, .cameraOffsetY = -96}},
    {4, 4, AREA_BACKDROP, {.backdrop = 18}},
    {4, 7, AREA_BACKDROP, {.backdrop = 18}},
    {4, 6, AREA_BACKDROP, {.backdrop = 17}},
    {4, 9, AREA_MUSIC, {.music = 14}},
    {5, 1, AREA_BACKDROP | AREA_MUSIC, {.backdrop = 1, .music = 3}},
    {8, 1, AREA_BACKDROP | AREA_OFFSET, {.backdrop = 13, .cameraOffsetY = -32}},
    {8, 2, AREA_BACKDROP, {.backdrop = 13}},
    {8, 4, AREA_BACKDROP, {.backdrop = 13}},
    {8, 3, AREA_BACKDROP | AREA_OVERLAY, {.backdrop = 0, .overlay = 7}},
    {8, 5, AREA_MUSIC | AREA_OFFSET, {.music = 9, .cameraOffsetX = 96}},
    {9, 2, AREA_OFFSET, {.cameraOffsetY = -96}},
    {10, 1, AREA_BACKDROP, {.backdrop = 17}},
    {10, 2, AREA_BACKDROP, {.backdrop = 16}},
    {10, 4, AREA_BACKDROP, {.backdrop = 16}},
    {10, 3, AREA_BACKDROP, {.backdrop = 18}},
    {10, 5, AREA_MUSIC, {.music = 14}},
    {11, 1, AREA_BACKDROP | AREA_MUSIC, {.backdrop = 13, .music = 16}},
    {12, 2, AREA_BACKDROP | AREA_MUSIC, {.backdrop = 2, .music = 2}},
    {12, 3, AREA_BACKDROP | AREA_MUSIC, {.backdrop = 13, .music = 16}},
    {12, 5, AREA_BACKDROP | AREA_OVERLAY, {.backdrop = 0, .overlay = 7}},
    {14, 2, AREA_OFFSET, {.cameraOffsetY = -48}},
    {14, 3, AREA_OFFSET, {.cameraOffsetY = -48}},
    {14, 5, AREA_OFFSET, {.cameraOffsetY = 48}},
    {14, 6, AREA_OFFSET, {.cameraOffsetY = 96}},
    {15, 1, AREA_BACKDROP, {.backdrop = 17}},
    {15, 6, AREA_BACKDROP, {.backdrop = 17}},
    {15, 3, AREA_BACKDROP | AREA_OFFSET, {.backdrop = 16, .cameraOffsetY = -48}},
    {15, 4, AREA_BACKDROP | AREA_OFFSET, {.backdrop = 18, .cameraOffsetX = 64}}, // (-64, 0) with the switch on
    {15, 5, AREA_BACKDROP, {.backdrop = 16}},
    {15, 7, AREA_BACKDROP | AREA_MUSIC, {.backdrop = 18, .music = 14}},
    {16, 1, AREA_BACKDROP | AREA_MUSIC, {.backdrop = 1, .music = 9}},
    {18, 1, AREA_OFFSET, {.cameraOffsetX = 96}},
    {18, 2, AREA_OFFSET, {.cameraOffsetX = 96}},
    {21, 1, AREA_BACKDROP | AREA_OVERLAY, {.backdrop = 1, .overlay = 0}},
    {22, 2, AREA_BACKDROP | AREA_AUTOSCROLL, {.backdrop = 16, .autoScroll = 1, .autoScrollVX = 60}},
    {22, 3, AREA_BACKDROP | AREA_MUSIC | AREA_OFFSET, {.backdrop = 3, .music = 14, .cameraOffsetY = -64}},
    {24, 2, AREA_OFFSET, {.cameraOffsetY = -48}},
    {24, 3, AREA_BACKDROP | AREA_OVERLAY | AREA_MUSIC, {.backdrop = 13, .overlay = 0, .music = 16}},
    {26, 1, AREA_AUTOSCROLL, {.autoScroll = 1, .autoScrollVX = 70}},
    {26, 3, AREA_BACKDROP | AREA_OVERLAY | AREA_MUSIC | AREA_AUTOSCROLL,
     {.backdrop = 11, .overlay = 5, .music = 4, .autoScroll = 0}},
    {27, 2, AREA_BACKDROP | AREA_OVERLAY, {.backdrop = 0, .overlay = 7}},
    {27, 4, AREA_BACKDROP | AREA_MUSIC, {.backdrop = 16, .music = 14}},
    {28, 1, AREA_BACKDROP, {.backdrop = 18}},
    {28, 2, AREA_BACKDROP | AREA_OFFSET, {.backdrop = 17, .cameraOffsetY = -64}},
    {29, 1, AREA_BACKDROP, {.backdrop = 16}},
    {29, 2, AREA_BACKDROP, {.backdrop = 18}},
    {29, 3, AREA_BACKDROP | AREA_OFFSET, {.backdrop = 17, .cameraOffsetY = 0}},
    {29, 4, AREA_OFFSET, {.cameraOffsetY = 0}},
    {31, 1, AREA_BACKDROP, {.backdrop = 18}},
    {31, 2, AREA_BACKDROP, {.backdrop = 17}},
    {32, 1, AREA_BACKDROP | AREA_OFFSET, {.backdrop = 16, .cameraOffsetY = 64}},
    {32, 2, AREA_BACKDROP, {.backdrop = 15}},
    {32, 3, AREA_BACKDROP | AREA_OFFSET, {.backdrop = 20, .cameraOffsetY = -96}},
    {33, 1, AREA_BACKDROP | AREA_AUTOSCROLL, {.backdrop = 17, .autoScroll = 1, .autoScrollVX = 60}},
    {33, 3, AREA_OVERLAY | AREA_MUSIC, {.overlay = 6, .music = 10}},
    {34, 1, AREA_BACKDROP, {.backdrop = 16}},
    {34, 2, AREA_BACKDROP, {.backdrop = 17}},
    {34, 3, AREA_BACKDROP, {.backdrop = 18}},
    {34, 4, AREA_MUSIC, {.music = 14}},
    {35, 3, AREA_BACKDROP | AREA_MUSIC, {.backdrop = 13, .music = 16}},
    {36, 1, AREA_BACKDROP | AREA_OVERLAY | AREA_OFFSET, {.backdrop = 6, .overlay = 0, .cameraOffsetY = 48}},
    {39, 2, AREA_OVERLAY, {.overlay = 5}},
    {41, 2, AREA_BACKDROP, {.backdrop = 23}},
    {41, 6, AREA_BACKDROP, {.backdrop = 23}},
    {41, 18, AREA_OFFSET, {.cameraOffsetY = -48}},
    {41, 20, AREA_BACKDROP | AREA_OVERLAY | AREA_AUTOSCROLL,
     {.backdrop = 0, .overlay = 7, .autoScroll = 1, .autoScrollVX = 50}},
    {41, 21, AREA_BACKDROP | AREA_MUSIC, {.backdrop = 20, .music = 0}},
    {42, 1, AREA_BACKDROP | AREA_OVERLAY | AREA_MUSIC, {.backdrop = 12, .overlay = 2, .music = 19}},
    {43, 1, AREA_BACKDROP | AREA_OVERLAY | AREA_WIND, {.backdrop = 1, .overlay = 0, .wind = 0}},
    {44, 1, AREA_OFFSET, {.cameraOffsetY = 64}},
    {44, 2, AREA_OVERLAY | AREA_OFFSET, {.overlay = 6, .cameraOffsetY = 0}},
    {44, 3, AREA_BACKDROP, {.backdrop = 7}},
    {45, 1, AREA_BACKDROP | AREA_MUSIC, {.backdrop = 14, .music = 5}},
    {46, 1, AREA_OFFSET, {.cameraOffsetY = -64}},
    {46, 2, AREA_BACKDROP | AREA_OVERLAY, {.backdrop = 0, .overlay = 7}},
    {50, 1, AREA_BACKDROP, {.backdrop = 1}},
    {50, 2, AREA_BACKDROP, {.backdrop = 14}},
    {50, 3, AREA_BACKDROP, {.backdrop = 19}},
    {50, 4, AREA_BACKDROP, {.backdrop = 13}},
    {50, 5, AREA_BACKDROP, {.backdrop = 11}},
    {50, 6, AREA_BACKDROP, {.backdrop = 16}},
};

// Camera positions in tiles, as stage, area (0 for any), condition, column and row. The first
// match wins, so a CAMERA_START_ALWAYS row placed above others for the same area would hide them.
// Stages 6, 13, 37 and 48 have a pair that covers arrival with and without the checkpoint. The
// positions need not be reachable: column 0 gives x = 0, which ClampCameraToMap raises to 319, and
// a row below the end of the map is pulled back up.
const CameraStart g_cameraStarts[CAMERA_START_COUNT] = {
    {6, 0, CAMERA_START_FROM_CHECKPOINT, 134, 100},
    {6, 0, CAMERA_START_OTHERWISE, 9, 100},
    {13, 0, CAMERA_START_FROM_CHECKPOINT, 113, 16},
    {13, 0, CAMERA_START_OTHERWISE, 9, 52},
    {22, 2, CAMERA_START_ALWAYS, 0, 100},
    {26, 1, CAMERA_START_ALWAYS, 9, 100},
    {26, 2, CAMERA_START_ALWAYS, 9, 200},
    {33, 1, CAMERA_START_ALWAYS, 12, 9},
    {37, 0, CAMERA_START_FROM_CHECKPOINT, 95, 200},
    {37, 0, CAMERA_START_OTHERWISE, 19, 26},
    {41, 20, CAMERA_START_ALWAYS, 0, 100},
    {48, 0, CAMERA_START_FROM_CHECKPOINT, 207, 49},
    {48, 0, CAMERA_START_OTHERWISE, 0, 200},
};
// clang-format on

static void ApplyOverride(AreaParameters* p, const AreaOverride& o) {
    // The bits are tested independently and p already holds the stage's row, so whatever the mask
    // leaves out survives. Stage 4, area 9 names only AREA_MUSIC: the music goes from 8 to 14 and
    // the backdrop stays 15.
    if (o.fields & AREA_BACKDROP) p->backdrop = o.values.backdrop;
    if (o.fields & AREA_OVERLAY) p->overlay = o.values.overlay;
    if (o.fields & AREA_MUSIC) p->music = o.values.music;
    // The switch and both speeds travel as one group. An override that gives only autoScrollVX,
    // such as stage 22, area 2 with 60, also replaces autoScrollVY with the value an unnamed
    // member gets, not with the stage's.
    if (o.fields & AREA_AUTOSCROLL) {
        p->autoScroll = o.values.autoScroll;
        p->autoScrollVX = o.values.autoScrollVX;
        p->autoScrollVY = o.values.autoScrollVY;
    }
    // Both axes are replaced together, so an override that names one of them also resets the
    // other. An area that wants to keep the stage's offset on one axis has to repeat it.
    if (o.fields & AREA_OFFSET) {
        p->cameraOffsetX = o.values.cameraOffsetX;
        p->cameraOffsetY = o.values.cameraOffsetY;
    }
    if (o.fields & AREA_WIND) p->wind = o.values.wind;
}

// Stage 38's backdrop follows the area, tested in this order.
static void ApplyStage38Backdrop(AreaParameters* p) {
    // The stage's row holds backdrop 0 only as a filler, since one of these branches replaces it.
    // Music 11 from that row stays unless a branch sets its own, as areas 1 and 17 do.
    if (g_area == 1) {
        p->backdrop = 13;
        p->music = 16;
    } else if (g_area == 17) {
        p->backdrop = 11;
        p->music = 2;
    } else if (g_area == 15 || g_area == 16) {
        p->backdrop = 21;
    } else {
        // The named areas must be tested first, because the remainder would give them a backdrop
        // as well: 17 % 4 = 1 would pick 16 instead of 11. For the rest the four backdrops repeat,
        // so area 4 gets 15 and area 6 gets 17.
        static const u32 kByRemainder[4] = {15, 16, 17, 18};
        p->backdrop = kByRemainder[g_area % 4];
    }
}

// Works on a local copy and writes no globals, so it can be called without entering the area.
// Later layers win: stage row, then overrides, then the special cases in the switch.
AreaParameters LookUpAreaParameters() {
    AreaParameters p;
    // Keeps g_stage - 1 inside the table. A stage outside 1 .. AREA_STAGE_ROW_COUNT gets backdrop
    // 1 and music 2 and skips the overrides and special cases.
    if (g_stage < 1 || g_stage > AREA_STAGE_ROW_COUNT) {
        p.backdrop = 1;
        p.music = 2;
        return p;
    }
    // The rows start at stage 1, so stage 6 is at index 5.
    p = g_stageAreaParameters[g_stage - 1];
    for (const AreaOverride& o : g_areaOverrides) {
        if (o.stage == g_stage && o.area == g_area) ApplyOverride(&p, o);
    }
    // Compares the stage only: a checkpoint held anywhere in this stage counts, whichever area is
    // being entered.
    const bool fromCheckpoint = g_checkpointStage == g_stage;
    switch (g_stage) {
    case 15:
        // Has to come after the overrides, which set 64 for this area; run earlier, the -64 would
        // be overwritten. The vertical offset is left alone.
        if (g_area == 4 && g_switchState == 1) p.cameraOffsetX = -64;
        break;
    case 37:
        // Halves the stage's 80. The camera start for the same case, column 95, is chosen by the
        // same test in FindCameraStart.
        if (fromCheckpoint) p.autoScrollVX = 40;
        break;
    case 38: ApplyStage38Backdrop(&p); break;
    case 41:
        // Silent when the stage is entered from the map before its route or checkpoint is held.
        if (g_area != 21) {
            // All three conditions must hold, so re-entering from within the stage scene plays 6
            // even with g_routeState at 0. The silent case depends on g_sceneId not yet being
            // SCENE_STAGE when this runs. Area 21 is left out because its override already sets
            // its music.
            const bool fresh = g_sceneId != SCENE_STAGE && !fromCheckpoint && g_routeState == 0;
            p.music = fresh ? 0 : 6;
        }
        break;
    case 48:
        if (fromCheckpoint) {
            // The stage's row scrolls diagonally at (65, -65); from the checkpoint the movement is
            // level, so the vertical speed has to be cleared as well.
            p.autoScrollVX = 50;
            p.autoScrollVY = 0;
        }
        break;
    default: break;
    }
    return p;
}

// The fixed camera start of the autoscrolling areas; false elsewhere.
static bool FindCameraStart(f64* x, f64* y) {
    const bool fromCheckpoint = g_checkpointStage == g_stage;
    for (const CameraStart& c : g_cameraStarts) {
        // Area 0 in a row matches any area, while a numbered row needs that very area.
        if (c.stage != g_stage || (c.area != 0 && c.area != g_area)) continue;
        if (c.when == CAMERA_START_FROM_CHECKPOINT && !fromCheckpoint) continue;
        if (c.when == CAMERA_START_OTHERWISE && fromCheckpoint) continue;
        *x = f64(c.tileX) * g_tileWidth;
        *y = f64(c.tileY) * g_tileHeight + 15;
        // Stops at the first match. For stage 6 from the checkpoint the result is 134 tile widths
        // across and 100 tile heights plus 15 down, not yet clamped.
        return true;
    }
    // x and y are written only on a match, so here they still hold the caller's old values and the
    // caller must set them itself.
    return false;
}

// The camera stays inside the map; on a map narrower (or lower) than the screen the upper bound
// wins.
static void ClampCameraToMap() {
    // Map size in pixels. It is read at the time of the call, which is why EnterArea clamps after
    // loading the stage file and not before.
    const f64 w = f64(g_mapWidth) * g_tileWidth;
    const f64 h = f64(g_mapHeight) * g_tileHeight;
    // The camera is the centre of a 640 by 480 view, so it has to keep about half a view away from
    // each border: 319 across and 239 down.
    if (g_cameraX < 319) g_cameraX = 319;
    // Runs after the lower bound, which is what lets the upper one win. On a map 6400 px wide a
    // camera at 6200 becomes 6079; on one 600 px wide it is first raised to 319 and then set to
    // 279.
    if (g_cameraX > w - 320) g_cameraX = w - 321;
    if (g_cameraY < 239) g_cameraY = 239;
    if (g_cameraY > h - 240) g_cameraY = h - 241;
}

// Takes the player's destination in tiles; the area itself comes from g_stage and g_area, which
// must already name the new one. The steps build on each other: the offsets and the player's
// centre feed the camera, and the camera is only final once the map is loaded and the clamp has
// run.
void EnterArea(f64 tileX, f64 tileY) {
    const AreaParameters p = LookUpAreaParameters();
    g_backdropKind = p.backdrop;
    g_overlayKind = p.overlay;
    g_autoScroll = p.autoScroll;
    g_autoScrollVX = p.autoScrollVX;
    g_autoScrollVY = p.autoScrollVY;
    g_cameraOffsetX = p.cameraOffsetX;
    g_cameraOffsetY = p.cameraOffsetY;
    g_windSpeed = p.wind;
    PlayMusic(p.music);

    // The box's bottom lies on the bottom of the tile row, whatever the form's height.
    g_playerX = g_tileWidth * tileX;
    // Subtracting the height fixes the bottom edge, so a taller form reaches further up instead of
    // into the floor. With 32 px tiles, row 10 and a height of 54, y is 320 + 32 - 54 = 298 and
    // the bottom is at 352.
    g_playerY = g_tileHeight * tileY + 32 - g_playerHeight;
    // Previous and current position start out equal, so the jump to the new place does not look
    // like movement from the old one.
    g_playerPrevX = g_playerX;
    g_playerPrevY = g_playerY;
    // Must follow the position, and must precede the camera code below, which uses the centre when
    // no fixed start applies.
    g_playerCenterX = g_playerX + g_playerWidth / 2;
    g_playerCenterY = g_playerY + g_playerHeight / 2;

    // The target equals the current offset on arrival, so no difference from the last area is left
    // between them.
    g_cameraTargetOffsetX = g_cameraOffsetX;
    g_cameraTargetOffsetY = g_cameraOffsetY;
    // The search writes straight into the camera globals. When it returns false they still hold
    // the last area's position, and the two lines below replace it.
    if (!FindCameraStart(&g_cameraX, &g_cameraY)) {
        g_cameraX = g_playerCenterX + g_cameraOffsetX;
        // A negative offset puts the camera above the player: the -64 of stage 29 places it 64 px
        // higher than the player's centre, before clamping.
        g_cameraY = g_playerCenterY + g_cameraOffsetY;
    }

    LoadStageFile(i32(g_stage), i32(g_area));
    // Comes last because both a table start and a position taken from the player can lie too close
    // to the border or outside the map.
    ClampCameraToMap();
}
