// The snow flower on a small floor: its launch timer and pose, the one cloud it sends up and the
// side that cloud is given, the slow sink in the air and its defeat.
#include "actors/snow_flower.h"

#include "actors/ranged_fixture.h"
#include "shots/snow_shots.h"

using namespace objects;
using namespace ranged;

namespace {

class SnowFlowerTest : public RangedTest {
  protected:
    // The side passed in stays 1 for these flowers, so a difference in a cloud's goLeft comes from
    // where the hero stands. The default row is the cell resting on the floor.
    SnowFlower* Flower(int column, int row = FLOOR_ROW - 1) {
        return Place(SLOT, new SnowFlower(column * 32, row * 32, CONTACT_ENEMY, SLOT, 1));
    }
};

TEST_F(SnowFlowerTest, SitsCentredOverItsCellWithItsValues) {
    SnowFlower* f = Flower(8);
    // A 48 px box over a 32 px cell overhangs it by 8 px on either side; its bottom meets the
    // cell's bottom, so y is 320 - 22 = 298.
    EXPECT_EQ(f->x, 256 - 8);
    EXPECT_EQ(f->prevX, 248);
    EXPECT_EQ(f->y, 288 + 32 - 22);
    EXPECT_EQ(f->w, 48);
    EXPECT_EQ(f->h, 22);
    EXPECT_EQ(f->formId, 18);
    EXPECT_EQ(f->score, 400);
    EXPECT_EQ(f->hp, 1);
    EXPECT_EQ(f->contactDamage, 2);
    EXPECT_EQ(f->onGround, 1);
    EXPECT_EQ(f->vy, 0);
    EXPECT_GE(f->launchTicks, 30);
    EXPECT_LE(f->launchTicks, 90);
}

TEST_F(SnowFlowerTest, SendsOneCloudStraightUpFromTheMiddleOfItsTop) {
    SnowFlower* f = Flower(8);
    // The launch needs the timer past 300, so starting at exactly 300 makes the very next pass
    // launch.
    f->launchTicks = 300;
    Step(*f);
    const auto clouds = ShotsOf<SnowCloudShot>();
    ASSERT_EQ(clouds.size(), 1u);
    const SnowCloudShot* c = clouds[0];
    EXPECT_EQ(c->x, 248 + 24 - 28); // centred on (x + 24, y); its box is 56 x 24
    EXPECT_EQ(c->y, 298 - 12);
    EXPECT_EQ(c->vx, 0);
    EXPECT_EQ(c->vy, -460);
    EXPECT_EQ(c->owner, 0);
    EXPECT_EQ(c->goLeft, 0); // the hero is to the right
    EXPECT_GE(f->launchTicks, 0);
    EXPECT_LE(f->launchTicks, 60);
    Step(*f, 5);
    EXPECT_EQ(ShotsOf<SnowCloudShot>().size(), 1u);
}

TEST_F(SnowFlowerTest, TheCloudGoesRightOnlyForAHeroStrictlyRightOfTheFlower) {
    const struct {
        f64 heroX;
        u8 goLeft;
    } cases[] = {{272.5, 0}, {272, 1}, {100, 1}};
    // The flower's middle is at 248 + 24 = 272. A hero at exactly 272 counts as not to the right,
    // so the tie sends the cloud left.
    for (const auto& c : cases) {
        PutHero(c.heroX, 100);
        SnowFlower* f = Flower(8);
        f->launchTicks = 300;
        Step(*f);
        const auto clouds = ShotsOf<SnowCloudShot>();
        ASSERT_EQ(clouds.size(), 1u);
        EXPECT_EQ(clouds[0]->goLeft, c.goLeft) << c.heroX;
        DeleteAllShots();
    }
}

TEST_F(SnowFlowerTest, TheFirstLaunchFollows210To270TicksOnTheGroundAndThePoseItsLast30) {
    for (u32 seed = 1; seed <= 30; ++seed) {
        // The unsigned product wraps, which spreads the small consecutive seeds widely; the
        // multiplier is odd, so no two of them become equal.
        SysSeedRandom(seed * 2654435761u);
        SnowFlower* f = Flower(8);
        const f64 start = f->launchTicks;
        int n = 0;
        bool posed = false;
        while (ShotsOf<SnowCloudShot>().empty() && n < 400) {
            Step(*f);
            ++n;
            // The timer is read only while no cloud exists, because the launching pass restarts it
            // at 60 or less.
            if (ShotsOf<SnowCloudShot>().empty()) posed = posed || f->launchTicks > 270;
        }
        EXPECT_TRUE(posed);
        const f64 ticks = n * TICKS_PER_PASS;
        // The launch falls in the first pass that takes the timer past 300. From a start of 30,
        // 288 passes of 0.9375 ticks reach exactly 300 and the 289th launches, at 270.9375 ticks;
        // hence the strict lower bound and the one pass of slack above.
        EXPECT_GT(ticks, 300 - start);
        EXPECT_LE(ticks, 300 - start + TICKS_PER_PASS);
        EXPECT_GT(ticks, 210);
        EXPECT_LE(ticks, 270 + TICKS_PER_PASS);
        DeleteAllActors();
        DeleteAllShots();
    }
}

TEST_F(SnowFlowerTest, NoCloudOutsideTheCameraWindowButTheTimerRestarts) {
    // Puts the camera 337 px to the right of the flower's middle.
    g_cameraX = 248 + 24 + 337;
    SnowFlower* f = Flower(8);
    f->launchTicks = 300;
    Step(*f);
    EXPECT_TRUE(ShotsOf<SnowCloudShot>().empty());
    EXPECT_LE(f->launchTicks, 60);
}

TEST_F(SnowFlowerTest, InTheAirItSinksSlowlyAndPullsAPendingLaunchBack) {
    MakeArea(20, 60);
    SnowFlower* f = Flower(8, 2);
    // 280 lies within the last 30 ticks before a launch. The first pass leaves the timer near
    // there, and the next, begun in the air, throws it back to a fresh 30 to 90.
    f->launchTicks = 280;
    Step(*f); // began on the ground, found no floor
    EXPECT_EQ(f->onGround, 0);
    Step(*f);
    EXPECT_GE(f->launchTicks, 30);
    EXPECT_LE(f->launchTicks, 90);
    EXPECT_DOUBLE_EQ(f->vy, 380 * DT);
    EXPECT_DOUBLE_EQ(f->airAnimTicks, 240 * DT);
    // Each pass adds 5.9375 to the speed, so the limit of 150 is reached after 26 passes in the
    // air, well within these.
    Step(*f, 40);
    EXPECT_EQ(f->vy, 150);
    EXPECT_TRUE(ShotsOf<SnowCloudShot>().empty());
}

TEST_F(SnowFlowerTest, AnyHeroHitDestroysItAndCreatureShotsPass) {
    SnowFlower* f = Flower(8);
    EXPECT_EQ(f->TakeHit(1, SOURCE_ENEMY_SHOT), HIT_IGNORED);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 0);
    // A hit of strength 0 still destroys it, so the amount plays no part for the hero's side.
    EXPECT_EQ(f->TakeHit(0, SOURCE_PLAYER_SHOT), HIT_DESTROYED);
    EXPECT_EQ(g_score, 400u);
    const Effect* e = FirstEffectOf(EFFECT_DEFEAT);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->x, 248 + 24);
    EXPECT_EQ(e->y, 298 + 11);
}

} // namespace
