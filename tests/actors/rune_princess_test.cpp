// The rune princess on small tile fixtures: her dive with its one turn back and height steering,
// the rising flight that drops dolls, the knock-off by a wall or a light hit, her fall and her
// life on foot, the end of a long flight and the hits that defeat her.
#include "actors/rune_princess.h"

#include "actors/little_doll.h"
#include "actors/ranged_fixture.h"

using namespace objects;
using namespace ranged;

namespace {

class RunePrincessTest : public RangedTest {
  protected:
    void SetUp() override {
        RangedTest::SetUp();
        MakeArea(60, 30);
        tile_area::FillRow(25, 100); // the floor far below the flights
        g_cameraX = 640;
        g_cameraY = 400;
        PutHero(400, 250);
    }
    // A princess at cell (20, 5): box (640, 144) 28 x 48, centre (654, 168).
    RunePrincess* Princess(u8 side, i32 variant, int column = 20, int row = 5) {
        return Place(SLOT, new RunePrincess(column * 32, row * 32, CONTACT_ENEMY, SLOT, side, variant));
    }
    static f64 CentreX(const RunePrincess& p) { return p.x + p.w / 2; }
};

TEST_F(RunePrincessTest, StartsOnHerBroomWithHerValues) {
    RunePrincess* p = Princess(1, 0);
    EXPECT_EQ(p->x, 640);
    EXPECT_EQ(p->y, 160 + 32 - 48);
    EXPECT_EQ(p->w, 28);
    EXPECT_EQ(p->h, 48);
    EXPECT_EQ(p->formId, 16);
    EXPECT_EQ(p->score, 400);
    EXPECT_EQ(p->hp, 2);
    EXPECT_EQ(p->contactDamage, 2);
    EXPECT_EQ(p->vx, -300);
    EXPECT_EQ(p->vy, 0);
    EXPECT_EQ(p->state, PRINCESS_FLIGHT_LEFTWARD);
    EXPECT_EQ(p->fleeTicks, 40);
    EXPECT_GE(p->summonTicks, 10);
    EXPECT_LE(p->summonTicks, 25);
    RunePrincess* q = Princess(0, 1);
    EXPECT_EQ(q->vx, 300);
    EXPECT_EQ(q->vy, 160);
    EXPECT_EQ(q->state, PRINCESS_FLIGHT_RIGHTWARD);
    Step(*q);
    EXPECT_EQ(q->vx, 270); // cut to her top speed in the first pass
}

TEST_F(RunePrincessTest, TheDiveTurnsBackOnceAfterPassingTheHeroAndSteersUntilTheSecondPass) {
    RunePrincess* p = Princess(1, 0);
    // Before the turn she steers to 32 px above the hero's centre: 218 lies below her centre.
    Step(*p);
    EXPECT_DOUBLE_EQ(p->vy, 200 * DT);
    int passes = 1;
    while (p->facing == 1 && passes++ < 400) {
        EXPECT_LE(p->vy, 150);
        EXPECT_GE(p->vy, -150);
        Step(*p);
    }
    ASSERT_EQ(p->facing, 0);
    EXPECT_LT(CentreX(*p), 400);
    EXPECT_EQ(p->state, PRINCESS_FLIGHT_LEFTWARD);
    // Braking and then speeding up to the right at 270 px/s^2, up to 270.
    f64 vx = p->vx;
    Step(*p);
    EXPECT_DOUBLE_EQ(p->vx, vx + 270 * DT);
    while (CentreX(*p) <= 400 && passes++ < 800) {
        Step(*p);
        EXPECT_LE(p->vx, 270);
    }
    ASSERT_GT(CentreX(*p), 400);
    EXPECT_EQ(p->vx, 270);
    const f64 vy = p->vy;
    Step(*p, 20);
    EXPECT_EQ(p->vy, vy);    // flies straight on
    EXPECT_EQ(p->facing, 0); // no second turn
}

TEST_F(RunePrincessTest, RidingHerAfterTheTurnStopsTheSteeringButNotBefore) {
    RunePrincess* p = Princess(1, 0);
    g_standingOnSlot = SLOT;
    Step(*p);
    EXPECT_DOUBLE_EQ(p->vy, 200 * DT); // before the turn: steered all the same
    p->facing = 0;                     // as after her turn, the hero still right of her
    p->x = p->prevX = 300;
    p->vy = 40;
    Step(*p);
    EXPECT_EQ(p->vy, 40);
    g_standingOnSlot = -1;
    Step(*p);
    EXPECT_DOUBLE_EQ(p->vy, 40 + 200 * DT);
}

TEST_F(RunePrincessTest, TheRisingFlightDropsADollEvery50TicksFacingTheHero) {
    SoundRecorder sound;
    for (u32 seed = 1; seed <= 6; ++seed) {
        SysSeedRandom(seed * 2654435761u);
        RunePrincess* p = Princess(0, 1, 2);
        const f64 start = p->summonTicks;
        std::vector<int> at;
        for (int n = 1; n <= 150; ++n) {
            const size_t before = ActorsOf<LittleDoll>().size();
            const u8 side = CentreX(*p) < 400 ? 0 : 1; // the doll faces the hero
            Step(*p);
            const auto dolls = ActorsOf<LittleDoll>();
            if (dolls.size() == before) continue;
            at.push_back(n);
            const LittleDoll* d = dolls.back();
            EXPECT_EQ(d->jumpIn, 1);
            EXPECT_GE(d->spawnSlot, 100);
            EXPECT_EQ(d->facing, side);
        }
        ASSERT_EQ(at.size(), 3u);
        EXPECT_GT(at[0] * TICKS_PER_PASS, start);
        EXPECT_LE(at[0] * TICKS_PER_PASS, start + TICKS_PER_PASS);
        EXPECT_EQ(at[1] - at[0], 54); // 50 ticks: 53.3 passes, the first below 0 after 54
        EXPECT_EQ(at[2] - at[1], 54);
        EXPECT_EQ(EffectsOf(EFFECT_PUFF), 3);
        EXPECT_EQ(SoundRecorder::Played(SND_RPG_05), 3);
        DeleteAllActors();
        for (Effect& e : g_effects) e = Effect{};
        g_sysRecord.Clear();
    }
}

TEST_F(RunePrincessTest, NoDollWhileHerCentreIsAtOrAboveTheTopOfTheView) {
    RunePrincess* p = Princess(0, 1, 2);
    p->summonTicks = 0.5;
    g_cameraY = 168 + 240; // her centre is exactly at the top edge
    Step(*p);
    EXPECT_TRUE(ActorsOf<LittleDoll>().empty());
    EXPECT_EQ(EffectsOf(EFFECT_PUFF), 0);
    EXPECT_EQ(p->summonTicks, 50); // the timer ran all the same
}

TEST_F(RunePrincessTest, AWallKnocksHerOffTheBroomAndSheFallsBlinkingThenRuns) {
    SoundRecorder sound;
    tile_area::FillColumn(15, 100); // a wall ending at x 512
    RunePrincess* p = Princess(1, 0, 17);
    PutHero(200, 168);
    int passes = 0;
    while (p->state != PRINCESS_THROWN_OFF && passes++ < 100) Step(*p);
    ASSERT_EQ(p->state, PRINCESS_THROWN_OFF);
    EXPECT_EQ(p->facing, 1); // facing the wall on her left
    EXPECT_EQ(p->w, 20);
    EXPECT_EQ(i32(p->x), 512 + 8); // the box lost 8 px at its front
    EXPECT_EQ(p->vx, 0);
    EXPECT_EQ(p->vy, 200);
    EXPECT_EQ(SoundRecorder::Played(SND_DAMAGE), 1);
    const Effect* spark = FirstEffectOf(EFFECT_SPARK);
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->x, i32(p->x) - 12);
    EXPECT_EQ(spark->y, i32(p->y) + 32);
    const f64 x = p->x;
    int hidden = 0, n = 0;
    while (p->state == PRINCESS_THROWN_OFF && n++ < 100) {
        Step(*p);
        EXPECT_EQ(p->contactDamage, 0);
        if (p->blinkOff) ++hidden;
    }
    EXPECT_EQ(n, 43); // more than 40 ticks
    EXPECT_EQ(hidden, 21);
    EXPECT_EQ(p->blinkOff, 0);
    EXPECT_DOUBLE_EQ(p->x, x + 60 * 43 * DT); // drifting away from the wall
    EXPECT_EQ(p->state, PRINCESS_ON_FOOT);
}

TEST_F(RunePrincessTest, OnFootSheRunsFromTheHeroHarmlessAndTurnsAtWalls) {
    tile_area::FillRow(10, 100); // a floor at y 320
    RunePrincess* p = Princess(1, 0, 20, 9);
    p->TakeHit(1, SOURCE_PLAYER_SHOT);
    p->state = PRINCESS_ON_FOOT;
    p->onGround = 0;
    PutHero(200, 300);
    Step(*p); // the first choice at once: her back to the hero on her left
    EXPECT_EQ(p->facing, 0);
    EXPECT_EQ(p->contactDamage, 0);
    EXPECT_EQ(p->fleeTicks, 0);
    while (!p->onGround) Step(*p);
    f64 x = p->x;
    const f64 anim = p->walkAnimTicks;
    Step(*p);
    EXPECT_DOUBLE_EQ(p->x, x + 120 * DT);
    EXPECT_DOUBLE_EQ(p->walkAnimTicks, anim + 60 * DT);
    // In the air she moves 80 px/s.
    p->onGround = 0;
    p->vy = 0;
    x = p->x;
    Step(*p);
    EXPECT_DOUBLE_EQ(p->x, x + 80 * DT);
    // A wall on her right turns her; 40 ticks on she turns her back on the hero again.
    tile_area::FillColumn(24, 100);
    int passes = 0;
    while (p->facing == 0 && passes++ < 200) Step(*p);
    EXPECT_EQ(p->facing, 1);
    EXPECT_EQ(i32(p->x + p->w), 768);
    passes = 0;
    while (p->facing == 1 && passes++ < 200) Step(*p);
    EXPECT_EQ(p->facing, 0);
    EXPECT_EQ(p->fleeTicks, 0);
}

TEST_F(RunePrincessTest, HitsByTheirDamageOnTheBroomAndAnyHitOnFoot) {
    SoundRecorder sound;
    RunePrincess* p = Princess(1, 0);
    EXPECT_EQ(p->TakeHit(5, SOURCE_ENEMY_SHOT), HIT_IGNORED);
    EXPECT_EQ(p->TakeHit(1, SOURCE_PLAYER_SHOT), HIT_HURT);
    EXPECT_EQ(p->state, PRINCESS_THROWN_OFF);
    EXPECT_EQ(p->facing, 1);
    EXPECT_EQ(p->x, 648);
    EXPECT_EQ(p->hp, 2);
    EXPECT_EQ(EffectsOf(EFFECT_SPARK), 0);
    EXPECT_EQ(SoundRecorder::Played(SND_DAMAGE), 0);
    EXPECT_EQ(p->TakeHit(5, SOURCE_ENEMY_SHOT), HIT_IGNORED);
    EXPECT_EQ(p->TakeHit(0, SOURCE_PLAYER_ATTACK), HIT_DESTROYED); // off the broom any hit
    EXPECT_EQ(g_score, 400u);
    const Effect* e = FirstEffectOf(EFFECT_DEFEAT);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->x, 648 + 10);
    EXPECT_EQ(e->y, 144 + 24);
    DeleteAllActors();
    RunePrincess* q = Princess(0, 1);
    EXPECT_EQ(q->TakeHit(2, SOURCE_PLAYER_SHOT), HIT_DESTROYED);
    EXPECT_EQ(g_score, 800u);
}

TEST_F(RunePrincessTest, ALongFlightEndsAfter560TicksBlinkingFrom480) {
    RunePrincess* p = Princess(1, 0);
    p->flightTicks = 480 - 0.5;
    Step(*p);
    EXPECT_EQ(p->blinkOff, 1);
    Step(*p);
    EXPECT_EQ(p->blinkOff, 0);
    p->flightTicks = 560 - 0.5;
    Step(*p);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_EQ(g_score, 0u);
    EXPECT_EQ(EffectsOf(EFFECT_DEFEAT), 0);
    EXPECT_EQ(DroppedItems(), 0);
}

} // namespace
