// The star kid on small tile fixtures: its run, its endless hops, its turns, the hits it repels,
// its sparkles, its frames and possession into the star form.
#include "actors/star_kid.h"

#include "actors/object_fixture.h"
#include "flow/form_params.h"
#include "hero/player_attack.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "platform/buttons.h"
#include "world/box_move.h"

using namespace objects;

namespace {

constexpr int FLOOR_ROW = 10; // floor cells at y 320
constexpr int SLOT = 4;

class StarKidTest : public ObjectTest {
  protected:
    // The new area replaces the one from the base set-up, so the floor has to be filled in after
    // MakeArea. Its 60 columns leave room for the long runs below.
    void SetUp() override {
        ObjectTest::SetUp();
        MakeArea(60, 15);
        tile_area::FillRow(FLOOR_ROW, 100);
    }
    StarKid* Kid(int column, u8 side) {
        return Place(SLOT, new StarKid(column * 32, (FLOOR_ROW - 1) * 32, CONTACT_ENEMY, SLOT, side));
    }
};

TEST_F(StarKidTest, StandsOnItsCellWithItsValues) {
    StarKid* k = Kid(5, 0);
    EXPECT_EQ(k->x, 160);
    // The 30 px box stands on the bottom of its cell: 288 + 32 - 30 = 290. It still begins as
    // airborne with a speed of 200, so a first landing has to come before the first hop.
    EXPECT_EQ(k->y, 288 + 2);
    EXPECT_EQ(k->w, 16);
    EXPECT_EQ(k->h, 30);
    EXPECT_EQ(k->formId, 25);
    EXPECT_EQ(k->score, 1000);
    EXPECT_EQ(k->hp, 1);
    EXPECT_EQ(k->contactDamage, 2);
    EXPECT_EQ(k->lastHitter, -99);
    EXPECT_EQ(k->onGround, 0);
    EXPECT_EQ(k->vy, 200);
    EXPECT_EQ(k->facing, 0);
}

TEST_F(StarKidTest, RunsAt160PixelsASecondAndNeverDriftsOnBelts) {
    // A belt that carried the kid would add to its run whenever it landed. 64 passes are one
    // second, so x must grow by exactly 160; 32 passes give 80 px and 30 animation ticks.
    for (int c = 0; c < 60; ++c) tile_area::Tile(c, FLOOR_ROW) = 173; // +90 px/s
    StarKid* right = Kid(5, 0);
    Step(*right, 64);
    EXPECT_DOUBLE_EQ(right->x, 160 + 160);
    StarKid left(40 * 32, (FLOOR_ROW - 1) * 32, CONTACT_ENEMY, 9, 1);
    Step(left, 32);
    EXPECT_DOUBLE_EQ(left.x, 1280 - 80);
    EXPECT_DOUBLE_EQ(left.animTicks, 30);
}

TEST_F(StarKidTest, HopsAgainInThePassAfterEveryLandingAbout88PixelsHigh) {
    StarKid* k = Kid(5, 0);
    while (!k->onGround) Step(*k); // the first landing
    const f64 floorY = k->y;
    Step(*k);
    EXPECT_EQ(k->vy, -460);
    EXPECT_EQ(k->onGround, 0);
    EXPECT_DOUBLE_EQ(k->y, floorY); // the hop starts without moving the box
    f64 top = k->y;
    int passes = 1;
    while (!k->onGround && passes < 200) {
        Step(*k);
        top = std::min(top, k->y);
        ++passes;
    }
    // 460 squared over 2400 is 88.2 px for a smooth curve. Moving in steps of 1/64 s misses that
    // peak by a few pixels, hence the tolerance of 6. The time in the air is 2 * 460 / 1200, about
    // 0.77 s.
    EXPECT_NEAR(floorY - top, 460.0 * 460 / (2 * 1200), 6);
    EXPECT_NEAR(passes * DT, 0.77, 0.05); // a hop on level ground
    Step(*k);
    EXPECT_EQ(k->vy, -460); // never stands still
}

TEST_F(StarKidTest, FallsAt1200UpTo1100AndBouncesSoftlyOffACeiling) {
    MakeArea(20, 80);
    StarKid* k = Kid(5, 0);
    Step(*k);
    EXPECT_DOUBLE_EQ(k->vy, 200 + 1200 * DT);
    // A pass adds 18.75, so the limit of 1100 is reached after 48 passes from 200. The area is 80
    // rows deep so that no floor ends the fall first.
    Step(*k, 60);
    EXPECT_EQ(k->vy, 1100);

    MakeArea(20, 15);
    tile_area::FillRow(FLOOR_ROW, 100);
    tile_area::FillRow(FLOOR_ROW - 3, 100); // a ceiling 64 px above the floor
    StarKid* c = Kid(5, 0);
    c->y = c->prevY = 288 + 2;
    // Marking it as standing skips the first landing, so the next pass starts the hop. The head is
    // then 34 px below the ceiling, too near for the full rise of 88 px.
    c->onGround = 1;
    Step(*c); // the hop
    while (!g_moveHitCeiling) Step(*c);
    EXPECT_GT(c->vy, 0);
    // The upward speed at the ceiling is less than 460, and a twentieth of it comes back as
    // downward speed, so the result stays below 23.
    EXPECT_LT(c->vy, 460 * 0.05);
}

TEST_F(StarKidTest, TurnsAtEveryWallAlsoInMidAir) {
    tile_area::FillColumn(12, 100); // wall from x 384
    StarKid* k = Kid(9, 0);
    // One counter serves both loops, so the limit of 200 in the second includes the passes of the
    // first. The limits end the test if a turn never comes.
    int passes = 0;
    while (k->facing == 0 && passes++ < 100) Step(*k);
    ASSERT_EQ(k->facing, 1);
    EXPECT_EQ(i32(k->x), 384 - 16);
    tile_area::FillColumn(6, 100); // a wall on the left up to x 224
    while (k->facing == 1 && passes++ < 200) Step(*k);
    EXPECT_EQ(k->facing, 0);
    EXPECT_EQ(i32(k->x), 224);
}

TEST_F(StarKidTest, RepelsEveryHitOfTheHerosSideAndLetsCreatureShotsPass) {
    StarKid* k = Kid(5, 0);
    // The stored hitter changes before each hit, giving ten different values, and a strength of 10
    // against 1 hp would show at once if damage got through.
    for (int i = 0; i < 5; ++i) {
        k->lastHitter = i;
        EXPECT_EQ(k->TakeHit(10, SOURCE_PLAYER_SHOT), HIT_REPELLED);
        k->lastHitter = 100 + i;
        EXPECT_EQ(k->TakeHit(10, SOURCE_PLAYER_ATTACK), HIT_REPELLED);
    }
    EXPECT_EQ(k->TakeHit(1, SOURCE_ENEMY_SHOT), HIT_IGNORED);
    EXPECT_EQ(k->hp, 1);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 0);
    EXPECT_EQ(g_score, 0u);
    EXPECT_EQ(EffectsOf(EFFECT_DEFEAT), 0);
}

TEST_F(StarKidTest, SparklesEverySixTicksWithin25PixelsOfItsCentre) {
    StarKid* k = Kid(20, 0);
    // 0.9375 ticks a pass: the seventh pass runs past 6 ticks.
    Step(*k, 6);
    EXPECT_EQ(EffectsOf(EFFECT_STAR_SPARKLE), 0);
    for (int round = 1; round <= 10; ++round) {
        Step(*k);
        ASSERT_EQ(EffectsOf(EFFECT_STAR_SPARKLE), round);
        // The timer restarts at 0 and drops the excess. Carrying over the 0.5625 ticks left after
        // seven passes would bring the next sparkle after six, since 0.5625 + 5.625 is past 6, and
        // the count would run ahead of round.
        EXPECT_EQ(k->sparkleTicks, 0);
        // The cursor stands one past the newest effect, so the entry before it is read, wrapping
        // to the end of the ring when the cursor is 0.
        const Effect& e = g_effects[g_effectCursor == 0 ? EFFECT_RING_SIZE - 1 : g_effectCursor - 1];
        ASSERT_EQ(e.type, EFFECT_STAR_SPARKLE);
        EXPECT_LE(std::abs(e.x - (i32(k->x) + 8)), 25);
        EXPECT_LE(std::abs(e.y - (i32(k->y) + 15)), 25);
        Step(*k, 6);
    }
}

TEST_F(StarKidTest, ThePossessedStarKidGivesTheStarForm) {
    Kid(5, 1);
    g_playerForm = FORM_HERO;
    // Possession needs the kid's slot as the one stood on and the down button held before the
    // attack button is handled.
    g_standingOnSlot = SLOT;
    g_buttonHeld[BUTTON_DOWN] = 1;
    HandleAttackButton();
    EXPECT_EQ(g_playerForm, u32(FORM_STAR_KID));
    EXPECT_EQ(g_score, 2000u);
    EXPECT_EQ(g_spawnTable[SLOT].object, nullptr);
}

TEST_F(StarKidTest, DrawsTheFrameOfItsPhaseFacingAndVerticalSpeed) {
    DrawRecorder rec({PIC_CHARSET_15});
    StarKid* k = Kid(5, 1);
    k->x = 100.7;
    k->y = 200.2;
    // The phase changes every 2 ticks and wraps after 8. Phases 0 to 3 start at (256, 0), (384,
    // 0), (384, 160) and (256, 160); facing 0 adds 32 to the left edge. The top gains 0 for a
    // speed up to -100, 40 up to 100 and 80 above that. For 4 ticks, speed -99 and facing 0 this
    // gives 384 + 32 = 416 and 160 + 40 = 200.
    const struct {
        f64 ticks, vy;
        u8 facing;
        i32 left, top;
    } rows[] = {
        {0, 200, 1, 256, 80},  {1.9, 0, 1, 256, 40},    {2, -100, 1, 384, 0},
        {3, 101, 0, 416, 80},  {4, -99, 0, 416, 200},   {5.5, -200, 1, 384, 160},
        {6, 150, 1, 256, 240}, {7.9, 100, 0, 288, 200}, {8, -460, 0, 288, 0},
    };
    for (const auto& r : rows) {
        k->animTicks = r.ticks;
        k->vy = r.vy;
        k->facing = r.facing;
        g_sysRecord.Clear();
        k->Draw();
        const SysBlitRecord* b = DrawRecorder::Only();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->rect.left, r.left) << r.ticks << " " << r.vy;
        EXPECT_EQ(b->rect.top, r.top) << r.ticks << " " << r.vy;
        EXPECT_EQ(b->rect.right, r.left + 32);
        EXPECT_EQ(b->rect.bottom, r.top + 40);
        EXPECT_EQ(b->x, 100 - 8);
        EXPECT_EQ(b->y, 200 - 8);
    }
}

} // namespace
