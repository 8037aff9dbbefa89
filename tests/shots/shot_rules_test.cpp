// The table of the 39 shot types and the construction and ending every shot shares.
#include "shots/shot_rules.h"

#include "actors/object_fixture.h"
#include "platform/asset_manifest.h"
#include "shots/thrown_shots.h"

using namespace objects;

namespace {

using ShotRulesTest = ObjectTest;

// Rows are found by type number, with type t at index t - 1, so a row added or moved out of order
// breaks the lookup. Numbers outside 1 to 39 give null. Type 9 has a row but no class name, so
// code that reads className must allow for null.
TEST_F(ShotRulesTest, TheTypeTableHoldsAll39TypesInOrder) {
    for (int t = 1; t <= SHOT_TYPE_COUNT; ++t) EXPECT_EQ(g_shotTypes[t - 1].type, t);
    EXPECT_EQ(FindShotType(0), nullptr);
    EXPECT_EQ(FindShotType(40), nullptr);
    EXPECT_EQ(FindShotType(9)->className, nullptr);
    const struct {
        int type, w, h, damage, lifetime, sound, sound2;
    } rows[] = {
        {1, 22, 22, 1, 180, SND_SHOT01, 0},
        {5, 10, 10, 1, 300, 0, 0},
        {6, 32, 32, 1, 300, SND_THROW01, 0},
        {8, 30, 20, 1, 9999, SND_OTHER01, 0},
        {11, 64, 24, SHOT_DAMAGE_FROM_EXTRA, 300, 0, 0},
        {14, 48, 56, 4, 500, SND_STG_15, 0},
        {21, 32, 32, 1, 28, SND_FIRE00, 0},
        {24, 16, 12, 1, 18, SND_STG_09, 0},
        {33, 54, 1, 0, 1000, SND_FIRE00, 0},
        {35, 24, 32, 1, 400, SND_FALL, SND_FIRE00},
        {39, 24, 24, 1, 500, SND_STG_01, 0},
    };
    // Type 11 holds a marker in place of a damage number: its damage comes from the extra value
    // given at the spawn.
    for (const auto& r : rows) {
        const ShotTypeRow* row = FindShotType(r.type);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->w, r.w) << r.type;
        EXPECT_EQ(row->h, r.h) << r.type;
        EXPECT_EQ(row->damage, r.damage) << r.type;
        EXPECT_EQ(row->lifetime, r.lifetime) << r.type;
        EXPECT_EQ(row->spawnSound, r.sound) << r.type;
        EXPECT_EQ(row->spawnSound2, r.sound2) << r.type;
    }
    EXPECT_STREQ(FindShotType(7)->className, "FireTrapShot");
    EXPECT_STREQ(FindShotType(38)->className, "FearFireballShot");
}

TEST_F(ShotRulesTest, AShotIsBuiltAroundItsCentreWithIntegerHalves) {
    BoneShot b(12, SHOT_BONE, 101, 50, 280, -450);
    EXPECT_EQ(b.ringSlot, 12);
    EXPECT_EQ(b.x, 101 - 11);
    EXPECT_EQ(b.y, 50 - 11);
    // The previous position starts equal to the current one, so a new shot doesn't seem to have
    // moved already.
    EXPECT_EQ(b.prevX, b.x);
    EXPECT_EQ(b.w, 22);
    EXPECT_EQ(b.vx, 280);
    EXPECT_EQ(b.vy, -450);
    EXPECT_EQ(b.damage, 1);
    EXPECT_EQ(b.lifetime, 180);
    EXPECT_EQ(b.hitKind, SOURCE_PLAYER_SHOT);
    EXPECT_EQ(b.age, 0);
    // A second size checks that the halves come from the type's row: 5 px here against 11 for the
    // bone.
    StoneShardShot s(3, SHOT_STONE_SHARD, 101, 51, 0, 0); // 10 x 10: halves 5
    EXPECT_EQ(s.x, 96);
    EXPECT_EQ(s.y, 46);
}

TEST_F(ShotRulesTest, EndingMarksTheSlotAndAMarkedShotEndsNoFurther) {
    BoneShot* b = PlaceShot(4, new BoneShot(4, SHOT_BONE, 100, 100, 0, 0), 1);
    EXPECT_FALSE(ShotMarked(*b));
    EndShot(*b, EFFECT_SHOT_POP, 100, 100);
    EXPECT_TRUE(Marked(4));
    // Ending a shot twice is allowed: the slot simply stays marked.
    EndShot(*b, EFFECT_SHOT_POP, 100, 100);
    EXPECT_TRUE(Marked(4));
}

TEST_F(ShotRulesTest, AShotThatBreaksNoBlockSweepsAndStopsAtTiles) {
    tile_area::FillRow(10, 100);
    // The box bottom starts at 311 and the floor top is at 320. At 600 px/s one pass covers 9.375
    // px, so five passes are plenty to reach it.
    BoneShot* b = PlaceShot(0, new BoneShot(0, SHOT_BONE, 100, 300, 0, 600), 1);
    StepShot(*b, 5);
    EXPECT_TRUE(Marked(0)); // ended on the floor
    // The shot must be stopped at the surface. If it were moved first and tested afterwards, it
    // would end up inside the floor.
    EXPECT_LE(i32(b->y) + b->h, 320);
}

} // namespace
