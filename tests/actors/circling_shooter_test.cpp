// The circling shooter: its circle about the hero, the spray of four flames, the knock-back, its
// eight hit points and its ending with ten souls.
#include "actors/circling_shooter.h"

#include <cmath>

#include "machine_fixture.h"
#include "shots/heart_soul.h"
#include "shots/trap_shots.h"

using namespace machine_fixture;

namespace {

// Drives one shooter by hand through the fixture's Pass, one pass being 1/64 s or 0.9375 ticks,
// and checks its state, its shots and what it draws. The hero and the camera are put at (640, 480)
// before each test, so facings and bearings are measured from there. Tests often write the timers
// and speeds directly to reach a moment without waiting for it, then let Pass apply the rules.
// Hits take effect in two stages: TakeHit takes the hit points and marks the knock-back, and the
// next Pass stops the spray and moves the body.
class CirclingShooterTest : public MachineTest {
  protected:
    void SetUp() override {
        MachineTest::SetUp();
        PutHero(626, 458); // centre (640, 480), the camera on him
        g_cameraX = 640;
        g_cameraY = 480;
    }
};

constexpr i32 SLOT = 50;

TEST_F(CirclingShooterTest, IsBuiltOnItsCellAndCannotBePossessed) {
    CirclingShooter c(320, 320, CONTACT_ENEMY, SLOT, 1);
    EXPECT_EQ(c.x, 320);
    // The box stands on the bottom edge of its 32 px cell: 320 + 32 - 45 = 307.
    EXPECT_EQ(c.y, 320 + 32 - 45);
    EXPECT_EQ(c.w, 28);
    EXPECT_EQ(c.h, 45);
    EXPECT_EQ(c.hp, 8);
    EXPECT_EQ(c.score, 2000);
    EXPECT_EQ(c.formId, 0);
    EXPECT_EQ(c.contactDamage, 1);
    EXPECT_EQ(c.facing, 1);
    EXPECT_GE(c.attackTimer, 280);
    EXPECT_LE(c.attackTimer, 400);
    EXPECT_EQ(CirclingShooter(320, 320, CONTACT_ENEMY, SLOT, 0).facing, 0);
}

TEST_F(CirclingShooterTest, CirclesTheHeroClockwiseThroughWallsAtUpTo250) {
    tile_area::Make(40, 30);
    for (int c = 0; c < 40; ++c) tile_area::FillColumn(c, 100); // solid everywhere
    CirclingShooter c(320, 320, CONTACT_ENEMY, SLOT, 1);
    // Keeps the timer from running out, so the whole run is circling without a spray.
    c.attackTimer = 1e9;
    f64 turned = 0;
    // The offsets 14 and 22 lead from the corner of the 28 x 45 box to its centre, the half height
    // rounded down; 640 and 480 are the hero's centre.
    f64 bearing = std::atan2(c.y + 22 - 480, c.x + 14 - 640);
    f64 nearest = 1e9, farthest = 0;
    for (int i = 0; i < 64 * 40; ++i) {
        Pass(c);
        EXPECT_LE(std::fabs(c.vx), 250);
        EXPECT_LE(std::fabs(c.vy), 250);
        EXPECT_EQ(c.facing, c.vx < 0 ? 1 : 0);
        const f64 b = std::atan2(c.y + 22 - 480, c.x + 14 - 640);
        f64 step = b - bearing;
        // atan2 jumps by a full turn where the bearing passes from pi to -pi. Going from 3.1 to
        // -3.1 reads as -6.2, and adding 6.28318 restores the true step of about 0.08, so that
        // turned adds up over several circles.
        if (step > 3.14159) step -= 6.28318;
        if (step < -3.14159) step += 6.28318;
        turned += step;
        bearing = b;
        // The first ten seconds are left out, since the shooter still has to find its way from its
        // starting cell to the circle.
        if (i > 64 * 10) {
            const f64 d = std::hypot(c.x + 14 - 640, c.y + 22 - 480);
            nearest = std::min(nearest, d);
            farthest = std::max(farthest, d);
        }
    }
    EXPECT_GT(turned, 2 * 6.28318); // several turns, with y growing downward: clockwise
    EXPECT_GT(nearest, 40);         // it swings about the circle of 136 px
    EXPECT_LT(farthest, 400);
}

TEST_F(CirclingShooterTest, TheSprayWaitsForOpenSpaceInsideTheArea) {
    tile_area::Make(40, 30);
    // Box (400, 400)-(428, 445): the probes at x 368, 400, 428, 460 and y 384, 400, 445, 461.
    struct Probe {
        int px, py;
    };
    // The outer points lie 32 px beside and 16 px above or below the box. The eight points fall in
    // eight different cells, for example (368, 384) in cell (11, 12) and (428, 445) in cell (13,
    // 13), so one solid tile at a time shows that each cell blocks the spray.
    const Probe probes[] = {{368, 384}, {460, 384}, {368, 461}, {460, 461},
                            {400, 400}, {428, 400}, {400, 445}, {428, 445}};
    for (const Probe& p : probes) {
        tile_area::Make(40, 30);
        tile_area::Tile(p.px / 32, p.py / 32) = 100;
        CirclingShooter c(0, 0, CONTACT_ENEMY, SLOT, 1);
        c.x = 400;
        c.y = 400;
        EXPECT_FALSE(CirclingShooterInOpenSpace(c)) << p.px << "," << p.py;
        tile_area::Tile(p.px / 32, p.py / 32) = 0;
        EXPECT_TRUE(CirclingShooterInOpenSpace(c));
    }
    // The box must lie inside the area, its right and bottom edges at most on the area's edge.
    tile_area::Make(20, 15); // 640 x 480 px
    CirclingShooter c(0, 0, CONTACT_ENEMY, SLOT, 1);
    struct Box {
        f64 x, y;
        bool open;
    };
    // The edges are not treated alike. On the right 612 + 28 = 640 still passes and 612.5 does
    // not, and at the bottom 435 + 45 = 480 passes; but on the left and at the top a coordinate of
    // exactly 0 already fails, while 0.5 passes.
    for (const Box& b :
         {Box{612, 200, true}, Box{612.5, 200, false}, Box{300, 435, true}, Box{300, 435.5, false},
          Box{0, 200, false}, Box{0.5, 200, true}, Box{300, 0, false}, Box{-40, 200, false}}) {
        c.x = b.x;
        c.y = b.y;
        EXPECT_EQ(CirclingShooterInOpenSpace(c), b.open) << b.x << "," << b.y;
    }
    // A shooter whose timer ran out keeps circling until the test passes, then begins at once.
    tile_area::Make(40, 30);
    tile_area::Tile(368 / 32, 384 / 32) = 100;
    CirclingShooter s(0, 0, CONTACT_ENEMY, SLOT, 1);
    s.x = 400;
    s.y = 400;
    // One pass takes 0.9375 off, leaving -0.4375. The timer stays below zero while the solid tile
    // blocks the spray, which is what lets the next pass begin it.
    s.attackTimer = 0.5;
    Pass(s);
    EXPECT_EQ(s.attacking, 0);
    EXPECT_LT(s.attackTimer, 0);
    // The first pass moved the shooter, so it is put back to have its probes on the same cells
    // again.
    s.x = 400;
    s.y = 400;
    tile_area::Tile(368 / 32, 384 / 32) = 0;
    Pass(s);
    EXPECT_EQ(s.attacking, 1);
    EXPECT_EQ(s.facing, 0); // the hero is to its right
}

TEST_F(CirclingShooterTest, ASprayFiresFourFlamesAt40_55_70And85TicksFromTheFacedEdge) {
    tile_area::Make(40, 30);
    CirclingShooter c(0, 0, CONTACT_ENEMY, SLOT, 0);
    c.x = 800; // right of the hero: it will face left
    c.y = 420;
    c.vx = 200;
    c.vy = -50;
    // A timer already below zero starts the spray in the very next pass; the passes counted below
    // begin after that one.
    c.attackTimer = -1;
    Pass(c);
    ASSERT_EQ(c.attacking, 1);
    EXPECT_EQ(c.facing, 1);
    std::vector<int> firedAt;
    for (int pass = 1; pass <= 106; ++pass) {
        const i32 before = c.shotCount;
        PutHero(200, 458); // the hero crosses over: it does not turn during the spray
        Pass(c);
        if (c.shotCount > before) firedAt.push_back(pass);
        EXPECT_EQ(c.facing, 1);
    }
    // A flame leaves in the first pass that reaches its tick: 40 / 0.9375 = 42.7 gives pass 43,
    // and 55, 70 and 85 give 59, 75 and 91 in the same way.
    EXPECT_EQ(firedAt, (std::vector<int>{43, 59, 75, 91}));
    EXPECT_EQ(c.vx, 0); // braked to a stop
    EXPECT_EQ(c.vy, 0);
    const f64 x = c.x, y = c.y;
    EXPECT_EQ(c.attacking, 1);
    Pass(c); // 100.3125 ticks: the spray ends
    EXPECT_EQ(c.attacking, 0);
    // The wait after a spray is drawn from its own range, lower than the 280 to 400 of a new
    // shooter.
    EXPECT_GE(c.attackTimer, 240);
    EXPECT_LE(c.attackTimer, 380);
    EXPECT_EQ(c.x, x);
    EXPECT_EQ(c.y, y);
    const auto flames = ShotsOf<CreepingFireShot>();
    ASSERT_EQ(flames.size(), 4u);
    for (const CreepingFireShot* f : flames) {
        // The flame's centre starts 16 px outside the left edge, the faced one, and 16 px below
        // the top, from the truncated position. The final x and y serve for all four flames
        // because the shooter had stopped long before pass 43: at 12.5 a pass, a speed of 200 is
        // gone in 13 passes.
        EXPECT_EQ(f->x + 14, i32(x) - 16);
        EXPECT_EQ(f->y + 14, i32(y) + 16);
        EXPECT_LE(f->vx, -120);
        EXPECT_GE(f->vx, -200);
        EXPECT_LE(std::fabs(f->vy), 130);
        EXPECT_EQ(f->owner, 0);
    }
}

TEST_F(CirclingShooterTest, TheSprayBrakesAt800UntilInside60) {
    CirclingShooter c(320, 320, CONTACT_ENEMY, SLOT, 1);
    // Setting the flag directly skips the timer and the open space test, so only the braking is
    // seen.
    c.attacking = 1;
    c.vx = 100;
    c.vy = -60;
    Pass(c);
    // Each axis brakes by itself, by 800 / 64 = 12.5 a pass. A speed of exactly 60 is still
    // braked, to 47.5, and only a smaller one is set to zero, as the next pass shows.
    EXPECT_DOUBLE_EQ(c.vx, 100 - 800.0 / 64);
    EXPECT_DOUBLE_EQ(c.vy, -60 + 800.0 / 64);
    Pass(c);
    EXPECT_EQ(c.vy, 0);
    Pass(c, 2);
    EXPECT_DOUBLE_EQ(c.vx, 100 - 4 * 800.0 / 64); // 50: inside, it stops next
    Pass(c);
    EXPECT_EQ(c.vx, 0);
}

TEST_F(CirclingShooterTest, AHitKnocksItBackStopsTheSprayAndItBlinks) {
    tile_area::Make(40, 30);
    CirclingShooter c(0, 0, CONTACT_ENEMY, SLOT, 0);
    c.x = 500;
    c.y = 420;
    c.attacking = 1;
    // The hit lands between the first flame at tick 40 and the second at tick 55, with one shot
    // counted.
    c.attackTicks = 50;
    c.shotCount = 1;
    c.lastHitter = 7;
    EXPECT_EQ(c.TakeHit(1, SOURCE_PLAYER_SHOT), HIT_HURT);
    EXPECT_EQ(c.hp, 7);
    EXPECT_EQ(c.knocked, 1);
    EXPECT_EQ(c.facing, 0);
    Pass(c);
    EXPECT_EQ(c.attacking, 0);
    EXPECT_EQ(c.shotCount, 0);
    EXPECT_EQ(c.vx, -65); // backwards, away from the way it faces
    EXPECT_EQ(c.vy, 0);
    EXPECT_GE(c.attackTimer, 150);
    EXPECT_LE(c.attackTimer, 250);
    EXPECT_DOUBLE_EQ(c.x, 500 - 65.0 / 64);
    // Blinking: drawn while truncate(knockTicks) mod 4 is below 2.
    c.knockTicks = 1.9;
    ASSERT_EQ(DrawnBy(c).size(), 1u);
    EXPECT_EQ(DrawnBy(c)[0].rect.left, 32);
    c.knockTicks = 2;
    EXPECT_TRUE(DrawnBy(c).empty());
    // 0.9375 is what a single pass leaves, so the count resumes as if the blink checks had not
    // touched it.
    c.knockTicks = 0.9375;
    Pass(c, 16); // 15.9375 ticks
    EXPECT_EQ(c.knocked, 1);
    Pass(c); // 16.875: it circles again
    EXPECT_EQ(c.knocked, 0);
    EXPECT_TRUE(ShotsOf<CreepingFireShot>().empty()); // no more flames from the stopped spray
}

TEST_F(CirclingShooterTest, HitterTagsEnemyShotsAndTheEndingWithTenSouls) {
    // It needs its place in the spawn table, because the defeat is recorded in the entry of its
    // slot.
    auto* c = objects::Place(SLOT, new CirclingShooter(608, 448, CONTACT_ENEMY, SLOT, 1));
    c->lastHitter = 3;
    EXPECT_EQ(c->TakeHit(1, SOURCE_ENEMY_SHOT), HIT_IGNORED);
    EXPECT_EQ(c->hp, 8);
    // Tags from 100 up stand for melee boxes, so 103 is another hitter than shot 3.
    c->lastHitter = 103;
    EXPECT_EQ(c->TakeHit(2, SOURCE_PLAYER_ATTACK), HIT_HURT);
    c->lastHitter = 5;
    EXPECT_EQ(c->TakeHit(1, SOURCE_PLAYER_SHOT), HIT_HURT);
    c->lastHitter = 103;
    EXPECT_EQ(c->TakeHit(2, SOURCE_PLAYER_ATTACK), HIT_IGNORED); // the same tag within 60 ticks
    EXPECT_EQ(c->hp, 5);
    c->attackTimer = 1e9;
    // 64 passes of 0.9375 make 60 ticks, and a tag is freed only beyond that, at 60.9375 in the
    // following pass.
    Pass(*c, 64); // 60 ticks exactly: still remembered
    EXPECT_EQ(c->TakeHit(2, SOURCE_PLAYER_ATTACK), HIT_IGNORED);
    Pass(*c);
    EXPECT_EQ(c->TakeHit(2, SOURCE_PLAYER_ATTACK), HIT_HURT);
    EXPECT_EQ(c->hp, 3);
    const u32 score = g_score;
    c->lastHitter = 9;
    EXPECT_EQ(c->TakeHit(5, SOURCE_PLAYER_SHOT), HIT_DESTROYED);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_EQ(g_score, score + 2000);
    const i32 cx = i32(c->x) + 14, cy = i32(c->y) + 22;
    ASSERT_EQ(EffectsOf(EFFECT_PUFF).size(), 1u);
    EXPECT_EQ(EffectsOf(EFFECT_PUFF)[0].x, cx);
    EXPECT_EQ(EffectsOf(EFFECT_PUFF)[0].y, cy);
    EXPECT_TRUE(EffectsOf(EFFECT_DEFEAT).empty());
    EXPECT_EQ(Played(SND_BURST_D), 1);
    int souls = 0;
    for (int i = 300; i < PICKUP_LIST_SIZE; ++i) {
        // The cast gives null for an empty entry as well as for another kind of pickup, so one
        // test skips both.
        auto* s = dynamic_cast<Soul*>(g_pickupList[i].object);
        if (!s) continue;
        ++souls;
        EXPECT_GE(s->vx, -150);
        EXPECT_LE(s->vx, 150);
        EXPECT_GE(s->vy, -85);
        EXPECT_LE(s->vy, -40);
    }
    EXPECT_EQ(souls, 10);
    // Another hit in the same pass gives nothing more.
    c->lastHitter = 11;
    EXPECT_EQ(c->TakeHit(1, SOURCE_PLAYER_SHOT), HIT_DESTROYED);
    EXPECT_EQ(g_score, score + 2000);
    EXPECT_EQ(Played(SND_BURST_D), 1);
}

TEST_F(CirclingShooterTest, DrawsItsFlightFramesByFacingInTwoAlternatingSets) {
    CirclingShooter c(608, 448, CONTACT_ENEMY, SLOT, 1);
    struct Case {
        f64 anim;
        u8 facing;
        int left, top;
    };
    // The column moves 32 px every 6 ticks and wraps after 24. The second set, 144 px lower, shows
    // while the truncated ticks mod 4 are 2 or 3, and facing 0 adds 48. So 6 gives column 1 in the
    // second set (32, 144), and 13 gives column 2 in the first (64, 48).
    const Case cases[] = {{0, 1, 0, 0},    {1.9, 1, 0, 0},  {2, 1, 0, 144}, {5.9, 0, 0, 48},
                          {6, 1, 32, 144}, {13, 0, 64, 48}, {20, 1, 96, 0}, {24, 0, 0, 48}};
    for (const Case& k : cases) {
        c.animTicks = k.anim;
        c.facing = k.facing;
        const auto drawn = DrawnBy(c);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_TRUE(SameRect(drawn[0].rect, k.left, k.top, k.left + 32, k.top + 48)) << k.anim;
        // The 32 px picture is centred on the 28 px box: 608 - 2 = 606.
        EXPECT_EQ(WorldX(drawn[0]), 606);
        EXPECT_EQ(WorldY(drawn[0]), i32(c.y));
    }
}

} // namespace
