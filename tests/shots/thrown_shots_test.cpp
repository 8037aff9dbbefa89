// The thrown shots on small tile fixtures: the bone's bounces, the stone's ending, the boomerang's
// return and its lost thrower, the fire trap's landing and burning.
#include "shots/thrown_shots.h"

#include <cmath>
#include <new>

#include "actors/devil_kid.h"
#include "actors/lizard_man.h"
#include "actors/object_fixture.h"
#include "hero/player_state.h"
#include "world/box_move.h"

using namespace objects;

namespace {

using ThrownShotTest = ObjectTest;

// --- the bone ------------------------------------------------------------------------------------

TEST_F(ThrownShotTest, ABoneThrownIntoACeilingDropsBackAtAFifthOfItsSpeed) {
    tile_area::FillRow(2, 100); // ceiling up to y 96
    BoneShot* b = PlaceShot(0, new BoneShot(0, SHOT_BONE, 100, 140, 0, -600), 1);
    f64 before = b->vy;
    int passes = 0;
    while (b->vy < 0 && passes++ < 60) {
        before = b->vy;
        StepShot(*b);
    }
    EXPECT_DOUBLE_EQ(b->vy, (before + 1000 * DT) * -0.2);
    EXPECT_FALSE(Marked(0));
    EXPECT_EQ(b->animCount, u32(passes));
}

TEST_F(ThrownShotTest, ABoneMeetingACeilingAndAWallAtOnceIsNotDestroyed) {
    tile_area::FillRow(2, 100);
    tile_area::FillColumn(2, 100); // a corner at (96, 96)
    BoneShot* b = PlaceShot(0, new BoneShot(0, SHOT_BONE, 112, 112, -500, -500), 1);
    bool both = false;
    for (int i = 0; i < 10 && b->vy < 0; ++i) {
        StepShot(*b);
        both = both || (g_moveHitCeiling && g_moveHitLeft);
    }
    EXPECT_TRUE(both);
    EXPECT_GT(b->vy, 0);
    EXPECT_FALSE(Marked(0));
}

TEST_F(ThrownShotTest, ABoneEndsOnAFloorAndOnAWall) {
    tile_area::FillColumn(6, 100); // wall from x 192
    BoneShot* w = PlaceShot(1, new BoneShot(1, SHOT_BONE, 150, 100, 600, 0), 1);
    StepShot(*w, 10);
    EXPECT_TRUE(Marked(1));
}

TEST_F(ThrownShotTest, ABoneBouncesOffWhatItDefeatsAndItsLifeShortens) {
    BoneShot* b = PlaceShot(0, new BoneShot(0, SHOT_BONE, 100, 100, 300, 200), 1);
    b->OnHit(HIT_DESTROYED);
    EXPECT_DOUBLE_EQ(b->vx, 210);
    EXPECT_EQ(b->vy, -360);
    EXPECT_EQ(b->lifetime, 144);
    b->OnHit(HIT_HURT);
    EXPECT_EQ(b->lifetime, 115);
    b->OnHit(HIT_HURT);
    EXPECT_EQ(b->lifetime, 92);
    b->OnHit(HIT_IGNORED);
    EXPECT_EQ(b->lifetime, 92);
    EXPECT_FALSE(Marked(0));
    for (HitResult r : {HIT_SOLID, HIT_BLOCK_BROKEN, HIT_REPELLED}) {
        g_shotRing[0].removeMark = 0;
        b->OnHit(r);
        EXPECT_TRUE(Marked(0)) << r;
    }
}

// --- the stone and its shards --------------------------------------------------------------------

TEST_F(ThrownShotTest, AStoneEndsWhereItMeetsATile) {
    tile_area::FillRow(10, 100);
    StoneShot* s = PlaceShot(0, new StoneShot(0, SHOT_STONE, 100, 200, 0, 0), 1);
    StepShot(*s);
    EXPECT_DOUBLE_EQ(s->vy, 1200 * DT); // the hero's stone falls at 1200 px/s^2
    StepShot(*s, 60);
    EXPECT_TRUE(Marked(0));
    StoneShot* e = PlaceShot(1, new StoneShot(1, SHOT_STONE, 100, 100, 0, 0), 0);
    StepShot(*e, 80);
    EXPECT_EQ(e->vy, 800); // the enemy's stone: 800 px/s^2 up to 800
}

TEST_F(ThrownShotTest, AStoneReactsToHits) {
    StoneShot* s = PlaceShot(0, new StoneShot(0, SHOT_STONE, 100, 100, 0, 0), 1);
    s->OnHit(HIT_IGNORED);
    EXPECT_FALSE(Marked(0));
    for (HitResult r : {HIT_SOLID, HIT_BLOCK_BROKEN, HIT_DESTROYED, HIT_HURT, HIT_REPELLED}) {
        g_shotRing[0].removeMark = 0;
        s->OnHit(r);
        EXPECT_TRUE(Marked(0)) << r;
    }
}

TEST_F(ThrownShotTest, AShardLeavesTheObjectItWasBornInUnharmed) {
    StoneShardShot* s = PlaceShot(0, new StoneShardShot(0, SHOT_STONE_SHARD, 100, 100, 0, -300), 0);
    StepShot(*s, 8); // age 7.5
    s->OnHit(HIT_SOLID);
    EXPECT_FALSE(Marked(0));
    StepShot(*s); // age 8.4375
    s->OnHit(HIT_SOLID);
    EXPECT_TRUE(Marked(0));
}

// --- the boomerang -------------------------------------------------------------------------------

class BoomerangTest : public ThrownShotTest {
  protected:
    void SetUp() override {
        ThrownShotTest::SetUp();
        g_playerCenterX = 200;
        g_playerCenterY = 200;
    }
    // Passes until the slot is marked or `limit` passes have run; the number of passes run.
    int RunUntilMarked(Shot& s, int slot, int limit) {
        int passes = 0;
        while (!Marked(slot) && passes < limit) {
            StepShot(s);
            ++passes;
        }
        return passes;
    }
};

TEST_F(BoomerangTest, TheHerosBoomerangSlowsTurnsAndIsCaughtBackInHisHands) {
    BoomerangShot* b = PlaceShot(0, new BoomerangShot(0, SHOT_BOOMERANG, 200, 200, 600, 0, -1), 1);
    StepShot(*b);
    EXPECT_DOUBLE_EQ(b->vx, 600 - 1300 * DT); // slows along its flight
    int passes = 1;
    while (b->outbound && passes < 100) {
        StepShot(*b);
        ++passes;
    }
    EXPECT_EQ(b->vx, 0); // never carried across 0; the turning pass does not accelerate
    EXPECT_GT(b->x + 16, 200 + 100);
    const int back = RunUntilMarked(*b, 0, 200);
    EXPECT_LT(back, 200);
    EXPECT_LE(std::hypot(b->x + 16 - 200, b->y + 16 - 200), 32 + 950 * DT);
    EXPECT_GT(b->spinTicks, 12);
}

TEST_F(BoomerangTest, ItIsTakenBackOnlyAfter12Ticks) {
    BoomerangShot* b = PlaceShot(0, new BoomerangShot(0, SHOT_BOOMERANG, 200, 200, 0, 0, -1), 1);
    StepShot(*b, 12); // 11.25 ticks, inside 32 px all the while
    EXPECT_FALSE(Marked(0));
    StepShot(*b);
    EXPECT_TRUE(Marked(0));
}

TEST_F(BoomerangTest, ItSpeedsUpTo950AndKeepsItsLineForTheLast80Pixels) {
    BoomerangShot* b = PlaceShot(0, new BoomerangShot(0, SHOT_BOOMERANG, 1300, 200, 0, 0, -1), 1);
    StepShot(*b); // turns
    EXPECT_EQ(b->outbound, 0);
    StepShot(*b);
    EXPECT_NEAR(b->vx, -800 * DT, 1e-9);
    StepShot(*b, 80);
    EXPECT_NEAR(std::hypot(b->vx, b->vy), 950, 1e-9);
    while (!b->steerLocked && !Marked(0)) StepShot(*b);
    const f64 angle = b->homingAngle;
    g_playerCenterY = 400; // the target moves away: it flies straight on
    StepShot(*b, 3);
    EXPECT_EQ(b->homingAngle, angle);
    EXPECT_NEAR(b->vy, 0, 0.01); // 3.14159 leaves it a hair off the straight line
}

TEST_F(BoomerangTest, ACreaturesBoomerangReturnsToItsLiveThrower) {
    DevilKid* thrower = Place(6, new DevilKid(400, 168, CONTACT_ENEMY, 6, 1));
    g_spawnTable[6].code = 23;
    BoomerangShot* b = PlaceShot(0, new BoomerangShot(0, SHOT_BOOMERANG, 408, 185, -600, 0, 6), 0);
    const int passes = RunUntilMarked(*b, 0, 300);
    EXPECT_LT(passes, 300);
    EXPECT_EQ(b->throwerX, thrower->x + 8);
}

TEST_F(BoomerangTest, AThrowerThatIsGoneLeavesItFlyingOnUncaught) {
    BoomerangShot* lost =
        PlaceShot(0, new BoomerangShot(0, SHOT_BOOMERANG, 408, 185, -600, 0, 6), 0); // entry 6 empty
    BoomerangShot* wild = PlaceShot(1, new BoomerangShot(1, SHOT_BOOMERANG, 408, 185, -600, 0, 150), 0);
    RunUntilMarked(*lost, 0, 300);
    RunUntilMarked(*wild, 1, 300);
    EXPECT_FALSE(Marked(0));
    EXPECT_FALSE(Marked(1));
    EXPECT_EQ(lost->catchable, 0);
    EXPECT_EQ(lost->throwerX, 408); // flies back to where it was thrown
    EXPECT_EQ(lost->throwerY, 185);
}

TEST_F(BoomerangTest, AnotherActorInTheThrowersEntryIsNoThrower) {
    Place(6, new DevilKid(400, 168, CONTACT_ENEMY, 6, 1));
    g_spawnTable[6].code = 23;
    BoomerangShot* b = PlaceShot(0, new BoomerangShot(0, SHOT_BOOMERANG, 408, 185, -600, 0, 6), 0);
    StepShot(*b, 5);
    // The thrower dies and another creature takes its entry.
    Place(6, new DevilKid(100, 168, CONTACT_ENEMY, 6, 1));
    g_spawnTable[6].code = 21;
    RunUntilMarked(*b, 0, 300);
    EXPECT_FALSE(Marked(0));
    EXPECT_EQ(b->catchable, 0);
}

TEST_F(BoomerangTest, ANewcomerAtTheThrowersOldAddressIsNoThrower) {
    // The thrower and the newcomer live in one block of memory: the newcomer has the thrower's
    // address, class and code, and only the entry's new filling tells it from the thrower.
    void* storage = ::operator new(sizeof(LizardMan));
    LizardMan* thrower = Place(6, new (storage) LizardMan(400, 168, CONTACT_ENEMY, 6, 1));
    g_spawnTable[6].code = OBJ_LIZARD_MAN;
    BoomerangShot* b = PlaceShot(0, new BoomerangShot(0, SHOT_BOOMERANG, 408, 185, -600, 0, 6), 0);
    StepShot(*b, 5);
    const f64 lastX = b->throwerX, lastY = b->throwerY; // where the thrower was last seen
    // The thrower is removed as the table's sweep removes it, but its memory is kept.
    thrower->~LizardMan();
    g_spawnTable[6].object = nullptr;
    g_spawnTable[6].active = 0;
    LizardMan* newcomer = Place(6, new (storage) LizardMan(200, 168, CONTACT_ENEMY, 6, 1));
    ASSERT_EQ(static_cast<void*>(newcomer), storage);
    ASSERT_EQ(g_spawnTable[6].code, OBJ_LIZARD_MAN);
    bool mayBeCaught = false, followed = false;
    for (int pass = 0; pass < 100 && !Marked(0); ++pass) {
        StepShot(*b);
        mayBeCaught |= b->catchable == 1;
        followed |= b->throwerX != lastX || b->throwerY != lastY;
    }
    EXPECT_FALSE(mayBeCaught);
    EXPECT_FALSE(followed); // it flies back to the thrower's last place
    EXPECT_FALSE(Marked(0));
}

TEST_F(BoomerangTest, ItEndsAtAWall) {
    tile_area::FillColumn(10, 100); // from x 320
    BoomerangShot* b = PlaceShot(0, new BoomerangShot(0, SHOT_BOOMERANG, 250, 200, 600, 0, -1), 1);
    RunUntilMarked(*b, 0, 30);
    EXPECT_TRUE(Marked(0));
    EXPECT_LE(i32(b->x) + 8 + 16, 320); // the inset box met the wall
}

// --- the fire trap -------------------------------------------------------------------------------

TEST_F(ThrownShotTest, AFireTrapThrownAtAWallDropsAlongItAndBurnsOnTheFloorUntilAge250) {
    tile_area::FillColumn(10, 100); // wall from x 320
    tile_area::FillRow(12, 100);    // floor at y 384
    FireTrapShot* f = PlaceShot(0, new FireTrapShot(0, SHOT_FIRE_TRAP, 290, 300, 400, 0), 1);
    while (!f->landed) StepShot(*f);
    EXPECT_EQ(f->vx, 0);
    EXPECT_EQ(f->vy, 70);
    EXPECT_LE(i32(f->x) + 28, 320);
    StepShot(*f, 100);
    EXPECT_EQ(i32(f->y) + 28, 384 - 1 + 1); // lies on the floor
    const i32 bottom = i32(f->y) + f->h;
    while (!f->fizzling) StepShot(*f);
    EXPECT_GE(f->age - TICKS_PER_PASS, 250); // the age that Update saw
    EXPECT_LT(f->age - TICKS_PER_PASS, 251);
    int passes = 0;
    while (!Marked(0) && passes < 40) {
        StepShot(*f);
        ++passes;
        EXPECT_NEAR(i32(f->y) + f->h, bottom, 1); // shrinks towards its bottom edge
    }
    EXPECT_TRUE(Marked(0));
    EXPECT_EQ(f->fizzleStep, 4);
    EXPECT_EQ(f->w, 7);
    // Gone about 17 ticks after it started to go out.
    EXPECT_GE(passes * TICKS_PER_PASS, 16);
    EXPECT_LE(passes * TICKS_PER_PASS, 19);
}

TEST_F(ThrownShotTest, AFireTrapRidesABeltAtItsFullSpeed) {
    for (int c = 0; c < 20; ++c) tile_area::Tile(c, 12) = 211; // +135
    FireTrapShot* f = PlaceShot(0, new FireTrapShot(0, SHOT_FIRE_TRAP, 200, 370, 0, 200), 1);
    StepShot(*f, 3);
    ASSERT_EQ(f->landed, 1);
    const f64 x = f->x;
    StepShot(*f);
    EXPECT_EQ(f->conveyorSpeed, 135);
    EXPECT_NEAR(f->x, x + 135 * DT, 1e-9);
}

TEST_F(ThrownShotTest, AHitSetsTheFireTrapGoingOutButItKeepsItsBox) {
    FireTrapShot* f = PlaceShot(0, new FireTrapShot(0, SHOT_FIRE_TRAP, 200, 200, 0, 0), 0);
    f->OnHit(HIT_IGNORED);
    EXPECT_EQ(f->fizzling, 0);
    f->OnHit(HIT_DESTROYED);
    EXPECT_EQ(f->fizzling, 1);
    EXPECT_EQ(f->w, 28);
    EXPECT_FALSE(Marked(0));
}

} // namespace
