// The guardian and its summoned copy on small tile fixtures: the patrol, the thrust's reach, course
// and spear box, turning at walls and ledges, the stagger, the hits, the copy's life and the frames.
#include "actors/guardian.h"

#include "actors/brawler_fixture.h"
#include "bosses/boss_state.h"
#include "flow/stage_flow.h"
#include "platform/asset_manifest.h"
#include "world/hit_boxes.h"

using namespace brawlers;

namespace {

// The distance walked in one pass, about 0.547 px.
constexpr f64 WALK_STEP = 35 * DT;

class GuardianTest : public BrawlerTest {
  protected:
    // A guardian on the floor at column 5: box (160, 260), centre (172, 290), feet at 320.
    Guardian* Knight(u8 side, int column = 5) {
        return Place(SLOT, new Guardian(column * 32, STAND_ROW * 32, CONTACT_ENEMY, SLOT, side));
    }
    // Steps the actor until the flag has the value and returns the passes used: 0 if it already
    // holds, the limit if it does not come about. The flag is a reference into the stepped actor,
    // so it shows fresh values, and the actor has to outlive the loop.
    static int StepUntil(Actor& a, const u8& flag, u8 value, int limit = 1000) {
        int passes = 0;
        while (flag != value && passes < limit) {
            Step(a);
            ++passes;
        }
        return passes;
    }
    // Counts the live hit boxes owned by the guardian's entry. Entries that are no longer active
    // may keep their old owner, so both fields are tested.
    static int SpearBoxes() {
        int n = 0;
        for (const ActorHitBox& b : g_actorHitBoxes)
            if (b.active && b.ownerSlot == SLOT) ++n;
        return n;
    }
};

TEST_F(GuardianTest, StandsOnItsCellWithItsValues) {
    Guardian* g = Knight(1);
    EXPECT_EQ(g->x, 160);
    // The feet are at the cell's bottom, y 320, which puts the top of the 60 px box at 260.
    EXPECT_EQ(g->y, 288 + 32 - 60);
    EXPECT_EQ(g->w, 24);
    EXPECT_EQ(g->h, 60);
    EXPECT_EQ(g->formId, 6);
    EXPECT_EQ(g->score, 500);
    EXPECT_EQ(g->hp, 3);
    EXPECT_EQ(g->contactDamage, 2);
    EXPECT_EQ(g->facing, 1);
    EXPECT_EQ(g->vy, 200);
    EXPECT_EQ(g->onGround, 1);
}

TEST_F(GuardianTest, WalksSlowlyAlongTheFloor) {
    Guardian* g = Knight(0);
    Step(*g, 64);
    EXPECT_DOUBLE_EQ(g->x, 160 + 35);
    // The walk cycle gains 100 in a second, independent of the pixels covered.
    EXPECT_DOUBLE_EQ(g->walkCycle, 100);
    EXPECT_EQ(i32(g->y), 260);
}

// Each case places the hero relative to the guardian's centre and runs a single pass. Reach is a
// true distance: 176 squared is 30976, so an offset of (150, -92) is inside and (150, -93) is
// outside.
TEST_F(GuardianTest, ThrustsAtAHeroInFrontCloserThan176PxCentreToCentre) {
    const struct {
        u8 facing;
        f64 dx, dy; // the hero's centre from the guardian's
        bool thrusts;
    } cases[] = {
        {0, 175, 0, true},   {0, 176, 0, false},   {0, -100, 0, false}, // behind
        {1, -175, 0, true},  {1, 0, 0, false},     {0, 0, 0, true}, // level counts as in front facing right
        {0, 150, -92, true}, {0, 150, -93, false}, // 150^2 + 92^2 = 30964, 150^2 + 93^2 = 31149
        {0, 30, 52, true},   {0, 30, 53, false},   // the hero's top at the feet, one pixel below them
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.facing) << ": " << c.dx << ", " << c.dy);
        Guardian* g = Knight(c.facing);
        HeroCentredAt(172 + c.dx, 290 + c.dy);
        Step(*g);
        EXPECT_EQ(g->thrusting, c.thrusts ? 1 : 0);
        // A pass that starts a thrust does not walk, so the position confirms the decision.
        EXPECT_DOUBLE_EQ(g->x, c.thrusts ? 160 : 160 + (c.facing ? -WALK_STEP : WALK_STEP));
    }
}

TEST_F(GuardianTest, AThrustGlintsOnceStrikesOnceAndEndsInARest) {
    HearSounds();
    Guardian* g = Knight(0);
    HeroCentredAt(172 + 100, 290);
    int glintPass = 0, strikePass = 0;
    // The flag is still 0 before the first pass, which starts the thrust, so pass 1 is let in
    // explicitly.
    for (int pass = 1; g->thrusting || pass == 1; ++pass) {
        Step(*g);
        // Keeps the first pass at which the flash exists, as the effect may still be there in
        // later ones.
        if (!glintPass && !Effects(EFFECT_FLASH).empty()) glintPass = pass;
        if (!strikePass && SpearBoxes() > 0) strikePass = pass;
        ASSERT_LT(pass, 200);
        if (!g->thrusting) {
            // 85 ticks: the 91st pass ends the thrust.
            EXPECT_EQ(pass, 91);
        }
    }
    EXPECT_EQ(glintPass, 9);   // first past 8 ticks
    // 65 passes are 60.9375 ticks, and 64 would be exactly 60, which is not enough.
    EXPECT_EQ(strikePass, 65); // first past 60 ticks
    EXPECT_EQ(Effects(EFFECT_FLASH).size(), 1u);
    EXPECT_EQ(Effects(EFFECT_FLASH)[0].x, 160 + 85);
    EXPECT_EQ(Effects(EFFECT_FLASH)[0].y, 260 + 20);
    EXPECT_EQ(Played(SND_THROW01), 1);
    EXPECT_DOUBLE_EQ(g->x, 160); // it stood still
    // The spear box: 80 x 50 at (+52, +15), 2 damage, EFFECT_HIT, 9 ticks, no delay.
    const ActorHitBox* box = nullptr;
    int boxes = 0;
    // Looks at the owner alone, so a second box would be counted even if it had already gone
    // inactive.
    for (const ActorHitBox& b : g_actorHitBoxes)
        if (b.ownerSlot == SLOT) {
            box = &b;
            ++boxes;
        }
    ASSERT_EQ(boxes, 1);
    EXPECT_EQ(box->dx, 52);
    EXPECT_EQ(box->dy, 15);
    EXPECT_EQ(box->w, 80);
    EXPECT_EQ(box->h, 50);
    EXPECT_EQ(box->damage, 2);
    EXPECT_EQ(box->effectType, EFFECT_HIT);
    EXPECT_EQ(box->durationTicks, 9);
    EXPECT_EQ(box->delayTicks, 0);
    // A 25-tick rest, then it walks again.
    EXPECT_EQ(g->resting, 1);
    // With the hero far away, no new thrust can follow the rest.
    HeroCentredAt(5000, 5000);
    // 27 passes are 25.3125 ticks, the first count above 25. The pass that ends the rest does not
    // walk yet.
    EXPECT_EQ(StepUntil(*g, g->resting, 0), 27);
    EXPECT_DOUBLE_EQ(g->x, 160);
    Step(*g);
    EXPECT_DOUBLE_EQ(g->x, 160 + WALK_STEP);
}

TEST_F(GuardianTest, TheSpearBoxFacingLeftLies108PxLeftOfTheBox) {
    Guardian* g = Knight(1);
    HeroCentredAt(172 - 100, 290);
    // Pass 65 is the first one with a spear box.
    Step(*g, 65);
    ASSERT_EQ(SpearBoxes(), 1);
    for (const ActorHitBox& b : g_actorHitBoxes)
        if (b.ownerSlot == SLOT) {
            // The offset is mirrored about the 24 px body: 24 - 52 - 80 = -108.
            EXPECT_EQ(b.dx, -108);
        }
    // The glint is mirrored the same way: 24 - 85 = -61.
    EXPECT_EQ(Effects(EFFECT_FLASH)[0].x, 160 - 61);
}

TEST_F(GuardianTest, TurningAtAWallItStillThrustsAndThenWalksOnTheOldWay) {
    tile_area::FillColumn(6, SOLID); // a wall from x 192
    Guardian* g = Knight(0);
    // The wall starts a pause, during which the facing stays as it was.
    StepUntil(*g, g->turning, 1);
    EXPECT_EQ(i32(g->x) + 24, 192);
    // Ten passes are 9.375 ticks, well inside the pause of 65 ticks before a turn.
    Step(*g, 10);
    HeroCentredAt(172 + 100, 290);
    Step(*g);
    EXPECT_EQ(g->thrusting, 1);
    EXPECT_EQ(g->turning, 0); // the thrust clears the turn
    // The hero leaves so that the thrust under way is the last.
    HeroCentredAt(5000, 5000);
    StepUntil(*g, g->thrusting, 0);
    StepUntil(*g, g->resting, 0);
    // The thrust wiped out the pending turn, so the guardian still faces the wall.
    EXPECT_EQ(g->facing, 0);
    Step(*g);
    EXPECT_GT(g->walkCycle, 0); // walking into the wall again, which starts a new turn
    EXPECT_EQ(g->turning, 1);
    EXPECT_EQ(g->facing, 0);
}

TEST_F(GuardianTest, AtALedgeItStops65TicksAndTurnsAndAOneWayFloorCountsAsFloor) {
    for (bool oneWay : {false, true}) {
        SCOPED_TRACE(oneWay);
        // The row is cleared for each round, since the tiles of the previous one are still in it.
        tile_area::FillRow(FLOOR_ROW, 0);
        for (int c = 0; c < 8; ++c) tile_area::Tile(c, FLOOR_ROW) = SOLID; // the floor ends at x 256
        if (oneWay) tile_area::Tile(8, FLOOR_ROW) = ONE_WAY;
        // Column 8 spans x 256 to 288, so one more one-way tile moves the ledge by 32 px.
        const i32 edge = oneWay ? 288 : 256;
        Guardian* g = Knight(0);
        StepUntil(*g, g->turning, 1);
        // The probe 1 px beyond the front corner found no floor.
        EXPECT_EQ(i32(g->x) + 24 + 1, edge);
        const f64 x = g->x;
        // 65 ticks: the 70th pass turns it about.
        EXPECT_EQ(StepUntil(*g, g->facing, 1), 70);
        EXPECT_DOUBLE_EQ(g->x, x);
        EXPECT_EQ(g->turning, 0);
        Step(*g);
        EXPECT_DOUBLE_EQ(g->x, x - WALK_STEP);
    }
}

TEST_F(GuardianTest, RidesABeltAtAThirdOfItsSpeed) {
    tile_area::FillRow(FLOOR_ROW, 173); // +90 px/s
    Guardian* g = Knight(0);
    Step(*g, 64);
    // One second on the belt adds 90 / 3 = 30 px to the 35 px walked.
    EXPECT_DOUBLE_EQ(g->x, 160 + 35 + 30);
    EXPECT_EQ(g->conveyorSpeed, 90);
}

TEST_F(GuardianTest, AHitTurnsItToTheHeroCancelsTheThrustAndMakesItStaggerBack) {
    Guardian* g = Knight(1, 20); // box (640, 260), centre 652
    HeroCentredAt(652 - 100, 290);
    // 20 passes are 18.75 ticks, so the thrust is under way but still far from its strike at 60.
    Step(*g, 20);
    ASSERT_EQ(g->thrusting, 1);
    // 300 px is also out of reach, so no new thrust mixes with the stagger and rest below.
    HeroCentredAt(652 + 300, 290); // behind it now
    EXPECT_EQ(Hit(*g, 102, 1, SOURCE_PLAYER_ATTACK), HIT_HURT);
    // The hit turns it towards the hero, who is now on its right.
    EXPECT_EQ(g->facing, 0);
    EXPECT_EQ(g->thrusting, 0);
    EXPECT_EQ(g->thrustTicks, 0);
    EXPECT_EQ(g->flinching, 1);
    const f64 x = g->x;
    // 30 ticks sliding back (left, facing right) at 20 px/s: the 33rd pass ends the stagger.
    EXPECT_EQ(StepUntil(*g, g->flinching, 0), 33);
    // It slides away from the hero for all 33 passes, 10.3125 px in total.
    EXPECT_DOUBLE_EQ(g->x, x - 33 * 20 * DT);
    // A stagger passes into the same 25-tick rest that follows a thrust.
    EXPECT_EQ(g->resting, 1);
    EXPECT_EQ(StepUntil(*g, g->resting, 0), 27);
    // 80 passes have gone by since the thrust began, so one that had carried on would have struck
    // at pass 65.
    EXPECT_EQ(SpearBoxes(), 0);
}

// The guardian has 3 hit points and each accepted hit takes 1, so it needs three tags within this
// moment without steps.
TEST_F(GuardianTest, ThreeHitsFromDifferentHittersDefeatItAndOneHitterCountsOnceIn60Ticks) {
    Guardian* g = Knight(1);
    EXPECT_EQ(Hit(*g, 103, 1, SOURCE_PLAYER_ATTACK), HIT_HURT);
    EXPECT_EQ(Hit(*g, 7, 1, SOURCE_PLAYER_SHOT), HIT_HURT);
    EXPECT_EQ(Hit(*g, 103, 1, SOURCE_PLAYER_ATTACK), HIT_IGNORED);
    // Three points of damage would have finished it, but enemy shots do not count.
    EXPECT_EQ(Hit(*g, 8, 3, SOURCE_ENEMY_SHOT), HIT_IGNORED);
    EXPECT_EQ(g->hp, 1);
    EXPECT_EQ(Hit(*g, 111, 1, SOURCE_PLAYER_ATTACK), HIT_DESTROYED);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_EQ(g_score, 500u);
    ASSERT_EQ(Effects(EFFECT_DEFEAT).size(), 1u);
    // The effect appears at the centre of the box, (160 + 12, 260 + 30).
    EXPECT_EQ(Effects(EFFECT_DEFEAT)[0].x, 172);
    EXPECT_EQ(Effects(EFFECT_DEFEAT)[0].y, 290);
}

// --- the summoned copy ---------------------------------------------------------------------------

class SummonedGuardianTest : public GuardianTest {
  protected:
    // The default row lies well above the floor, so the copy has to fall; it faces right.
    SummonedGuardian* Copy(int row = 4) {
        return Place(SLOT, new SummonedGuardian(5 * 32, row * 32, CONTACT_ENEMY, SLOT, 0));
    }
};

TEST_F(SummonedGuardianTest, DropsInWithoutWalkingOrThrustingUntilItLands) {
    SummonedGuardian* g = Copy();
    EXPECT_EQ(g->onGround, 0);
    EXPECT_EQ(g->vy, -200);
    EXPECT_EQ(g->y, 128 + 32 - 60);
    HeroCentredAt(172 + 100, 200); // in front and in reach all the way down
    Step(*g);
    // Gravity is 600 px a second squared here, so the first pass gives -190.625.
    EXPECT_DOUBLE_EQ(g->vy, -200 + 600 * DT);
    // Until landed is set it neither walks nor thrusts, even with a hero in front.
    while (!g->landed) {
        EXPECT_EQ(g->thrusting, 0);
        EXPECT_DOUBLE_EQ(g->x, 160);
        EXPECT_LE(g->vy, 650);
        Step(*g);
    }
    EXPECT_EQ(i32(g->y), 260);
    Step(*g);
    EXPECT_EQ(g->thrusting, 1); // from the pass after its landing
}

TEST_F(SummonedGuardianTest, FallsAtMost650PxASecondBeforeLanding) {
    // No floor is laid in this area, so nothing ends the fall.
    MakeArea(40, 80);
    SummonedGuardian* g = Copy(2);
    // 120 passes are 1.875 seconds: without the limit the speed would be -200 + 1125 = 925.
    Step(*g, 120);
    EXPECT_EQ(g->vy, 650);
}

TEST_F(SummonedGuardianTest, VanishesAfter420TicksOrWhenTheBossIsBeatenWithoutPoints) {
    SummonedGuardian* g = Copy();
    Step(*g, 448); // exactly 420 ticks
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 0);
    Step(*g);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    // It leaves with the defeat effect, though no score is paid.
    EXPECT_EQ(Effects(EFFECT_DEFEAT).size(), 1u);
    EXPECT_EQ(g_score, 0u);

    SummonedGuardian* other = Copy();
    g_bossDefeated = 1;
    // A single pass does it, since the boss flag does not wait for the life count.
    Step(*other);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_EQ(g_score, 0u);
}

TEST_F(SummonedGuardianTest, DefeatedByTheHeroItGivesTheGuardiansPoints) {
    SummonedGuardian* g = Copy();
    // One hit of 3 takes all its hit points; points are paid because the hero caused the end.
    EXPECT_EQ(Hit(*g, 1, 3, SOURCE_PLAYER_SHOT), HIT_DESTROYED);
    EXPECT_EQ(g_score, 500u);
}

// --- drawing ---------------------------------------------------------------------------------------

TEST_F(GuardianTest, DrawsTheSpearTheBodyAndTheBurst) {
    DrawRecorder rec({PIC_CHARSET_12, PIC_CHARSET_13});
    // Facing left on a cell at y 200, its box starts at 200 + 32 - 60 = 172.
    Guardian g(96, 200, CONTACT_ENEMY, 0, 1);
    g.x = 200.5; // drawn from (200, 172)
    // Phase 0 is the one in which a staggering guardian is visible.
    g_framePhase = 0;
    // Sets every field that the cases vary and empties the record first, so no case inherits state
    // or sprites from the one before.
    const auto draw = [&](u8 facing, u8 onGround, f64 vy, f64 walk, u8 thrusting, f64 thrustTicks,
                          u8 flinching) {
        g_sysRecord.Clear();
        g.facing = facing;
        g.onGround = onGround;
        g.vy = vy;
        g.walkCycle = walk;
        g.thrusting = thrusting;
        g.thrustTicks = thrustTicks;
        g.flinching = flinching;
        g.Draw();
    };
    draw(1, 1, 200, 10, 0, 0, 0); // walking, the spear bobbing up
    // Each entry holds the sheet, the source rectangle and the offset from the truncated position
    // (200, 172).
    ExpectSprites(
        {{PIC_CHARSET_12, {352, 0, 368, 128}, -14, -67}, {PIC_CHARSET_12, {0, 72, 64, 144}, -20, -11}}, 200,
        172);
    draw(0, 1, 200, 0, 0, 0, 0); // standing
    ExpectSprites(
        {{PIC_CHARSET_12, {472, 128, 488, 256}, 22, -68}, {PIC_CHARSET_12, {64, 0, 128, 72}, -20, -11}}, 200,
        172);
    // 62 ticks lie just past the strike at 60, so the burst joins the spear and the body.
    draw(0, 1, 200, 0, 1, 62, 0); // the strike with its burst
    ExpectSprites({{PIC_CHARSET_12, {384, 352, 512, 384}, 4, 12},
                   {PIC_CHARSET_12, {192, 216, 256, 288}, -12, -11},
                   {PIC_CHARSET_13, {224, 256, 320, 320}, 44, 4}},
                  200, 172);
    // Facing left mirrors the offsets about the 24 px body: the 128 px spear goes from 4 to 24 - 4
    // - 128 = -108, and the 96 px burst from 44 to -116.
    draw(1, 1, 200, 0, 1, 68, 0);
    ExpectSprites({{PIC_CHARSET_12, {256, 352, 384, 384}, -108, 12},
                   {PIC_CHARSET_12, {128, 216, 192, 288}, -28, -11},
                   {PIC_CHARSET_13, {128, 256, 224, 320}, -116, 4}},
                  200, 172);
    draw(1, 1, 200, 0, 1, 5, 0); // drawing back, no burst
    ExpectSprites(
        {{PIC_CHARSET_12, {320, 256, 416, 352}, -61, -27}, {PIC_CHARSET_12, {128, 72, 192, 144}, -28, -11}},
        200, 172);
    // Off the ground the falling pictures replace the walking ones.
    draw(0, 0, 200, 0, 0, 0, 0); // falling
    ExpectSprites(
        {{PIC_CHARSET_12, {336, 128, 376, 256}, 12, -71}, {PIC_CHARSET_12, {64, 360, 128, 432}, -20, -11}},
        200, 172);
    draw(0, 1, 200, 0, 0, 0, 1); // staggering
    ExpectSprites(
        {{PIC_CHARSET_12, {424, 128, 448, 256}, 16, -69}, {PIC_CHARSET_12, {64, 432, 128, 504}, -20, -11}},
        200, 172);
    g_framePhase = 1; // the stagger blinks on alternate passes
    draw(0, 1, 200, 0, 0, 0, 1);
    // Spear and body vanish together in the hidden phase.
    EXPECT_TRUE(g_sysRecord.blits.empty());
}

TEST_F(SummonedGuardianTest, TheCopyBlinksInPairsOfTicksAfter360) {
    DrawRecorder rec({PIC_CHARSET_12, PIC_CHARSET_13});
    SummonedGuardian g(96, 200, CONTACT_ENEMY, 0, 1);
    g_framePhase = 0;
    // The blink needs more than 360 ticks. After that, truncated life mod 4 of 0 or 1 hides it, so
    // 361.5 and 364.9 draw nothing while 362 does.
    for (const auto& [life, drawn] :
         {std::pair{360.0, true}, {361.5, false}, {362.0, true}, {364.9, false}}) {
        g_sysRecord.Clear();
        g.lifeTicks = life;
        g.Draw();
        // Two sprites are the spear and the body, as no thrust adds a burst.
        EXPECT_EQ(g_sysRecord.blits.size(), drawn ? 2u : 0u) << life;
    }
}

} // namespace
