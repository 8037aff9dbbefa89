// The shots of the middle worlds' bosses: the ice shard's flight, trail and ending, the tower's ring
// and orb crossing walls, the sisters' wheel and tornado winding up and launching, their answers to
// hits and their drawing.
#include "shots/tower_sister_shots.h"

#include <cmath>

#include "bosses/boss_fixture.h"
#include "platform/asset_manifest.h"

using namespace bosses;
using objects::Marked;
using objects::PlaceShot;
using objects::StepShot;

namespace {

// Gives a placed shot a known slot, so that Marked can be asked about it; further shots in a test
// take the slots after it. The constructor and PlaceShot both get the slot, and the two have to
// agree. Shots are created by their centre, while x and y are the corner, so a 32 px shot at 100
// starts at 84.
constexpr int SLOT = 2;

class BossShotTest : public BossTest {};

TEST_F(BossShotTest, IceShardFliesStraightAndEndsOnTheFirstSolidTile) {
    tile_area::FillColumn(10, WALL); // from x 320
    IceShardShot* s = PlaceShot(SLOT, new IceShardShot(SLOT, SHOT_ICE_SHARD, 100, 100, 512, 64), 0);
    EXPECT_EQ(s->w, 32);
    EXPECT_EQ(s->damage, 1);
    EXPECT_EQ(s->lifetime, 200);
    StepShot(*s);
    EXPECT_EQ(s->x, 84 + 8);
    EXPECT_EQ(s->y, 84 + 1);
    EXPECT_EQ(s->vy, 64); // no gravity
    int passes = 1;
    // The right edge starts at 116, so the wall at 320 is 204 px away, 26 passes at 8 px. The cap
    // ends the loop if the shot is never marked.
    while (!Marked(SLOT) && passes < 64) {
        StepShot(*s);
        ++passes;
    }
    ASSERT_TRUE(Marked(SLOT));
    EXPECT_LE(s->x + s->w, 321); // stopped at the wall
    EXPECT_EQ(Sounds(SND_ICE), 1);
    const Effect* sparkle = objects::FirstEffectOf(EFFECT_ICE_SPARKLE);
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->x, i32(s->x) + 16);
    EXPECT_EQ(sparkle->y, i32(s->y) + 16);
}

TEST_F(BossShotTest, IceShardTrailsSpecksWithinSixPixelsOfItsCentre) {
    // With no speed the centre stays at 200, so the specks can be checked against fixed bounds.
    IceShardShot* s = PlaceShot(SLOT, new IceShardShot(SLOT, SHOT_ICE_SHARD, 200, 200, 0, 0), 0);
    StepShot(*s, 64); // 60 ticks: one speck each 7 to 10 ticks
    const int specks = objects::EffectsOf(EFFECT_ICE_POP);
    EXPECT_GE(specks, 6);
    EXPECT_LE(specks, 9);
    for (const Effect& e : g_effects) {
        if (e.type != EFFECT_ICE_POP) continue;
        EXPECT_GE(e.x, 200 - 6);
        EXPECT_LE(e.x, 200 + 6);
        EXPECT_GE(e.y, 200 - 6);
        EXPECT_LE(e.y, 200 + 6);
    }
    EXPECT_FALSE(Marked(SLOT));
}

// A column of tiles is 32 px wide, so the wall stands at x 256. In 64 passes, one second, the
// ring's corner goes from 376 to 176, right through it.
TEST_F(BossShotTest, TowerRingAndOrbCrossWallsAndFloors) {
    tile_area::FillColumn(8, WALL);
    TowerSignalShot* ring =
        PlaceShot(SLOT, new TowerSignalShot(SLOT, SHOT_TOWER_SIGNAL, 400, 200, -200, 0), 0);
    g_sysRecord.Clear();
    TowerOrbShot* orb = PlaceShot(SLOT + 1, new TowerOrbShot(SLOT + 1, SHOT_TOWER_ORB, 200, 100, 0, 400), 0);
    EXPECT_EQ(Sounds(SND_STG_18), 1);
    EXPECT_EQ(ring->w, 48);
    EXPECT_EQ(ring->h, 64);
    EXPECT_EQ(orb->damage, 2);
    StepShot(*ring, 64);
    StepShot(*orb, 64);
    EXPECT_DOUBLE_EQ(ring->x, 400 - 24 - 200);
    EXPECT_DOUBLE_EQ(orb->y, 100 - 12 + 400); // through the floor of row 13
    EXPECT_FALSE(Marked(SLOT));
    EXPECT_FALSE(Marked(SLOT + 1));
    // This counter goes up once a pass, not once a tick: 64 passes are 60 ticks.
    EXPECT_EQ(ring->animCount, 64u);
}

TEST_F(BossShotTest, AnswersToHitsOfEachShot) {
    struct Case {
        ShotType type;
        HitResult result;
        EffectType effect; // 0: none
        // Offsets from the shot's corner. For the shard, the orb and the tornado they are half the
        // box, such as 12 and 32 for 24 x 64, which is the centre; the ring's 6 and 6 are not.
        i32 dx, dy;
        int sound; // 0: none
        bool ends;
    };
    const Case cases[] = {
        {SHOT_ICE_SHARD, HIT_IGNORED, EffectType(0), 0, 0, 0, false},
        {SHOT_ICE_SHARD, HIT_REPELLED, EFFECT_ICE_SPARKLE, 16, 16, SND_SWORD_G, true},
        {SHOT_ICE_SHARD, HIT_SOLID, EFFECT_ICE_SPARKLE, 16, 16, SND_ICE, true},
        {SHOT_ICE_SHARD, HIT_HURT, EFFECT_ICE_SPARKLE, 16, 16, SND_ICE, true},
        {SHOT_TOWER_SIGNAL, HIT_REPELLED, EFFECT_SIGNAL_POP, 6, 6, SND_SWORD_G, true},
        {SHOT_TOWER_SIGNAL, HIT_BLOCK_BROKEN, EFFECT_SHOT_POP, 6, 6, SND_ACT_WAV11, true},
        {SHOT_TOWER_SIGNAL, HIT_DESTROYED, EFFECT_SHOT_POP, 6, 6, SND_ACT_WAV11, true},
        {SHOT_TOWER_ORB, HIT_IGNORED, EffectType(0), 0, 0, 0, false},
        {SHOT_TOWER_ORB, HIT_REPELLED, EFFECT_EXPLOSION, 12, 12, 0, true},
        {SHOT_TOWER_ORB, HIT_HURT, EFFECT_EXPLOSION, 12, 12, 0, true},
        {SHOT_ROLLING_BOMB, HIT_HURT, EffectType(0), 0, 0, SND_BOMBER2, false}, // flies on
        {SHOT_ROLLING_BOMB, HIT_SOLID, EffectType(0), 0, 0, SND_BOMBER2, true},
        {SHOT_ROLLING_BOMB, HIT_REPELLED, EffectType(0), 0, 0, SND_BOMBER2, true},
        {SHOT_BIG_TORNADO, HIT_HURT, EFFECT_HIT, 12, 32, SND_BREAK2, false}, // blows on
        {SHOT_BIG_TORNADO, HIT_REPELLED, EFFECT_HIT, 12, 32, SND_SWORD_G, true},
        {SHOT_BIG_TORNADO, HIT_SOLID, EFFECT_HIT, 12, 32, SND_BREAK2, true},
        {SHOT_BIG_TORNADO, HIT_IGNORED, EffectType(0), 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " result " << c.result);
        DeleteAllShots();
        for (Effect& e : g_effects) e = Effect{};
        SpawnShot(c.type, 300, 200, 100, 0, 0, 0);
        // SpawnShot chooses the slot itself, so the new shot is found through the cursor.
        Shot* s = g_shotRing[g_shotCursor].shot;
        ASSERT_NE(s, nullptr);
        s->x += 0.6; // effects sit at the truncated corner
        g_sysRecord.Clear();
        s->OnHit(c.result);
        EXPECT_EQ(Marked(i32(g_shotCursor)), c.ends);
        // The shot's own sound; an effect may bring its own as well.
        if (c.sound) {
            EXPECT_EQ(Sounds(c.sound), 1);
        } else if (c.effect == 0) {
            EXPECT_TRUE(g_sysRecord.sounds.empty());
        }
        if (c.effect == 0) {
            for (const Effect& e : g_effects) EXPECT_EQ(e.type, 0);
            continue;
        }
        const Effect* e = objects::FirstEffectOf(c.effect);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->x, i32(s->x) + c.dx);
        EXPECT_EQ(e->y, i32(s->y) + c.dy);
        // A second answer while the mark is set shows no second effect.
        s->OnHit(c.result);
        // A shot that ended is marked and adds no effect the second time, so 1 remains. One that
        // goes on answers again, which makes 2.
        EXPECT_EQ(objects::EffectsOf(c.effect), c.ends ? 1 : 2);
    }
}

// A given speed of 0 counts as left, and the given values don't move the wheel while it hovers. A
// pass tests the age before adding its 0.9375 ticks: the 97th sees exactly 90 and still hovers,
// the 98th sees 90.9375 and launches.
TEST_F(BossShotTest, WheelHoversSpinningUpThenLaunchesToItsSideAndClimbs) {
    for (const f64 given : {0.0, -100.0, 100.0}) {
        SCOPED_TRACE(given);
        DeleteAllShots();
        g_sysRecord.Clear();
        RollingBombShot* w =
            PlaceShot(SLOT, new RollingBombShot(SLOT, SHOT_ROLLING_BOMB, 300, 200, given, 80), 0);
        const bool left = given <= 0;
        EXPECT_EQ(w->launchLeft, left ? 1 : 0);
        EXPECT_EQ(w->vx, 0);
        EXPECT_EQ(w->vy, 0);
        EXPECT_EQ(Sounds(SND_FIRE00), 1);
        StepShot(*w, 97); // age 90 at the 97th pass: still hovering
        EXPECT_EQ(w->hovering, 1);
        EXPECT_EQ(w->x, 260);
        EXPECT_EQ(w->y, 160);
        EXPECT_NEAR(std::fabs(w->spinSpeed), 6 * 97 * DT, 1e-9);
        StepShot(*w);
        EXPECT_EQ(w->hovering, 0);
        EXPECT_EQ(Sounds(SND_JET2), 1);
        EXPECT_EQ(w->vx, left ? -500 : 500);
        EXPECT_EQ(w->spinSpeed, left ? 9 : -9);
        // The launch sets 50 downwards and the same pass already takes off 300 * DT, leaving
        // 45.3125. The wheel sinks a little first, and ten passes later its speed points upwards.
        EXPECT_DOUBLE_EQ(w->vy, 50 - 300 * DT);
        EXPECT_DOUBLE_EQ(w->x, 260 + w->vx * DT);
        StepShot(*w, 10);
        EXPECT_LT(w->vy, 0); // climbing ever faster
    }
}

// Each pass brakes by 700 / 64 = 10.9375, so 11 passes take 200 down to 79.6875. The tornado then
// stands and flickers until pass 27, where its age is 26 * 0.9375 = 24.375 ticks.
TEST_F(BossShotTest, TornadoBrakesFlickersThenRushesToItsSide) {
    BigTornadoShot* t = PlaceShot(SLOT, new BigTornadoShot(SLOT, SHOT_BIG_TORNADO, 300, 200, -200, 0, 0), 0);
    EXPECT_EQ(t->goLeft, 1);
    EXPECT_EQ(Sounds(SND_THROW01), 1);
    int snappedAt = 0;
    u8 lastVisible = t->visible;
    for (int pass = 1; pass <= 26; ++pass) {
        StepShot(*t);
        EXPECT_NE(t->visible, lastVisible) << pass; // it flickers
        lastVisible = t->visible;
        if (t->vx == 0 && snappedAt == 0) snappedAt = pass;
    }
    // 200 px/s braked by 700 px/s^2 is within 80 after 11 passes; the 12th snaps it to 0.
    EXPECT_EQ(snappedAt, 12);
    EXPECT_EQ(t->launched, 0);
    StepShot(*t); // age 24.4
    EXPECT_EQ(t->launched, 1);
    EXPECT_EQ(t->visible, 1);
    EXPECT_EQ(Sounds(SND_SWORD_B), 1);
    EXPECT_EQ(t->vx, -300);
    StepShot(*t, 64);
    // 64 passes at 1500 px/s^2 would give -1800, so -1300 is the top speed.
    EXPECT_EQ(t->vx, -1300);

    BigTornadoShot* right =
        PlaceShot(SLOT + 1, new BigTornadoShot(SLOT + 1, SHOT_BIG_TORNADO, 300, 200, 200, 60, 1), 0);
    EXPECT_EQ(right->goLeft, 0);
    StepShot(*right);
    EXPECT_DOUBLE_EQ(right->vx, 200 - 700 * DT);
    EXPECT_DOUBLE_EQ(right->vy, 60 - 350 * DT);
    StepShot(*right, 26);
    // This is the 27th pass for this one too. The launch sets the speed to 300, and the speeding
    // up begins on the pass after it.
    EXPECT_DOUBLE_EQ(right->vx, 300 + 1500 * DT - 1500 * DT); // launched this pass at 300
}

TEST_F(BossShotTest, DrawingOfEachShot) {
    IceShardShot* ice = PlaceShot(SLOT, new IceShardShot(SLOT, SHOT_ICE_SHARD, 116, 116, 0, 0), 0);
    ice->animTicks = 1.9;
    g_sysRecord.Clear();
    ice->Draw();
    ice->animTicks = 2;
    ice->Draw();
    ASSERT_EQ(g_sysRecord.blits.size(), 2u);
    EXPECT_EQ(g_sysRecord.blits[0].src, g_pictures[PIC_SPRITES_1].surface);
    EXPECT_EQ(g_sysRecord.blits[0].rect.left, 320);
    EXPECT_EQ(g_sysRecord.blits[1].rect.left, 352);
    EXPECT_EQ(g_sysRecord.blits[0].x, 100);

    TowerSignalShot* ring =
        PlaceShot(SLOT + 1, new TowerSignalShot(SLOT + 1, SHOT_TOWER_SIGNAL, 124, 132, 0, 0), 0);
    const i32 tops[6][2] = {{0, 320}, {64, 320}, {0, 416}, {64, 416}, {0, 416}, {64, 320}};
    for (u32 k = 0; k < 6; ++k) {
        // Counts 6 to 11 are used instead of 0 to 5, so the test also shows that the six pictures
        // start over.
        ring->animCount = k + 6;
        g_sysRecord.Clear();
        ring->Draw();
        ASSERT_EQ(g_sysRecord.blits.size(), 1u);
        EXPECT_EQ(g_sysRecord.blits[0].rect.left, tops[k][0]);
        EXPECT_EQ(g_sysRecord.blits[0].rect.top, tops[k][1]);
        EXPECT_EQ(g_sysRecord.blits[0].x, 100 - 8);
        EXPECT_EQ(g_sysRecord.blits[0].y, 100 - 16);
    }

    RollingBombShot* wheel =
        PlaceShot(SLOT + 2, new RollingBombShot(SLOT + 2, SHOT_ROLLING_BOMB, 300, 200, 0, 0), 0);
    g_sysRecord.Clear();
    wheel->Draw();
    ASSERT_EQ(g_sysRecord.blits.size(), 8u);
    // Piece 0 at angle 0, right of the centre; piece 2 a quarter turn on, above it.
    EXPECT_EQ(g_sysRecord.blits[0].x, 300 - 8 + 40);
    EXPECT_EQ(g_sysRecord.blits[0].y, 200 - 16);
    // The factor is a little under a quarter of pi, so the cosine stays just above 0 and the cut
    // gives 292; a value just below 0 would give 291. The test therefore needs this same constant.
    // Screen y grows downwards, hence the minus before the sine.
    EXPECT_EQ(g_sysRecord.blits[2].x, i32(300 - 8 + 40 * std::cos(2 * 0.7853975)));
    EXPECT_EQ(g_sysRecord.blits[2].y, i32(200 - 16 - 40 * std::sin(2 * 0.7853975)));
    EXPECT_EQ(g_sysRecord.blits[0].rect.left, 88);
    EXPECT_EQ(g_sysRecord.blits[0].rect.top, 104);

    BigTornadoShot* tornado =
        PlaceShot(SLOT + 3, new BigTornadoShot(SLOT + 3, SHOT_BIG_TORNADO, 112, 132, 0, 0, 1), 0);
    g_sysRecord.Clear();
    tornado->Draw();
    tornado->visible = 0;
    tornado->Draw();
    // Two draws but one blit: the second, with visible at 0, leaves nothing on the screen.
    ASSERT_EQ(g_sysRecord.blits.size(), 1u);
    EXPECT_EQ(g_sysRecord.blits[0].rect.left, 192);
    EXPECT_EQ(g_sysRecord.blits[0].x, 100 - 8);
}

} // namespace
