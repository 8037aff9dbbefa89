// The giant jelly on a small walled area: its values, the choice after a stand, the jumps, the
// bubbles, the rain of the high leap, the hop series with its shakes and drops, the screen bounds
// and the drawing.
#include "bosses/giant_jelly.h"

#include <map>

#include "boss_fixture.h"
#include "platform/asset_manifest.h"
#include "world/map_objects.h"
#include "world/screen_shake.h"

using namespace bosses;

namespace {

// The jelly's spawn entry; the first test also fills the one after it.
constexpr int SLOT = 4;

class GiantJellyTest : public BossTest {
  protected:
    // Column 6 puts the left edge at x 192. The y handed over is the top of the cell above the
    // floor, not of the jelly, which is four cells high. Side 1 faces left, 0 right.
    GiantJelly* Jelly(int column = 6, u8 side = 1) {
        g_spawnTable[SLOT].code = 161;
        return objects::Place(SLOT,
                              new GiantJelly(column * 32, (FLOOR_ROW - 1) * 32, CONTACT_ENEMY, SLOT, side));
    }
    // Enters a state as the stand's choice would.
    static void Enter(GiantJelly& j, i32 state) {
        j.state = state;
        j.stateTicks = 0;
        j.actionCount = 0;
    }
};

TEST_F(GiantJellyTest, StandsOnTheBottomOfItsCellWithItsValues) {
    GiantJelly* j = Jelly(6, 1);
    EXPECT_EQ(j->x, 192);
    // The cell's bottom at 416 less the height of 128 gives 288, so the feet are on the floor from
    // the start.
    EXPECT_EQ(j->y, 384 + 32 - 128);
    EXPECT_EQ(j->w, 128);
    EXPECT_EQ(j->h, 128);
    EXPECT_EQ(j->hp, 15);
    EXPECT_EQ(j->score, 5000);
    EXPECT_EQ(j->formId, 0);
    EXPECT_EQ(j->contactDamage, 2);
    EXPECT_EQ(j->lastHitter, -99);
    EXPECT_EQ(j->facing, 1);
    EXPECT_EQ(j->standing, 1);
    EXPECT_EQ(j->vy, 200);
    EXPECT_EQ(j->state, JELLY_INTRO);
    g_spawnTable[SLOT + 1] = SpawnEntry{161, 192, 384, 1, 0, nullptr};
    // Made through the general factory from the code alone, to show that 161 leads to this class.
    // It is not placed in the table, so the test deletes it itself.
    Actor* made = CreateActor(SLOT + 1, 161, 0);
    EXPECT_NE(dynamic_cast<GiantJelly*>(made), nullptr);
    delete made;
}

TEST_F(GiantJellyTest, WaitsThirtyTicksThenStandsFacingTheHero) {
    GiantJelly* j = Jelly();
    PlaceHero(500, 400);
    // 32 passes are exactly 30 ticks and do not end the wait.
    EXPECT_EQ(StepWhile(*j, JELLY_INTRO), 33); // 30 ticks passed on pass 33
    EXPECT_EQ(j->state, JELLY_STAND);
    EXPECT_EQ(j->facing, 0);
    // 51 passes are 47.8 ticks, 52 are 48.75.
    EXPECT_EQ(StepWhile(*j, JELLY_STAND), 52); // 48 ticks
}

TEST_F(GiantJellyTest, ChoiceAfterAStandFollowsItsChances) {
    GiantJelly* j = Jelly();
    std::map<i32, int> chosen;
    constexpr int TRIALS = 6000;
    for (int i = 0; i < TRIALS; ++i) {
        Enter(*j, JELLY_STAND);
        // With the clock already at 48 a single pass ends the stand, so a trial costs one step.
        j->stateTicks = 48;
        objects::Step(*j);
        chosen[j->state] += 1;
    }
    // 1/2, 1/6, 1/5, 2/15.
    EXPECT_NEAR(chosen[JELLY_JUMP] / f64(TRIALS), 1.0 / 2, 0.02);
    EXPECT_NEAR(chosen[JELLY_BUBBLES] / f64(TRIALS), 1.0 / 6, 0.02);
    EXPECT_NEAR(chosen[JELLY_HIGH_LEAP] / f64(TRIALS), 1.0 / 5, 0.02);
    EXPECT_NEAR(chosen[JELLY_HOPS] / f64(TRIALS), 2.0 / 15, 0.02);
    // Catches a fifth outcome, such as staying in the stand. A choice that was missing would
    // already have failed its share above.
    EXPECT_EQ(chosen.size(), 4u);
}

TEST_F(GiantJellyTest, JumpsAtTheHeroWithTheFacingOfItsStandAndLandsHeavily) {
    GiantJelly* j = Jelly(8, 1);
    PlaceHero(100, 400); // to the left
    Enter(*j, JELLY_STAND);
    // One pass of standing with the hero on the left fixes the facing that the jump will use.
    objects::Step(*j);
    Enter(*j, JELLY_JUMP);
    PlaceHero(600, 400); // the hero's moves change nothing now
    // 16 passes are exactly 15 ticks and it is still on the ground; the take-off needs more than
    // 15.
    objects::Step(*j, 16);
    EXPECT_EQ(j->actionCount, 0);
    objects::Step(*j); // 15.9 ticks: the take-off
    EXPECT_EQ(j->actionCount, 1);
    EXPECT_EQ(Sounds(SND_ACT_WAV05), 1);
    EXPECT_LE(j->vx, -60);
    EXPECT_GE(j->vx, -110);
    // Gravity already acts on the pass of the take-off: -750 plus 850/64 is -736.7.
    EXPECT_DOUBLE_EQ(j->vy, -750 + 850 * DT);
    EXPECT_EQ(j->standing, 0);
    const f64 vx = j->vx;
    int passes = 0;
    // The bound of 300 passes ends the loop if it fails to land; the count checked afterwards then
    // shows it.
    while (j->actionCount == 1 && passes < 300) {
        objects::Step(*j);
        ++passes;
        // The landing pass itself sets vx to 0, so the speed is compared only while it is still in
        // the air.
        if (j->actionCount == 1) {
            EXPECT_EQ(j->vx, vx);
        }
    }
    EXPECT_EQ(j->actionCount, 2);
    EXPECT_EQ(j->vx, 0);
    EXPECT_EQ(Sounds(SND_STG_15), 1);
    EXPECT_EQ(g_shakeAmplitude, 2);
    EXPECT_EQ(g_shakeDuration, 12);
    EXPECT_EQ(g_actorsAsked.size(), 0u); // no rain after an ordinary jump
    // It stands again once 120 ticks are over and it is on the floor: its jump took longer, so on
    // the pass after the landing.
    EXPECT_GT((17 + passes) * TICKS_PER_PASS, 120);
    EXPECT_EQ(StepWhile(*j, JELLY_JUMP), 1);
}

TEST_F(GiantJellyTest, BlowsEightBubblesFromTheUpperCornerOnItsFacingSide) {
    ProbeShots();
    for (const u8 side : {u8(1), u8(0)}) {
        SCOPED_TRACE(int(side));
        g_shotsAsked.clear();
        GiantJelly* j = Jelly(6, side);
        Enter(*j, JELLY_BUBBLES);
        std::vector<f64> at;
        for (int i = 0; i < 100 && j->state == JELLY_BUBBLES; ++i) {
            const size_t before = g_shotsAsked.size();
            objects::Step(*j);
            // The clock is noted on the pass of each bubble, to be held against the schedule
            // below.
            if (g_shotsAsked.size() > before) at.push_back(j->stateTicks);
        }
        ASSERT_EQ(g_shotsAsked.size(), 8u);
        for (size_t k = 0; k < 8; ++k) {
            const ShotAsked& s = g_shotsAsked[k];
            EXPECT_EQ(s.type, SHOT_BUBBLE);
            EXPECT_EQ(s.x, side ? 192 : 192 + 128);
            EXPECT_EQ(s.y, 288);
            EXPECT_EQ(s.vx, side ? -80 : 80);
            EXPECT_EQ(s.vy, -60);
            // One each 7 ticks from tick 22 on.
            EXPECT_GE(at[k], 22 + 7 * f64(k));
            EXPECT_LT(at[k], 22 + 7 * f64(k) + TICKS_PER_PASS);
        }
        EXPECT_EQ(j->state, JELLY_STAND); // after 80 ticks, wherever it stands
        // The next round places its jelly in the same spawn entry.
        DeleteAllActors();
    }
}

TEST_F(GiantJellyTest, HighLeapBringsJelliesOrAJellyAndAHeartFromAboveTheArea) {
    ProbeActors();
    int twoJellies = 0, jellyAndHeart = 0;
    // What the leap brings is a matter of chance, so it is repeated often enough to see both
    // outcomes; the askings and the hearts are emptied first so that a trial counts only its own.
    for (int trial = 0; trial < 30; ++trial) {
        g_actorsAsked.clear();
        DeleteAllPickups();
        GiantJelly* j = Jelly();
        Enter(*j, JELLY_HIGH_LEAP);
        objects::Step(*j, 17);
        ASSERT_EQ(j->actionCount, 1);
        EXPECT_EQ(j->vx, 0);
        // It rises straight up, and more slowly than in the ordinary jump, again with one pass of
        // gravity already added.
        EXPECT_DOUBLE_EQ(j->vy, -570 + 850 * DT);
        // Starts at the 17 passes already made, so that the sum below counts from the start of the
        // state.
        int passes = 17;
        while (j->actionCount == 1) {
            objects::Step(*j);
            ++passes;
        }
        const std::vector<const Pickup*> hearts = DroppedHearts();
        // The jellies start one cell above the area, and no further out than two cells from the
        // left edge or x 576 on the right.
        for (const ActorAsked& a : g_actorsAsked) {
            EXPECT_EQ(a.code, OBJ_SUMMONED_OCTO_JELLY_RAIN);
            EXPECT_EQ(a.y, -32);
            EXPECT_GE(a.x, 64);
            EXPECT_LE(a.x, 576);
        }
        if (g_actorsAsked.size() == 2 && hearts.empty()) ++twoJellies;
        if (g_actorsAsked.size() == 1 && hearts.size() == 1) {
            ++jellyAndHeart;
            EXPECT_EQ(hearts[0]->vx, 0);
            EXPECT_EQ(hearts[0]->vy, 0);
        }
        // Landed long before, it stands again once 150 ticks are over: on pass 161.
        EXPECT_EQ(passes + StepWhile(*j, JELLY_HIGH_LEAP), 161);
        EXPECT_EQ(j->state, JELLY_STAND);
        DeleteAllActors();
    }
    // Each trial must fall in one of the two outcomes: two jellies, or one and a heart.
    EXPECT_EQ(twoJellies + jellyAndHeart, 30);
    // Two jellies must clearly be the commoner outcome.
    EXPECT_GT(twoJellies, 20);
}

TEST_F(GiantJellyTest, HopsSixTimesShakingAndDroppingAStoneOrAHeartAtEachLanding) {
    ProbeShots(SHOT_STONE);
    int hearts = 0, stones = 0;
    for (int series = 0; series < 4; ++series) {
        SCOPED_TRACE(series);
        g_shotsAsked.clear();
        g_sysRecord.Clear();
        DeleteAllPickups();
        GiantJelly* j = Jelly();
        // Kept to show later that the hops go straight up and down, without any drift.
        const f64 x = j->x;
        Enter(*j, JELLY_HOPS);
        const int passes = StepWhile(*j, JELLY_HOPS);
        EXPECT_GT(passes * TICKS_PER_PASS, 180);
        EXPECT_EQ(j->state, JELLY_STAND);
        EXPECT_EQ(j->x, x);                  // in place
        EXPECT_EQ(Sounds(SND_ACT_WAV05), 6); // six take-offs
        EXPECT_EQ(Sounds(SND_STG_15), 6);    // six landings
        const int h = int(DroppedHearts().size());
        // A landing drops one thing, either a stone or a heart, so together they match the six
        // landings.
        EXPECT_EQ(ShotsAsked(SHOT_STONE) + h, 6);
        // This sound belongs to the hearts alone; a stone does not play it.
        EXPECT_EQ(Sounds(SND_ACT_WAV14), h);
        for (const ShotAsked& s : g_shotsAsked) {
            EXPECT_EQ(s.y, 0);
            EXPECT_GE(s.x, 64);
            EXPECT_LE(s.x, 576);
            EXPECT_EQ(s.vx, 0);
            EXPECT_EQ(s.vy, 0);
        }
        for (const Pickup* heart : DroppedHearts()) EXPECT_LT(heart->y, 0); // from above the area
        hearts += h;
        stones += ShotsAsked(SHOT_STONE);
        DeleteAllActors();
    }
    // Over the four series there are 24 drops, and the stones must outnumber the hearts.
    EXPECT_GT(stones, hearts);
}

TEST_F(GiantJellyTest, NeverLeavesTheFirstScreen) {
    // The side columns are emptied so that the screen bound and not a wall stops the jelly. That
    // also takes away their floor cells, which the row below puts back.
    tile_area::FillColumn(0, 0);
    tile_area::FillColumn(19, 0);
    tile_area::FillRow(FLOOR_ROW, WALL);
    GiantJelly* j = Jelly(17);
    Enter(*j, JELLY_STAND);
    objects::Step(*j);
    // Column 17 starts it at x 544, too far right; its right edge is held at 639, and 639 - 128 =
    // 511.
    EXPECT_EQ(j->x, 511);
    // The previous position is moved along with it, so that the pass does not take this for a move
    // across the whole area.
    j->x = j->prevX = -20;
    objects::Step(*j);
    EXPECT_EQ(j->x, 0);
}

TEST_F(GiantJellyTest, DrawsItsPoseFromTheSheetOfItsFacing) {
    struct Case {
        u8 facing, standing;
        i32 state;
        f64 ticks, vy;
        u8 beaten;
        f64 defeatTicks;
        SysRect cell;
        i32 dy;
    };
    // Several rows sit in pairs on either side of a limit: 15 and 16 ticks for the crouch, a vy of
    // 101 and 100 for falling, 2.5 and 3.5 for the two beaten poses. The taller air pictures are
    // 176 px high against 160 and are drawn 16 px higher, so the lower edge is at 416 either way.
    const Case cases[] = {
        {1, 1, JELLY_STAND, 10, 200, 0, 0, {0, 192, 192, 352}, -32},
        {0, 1, JELLY_JUMP, 15, 200, 0, 0, {192, 192, 384, 352}, -32}, // crouched before the jump
        {0, 1, JELLY_JUMP, 16, 200, 0, 0, {0, 192, 192, 352}, -32},
        {1, 1, JELLY_BUBBLES, 70, 200, 0, 0, {192, 192, 384, 352}, -32},
        {1, 1, JELLY_HOPS, 24, 200, 0, 0, {192, 192, 384, 352}, -32},
        {1, 0, JELLY_JUMP, 30, 101, 0, 0, {0, 192, 192, 352}, -32},    // falling
        {1, 0, JELLY_JUMP, 30, 100, 0, 0, {192, 0, 384, 176}, -48},    // the top of the arc
        {0, 0, JELLY_JUMP, 30, -100, 0, 0, {0, 0, 192, 176}, -48},     // rising
        {1, 0, JELLY_JUMP, 30, -100, 1, 2.5, {0, 352, 192, 512}, -32}, // beaten
        {1, 1, JELLY_JUMP, 30, -100, 1, 3.5, {192, 352, 384, 512}, -32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "state " << c.state << " vy " << c.vy << " beaten " << int(c.beaten));
        GiantJelly* j = Jelly(6, c.facing);
        Enter(*j, c.state);
        j->stateTicks = c.ticks;
        j->standing = c.standing;
        j->vy = c.vy;
        j->boss.beaten = c.beaten;
        j->boss.defeatTicks = c.defeatTicks;
        g_sysRecord.Clear();
        // Drawn without a step in between, so the values of the row reach the drawing unchanged.
        j->Draw();
        ASSERT_EQ(g_sysRecord.blits.size(), 1u);
        const SysBlitRecord& b = g_sysRecord.blits[0];
        // Each facing has its own sheet, with the poses at the same places in both.
        EXPECT_EQ(b.src, g_pictures[c.facing ? PIC_CHARSET_23 : PIC_CHARSET_24].surface);
        EXPECT_EQ(b.rect.left, c.cell.left);
        EXPECT_EQ(b.rect.top, c.cell.top);
        EXPECT_EQ(b.rect.right, c.cell.right);
        EXPECT_EQ(b.rect.bottom, c.cell.bottom);
        // The picture is 192 px wide and the box 128, so 32 px stick out on each side.
        EXPECT_EQ(b.x, 192 - 32);
        EXPECT_EQ(b.y, 288 + c.dy);
    }
    // In phase 1 the pillar stands in its place: 16 rows centred on x + 64.
    GiantJelly* j = Jelly(6, 1);
    j->boss.beaten = 1;
    j->boss.defeatPhase = 1;
    j->boss.defeatTicks = 12;
    // The column's top is at 288 - 384 = -96, and moving the view by 96 px brings it to the
    // screen's upper edge.
    g_cameraY = 239 - 96; // the whole column on the screen
    g_sysRecord.Clear();
    j->Draw();
    ASSERT_EQ(g_sysRecord.blits.size(), 16u);
    // 48 px left of the centre line is the pillar's left edge.
    EXPECT_EQ(g_sysRecord.blits[0].x, 192 + 64 - 48);
    EXPECT_EQ(g_sysRecord.blits[0].y, 288 - 384 + 96);
}

} // namespace
