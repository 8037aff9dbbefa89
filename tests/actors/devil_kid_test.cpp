// The devil kid on small tile fixtures: placement, walking, turning, belts, ledges and hits; its
// summoned copy's drop-in, walk and end.
#include "actors/devil_kid.h"

#include "actors/object_fixture.h"
#include "bosses/boss_state.h"
#include "hero/player_state.h"

using namespace objects;

namespace {

constexpr int FLOOR_ROW = 10; // floor cells at y 320
constexpr int SLOT = 7;

class DevilKidTest : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        tile_area::FillRow(FLOOR_ROW, 100);
    }
    DevilKid* Kid(int column, u8 side) {
        return Place(SLOT, new DevilKid(column * 32, (FLOOR_ROW - 1) * 32, CONTACT_ENEMY, SLOT, side));
    }
};

TEST_F(DevilKidTest, StandsOnTheBottomOfItsCellWithItsValues) {
    DevilKid* k = Kid(5, 1);
    EXPECT_EQ(k->x, 160);
    EXPECT_EQ(k->y, 288 + 2); // given y + 32 - 30
    EXPECT_EQ(k->prevY, k->y);
    EXPECT_EQ(k->w, 16);
    EXPECT_EQ(k->h, 30);
    EXPECT_EQ(k->formId, 1);
    EXPECT_EQ(k->score, 100);
    EXPECT_EQ(k->hp, 1);
    EXPECT_EQ(k->contactDamage, 2);
    EXPECT_EQ(k->lastHitter, -99);
    EXPECT_EQ(k->contactKind, CONTACT_ENEMY);
    EXPECT_EQ(k->spawnSlot, SLOT);
    EXPECT_EQ(k->facing, 1);
    EXPECT_EQ(k->onGround, 1);
    EXPECT_EQ(k->vy, 200);
}

TEST_F(DevilKidTest, WalksAHundredPixelsASecondAndStaysOnTheFloor) {
    DevilKid* right = Kid(2, 0);
    Step(*right, 64);
    EXPECT_DOUBLE_EQ(right->x, 64 + 100);
    EXPECT_EQ(i32(right->y), 290); // the sweep holds it within the pixel above the floor
    EXPECT_EQ(right->onGround, 1);
    DevilKid left(12 * 32, (FLOOR_ROW - 1) * 32, CONTACT_ENEMY, 8, 1);
    Step(left, 32);
    EXPECT_DOUBLE_EQ(left.x, 384 - 50);
    EXPECT_DOUBLE_EQ(left.walkAnimTicks, 50); // 100 a second
}

TEST_F(DevilKidTest, TurnsAtAWallWithoutAPause) {
    tile_area::Tile(8, FLOOR_ROW - 1) = 100; // wall from x 256
    DevilKid* k = Kid(6, 0);
    int passes = 0;
    while (k->facing == 0 && passes < 100) {
        Step(*k);
        ++passes;
    }
    ASSERT_EQ(k->facing, 1);
    EXPECT_EQ(i32(k->x), 256 - 16); // stopped against the wall in the pass it turned
    const f64 x = k->x;
    Step(*k);
    EXPECT_DOUBLE_EQ(k->x, x - 100 * DT);
}

TEST_F(DevilKidTest, FacingLeftAgainstAWallTurnsRightAtTheFirstSweep) {
    tile_area::Tile(4, FLOOR_ROW - 1) = 100; // the wall ends at x 160
    DevilKid* k = Kid(5, 1);
    Step(*k);
    EXPECT_EQ(k->facing, 0);
    EXPECT_DOUBLE_EQ(k->x, 160);
    Step(*k);
    EXPECT_DOUBLE_EQ(k->x, 160 + 100 * DT);
}

TEST_F(DevilKidTest, WalksBackAndForthInAOneCellPit) {
    tile_area::Tile(4, FLOOR_ROW - 1) = 100;
    tile_area::Tile(6, FLOOR_ROW - 1) = 100;
    DevilKid* k = Kid(5, 0);
    int turns = 0;
    u8 facing = k->facing;
    for (int i = 0; i < 200; ++i) {
        Step(*k);
        EXPECT_GE(i32(k->x), 160);
        EXPECT_LE(i32(k->x), 192 - 16);
        if (k->facing != facing) ++turns;
        facing = k->facing;
    }
    EXPECT_GE(turns, 10);
}

TEST_F(DevilKidTest, RidesABeltAtHalfItsSpeed) {
    for (int c = 0; c < 20; ++c) tile_area::Tile(c, FLOOR_ROW) = 173; // +90 px/s
    DevilKid* left = Kid(10, 1);
    Step(*left, 64);
    EXPECT_DOUBLE_EQ(left->x, 320 - 100 + 45);
    EXPECT_EQ(left->conveyorSpeed, 90);
    DevilKid right(2 * 32, (FLOOR_ROW - 1) * 32, CONTACT_ENEMY, 8, 0);
    Step(right, 64);
    EXPECT_DOUBLE_EQ(right.x, 64 + 145);
}

TEST_F(DevilKidTest, TheRightFootsBeltAloneCarriesIt) {
    tile_area::Tile(5, FLOOR_ROW) = 170; // -90 px/s under x 160 .. 191 only
    DevilKid* k = Kid(4, 0);
    k->x = k->prevX = 150; // left foot over column 4, right foot (x + 16) over column 5
    Step(*k);
    EXPECT_EQ(k->conveyorSpeed, -90);
    EXPECT_DOUBLE_EQ(k->x, 150 + (100 - 45) * DT);
}

TEST_F(DevilKidTest, TheLeftFootsBeltWinsOverTheRightFoots) {
    tile_area::Tile(4, FLOOR_ROW) = 208; // -135
    tile_area::Tile(5, FLOOR_ROW) = 211; // +135
    DevilKid* k = Kid(4, 0);
    k->x = k->prevX = 150;
    Step(*k);
    EXPECT_EQ(k->conveyorSpeed, -135);
}

TEST_F(DevilKidTest, WalksOffALedgeAndFallsWithItsGravityAndCap) {
    MakeArea(20, 60);
    for (int c = 0; c < 7; ++c) tile_area::Tile(c, FLOOR_ROW) = 100; // floor ends at x 224
    DevilKid* k = Kid(5, 0);
    while (k->onGround) Step(*k);
    // The pass that found no floor was still a ground pass: pushed 1 px at vy 200.
    EXPECT_GT(k->x, 224);
    EXPECT_EQ(k->vy, 200);
    const f64 x = k->x;
    Step(*k);
    EXPECT_DOUBLE_EQ(k->vy, 200 + 900 * DT);
    EXPECT_DOUBLE_EQ(k->x, x + 100 * DT); // keeps walking in the air
    Step(*k, 60);
    EXPECT_EQ(k->vy, 800);
    EXPECT_EQ(k->onGround, 0);
}

TEST_F(DevilKidTest, ACreaturesShotIsIgnored) {
    DevilKid* k = Kid(5, 1);
    EXPECT_EQ(k->TakeHit(1, SOURCE_ENEMY_SHOT), HIT_IGNORED);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 0);
    EXPECT_EQ(g_score, 0u);
}

TEST_F(DevilKidTest, AnyOtherHitDefeatsItOnceWithItsPoints) {
    for (HitSource source : {SOURCE_PLAYER_SHOT, SOURCE_PLAYER_ATTACK}) {
        g_score = 0;
        DevilKid* k = Kid(5, 1);
        EXPECT_EQ(k->TakeHit(0, source), HIT_DESTROYED); // damage 0 still defeats
        EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
        EXPECT_EQ(g_score, 100u);
        // A second hit in the same pass, before the table deletes it, awards nothing.
        EXPECT_EQ(k->TakeHit(1, SOURCE_PLAYER_ATTACK), HIT_DESTROYED);
        EXPECT_EQ(g_score, 100u);
        DeleteAllActors();
    }
}

// --- the summoned copy ---------------------------------------------------------------------------

class SummonedDevilKidTest : public DevilKidTest {
  protected:
    SummonedDevilKid* Copy(int column, int row, u8 side) {
        return Place(SLOT, new SummonedDevilKid(column * 32, row * 32, CONTACT_ENEMY, SLOT, side));
    }
};

TEST_F(SummonedDevilKidTest, HopsUpAndDropsWithoutWalkingUntilItLands) {
    SummonedDevilKid* c = Copy(5, 4, 0);
    EXPECT_EQ(c->onGround, 0);
    EXPECT_EQ(c->vy, -200);
    EXPECT_EQ(c->y, 128 + 2);
    Step(*c);
    EXPECT_DOUBLE_EQ(c->vy, -200 + 600 * DT);
    EXPECT_LT(c->y, 130);
    EXPECT_DOUBLE_EQ(c->x, 160);
    while (!c->landed) {
        Step(*c);
        EXPECT_DOUBLE_EQ(c->x, 160); // no walk before the landing
        EXPECT_LE(c->vy, 650);
    }
    EXPECT_EQ(i32(c->y), 290);
    Step(*c);
    EXPECT_DOUBLE_EQ(c->x, 160 + 100 * DT); // walks from the pass after the landing
}

TEST_F(SummonedDevilKidTest, FallsAtTheDropRateUpToItsCap) {
    MakeArea(20, 60);
    SummonedDevilKid* c = Copy(5, 2, 0);
    Step(*c, 100); // -200 + 600 px/s^2 reaches the cap after 92 passes
    EXPECT_EQ(c->vy, 650);
    EXPECT_EQ(c->landed, 0);
}

TEST_F(SummonedDevilKidTest, VanishesAfter420TicksWithoutScore) {
    SummonedDevilKid* c = Copy(5, FLOOR_ROW - 1, 0);
    Step(*c, 448); // 448 passes of 0.9375 ticks: exactly 420
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 0);
    Step(*c);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_EQ(g_score, 0u);
}

TEST_F(SummonedDevilKidTest, VanishesAtItsFirstUpdateOnceTheBossIsBeaten) {
    g_bossDefeated = 1;
    SummonedDevilKid* c = Copy(5, 4, 0);
    Step(*c);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_EQ(g_score, 0u);
    // Its hits are the devil kid's, and a vanished copy gives nothing.
    EXPECT_EQ(c->TakeHit(1, SOURCE_PLAYER_SHOT), HIT_DESTROYED);
    EXPECT_EQ(g_score, 0u);
}

TEST_F(SummonedDevilKidTest, HitsAreTheDevilKids) {
    SummonedDevilKid* c = Copy(5, 4, 0);
    EXPECT_EQ(c->TakeHit(1, SOURCE_ENEMY_SHOT), HIT_IGNORED);
    EXPECT_EQ(c->TakeHit(1, SOURCE_PLAYER_SHOT), HIT_DESTROYED);
    EXPECT_EQ(g_score, 100u);
}

} // namespace
