// The shots and items with the stage world's own factories, ring, effects and pickup list.
#include <typeinfo>

#include "actors/object_fixture.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "shots/chip_cross_key.h"
#include "shots/heart_soul.h"
#include "shots/thrown_shots.h"
#include "world/box_move.h"

using namespace objects;

namespace {

class ShotsInWorldTest : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        g_cameraX = 320;
        g_cameraY = 240;
    }
    // The shot SpawnShot made last.
    Shot* Latest() { return g_shotRing[g_shotCursor].shot; }
};

TEST_F(ShotsInWorldTest, SpawnShotMakesTheThrownShotsAndPlaysNothingForOthers) {
    const struct {
        ShotType type;
        const std::type_info& cls;
    } rows[] = {{SHOT_BONE, typeid(BoneShot)},
                {SHOT_STONE, typeid(StoneShot)},
                {SHOT_STONE_SHARD, typeid(StoneShardShot)},
                {SHOT_BOOMERANG, typeid(BoomerangShot)},
                {SHOT_FIRE_TRAP, typeid(FireTrapShot)}};
    for (const auto& r : rows) {
        SpawnShot(r.type, 300, 200, 10, 20, 1, 7);
        ASSERT_NE(Latest(), nullptr);
        EXPECT_EQ(typeid(*Latest()), r.cls);
        EXPECT_EQ(Latest()->owner, 1);
        EXPECT_EQ(Latest()->ringSlot, i32(g_shotCursor));
    }
    EXPECT_EQ(static_cast<BoomerangShot*>(g_shotRing[g_shotCursor - 1].shot)->thrower, 7);
}

TEST_F(ShotsInWorldTest, AnEndingShowsOneEffect) {
    tile_area::FillRow(10, 100);
    SpawnShot(SHOT_BONE, 300, 300, 0, 300, 1, 0);
    const int slot = i32(g_shotCursor);
    Shot* bone = Latest();
    StepShot(*bone, 3);
    ASSERT_TRUE(Marked(slot));
    EXPECT_EQ(EffectsOf(EFFECT_SHOT_POP), 1);
    bone->OnHit(HIT_SOLID); // ended already: no second effect
    bone->OnHit(HIT_REPELLED);
    EXPECT_EQ(EffectsOf(EFFECT_SHOT_POP), 1);
    EXPECT_EQ(EffectsOf(EFFECT_REPEL_BONE), 0);
    UpdateShots();
    EXPECT_EQ(g_shotRing[slot].shot, nullptr);
    EXPECT_EQ(g_playerShotCount, 0);
}

// A hero stone falling at 1600 px/s onto a floor: the first shard flies up at 746 to 1017 px/s,
// the other two at 610 to 882 px/s, all from the stone's centre.
TEST_F(ShotsInWorldTest, AStoneLandingThrowsItsShardsUpward) {
    tile_area::FillRow(10, 100);
    for (int run = 0; run < 20; ++run) {
        DeleteAllShots();
        SpawnShot(SHOT_STONE, 300, 300, 0, 1600, 1, 0);
        const int stone = i32(g_shotCursor);
        Shot* s = Latest();
        s->vy = 1600 - 1200 * DT; // at the cap after this pass's gravity
        StepShot(*s, 2);
        ASSERT_TRUE(Marked(stone));
        const f64 cx = i32(s->x + 8), cy = i32(s->y + 8);
        for (int k = 1; k <= 3; ++k) {
            const Shot* shard = g_shotRing[(stone + k) % SHOT_RING_SIZE].shot;
            ASSERT_NE(shard, nullptr);
            EXPECT_EQ(typeid(*shard), typeid(StoneShardShot));
            EXPECT_EQ(shard->owner, 1);
            EXPECT_EQ(shard->x + 5, cx);
            EXPECT_EQ(shard->y + 5, cy);
            EXPECT_LE(shard->vy, k == 1 ? -746 : -610);
            EXPECT_GE(shard->vy, k == 1 ? -1017 : -882);
            EXPECT_EQ(shard->vy, i32(shard->vy)); // truncated before it was passed
        }
    }
}

TEST_F(ShotsInWorldTest, AStoneMeetingAPlatformBurstsTenPixelsAboveItsCentre) {
    SpawnShot(SHOT_STONE, 300, 200, 0, 100, 0, 0);
    const int stone = i32(g_shotCursor);
    Shot* s = Latest();
    s->OnHit(HIT_SOLID);
    EXPECT_TRUE(Marked(stone));
    const Shot* shard = g_shotRing[stone + 1].shot;
    ASSERT_NE(shard, nullptr);
    EXPECT_EQ(shard->y + 5, 200 - 10);
    EXPECT_EQ(shard->owner, 0);
    s->OnHit(HIT_SOLID); // once
    EXPECT_EQ(g_shotRing[stone + 4].shot, nullptr);
}

TEST_F(ShotsInWorldTest, AnEnemyStoneBurstingOutsideTheCameraWindowMakesNoShards) {
    SpawnShot(SHOT_STONE, 300, 200, 0, 100, 0, 0);
    const int stone = i32(g_shotCursor);
    Shot* s = Latest();
    g_cameraX = 320 + 400; // the stone now lies 420 px left of the centre
    s->OnHit(HIT_SOLID);
    EXPECT_TRUE(Marked(stone));
    EXPECT_EQ(g_shotRing[stone + 1].shot, nullptr);
}

TEST_F(ShotsInWorldTest, ABoomerangAtAWallShowsItsSparkOnce) {
    tile_area::FillColumn(12, 100); // from x 384
    SpawnShot(SHOT_BOOMERANG, 340, 200, 600, 0, 1, -1);
    const int slot = i32(g_shotCursor);
    for (int i = 0; i < 20 && !Marked(slot); ++i) StepShot(*Latest());
    ASSERT_TRUE(Marked(slot));
    EXPECT_EQ(EffectsOf(EFFECT_SPARK), 1);
    EXPECT_EQ(EffectsOf(EFFECT_BOOMERANG), 1);
    Latest()->OnHit(HIT_SOLID);
    EXPECT_EQ(EffectsOf(EFFECT_SPARK), 1);
}

TEST_F(ShotsInWorldTest, TheItemFactoryMakesEveryItemClass) {
    const struct {
        i32 code;
        const std::type_info& cls;
    } rows[] = {{OBJ_G_CHIP, typeid(GChip)},
                {OBJ_SILVER_CROSS, typeid(SilverCross)},
                {OBJ_GREAT_CROSS, typeid(GreatCross)},
                {OBJ_HEART, typeid(Heart)},
                {OBJ_BIG_HEART, typeid(BigHeart)},
                {OBJ_SOUL, typeid(Soul)},
                {OBJ_KEY_1, typeid(Key)},
                {OBJ_KEY_6, typeid(Key)},
                {OBJ_FIXED_SOUL, typeid(FixedSoul)}};
    for (const auto& r : rows) {
        Pickup* p = CreatePickup(4, r.code, 112, 144, 0, 0);
        ASSERT_NE(p, nullptr) << r.code;
        EXPECT_EQ(typeid(*p), r.cls) << r.code;
        EXPECT_EQ(p->listIndex, 4);
        if (r.code == OBJ_KEY_6) {
            EXPECT_EQ(static_cast<Key*>(p)->keyNumber, 5);
        }
        delete p;
    }
}

TEST_F(ShotsInWorldTest, OnlyOneItemIsCollectedPerPassTheLowerEntryFirst) {
    g_playerX = 100;
    g_playerY = 100;
    g_playerWidth = 16;
    g_playerHeight = 30;
    g_playerCenterX = 108;
    g_playerCenterY = 115;
    g_pickupList[7] = {OBJ_SOUL, 3, 3, CreatePickup(7, OBJ_SOUL, 108, 110, 0, 0)};
    g_pickupList[4] = {OBJ_FIXED_SOUL, 3, 3, CreatePickup(4, OBJ_FIXED_SOUL, 108, 110, 0, 0)};
    CollectPickups();
    EXPECT_EQ(g_pickupList[4].object, nullptr);
    EXPECT_NE(g_pickupList[7].object, nullptr);
    EXPECT_EQ(g_soulCount, 1u);
    EXPECT_EQ(EffectsOf(EFFECT_SOUL), 1);
    CollectPickups();
    EXPECT_EQ(g_pickupList[7].object, nullptr);
    EXPECT_EQ(g_soulCount, 2u);
}

// A bone that bounced past its shortened life is ended by the next ring pass.
TEST_F(ShotsInWorldTest, ABounceShortensTheLifeThatTheRingAges) {
    SpawnShot(SHOT_BONE, 300, 200, 0, 0, 1, 0);
    const int slot = i32(g_shotCursor);
    Shot* bone = Latest();
    bone->age = 150;
    bone->OnHit(HIT_HURT); // 180 -> 144
    EXPECT_EQ(bone->lifetime, 144);
    UpdateShots();
    EXPECT_EQ(g_shotRing[slot].shot, nullptr);
    EXPECT_EQ(g_playerShotCount, 0);
}

// A hero bone through a breakable block: the block breaks with its 50 points, the bone ends there
// and keeps its unswept position for the pass.
TEST_F(ShotsInWorldTest, ABoneBreaksABlockAndEndsOnIt) {
    tile_area::Tile(10, 6) = 159; // breakable, no loot
    SpawnShot(SHOT_BONE, 300, 208, 600, 0, 1, 0);
    const int slot = i32(g_shotCursor);
    UpdateShots(); // 9.4 px to the right, into the block
    EXPECT_EQ(tile_area::Tile(10, 6), 0);
    EXPECT_EQ(g_score, 50u);
    EXPECT_EQ(EffectsOf(EFFECT_BLOCK_BREAK), 1);
    EXPECT_EQ(EffectsOf(EFFECT_SHOT_POP), 1);
    EXPECT_EQ(g_shotRing[slot].shot, nullptr); // ended in its Update: deleted in the same pass
}

TEST_F(ShotsInWorldTest, DroppedItemsExpireAfter360TicksAndPlacedOnesStay) {
    tile_area::FillRow(10, 100); // they lie on a floor in view
    g_cameraX = 300;
    g_cameraY = 200;
    SpawnPickup(OBJ_HEART, 300, 150, 0, 0);
    const int dropped = 300;
    ASSERT_NE(g_pickupList[dropped].object, nullptr);
    g_pickupList[5] = {OBJ_SILVER_CROSS, 9, 4, CreatePickup(5, OBJ_SILVER_CROSS, 300, 150, 0, 0)};
    for (int pass = 0; pass < 384; ++pass) UpdatePickups(); // 360 ticks
    EXPECT_NE(g_pickupList[dropped].object, nullptr);
    UpdatePickups();
    EXPECT_EQ(g_pickupList[dropped].object, nullptr);
    EXPECT_NE(g_pickupList[5].object, nullptr);
}

} // namespace
