// The little dolls on small tile fixtures: each colour's speed and its rule at walls and ledges,
// the bump at a ceiling, the jumping-in dolls' drop, life and end, the hits, and the summoned
// copies' speeds, walls and end.
#include "actors/little_doll.h"

#include "actors/ranged_fixture.h"
#include "bosses/boss_state.h"

using namespace objects;
using namespace ranged;

namespace {

// A doll's box is 16 x 36; standing on the floor at y 320 its top is 284.
constexpr f64 TOP = 284;

class LittleDollTest : public RangedTest {
  protected:
    template <class T = LittleDoll> T* Doll(int column, u8 side, i32 variant, int row = FLOOR_ROW - 1) {
        return Place(SLOT, new T(column * 32, row * 32, CONTACT_ENEMY, SLOT, side, variant));
    }
};

TEST_F(LittleDollTest, EachVariantTakesItsColourFormAndStart) {
    const struct {
        i32 variant;
        i32 colour, form;
        u8 jumpIn, onGround;
        f64 vy;
    } cases[] = {
        {0, DOLL_RED, 22, 0, 1, 200},  {1, DOLL_GREEN, 23, 0, 1, 200},  {2, DOLL_BLUE, 24, 0, 1, 200},
        {3, DOLL_RED, 22, 1, 0, -300}, {4, DOLL_GREEN, 23, 1, 0, -300}, {5, DOLL_BLUE, 24, 1, 0, -300},
    };
    for (const auto& c : cases) {
        LittleDoll d(96, 288, CONTACT_ENEMY, SLOT, 1, c.variant);
        EXPECT_EQ(d.colour, c.colour) << c.variant;
        EXPECT_EQ(d.formId, c.form);
        EXPECT_EQ(d.jumpIn, c.jumpIn);
        EXPECT_EQ(d.onGround, c.onGround);
        EXPECT_EQ(d.vy, c.vy);
        EXPECT_EQ(d.y, TOP);
        EXPECT_EQ(d.w, 16);
        EXPECT_EQ(d.h, 36);
        EXPECT_EQ(d.score, 100);
        EXPECT_EQ(d.hp, 1);
        EXPECT_EQ(d.contactDamage, 2);
        EXPECT_EQ(d.lastJumpX, -999);
    }
    for (i32 v : {3, 4, 5}) {
        SummonedLittleDoll s(96, 288, CONTACT_ENEMY, SLOT, 1, v);
        EXPECT_EQ(s.colour, v - 3);
        EXPECT_EQ(s.jumpIn, 1);
        EXPECT_EQ(s.vy, -200);
    }
}

TEST_F(LittleDollTest, EachColourWalksAtItsSpeed) {
    const struct {
        i32 variant;
        bool summoned;
        f64 ground, air;
    } cases[] = {
        {0, false, 135, 135}, {1, false, 180, 180}, {2, false, 115, 90},
        {3, true, 120, 120},  {4, true, 120, 120},  {5, true, 120, 90},
    };
    for (const auto& c : cases) {
        Actor* a = c.summoned ? static_cast<Actor*>(Doll<SummonedLittleDoll>(5, 0, c.variant))
                              : static_cast<Actor*>(Doll<LittleDoll>(5, 0, c.variant));
        if (auto* s = dynamic_cast<SummonedLittleDoll*>(a)) {
            s->landed = 1;
            s->onGround = 1;
            s->vy = 200;
        }
        f64 x = a->x;
        Step(*a);
        EXPECT_DOUBLE_EQ(a->x, x + c.ground * DT) << c.variant;
        // Off the floor: in the air for a pass.
        a->y = a->prevY = 100;
        if (auto* d = dynamic_cast<LittleDoll*>(a)) d->onGround = 0;
        if (auto* s = dynamic_cast<SummonedLittleDoll*>(a)) s->onGround = 0;
        x = a->x;
        Step(*a);
        EXPECT_DOUBLE_EQ(a->x, x + c.air * DT) << c.variant;
        DeleteAllActors();
    }
}

TEST_F(LittleDollTest, ARedDollJumpsAtAWallAndTurnsWhenTheJumpDidNotGetItOver) {
    for (int r = 2; r < FLOOR_ROW; ++r) tile_area::Tile(12, r) = 100; // a high wall from x 384
    LittleDoll* d = Doll(9, 0, 0);
    int passes = 0;
    while (d->vy >= 0 && passes++ < 100) Step(*d);
    ASSERT_LT(d->vy, 0);
    EXPECT_EQ(d->vy, -530); // the jump, as the pass that began it left it
    EXPECT_EQ(i32(d->x), 384 - 16);
    EXPECT_DOUBLE_EQ(d->lastJumpX, d->x);
    EXPECT_EQ(d->facing, 0);
    while (!(d->onGround && d->facing == 1) && passes++ < 300) Step(*d);
    EXPECT_EQ(d->facing, 1); // landed against the wall within 8 px: it turns about
    EXPECT_EQ(i32(d->x), 384 - 16);
    // Walking back and forth, it jumps again at the next wall once more than 8 px away.
    for (int r = 2; r < FLOOR_ROW; ++r) tile_area::Tile(6, r) = 100; // a wall ending at x 224
    passes = 0;
    while (d->vy >= 0 && passes++ < 200) Step(*d);
    EXPECT_LT(d->vy, 0);
    EXPECT_EQ(i32(d->x), 224);
}

TEST_F(LittleDollTest, ARedDollJumpsOverALowWall) {
    tile_area::Tile(12, FLOOR_ROW - 1) = 100; // one cell high
    LittleDoll* d = Doll(9, 0, 0);
    Step(*d, 120);
    EXPECT_GT(d->x, 416);
    EXPECT_EQ(d->facing, 0);
}

TEST_F(LittleDollTest, GreenTurnsAtLedgesBlueJumpsOffAndRedWalksOff) {
    MakeArea(20, 40);
    for (int c = 4; c <= 8; ++c) tile_area::Tile(c, FLOOR_ROW) = 100; // a platform from x 128 to 288
    g_cameraY = 400;
    LittleDoll* green = Doll(6, 0, 1);
    int passes = 0;
    while (green->facing == 0 && passes++ < 100) Step(*green);
    EXPECT_EQ(green->facing, 1);
    EXPECT_EQ(green->onGround, 1);
    EXPECT_LE(green->x + 16 + 1, 288 + 3); // turned where the probe beyond its side met air
    Step(*green, 100);
    EXPECT_EQ(green->onGround, 1); // back and forth on the platform
    EXPECT_GE(green->x, 128 - 2);
    DeleteAllActors();

    LittleDoll* blue = Doll(6, 0, 2);
    passes = 0;
    while (blue->vy >= 0 && passes++ < 100) Step(*blue);
    EXPECT_EQ(blue->vy, -650);
    EXPECT_EQ(blue->facing, 0);
    const f64 x = blue->x;
    Step(*blue);
    EXPECT_DOUBLE_EQ(blue->x, x + 90 * DT); // walking on through the air
    DeleteAllActors();

    LittleDoll* red = Doll(6, 0, 0);
    passes = 0;
    while (red->onGround && passes++ < 100) Step(*red);
    EXPECT_EQ(red->onGround, 0);
    EXPECT_GE(red->vy, 0); // it simply walks off
    Step(*red, 30);
    EXPECT_GT(red->y, TOP + 40);
}

TEST_F(LittleDollTest, ADollBumpingItsHeadDropsAwayAtATwentiethOfItsSpeed) {
    tile_area::Tile(5, 6) = 100; // a ceiling at y 224 above the doll
    LittleDoll* d = Doll(5, 0, 2);
    d->onGround = 0;
    d->landed = 1;
    d->vy = -600;
    d->y = d->prevY = 230;
    Step(*d);
    EXPECT_DOUBLE_EQ(d->vy, (-600 + 1100 * DT) * -0.05);
}

TEST_F(LittleDollTest, AJumpingInDollDropsWithoutWalkingUntilItLands) {
    MakeArea(20, 60);
    LittleDoll* d = Doll(5, 0, 4, 3);
    Step(*d);
    EXPECT_DOUBLE_EQ(d->vy, -300 + 680 * DT);
    EXPECT_EQ(d->x, 160);
    Step(*d, 120);
    EXPECT_EQ(d->vy, 660);
    EXPECT_EQ(d->x, 160);
    DeleteAllActors();
    SummonedLittleDoll* s = Doll<SummonedLittleDoll>(5, 0, 3, 3);
    Step(*s);
    EXPECT_DOUBLE_EQ(s->vy, -200 + 600 * DT);
    Step(*s, 120);
    EXPECT_EQ(s->vy, 650);
    EXPECT_EQ(s->x, 160);
}

TEST_F(LittleDollTest, AJumpingInDollOnABeltDriftsBeforeItLands) {
    for (int c = 0; c < 20; ++c) tile_area::Tile(c, FLOOR_ROW) = 211; // +135
    LittleDoll* d = Doll(5, 0, 3);
    d->y = d->prevY = TOP - 1; // a hair above the belt
    d->vy = 0;
    Step(*d);
    EXPECT_DOUBLE_EQ(d->x, 160 + 135 / 2.0 * DT);
}

TEST_F(LittleDollTest, AJumpingInDollVanishesAfter360TicksAndAStandingOneNever) {
    LittleDoll* d = Doll(5, 0, 5);
    d->lifeTicks = 360 - 0.5;
    Step(*d);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    const Effect* e = FirstEffectOf(EFFECT_DEFEAT);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->x, i32(d->x) + 8);
    EXPECT_EQ(e->y, i32(d->y) + 18);
    EXPECT_EQ(g_score, 0u);
    EXPECT_EQ(DroppedItems(), 0);
    DeleteAllActors();
    LittleDoll* s = Doll(5, 0, 2);
    s->lifeTicks = 5000;
    Step(*s);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 0);
    DeleteAllActors();
    SummonedLittleDoll* c = Doll<SummonedLittleDoll>(5, 0, 5);
    c->lifeTicks = 360 - 0.5;
    Step(*c);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 0); // the copy lives 420
    c->lifeTicks = 420 - 0.5;
    Step(*c);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
}

TEST_F(LittleDollTest, ASummonedRedDollNeverJumpsAtWalls) {
    for (int r = 2; r < FLOOR_ROW; ++r) tile_area::Tile(12, r) = 100;
    SummonedLittleDoll* d = Doll<SummonedLittleDoll>(9, 0, 3);
    int passes = 0;
    while (d->facing == 0 && passes++ < 200) {
        Step(*d);
        EXPECT_GE(d->vy, -200);
        if (d->landed) {
            EXPECT_GE(d->vy, 0);
        }
    }
    EXPECT_EQ(d->facing, 1);
    EXPECT_EQ(i32(d->x), 384 - 16);
}

TEST_F(LittleDollTest, TheSummonedCopyVanishesOnceTheBossIsBeaten) {
    g_bossDefeated = 1;
    SummonedLittleDoll* d = Doll<SummonedLittleDoll>(5, 0, 4);
    Step(*d);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_EQ(EffectsOf(EFFECT_DEFEAT), 1);
    EXPECT_EQ(g_score, 0u);
}

TEST_F(LittleDollTest, AnyHeroHitDefeatsADollAndCreatureShotsNever) {
    LittleDoll* d = Doll(5, 0, 1);
    EXPECT_EQ(d->TakeHit(3, SOURCE_ENEMY_SHOT), HIT_IGNORED);
    EXPECT_EQ(d->TakeHit(0, SOURCE_PLAYER_SHOT), HIT_DESTROYED);
    EXPECT_EQ(g_score, 100u);
    DeleteAllActors();
    SummonedLittleDoll* s = Doll<SummonedLittleDoll>(5, 0, 4);
    EXPECT_EQ(s->TakeHit(3, SOURCE_ENEMY_SHOT), HIT_IGNORED);
    EXPECT_EQ(s->TakeHit(1, SOURCE_PLAYER_ATTACK), HIT_DESTROYED);
    EXPECT_EQ(g_score, 200u);
}

} // namespace
