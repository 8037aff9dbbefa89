// Stage start from the start table, the stage reset and the return to the world map.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bosses/boss_state.h"
#include "flow/checkpoints.h"
#include "flow/form_params.h"
#include "flow/frame_dispatch.h"
#include "flow/markers.h"
#include "flow/save_file.h"
#include "flow/stage_events.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "flow/wipes.h"
#include "flow_fixture.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "platform/buttons.h"
#include "platform/sound.h"
#include "scenes/world_map_scene.h"
#include "view/pause_control.h"
#include "view/sign_window.h"
#include "world/effects.h"
#include "world/hit_boxes.h"
#include "world/pickup_list.h"
#include "world/screen_shake.h"
#include "world/shot_ring.h"
#include "world/spawn_table.h"

using flow_fixture::CountedActor;
using flow_fixture::CountedPickup;
using flow_fixture::CountedShot;

namespace {

// Enters stage s from the world map as its stage select does.
void StartFromMap(u32 stage) {
    // Sets only the scene number and the stage. Unlike the select in stage_visit_test.cpp, no
    // ChangeScene follows, so g_sceneId is still SCENE_WORLD_MAP when StartStage runs and no frame
    // is stepped: the tests see the state exactly as StartStage leaves it.
    g_sceneId = SCENE_WORLD_MAP;
    g_stage = stage;
    StartStage();
}

} // namespace

TEST(StartTable, HasAFreshAndACheckpointStartForEveryStage) {
    // An assertion that ends the test, because the rows below index the table up to stage 50,
    // entry 49. With a shorter table the loop would read past its end.
    ASSERT_EQ(STAGE_COUNT, 50);
    struct Row {
        u32 stage;
        StageStart start;
    };
    // Spot checks, not the whole table. Each row gives the fresh start as area, tile column and
    // tile row, then the checkpoint start in the same order, then the further setting.
    const Row rows[] = {
        {1, {1, 3, 347, 1, 132, 344, START_EXTRA_NONE}},   {13, {1, 3, 57, 1, 113, 18, START_EXTRA_STAGE_13}},
        {21, {1, 3, 12, 9, 4, 10, START_EXTRA_SWITCH_ON}}, {29, {1, 9, 117, 3, 4, 12, START_EXTRA_NONE}},
        {41, {1, 3, 12, 20, 3, 10, START_EXTRA_ROUTE}},    {50, {1, 3, 12, 1, 3, 12, START_EXTRA_NONE}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stage);
        // Stages count from 1 and the table from 0, so stage 41 is entry 40.
        const StageStart& s = g_stageStarts[r.stage - 1];
        EXPECT_EQ(s.area, r.start.area);
        EXPECT_EQ(s.tileX, r.start.tileX);
        EXPECT_EQ(s.tileY, r.start.tileY);
        EXPECT_EQ(s.checkpointArea, r.start.checkpointArea);
        EXPECT_EQ(s.checkpointTileX, r.start.checkpointTileX);
        EXPECT_EQ(s.checkpointTileY, r.start.checkpointTileY);
        EXPECT_EQ(s.extra, r.start.extra);
    }
}

// Each case starts a stage with a given checkpoint and route state and checks the area and the
// tile the hero lands on. The globals the start must write are first given other values, so a
// start that skips one of them fails.
TEST(StartStage, EntersTheStartOrTheCheckpointOfTheTableBehindTheEntryWipe) {
    const std::string folder = flow_fixture::MakeDataFolder("start-stage");
    struct Case {
        u32 stage, checkpoint, route;
        u32 area, tileX, tileY;
    };
    // The checkpoint counts only when it belongs to the stage started: stage 5 with checkpoint 5
    // starts at tile (144, 115), with checkpoint 4 at the fresh (3, 117). On stage 41 the routes
    // 1, 2 and 3 lead to areas 4, 6 and 10, and 0 or 7 to the fresh start. The checkpoint wins
    // over the route: 41 with route 2 gives area 20. Stages 0 and 51 have no row and fall back to
    // area 1, tile (3, 12), even with a matching checkpoint.
    const Case cases[] = {
        {5, 0, 0, 1, 3, 117},   {5, 5, 0, 1, 144, 115}, {5, 4, 0, 1, 3, 117},  {1, 0, 0, 1, 3, 347},
        {4, 4, 0, 8, 3, 12},    {29, 0, 0, 1, 9, 117},  {20, 20, 0, 1, 3, 29}, {41, 0, 2, 6, 3, 77},
        {41, 41, 2, 20, 3, 10}, {41, 0, 3, 10, 3, 12},  {41, 0, 1, 4, 3, 97},  {41, 0, 0, 1, 3, 12},
        {41, 0, 7, 1, 3, 12},   {0, 0, 0, 1, 3, 12},    {51, 51, 0, 1, 3, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "stage " << c.stage << " checkpoint " << c.checkpoint << " route " << c.route);
        // Written for the area the case expects and before the start, since the start loads that
        // area.
        flow_fixture::WriteOpenArea(folder, int(c.stage), int(c.area));
        g_checkpointStage = c.checkpoint;
        g_routeState = c.route;
        g_playerForm = FORM_HERO;
        // The opposite of what the start must leave: frozen, entry wipe running, wipe clock at 0.
        g_stageFrozen = 0;
        g_wipeInActive = 0;
        g_wipeMs = 77;
        StartFromMap(c.stage);
        EXPECT_EQ(g_area, c.area);
        EXPECT_EQ(g_playerX, c.tileX * 32.0);
        // The hero's position is his top left corner and his feet rest on the bottom edge of the
        // start tile. Tile row 12 ends at 12 * 32 + 32 = 416, and with the height of 45 that gives
        // a y of 371.
        EXPECT_EQ(g_playerY, c.tileY * 32.0 + 32 - 45);
        EXPECT_EQ(g_stageFrozen, 1);
        EXPECT_EQ(g_wipeInActive, 1);
        EXPECT_EQ(g_wipeMs, 0);
        // Only the range is fixed, 0 to 7. The pattern selects a row of 32 pixels in the mask
        // sheet, so a larger one would draw from below the eight rows of a sheet 256 pixels high.
        EXPECT_LE(g_wipePattern, 7u);
    }
}

// The form has to be applied before the hero is placed, because his y depends on its height. Here
// it is 416 - 94 = 322; placed with the height of 45 he would be at 371, with his feet 49 pixels
// below the bottom of the tile.
TEST(StartStage, AppliesTheFormBroughtFromTheMap) {
    const std::string folder = flow_fixture::MakeDataFolder("start-form");
    flow_fixture::WriteOpenArea(folder, 2, 1);
    g_playerForm = FORM_MUSCLE_BUILDER;
    // A start applies the form and so fills the stamina up to 6. ResetStageState by itself does
    // not, as its own test checks with a stamina of 2.
    g_playerStamina = 1;
    StartFromMap(2);
    EXPECT_EQ(g_playerStamina, 6);
    EXPECT_EQ(g_playerHeight, 94);
    EXPECT_EQ(g_playerY, 12 * 32 + 32 - 94);
}

// The further settings must come after the resets of the start, or those would wipe them out
// again. Flags and switch follow only from a checkpoint start; stages 13 and 19 clear the event
// ticks on both kinds of start. Stage 12 is the plain case without any of this.
TEST(StartStage, AppliesTheFurtherSettingsOfTheRowAfterTheAreaIsLoaded) {
    const std::string folder = flow_fixture::MakeDataFolder("start-extras");
    struct Case {
        u32 stage, checkpoint;
        std::vector<int> flags; // the event flags set, all others clear
        // When false, the 50 set before the start must still be there: the start does not clear
        // these ticks on its own, only through the row of the stage.
        bool eventTicksCleared;
        u8 switchState;
    };
    // Flags 0 to 13, both included, so fourteen of them.
    std::vector<int> s13;
    for (int i = 0; i <= 13; ++i) s13.push_back(i);
    const Case cases[] = {
        {13, 13, s13, true, 0},
        {13, 0, {}, true, 0},
        {37, 37, {0, 1, 2, 3, 4, 21, 22, 23}, false, 0},
        {37, 0, {}, false, 0},
        {48, 48, {0, 1, 2}, false, 0},
        {48, 0, {}, false, 0},
        {21, 21, {}, false, 1},
        {21, 0, {}, false, 0},
        {19, 0, {}, true, 0},
        {19, 19, {}, true, 0},
        {30, 0, {}, true, 0},
        {12, 12, {}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " checkpoint " << c.checkpoint);
        const StageStart& row = g_stageStarts[c.stage - 1];
        // Testing for non-zero is enough to choose the checkpoint area, because a checkpoint in
        // these cases is that of the stage itself. A case with the checkpoint of another stage
        // would need the comparison with c.stage.
        flow_fixture::WriteOpenArea(folder, int(c.stage), int(c.checkpoint ? row.checkpointArea : row.area));
        g_checkpointStage = c.checkpoint;
        // All flags start set, so the check of every flag below shows both that the listed ones
        // are set and that the others were cleared.
        for (u8& flag : g_eventFlags) flag = 1;
        g_eventTicks = 50;
        g_switchState = 1;
        StartFromMap(c.stage);
        for (int i = 0; i < EVENT_FLAG_COUNT; ++i) {
            const bool set = std::find(c.flags.begin(), c.flags.end(), i) != c.flags.end();
            EXPECT_EQ(g_eventFlags[i], set ? 1 : 0) << "flag " << i;
        }
        EXPECT_EQ(g_eventTicks, c.eventTicksCleared ? 0 : 50);
        EXPECT_EQ(g_switchState, c.switchState);
    }
}

// The first half gives the stage values something other than their start, the second checks them
// after a single reset. A value added to the reset needs a line in both halves: without the first,
// the check could pass on a value that was never touched.
TEST(ResetStageState, ReturnsEveryStageValueToItsStartAndDeletesEveryObject) {
    // Objects in every table.
    for (int i : {0, 99, 149}) {
        // The table owns the actor through a plain pointer. The reset has to delete it and not
        // just clear the slot; a null pointer alone would hide a leak, which is why the count of
        // living objects is checked too.
        g_spawnTable[i] = SpawnEntry{5, 32, 64, 1, 1, new CountedActor};
    }
    for (int i : {0, 57, 99}) g_shotRing[i] = ShotSlot{1, new CountedShot(1)};
    for (int i : {0, 299, 349}) g_pickupList[i] = PickupEntry{200, 3, 4, new CountedPickup};
    for (Effect& e : g_effects) e = Effect{9, 1, 2, 3, 4};
    g_effectCursor = 42;
    for (PlayerHitBox& b : g_playerHitBoxes) b = PlayerHitBox{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    g_playerHitBoxCursor = 4;
    for (ActorHitBox& b : g_actorHitBoxes) b = ActorHitBox{1, 7, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    g_actorHitBoxCursor = 9;
    g_playerShotCount = 3;
    g_shotCursor = 57;
    g_pickupCursor = 345;
    for (Marker& m : g_markers) m = Marker{1, 64, 96};
    for (u8& f : g_eventFlags) f = 1;
    g_shakeAmplitude = 2;
    g_shakeDuration = 30;
    g_shakePhase = 4.5;
    g_shakeOffsetY = 6;
    // The hero.
    g_playerOnGround = 0;
    g_playerVX = g_playerVY = g_playerContactVX = 100;
    g_standingOnSlot = 4;
    g_playerFacing = 0;
    g_walkAnimTicks = g_airAnimTicks = 5;
    g_airAbilityUsed = 1;
    g_flapCount = 3;
    g_playerActing = 1;
    g_actionTicks = 5;
    g_playerHurt = 1;
    g_playerTouchLeft = g_playerTouchRight = g_playerTouchCeiling = 1;
    g_chargeActive = 1;
    g_chargeTicks = 5;
    g_paused = 1;
    g_infoPanelTicks = 5;
    g_infoPanelState = 2;
    g_signWindowOpen = 1;
    g_signWindowTicks = 5;
    g_signWindowState = 1;
    g_jumpHeld = 1;
    g_clockTicks = 500;
    g_framePhase = 0;
    g_formTicks = 5;
    g_deathDone = 1;
    g_touchedSlot = 3;
    g_invulnerable = 1;
    g_invulnerableTicks = 40;
    g_blinkPhase = 1;
    // Values that start at 1 are set to 0 here, like g_framePhase, g_gravityNormal and g_climbUp;
    // setting them to 1 would prove nothing.
    g_stageFrozen = 0;
    g_staminaGauge = g_soulGauge = 12;
    g_releasePause = g_possessPause = g_playerKilled = g_playerFell = 1;
    g_freezeTicks = 9;
    g_attackActive = 1;
    g_formSubState = 2;
    g_pickupCollected = 1;
    g_healing = 1;
    g_healKind = 2;
    g_healFrom = 3;
    g_signIndex = 4;
    g_conveyorSpeed = 90;
    g_groundAccelFactor = 0.38;
    g_groundBrakeFactor = 0.12;
    g_spawnCursor = 120;
    g_gravityNormal = 0;
    g_gravityFlips = 2;
    g_chargeStep = 3;
    g_plasmaField = 1;
    g_plasmaPulseTicks = 5;
    g_glideActive = 1;
    g_hoverEffectTicks = -3;
    g_hoverTicks = 40;
    g_airControl = 0.5;
    g_actionStepTicks = 5;
    g_crushMode = 1;
    g_bodyAttackPower = 10;
    g_attackCounter = 7;
    g_glideSpeedCap = g_glideAnimTicks = g_spinTicks = 5;
    g_wallCling = 2;
    g_climbUp = 0;
    g_keyDoorOpened = 1;
    g_keyDoorTicks = 30;
    g_stageCleared = 1;
    g_clearTicks = 40;
    g_flameAngle = 0;
    g_cannonAimX = g_cannonAimY = g_cannonAngle = 3;
    g_cannonSweepBack = 0;
    g_cannonDirX = g_cannonDirY = 1;
    g_starTicks = g_starSparkleTicks = 5;
    g_musicBeforeStar = 5;
    g_slowFallTicks = 5;
    g_leaveStage = 1;
    // The bosses.
    g_bossDefeated = g_fatherDefeated = g_lastBossDefeated = 1;
    g_fearCoreHitsLeft = 4;
    g_fearCoreHit = 1;
    g_finalBossPhase = g_finalBattlePhase = 3;
    for (int i = 0; i < TOWER_PART_COUNT; ++i) g_towerPartState[i] = 4, g_towerPartHp[i] = -1;
    for (int i = 0; i < SISTER_COUNT; ++i) g_sisterHp[i] = 0, g_sisterDefeated[i] = 1, g_sisterCounter[i] = 7;
    g_sisterWind = 2;
    g_castleSwitch = 1;
    for (int i = 0; i < DEPTH_OBJECT_COUNT; ++i) {
        g_depthX[i] = g_depthY[i] = g_depthZ[i] = g_depthSpeed[i] = 1;
        g_depthActive[i] = 1;
    }
    g_finalBattleSprite = 2;
    // The buttons.
    for (int b = 0; b < BUTTON_COUNT; ++b) g_buttonPressed[b] = g_buttonHeld[b] = 1;
    // What the reset leaves alone: the visit, the area's parameters and a form other than the star.
    g_keyCount = 4;
    g_switchState = 1;
    g_soulPower = 3;
    g_autoScrollVX = 60;
    g_playerForm = FORM_GUARDIAN;
    g_playerStamina = 2;

    ResetStageState();

    EXPECT_EQ(CountedActor::alive, 0);
    EXPECT_EQ(CountedShot::alive, 0);
    EXPECT_EQ(CountedPickup::alive, 0);
    for (const SpawnEntry& e : g_spawnTable) {
        // A sum is enough since the fields were filled with positive numbers: one left behind
        // makes it larger than 0. Negative values in the setup could cancel out and break this.
        // The sums further down rely on the same.
        EXPECT_EQ(e.code + e.x + e.y + e.active + e.defeated, 0);
        EXPECT_EQ(e.object, nullptr);
    }
    for (const ShotSlot& s : g_shotRing) EXPECT_TRUE(s.removeMark == 0 && s.shot == nullptr);
    for (const PickupEntry& p : g_pickupList) {
        EXPECT_EQ(p.code + p.column + p.row, 0);
        EXPECT_EQ(p.object, nullptr);
    }
    for (const Effect& e : g_effects)
        EXPECT_TRUE(e.type == 0 && e.x == 0 && e.y == 0 && e.elapsed == 0 && e.duration == 0);
    EXPECT_EQ(g_effectCursor, 0u);
    for (const PlayerHitBox& b : g_playerHitBoxes)
        EXPECT_TRUE(b.active == 0 && b.dx == 0 && b.delayTicks == 0);
    for (const ActorHitBox& b : g_actorHitBoxes) {
        EXPECT_EQ(b.active, 0);
        // No owner is -1 and not 0, as 0 would be the number of a slot. Filling the boxes with
        // zeros would therefore not be a correct reset.
        EXPECT_EQ(b.ownerSlot, -1);
        EXPECT_TRUE(b.x == 0 && b.damage == 0 && b.durationTicks == 0 && b.delayTicks == 0);
    }
    EXPECT_EQ(g_playerHitBoxCursor, 0u);
    EXPECT_EQ(g_actorHitBoxCursor, 0u);
    EXPECT_EQ(g_playerShotCount, 0);
    EXPECT_EQ(g_shotCursor, 0u);
    // This cursor returns to 300, not to 0, as g_spawnCursor returns to 100. The pickups placed at
    // 299 and 349 lie on both sides of it, so the deletion must cover the entries below the cursor
    // as well.
    EXPECT_EQ(g_pickupCursor, 300u);
    for (const Marker& m : g_markers) EXPECT_TRUE(m.present == 0 && m.x == 0 && m.y == 0);
    for (u8 f : g_eventFlags) EXPECT_EQ(f, 0);
    EXPECT_EQ(g_shakeAmplitude, 0);
    EXPECT_EQ(g_shakeDuration, 0);
    EXPECT_EQ(g_shakePhase, 0);
    EXPECT_EQ(g_shakeOffsetY, 0);

    EXPECT_EQ(g_playerOnGround, 1);
    EXPECT_EQ(g_playerVX, 0);
    EXPECT_EQ(g_playerVY, 0);
    EXPECT_EQ(g_playerContactVX, 0);
    // -1 stands for none, here and in g_touchedSlot and g_signIndex, because 0 is a valid index.
    EXPECT_EQ(g_standingOnSlot, -1);
    EXPECT_EQ(g_playerFacing, 1u);
    EXPECT_EQ(g_walkAnimTicks, 0);
    EXPECT_EQ(g_airAnimTicks, 0);
    EXPECT_EQ(g_airAbilityUsed, 0);
    EXPECT_EQ(g_flapCount, 0);
    EXPECT_EQ(g_playerActing, 0);
    EXPECT_EQ(g_actionTicks, 0);
    EXPECT_EQ(g_playerHurt, 0);
    EXPECT_EQ(g_playerTouchLeft + g_playerTouchRight + g_playerTouchCeiling, 0);
    EXPECT_EQ(g_chargeActive, 0);
    EXPECT_EQ(g_chargeTicks, 0);
    EXPECT_EQ(g_paused, 0);
    EXPECT_EQ(g_infoPanelTicks, 0);
    EXPECT_EQ(g_infoPanelState, 0u);
    EXPECT_EQ(g_signWindowOpen, 0);
    EXPECT_EQ(g_signWindowTicks, 0);
    EXPECT_EQ(g_signWindowState, 0u);
    EXPECT_EQ(g_jumpHeld, 0);
    EXPECT_EQ(g_clockTicks, 0);
    EXPECT_EQ(g_framePhase, 1);
    EXPECT_EQ(g_formTicks, 0);
    EXPECT_EQ(g_deathDone, 0);
    EXPECT_EQ(g_touchedSlot, -1);
    EXPECT_EQ(g_invulnerable, 0);
    EXPECT_EQ(g_invulnerableTicks, 0);
    EXPECT_EQ(g_blinkPhase, 0);
    // The reset leaves the stage frozen. It is the end of the entry wipe that lets it run, so a
    // reset without a wipe after it would leave the stage standing still.
    EXPECT_EQ(g_stageFrozen, 1);
    EXPECT_EQ(g_staminaGauge, 0);
    EXPECT_EQ(g_soulGauge, 0);
    EXPECT_EQ(g_releasePause + g_possessPause + g_playerKilled + g_playerFell, 0);
    EXPECT_EQ(g_freezeTicks, 0);
    EXPECT_EQ(g_attackActive, 0);
    EXPECT_EQ(g_formSubState, 0u);
    EXPECT_EQ(g_pickupCollected, 0);
    EXPECT_EQ(g_healing, 0);
    EXPECT_EQ(g_healKind, 0u);
    EXPECT_EQ(g_healFrom, 0);
    EXPECT_EQ(g_signIndex, -1);
    EXPECT_EQ(g_conveyorSpeed, 0);
    EXPECT_EQ(g_groundAccelFactor, 1.0);
    EXPECT_EQ(g_groundBrakeFactor, 1.0);
    EXPECT_EQ(g_spawnCursor, 100u);
    EXPECT_EQ(g_gravityNormal, 1);
    EXPECT_EQ(g_gravityFlips, 0u);
    EXPECT_EQ(g_chargeStep, 0u);
    EXPECT_EQ(g_plasmaField, 0);
    EXPECT_EQ(g_plasmaPulseTicks, 0);
    EXPECT_EQ(g_glideActive, 0);
    EXPECT_EQ(g_hoverEffectTicks, 0);
    EXPECT_EQ(g_hoverTicks, 0);
    EXPECT_EQ(g_airControl, 1.0);
    EXPECT_EQ(g_actionStepTicks, 0);
    EXPECT_EQ(g_crushMode, 0);
    EXPECT_EQ(g_bodyAttackPower, 0);
    EXPECT_EQ(g_attackCounter, 0u);
    EXPECT_EQ(g_glideSpeedCap, 0);
    EXPECT_EQ(g_glideAnimTicks, 0);
    EXPECT_EQ(g_spinTicks, 0);
    EXPECT_EQ(g_wallCling, 0u);
    EXPECT_EQ(g_climbUp, 1);
    EXPECT_EQ(g_keyDoorOpened, 0);
    EXPECT_EQ(g_keyDoorTicks, 0);
    EXPECT_EQ(g_stageCleared, 0);
    EXPECT_EQ(g_clearTicks, 0);
    // Compared exactly: the constant is a little below half of pi (1.5707963), so replacing it by
    // a computed pi / 2 would fail.
    EXPECT_EQ(g_flameAngle, 1.570795);
    EXPECT_EQ(g_cannonAimX, 0);
    EXPECT_EQ(g_cannonAimY, 0);
    EXPECT_EQ(g_cannonAngle, 0);
    EXPECT_EQ(g_cannonSweepBack, 1);
    // A tiny value and not 0, compared exactly; a reset to plain zero fails here.
    EXPECT_EQ(g_cannonDirX, 0.00001);
    EXPECT_EQ(g_cannonDirY, 0.00001);
    EXPECT_EQ(g_starTicks, 0);
    EXPECT_EQ(g_starSparkleTicks, 0);
    EXPECT_EQ(g_musicBeforeStar, 0u);
    EXPECT_EQ(g_slowFallTicks, 0);
    EXPECT_EQ(g_leaveStage, 0);

    EXPECT_EQ(g_bossDefeated + g_fatherDefeated + g_lastBossDefeated, 0);
    EXPECT_EQ(g_fearCoreHitsLeft, 0);
    EXPECT_EQ(g_fearCoreHit, 0);
    EXPECT_EQ(g_finalBossPhase, 0u);
    EXPECT_EQ(g_finalBattlePhase, 0u);
    // The last part has twice the hit points of the other six, so one value for all parts is not
    // enough.
    const i32 towerHp[TOWER_PART_COUNT] = {5, 5, 5, 5, 5, 5, 10};
    for (int i = 0; i < TOWER_PART_COUNT; ++i) {
        EXPECT_EQ(g_towerPartState[i], 0);
        EXPECT_EQ(g_towerPartHp[i], towerHp[i]);
    }
    for (int i = 0; i < SISTER_COUNT; ++i) {
        EXPECT_EQ(g_sisterHp[i], 6);
        EXPECT_EQ(g_sisterDefeated[i], 0);
        EXPECT_EQ(g_sisterCounter[i], 0);
    }
    EXPECT_EQ(g_sisterWind, 0u);
    EXPECT_EQ(g_castleSwitch, 0);
    for (int i = 0; i < DEPTH_OBJECT_COUNT; ++i) {
        EXPECT_EQ(g_depthX[i] + g_depthY[i] + g_depthZ[i] + g_depthSpeed[i], 0);
        EXPECT_EQ(g_depthActive[i], 0);
    }
    EXPECT_EQ(g_finalBattleSprite, 0u);

    // The reset clears only the buttons from BUTTON_UP to BUTTON_PAUSE. Confirm and cancel lie
    // outside this range and keep their state.
    for (int b = BUTTON_UP; b <= BUTTON_PAUSE; ++b) {
        EXPECT_EQ(g_buttonPressed[b], 0) << b;
        EXPECT_EQ(g_buttonHeld[b], 0) << b;
    }
    // Pressed and held were both set to 1, so a sum of 2 means that neither was cleared.
    EXPECT_EQ(g_buttonPressed[BUTTON_CONFIRM] + g_buttonHeld[BUTTON_CONFIRM], 2);
    EXPECT_EQ(g_buttonPressed[BUTTON_CANCEL] + g_buttonHeld[BUTTON_CANCEL], 2);

    // Keys and switch belong to the visit, which goes on through a door: the door test in
    // stage_visit_test.cpp keeps its two keys in the new area. ResetStageVisit is what clears
    // them.
    EXPECT_EQ(g_keyCount, 4u);
    EXPECT_EQ(g_switchState, 1);
    EXPECT_EQ(g_soulPower, 3);
    EXPECT_EQ(g_autoScrollVX, 60);
    EXPECT_EQ(g_playerForm, u32(FORM_GUARDIAN));
    EXPECT_EQ(g_playerStamina, 2); // no form is applied: a door does not refill the body
}

// The star form is applied first so that its size and settings are in force. The reset must then
// bring back the hero's 28 x 45 body along with the form number, or he would keep the measures of
// a form he no longer has.
TEST(ResetStageState, TheStarFormDoesNotSurviveAReset) {
    g_playerForm = FORM_STAR_KID;
    ApplyPlayerForm();
    ResetStageState();
    EXPECT_EQ(g_playerForm, u32(FORM_HERO));
    EXPECT_EQ(g_playerWidth, 28);
    EXPECT_EQ(g_playerHeight, 45);
    EXPECT_EQ(g_crushMode, 0);
}

TEST(ResetStageVisit, ClearsTheKeysAndTheSwitchAndRefillsTheSoulPower) {
    for (u8& k : g_keyTaken) k = 1;
    g_keyCount = 6;
    g_keyCollected = 1;
    g_soulPower = 2;
    g_switchState = 1;
    g_stageFrozen = 0;
    g_clockTicks = 30;
    ResetStageVisit();
    for (u8 k : g_keyTaken) EXPECT_EQ(k, 0);
    EXPECT_EQ(g_keyCount, 0u);
    EXPECT_EQ(g_keyCollected, 0);
    EXPECT_EQ(g_soulPower, 8);
    EXPECT_EQ(g_switchState, 0);
    // Frozen stage and clock are stage values, not visit values: the visit reset has to bring
    // these back to their start as well.
    EXPECT_EQ(g_stageFrozen, 1);
    EXPECT_EQ(g_clockTicks, 0);
}

TEST(ReturnToWorldMap, TakesALifeOnlyAfterADeathAndSavesTheProgress) {
    const std::string folder = flow_fixture::MakeDataFolder("return-map");
    struct Case {
        u8 died, cleared;
        i32 livesAfter;
    };
    // A death, a clear, and a leave with neither. Only the first costs a life, 7 to 6.
    const Case cases[] = {{1, 0, 6}, {0, 1, 7}, {0, 0, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "died " << int(c.died) << " cleared " << int(c.cleared));
        g_lives = 7;
        g_playerDied = c.died;
        g_stageCleared = c.cleared;
        g_sceneId = SCENE_STAGE;
        g_sceneTicks = g_sceneTicks2 = 5;
        g_mapState = 3;
        g_keyCount = 3;
        g_checkpointStage = 12;
        g_routeState = 2;
        ReturnToWorldMap();
        EXPECT_EQ(g_lives, c.livesAfter);
        // Has to be cleared once the life is taken; otherwise the next return, even after a clear,
        // would take another one.
        EXPECT_EQ(g_playerDied, 0);
        EXPECT_EQ(g_stageCleared, 0);
        EXPECT_EQ(g_sceneId, u32(SCENE_WORLD_MAP));
        EXPECT_EQ(g_sceneTicks, 0);
        EXPECT_EQ(g_sceneTicks2, 0);
        EXPECT_EQ(g_mapState, 0u);
        // The return ends the visit, so the keys are lost, while a door keeps them.
        EXPECT_EQ(g_keyCount, 0u);
        EXPECT_EQ(g_currentMusic, 0u);
        // The checkpoint and the route survive a death and a leave from the pause screen.
        EXPECT_EQ(g_checkpointStage, 12u);
        EXPECT_EQ(g_routeState, 2u);
        // The save file holds the lives after the one taken.
        g_lives = 0;
        // g_lives was set to 0 just before, so the number can only come from the file. Saving
        // before the life is taken would give 7 instead of 6 in the first case. The path is joined
        // without a separator, so the folder name must already end in one.
        ReadSaveFile((folder + "SaveData/save.vrk").c_str());
        EXPECT_EQ(g_lives, c.livesAfter);
    }
}

// Follows one checkpoint through four starts: taken in area 4 of stage 12, used after a death,
// dropped by a pass in stage 11, and gone on the next start of stage 12.
TEST(Checkpoint, IsUsedOnTheNextStartAndForgottenByPlayingAnotherStage) {
    const std::string folder = flow_fixture::MakeDataFolder("checkpoint-start");
    flow_fixture::WriteOpenArea(folder, 12, 1);
    flow_fixture::WriteOpenArea(folder, 12, 4);
    flow_fixture::WriteOpenArea(folder, 11, 1);
    g_checkpointStage = 0;
    StartFromMap(12);
    ASSERT_EQ(g_area, 1u);
    // Through to area 4, where a logic pass takes the checkpoint; then a death.
    g_area = 4;
    // The area was set by hand in place of a door, and the hero still has the position of the
    // fresh start. These two calls, in this order, stand for the logic pass.
    UpdateStageTimers();
    UpdateCheckpoint();
    ASSERT_EQ(g_checkpointStage, 12u);
    g_playerDied = 1;
    ReturnToWorldMap();
    StartFromMap(12);
    EXPECT_EQ(g_area, 4u);
    EXPECT_EQ(g_playerX, 3 * 32);
    // The checkpoint tile (3, 53) gives 1696 + 32 - 45 = 1683; the fresh start at row 41, checked
    // at the end, gives 1299.
    EXPECT_EQ(g_playerY, 53 * 32 + 32 - 45);
    ReturnToWorldMap();
    // Stage 11 for one logic pass forgets it.
    StartFromMap(11);
    UpdateStageTimers();
    UpdateCheckpoint();
    // The checkpoint is seen to be gone after a logic pass of the other stage. The return to the
    // map before it did not drop it, as ReturnToWorldMap keeps the checkpoint.
    EXPECT_EQ(g_checkpointStage, 0u);
    ReturnToWorldMap();
    StartFromMap(12);
    EXPECT_EQ(g_area, 1u);
    EXPECT_EQ(g_playerX, 3 * 32);
    EXPECT_EQ(g_playerY, 41 * 32 + 32 - 45);
}
