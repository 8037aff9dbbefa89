// The torch flower on small tile fixtures: its walk, pause and 29-drop spray, its turns at walls and
// ledges, its slow fall, its hits and frames.
#include "actors/torch_flower.h"

#include <cmath>
#include <vector>

#include "actors/brawler_fixture.h"
#include "platform/asset_manifest.h"
#include "world/shot_factory.h"

using namespace brawlers;

namespace {

// Every fire drop asked for, as the shot factory receives it.
struct Drop {
    i32 x, y;
    f64 vx, vy;
    f64 cycleTicks; // the flower's cycle when it was thrown
};
// DropRecord's constructor fills this while the flower steps, and SetUp empties it, so a test sees
// just its own drops in the order they were thrown.
std::vector<Drop> g_drops;
// Read inside DropRecord's constructor, while the flower is still in its pass, so a record carries
// the cycle value that triggered the throw. With no flower set it records 0.
const TorchFlower* g_sprayer = nullptr;

// Takes the place of the fire shot through the factory row: the constructor logs its arguments and
// the object then does nothing, so the drops cannot disturb the flower under test.
class DropRecord : public Shot {
  public:
    DropRecord(i32 slot, ShotType, i32 cx, i32 cy, f64 dropVX, f64 dropVY) {
        ringSlot = slot;
        lifetime = 1000;
        g_drops.push_back({cx, cy, dropVX, dropVY, g_sprayer ? g_sprayer->cycleTicks : 0});
    }
    void Update() override {}
    void OnHit(HitResult) override {}
    void Draw() override {}
};

class TorchFlowerTest : public BrawlerTest {
  protected:
    void SetUp() override {
        BrawlerTest::SetUp();
        ShotFactoryRow& row = g_shotFactory[SHOT_TORCH_FIRE - 1];
        // The factory table is global and outlives the test, so the maker found here is kept and
        // put back in TearDown; without that, later tests would get recording shots.
        savedMaker_ = row.make;
        row.make = Make<DropRecord>;
        g_drops.clear();
        g_cameraX = 320;
        g_cameraY = 240;
    }
    void TearDown() override {
        g_shotFactory[SHOT_TORCH_FIRE - 1].make = savedMaker_;
        g_sprayer = nullptr;
        BrawlerTest::TearDown();
    }
    // A flower on the floor at column 5: box (152, 298), its top's middle at x 176.
    TorchFlower* Flower(i32 variant, u8 side = 1, int column = 5) {
        TorchFlower* f =
            Place(SLOT, new TorchFlower(column * 32, STAND_ROW * 32, CONTACT_ENEMY, SLOT, side, variant));
        // The flower built last is the one whose cycle the drops record.
        g_sprayer = f;
        return f;
    }

  private:
    ShotMaker savedMaker_ = nullptr;
};

TEST_F(TorchFlowerTest, StandsCentredOverItsCellWithItsValues) {
    TorchFlower* f = Flower(0);
    // A 48-px box centred on a 32-px cell overhangs it by (48 - 32) / 2 = 8 px on each side.
    EXPECT_EQ(f->x, 160 - 8);
    EXPECT_EQ(f->prevX, 152);
    EXPECT_EQ(f->y, 288 + 32 - 22);
    EXPECT_EQ(f->w, 48);
    EXPECT_EQ(f->h, 22);
    EXPECT_EQ(f->formId, 7);
    EXPECT_EQ(f->score, 400);
    EXPECT_EQ(f->hp, 1);
    EXPECT_EQ(f->contactDamage, 2);
    EXPECT_EQ(f->vy, 0);
    EXPECT_EQ(f->variant, 0);
    EXPECT_GE(f->cycleTicks, 30);
    EXPECT_LE(f->cycleTicks, 120);
    EXPECT_EQ(f->cycleTicks, std::floor(f->cycleTicks));
    EXPECT_EQ(Flower(1)->variant, 1);
}

TEST_F(TorchFlowerTest, ACycleSprays29Drops7TicksApartFromTheMiddleOfItsTop) {
    TorchFlower* f = Flower(1);
    HeroCentredAt(600, 300); // on its right: faced at the restart
    // Starts 10 ticks short of the spray to skip the walk. At 0.9375 ticks a pass, the 11th pass
    // reaches 250.3125, the first value past 250, and throws drop 0.
    f->cycleTicks = 240;
    Step(*f);
    const f64 x = f->x;
    f64 last = f->cycleTicks;
    // The count grows from pass to pass, so a fall in it marks the restart and the loop covers
    // exactly one spray.
    while (f->cycleTicks >= last) {
        last = f->cycleTicks;
        Step(*f);
        ASSERT_DOUBLE_EQ(f->x, x); // a standing flower never moves by itself
    }
    ASSERT_EQ(g_drops.size(), 29u);
    for (size_t k = 0; k < g_drops.size(); ++k) {
        SCOPED_TRACE(k);
        const Drop& d = g_drops[k];
        EXPECT_EQ(d.x, i32(f->x) + 24);
        EXPECT_EQ(d.y, i32(f->y));
        EXPECT_GE(d.vx, -80);
        EXPECT_LE(d.vx, 80);
        EXPECT_GE(d.vy, -580);
        EXPECT_LE(d.vy, -530);
        EXPECT_EQ(d.vy, std::floor(d.vy));
        // The k-th drop goes in the first pass past 250 + 7k ticks.
        EXPECT_GT(d.cycleTicks, 250 + 7.0 * k);
        // One pass adds TICKS_PER_PASS, so the first value past a threshold cannot overshoot it by
        // more. Drop 1, due past 257, goes at 257.8125, because the pass before it stood at
        // 256.875.
        EXPECT_LE(d.cycleTicks, 250 + 7.0 * k + TICKS_PER_PASS);
    }
    // The restart: a new walk of 0 .. 90 ticks, turned to the hero.
    EXPECT_LE(f->cycleTicks, 90);
    EXPECT_EQ(f->sprayCount, 0);
    EXPECT_EQ(f->facing, 0);
}

TEST_F(TorchFlowerTest, ALongPassIsMadeUpOneDropAPassAndDropsOutOfViewStillCount) {
    TorchFlower* f = Flower(1);
    f->cycleTicks = 270; // three drops are due at once
    // The cycle moves on to 270.9375, past 250, 257 and 264 but short of 271, and still a single
    // drop goes; the count catches up over later passes.
    Step(*f);
    EXPECT_EQ(f->sprayCount, 1);
    Step(*f);
    EXPECT_EQ(f->sprayCount, 2);
    g_cameraX = 2000; // the drops start too far from the camera to be made
    Step(*f);
    EXPECT_EQ(f->sprayCount, 3);
    // Three counted but two recorded: sprayCount advances even when the factory makes no shot.
    EXPECT_EQ(g_drops.size(), 2u);
}

TEST_F(TorchFlowerTest, TheWalkerWalksOnlyBefore220TicksAndPausesUntil250) {
    TorchFlower* f = Flower(0, 0);
    f->cycleTicks = 100;
    // 64 passes make one second. The cycle runs from 100 to 160, below 220 throughout, so 50 px/s
    // gives the full 50 px.
    Step(*f, 64); // 60 ticks
    EXPECT_DOUBLE_EQ(f->x, 152 + 50);
    EXPECT_DOUBLE_EQ(f->walkAnimTicks, 240);
    f->cycleTicks = 220;
    const f64 x = f->x;
    // 30 passes add 28.125 ticks and end at 248.125, inside the pause and short of the first drop.
    Step(*f, 30);
    EXPECT_DOUBLE_EQ(f->x, x);
    EXPECT_TRUE(g_drops.empty());
}

TEST_F(TorchFlowerTest, TurnsAtAWallAndAtACellEdgeWithoutGroundButAOneWayFloorIsGround) {
    const struct {
        const char* name;
        u8 wall, oneWay;
        i32 edge; // the right edge of the box (x + 48) where it turns
    } cases[] = {
        {"wall from x 256", 1, 0, 256},
        {"floor ends at x 288", 0, 0, 288 - 1},
        {"a one-way cell carries on to x 320", 0, 1, 320 - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tile_area::FillRow(FLOOR_ROW, 0);
        for (int col = 0; col < 9; ++col) tile_area::Tile(col, FLOOR_ROW) = SOLID;
        // The cases share one area, so this cell has to be emptied again after the wall case.
        tile_area::Tile(8, STAND_ROW) = c.wall ? SOLID : 0;
        if (c.oneWay) tile_area::Tile(9, FLOOR_ROW) = ONE_WAY;
        TorchFlower* f = Flower(0, 0);
        // Leaves the whole walk available: the longest way, about 119 px at 50 px/s, takes some
        // 143 ticks, so the turn comes before walking stops at 220.
        f->cycleTicks = 0;
        int passes = 0;
        while (f->facing == 0 && passes++ < 300) Step(*f);
        ASSERT_EQ(f->facing, 1);
        // A pass moves 0.78125 px, so the edge seldom sits on a whole number. Where the floor ends
        // at 288 the turn comes with the edge at 287.5, which truncates to 287.
        EXPECT_EQ(i32(f->x) + 48, c.edge);
        EXPECT_EQ(f->onGround, 1);
    }
}

TEST_F(TorchFlowerTest, OnASingleCellWithDropsOnBothSidesItEndsFacingLeft) {
    tile_area::FillRow(FLOOR_ROW, 0);
    tile_area::Tile(5, FLOOR_ROW) = SOLID;
    TorchFlower* f = Flower(1, 0);
    f->cycleTicks = 0;
    // The box spans x 152 to 200 over a cell from 160 to 192, so it overhangs on both sides and
    // one pass finds both supports missing.
    Step(*f);
    EXPECT_EQ(f->supportLeft, 0);
    EXPECT_EQ(f->supportRight, 0);
    EXPECT_EQ(f->facing, 1);
}

TEST_F(TorchFlowerTest, InTheAirItSinksAtMost150PxASecondAndRestartsAPastCycle) {
    MakeArea(40, 60);
    TorchFlower* f = Flower(0, 0, 5);
    f->y = f->prevY = 100;
    f->onGround = 0;
    f->cycleTicks = 300; // in the spray
    Step(*f);
    EXPECT_GE(f->cycleTicks, 30);
    EXPECT_LE(f->cycleTicks, 120);
    EXPECT_DOUBLE_EQ(f->vy, 380 * DT);
    EXPECT_DOUBLE_EQ(f->airAnimTicks, 240 * DT);
    const f64 x = f->x;
    // Each pass adds 5.9375 px/s, so the 150 limit is met in the 26th pass, well within these 41.
    // The cycle stays below 220 meanwhile, when a walker on the ground would have moved.
    Step(*f, 40);
    EXPECT_EQ(f->vy, 150);
    EXPECT_DOUBLE_EQ(f->x, x); // no walking in the air
    EXPECT_TRUE(g_drops.empty());
}

TEST_F(TorchFlowerTest, CreatureShotsPassThroughAndAnyHeroHitDestroysIt) {
    TorchFlower* f = Flower(0);
    EXPECT_EQ(Hit(*f, 2, 1, SOURCE_ENEMY_SHOT), HIT_IGNORED);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 0);
    EXPECT_EQ(Hit(*f, 3, 0, SOURCE_PLAYER_SHOT), HIT_DESTROYED);
    EXPECT_EQ(g_score, 400u);
    ASSERT_EQ(Effects(EFFECT_DEFEAT).size(), 1u);
    EXPECT_EQ(Effects(EFFECT_DEFEAT)[0].x, 152 + 24);
    EXPECT_EQ(Effects(EFFECT_DEFEAT)[0].y, 298 + 11);
}

TEST_F(TorchFlowerTest, DrawsTheSameFrameEitherWayByCycleAirAndWalk) {
    DrawRecorder rec({PIC_CHARSET_13});
    TorchFlower f(96, 200, CONTACT_ENEMY, 0, 1, 0);
    f.x = 100.9; // drawn from (100, 210)
    // The first and sixth rows share a walk count of 10 but differ in frame: on the ground, a
    // cycle past 220 decides before the walk count. The taller pause frame needs the larger lift,
    // as -17 + 40 and -9 + 32 both put its bottom edge at 23.
    const struct {
        f64 cycle;
        u8 onGround;
        f64 air, walk;
        SysRect rect;
        i32 dy;
    } cases[] = {
        {221, 1, 0, 10, {320, 312, 384, 352}, -17}, {100, 0, 24, 0, {320, 112, 384, 152}, -9},
        {100, 0, 30, 0, {320, 232, 384, 272}, -9},  {100, 0, 74, 0, {320, 272, 384, 312}, -9},
        {100, 1, 0, 0, {320, 40, 384, 72}, -9},     {100, 1, 0, 10, {320, 0, 384, 32}, -9},
        {100, 1, 0, 80, {320, 40, 384, 72}, -9},    {100, 1, 0, 60, {320, 80, 384, 112}, -9},
    };
    for (const auto& c : cases) {
        for (u8 facing : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.cycle << " " << c.air << " " << c.walk);
            g_sysRecord.Clear();
            f.facing = facing;
            f.cycleTicks = c.cycle;
            f.onGround = c.onGround;
            f.airAnimTicks = c.air;
            f.walkAnimTicks = c.walk;
            f.Draw();
            const SysBlitRecord* b = DrawRecorder::Only();
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->rect.top, c.rect.top);
            EXPECT_EQ(b->rect.bottom, c.rect.bottom);
            EXPECT_EQ(b->rect.left, 320);
            EXPECT_EQ(b->rect.right, 384);
            EXPECT_EQ(b->x, 100 - 8);
            EXPECT_EQ(b->y, 210 + c.dy);
        }
    }
}

} // namespace
