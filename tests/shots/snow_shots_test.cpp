// The snow cloud and snow crystal on small tile fixtures: the cloud's rise, its cruise to its side
// and the turn of a cloud pushed the other way, the crystals it drops on each side and off screen,
// its end; the crystal's glitter, fall, hop and shatter.
#include "shots/snow_shots.h"

#include "actors/ranged_fixture.h"
#include "world/box_move.h"

using namespace objects;
using namespace ranged;

namespace {

// Runs one shot at a time, pass by pass, through a ring slot and reads back its fields, the
// removal mark, the effect ring and the recorded sounds. A test places a cloud or a crystal, may
// set its phase or speed by hand to skip ahead, then calls StepShot or OnHit and checks the
// outcome. Crystals also come from the cloud itself, which spawns them into other slots of the
// same ring. Expected values are worked out from DT, 1/64 s, and TICKS_PER_PASS, 0.9375, so a
// change to either moves the pass counts.
constexpr int CLOUD_SLOT = 50; // clear of the slots the drops take after the cursor

// Both builders fill the same slot, so a later shot takes the earlier one's place. A test that
// needs two at once names another slot for the second, as the fall test does with slot 60.
class SnowShotTest : public RangedTest {
  protected:
    // cx and cy are the centre of the box: the 56 px wide cloud placed at 300 has its x at 272.
    // Owner 1 is the hero's side, 0 the enemy's.
    SnowCloudShot* Cloud(i32 cx, i32 cy, f64 vx, f64 vy, i32 toRight, u8 owner) {
        return PlaceShot(CLOUD_SLOT, new SnowCloudShot(CLOUD_SLOT, SHOT_SNOW_CLOUD, cx, cy, vx, vy, toRight),
                         owner);
    }
    SnowCrystalShot* Crystal(i32 cx, i32 cy, f64 vx, f64 vy, u8 owner) {
        return PlaceShot(CLOUD_SLOT, new SnowCrystalShot(CLOUD_SLOT, SHOT_SNOW_CRYSTAL, cx, cy, vx, vy),
                         owner);
    }
};

TEST_F(SnowShotTest, ACloudRisesSlowingForAbout046SecondsBeforeItCruises) {
    MakeArea(20, 30);
    SnowCloudShot* c = Cloud(300, 700, 0, -460, 1, 0);
    EXPECT_EQ(c->x, 300 - 28);
    EXPECT_EQ(c->w, 56);
    EXPECT_EQ(c->h, 24);
    EXPECT_EQ(c->damage, 1);
    EXPECT_EQ(c->lifetime, 600);
    g_cameraY = 600;
    int passes = 0;
    // The limit of 100 passes ends the loop if the phase never changes, and the count check below
    // then fails.
    while (c->phase == 0 && passes < 100) {
        StepShot(*c);
        ++passes;
        EXPECT_EQ(c->vx, 0);
        EXPECT_EQ(c->x, 272);
    }
    // -460 + 900 t > -50 first at t = 30 / 64 s.
    EXPECT_EQ(passes, 30);
    EXPECT_EQ(c->vy, 0);
    EXPECT_EQ(ShotsOf<SnowCrystalShot>().size(), 0u);
    // The pass that ends the rise only zeroes vy. The push to the side starts one pass later, with
    // 600 / 64 = 9.375 px/s.
    StepShot(*c);
    EXPECT_DOUBLE_EQ(c->vx, 600 * DT);
    EXPECT_EQ(c->vy, 0);
}

TEST_F(SnowShotTest, ACloudCruisesToItsSideAtUpTo400) {
    for (i32 toRight : {0, 1}) {
        SnowCloudShot* c = Cloud(320, 200, 0, 0, toRight, 0);
        c->phase = 1;
        EXPECT_EQ(c->goLeft, toRight ? 0 : 1);
        StepShot(*c);
        EXPECT_DOUBLE_EQ(c->vx, toRight ? 600 * DT : -600 * DT);
        // Just under the cap: 395 + 9.375 would be 404.375, so this pass has to clamp.
        c->vx = toRight ? 395 : -395;
        StepShot(*c);
        EXPECT_EQ(c->vx, toRight ? 400 : -400);
        DeleteAllShots();
    }
}

TEST_F(SnowShotTest, ACloudPushedTheOtherWayBrakesTwiceAsHardUntilItTurns) {
    SnowCloudShot* c = Cloud(320, 200, -30, 0, 1, 0);
    c->phase = 1;
    StepShot(*c);
    EXPECT_DOUBLE_EQ(c->vx, -30 + 1200 * DT); // -11.25
    // The brake is chosen by the speed before the pass: -11.25 still points the wrong way, so the
    // full 18.75 is added although it carries the cloud past 0.
    StepShot(*c);
    EXPECT_DOUBLE_EQ(c->vx, -30 + 2 * 1200 * DT); // 7.5: still the hard brake in this pass
    StepShot(*c);
    EXPECT_DOUBLE_EQ(c->vx, -30 + 2 * 1200 * DT + 600 * DT);
    SnowCloudShot* d = Cloud(320, 200, 20, 0, 0, 0);
    d->phase = 1;
    StepShot(*d);
    EXPECT_DOUBLE_EQ(d->vx, 20 - 1200 * DT);
}

TEST_F(SnowShotTest, CrystalsFallFromTheUndersideFourTimesAsOftenOnTheHerosSide) {
    // The enemy row also shows that the drop timer restarts from 0. After 19 passes it stands at
    // 11.875, and carrying the 0.375 over would bring the second drop after 18.
    const struct {
        u8 owner;
        int spacing; // passes: 11.5 / (160 / 64) and 11.5 / (40 / 64), rounded up
    } cases[] = {{1, 5}, {0, 19}};
    for (const auto& k : cases) {
        SnowCloudShot* c = Cloud(200, 200, 0, 0, 1, k.owner);
        c->phase = 1;
        std::vector<int> at;
        f64 xBefore = 0, yBefore = 0;
        for (int n = 1; n <= 60; ++n) {
            const size_t before = ShotsOf<SnowCrystalShot>().size();
            // The drop point is taken from where the cloud was before this pass moved it, so the
            // position is saved ahead of the step.
            xBefore = c->x;
            yBefore = c->y;
            StepShot(*c);
            if (ShotsOf<SnowCrystalShot>().size() > before) {
                at.push_back(n);
                const SnowCrystalShot* s = ShotsOf<SnowCrystalShot>().back();
                // The crystal is centred on the drop point: half the cloud's 56 px across, its 24
                // px height plus 12 down, less half the crystal's own 24 px.
                EXPECT_EQ(s->x, i32(xBefore + 28) - 12); // 12 px below the cloud's bottom
                EXPECT_EQ(s->y, i32(yBefore + 36) - 12);
                EXPECT_EQ(s->vx, 0);
                EXPECT_EQ(s->vy, 50);
                EXPECT_EQ(s->owner, k.owner);
            }
        }
        ASSERT_GE(at.size(), 2u);
        EXPECT_EQ(at[0], k.spacing);
        EXPECT_EQ(at[1] - at[0], k.spacing);
        DeleteAllShots();
    }
}

TEST_F(SnowShotTest, AnEnemyCloudOutsideTheCameraWindowDropsNothing) {
    SnowCloudShot* c = Cloud(200, 200, 0, 0, 0, 0); // cruising left, away from the camera
    c->phase = 1;
    g_cameraX = 200 + 337; // the drop point is 337 px or more left of the camera centre
    // 40 passes add 40 * 0.625 = 25 to the timer, more than twice the 11.5 it needs, so the check
    // on dropTicks fails if it only restarts when a crystal is made.
    StepShot(*c, 40);
    EXPECT_TRUE(ShotsOf<SnowCrystalShot>().empty());
    EXPECT_EQ(c->dropTicks < 11.5, true); // the timer ran and restarted all the same
}

TEST_F(SnowShotTest, ACloudEndsAtATileWithItsNarrowedBoxAndOnAnyHitButAPass) {
    SoundRecorder sound;
    tile_area::FillColumn(12, 100); // wall from x 384
    SnowCloudShot* c = Cloud(300, 200, 400, 0, 1, 0);
    c->phase = 1;
    int passes = 0;
    while (!Marked(CLOUD_SLOT) && passes++ < 60) StepShot(*c);
    ASSERT_TRUE(Marked(CLOUD_SLOT));
    // The box checked against tiles ends 5 px inside the cloud's right edge, so the cloud stops at
    // x 333 with its edge at 389, 5 px into the wall.
    EXPECT_EQ(i32(c->x), 384 - 56 + 5); // the sweep leaves 5 px out at each side
    EXPECT_EQ(EffectsOf(EFFECT_SNOW_CLOUD), 1);
    EXPECT_EQ(FirstEffectOf(EFFECT_SNOW_CLOUD)->x, i32(c->x) + 28);
    EXPECT_EQ(SoundRecorder::Played(SND_ACT_WAV10), 2); // at its launch and at its end
    for (HitResult r : {HIT_DESTROYED, HIT_HURT, HIT_REPELLED, HIT_SOLID, HIT_BLOCK_BROKEN}) {
        // Each round refills the slot with a new cloud, which must start unmarked for the
        // HIT_IGNORED check to mean anything.
        SnowCloudShot* d = Cloud(300, 200, 0, 0, 1, 1);
        d->OnHit(HIT_IGNORED);
        EXPECT_FALSE(Marked(CLOUD_SLOT));
        d->OnHit(r);
        EXPECT_TRUE(Marked(CLOUD_SLOT)) << r;
    }
}

// --- the crystal ---------------------------------------------------------------------------------

TEST_F(SnowShotTest, ACrystalGlittersEverySixToNineTicksNearItsCentre) {
    // 80 passes take the crystal about 400 px down, so it needs a tall area to glitter in without
    // meeting a floor.
    MakeArea(20, 60);
    SnowCrystalShot* s = Crystal(200, 100, 0, 50, 0);
    EXPECT_EQ(s->w, 24);
    EXPECT_EQ(s->lifetime, 300);
    std::vector<int> at;
    for (int n = 1; n <= 80; ++n) {
        // The glitter is placed around the centre the crystal had before the pass, so that is read
        // first.
        const i32 cx = i32(s->x) + 12, cy = i32(s->y) + 12;
        const int before = EffectsOf(EFFECT_ICE_POP);
        StepShot(*s);
        if (EffectsOf(EFFECT_ICE_POP) > before) {
            at.push_back(n);
            // The newest effect lies one entry behind the cursor. Adding the ring size first keeps
            // the index from going negative when the cursor is 0.
            const Effect& e = g_effects[(g_effectCursor + EFFECT_RING_SIZE - 1) % EFFECT_RING_SIZE];
            EXPECT_EQ(e.type, EFFECT_ICE_POP);
            EXPECT_LE(std::abs(e.x - cx), 7);
            EXPECT_LE(std::abs(e.y - cy), 7);
        }
    }
    ASSERT_GE(at.size(), 5u);
    EXPECT_EQ(at[0], 10); // the timer passes 9 first after 10 passes of 0.9375
    for (size_t i = 1; i < at.size(); ++i) {
        // The wait is 6 to 9 ticks but can only end on a whole pass, hence one pass of slack at
        // both ends: gaps of 6 to 10 passes are accepted.
        EXPECT_GE((at[i] - at[i - 1]) * TICKS_PER_PASS, 6 - TICKS_PER_PASS);
        EXPECT_LE((at[i] - at[i - 1]) * TICKS_PER_PASS, 9 + TICKS_PER_PASS);
    }
}

TEST_F(SnowShotTest, ACrystalFallsFasterOnTheHerosSideUpTo800) {
    MakeArea(20, 200);
    SnowCrystalShot* hero = Crystal(200, 100, 0, 50, 1);
    StepShot(*hero);
    EXPECT_DOUBLE_EQ(hero->vy, 50 + 620 * DT);
    SnowCrystalShot* enemy = PlaceShot(60, new SnowCrystalShot(60, SHOT_SNOW_CRYSTAL, 300, 100, 30, 50), 0);
    StepShot(*enemy);
    EXPECT_DOUBLE_EQ(enemy->vy, 50 + 430 * DT);
    EXPECT_EQ(enemy->vx, 30);
    // 121 passes at 430 / 64 would bring it to about 863, so it has reached the cap by then.
    StepShot(*enemy, 120);
    EXPECT_EQ(enemy->vy, 800);
}

TEST_F(SnowShotTest, ACrystalHopsOnceOnItsFirstFloorAndShattersAtTheNext) {
    SoundRecorder sound;
    SnowCrystalShot* s = Crystal(200, 250, 0, 50, 0);
    // The count runs on through both loops, so the second limit of 120 includes the passes used up
    // to the hop.
    int passes = 0;
    while (!s->hopped && passes++ < 60) StepShot(*s);
    ASSERT_EQ(s->hopped, 1);
    EXPECT_EQ(s->vy, -160);
    EXPECT_FALSE(Marked(CLOUD_SLOT));
    EXPECT_EQ(i32(s->y), 320 - 24 - 1 + 0); // lifted 1 px off the floor it met
    while (!Marked(CLOUD_SLOT) && passes++ < 120) StepShot(*s);
    ASSERT_TRUE(Marked(CLOUD_SLOT));
    EXPECT_EQ(EffectsOf(EFFECT_ICE_SPARKLE), 1);
    EXPECT_EQ(FirstEffectOf(EFFECT_ICE_SPARKLE)->x, i32(s->x) + 12);
    EXPECT_EQ(SoundRecorder::Played(SND_ICE), 0); // a tile shatters it silently
}

TEST_F(SnowShotTest, ACrystalMeetingAWallFirstShattersAtOnce) {
    tile_area::FillColumn(8, 100); // wall from x 256
    // The box spans x 228 to 252, 4 px short of the wall. Within the 30 passes allowed it falls
    // less than 50 px, so no floor can be what ends it.
    SnowCrystalShot* s = Crystal(240, 100, 300, 0, 0);
    int passes = 0;
    while (!Marked(CLOUD_SLOT) && passes++ < 30) StepShot(*s);
    EXPECT_TRUE(Marked(CLOUD_SLOT));
    EXPECT_EQ(s->hopped, 0);
}

TEST_F(SnowShotTest, ACrystalShattersOnEveryHitButAPassWithTheIceSound) {
    SoundRecorder sound;
    for (HitResult r : {HIT_DESTROYED, HIT_HURT, HIT_REPELLED, HIT_SOLID, HIT_BLOCK_BROKEN}) {
        // The record is emptied for each result, so the count of 1 belongs to this crystal alone.
        g_sysRecord.Clear();
        SnowCrystalShot* s = Crystal(200, 100, 0, 50, 0);
        s->OnHit(HIT_IGNORED);
        EXPECT_FALSE(Marked(CLOUD_SLOT));
        s->OnHit(r);
        EXPECT_TRUE(Marked(CLOUD_SLOT)) << r;
        EXPECT_EQ(SoundRecorder::Played(SND_ICE), 1);
    }
}

} // namespace
