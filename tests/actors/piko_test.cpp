// The Piko, the ceiling Piko and their thrown head on small tile fixtures: the sighting, the throw
// in its pass, the walk with and without the head, the turns, belts, the head's flight and bursting,
// the hits and the frames.
#include "actors/piko.h"

#include <algorithm>

#include "actors/brawler_fixture.h"
#include "platform/asset_manifest.h"

using namespace brawlers;

namespace {

constexpr int HEAD_SLOT = STAGE_SPAWN_ENTRIES; // the first run-time entry

class PikoTest : public BrawlerTest {
  protected:
    void SetUp() override {
        BrawlerTest::SetUp();
        // With the cursor on this entry, the first actor spawned during a test lands there, which
        // is where Head() looks.
        g_spawnCursor = HEAD_SLOT;
    }
    // A Piko on the floor at the column: box (column x 32, 300), centre (column x 32 + 12, 310).
    Piko* Walker(u8 side, int column = 5) {
        return Place(SLOT, new Piko(column * 32, STAND_ROW * 32, CONTACT_ENEMY, SLOT, side));
    }
    // A ceiling Piko in the cell under a ceiling along row 5 (its underside at y 192).
    PikoCeiling* Hanger(u8 side, int column = 5) {
        // The helper lays the ceiling itself. The Piko starts at the bottom of the cell below it,
        // 12 px short of touching.
        tile_area::FillRow(5, SOLID);
        return Place(SLOT, new PikoCeiling(column * 32, 6 * 32, CONTACT_ENEMY, SLOT, side));
    }
    // The result is null as long as the entry holds no live head, and also if it holds an actor of
    // another type.
    static EnemyPikoHead* Head() { return dynamic_cast<EnemyPikoHead*>(LiveActor(HEAD_SLOT)); }
};

TEST_F(PikoTest, BothPikosStandOnTheirCellWithTheirValues) {
    Piko* p = Walker(1);
    EXPECT_EQ(p->x, 160);
    EXPECT_EQ(p->y, 288 + 32 - 20);
    EXPECT_EQ(p->w, 24);
    EXPECT_EQ(p->h, 20);
    EXPECT_EQ(p->formId, 11);
    EXPECT_EQ(p->score, 100);
    EXPECT_EQ(p->hp, 1);
    EXPECT_EQ(p->contactDamage, 2);
    EXPECT_EQ(p->vy, 200);
    EXPECT_EQ(p->hasHead, 1);
    PikoCeiling* c = Hanger(0);
    EXPECT_EQ(c->y, 192 + 32 - 20);
    // The ceiling Piko's gravity points up, so its starting speed is the walking Piko's with the
    // sign changed.
    EXPECT_EQ(c->vy, -200);
    EXPECT_EQ(c->formId, 11);
}

TEST_F(PikoTest, SightsAHeroCloserThan192PxOnAnySide) {
    // The distance counts in a straight line and not per axis: the two diagonal rows lie on either
    // side of 192^2 = 36864.
    const struct {
        f64 dx, dy;
        bool throws;
        u8 facing;
    } cases[] = {
        {191, 0, true, 0},    {192, 0, false, 0}, {-191, 0, true, 1},
        {0, -191, true, 0},   {0, 192, false, 0}, {135, 135, true, 0}, // 2 x 135^2 = 36450
        {136, 136, false, 0},                                          // 2 x 136^2 = 36992
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        // It starts out facing the wrong way, so the check below proves that the sighting turns
        // it. A hero straight above makes it face right.
        Piko* p = Walker(1 - c.facing);
        HeroCentredAt(172 + c.dx, 310 + c.dy);
        Step(*p);
        EXPECT_EQ(p->throwing, c.throws ? 1 : 0);
        if (c.throws) {
            EXPECT_EQ(p->facing, c.facing);
        }
    }
    Piko* headless = Walker(1);
    // The hero is only 50 px away, so the missing head alone is what prevents the throw.
    headless->hasHead = 0;
    HeroCentredAt(172 + 50, 310);
    Step(*headless);
    EXPECT_EQ(headless->throwing, 0);
}

// At 16 ms a pass (0.96 ticks) the head leaves in the 11th pass of the throw and the Piko walks
// again after the 18th.
TEST_F(PikoTest, TheHeadLeavesInThe11thPassAndThePikoWalksOnAfterThe18th) {
    HearSounds();
    // The pass numbers in the loop hold for this frame length, not for the fixture's usual pass.
    g_frameSeconds = 0.016f;
    Piko* p = Walker(1);
    HeroCentredAt(172 + 150, 310);
    for (int pass = 1; pass <= 18; ++pass) {
        Step(*p);
        SCOPED_TRACE(pass);
        EXPECT_DOUBLE_EQ(p->x, 160); // standing
        EXPECT_EQ(Head() != nullptr, pass >= 11);
        // The Piko loses its head in the same pass in which the thrown one appears, so there are
        // not two heads at once.
        EXPECT_EQ(p->hasHead, pass < 11 ? 1 : 0);
        EXPECT_EQ(p->throwing, pass < 18 ? 1 : 0);
    }
    EnemyPikoHead* h = Head();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(g_spawnTable[HEAD_SLOT].code, OBJ_ENEMY_PIKO_HEAD_V1); // thrown facing right
    // Centred 2 px above the middle of the top edge.
    EXPECT_DOUBLE_EQ(h->x + 15, i32(p->x) + 12);
    EXPECT_DOUBLE_EQ(h->y + 10, i32(p->y) - 2);
    // Only the Piko has been stepped so far, so the head still has its launch speed, untouched by
    // gravity.
    EXPECT_EQ(h->vx, 180);
    EXPECT_EQ(h->vy, -320);
    EXPECT_EQ(Played(SND_OTHER01), 1);
    Step(*p);
    // The frame time is a float, and 0.016f is not exactly 0.016. Widening that same float keeps
    // the comparison exact.
    EXPECT_DOUBLE_EQ(p->x, 160 + 87 * f64(0.016f));
    // It never throws again.
    Step(*p, 100);
    EXPECT_EQ(p->throwing, 0);
}

TEST_F(PikoTest, WithNoRoomForTheHeadThePikoIsHeadlessAllTheSame) {
    // The entry is marked as busy without an object behind it, so the spawn fails while the throw
    // runs its course.
    g_spawnTable[HEAD_SLOT].active = 1; // the next run-time entry is busy
    Piko* p = Walker(1);
    HeroCentredAt(172 - 100, 310);
    Step(*p, 20);
    EXPECT_EQ(p->hasHead, 0);
    EXPECT_EQ(g_spawnTable[HEAD_SLOT].object, nullptr);
    // The mark was set by hand and is taken back by hand.
    g_spawnTable[HEAD_SLOT].active = 0;
}

TEST_F(PikoTest, TurnsAtWallsAndAtLedgesButNotWhileThrowing) {
    tile_area::FillRow(FLOOR_ROW, 0);
    for (int c = 0; c < 9; ++c) tile_area::Tile(c, FLOOR_ROW) = SOLID; // the floor ends at x 288
    // For a walking Piko a one-way tile counts as floor, so it walks past x 288 and turns at 320.
    tile_area::Tile(9, FLOOR_ROW) = ONE_WAY;                           // one more cell of floor
    Piko* p = Walker(0);
    int passes = 0;
    while (p->facing == 0 && passes++ < 300) Step(*p);
    // The probe looks one pixel past the 24 px box, so the Piko turns before any part of it hangs
    // over the edge.
    EXPECT_EQ(i32(p->x) + 24 + 1, 320);    // the probe beyond the right edge found no floor
    tile_area::Tile(2, STAND_ROW) = SOLID; // a wall up to x 96
    while (p->facing == 1 && passes++ < 600) Step(*p);
    EXPECT_EQ(i32(p->x), 96);
    // Throwing at the edge, it does not turn.
    Piko* thrower = Walker(0, 8);
    thrower->x = thrower->prevX = 296; // on the one-way cell, the probe beyond it
    // The hero is 92 px to the right and 60 px up, about 110 px away, so the throw begins in this
    // pass.
    HeroCentredAt(400, 250);
    Step(*thrower);
    EXPECT_EQ(thrower->throwing, 1);
    // The missing floor is noticed, but the turn it would cause is held back during the throw.
    EXPECT_EQ(thrower->supportRight, 0);
    EXPECT_EQ(thrower->facing, 0);
}

TEST_F(PikoTest, ABeltMovesItAtHalfSpeedAlsoWhileItThrows) {
    tile_area::FillRow(FLOOR_ROW, 173); // +90
    Piko* p = Walker(1);
    HeroCentredAt(172 - 100, 310);
    Step(*p);
    ASSERT_EQ(p->throwing, 1);
    const f64 x = p->x;
    Step(*p, 4);
    // A throwing Piko does not walk, so these 2.8125 px come from the belt alone, at 45 of its 90
    // px/s.
    EXPECT_DOUBLE_EQ(p->x, x + 4 * 45 * DT);
}

TEST_F(PikoTest, TheCeilingPikoFallsUpToItsCeilingAndThrowsItsHeadWithGravityReversed) {
    PikoCeiling* c = Hanger(0);
    // Here onGround means resting against the ceiling. The assertion inside the loop catches a
    // Piko that rises into the tile.
    while (!c->onGround || c->y > 192.9) {
        Step(*c);
        ASSERT_GE(c->y, 192);
    }
    EXPECT_EQ(i32(c->y), 192);
    // The hero is placed from where the Piko is now, as it may have walked while rising.
    HeroCentredAt(i32(c->x) + 12 + 100, 250);
    Step(*c, 11);
    EnemyPikoHead* h = Head();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(g_spawnTable[HEAD_SLOT].code, OBJ_ENEMY_PIKO_HEAD_V3);
    // Centred 8 px above the middle of its bottom edge.
    EXPECT_DOUBLE_EQ(h->y + 10, i32(c->y) + 20 - 8);
    // The sign is the reverse of a floor throw: the head first flies down, then its gravity pulls
    // it up.
    EXPECT_EQ(h->vy, 320);
    EXPECT_EQ(h->fallsDown, 0);
}

TEST_F(PikoTest, TheCeilingPikoTurnsWhereTheCeilingEndsAndFallsUpwardWithoutIt) {
    MakeArea(40, 15);
    for (int col = 0; col < 9; ++col) tile_area::Tile(col, 5) = SOLID; // the ceiling ends at x 288
    // Unlike a walking Piko, which takes a one-way tile as floor, this one turns in front of it.
    tile_area::Tile(9, 5) = ONE_WAY;                                   // a one-way floor is no ceiling
    PikoCeiling* c = Place(SLOT, new PikoCeiling(5 * 32, 6 * 32, CONTACT_ENEMY, SLOT, 0));
    int passes = 0;
    while (c->facing == 0 && passes++ < 400) Step(*c);
    EXPECT_EQ(i32(c->x) + 24 + 1, 288);
    // With these four cells gone there is nothing above the Piko from x 160 to 288, where it now
    // stands.
    tile_area::Tile(5, 5) = 0;
    tile_area::Tile(6, 5) = 0;
    tile_area::Tile(7, 5) = 0;
    tile_area::Tile(8, 5) = 0;
    Step(*c, 3);
    EXPECT_EQ(c->onGround, 0);
    // Of the three passes the first still has the starting speed, and the other two add 9.375 px/s
    // upward each.
    EXPECT_DOUBLE_EQ(c->vy, -200 - 2 * 600 * DT);
    Step(*c, 200);
    // 200 passes are far more than the 54 it takes to get from -200 to the limit.
    EXPECT_EQ(c->vy, -700);
}

TEST_F(PikoTest, TheHeadFliesInAnArcAndBurstsOnTheFirstTileItTouchesForNoPoints) {
    HearSounds();
    SpawnActor(300, 250, OBJ_ENEMY_PIKO_HEAD_V0, 0);
    EnemyPikoHead* h = Head();
    ASSERT_NE(h, nullptr);
    // SpawnActor gets the centre of the 30 x 20 head, so the corner is 15 px left of it and 10 px
    // above.
    EXPECT_EQ(h->x, 300 - 15);
    EXPECT_EQ(h->y, 250 - 10);
    EXPECT_EQ(h->w, 30);
    EXPECT_EQ(h->h, 20);
    EXPECT_EQ(h->formId, 0);
    EXPECT_EQ(h->contactDamage, 1);
    EXPECT_EQ(h->vx, -180);
    EXPECT_EQ(h->facing, 1);
    EXPECT_EQ(Played(SND_OTHER01), 1);
    f64 top = h->y;
    // The head marks its entry as defeated when it bursts. The checks after the loop still read
    // the head, so they rely on the object outliving that mark.
    while (g_spawnTable[HEAD_SLOT].defeated == 0) {
        Step(*h);
        top = std::min(top, h->y);
    }
    // About 85 px up (320^2 / 1200) before it falls to the floor.
    EXPECT_GT(240 - top, 80);
    EXPECT_LT(240 - top, 86);
    EXPECT_EQ(i32(h->y) + 20, 320); // on the floor
    ASSERT_EQ(Effects(EFFECT_EXPLOSION).size(), 1u);
    EXPECT_EQ(Effects(EFFECT_EXPLOSION)[0].x, i32(h->x) + 15);
    EXPECT_EQ(g_score, 0u);
}

TEST_F(PikoTest, ShotDownTheHeadGives100PointsAndNoLoot) {
    HearSounds();
    SpawnActor(300, 250, OBJ_ENEMY_PIKO_HEAD_V2, 0);
    EnemyPikoHead* h = Head();
    ASSERT_NE(h, nullptr);
    // This is a head from a ceiling Piko, but it takes hits like one thrown from the floor.
    EXPECT_EQ(h->fallsDown, 0);
    EXPECT_EQ(Hit(*h, 5, 1, SOURCE_ENEMY_SHOT), HIT_IGNORED);
    EXPECT_EQ(Hit(*h, 5, 1, SOURCE_PLAYER_SHOT), HIT_DESTROYED);
    EXPECT_EQ(g_score, 100u);
    EXPECT_EQ(Effects(EFFECT_EXPLOSION).size(), 1u);
    EXPECT_EQ(DroppedItems(), 0);
    // The head shows the same explosion as a Piko but does not play the Piko's burst sound.
    EXPECT_EQ(Played(SND_BURST_D), 0);
}

TEST_F(PikoTest, AHeroHitBurstsThePikoWithItsPointsSoundAndLoot) {
    HearSounds();
    Piko* p = Walker(1);
    EXPECT_EQ(Hit(*p, 2, 1, SOURCE_ENEMY_SHOT), HIT_IGNORED);
    EXPECT_EQ(Hit(*p, 101, 0, SOURCE_PLAYER_ATTACK), HIT_DESTROYED);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_EQ(g_score, 100u);
    ASSERT_EQ(Effects(EFFECT_EXPLOSION).size(), 1u);
    // The explosion sits at the centre of the 24 x 20 box: 160 + 12 and 300 + 10.
    EXPECT_EQ(Effects(EFFECT_EXPLOSION)[0].x, 172);
    EXPECT_EQ(Effects(EFFECT_EXPLOSION)[0].y, 310);
    EXPECT_EQ(Played(SND_BURST_D), 1);
}

TEST_F(PikoTest, DrawsItsFramesTheCeilingPikoHangingFromItsBox) {
    DrawRecorder rec({PIC_CHARSET_5, PIC_SPRITES_1});
    Piko p(96, 200, CONTACT_ENEMY, 0, 1);
    PikoCeiling c(96, 200, CONTACT_ENEMY, 0, 1);
    p.x = c.x = 100.5; // drawn from (100, 212)
    // The throwing frames are 64 px wide and change with throwTicks. Their offset is -30 facing
    // left and -12 facing right, while the 48 px walking frames are centred by -12 either way.
    const struct {
        u8 throwing;
        f64 throwTicks;
        u8 hasHead, onGround, facing;
        f64 walk;
        SysRect rect;
        i32 dx;
    } cases[] = {
        {1, 5, 1, 1, 1, 0, {96, 0, 160, 40}, -30},      {1, 7, 0, 1, 0, 0, {256, 40, 320, 80}, -12},
        {1, 11, 0, 1, 1, 0, {96, 80, 160, 120}, -30},   {0, 0, 1, 0, 1, 0, {48, 40, 96, 80}, -12},
        {0, 0, 1, 1, 0, 14, {160, 0, 208, 40}, -12},    {0, 0, 1, 1, 1, 50, {0, 40, 48, 80}, -12},
        {0, 0, 0, 1, 0, 35, {160, 200, 208, 240}, -12}, {0, 0, 0, 0, 0, 0, {208, 160, 256, 200}, -12},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "throw " << k.throwTicks << " walk " << k.walk);
        // Both kinds go through the same table. An Actor pointer is enough for drawing, but the
        // fields have to be set on the concrete objects.
        for (Actor* a : {static_cast<Actor*>(&p), static_cast<Actor*>(&c)}) {
            const bool ceiling = a == &c;
            if (ceiling) {
                c.throwing = k.throwing, c.throwTicks = k.throwTicks, c.hasHead = k.hasHead;
                c.onGround = k.onGround, c.facing = k.facing, c.walkAnimTicks = k.walk;
            } else {
                p.throwing = k.throwing, p.throwTicks = k.throwTicks, p.hasHead = k.hasHead;
                p.onGround = k.onGround, p.facing = k.facing, p.walkAnimTicks = k.walk;
            }
            g_sysRecord.Clear();
            a->Draw();
            const SysBlitRecord* b = DrawRecorder::Only();
            ASSERT_NE(b, nullptr);
            // The ceiling Piko's pictures lie 256 px further down the sheet in the same
            // arrangement.
            const i32 lower = ceiling ? 256 : 0;
            EXPECT_EQ(b->rect.left, k.rect.left);
            EXPECT_EQ(b->rect.top, k.rect.top + lower);
            EXPECT_EQ(b->rect.right, k.rect.right);
            EXPECT_EQ(b->rect.bottom, k.rect.bottom + lower);
            EXPECT_EQ(b->x, 100 + k.dx);
            // The picture is 40 px high and the box 20. Shifted up by 20 its bottom meets the
            // floor Piko's feet, and unshifted its top meets the ceiling.
            EXPECT_EQ(b->y, 212 + (ceiling ? 0 : -20));
        }
    }
    const struct {
        i32 variant;
        SysRect rect;
    } heads[] = {{0, {256, 128, 288, 160}},
                 {1, {256, 160, 288, 192}},
                 {2, {320, 128, 352, 160}},
                 {3, {320, 160, 352, 192}}};
    for (const auto& k : heads) {
        // The head is built from its centre, so its box starts at (185, 190).
        EnemyPikoHead h(200, 200, CONTACT_ENEMY, 0, k.variant);
        g_sysRecord.Clear();
        h.Draw();
        const SysBlitRecord* b = DrawRecorder::Only();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->rect.left, k.rect.left);
        EXPECT_EQ(b->rect.top, k.rect.top);
        // The 32 px square picture is centred on the 30 x 20 box, 1 px to the left and 6 px up.
        EXPECT_EQ(b->x, 185 - 1);
        EXPECT_EQ(b->y, 190 - 6);
    }
}

} // namespace
