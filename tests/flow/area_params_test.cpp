// The area table and EnterArea: parameters, music, the hero's placement and the camera start.
#include <gtest/gtest.h>

#include "flow/area_params.h"
#include "flow/checkpoints.h"
#include "flow/form_params.h"
#include "flow/frame_dispatch.h"
#include "flow/stage_session.h"
#include "flow_fixture.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "sys/record.h"
#include "view/atmosphere_overlay.h"
#include "view/backdrop.h"
#include "world/tile_layer.h"

namespace {

// One row of the parameter table: the members up to route are set before the area is entered, and
// the rest are the values expected afterwards. Rows are filled by position, so the member order
// has to match the column heading above the table, and a member added in the middle would shift
// the values after it.
struct AreaCase {
    u32 stage, area;
    u32 checkpoint = 0;
    u8 switchState = 0;
    u32 scene = SCENE_STAGE;
    u32 route = 0;
    u32 backdrop, overlay, music;
    u8 autoScroll;
    f64 scrollX, scrollY, offsetX, offsetY, wind;
};

// EnterArea takes only the hero's start tile and finds the rest in globals, so the map file and
// all five globals have to be in place before the call. Every row enters at tile (3, 12). The
// hero's form is not set here, as the rows that use this check nothing that depends on his size.
void EnterWith(const std::string& folder, const AreaCase& c) {
    flow_fixture::WriteOpenArea(folder, int(c.stage), int(c.area));
    g_stage = c.stage;
    g_area = c.area;
    g_checkpointStage = c.checkpoint;
    g_switchState = c.switchState;
    g_sceneId = c.scene;
    g_routeState = c.route;
    EnterArea(3, 12);
}

} // namespace

TEST(AreaTable, HasEveryStageAndTheAreasThatDiffer) {
    // The counts are asserted, not just expected: the checks below index up to the last element,
    // [49] of 50 stage rows and [12] of 13 camera rows, and must not run on a shorter table.
    ASSERT_EQ(AREA_STAGE_ROW_COUNT, 50);
    ASSERT_EQ(AREA_OVERRIDE_COUNT, 85);
    ASSERT_EQ(CAMERA_START_COUNT, 13);
    // Stage rows are indexed by stage number less one, so stage 17 is at [16] and stage 48 at
    // [47].
    const AreaParameters& s17 = g_stageAreaParameters[16];
    EXPECT_EQ(s17.backdrop, 19u);
    EXPECT_EQ(s17.overlay, 6u);
    EXPECT_EQ(s17.music, 9u);
    const AreaParameters& s48 = g_stageAreaParameters[47];
    EXPECT_EQ(s48.autoScroll, 1);
    EXPECT_EQ(s48.autoScrollVX, 65);
    EXPECT_EQ(s48.autoScrollVY, -65);
    // The last rows: a row left out would shift them and leave an empty row at the end.
    EXPECT_EQ(g_stageAreaParameters[49].backdrop, 2u);
    EXPECT_EQ(g_stageAreaParameters[49].music, 12u);
    EXPECT_EQ(g_cameraStarts[12].stage, 48u);
    EXPECT_EQ(g_cameraStarts[12].when, CAMERA_START_OTHERWISE);
    EXPECT_EQ(g_cameraStarts[12].tileY, 200u);
    // The first and the last area rows.
    EXPECT_EQ(g_areaOverrides[0].stage, 3u);
    EXPECT_EQ(g_areaOverrides[0].area, 1u);
    EXPECT_EQ(g_areaOverrides[0].values.backdrop, 4u);
    EXPECT_EQ(g_areaOverrides[AREA_OVERRIDE_COUNT - 1].stage, 50u);
    EXPECT_EQ(g_areaOverrides[AREA_OVERRIDE_COUNT - 1].area, 6u);
    EXPECT_EQ(g_areaOverrides[AREA_OVERRIDE_COUNT - 1].values.backdrop, 16u);
    // Stage 48 has two neighbouring camera rows, this one for a start from the checkpoint and [12]
    // for any other start.
    const CameraStart& c = g_cameraStarts[11];
    EXPECT_EQ(c.stage, 48u);
    EXPECT_EQ(c.when, CAMERA_START_FROM_CHECKPOINT);
    EXPECT_EQ(c.tileX, 207u);
    EXPECT_EQ(c.tileY, 49u);
}

// Each row enters one area and compares the globals EnterArea leaves behind. Several areas appear
// twice with one input changed, to show what the result depends on: 15/4 turns its offset from 64
// to -64 with the switch, 37/1 scrolls at 40 instead of 80 from its checkpoint, and 41/1 has music
// 0 on the world map but 6 in the stage scene. Stages 0 and 51 lie outside the 50 rows and get
// backdrop 1 and music 2.
TEST(EnterArea, SetsTheParametersOfTheStageAndArea) {
    const std::string folder = flow_fixture::MakeDataFolder("area-params");
    // clang-format off
    const AreaCase cases[] = {
        // stage area cp sw scene route   backdrop overlay music  autoscroll x y  offset x y  wind
        {1, 1, 0, 0, SCENE_STAGE, 0,      2, 0, 2,    0, 0, 0,     0, 0,     0},
        {3, 1, 0, 0, SCENE_STAGE, 0,      4, 0, 2,    0, 0, 0,     0, 0,     0},
        {3, 2, 0, 0, SCENE_STAGE, 0,      13, 0, 5,   0, 0, 0,     0, 0,     0},
        {4, 3, 0, 0, SCENE_STAGE, 0,      17, 0, 8,   0, 0, 0,     0, -96,   0},
        {4, 9, 0, 0, SCENE_STAGE, 0,      15, 0, 14,  0, 0, 0,     0, 0,     0},
        {6, 1, 0, 0, SCENE_STAGE, 0,      3, 0, 3,    1, 50, 0,    0, 0,     0},
        {8, 5, 0, 0, SCENE_STAGE, 0,      3, 0, 9,    0, 0, 0,     96, 0,    0},
        {15, 4, 0, 0, SCENE_STAGE, 0,     18, 0, 8,   0, 0, 0,     64, 0,    0},
        {15, 4, 0, 1, SCENE_STAGE, 0,     18, 0, 8,   0, 0, 0,     -64, 0,   0},
        {22, 2, 0, 0, SCENE_STAGE, 0,     16, 0, 8,   1, 60, 0,    0, 0,     0},
        {22, 3, 0, 0, SCENE_STAGE, 0,     3, 0, 14,   0, 0, 0,     0, -64,   0},
        {26, 1, 0, 0, SCENE_STAGE, 0,     20, 6, 3,   1, 70, 0,    0, 0,     0},
        {26, 2, 0, 0, SCENE_STAGE, 0,     20, 6, 3,   1, 0, 0,     0, 0,     0},
        {26, 3, 0, 0, SCENE_STAGE, 0,     11, 5, 4,   0, 0, 0,     0, 0,     0},
        {29, 2, 0, 0, SCENE_STAGE, 0,     18, 0, 5,   0, 0, 0,     0, -64,   0},
        {29, 3, 0, 0, SCENE_STAGE, 0,     17, 0, 5,   0, 0, 0,     0, 0,     0},
        {37, 1, 0, 0, SCENE_STAGE, 0,     13, 0, 16,  1, 80, 0,    0, 0,     0},
        {37, 1, 37, 0, SCENE_STAGE, 0,    13, 0, 16,  1, 40, 0,    0, 0,     0},
        {38, 1, 0, 0, SCENE_STAGE, 0,     13, 0, 16,  0, 0, 0,     0, 0,     0},
        {38, 4, 0, 0, SCENE_STAGE, 0,     15, 0, 11,  0, 0, 0,     0, 0,     0},
        {38, 9, 0, 0, SCENE_STAGE, 0,     16, 0, 11,  0, 0, 0,     0, 0,     0},
        {38, 15, 0, 0, SCENE_STAGE, 0,    21, 0, 11,  0, 0, 0,     0, 0,     0},
        {38, 17, 0, 0, SCENE_STAGE, 0,    11, 0, 2,   0, 0, 0,     0, 0,     0},
        {38, 19, 0, 0, SCENE_STAGE, 0,    18, 0, 11,  0, 0, 0,     0, 0,     0},
        {41, 1, 0, 0, SCENE_WORLD_MAP, 0, 24, 0, 0,   0, 0, 0,     0, 0,     0},
        {41, 1, 0, 0, SCENE_STAGE, 0,     24, 0, 6,   0, 0, 0,     0, 0,     0},
        {41, 4, 0, 0, SCENE_WORLD_MAP, 1, 24, 0, 6,   0, 0, 0,     0, 0,     0},
        {41, 20, 41, 0, SCENE_WORLD_MAP, 0, 0, 7, 6,  1, 50, 0,    0, 0,     0},
        {41, 21, 0, 0, SCENE_STAGE, 3,    20, 0, 0,   0, 0, 0,     0, 0,     0},
        {42, 1, 0, 0, SCENE_STAGE, 0,     12, 2, 19,  0, 0, 0,     0, 0,     0},
        {42, 2, 0, 0, SCENE_STAGE, 0,     25, 8, 0,   0, 0, 0,     0, 0,     0},
        {43, 1, 0, 0, SCENE_STAGE, 0,     1, 0, 12,   0, 0, 0,     0, 0,     0},
        {43, 2, 0, 0, SCENE_STAGE, 0,     3, 3, 12,   0, 0, 0,     0, 0,     135},
        {44, 2, 0, 0, SCENE_STAGE, 0,     19, 6, 9,   0, 0, 0,     0, 0,     0},
        {44, 3, 0, 0, SCENE_STAGE, 0,     7, 0, 9,    0, 0, 0,     0, -64,   0},
        {48, 1, 0, 0, SCENE_STAGE, 0,     15, 0, 8,   1, 65, -65,  0, 0,     0},
        {48, 1, 48, 0, SCENE_STAGE, 0,    15, 0, 8,   1, 50, 0,    0, 0,     0},
        {50, 6, 0, 0, SCENE_STAGE, 0,     16, 0, 12,  0, 0, 0,     0, 0,     0},
        {0, 1, 0, 0, SCENE_STAGE, 0,      1, 0, 2,    0, 0, 0,     0, 0,     0},
        {51, 3, 0, 0, SCENE_STAGE, 0,     1, 0, 2,    0, 0, 0,     0, 0,     0},
    };
    // clang-format on
    for (const AreaCase& c : cases) {
        // Stage and area alone do not identify a row, so the trace also prints the checkpoint,
        // switch and scene that tell repeated areas apart.
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " area " << c.area << " cp " << c.checkpoint
                                        << " switch " << int(c.switchState) << " scene " << c.scene);
        // Whatever the previous area left is replaced.
        g_backdropKind = 99;
        g_overlayKind = 99;
        g_autoScroll = 1;
        g_autoScrollVX = 9;
        g_autoScrollVY = 9;
        g_windSpeed = 9;
        g_cameraTargetOffsetX = 9;
        g_cameraTargetOffsetY = 9;
        // Neighbouring rows often expect the same id, such as 3 for both 26/1 and 26/2. Changing
        // the tune before each entry keeps a row from passing on what the last one left playing.
        PlayMusic(MUSIC_STAR);
        EnterWith(folder, c);
        EXPECT_EQ(g_backdropKind, c.backdrop);
        EXPECT_EQ(g_overlayKind, c.overlay);
        EXPECT_EQ(g_currentMusic, c.music);
        EXPECT_EQ(g_autoScroll, c.autoScroll);
        EXPECT_EQ(g_autoScrollVX, c.scrollX);
        EXPECT_EQ(g_autoScrollVY, c.scrollY);
        // The current offset and its target are both expected to hold the area's value, so the
        // camera is already shifted on entry and has no distance left to cover.
        EXPECT_EQ(g_cameraOffsetX, c.offsetX);
        EXPECT_EQ(g_cameraOffsetY, c.offsetY);
        EXPECT_EQ(g_cameraTargetOffsetX, c.offsetX);
        EXPECT_EQ(g_cameraTargetOffsetY, c.offsetY);
        EXPECT_EQ(g_windSpeed, c.wind);
    }
}

// The start tile fixes the hero's left edge and his feet, and his height decides how far up the
// top lies: y = row x 32 + 32 - height. Taller forms therefore grow upwards from the same floor.
TEST(EnterArea, StandsTheHeroOnTheBottomOfTheStartTileWhateverHisHeight) {
    const std::string folder = flow_fixture::MakeDataFolder("area-placement");
    flow_fixture::WriteOpenArea(folder, 2, 1);
    g_stage = 2;
    g_area = 1;
    struct Case {
        u32 form;
        f64 x, y, centreX, centreY;
    };
    const Case cases[] = {
        // 28 x 45: x 4 x 32 = 128, y 5 x 32 + 32 - 45 = 147, centre (128 + 14, 147 + 22)
        {FORM_HERO, 128, 147, 142, 169},
        // 40 x 136: the top above the tile row, the feet at 192
        {FORM_GOLDEN_ARMOR, 128, 56, 148, 124},
        // 17-pixel halves are truncated: 16 x 44 -> 8 and 22
        {FORM_PERSIAN_KNIGHT, 128, 148, 136, 170},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        // The form has to be applied before EnterArea, because the placement is worked out from
        // the size of the current form.
        g_playerForm = c.form;
        ApplyPlayerForm();
        EnterArea(4, 5);
        EXPECT_EQ(g_playerX, c.x);
        EXPECT_EQ(g_playerY, c.y);
        // The previous position is set along with the new one, so the arrival does not count as a
        // movement from wherever the hero stood before.
        EXPECT_EQ(g_playerPrevX, c.x);
        EXPECT_EQ(g_playerPrevY, c.y);
        EXPECT_EQ(g_playerCenterX, c.centreX);
        EXPECT_EQ(g_playerCenterY, c.centreY);
        // Row 5 ends at (5 + 1) x 32 = 192, which is the same for all three forms.
        EXPECT_EQ(g_playerY + g_playerHeight, 192);
        // The camera follows the hero's centre, inside the 500 x 500 map.
        EXPECT_EQ(g_cameraX, 319);
        // The centres, at most 148 across and 170 down, are below the lower limits of 319 and 239,
        // so every form gives the limits themselves.
        EXPECT_EQ(g_cameraY, 239);
    }
    g_playerForm = FORM_HERO;
    ApplyPlayerForm();
    // Far from the edges no limit applies and the camera sits exactly on the hero's centre: 3214
    // across and 6409 down.
    EnterArea(100, 200);
    EXPECT_EQ(g_cameraX, 3200 + 14);
    EXPECT_EQ(g_cameraY, 200 * 32 + 32 - 45 + 22);
}

// A preset tile becomes a camera position as x = column x 32 and y = row x 32 + 15, and is then
// held inside the map. The hero enters at the same tile in every row, so differing results come
// from the presets, the checkpoint and the map size.
TEST(EnterArea, StartsTheAutoscrollingCamerasAtTheirPresetsAndClampsToTheMap) {
    const std::string folder = flow_fixture::MakeDataFolder("area-camera");
    g_playerForm = FORM_HERO;
    ApplyPlayerForm();
    struct Case {
        u32 stage, area, checkpoint, columns, rows;
        f64 cameraX, cameraY;
    };
    // Stage 33 shows a preset that needs no clamping: 12 x 32 = 384 is above 319, and 9 x 32 + 15
    // = 303 is above 239. Stage 2, in the last row, follows the hero instead of a preset.
    const Case cases[] = {
        // 134 x 32 = 4288, 100 x 32 + 15 = 3215
        {6, 1, 6, 500, 500, 4288, 3215},
        // 9 x 32 = 288 is below 319
        {6, 2, 0, 500, 500, 319, 3215},
        {13, 1, 0, 500, 500, 319, 52 * 32 + 15},
        {26, 2, 0, 500, 500, 319, 200 * 32 + 15},
        {33, 1, 0, 500, 500, 12 * 32, 9 * 32 + 15},
        {37, 3, 37, 500, 500, 95 * 32, 200 * 32 + 15},
        {41, 20, 0, 500, 500, 319, 3215},
        {48, 1, 0, 500, 500, 319, 200 * 32 + 15},
        // The preset y of 3215 on a map 100 rows high: above 3200 - 240, so 3200 - 241.
        {22, 2, 0, 500, 100, 319, 2959},
        // On the hero (centre 110, 393) on a map of 10 x 10 tiles the upper bounds win:
        // 320 - 321 and 320 - 241.
        {2, 1, 0, 10, 10, -1, 79},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " area " << c.area);
        // The map file is rewritten for each row with just its size line, columns then rows, since
        // the size sets the upper camera limits. It has to be there before EnterArea is called.
        flow_fixture::WriteText(flow_fixture::StagePath(folder, int(c.stage), int(c.area)),
                                std::to_string(c.columns) + "," + std::to_string(c.rows) + ",\n");
        g_stage = c.stage;
        g_area = c.area;
        // The checkpoint picks between camera rows of the same stage, so it is set for every row,
        // including those with 0; otherwise the value from the row before would carry over.
        g_checkpointStage = c.checkpoint;
        EnterArea(3, 12);
        EXPECT_EQ(g_cameraX, c.cameraX);
        EXPECT_EQ(g_cameraY, c.cameraY);
    }
}

// Areas 1 and 2 of stage 4 share one music id. Going from one to the other must leave the tune
// running, not start it again.
TEST(EnterArea, KeepsTheMusicPlayingAcrossAreasWithTheSameId) {
    const std::string folder = flow_fixture::MakeDataFolder("area-music");
    flow_fixture::WriteOpenArea(folder, 4, 1);
    flow_fixture::WriteOpenArea(folder, 4, 2);
    g_stage = 4;
    g_area = 1;
    EnterArea(3, 12);
    // Without the castle tune already playing, the second entry would prove nothing, so the test
    // stops here if the first one did not start it.
    ASSERT_EQ(g_currentMusic, u32(MUSIC_CASTLE));
    const bool midiOpen = g_midiOpen;
    // Recording is switched on after the first entry, so that the empty list checked below speaks
    // for the second entry alone.
    g_sysRecord.enabled = true;
    g_area = 2;
    EnterArea(3, 12);
    EXPECT_EQ(g_currentMusic, u32(MUSIC_CASTLE));
    // An unchanged id could also mean the same tune was restarted. The empty list of music calls
    // rules that out.
    EXPECT_TRUE(g_sysRecord.music.empty());
    EXPECT_EQ(g_midiOpen, midiOpen);
}
