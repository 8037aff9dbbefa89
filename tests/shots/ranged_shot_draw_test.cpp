// What the gun shots, the snow cloud and the snow crystal draw.
#include "actors/object_fixture.h"
#include "flow/stage_flow.h"
#include "platform/asset_manifest.h"
#include "shots/gun_shots.h"
#include "shots/snow_shots.h"

using namespace objects;

namespace {

using RangedShotDrawTest = ObjectTest;

// Clears the record before drawing, so blits from an earlier call can't be counted. The null check
// returns from this helper alone; the calling test goes on with its next case.
void ExpectOne(Shot& s, SysRect r, int x, int y, const char* what) {
    g_sysRecord.Clear();
    s.Draw();
    const SysBlitRecord* b = DrawRecorder::Only();
    ASSERT_NE(b, nullptr) << what;
    EXPECT_EQ(b->rect.left, r.left) << what;
    EXPECT_EQ(b->rect.top, r.top) << what;
    EXPECT_EQ(b->rect.right, r.right) << what;
    EXPECT_EQ(b->rect.bottom, r.bottom) << what;
    EXPECT_EQ(b->x, x) << what;
    EXPECT_EQ(b->y, y) << what;
}

TEST_F(RangedShotDrawTest, TheGatlingPelletPulsesAroundItsCentre) {
    DrawRecorder rec({PIC_SPRITES_1});
    BusterGatlingShot g(0, SHOT_BUSTER_GATLING, 106, 106, 600, 0); // box (100, 100)
    // The d column keeps the pellet's centre still while its cell grows: 101 + 10 / 2, 100 + 12 /
    // 2 and 99 + 14 / 2 all give 106, the centre passed to the constructor.
    const struct {
        u32 count;
        SysRect rect;
        int d;
    } cases[] = {{0, {235, 11, 245, 21}, 1},
                 {1, {266, 10, 278, 22}, 0},
                 {2, {297, 9, 311, 23}, -1},
                 {3, {266, 10, 278, 22}, 0}};
    for (const auto& c : cases) {
        // Adding 4 to the count must not change the picture, which pins the cycle at four counts.
        g.animCount = c.count + 4;
        ExpectOne(g, c.rect, 100 + c.d, 100 + c.d, "pellet");
    }
}

TEST_F(RangedShotDrawTest, TheShellBulletAndChargeLevels) {
    DrawRecorder rec({PIC_SPRITES_2});
    CannonShellShot c(0, SHOT_CANNON_SHELL, 108, 108, 350, 0); // box (100, 100)
    ExpectOne(c, {224, 0, 256, 32}, 92, 92, "shell");
    // The bullet's box is 16 x 12, so its 32 px cell goes up by 10 and left by 8 to share the
    // centre (108, 106).
    BulletShot b(0, SHOT_BULLET, 108, 106, 800, 0); // box (100, 100)
    ExpectOne(b, {256, 0, 288, 32}, 92, 90, "bullet");
    // Level 7 expects the cell of level 4, so levels past the top one fall back to the largest
    // picture.
    const struct {
        i32 level;
        SysRect rect;
        int d;
    } levels[] = {{1, {192, 64, 224, 96}, 0},
                  {2, {224, 64, 272, 112}, 0},
                  {3, {272, 64, 336, 128}, -4},
                  {4, {336, 64, 416, 144}, -8},
                  {7, {336, 64, 416, 144}, -8}};
    for (const auto& l : levels) {
        BusterChargeShot s(0, SHOT_BUSTER_CHARGE, 200, 200, 800, 400, l.level);
        ExpectOne(s, l.rect, i32(s.x) + l.d, i32(s.y) + l.d, "charge");
    }
}

TEST_F(RangedShotDrawTest, TheCloudAndTheTwinklingCrystal) {
    DrawRecorder rec({PIC_SPRITES_1});
    SnowCloudShot c(0, SHOT_SNOW_CLOUD, 128, 112, 0, -460, 1); // box (100, 100)
    ExpectOne(c, {256, 288, 320, 320}, 96, 96, "cloud");
    SnowCrystalShot s(0, SHOT_SNOW_CRYSTAL, 112, 112, 0, 50); // box (100, 100)
    // The crystal's cell hangs on the global g_framePhase and not on a counter of the shot, so the
    // test must set it before each draw.
    g_framePhase = 1;
    ExpectOne(s, {320, 288, 352, 320}, 96, 96, "crystal, phase 1");
    g_framePhase = 0;
    ExpectOne(s, {352, 288, 384, 320}, 96, 96, "crystal, phase 0");
}

} // namespace
