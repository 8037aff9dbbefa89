// The yankee monkey on small tile fixtures: hopping on the spot, the leaper's aimed leap, the
// dasher's bouncing dash that smashes blocks and repels attacks, its hits and frames.
#include "actors/yankee_monkey.h"

#include <cmath>

#include "actors/brawler_fixture.h"
#include "flow/stage_flow.h"
#include "platform/asset_manifest.h"
#include "world/box_move.h"

using namespace brawlers;

namespace {

// Speed gained in one pass: 15.625 px/s here and 31.25 in the dash. A pass that sets a new
// vertical speed also applies gravity, so the expected values below are the set speed plus one
// step.
constexpr f64 GRAVITY_STEP = 1000 * DT;
constexpr f64 DASH_GRAVITY_STEP = 2000 * DT;

class YankeeMonkeyTest : public BrawlerTest {
  protected:
    // A monkey on the floor at column 5: box (160, 284), centre (172, 302).
    YankeeMonkey* Monkey(i32 variant, u8 side = 1) {
        return Place(SLOT, new YankeeMonkey(5 * 32, STAND_ROW * 32, CONTACT_ENEMY, SLOT, side, variant));
    }
};

TEST_F(YankeeMonkeyTest, StandsOnItsCellWithItsValues) {
    YankeeMonkey* m = Monkey(0);
    EXPECT_EQ(m->x, 160);
    EXPECT_EQ(m->y, 288 + 32 - 36);
    EXPECT_EQ(m->w, 24);
    EXPECT_EQ(m->h, 36);
    EXPECT_EQ(m->formId, 10);
    EXPECT_EQ(m->score, 400);
    EXPECT_EQ(m->hp, 1);
    EXPECT_EQ(m->contactDamage, 2);
    EXPECT_EQ(m->leaper, 1);
    EXPECT_EQ(m->vy, 200);
    EXPECT_EQ(Monkey(1)->leaper, 0);
}

// 256 px is the first distance out of range and 255 is within it, so the two hero positions pin
// both sides of the limit.
TEST_F(YankeeMonkeyTest, HopsOnTheSpotTurnedToAHero256PxAway) {
    YankeeMonkey* m = Monkey(0, 1);
    HeroCentredAt(172 + 256, 302);
    int hops = 0;
    for (int i = 0; i < 300; ++i) {
        // Read before the step, because a hop starts in the pass that begins on the ground;
        // afterwards onGround no longer tells which pass that was.
        const u8 standing = m->onGround;
        Step(*m);
        ASSERT_EQ(m->state, YankeeMonkey::HOPPING);
        EXPECT_DOUBLE_EQ(m->x, 160);
        if (!standing) continue;
        // The take-off speed, then this pass's gravity.
        const f64 takeOff = m->vy - GRAVITY_STEP;
        EXPECT_GE(takeOff, -400);
        EXPECT_LE(takeOff, -320);
        EXPECT_EQ(takeOff, std::floor(takeOff));
        EXPECT_EQ(m->facing, 0);
        ++hops;
    }
    // The longest hop, taking off at 400 px/s under 1000 px/s^2, lasts 0.8 s or about 51 passes,
    // so 300 passes leave ample room for three.
    EXPECT_GE(hops, 3);
    HeroCentredAt(172 - 255, 302);
    while (!m->onGround) Step(*m);
    // The choice between hopping and charging up is made in a pass that starts standing, so the
    // monkey has to land before the nearer hero has an effect.
    Step(*m);
    EXPECT_EQ(m->state, YankeeMonkey::CHARGE_UP);
    EXPECT_EQ(m->facing, 1);
}

TEST_F(YankeeMonkeyTest, OnlyTheDasherAnnouncesItsChargeUp) {
    HearSounds();
    for (i32 variant : {0, 1}) {
        SCOPED_TRACE(variant);
        g_sysRecord.sounds.clear();
        YankeeMonkey* m = Monkey(variant);
        HeroCentredAt(172 + 100, 302);
        Step(*m);
        EXPECT_EQ(m->state, YankeeMonkey::CHARGE_UP);
        // The variant number doubles as the expected count: 0 plays for the leaper, 1 for the
        // dasher.
        EXPECT_EQ(Played(SND_BOOM_A), variant);
    }
}

// The leap's speed: |dx| / (1 + f), f the time of a drop from 250 px above the centre (taken after
// the 1-px lift) to the hero's centre under 1000 px/s^2.
TEST_F(YankeeMonkeyTest, TheLeaperJumpsAtTheHeroOnAnAimedArc) {
    const struct {
        f64 heroDX, heroY;
        bool above; // 250 px or more above the centre
    } cases[] = {{200, 302, false}, {200, 2, true}, {-200, 302, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heroDX);
        YankeeMonkey* m = Monkey(0);
        HeroCentredAt(172 + c.heroDX, c.heroY);
        // 45 ticks of charge-up from 0: the 49th pass after the one that starts it.
        Step(*m);
        // 48 passes make exactly 45 ticks, and the charge-up ends only past 45, so the monkey must
        // still be charging here.
        Step(*m, 48);
        ASSERT_EQ(m->state, YankeeMonkey::CHARGE_UP);
        // Taken before the leap pass, which lifts the box by 1 px and moves it; the aim is worked
        // out from the lifted position before that move.
        const f64 y = m->y; // standing, half a pixel into its cell
        Step(*m);
        ASSERT_EQ(m->state, YankeeMonkey::LEAP);
        // For a hero at 302 and y 284.5 the drop is 302 - 51.5 = 250.5 px. A hero above the top of
        // the arc would make it negative and break the square root, so 0.1 is expected there.
        const f64 drop = c.above ? 0.1 : c.heroY - (y - 1 + 18 - 250);
        // A drop d under 1000 px/s^2 takes sqrt(2d / 1000) = sqrt(d / 500) s. With d 250.5 that is
        // 0.708 s, so 200 px away gives about 200 / 1.708 = 117 px/s.
        const f64 vx = std::fabs(c.heroDX) / (1 + std::sqrt(drop / 500));
        EXPECT_DOUBLE_EQ(m->vx, c.heroDX > 0 ? vx : -vx);
        // A take-off at 707 px/s rises 707^2 / 2000, or about 250 px, the height the aim reckons
        // with.
        EXPECT_DOUBLE_EQ(m->vy, -707 + GRAVITY_STEP);
        EXPECT_DOUBLE_EQ(m->x, 160 + m->vx * DT);
        EXPECT_GE(m->timer, 8);
        EXPECT_LE(m->timer, 15);
    }
}

TEST_F(YankeeMonkeyTest, AfterTheLeapItRestsThenChargesUpAgainFromThePreset) {
    YankeeMonkey* m = Monkey(0, 0);
    HeroCentredAt(172 + 150, 302);
    // This pass only starts the charge-up; StepWhileIn needs the monkey already in the state it is
    // to wait out.
    Step(*m);
    StepWhileIn(*m, YankeeMonkey::CHARGE_UP);
    StepWhileIn(*m, YankeeMonkey::LEAP);
    ASSERT_EQ(m->state, YankeeMonkey::REST);
    EXPECT_EQ(m->vx, 0);
    StepWhileIn(*m, YankeeMonkey::REST);
    EXPECT_EQ(m->state, YankeeMonkey::CHARGE_UP); // the hero is still near
    // The second charge-up starts from 5 to 10 rather than 0, so it has 35 to 40 of its 45 ticks
    // left and the next leap comes sooner.
    EXPECT_GE(m->timer, 5);
    EXPECT_LE(m->timer, 10);
}

TEST_F(YankeeMonkeyTest, TheDashBouncesAt400PxASecondAsAHazardThatRepelsAttacks) {
    HearSounds();
    YankeeMonkey* m = Monkey(1, 0);
    HeroCentredAt(172 + 200, 302);
    Step(*m);
    // 60 ticks of charge-up: the 65th pass dashes.
    EXPECT_EQ(StepWhileIn(*m, YankeeMonkey::CHARGE_UP), 65);
    ASSERT_EQ(m->state, YankeeMonkey::DASH);
    EXPECT_EQ(m->vx, 400);
    EXPECT_DOUBLE_EQ(m->vy, -500 + DASH_GRAVITY_STEP);
    EXPECT_EQ(m->contactKind, CONTACT_HAZARD);
    ASSERT_EQ(Effects(EFFECT_DASH).size(), 1u);
    EXPECT_EQ(Effects(EFFECT_DASH)[0].x, 172);
    // The dust sits at the feet of the box raised 1 px from its standing place, and at the centre
    // it had before the dash moved it.
    EXPECT_EQ(Effects(EFFECT_DASH)[0].y, 283 + 36);
    EXPECT_EQ(Played(SND_JET2), 1);
    // During the dash the hero's attacks and shots are repelled, while a creature's shot is still
    // ignored as in the other states; none of the three defeats it.
    EXPECT_EQ(Hit(*m, 101, 5, SOURCE_PLAYER_ATTACK), HIT_REPELLED);
    EXPECT_EQ(Hit(*m, 3, 1, SOURCE_PLAYER_SHOT), HIT_REPELLED);
    EXPECT_EQ(Hit(*m, 4, 1, SOURCE_ENEMY_SHOT), HIT_IGNORED);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 0);

    // The take-off at 500 px/s under 2000 px/s^2 lasts about 30 ticks and a bounce at 400 about
    // 24, so two bounces end near 78 ticks, before the 100 after which a landing stops the dash.
    int bounces = 0;
    f64 x = m->x;
    while (m->state == YankeeMonkey::DASH) {
        // Both values are taken before the step: a bounce belongs to a pass that begins on the
        // ground, and the fall is checked against the speed before it. A pass that lands is left
        // out, since landing changes the speed.
        const u8 standing = m->onGround;
        const f64 vy = m->vy;
        Step(*m);
        if (m->state != YankeeMonkey::DASH) break; // the ending pass stops it where it stands
        EXPECT_DOUBLE_EQ(m->x, x + 400 * DT);
        x = m->x;
        EXPECT_EQ(m->contactKind, CONTACT_HAZARD);
        if (standing) {
            EXPECT_DOUBLE_EQ(m->vy, -400 + DASH_GRAVITY_STEP); // a bounce
            ++bounces;
        } else if (!m->onGround) {
            EXPECT_DOUBLE_EQ(m->vy, std::min(vy + DASH_GRAVITY_STEP, 1000.0));
        }
    }
    // The first landing after 100 ticks ends it.
    EXPECT_GE(bounces, 2);
    EXPECT_GT(m->timer, -1);
    EXPECT_LE(m->timer, 10);
    EXPECT_EQ(m->state, YankeeMonkey::REST);
    EXPECT_EQ(m->vx, 0);
    EXPECT_EQ(m->contactKind, CONTACT_ENEMY);
    // One effect and one sound for the take-off, then one of each for every bounce; the landing
    // that ends the dash adds neither.
    EXPECT_EQ(int(Effects(EFFECT_DASH).size()), 1 + bounces);
    EXPECT_EQ(Played(SND_JET2), 1 + bounces);
    EXPECT_EQ(Hit(*m, 101, 0, SOURCE_PLAYER_ATTACK), HIT_DESTROYED); // out of the dash one hit will do
    EXPECT_EQ(g_score, 400u);
}

// One dash pass from (170, 253): the box reaches (176.25, 253.49), its grid in column 5, rows 7
// and 8, its feet in row 9, its right edge and lower right corner in column 6.
TEST_F(YankeeMonkeyTest, TheDashSmashesTheBlocksInItsBoxUnderItsFeetAndAtItsRightEdge) {
    for (int c = 3; c <= 8; ++c)
        for (int r = 5; r <= 9; ++r) tile_area::Tile(c, r) = BREAKABLE;
    // The fields are set by hand to put the monkey in mid-dash at a chosen point. With vy 0, one
    // gravity step gives 31.25 px/s, which lowers the box by 0.49 px.
    YankeeMonkey* m = Monkey(1, 0);
    m->x = 170;
    m->y = 253;
    m->state = YankeeMonkey::DASH;
    m->onGround = 0;
    m->vy = 0;
    m->vx = 400;
    Step(*m);
    for (int c = 3; c <= 8; ++c)
        for (int r = 5; r <= 9; ++r) {
            // Two columns by three rows make the six blocks scored below; the surrounding ones
            // must survive, which shows that the dash clears no more than it touches.
            const bool smashed = (c == 5 || c == 6) && r >= 7;
            EXPECT_EQ(tile_area::Tile(c, r), smashed ? 0 : BREAKABLE) << c << ", " << r;
        }
    EXPECT_EQ(g_score, 6 * 50u);
    EXPECT_EQ(Effects(EFFECT_BLOCK_BREAK).size(), 6u);
    // The full 6.25 px: blocks smashed in this pass do not hold the monkey back.
    EXPECT_DOUBLE_EQ(m->x, 176.25);
}

TEST_F(YankeeMonkeyTest, ABreakableFloorBreaksAwayUnderADashingMonkey) {
    tile_area::FillRow(FLOOR_ROW, BREAKABLE);
    tile_area::FillRow(FLOOR_ROW + 1, SOLID);
    YankeeMonkey* m = Monkey(1, 0);
    m->state = YankeeMonkey::CHARGE_UP;
    // Already past the 60-tick charge-up, so the next pass starts the dash without playing the
    // wait through.
    m->timer = 61;
    Step(*m);
    ASSERT_EQ(m->state, YankeeMonkey::DASH);
    StepWhileIn(*m, YankeeMonkey::DASH);
    EXPECT_EQ(i32(m->y) + 36, 352); // down on the row below
    EXPECT_EQ(tile_area::Tile(i32(m->x + 12) / 32, FLOOR_ROW), 0);
    EXPECT_EQ(tile_area::Tile(4, FLOOR_ROW), BREAKABLE); // behind it
    EXPECT_GE(g_score, 50u);
    // Each broken block gives 50 points and one effect. The number broken is left open, so the two
    // tallies are checked against each other.
    EXPECT_EQ(int(Effects(EFFECT_BLOCK_BREAK).size()), int(g_score / 50));
}

TEST_F(YankeeMonkeyTest, ASolidWallEndsTheDashAtOnce) {
    tile_area::FillColumn(6, SOLID); // 8 px in front
    YankeeMonkey* m = Monkey(1, 0);
    m->state = YankeeMonkey::CHARGE_UP;
    m->timer = 61;
    // The first pass starts the dash and brings the right edge from 184 to 190.25; the second
    // would take it to 196.5, beyond the wall at 192.
    Step(*m, 2);
    EXPECT_EQ(m->state, YankeeMonkey::REST);
    EXPECT_EQ(m->timer, 0);
    EXPECT_EQ(m->vx, 0);
    EXPECT_EQ(m->vy, -200); // rising at -437.5, cut to 200
    EXPECT_EQ(m->contactKind, CONTACT_ENEMY);
}

TEST_F(YankeeMonkeyTest, ACeilingTurnsTheRiseIntoASlowFall) {
    tile_area::FillRow(7, SOLID); // the ceiling's underside at y 256
    YankeeMonkey* m = Monkey(0);
    // Too far away to trigger the charge-up, so the monkey keeps hopping. Even the weakest hop, at
    // 320 px/s, would rise 51 px, more than the 28 px free above its head.
    HeroCentredAt(172 + 400, 302);
    for (int i = 0; i < 100; ++i) {
        const f64 vy = m->vy;
        Step(*m);
        if (!g_moveHitCeiling) continue;
        ASSERT_LT(vy + GRAVITY_STEP, 0);
        // The rise turns into a fall at a twentieth of its speed: rising at 200 px/s would become
        // falling at 10.
        EXPECT_DOUBLE_EQ(m->vy, (vy + GRAVITY_STEP) * -0.05);
        EXPECT_GE(m->y, 256);
        // Only the first contact is judged; running out of passes without one reaches the failure
        // below.
        return;
    }
    FAIL() << "never reached the ceiling";
}

TEST_F(YankeeMonkeyTest, ABeltCarriesItAtTheBeltsFullSpeed) {
    tile_area::FillRow(FLOOR_ROW, 170); // -90 px/s
    YankeeMonkey* m = Monkey(0);
    m->state = YankeeMonkey::REST; // standing for 30 ticks
    // 16 passes are 15 ticks, half of the rest, so the belt alone moves the monkey: 16 * 90 / 64 =
    // 22.5 px to the left.
    Step(*m, 16);
    EXPECT_EQ(m->state, YankeeMonkey::REST);
    EXPECT_EQ(m->conveyorSpeed, -90);
    EXPECT_DOUBLE_EQ(m->x, 160 - 16 * 90 * DT);
}

TEST_F(YankeeMonkeyTest, OutsideTheDashAnyHeroHitDefeatsItAndCreatureShotsPassThrough) {
    YankeeMonkey* m = Monkey(0);
    EXPECT_EQ(Hit(*m, 4, 1, SOURCE_ENEMY_SHOT), HIT_IGNORED);
    EXPECT_EQ(Hit(*m, 4, 0, SOURCE_PLAYER_SHOT), HIT_DESTROYED);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_EQ(g_score, 400u);
    ASSERT_EQ(Effects(EFFECT_DEFEAT).size(), 1u);
    // The effect appears at the centre of the 24 by 36 box: 160 + 12 and 284 + 18.
    EXPECT_EQ(Effects(EFFECT_DEFEAT)[0].x, 172);
    EXPECT_EQ(Effects(EFFECT_DEFEAT)[0].y, 302);
}

TEST_F(YankeeMonkeyTest, DrawsItsFrameByStateSpeedAndFacing) {
    DrawRecorder rec({PIC_CHARSET_10, PIC_CHARSET_11});
    YankeeMonkey m(96, 200, CONTACT_ENEMY, 0, 1, 1);
    m.x = 100.5; // box top-left drawn from (100, 196)
    // A 64-px frame over the 24-px box overhangs by 12 px on one side and 28 on the other, so
    // turning swaps -12 for -28. The state 3 rows have their own offsets, and there facing and
    // phase together pick the column: left is 0 or 64 by facing, plus 128 when the phase is 0.
    const struct {
        i32 state;
        u8 leaper, onGround, facing, phase;
        f64 vy, timer;
        int picture;
        SysRect rect;
        i32 dx, dy;
    } cases[] = {
        {0, 1, 0, 1, 0, 150, 0, PIC_CHARSET_10, {160, 240, 224, 288}, -12, -11},
        {2, 1, 0, 0, 0, -150, 0, PIC_CHARSET_10, {224, 144, 288, 192}, -28, -11},
        {0, 1, 1, 1, 0, 100, 0, PIC_CHARSET_10, {160, 192, 224, 240}, -12, -11},
        {1, 0, 1, 1, 0, 0, 1.5, PIC_CHARSET_10, {160, 432, 224, 480}, -12, -11},
        {1, 0, 1, 1, 0, 0, 2, PIC_CHARSET_10, {160, 336, 224, 384}, -12, -11},
        {1, 1, 1, 1, 0, 0, 1, PIC_CHARSET_10, {160, 336, 224, 384}, -12, -11},
        {1, 0, 0, 0, 0, 0, 5, PIC_CHARSET_10, {352, 0, 416, 48}, -28, -11},
        {4, 0, 0, 0, 0, 0, 5, PIC_CHARSET_10, {224, 384, 288, 432}, -28, -11},
        {3, 0, 0, 1, 1, -450, 0, PIC_CHARSET_11, {0, 0, 64, 64}, -10, -12},
        {3, 0, 0, 1, 0, -100, 0, PIC_CHARSET_11, {128, 192, 192, 256}, -2, -20},
        {3, 0, 0, 0, 1, -200, 0, PIC_CHARSET_11, {64, 128, 128, 192}, -36, -18},
        {3, 0, 0, 0, 0, 650, 0, PIC_CHARSET_11, {192, 448, 256, 512}, -21, -24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " vy " << c.vy << " timer " << c.timer);
        g_sysRecord.Clear();
        m.state = c.state;
        m.leaper = c.leaper;
        m.onGround = c.onGround;
        m.facing = c.facing;
        m.vy = c.vy;
        m.timer = c.timer;
        // A global rather than a field of the monkey, so it is set for each row; otherwise the
        // state 3 frames would depend on the value left by the row before.
        g_framePhase = c.phase;
        m.Draw();
        ExpectSprites({{c.picture, c.rect, c.dx, c.dy}}, 100, 196);
    }
}

} // namespace
