// The golden armour on small tile fixtures: its slow walk, its sixteen hits with distinct tags,
// its blink, its belt share and its frames; the summoned copy's drop-in, walk and end.
#include "actors/golden_armor.h"

#include "actors/object_fixture.h"
#include "bosses/boss_state.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"

using namespace objects;

namespace {

constexpr int FLOOR_ROW = 10; // floor cells at y 320
constexpr int SLOT = 6;

class GoldenArmorTest : public ObjectTest {
  protected:
    // The order matters: making an area leaves it without a floor, so the floor row is laid
    // afterwards.
    void SetUp() override {
        ObjectTest::SetUp();
        MakeArea(40, 15);
        tile_area::FillRow(FLOOR_ROW, 100);
    }
    // Places the armour in the row above the floor, so that its feet touch y 320. Side 0 walks
    // right, side 1 left.
    GoldenArmor* Armor(int column, u8 side) {
        return Place(SLOT, new GoldenArmor(column * 32, (FLOOR_ROW - 1) * 32, CONTACT_ENEMY, SLOT, side));
    }
    // TakeHit learns who is hitting from lastHitter, so the tag has to be stored before the call.
    HitResult Hit(Actor& a, i32 tag, i32 damage = 1, HitSource source = SOURCE_PLAYER_SHOT) {
        a.lastHitter = tag;
        return a.TakeHit(damage, source);
    }
};

TEST_F(GoldenArmorTest, StandsOnItsCellWithItsValues) {
    GoldenArmor* a = Armor(5, 1);
    EXPECT_EQ(a->x, 160);
    // The box is taller than its cell and grows upwards: 320 - 136 = 184.
    EXPECT_EQ(a->y, 288 + 32 - 136);
    EXPECT_EQ(a->w, 40);
    EXPECT_EQ(a->h, 136);
    EXPECT_EQ(a->formId, 20);
    EXPECT_EQ(a->score, 1000);
    EXPECT_EQ(a->hp, 16);
    EXPECT_EQ(a->contactDamage, 2);
    EXPECT_EQ(a->onGround, 1);
    // It carries a downward speed even while standing.
    EXPECT_EQ(a->vy, 200);
    // -99999 marks an unused place in the memory of eight hitters.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(a->hitters.tags[i], -99999);
}

// 64 passes make one second or 60 ticks, so it covers 35 px while the walk animation advances by
// 90, one and a half per tick.
TEST_F(GoldenArmorTest, WalksAt35PixelsASecondAndTurnsOnlyAtWalls) {
    GoldenArmor* a = Armor(10, 0);
    g_playerCenterX = 100; // it never looks at the hero
    Step(*a, 64);
    EXPECT_DOUBLE_EQ(a->x, 320 + 35);
    EXPECT_DOUBLE_EQ(a->walkAnimTicks, 90);
    EXPECT_EQ(a->facing, 0);
    EXPECT_EQ(a->onGround, 1);
    tile_area::FillColumn(13, 100); // wall from x 416
    // The wall is 21 px away, well under a second of walking; the cap of three seconds ends the
    // loop if it fails to turn.
    for (int i = 0; i < 64 * 3 && a->facing == 0; ++i) Step(*a);
    EXPECT_EQ(a->facing, 1);
    // It turns with its right edge flush against the wall.
    EXPECT_EQ(i32(a->x), 416 - 40);
}

TEST_F(GoldenArmorTest, FallsAt1000UpTo1100AndWalksInTheAir) {
    // The new area has no floor row, so the armour starts in the air although it is flagged as
    // standing.
    MakeArea(40, 100);
    GoldenArmor* a = Armor(5, 0);
    Step(*a); // no floor: the ground pass pushes it 1 px
    Step(*a);
    EXPECT_DOUBLE_EQ(a->vy, 200 + 1000 * DT);
    Step(*a, 60);
    // 61 passes of gravity would give about 1153, so the limit has cut in and the value is exact.
    EXPECT_EQ(a->vy, 1100);
    // All 62 passes count, the falling ones included: walking does not need ground.
    EXPECT_DOUBLE_EQ(a->x, 160 + 62 * 35 * DT);
}

TEST_F(GoldenArmorTest, DriftsWithOneThreePointTwoOfTheBelt) {
    for (int c = 0; c < 40; ++c) tile_area::Tile(c, FLOOR_ROW) = 173; // +90 px/s
    GoldenArmor* a = Armor(10, 0);
    Step(*a, 64);
    // In one second it walks 35 px and the belt adds 90 / 3.2 = 28.125.
    EXPECT_DOUBLE_EQ(a->x, 320 + 35 + 90 / 3.2);
    EXPECT_EQ(a->conveyorSpeed, 90);
}

// Each tag strikes twice in a row and the second blow costs nothing, so 15 tags take 16 hit points
// down to 1.
TEST_F(GoldenArmorTest, SixteenHitsWithDistinctTagsAreNeeded) {
    GoldenArmor* a = Armor(5, 1);
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(Hit(*a, i), HIT_HURT) << i;
        EXPECT_EQ(Hit(*a, i), HIT_IGNORED) << i; // the same hitter again at once
    }
    EXPECT_EQ(a->hp, 1);
    EXPECT_EQ(g_score, 0u);
    // Tag 40 is new, so the source alone makes this hit fail.
    EXPECT_EQ(Hit(*a, 40, 1, SOURCE_ENEMY_SHOT), HIT_IGNORED);
    EXPECT_EQ(Hit(*a, 15, 1, SOURCE_PLAYER_ATTACK), HIT_DESTROYED);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_EQ(g_score, 1000u);
    ASSERT_EQ(EffectsOf(EFFECT_DEFEAT), 1);
    // The effect sits at the centre of the 40 x 136 box.
    EXPECT_EQ(FirstEffectOf(EFFECT_DEFEAT)->x, 160 + 20);
    EXPECT_EQ(FirstEffectOf(EFFECT_DEFEAT)->y, 184 + 68);
}

// The same tag must wait for more than 60 ticks: after 64 passes, exactly 60, it is still refused,
// and one pass later it counts. The refused hit leaves the hit points alone, hence 14.
TEST_F(GoldenArmorTest, OneHitterCountsAgainOnly60TicksLater) {
    GoldenArmor* a = Armor(5, 1);
    EXPECT_EQ(Hit(*a, 3), HIT_HURT);
    Step(*a, 64); // 60 ticks
    EXPECT_EQ(Hit(*a, 3), HIT_IGNORED);
    Step(*a);
    EXPECT_EQ(Hit(*a, 3), HIT_HURT);
    EXPECT_EQ(a->hp, 14);
}

TEST_F(GoldenArmorTest, AHurtingHitOnlyStartsABlinkOfAbout12Ticks) {
    DrawRecorder rec({PIC_CHARSET_19});
    GoldenArmor* a = Armor(10, 0);
    Step(*a, 3);
    // Kept to show that a hit neither pushes the armour nor stops its fall speed or turns it.
    const f64 x = a->x, y = a->y, vy = a->vy;
    EXPECT_EQ(Hit(*a, 1), HIT_HURT);
    EXPECT_DOUBLE_EQ(a->flashTicks, 11.8);
    EXPECT_EQ(a->x, x);
    EXPECT_EQ(a->y, y);
    EXPECT_EQ(a->vy, vy);
    EXPECT_EQ(a->facing, 0);
    // Hidden while the truncated ticks mod 4 are 2 or 3: from 11.8 down by 0.9375 a pass.
    std::string seen;
    // The first counts are 11.8, 10.86, 9.93, 8.99, 8.05 and 7.11. Truncated mod 4 they give 3, 2,
    // 1, 0, 0, 3, which is hidden twice, shown three times, then hidden again.
    for (int i = 0; i < 16; ++i) {
        g_sysRecord.Clear();
        a->Draw();
        seen += g_sysRecord.blits.empty() ? '-' : '#';
        Step(*a);
    }
    EXPECT_EQ(seen, "--###--##--#####");
    // The count stops at 0 instead of going negative.
    EXPECT_EQ(a->flashTicks, 0);
}

TEST_F(GoldenArmorTest, DrawsTheFrameOfItsStepFacingAndFall) {
    DrawRecorder rec({PIC_CHARSET_19});
    GoldenArmor* a = Armor(5, 1);
    // Fractions show that the drawing position is truncated: 120.9 draws as 120.
    a->x = 120.9;
    a->y = 100.3;
    const struct {
        u8 onGround, facing;
        f64 walk;
        i32 left, top;
    } rows[] = {
        {0, 1, 0, 192, 0}, {0, 0, 30, 288, 0},  {1, 1, 24.9, 0, 0}, {1, 0, 25, 96, 160},
        {1, 1, 50, 0, 0},  {1, 0, 75, 96, 320}, {1, 1, 99, 0, 320}, {1, 1, 100, 0, 0},
    };
    // Each 25 walk ticks pick a frame in the order 0, 160, 0, 320 by sheet top, starting over at
    // 100. The facing picks the column, and a fall uses its own two columns whatever the walk
    // count.
    for (const auto& r : rows) {
        a->onGround = r.onGround;
        a->facing = r.facing;
        a->walkAnimTicks = r.walk;
        g_sysRecord.Clear();
        a->Draw();
        const SysBlitRecord* b = DrawRecorder::Only();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->rect.left, r.left) << r.walk;
        EXPECT_EQ(b->rect.top, r.top) << r.walk;
        EXPECT_EQ(b->rect.right, r.left + 96);
        EXPECT_EQ(b->rect.bottom, r.top + 160);
        // The 96 px picture is centred on the 40 px box: (96 - 40) / 2 = 28.
        EXPECT_EQ(b->x, 120 - 28);
        EXPECT_EQ(b->y, 100 - 23);
    }
}

// --- the summoned copy ---------------------------------------------------------------------------

class SummonedGoldenArmorTest : public GoldenArmorTest {
  protected:
    // Takes a row as well, because the copy starts in the air above the floor.
    SummonedGoldenArmor* Copy(int column, int row, u8 side) {
        return Place(SLOT, new SummonedGoldenArmor(column * 32, row * 32, CONTACT_ENEMY, SLOT, side));
    }
};

TEST_F(SummonedGoldenArmorTest, PopsUpFallsAtTheDropRateAndWalksOnlyAfterLanding) {
    SummonedGoldenArmor* c = Copy(5, 4, 0);
    EXPECT_EQ(c->vy, -200);
    EXPECT_EQ(c->onGround, 0);
    EXPECT_EQ(c->hp, 16);
    Step(*c);
    EXPECT_DOUBLE_EQ(c->vy, -200 + 600 * DT);
    // While it falls it must not move sideways, unlike the plain armour, and its speed stays
    // within 650.
    while (!c->onGround) {
        EXPECT_DOUBLE_EQ(c->x, 160);
        EXPECT_LE(c->vy, 650);
        Step(*c);
    }
    EXPECT_EQ(c->landed, 0);
    Step(*c); // the first ground pass sets landed; the walk starts in the next
    EXPECT_EQ(c->landed, 1);
    EXPECT_DOUBLE_EQ(c->x, 160);
    Step(*c);
    EXPECT_DOUBLE_EQ(c->x, 160 + 35 * DT);
}

TEST_F(SummonedGoldenArmorTest, VanishesAfter420TicksEvenWithoutLanding) {
    // 200 rows are 6400 px deep; at no more than 650 px a second, seven seconds of falling do not
    // reach the bottom.
    MakeArea(20, 200);
    SummonedGoldenArmor* c = Copy(5, 2, 0);
    Step(*c, 448); // exactly 420
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 0);
    EXPECT_EQ(c->landed, 0);
    EXPECT_EQ(c->vy, 650);
    Step(*c);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    // Running out of time shows the defeat effect but pays no points.
    EXPECT_EQ(g_score, 0u);
    EXPECT_EQ(EffectsOf(EFFECT_DEFEAT), 1);
}

TEST_F(SummonedGoldenArmorTest, VanishesAtOnceWhenTheBossIsBeaten) {
    g_bossDefeated = 1;
    SummonedGoldenArmor* c = Copy(5, 4, 0);
    // One pass is enough: the flag ends the copy long before its time is up.
    Step(*c);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_EQ(g_score, 0u);
    EXPECT_EQ(DroppedItems(), 0);
}

TEST_F(SummonedGoldenArmorTest, ItsLifeBlinkAndTheHitBlinkBothHideIt) {
    DrawRecorder rec({PIC_CHARSET_19});
    SummonedGoldenArmor* c = Copy(5, 4, 0);
    // Past 360 the life blink hides it when the truncated life mod 4 is 0 or 1, so 361 and 364.5
    // are hidden and 362 is drawn. The hit blink hides it at 2 or 3. Either one suffices: at life
    // 361 with flash 1 the life blink hides it alone.
    const struct {
        f64 life, flash;
        bool drawn;
    } rows[] = {
        {360, 0, true}, {361, 0, false}, {362, 0, true},  {364.5, 0, false}, {100, 2, false},
        {100, 1, true}, {363, 1, true},  {363, 3, false}, {361, 1, false},
    };
    for (const auto& r : rows) {
        c->lifeTicks = r.life;
        c->flashTicks = r.flash;
        g_sysRecord.Clear();
        c->Draw();
        EXPECT_EQ(!g_sysRecord.blits.empty(), r.drawn) << r.life << " " << r.flash;
    }
}

TEST_F(SummonedGoldenArmorTest, HitsAreTheArmours) {
    SummonedGoldenArmor* c = Copy(5, 4, 0);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(Hit(*c, i), HIT_HURT);
    EXPECT_EQ(Hit(*c, 14), HIT_IGNORED); // eight hitters are remembered
    // The copy has 1 hit point left after fifteen hits, so a new tag finishes it, and a defeat by
    // the hero pays in full.
    EXPECT_EQ(Hit(*c, 99), HIT_DESTROYED);
    EXPECT_EQ(g_score, 1000u);
}

} // namespace
