// The items on small tile fixtures: settling, belts, rolling and swaying, and what collecting
// each one does.
#include <filesystem>
#include <memory>

#include "actors/object_fixture.h"
#include "flow/save_file.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "hero/player_state.h"
#include "shots/chip_cross_key.h"
#include "shots/heart_soul.h"
#include "support/harness.h"
#include "sys/files.h"
#include "world/box_move.h"

using namespace objects;

namespace {

using ItemTest = ObjectTest;

// A placed item fills its cell: (column + 0.5) x 32, (row + 0.5) x 32.
template <class T> std::unique_ptr<T> PlacedAt(int column, int row) {
    // Key's constructor takes one argument more than the others, the key number, which is 0 here.
    if constexpr (std::is_same_v<T, Key>) {
        return std::make_unique<T>(5, OBJ_KEY_1, column * 32 + 16, row * 32 + 16, 0.0, 0.0, 0);
    } else {
        // The list index matters to an item: with a low one such as 5 or 12 it counts as placed,
        // while the tests that need a dropped item, which ages, pass 300.
        return std::make_unique<T>(5, OBJ_NONE, column * 32 + 16, row * 32 + 16, 0.0, 0.0);
    }
}

TEST_F(ItemTest, EachClassHasItsBoxOffsetAndLifetime) {
    // The constructors take a centre, and each class sets its box around it. Column 3, row 4 has
    // its centre at (112, 144), so the 32 px chip starts at (96, 128) and the 24 px fixed soul at
    // x 100.
    const auto chip = PlacedAt<GChip>(3, 4);
    EXPECT_EQ(chip->x, 96);
    EXPECT_EQ(chip->y, 128);
    EXPECT_EQ(chip->w, 32);
    EXPECT_EQ(chip->lifetime, 9999999);
    EXPECT_EQ(chip->listIndex, 5);
    const auto heart = PlacedAt<Heart>(3, 4);
    EXPECT_EQ(heart->x, 112 - 8);
    EXPECT_EQ(heart->w, 16);
    EXPECT_EQ(heart->lifetime, 360);
    const auto soul = PlacedAt<Soul>(3, 4);
    EXPECT_EQ(soul->x, 112 - 9);
    EXPECT_EQ(soul->y, 144 - 16);
    EXPECT_EQ(soul->w, 18);
    EXPECT_EQ(soul->h, 32);
    const auto fixed = PlacedAt<FixedSoul>(3, 4);
    EXPECT_EQ(fixed->x, 100);
    EXPECT_EQ(fixed->w, 24);
    EXPECT_EQ(fixed->lifetime, 9999999);
    Key key(7, OBJ_KEY_4, 112, 144, 0, 0, 3);
    EXPECT_EQ(key.keyNumber, 3);
    EXPECT_EQ(key.y, 128);
}

TEST_F(ItemTest, AnItemPlacedInTheAirFallsAndSettlesWithoutBouncing) {
    tile_area::FillRow(10, 100);
    const auto key = PlacedAt<Key>(4, 2);
    StepItem(*key);
    // The first pass adds one step of 600 px/s per second, 9.375 px/s.
    EXPECT_DOUBLE_EQ(key->vy, 600 * DT);
    // From y 64 to 288 the key falls 224 px, which takes about 55 passes, so it has long been
    // lying when the 100 are over.
    StepItem(*key, 100);
    EXPECT_EQ(i32(key->y), 320 - 32); // on the floor
    EXPECT_EQ(key->vy, 200);          // pressed into it on every pass
    const f64 y = key->y;
    StepItem(*key, 10);
    EXPECT_EQ(key->y, y);
    EXPECT_EQ(key->x, 128);
}

TEST_F(ItemTest, AFallingItemIsCappedAt700) {
    // The chip needs room to reach its limit. At 9.375 px/s a pass, 700 is reached in the 75th of
    // the 80 passes.
    MakeArea(20, 100);
    const auto chip = PlacedAt<GChip>(4, 1);
    StepItem(*chip, 80);
    EXPECT_EQ(chip->vy, 700);
}

TEST_F(ItemTest, ChipsAndKeysRideABeltAtItsFullSpeed) {
    tile_area::FillRow(10, 100);
    tile_area::Tile(4, 10) = 172; // -90
    // An item in row 9 rests directly on row 10, so its very first pass already finds the belt.
    const auto chip = PlacedAt<GChip>(4, 9);
    StepItem(*chip);
    EXPECT_EQ(chip->conveyorSpeed, -90);
    EXPECT_DOUBLE_EQ(chip->x, 128 - 90 * DT);
    // Only the pixel just right of the box stands over a belt: it carries the item too.
    tile_area::Tile(4, 10) = 100;
    // The box covers x 128 to 159 and column 5 begins at 160, one pixel past it.
    tile_area::Tile(5, 10) = 213; // +135
    const auto key = PlacedAt<Key>(4, 9);
    StepItem(*key);
    EXPECT_EQ(key->conveyorSpeed, 135);
    EXPECT_DOUBLE_EQ(key->x, 128 + 135 * DT);
}

TEST_F(ItemTest, TheChipIsStoredInTheSaveFileAtOnce) {
    const std::string folder = harness::TempFolder("chip");
    // Collect doesn't create this folder: without it the save fails and the game is ended, as the
    // next test shows.
    std::filesystem::create_directories(folder + "SaveData");
    SysSetProgramFolder(folder);
    g_stage = 12;
    g_score = 4321;
    const auto chip = PlacedAt<GChip>(4, 9);
    chip->Collect();
    EXPECT_EQ(g_gChipTaken[12], 1);
    // Both values are wiped in memory, so that what is checked after loading can only have come
    // from the file.
    g_gChipTaken[12] = 0;
    g_score = 0;
    LoadSaveFile();
    EXPECT_EQ(g_gChipTaken[12], 1);
    EXPECT_EQ(g_score, 4321u);
}

TEST_F(ItemTest, AChipThatCannotBeSavedEndsTheGame) {
    const std::string folder = harness::TempFolder("chip-unwritable"); // no SaveData folder
    SysSetProgramFolder(folder + "missing/");
    g_stage = 3;
    const auto chip = PlacedAt<GChip>(4, 9);
    chip->Collect();
    // The chip counts as taken even though the save failed; the failure shows only in the request
    // to quit.
    EXPECT_EQ(g_gChipTaken[3], 1);
    EXPECT_EQ(g_quitRequested, 1);
}

TEST_F(ItemTest, KeysCountTowardTheKeyDoor) {
    for (int n = 0; n < 6; ++n) {
        // Relies on the codes of the six keys following one another from OBJ_KEY_1.
        Key key(n, MapObjectCode(OBJ_KEY_1 + n), 100, 100, 0, 0, n);
        key.Collect();
        EXPECT_EQ(g_keyTaken[n], 1);
    }
    EXPECT_EQ(g_keyCount, 6u);
    // A flag, not a count: it is still 1 after six keys, while g_keyCount holds the number.
    EXPECT_EQ(g_keyCollected, 1);
}

TEST_F(ItemTest, TheCrossesDrawTheirSparklesAroundTheirBox) {
    const auto cross = PlacedAt<SilverCross>(4, 4);
    // A sparkle's place is checked as a range: the 32 px box with a margin of 8 px on either side.
    for (i32 v : {cross->sparkle1X, cross->sparkle2X}) {
        EXPECT_GE(v, 128 - 8);
        EXPECT_LE(v, 128 + 40);
    }
    EXPECT_EQ(cross->sparkle1Ticks, 0);
    // The second sparkle starts halfway through the 16 ticks, so the two don't restart together.
    EXPECT_EQ(cross->sparkle2Ticks, 8);
    StepItem(*cross, 10); // 15.625
    EXPECT_DOUBLE_EQ(cross->sparkle1Ticks, 1000 * DT);
    StepItem(*cross);
    // The eleventh pass would bring the counter to 17.1875. It restarts at 0 and drops the excess.
    EXPECT_EQ(cross->sparkle1Ticks, 0); // past 16: a new sparkle
}

// --- hearts --------------------------------------------------------------------------------------

TEST_F(ItemTest, AHeartStartsTheHealSequenceAndFreezesTheStage) {
    g_soulPower = 3;
    const auto heart = PlacedAt<Heart>(4, 4);
    heart->Collect();
    EXPECT_EQ(g_healing, 1);
    EXPECT_EQ(g_healKind, 1u);
    // The meter already holds its new value below, so the old one is kept here as the start of the
    // heal sequence.
    EXPECT_EQ(g_healFrom, 3);
    EXPECT_EQ(g_stageFrozen, 1);
    EXPECT_EQ(g_soulPower, 5);
}

TEST_F(ItemTest, HeartsHealUpToTheFullMeterAndDoubleWhenUpsideDown) {
    // A small heart is worth 2 and a big one 4. Frame 2 is half a turn and doubles that, frames 1
    // and 3 don't, and the meter stops at 8: a big heart in frame 2 takes 1 to 8, not 9.
    const struct {
        bool big;
        int frame, before, after;
    } cases[] = {{false, 0, 7, 8}, {false, 2, 5, 8}, {false, 2, 2, 6}, {false, 1, 2, 4},
                 {true, 0, 2, 6},  {true, 2, 1, 8},  {true, 3, 0, 4}};
    for (const auto& c : cases) {
        g_soulPower = c.before;
        g_healing = 0;
        if (c.big) {
            BigHeart h(300, OBJ_BIG_HEART, 100, 100, 0, 0);
            h.roll.rollFrame = c.frame;
            h.Collect();
            EXPECT_EQ(g_healKind, 2u);
        } else {
            Heart h(300, OBJ_HEART, 100, 100, 0, 0);
            h.roll.rollFrame = c.frame;
            h.Collect();
            EXPECT_EQ(g_healKind, 1u);
        }
        EXPECT_EQ(g_soulPower, c.after) << c.big << " " << c.frame << " " << c.before;
    }
}

TEST_F(ItemTest, AHeartAtAFullMeterOnlyShowsItsEffect) {
    g_soulPower = 8;
    Heart h(300, OBJ_HEART, 100, 100, 0, 0);
    h.Collect();
    // With nothing to heal, the sequence must not start and the stage must not freeze.
    EXPECT_EQ(g_healing, 0);
    EXPECT_EQ(g_stageFrozen, 0);
    EXPECT_EQ(g_soulPower, 8);
}

TEST_F(ItemTest, AHeartLandingSlowlyLiesAndOneLandingFastBounces) {
    tile_area::FillRow(10, 100);
    Heart slow(300, OBJ_HEART, 100, 310, 0, 100); // bottom at 318: lands at 109 px/s
    // g_moveHitFloor tells about the latest box move, so the loop stops in the very pass in which
    // the heart lands.
    for (int i = 0; i < 20 && !g_moveHitFloor; ++i) StepItem(slow);
    ASSERT_TRUE(g_moveHitFloor);
    EXPECT_EQ(slow.vy, 0); // stops dead
    EXPECT_EQ(i32(slow.y) + 16, 320);
    BigHeart fast(301, OBJ_BIG_HEART, 100, 100, 0, 600);
    f64 before = fast.vy;
    for (int i = 0; i < 40 && fast.vy > 0; ++i) {
        // Keeps the speed with which the landing pass begins, because that pass overwrites vy with
        // the bounce.
        before = fast.vy;
        StepItem(fast);
    }
    // The landing pass still adds its gravity and applies the limit of 900 before half the speed
    // is turned back. Entered at 709.375, it would leave at -360.15625.
    EXPECT_DOUBLE_EQ(fast.vy, std::min(before + 700 * DT, 900.0) * -0.5);
}

TEST_F(ItemTest, AHeartSlowerThan10StopsAndAFasterOneRollsQuarterTurns) {
    tile_area::FillRow(10, 100);
    // A 16 px heart with its centre at y 312 has its bottom at 320, right on the floor.
    Heart stop(300, OBJ_HEART, 100, 312, 9.9, 0);
    StepItem(stop);
    EXPECT_EQ(stop.vx, 0);
    Heart air(303, OBJ_HEART, 100, 100, 200, 0);
    StepItem(air);
    // In the air only a weak drag of 30 px/s per second slows it, about 0.47 px/s in this pass.
    EXPECT_DOUBLE_EQ(air.vx, 200 - 30 * DT);
    Heart roll(301, OBJ_HEART, 100, 312, 200, 0);
    StepItem(roll, 200);
    EXPECT_GT(roll.roll.rollDistance, 32);
    // The picture turns a quarter for each 32 px rolled and is back at 0 after 128 px.
    EXPECT_EQ(roll.roll.rollFrame, (i32(roll.roll.rollDistance) / 32) % 4);
    Heart back(302, OBJ_HEART, 100, 312, -200, 0);
    StepItem(back, 10);                // about 46 px
    // Rolling left makes the distance negative. One quarter back from frame 0 has to wrap to 3,
    // since -1 is no frame.
    EXPECT_EQ(back.roll.rollFrame, 3); // one quarter the other way
}

TEST_F(ItemTest, ADroppedHeartBlinksInItsLast90Ticks) {
    Heart dropped(300, OBJ_HEART, 100, 100, 0, 0);
    Heart placed(12, OBJ_HEART, 100, 100, 0, 0);
    // Update sees the age before the pass adds to it: the 289th pass sees 288 x 0.9375 = 270, the
    // next one 270.9375. Blinking needs more than 360 - 90 = 270, and from then on the heart flips
    // between hidden and shown on each pass.
    StepItem(dropped, 289); // Update saw age 270 at most
    StepItem(placed, 289);
    EXPECT_EQ(dropped.roll.visible, 1);
    StepItem(dropped);
    EXPECT_EQ(dropped.roll.visible, 0);
    StepItem(dropped);
    EXPECT_EQ(dropped.roll.visible, 1);
    EXPECT_EQ(placed.roll.visible, 1);
    // A placed heart's age is held at 0, so it doesn't get near the ticks in which it would blink.
    EXPECT_EQ(placed.age, 0);
}

// --- souls ---------------------------------------------------------------------------------------

TEST_F(ItemTest, EveryHundredthSoulGivesALife) {
    g_soulCount = 98;
    Soul soul(300, OBJ_SOUL, 100, 100, 0, 0);
    soul.Collect();
    EXPECT_EQ(g_soulCount, 99u);
    EXPECT_EQ(g_score, 100u);
    // Both kinds of soul add to the same count and give the same 100 points. The count goes back
    // to 0 at 100.
    FixedSoul fixed(3, OBJ_FIXED_SOUL, 100, 100, 0, 0);
    fixed.Collect();
    EXPECT_EQ(g_soulCount, 0u);
    EXPECT_EQ(g_score, 200u);
}

TEST_F(ItemTest, ADroppedSoulKeepsItsVerticalSpeedAndSwaysWithinItsLimits) {
    // These tiles lie across the soul's way at y 64 to 96. It climbs 60 x 300 / 64 = 281.25 px
    // from y 184 and so has to pass through them.
    tile_area::FillRow(2, 100);
    Soul soul(300, OBJ_SOUL, 100, 200, 0, -60);
    for (int i = 0; i < 300; ++i) {
        StepItem(soul);
        EXPECT_EQ(soul.vy, -60);
        EXPECT_LE(std::abs(soul.vx), 350);
    }
    EXPECT_LT(soul.y, 0); // no tiles stop it
}

TEST_F(ItemTest, AFixedSoulStaysAndNeverBlinks) {
    FixedSoul fixed(300, OBJ_FIXED_SOUL, 100, 100, 0, 0);
    // 400 passes are 375 ticks, longer than the 360 a heart lasts, and the index 300 is that of a
    // dropped item.
    StepItem(fixed, 400);
    EXPECT_EQ(fixed.x, 88);
    EXPECT_EQ(fixed.y, 88);
}

TEST_F(ItemTest, CrossesGiveOneOrThreeLivesUpTo99) {
    const struct {
        // A great cross gives three lives and a silver one gives one, but the sum is cut at 99: 97
        // + 3 ends at 99, not 100.
        bool great;
        i32 before, after;
    } cases[] = {{false, 4, 5}, {true, 4, 7}, {true, 97, 99}, {true, 99, 99}, {false, 99, 99}};
    for (const auto& c : cases) {
        g_lives = c.before;
        if (c.great) {
            // The temporary pointer keeps the cross alive until the end of the statement, so
            // Collect runs on a live object.
            PlacedAt<GreatCross>(4, 4)->Collect();
        } else {
            PlacedAt<SilverCross>(4, 4)->Collect();
        }
        EXPECT_EQ(g_lives, c.after) << c.great << " " << c.before;
    }
}

TEST_F(ItemTest, TheHundredthSoulGivesALifeAndStillScores) {
    g_lives = 4;
    // One short of a hundred, so this single soul wraps the count, adds the life and still gives
    // its own 100 points.
    g_soulCount = 99;
    g_score = 0;
    Soul soul(300, OBJ_SOUL, 100, 100, 0, 0);
    soul.Collect();
    EXPECT_EQ(g_soulCount, 0u);
    EXPECT_EQ(g_lives, 5);
    EXPECT_EQ(g_score, 100u);
}

} // namespace
