// The pickup list: drops and loot, ageing, distance, collecting and the stage items' bands.
#include <gtest/gtest.h>

#include <vector>

#include "flow/save_file.h"
#include "sys/random.h"
#include "world/effects.h"
#include "world/object_fixture.h"

namespace {

using objects::TestItem;

// Adds test items to the object table fixture, so what the pickup list creates can be read back as
// TestItem with its code, speeds, age and update count. Tests put a waiting stage item in the list
// with StageItem, or make a dropped one with SpawnPickup, whose entries begin at 300.
class PickupList : public objects::ObjectTables {
  protected:
    void SetUp() override {
        ObjectTables::SetUp();
        // Registration follows the base SetUp because that runs ForgetTestObjects.
        for (i32 code = OBJ_G_CHIP; code <= OBJ_FIXED_SOUL; ++code) objects::UseTestItem(code);
    }
    // Null means either an empty entry or an object that is not a TestItem, since dynamic_cast
    // gives null for both. Tests that must tell these apart look at g_pickupList[index].object
    // itself.
    static const TestItem* Item(int index) {
        return dynamic_cast<const TestItem*>(g_pickupList[index].object);
    }
    // Overwrites the whole entry, object pointer included, and deletes nothing, so the entry
    // should hold no live item when this is called.
    static void StageItem(int index, i32 code, int column, int row) {
        g_pickupList[index] = PickupEntry{code, column, row, nullptr};
    }
};

struct Drop {
    i32 code;
    f64 vx, vy;
    // The speeds compare exactly, which works because the expected values are whole numbers.
    bool operator==(const Drop&) const = default;
};

// gtest finds this through the namespace of Drop and prints readable values when a comparison
// fails.
std::ostream& operator<<(std::ostream& os, const Drop& d) {
    return os << "{" << d.code << ", " << d.vx << ", " << d.vy << "}";
}

// Reads the dropped entries in index order, which is also the order of spawning until the cursor
// wraps. Stage entries below FIRST_DROPPED_PICKUP are left out.
std::vector<Drop> Drops() {
    std::vector<Drop> out;
    for (int i = FIRST_DROPPED_PICKUP; i < PICKUP_LIST_SIZE; ++i) {
        if (const auto* item = dynamic_cast<const TestItem*>(g_pickupList[i].object)) {
            out.push_back({item->code, item->vx, item->vy});
        }
    }
    return out;
}

struct LootCase {
    u32 seed;
    // Serves as the trace label; the seed is what decides the outcome, so the two must be changed
    // together.
    int r; // the first draw, RandomRange (0, 99), worked out from the generator
    std::vector<Drop> drops;
};

// Each item draws its vy first, then its vx: r = 60 gives a heart with vy = -RandomRange(160, 230)
// and vx = RandomRange(0, 420) - 210 from the next two draws.
TEST_F(PickupList, LootFollowsItsSharesPerHundredDrawingVyBeforeVx) {
    // The seeds sit on both sides of each change of loot: 59 gives nothing, 60 and 67 a heart, 68
    // and 70 a big heart, 71 and 97 one soul, 98 ten souls. That makes shares of 60, 8, 3, 27 and
    // 2 in a hundred.
    const LootCase cases[] = {
        {5909, 59, {}},
        {6014, 60, {{OBJ_HEART, -81, -225}}},
        {6714, 67, {{OBJ_HEART, 180, -197}}},
        {6812, 68, {{OBJ_BIG_HEART, -52, -164}}},
        {7015, 70, {{OBJ_BIG_HEART, -172, -143}}},
        {7113, 71, {{OBJ_SOUL, -12, -58}}},
        {9724, 97, {{OBJ_SOUL, 95, -67}}},
        {9822,
         98,
         {{OBJ_SOUL, -54, -40},
          {OBJ_SOUL, 150, -81},
          {OBJ_SOUL, -92, -57},
          {OBJ_SOUL, 19, -65},
          {OBJ_SOUL, 104, -44},
          {OBJ_SOUL, -144, -42},
          {OBJ_SOUL, 26, -70},
          {OBJ_SOUL, 89, -61},
          {OBJ_SOUL, 102, -69},
          {OBJ_SOUL, -41, -77}}},
    };
    for (const LootCase& c : cases) {
        SCOPED_TRACE(c.r);
        ResetStageState();
        SysSeedRandom(c.seed);
        DropLoot(200, 150);
        EXPECT_EQ(Drops(), c.drops);
        for (size_t k = 0; k < c.drops.size(); ++k) {
            const TestItem* item = Item(FIRST_DROPPED_PICKUP + int(k));
            // The drop point is the item's centre, not its corner: a 16 px wide item dropped at
            // 200 has x 192.
            EXPECT_EQ(item->x + item->w / 2, 200);
            EXPECT_EQ(item->y + item->h / 2, 150);
        }
    }
}

// Dropped items share a ring of 50 entries, 300 to 349. After 50 spawns the cursor is back at 300,
// so the next spawn destroys the item there and the live count stays at 50.
TEST_F(PickupList, TheFiftyFirstDropReplacesTheOldest) {
    for (int k = 0; k < 50; ++k) SpawnPickup(OBJ_SOUL, 10 * k, 100, 0, 0);
    EXPECT_EQ(TestItem::s_alive, 50);
    EXPECT_EQ(g_pickupCursor, 300u);
    SpawnPickup(OBJ_HEART, 777, 100, 0, 0);
    EXPECT_EQ(TestItem::s_alive, 50);
    EXPECT_EQ(Item(300)->code, OBJ_HEART);
    EXPECT_EQ(Item(300)->listIndex, 300);
    // The second drop is untouched: centre x 10 less half its 16 px width.
    EXPECT_EQ(Item(301)->x, 10 - 8);
    EXPECT_EQ(g_pickupCursor, 301u);
    EXPECT_EQ(g_pickupList[300].code, 0); // a dropped item's entry keeps code 0
}

TEST_F(PickupList, ADroppedItemVanishesOnceItsAgeFirstExceeds360Ticks) {
    SpawnPickup(OBJ_HEART, 300, 300, 0, 0);
    g_pickupList[0] = PickupEntry{OBJ_HEART, 9, 9, new TestItem(0, OBJ_HEART, 304, 304, 0, 0)};
    // 60/64 ticks a pass: 384 passes make exactly 360.
    for (int pass = 0; pass < 384; ++pass) UpdatePickups();
    ASSERT_NE(Item(300), nullptr);
    EXPECT_EQ(Item(300)->age, 360.0);
    EXPECT_EQ(Item(300)->updates, 384);
    // Pass 385 brings the age to 360.9375. The limit is strict, so the item was still there at
    // exactly 360.
    UpdatePickups();
    EXPECT_EQ(g_pickupList[300].object, nullptr);
    ASSERT_NE(Item(0), nullptr); // a stage item never ages
    EXPECT_EQ(Item(0)->age, 0.0);
    EXPECT_EQ(TestItem::s_alive, 1);
}

struct ReachCase {
    const char* name;
    f64 x, y; // the item's box, 16 x 16
    bool kept;
};

// The reach is 19 x 32 = 608 px sideways and 15 x 32 = 480 px up or down, measured to the item's
// nearest edge; exactly at the limit it is kept. The kept item at x 1308 is already 28 px past the
// area's right edge at 1280, so lying just outside the area does not remove it.
TEST_F(PickupList, ItemsFarFromTheCameraOrTheMapAreRemovedAndStageItemsWaitAgain) {
    // The camera at (700, 500) on the 40 x 30 area.
    const ReachCase cases[] = {
        {"19 cells right of the camera", 700 + 608, 500, true},
        {"beyond 19 cells right", 700 + 608.5, 500, false},
        {"its right edge 19 cells left", 700 - 608 - 16, 500, true},
        {"beyond", 700 - 608.5 - 16, 500, false},
        {"15 cells below", 700, 500 + 480, true},
        {"beyond 15 cells below", 700, 500 + 480.5, false},
        {"beyond 15 cells above", 700, 500 - 480.5 - 16, false},
    };
    for (const ReachCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStageState();
        PlaceCamera(700, 500);
        StageItem(3, OBJ_SOUL, 5, 6);
        auto* item = new TestItem(3, OBJ_SOUL, 0, 0, 0, 0);
        // Setting x and y directly puts the box's corner on the tested point, while SpawnPickup
        // takes a centre.
        item->x = c.x;
        item->y = c.y;
        g_pickupList[3].object = item;
        SpawnPickup(OBJ_SOUL, 0, 0, 0, 0);
        g_pickupList[300].object->x = c.x;
        g_pickupList[300].object->y = c.y;
        UpdatePickups();
        EXPECT_EQ(g_pickupList[3].object != nullptr, c.kept);
        EXPECT_EQ(g_pickupList[300].object != nullptr, c.kept);
        EXPECT_EQ(g_pickupList[3].code, OBJ_SOUL); // the stage entry keeps its code and cell
        EXPECT_EQ(g_pickupList[3].column, 5);
    }
}

// Entry order decides which item is taken. The hero covers x 100 to 128, so the item in entry 301,
// with its left side at 128, counts as touching and the one in 302, at 129, does not.
TEST_F(PickupList, OnlyTheLowestTouchingItemIsCollectedInAPassAndNoneWhileFrozen) {
    PlaceHero(100, 100, 28, 45);
    g_pickupList[7] = PickupEntry{OBJ_SOUL, 3, 3, new TestItem(7, OBJ_SOUL, 120, 120, 0, 0)};
    SpawnPickup(OBJ_HEART, 110, 130, 0, 0);
    // Touching only along an edge: the hero's right side at the item's left side.
    SpawnPickup(OBJ_HEART, 128 + 8, 100, 0, 0);
    SpawnPickup(OBJ_HEART, 128 + 9, 100, 0, 0); // one pixel away

    g_stageFrozen = 1;
    CollectPickups();
    EXPECT_EQ(g_pickupCollected, 0);
    EXPECT_TRUE(TestItem::s_collected.empty());

    g_stageFrozen = 0;
    CollectPickups();
    EXPECT_EQ(g_pickupCollected, 1);
    EXPECT_EQ(TestItem::s_collected, (std::vector<int>{7}));
    EXPECT_EQ(g_pickupList[7].object, nullptr);
    EXPECT_EQ(g_pickupList[7].code, 0); // a collected stage item is gone for this visit
    // These three passes take entry 300, then 301, then nothing, and the last one sets
    // g_pickupCollected back to 0.
    CollectPickups();
    CollectPickups();
    CollectPickups();
    EXPECT_EQ(TestItem::s_collected, (std::vector<int>{7, 300, 301}));
    EXPECT_EQ(g_pickupCollected, 0);
    EXPECT_NE(g_pickupList[302].object, nullptr);
}

TEST_F(PickupList, StageItemsAppearAtRestAtTheirCellCentreWhenTheCameraComesNear) {
    // Camera column 10, row 7. A soul 15 columns ahead, one 14 ahead, one taken.
    PlaceCamera(328, 239);
    // The 2 px step makes rightward the direction of travel. Both positions lie in column 10, so
    // no column has to be crossed for the item at column 25 to appear.
    MoveCamera(330, 239);
    StageItem(0, OBJ_SOUL, 25, 7);
    StageItem(1, OBJ_SOUL, 24, 7);
    StageItem(2, 0, 26, 7);
    SpawnPickupsInView();
    ASSERT_NE(Item(0), nullptr);
    EXPECT_EQ(Item(0)->x + 8, 25 * 32 + 16);
    EXPECT_EQ(Item(0)->y + 8, 7 * 32 + 16);
    EXPECT_EQ(Item(0)->vx, 0.0);
    EXPECT_EQ(Item(0)->vy, 0.0);
    EXPECT_EQ(Item(0)->listIndex, 0);
    EXPECT_EQ(Item(1), nullptr);
    EXPECT_EQ(g_pickupList[2].object, nullptr);

    // Collected, it does not come back; left behind, it does.
    PlaceHero(Item(0)->x, Item(0)->y, 10, 10);
    // Collecting sets the entry's code to 0, so coming back finds nothing to create. Removal by
    // distance below keeps the code, and the item can return.
    CollectPickups();
    MoveCamera(330 - 300, 239);
    SpawnPickupsInView();
    MoveCamera(330, 239);
    SpawnPickupsInView();
    EXPECT_EQ(Item(0), nullptr);
    StageItem(0, OBJ_SOUL, 25, 7);
    SpawnPickupsInView();
    ASSERT_NE(Item(0), nullptr);
    PlaceCamera(330 + 1200, 239);
    UpdatePickups(); // 700 px and more behind
    EXPECT_EQ(Item(0), nullptr);
    EXPECT_EQ(g_pickupList[0].code, OBJ_SOUL);
    // Resets the previous position too; moving straight from 1530 to 330 would be a leftward move,
    // with column 25 behind the camera.
    PlaceCamera(328, 239);
    MoveCamera(330, 239);
    SpawnPickupsInView();
    EXPECT_NE(Item(0), nullptr);
}

// Chips are looked up by stage and keys by number less one: OBJ_KEY_3 checks g_keyTaken[2], and
// OBJ_KEY_4 gets variant 3.
TEST_F(PickupList, ATakenChipOrAHeldKeyIsNotCreated) {
    g_stage = 7;
    g_gChipTaken[7] = 1;
    g_keyTaken[2] = 1;
    EXPECT_EQ(CreatePickup(0, OBJ_G_CHIP, 16, 16, 0, 0), nullptr);
    EXPECT_EQ(CreatePickup(0, OBJ_KEY_3, 16, 16, 0, 0), nullptr);
    Pickup* key = CreatePickup(5, OBJ_KEY_4, 16, 16, 0, 0);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(dynamic_cast<TestItem*>(key)->variant, 3);
    // CreatePickup hands back an object that is not in the list, so the test deletes it.
    delete key;
    g_gChipTaken[7] = 0;
    Pickup* chip = CreatePickup(5, OBJ_G_CHIP, 16, 16, 0, 0);
    EXPECT_NE(chip, nullptr);
    delete chip;
    // Codes that are not pickups give null; 21, for one, is PutActor's default actor code.
    for (i32 code : {0, 191, 205, 21, OBJ_HEART + 1000})
        EXPECT_EQ(CreatePickup(0, code, 0, 0, 0, 0), nullptr);
    // The entry keeps waiting.
    StageItem(0, OBJ_KEY_3, 25, 7);
    PlaceCamera(328, 239);
    MoveCamera(330, 239);
    SpawnPickupsInView();
    EXPECT_EQ(g_pickupList[0].object, nullptr);
    EXPECT_EQ(g_pickupList[0].code, OBJ_KEY_3);
}

// The item in entry 4 is made after the one in 300 yet drawn first, so the order comes from the
// index and not from creation.
TEST_F(PickupList, DrawingRunsEveryItemInEntryOrder) {
    SpawnPickup(OBJ_SOUL, 0, 0, 0, 0);
    g_pickupList[4] = PickupEntry{OBJ_SOUL, 1, 1, new TestItem(4, OBJ_SOUL, 0, 0, 0, 0)};
    DrawPickups();
    EXPECT_EQ(TestItem::s_drawn, (std::vector<int>{4, 300}));
}

struct BlockLootCase {
    i32 block;
    std::vector<Drop> drops;
    // A soul block drops no item: it adds the soul and 100 points at once and shows an effect at
    // the block's point.
    bool soul;
};

TEST_F(PickupList, ABrokenBlockGivesItsLoot) {
    // The speeds of DropLoot, drawn at once: seed 6014's first two draws give a heart vy -202 and
    // vx 177, a big heart vy -160 and vx 152.
    const BlockLootCase cases[] = {
        {153, {{OBJ_HEART, 177, -202}}, false},
        {156, {{OBJ_HEART, 177, -202}}, false},
        {154, {{OBJ_BIG_HEART, 152, -160}}, false},
        {157, {{OBJ_BIG_HEART, 152, -160}}, false},
        {155, {}, true},
        {158, {}, true},
        {159, {}, false},
        {100, {}, false},
    };
    for (const BlockLootCase& c : cases) {
        SCOPED_TRACE(c.block);
        ResetStageState();
        // Reseeded for each case so the speeds are the first two draws. DropLoot spends the first
        // draw on choosing the loot, which is why the same seed gave its heart other speeds.
        SysSeedRandom(6014);
        g_soulCount = 5;
        g_score = 1000;
        // Cleared so that an effect from an earlier soul case cannot be taken for this one's.
        for (Effect& e : g_effects) e = Effect{};
        DropBlockLoot(TileCode(c.block), 48, 80);
        EXPECT_EQ(Drops(), c.drops);
        EXPECT_EQ(g_soulCount, c.soul ? 6u : 5u);
        EXPECT_EQ(g_score, c.soul ? 1100u : 1000u);
        EXPECT_EQ(g_effects[0].type, c.soul ? EFFECT_SOUL : 0);
        if (c.soul) {
            EXPECT_EQ(g_effects[0].x, 48);
            EXPECT_EQ(g_effects[0].y, 80);
        }
    }
}

// The hundredth soul turns the count to 0 and asks for a life. The point is the hero's x plus half
// its width, 100.75 + 14 = 114.75, and its top, 60.5, both cut to whole pixels: (114, 60).
TEST_F(PickupList, ASoulBlockAtNinetyNineSoulsGivesALifeAtTheHerosTopCentre) {
    PlaceHero(100.75, 60.5, 28, 45);
    g_soulCount = 99;
    DropBlockLoot(TileCode(155), 48, 80);
    EXPECT_EQ(g_soulCount, 0u);
    EXPECT_EQ(g_extraLifeRequests, (std::vector<HeroRequest>{{114, 60}}));
}

} // namespace
