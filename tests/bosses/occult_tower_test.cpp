// The occult tower on a small area: the weak points' cycle with its warning, signal and shutters,
// their answers to hits, the factory's refusal of destroyed windows, the core's charge, mark and
// volley, the controller's antennas and defeat, and the drawing of every window and core state.
#include "bosses/occult_tower.h"

#include <cmath>

#include "boss_fixture.h"
#include "flow/stage_flow.h"
#include "platform/asset_manifest.h"
#include "platform/drawing.h"
#include "view/backdrop.h"
#include "world/blit_record.h"
#include "world/map_objects.h"
#include "world/screen_shake.h"

using namespace bosses;

namespace {

// The tests keep live actors in separate spawn slots: a second part goes into PART_SLOT + 1, and
// the factory cases write their own entries at 20 and 21.
constexpr int CONTROLLER_SLOT = 3;
constexpr int PART_SLOT = 5;
// A part's cell inside the view: a weak point's box is then at (304, 144), the core's at (320, 128).
constexpr i32 CELL_X = 320, CELL_Y = 160;

// The tests drive actors directly and read their effects from globals: g_towerPartState and
// g_towerPartHp hold one entry per part, and g_bossDefeated links the core to the controller and
// the other parts. Much of the setup writes those globals by hand, so a test can start in the
// middle of a phase.
class OccultTowerTest : public BossTest {
  protected:
    // The slot's code is derived from the variant before the part is constructed, so variant 7
    // gets the V1 code plus 6. This keeps the spawn entry in step with what the factory would have
    // found there.
    OccultTowerPart* Part(i32 variant, int slot = PART_SLOT) {
        g_spawnTable[slot].code = OBJ_OCCULT_TOWER_PART_V1 + variant - 1;
        return objects::Place(slot, new OccultTowerPart(CELL_X, CELL_Y, CONTACT_HAZARD, slot, 0, variant));
    }
    OccultTower* Controller() {
        g_spawnTable[CONTROLLER_SLOT].code = OBJ_OCCULT_TOWER;
        return objects::Place(CONTROLLER_SLOT, new OccultTower(64, 64, CONTACT_NONE, CONTROLLER_SLOT, 0));
    }
    // Steps a part until its cycle leaves `from`: the passes taken, or -1.
    static int StepCycle(OccultTowerPart& p, i32 from, int limit = 1000) {
        // Counting starts at 1, so the result includes the pass that changed the state. The
        // default limit of 1000 passes is 937.5 ticks, far more than the longest phase, which is
        // at most 220 ticks.
        for (int i = 1; i <= limit; ++i) {
            objects::Step(p);
            if (p.cycleState != from) return i;
        }
        return -1;
    }
    // Variants count from 1 and the state array from 0, so variant 7, the core, is entry 6.
    static i32 State(i32 variant) { return g_towerPartState[variant - 1]; }
};

TEST_F(OccultTowerTest, PartsAndControllerTakeTheirValuesAndTheFactoryBuildsThem) {
    // Shut beforehand, so that the check after Part(2) proves a write by the constructor and not a
    // value left from the reset.
    g_towerPartState[1] = TOWER_PART_SHUT;
    OccultTowerPart* w = Part(2);
    EXPECT_EQ(State(2), TOWER_PART_OPEN); // the constructor opens its window
    EXPECT_EQ(w->x, CELL_X - 16);
    EXPECT_EQ(w->y, CELL_Y - 16);
    EXPECT_EQ(w->w, 64);
    EXPECT_EQ(w->h, 64);
    EXPECT_EQ(w->score, 500);
    // The actor's own hp does not measure the damage. Hits are counted in g_towerPartHp, which
    // starts at 5 for this weak point and at 10 for the core, as checked further down.
    EXPECT_EQ(w->hp, 9999);
    EXPECT_EQ(w->contactDamage, 2);
    EXPECT_EQ(w->lastHitter, -99);
    // The starting timer varies within this range, so tests that need exact pass counts set
    // cycleTicks themselves.
    EXPECT_GE(w->cycleTicks, 280);
    EXPECT_LE(w->cycleTicks, 350);
    OccultTowerPart* core = Part(7, PART_SLOT + 1);
    EXPECT_EQ(core->x, CELL_X);
    EXPECT_EQ(core->y, CELL_Y - 32);
    EXPECT_EQ(core->score, 3000);
    OccultTower* t = Controller();
    EXPECT_EQ(t->x, 64);
    EXPECT_EQ(t->y, 64 + 31);
    EXPECT_EQ(t->w, 1);
    EXPECT_EQ(t->contactDamage, 0);
    // The controller cannot be hurt itself. The fight is decided by the core, whose destruction
    // sets g_bossDefeated.
    EXPECT_EQ(t->TakeHit(5, SOURCE_PLAYER_ATTACK), HIT_IGNORED);
    EXPECT_EQ(g_towerPartHp[1], 5);
    EXPECT_EQ(g_towerPartHp[6], 10);

    struct Case {
        i32 code, variant;
        ContactKind kind;
    };
    // The codes run in step with the variants: 144 is variant 1, so 149 is 144 + 6 - 1, the last
    // weak point, and 150 is the core.
    const Case cases[] = {{144, 1, CONTACT_HAZARD}, {149, 6, CONTACT_HAZARD}, {150, 7, CONTACT_HAZARD}};
    for (const Case& c : cases) {
        g_spawnTable[20] = SpawnEntry{c.code, 96, 96, 1, 0, nullptr};
        Actor* made = CreateActor(20, c.code, 0);
        auto* part = dynamic_cast<OccultTowerPart*>(made);
        ASSERT_NE(part, nullptr) << c.code;
        EXPECT_EQ(part->variant, c.variant);
        EXPECT_EQ(part->contactKind, c.kind);
        delete made;
    }
    g_spawnTable[21] = SpawnEntry{163, 96, 96, 1, 0, nullptr};
    Actor* made = CreateActor(21, 163, 0);
    EXPECT_NE(dynamic_cast<OccultTower*>(made), nullptr);
    EXPECT_EQ(made->contactKind, CONTACT_NONE);
    delete made;
}

TEST_F(OccultTowerTest, TheFactoryRefusesADestroyedWeakPointButNotTheCore) {
    // Code 146 is variant 3, whose state is entry 2. A refusal has two effects: CreateActor
    // returns null and the spawn entry loses its active mark.
    g_towerPartState[2] = TOWER_PART_DESTROYED;
    g_spawnTable[20] = SpawnEntry{146, 96, 96, 1, 0, nullptr};
    EXPECT_EQ(CreateActor(20, 146, 0), nullptr);
    EXPECT_EQ(g_spawnTable[20].active, 0);
    // The core's entry gets the same destroyed value, yet code 150 is still built: the refusal
    // applies to the weak points alone.
    g_towerPartState[6] = TOWER_PART_DESTROYED;
    g_spawnTable[21] = SpawnEntry{150, 96, 96, 1, 0, nullptr};
    Actor* core = CreateActor(21, 150, 0);
    EXPECT_NE(core, nullptr);
    delete core;
    // The stage reset brings the window back.
    ResetStageState();
    // The entry is written afresh because the refusal above cleared its active mark.
    g_spawnTable[20] = SpawnEntry{146, 96, 96, 1, 0, nullptr};
    Actor* again = CreateActor(20, 146, 0);
    EXPECT_NE(again, nullptr);
    delete again;
}

TEST_F(OccultTowerTest, AWeakPointWarnsFiresShutsAndOpensOnItsCycle) {
    ProbeShots();
    OccultTowerPart* p = Part(1);
    // A phase ends when the timer goes strictly above 360, so a higher starting value means a
    // shorter phase. From 350, eleven passes give 360.3.
    p->cycleTicks = 350;
    // Each step at 0.9375 ticks a pass: the passes until the timer passes 360, the timer set then,
    // the window shown after the step.
    struct Step {
        i32 from;
        int passes;
        f64 ticksLow, ticksHigh;
        i32 window;
    };
    // The strict comparison shows in the third row: 330 plus 32 passes of 0.9375 is exactly 360,
    // which does not end the phase, so it takes 33. The fifth row has no fixed count because the
    // shut time varies; its passes are worked out from the timer.
    const Step steps[] = {
        {0, 11, 310, 310, TOWER_PART_OPEN}, // 350 + 10.3
        {1, 54, 330, 330, TOWER_PART_OPEN}, // 50 ticks of warning, then the signal
        {2, 33, 348, 348, TOWER_PART_HALF}, // 30 ticks open after firing
        {3, 13, 140, 260, TOWER_PART_SHUT}, // 12 ticks shutting
        {4, -1, 348, 348, TOWER_PART_HALF}, // shut 100 .. 220 ticks
        {5, 13, 300, 340, TOWER_PART_OPEN}, // 12 ticks opening
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "from " << s.from);
        ASSERT_EQ(p->cycleState, s.from);
        // Read before stepping, since leaving the phase overwrites the timer with the next phase's
        // starting value.
        const f64 start = p->cycleTicks;
        const int passes = StepCycle(*p, s.from);
        if (s.passes > 0) {
            EXPECT_EQ(passes, s.passes);
        } else {
            // Floor plus one, not a ceiling, because landing on 360 exactly is not enough. A start
            // of 140 leaves 220 ticks, or 234.67 passes, so the phase ends on pass 235.
            EXPECT_EQ(passes, int(std::floor((360 - start) / TICKS_PER_PASS)) + 1);
        }
        EXPECT_EQ(p->cycleState, (s.from + 1) % 6);
        EXPECT_GE(p->cycleTicks, s.ticksLow);
        EXPECT_LE(p->cycleTicks, s.ticksHigh);
        EXPECT_EQ(State(1), s.window);
        if (s.from == 1) {
            // The signal starts 24 right of and 32 below the corner of the weak point's box and
            // flies left. The size is asserted first because the lines below index the list.
            ASSERT_EQ(g_shotsAsked.size(), 1u);
            EXPECT_EQ(g_shotsAsked[0].type, SHOT_TOWER_SIGNAL);
            EXPECT_EQ(g_shotsAsked[0].x, 304 + 24);
            EXPECT_EQ(g_shotsAsked[0].y, 144 + 32);
            EXPECT_EQ(g_shotsAsked[0].vx, -200);
            EXPECT_EQ(g_shotsAsked[0].vy, 0);
            EXPECT_EQ(Sounds(SND_FLASH_D), 1);
            EXPECT_EQ(p->blinkLit, 0);
        }
    }
    // Checked again after the whole round: the other five phases have asked for no shot.
    EXPECT_EQ(g_shotsAsked.size(), 1u);
}

TEST_F(OccultTowerTest, TheWarningFlickersBetweenTheLitAndTheOpenWindow) {
    OccultTowerPart* p = Part(4);
    p->cycleState = 1;
    // This is the value the warning starts with. Three passes bring it to about 312.8, well short
    // of 360, so the phase cannot end during the samples.
    p->cycleTicks = 310;
    i32 seen[3];
    for (i32& s : seen) {
        objects::Step(*p);
        s = State(4);
    }
    EXPECT_EQ(seen[0], TOWER_PART_FLASH);
    EXPECT_EQ(seen[1], TOWER_PART_OPEN);
    EXPECT_EQ(seen[2], TOWER_PART_FLASH);
}

TEST_F(OccultTowerTest, AWeakPointRepelsWhileHalfShutOrShutAndIsHitOpenOrLit) {
    OccultTowerPart* p = Part(2);
    struct Case {
        i32 window;
        HitResult result;
    };
    const Case cases[] = {{TOWER_PART_HALF, HIT_REPELLED},
                          {TOWER_PART_SHUT, HIT_REPELLED},
                          {TOWER_PART_OPEN, HIT_HURT},
                          {TOWER_PART_FLASH, HIT_HURT}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "window " << c.window);
        // Each case starts from the same values, because a hit that counts changes the part's hp,
        // its timer and its blink.
        g_towerPartHp[1] = 5;
        p->blinkTicks = 0;
        // The cycle stays in state 4, the shut phase, in each case, while the window value varies.
        // The answer to a hit therefore follows g_towerPartState and not cycleState.
        p->cycleState = 4;
        p->cycleTicks = 200;
        g_towerPartState[1] = c.window;
        EXPECT_EQ(p->TakeHit(1, SOURCE_PLAYER_SHOT), c.result);
        EXPECT_EQ(g_towerPartHp[1], c.result == HIT_REPELLED ? 5 : 4);
        // A hit that counts takes 20 off the timer. As phases end above 360, that makes the
        // current one last 20 ticks longer; a repelled hit leaves it alone.
        EXPECT_EQ(p->cycleTicks, c.result == HIT_REPELLED ? 200 : 180);
        EXPECT_EQ(p->blinkTicks, c.result == HIT_REPELLED ? 0 : 18);
    }
    // Creatures' shots, and anything after the boss is beaten, are ignored.
    g_towerPartState[1] = TOWER_PART_OPEN;
    p->blinkTicks = 0;
    // Five damage would be enough to destroy the part, so the unchanged hp at the end shows that
    // neither hit was counted.
    EXPECT_EQ(p->TakeHit(5, SOURCE_ENEMY_SHOT), HIT_IGNORED);
    g_bossDefeated = 1;
    EXPECT_EQ(p->TakeHit(5, SOURCE_PLAYER_SHOT), HIT_IGNORED);
    EXPECT_EQ(g_towerPartHp[1], 4);
}

TEST_F(OccultTowerTest, AHitKeepsThePhaseTwentyTicksLongerAlsoInTheBlinkAndBreaksOffTheWarning) {
    ProbeShots();
    OccultTowerPart* p = Part(3);
    p->cycleState = 2;
    p->cycleTicks = 340;
    EXPECT_EQ(p->TakeHit(1, SOURCE_PLAYER_SHOT), HIT_HURT);
    EXPECT_EQ(p->cycleTicks, 320);
    EXPECT_EQ(p->blinkTicks, 18);
    // A blink still running shields the hp but not the timer: the second hit takes 20 ticks more
    // off, while hp stays at 4 and the blink is not started again.
    p->blinkTicks = 10;
    EXPECT_EQ(p->TakeHit(1, SOURCE_PLAYER_ATTACK), HIT_HURT); // in the blink: no damage, 20 more
    EXPECT_EQ(p->cycleTicks, 300);
    EXPECT_EQ(p->blinkTicks, 10);
    EXPECT_EQ(g_towerPartHp[2], 4);

    // Hit during the warning: back to open at 350, no signal, a new warning 10 ticks later.
    p->blinkTicks = 0;
    p->cycleState = 1;
    // Two more passes would send the signal. The hit does not just subtract 20, which would give
    // 339 and leave the warning running; it returns the cycle to state 0 at 350.
    p->cycleTicks = 359;
    EXPECT_EQ(p->TakeHit(1, SOURCE_PLAYER_SHOT), HIT_HURT);
    EXPECT_EQ(p->cycleState, 0);
    EXPECT_EQ(p->cycleTicks, 350);
    EXPECT_EQ(State(3), TOWER_PART_OPEN);
    EXPECT_EQ(StepCycle(*p, 0), 11);
    EXPECT_EQ(p->cycleState, 1);
    EXPECT_TRUE(g_shotsAsked.empty());
}

TEST_F(OccultTowerTest, TheBlinkFlashesTheWindowThenLeavesItOpen) {
    OccultTowerPart* p = Part(5);
    p->cycleState = 2;
    // Starting at 0 keeps the phase from ending during the twenty passes below, so changes of the
    // window come from the blink alone.
    p->cycleTicks = 0;
    p->TakeHit(1, SOURCE_PLAYER_SHOT);
    // 18 ticks: 19 passes still at or above 0, the 20th below it.
    int lit = 0;
    for (int i = 0; i < 19; ++i) {
        objects::Step(*p);
        lit += State(5) == TOWER_PART_FLASH;
    }
    // The window alternates each pass and begins lit, so the odd passes 1 to 19 are lit, ten in
    // all.
    EXPECT_EQ(lit, 10);
    EXPECT_GT(p->blinkTicks, 0);
    objects::Step(*p);
    // The twentieth pass would take the blink to -0.75; it is set to exactly 0, which also lets
    // the next hit do damage.
    EXPECT_EQ(p->blinkTicks, 0);
    EXPECT_EQ(p->blinkLit, 0);
    EXPECT_EQ(State(5), TOWER_PART_OPEN);
}

TEST_F(OccultTowerTest, FiveDamageDestroysAWeakPointAndTenTheCore) {
    OccultTowerPart* p = Part(6);
    const u32 score = g_score;
    EXPECT_EQ(p->TakeHit(5, SOURCE_PLAYER_SHOT), HIT_DESTROYED);
    EXPECT_EQ(State(6), TOWER_PART_DESTROYED);
    EXPECT_EQ(g_score, score + 500);
    EXPECT_EQ(g_spawnTable[PART_SLOT].defeated, 1);
    EXPECT_EQ(p->contactKind, CONTACT_NONE);
    EXPECT_EQ(p->contactDamage, 0);
    EXPECT_EQ(Sounds(SND_BURST_D), 1);
    EXPECT_EQ(g_bossDefeated, 0); // the fight goes on
    EXPECT_EQ(p->TakeHit(5, SOURCE_PLAYER_SHOT), HIT_IGNORED);
    EXPECT_EQ(g_score, score + 500);
    // 400 passes are 375 ticks, enough for a living weak point to leave its first phase and go on,
    // which would overwrite the destroyed state.
    objects::Step(*p, 400); // inert
    EXPECT_EQ(State(6), TOWER_PART_DESTROYED);

    OccultTowerPart* core = Part(7, PART_SLOT + 1);
    EXPECT_EQ(core->TakeHit(9, SOURCE_PLAYER_SHOT), HIT_HURT); // the whole damage, no cap
    EXPECT_EQ(g_towerPartHp[6], 1);
    // The core blinks for 35 ticks where a weak point blinks for 18. The blink is cleared by hand
    // before the next hit so that the last point of damage counts.
    EXPECT_EQ(core->blinkTicks, 35);
    core->blinkTicks = 0;
    EXPECT_EQ(core->TakeHit(1, SOURCE_PLAYER_SHOT), HIT_DESTROYED);
    EXPECT_EQ(g_bossDefeated, 1);
    // 500 for the weak point and 3000 for the core, counted from the score saved at the start.
    EXPECT_EQ(g_score, score + 3500);
    EXPECT_EQ(g_spawnTable[PART_SLOT + 1].defeated, 1);
}

TEST_F(OccultTowerTest, TheCoreIsNeverRepelledAndEveryPartGoesInertOnceTheBossIsBeaten) {
    OccultTowerPart* core = Part(7);
    OccultTowerPart* w = Part(1, PART_SLOT + 1);
    // The core uses its state entry for charge frames, so the value must not be read as a shut or
    // half-shut window when it is hit.
    g_towerPartState[6] = TOWER_CORE_CHARGE_FIRST + 2;
    EXPECT_EQ(core->TakeHit(1, SOURCE_PLAYER_SHOT), HIT_HURT);
    g_bossDefeated = 1;
    // The timer is saved to show that a part stops its cycle after the defeat, besides losing its
    // contact damage.
    const f64 ticks = w->cycleTicks;
    objects::Step(*w);
    objects::Step(*core);
    EXPECT_EQ(w->contactKind, CONTACT_NONE);
    EXPECT_EQ(core->contactDamage, 0);
    EXPECT_EQ(w->cycleTicks, ticks);
}

TEST_F(OccultTowerTest, TheCoreChargesOnlyWhileTheHerosFeetAreAboveRowSeventeen) {
    OccultTowerPart* core = Part(7);
    core->cycleTicks = 350;
    // Row 17 begins at 17 * 32 = 544, and the feet are at g_playerY + g_playerHeight. Exactly 544
    // does not count as above; half a pixel higher does.
    g_playerY = 544 - g_playerHeight; // feet on the top of row 17
    objects::Step(*core, 200);
    EXPECT_EQ(core->cycleState, 0);
    // The timer runs on past 360 while the hero is too low, to about 537 here, so the charge
    // begins on the first pass after he rises.
    EXPECT_GT(core->cycleTicks, 360);
    g_playerY = 543.5 - g_playerHeight;
    objects::Step(*core);
    EXPECT_EQ(core->cycleState, 1);
    EXPECT_EQ(core->cycleTicks, 280);
    // The charge frames: a new one every 6 ticks.
    objects::Step(*core);
    // Eight frames of 6 ticks make a round of 48. With the timer at 280, 280 % 48 is 40, and 40 /
    // 6 gives frame 6.
    EXPECT_EQ(State(7), TOWER_CORE_CHARGE_FIRST + (280 % 48) / 6);
}

TEST_F(OccultTowerTest, TheCoreMarksTheHeroAndFiresOneOrbEveryFourTicksForNinetyTicks) {
    ProbeShots();
    OccultTowerPart* core = Part(7);
    core->cycleState = 1;
    core->cycleTicks = 280;
    // The offsets 300 and 400 form a right triangle with a distance of 500, so the orbs' speed of
    // 720 splits into exact shares of 0.6 and 0.8.
    PlaceHero(352 + 300, 160 + 400);    // 300 right of and 400 below the core's centre
    EXPECT_EQ(StepCycle(*core, 1), 86); // 80 ticks
    // The aim is stored when the charge ends. Moving the hero afterwards must not change it, which
    // the orbs' velocities confirm.
    EXPECT_EQ(core->aimX, g_playerCenterX);
    EXPECT_EQ(core->aimY, g_playerCenterY);
    const Effect* mark = objects::FirstEffectOf(EFFECT_TOWER_PART);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->x, 652);
    EXPECT_EQ(mark->y, 560);
    PlaceHero(0, 0);                    // the mark stands
    EXPECT_EQ(StepCycle(*core, 2), 86); // 80 ticks of aiming
    EXPECT_TRUE(g_shotsAsked.empty());
    EXPECT_EQ(core->cycleTicks, 270);
    // From 270, 96 passes land exactly on 360, so it is the 97th that ends the volley.
    EXPECT_EQ(StepCycle(*core, 3), 97); // 90 ticks of fire
    EXPECT_EQ(core->cycleState, 0);
    EXPECT_EQ(State(7), TOWER_PART_OPEN);
    EXPECT_GE(core->cycleTicks, 180);
    EXPECT_LE(core->cycleTicks, 240);
    // Orbs at 0.9375, 4.7, ... 88.1 ticks into the volley: 23, one pass each.
    ASSERT_EQ(ShotsAsked(SHOT_TOWER_ORB), 23);
    for (const ShotAsked& s : g_shotsAsked) {
        EXPECT_EQ(s.x, 352);
        EXPECT_EQ(s.y, 160);
        EXPECT_NEAR(s.vx, 720 * 0.6, 1e-9);
        EXPECT_NEAR(s.vy, 720 * 0.8, 1e-9);
    }
}

TEST_F(OccultTowerTest, AnAimLevelWithTheCoreFiresHorizontallyAndOneAboveItVertically) {
    ProbeShots();
    OccultTowerPart* core = Part(7);
    struct Case {
        f64 aimX, aimY, vx, vy;
    };
    // The core's centre is (352, 160), so each aim differs from it along one axis only. These are
    // the cases where a slope would divide by zero or lose its sign.
    const Case cases[] = {{100, 160, -720, 0}, {600, 160, 720, 0}, {352, 0, 0, -720}, {352, 400, 0, 720}};
    for (const Case& c : cases) {
        g_shotsAsked.clear();
        core->cycleState = 3;
        // This is 30 ticks into the volley with no orb counted yet. Several are overdue, but a
        // pass sends just one, hence the single shot asserted below.
        core->cycleTicks = 300;
        core->orbCount = 0;
        core->aimX = c.aimX;
        core->aimY = c.aimY;
        objects::Step(*core);
        ASSERT_EQ(g_shotsAsked.size(), 1u);
        EXPECT_NEAR(g_shotsAsked[0].vx, c.vx, 0.05) << c.aimX << "," << c.aimY;
        EXPECT_NEAR(g_shotsAsked[0].vy, c.vy, 0.05) << c.aimX << "," << c.aimY;
    }
}

TEST_F(OccultTowerTest, TheControllerFollowsTheHeroAndSendsAntennas) {
    ProbeActors();
    OccultTower* t = Controller();
    g_playerX = 200;
    // Two pixels above the hero would be -7, outside the area, so the controller's y is held at 0.
    g_playerY = -5;
    objects::Step(*t);
    EXPECT_EQ(t->x, g_playerX - 2);
    EXPECT_EQ(t->y, 0); // raised to the top of the area
    PlaceHero(200, 300);
    // The first antenna after 480 ticks: 513 passes.
    for (int i = 0; i < 511; ++i) objects::Step(*t);
    EXPECT_EQ(t->y, g_playerY - 2);
    EXPECT_TRUE(g_actorsAsked.empty());
    // One step was taken before the loop and 511 in it: 512 passes are exactly 480 ticks, still
    // not past the mark. This is the 513th.
    objects::Step(*t);
    ASSERT_EQ(g_actorsAsked.size(), 1u);
    EXPECT_EQ(g_actorsAsked[0].code, OBJ_SUMMONED_OCCULT_ANTENNA);
    EXPECT_EQ(g_actorsAsked[0].x, 700);
    EXPECT_GE(g_actorsAsked[0].y, 239 + 40 - 240);
    EXPECT_LE(g_actorsAsked[0].y, 239 + 400 - 240);
    EXPECT_EQ(g_actorsAsked[0].side, 1);
    EXPECT_LE(t->antennaTicks, 120);
}

TEST_F(OccultTowerTest, TheCoresDefeatRunsTheControllersDefeatToTheClear) {
    OccultTower* t = Controller();
    OccultTowerPart* core = Part(7);
    g_stage = 22;
    g_highestStage = 21;
    // With one hp left, a hit of 1 destroys the core. The controller is not called by it and
    // learns of the defeat on its own next step.
    g_towerPartHp[6] = 1;
    core->TakeHit(1, SOURCE_PLAYER_ATTACK);
    objects::Step(*t);
    EXPECT_EQ(t->boss.beaten, 1);
    // Phase 0 counts at half speed: 120 ticks in 257 passes; phase 1 ends after 150 more ticks.
    int passes = 1;
    // The count starts at 1 for the step already taken. At half speed a pass is 0.46875 ticks, so
    // 256 passes make exactly 120 and the 257th goes beyond.
    while (t->boss.defeatPhase == 0 && passes < 1000) {
        objects::Step(*t);
        ++passes;
    }
    EXPECT_EQ(passes, 257);
    while (!g_stageCleared && passes < 1000) {
        objects::Step(*t);
        ++passes;
    }
    // 150 ticks are exactly 160 passes at full speed, and one more is needed to pass them.
    EXPECT_EQ(passes, 257 + 161);
    EXPECT_EQ(g_currentMusic, u32(MUSIC_VICTORY));
    EXPECT_EQ(g_highestStage, 22u);
    EXPECT_EQ(g_stage, 23u);
}

class OccultTowerDrawTest : public OccultTowerTest {
  protected:
    // The camera on world point (x, y) at screen (319, 239).
    static void LookAt(f64 x, f64 y) {
        g_cameraX = x;
        g_cameraY = y;
        g_shakeOffsetX = g_shakeOffsetY = 0;
    }
    // The record is cleared first, so the result holds the blits of this one Draw call, limited to
    // the three pictures the tower uses.
    static std::vector<Blit> Drawn(Actor& a) {
        g_sysRecord.Clear();
        a.Draw();
        return DrawnBlits({PIC_CHARSET_25, PIC_CHARSET_26, PIC_CHARSET_20});
    }
    // A blit must match in every field, but its place in the order and other blits beside it do
    // not matter.
    static bool Has(const std::vector<Blit>& blits, const Blit& b) {
        for (const Blit& d : blits)
            if (d == b) return true;
        return false;
    }
};

TEST_F(OccultTowerDrawTest, EachWindowShowsItsPartsState) {
    OccultTower* t = Controller();
    // Segment 6's window at world (392, 416); the camera puts it at screen (392, 416 - 300).
    LookAt(319, 239 + 300);
    struct Case {
        i32 state, left, top;
    };
    // State 4, a destroyed window, shows the same picture as state 2. It comes last on purpose of
    // order: the stream checks below need it still set.
    const Case cases[] = {{0, 0, 224}, {1, 160, 224}, {2, 320, 224}, {3, 0, 320}, {4, 320, 224}};
    for (const Case& c : cases) {
        g_towerPartState[5] = c.state;
        EXPECT_TRUE(Has(Drawn(*t), Blit{PIC_CHARSET_25, c.left, c.top, 160, 96, 392, 116})) << c.state;
    }
    // The body of segment 6 at tile (11, 11).
    EXPECT_TRUE(Has(Drawn(*t), Blit{PIC_CHARSET_25, 192, 0, 256, 224, 352, 352 - 300}));
    // A destroyed window's stream: at tick 10 the texture is shifted down by 30 rows.
    g_clockTicks = 10.5;
    const std::vector<Blit> blits = Drawn(*t);
    // The stream's texture is 96 rows high, from 416 to 512. Ten whole ticks at 3 rows each shift
    // it by 30, so its last 30 rows come first, then the other 66, and the next repeat begins at
    // 448 + 96 = 544.
    EXPECT_TRUE(Has(blits, Blit{PIC_CHARSET_25, 0, 482, 160, 30, 392, 448 - 300}));
    EXPECT_TRUE(Has(blits, Blit{PIC_CHARSET_25, 0, 416, 160, 66, 392, 478 - 300}));
    EXPECT_TRUE(Has(blits, Blit{PIC_CHARSET_25, 0, 482, 160, 30, 392, 544 - 300}));
}

TEST_F(OccultTowerDrawTest, TheCoreShowsItsEyeAndClimbingEnergyColumn) {
    OccultTower* t = Controller();
    LookAt(319, 239);
    struct Case {
        i32 state;
        bool eye;
    };
    // Among these states the eye is drawn for the odd ones, while the upper body is drawn for
    // each.
    const Case cases[] = {{0, false}, {3, true}, {5, true}, {6, false}, {12, false}, {11, true}};
    for (const Case& c : cases) {
        g_towerPartState[6] = c.state;
        const std::vector<Blit> blits = Drawn(*t);
        EXPECT_TRUE(Has(blits, Blit{PIC_CHARSET_25, 0, 0, 128, 224, 416, 128})) << c.state;
        EXPECT_EQ(Has(blits, Blit{PIC_CHARSET_25, 128, 0, 64, 64, 448, 128}), c.eye) << c.state;
    }
    // State 7: strip j shows frame (j - 2) mod 8; strip 0 at y 304 shows F6 = (288, 384).
    g_towerPartState[6] = 7;
    const std::vector<Blit> blits = Drawn(*t);
    // Strip j is drawn at y 304 - 16 * j, so strip 2 is at 272 and strip 7 at 192. For strip 0 the
    // frame is -2 wrapped to 6; a plain C++ remainder would stay negative.
    EXPECT_TRUE(Has(blits, Blit{PIC_CHARSET_25, 288, 384, 128, 32, 416, 304}));
    EXPECT_TRUE(Has(blits, Blit{PIC_CHARSET_25, 160, 320, 128, 32, 416, 272})); // j 2: F0
    EXPECT_TRUE(Has(blits, Blit{PIC_CHARSET_25, 288, 352, 128, 32, 416, 192})); // j 7: F5
    g_towerPartState[6] = 0;
    EXPECT_FALSE(Has(Drawn(*t), Blit{PIC_CHARSET_25, 288, 384, 128, 32, 416, 304}));
}

TEST_F(OccultTowerDrawTest, TheBeatenTowerFlickersBetweenItsPicturesThenBecomesThePillar) {
    OccultTower* t = Controller();
    LookAt(319, 339); // world y - 100 on the screen
    t->boss.beaten = 1;
    // The parity is taken from the whole ticks: 3.5 counts as 3 and 4.5 as 4.
    t->boss.defeatTicks = 3.5; // odd: the tower with open windows
    std::vector<Blit> blits = Drawn(*t);
    EXPECT_TRUE(Has(blits, Blit{PIC_CHARSET_25, 0, 0, 128, 224, 416, 28}));
    EXPECT_TRUE(Has(blits, Blit{PIC_CHARSET_25, 0, 224, 160, 96, 392, 316}));
    EXPECT_FALSE(Has(blits, Blit{PIC_CHARSET_25, 128, 0, 64, 64, 448, 28}));
    t->boss.defeatTicks = 4.5; // even: the dark tower, no windows
    blits = Drawn(*t);
    EXPECT_TRUE(Has(blits, Blit{PIC_CHARSET_26, 0, 0, 128, 224, 416, 28}));
    EXPECT_TRUE(Has(blits, Blit{PIC_CHARSET_26, 128, 0, 256, 224, 352, 252}));
    EXPECT_FALSE(Has(blits, Blit{PIC_CHARSET_25, 0, 224, 160, 96, 392, 316}));
    t->boss.defeatPhase = 1;
    t->boss.defeatTicks = 15; // the whole strip, centred on 480
    blits = Drawn(*t);
    // The strip is 96 wide, so a left edge of 432 centres it on 480. The two rows checked are at
    // world y 128 and 544.
    EXPECT_TRUE(Has(blits, Blit{PIC_CHARSET_20, 384, 192, 96, 32, 432, 28}));
    EXPECT_TRUE(Has(blits, Blit{PIC_CHARSET_20, 384, 192, 96, 32, 432, 444}));
    for (const Blit& b : blits) EXPECT_EQ(b.picture, PIC_CHARSET_20);
    // The pillar is gone well before phase 1 ends at 150 ticks, and nothing from these pictures is
    // drawn in its place.
    t->boss.defeatTicks = 80;
    EXPECT_TRUE(Drawn(*t).empty());
}

} // namespace
