/*
 * Starts a stage visit, resets its state and ends it on the world map. StartStage resets first,
 * then enters the area the start table names, and only then applies the row's extra settings,
 * since the reset would wipe them. The resets are nested: ResetStageVisit clears what lasts for
 * the whole visit and calls ResetStageState, which clears the rest through one helper per subject.
 * Leaving goes through ReturnToWorldMap, which settles the life and resets again before it saves.
 */
#include "flow/stage_session.h"

#include "bosses/boss_state.h"
#include "flow/area_params.h"
#include "flow/checkpoints.h"
#include "flow/form_params.h"
#include "flow/frame_dispatch.h"
#include "flow/markers.h"
#include "flow/save_file.h"
#include "flow/stage_events.h"
#include "flow/stage_flow.h"
#include "flow/wipes.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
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

u32 g_stage = 0;
u32 g_area = 0;
u32 g_highestStage = 0;
u32 g_routeState = 0;
u8 g_switchState = 0;

u8 g_keyTaken[KEY_COUNT];
u32 g_keyCount = 0;
u8 g_keyCollected = 0;

// Stage 41 without its checkpoint starts as far along its route as the player came.
static void RouteStart(u32* area, u32* tileX, u32* tileY) {
    // A route state above 3 falls back to row 0, which keeps the index inside the table. State 2,
    // for example, gives area 6 at tile 3, 77.
    const StageTile& start = g_routeStarts[g_routeState <= 3 ? g_routeState : 0];
    *area = start.area;
    *tileX = start.tileX;
    *tileY = start.tileY;
}

// Both ends are included: 21 to 23 sets three flags. A set flag marks a one-shot event as already
// done.
static void SetEventFlags(int first, int last) {
    for (int i = first; i <= last; ++i) g_eventFlags[i] = 1;
}

// The further settings of a start row, once the area is loaded.
static void ApplyStartExtra(StartExtra extra, bool fromCheckpoint) {
    // From a checkpoint, events that lie before it are marked as done so that they don't play
    // again. The reset clears the flags and the switch, so this has to come after it.
    switch (extra) {
    case START_EXTRA_EVENT_TICKS: g_eventTicks = 0; break;
    // Zeroed on fresh and checkpoint starts alike; ResetStageState clears the event flags but not
    // this timer.
    case START_EXTRA_STAGE_13:
        g_eventTicks = 0;
        if (fromCheckpoint) SetEventFlags(0, 13);
        break;
    case START_EXTRA_SWITCH_ON:
        if (fromCheckpoint) g_switchState = 1;
        break;
    case START_EXTRA_STAGE_37:
        if (fromCheckpoint) {
            SetEventFlags(0, 4);
            SetEventFlags(21, 23);
        }
        break;
    case START_EXTRA_STAGE_48:
        if (fromCheckpoint) SetEventFlags(0, 2);
        break;
    case START_EXTRA_NONE:
    case START_EXTRA_ROUTE: break;
    }
}

void StartStage() {
    ResetStageVisit();
    ApplyPlayerForm();
    // A stage number outside the table would index past it, so such a stage starts in area 1 at
    // tile 3, 12 without extras.
    if (g_stage < 1 || g_stage > STAGE_COUNT) {
        g_area = 1;
        EnterArea(3, 12);
    } else {
        const StageStart& row = g_stageStarts[g_stage - 1];
        // A checkpoint counts only for the stage it was reached in; in another stage the fresh
        // start is used.
        const bool fromCheckpoint = g_checkpointStage == g_stage;
        u32 area = row.area, tileX = row.tileX, tileY = row.tileY;
        if (fromCheckpoint) {
            area = row.checkpointArea;
            tileX = row.checkpointTileX;
            tileY = row.checkpointTileY;
        } else if (row.extra == START_EXTRA_ROUTE) {
            // The checkpoint wins over the route: stage 41 with its checkpoint starts in area 20,
            // whatever g_routeState is.
            RouteStart(&area, &tileX, &tileY);
        }
        g_area = area;
        EnterArea(tileX, tileY);
        ApplyStartExtra(row.extra, fromCheckpoint);
    }
    // The stage stays frozen, from the reset, until the wipe ends.
    StartEntryWipe();
}

void ReturnToWorldMap() {
    // One life goes per visit that ended in death. The flag is cleared here because the stage
    // reset doesn't touch it; left set, the next return would take another life.
    if (g_playerDied) g_lives -= 1;
    g_playerDied = 0;
    g_stageCleared = 0;
    ChangeScene(SCENE_WORLD_MAP);
    g_mapState = 0;
    ResetStageVisit();
    PlayMusic(MUSIC_NONE);
    // Saving comes last, after the life has been taken.
    WriteSaveFile();
}

// These values are kept out of ResetStageState, so a call of that function alone leaves the keys,
// the switch and the soul power as they are.
void ResetStageVisit() {
    for (u8& taken : g_keyTaken) taken = 0;
    g_keyCount = 0;
    g_keyCollected = 0;
    g_soulPower = 8; // the ghost's full life
    g_switchState = 0;
    ResetStageState();
}

static void ResetObjectTables() {
    DeleteAllActors();
    for (Effect& effect : g_effects) effect = Effect{};
    g_effectCursor = 0;
    for (PlayerHitBox& box : g_playerHitBoxes) box = PlayerHitBox{};
    g_playerHitBoxCursor = 0;
    for (ActorHitBox& box : g_actorHitBoxes) box = ActorHitBox{};
    g_actorHitBoxCursor = 0;
    DeleteAllShots();
    g_playerShotCount = 0;
    g_shotCursor = 0;
    DeleteAllPickups();
    // Slots 0 to 299 belong to the items of the stage file, so the cursor starts just behind them.
    g_pickupCursor = 300;
    for (Marker& marker : g_markers) marker = Marker{};
    for (u8& flag : g_eventFlags) flag = 0;
    g_shakeAmplitude = 0;
    g_shakeDuration = 0;
    g_shakePhase = 0.0;
    g_shakeOffsetY = 0;
}

static void ResetHeroMotion() {
    g_playerOnGround = 1;
    g_playerVX = 0.0;
    g_playerVY = 0.0;
    g_playerContactVX = 0.0;
    // Slot 0 is a real spawn table entry, so -1 stands for none; the other slot resets do the
    // same.
    g_standingOnSlot = -1;
    g_playerFacing = 1;
    g_walkAnimTicks = 0.0;
    g_airAnimTicks = 0.0;
    g_airAbilityUsed = 0;
    g_flapCount = 0;
    g_playerActing = 0;
    g_actionTicks = 0.0;
    g_playerHurt = 0;
    g_playerTouchLeft = 0;
    g_playerTouchRight = 0;
    g_playerTouchCeiling = 0;
    g_chargeActive = 0;
    g_chargeTicks = 0.0;
}

static void ResetPanels() {
    g_paused = 0;
    g_infoPanelTicks = 0.0;
    g_infoPanelState = 0;
    g_signWindowOpen = 0;
    g_signWindowTicks = 0.0;
    g_signWindowState = 0;
}

static void ResetSequences() {
    g_staminaGauge = 0.0;
    g_soulGauge = 0.0;
    g_releasePause = 0;
    g_possessPause = 0;
    g_playerKilled = 0;
    g_playerFell = 0;
    // Cleared along with the flags: ticks left from an interrupted pause would shorten the next
    // one.
    g_freezeTicks = 0.0;
    g_attackActive = 0;
    g_formSubState = 0;
    g_pickupCollected = 0;
    g_healing = 0;
    g_healKind = 0;
    g_healFrom = 0;
}

static void ResetAbilities() {
    g_conveyorSpeed = 0.0;
    g_groundAccelFactor = 1.0;
    g_groundBrakeFactor = 1.0;
    // The stage file's actors fill slots 0 to 99, so the cursor starts at the first slot after
    // them.
    g_spawnCursor = 100;
    g_gravityNormal = 1;
    g_gravityFlips = 0;
    g_chargeStep = 0;
    g_plasmaField = 0;
    g_plasmaPulseTicks = 0.0;
    g_glideActive = 0;
    g_hoverEffectTicks = 0.0;
    g_hoverTicks = 0.0;
    g_airControl = 1.0;
    g_actionStepTicks = 0.0;
    g_crushMode = 0;
    g_bodyAttackPower = 0;
    g_attackCounter = 0;
    g_glideSpeedCap = 0.0;
    g_glideAnimTicks = 0.0;
    g_spinTicks = 0.0;
    g_wallCling = 0;
    g_climbUp = 1;
}

static void ResetWeapons() {
    g_flameAngle = 1.570795; // as the game has it, not exactly pi / 2
    g_cannonAimX = 0.0;
    g_cannonAimY = 0.0;
    g_cannonAngle = 0.0;
    g_cannonSweepBack = 1;
    // Tiny but not 0, unlike the aim, so the direction is never a zero vector after a reset.
    g_cannonDirX = 0.00001;
    g_cannonDirY = 0.00001;
}

static void ResetBosses() {
    g_bossDefeated = 0;
    g_defeatedBossSlot = -1;
    g_fatherDefeated = 0;
    g_lastBossDefeated = 0;
    g_fearCoreHitsLeft = 0;
    g_fearCoreHit = 0;
    g_finalBossPhase = 0;
    g_finalBattlePhase = 0;
    for (int i = 0; i < TOWER_PART_COUNT; ++i) {
        g_towerPartState[i] = 0;
        // The parts with index 0 to 5 start with 5 hit points, those from index 6 on with 10.
        g_towerPartHp[i] = i < 6 ? 5 : 10;
    }
    for (int i = 0; i < SISTER_COUNT; ++i) {
        g_sisterHp[i] = 6;
        g_sisterDefeated[i] = 0;
        g_sisterCounter[i] = 0.0;
    }
    g_sisterWind = 0;
    g_castleSwitch = 0;
    for (int i = 0; i < DEPTH_OBJECT_COUNT; ++i) {
        g_depthX[i] = 0.0;
        g_depthY[i] = 0.0;
        g_depthZ[i] = 0.0;
        g_depthSpeed[i] = 0.0;
        g_depthActive[i] = 0;
    }
    g_finalBattleSprite = 0;
}

void ResetStageState() {
    ResetObjectTables();
    ResetHeroMotion();
    ResetPanels();
    g_jumpHeld = 0;
    g_clockTicks = 0.0;
    // The first logic pass flips this to 0.
    g_framePhase = 1;
    g_formTicks = 0.0;
    g_deathDone = 0;
    g_touchedSlot = -1;
    g_invulnerable = 0;
    g_invulnerableTicks = 0.0;
    g_blinkPhase = 0;
    // Nothing in the reset lifts the freeze again; the caller has to see to that, as StartStage
    // does with its entry wipe.
    g_stageFrozen = 1;
    ResetSequences();
    g_signIndex = -1;
    ResetAbilities();
    g_keyDoorOpened = 0;
    g_keyDoorTicks = 0.0;
    g_stageCleared = 0;
    g_clearTicks = 0.0;
    ResetWeapons();
    g_starTicks = 0.0;
    g_starSparkleTicks = 0.0;
    // The star form is dropped below, so a track left here would be started again by the next
    // UpdateStageTimers.
    g_musicBeforeStar = 0;
    g_slowFallTicks = 0.0;
    g_leaveStage = 0;
    ResetBosses();
    // The star form does not survive a reset.
    if (g_playerForm == FORM_STAR_KID) {
        // The form has to be changed before ApplyPlayerForm, which is called again so that the new
        // form takes effect.
        g_playerForm = FORM_HERO;
        ApplyPlayerForm();
    }
    // Confirm and cancel keep theirs.
    for (int b = BUTTON_UP; b <= BUTTON_PAUSE; ++b) {
        g_buttonPressed[b] = 0;
        g_buttonHeld[b] = 0;
    }
}
