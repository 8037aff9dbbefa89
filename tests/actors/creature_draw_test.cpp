// What the creatures and shuttles draw: the rectangle of their sheet and where it goes.
#include "actors/devil_kid.h"
#include "actors/object_fixture.h"
#include "actors/shuttle_platforms.h"
#include "platform/asset_manifest.h"

using namespace objects;

namespace {

using CreatureDrawTest = ObjectTest;

// Creatures and shuttles are drawn into a recorder instead of onto a screen, and the recorded
// source rectangle and position are compared with fixed numbers. Each test sets the fields that
// choose the frame, calls Draw and reads the record. The record has to be cleared between draws,
// because Only and the blit counts look at everything recorded since.
TEST_F(CreatureDrawTest, TheDevilKidsFramesByFacingStepAndAir) {
    DrawRecorder rec({PIC_CHARSET_2});
    DevilKid k(96, 64, CONTACT_ENEMY, 0, 1);
    k.x = 100.9; // drawn from the truncated position, 8 px left of and above the box
    // On the ground facing 1 uses the column at 128 and facing 0 the one at 160. The walk runs
    // through four steps of ten ticks in the order 0, 40, 0, 80: 15 gives the second, 25 the first
    // again, 39.9 the last, and 40 starts over. In the air the frame is fixed, whatever the ticks.
    const struct {
        u8 facing, onGround;
        f64 anim;
        SysRect rect;
    } cases[] = {
        {1, 1, 0, {128, 0, 160, 40}},      {1, 1, 15, {128, 40, 160, 80}},  {1, 1, 25, {128, 0, 160, 40}},
        {1, 1, 39.9, {128, 80, 160, 120}}, {1, 1, 40, {128, 0, 160, 40}},   {0, 1, 12, {160, 40, 192, 80}},
        {0, 1, 31, {160, 80, 192, 120}},   {1, 0, 12, {192, 80, 224, 120}}, {0, 0, 12, {224, 80, 256, 120}},
    };
    for (const auto& c : cases) {
        g_sysRecord.Clear();
        k.facing = c.facing;
        k.onGround = c.onGround;
        k.walkAnimTicks = c.anim;
        k.Draw();
        const SysBlitRecord* b = DrawRecorder::Only();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->rect.left, c.rect.left) << c.anim;
        EXPECT_EQ(b->rect.top, c.rect.top) << c.anim;
        EXPECT_EQ(b->rect.right, c.rect.right);
        EXPECT_EQ(b->rect.bottom, c.rect.bottom);
        EXPECT_EQ(b->x, 100 - 8);
        EXPECT_EQ(b->y, 66 - 8);
    }
}

TEST_F(CreatureDrawTest, TheSummonedCopyBlinksAfter360Ticks) {
    DrawRecorder rec({PIC_CHARSET_2});
    SummonedDevilKid c(96, 64, CONTACT_ENEMY, 0, 1);
    c.Draw();
    EXPECT_EQ(g_sysRecord.blits.size(), 1u);
    EXPECT_EQ(g_sysRecord.blits[0].rect.left, 192); // the air frame until it lands
    // Past 360 ticks the copy is hidden while the truncated life mod 4 is 0 or 1: 361 gives 1 and
    // 364.2 gives 0. The 362.5 below gives 2 and is drawn.
    for (f64 life : {361.0, 364.2}) {
        g_sysRecord.Clear();
        c.lifeTicks = life;
        c.Draw();
        EXPECT_TRUE(g_sysRecord.blits.empty()) << life;
    }
    g_sysRecord.Clear();
    c.lifeTicks = 362.5;
    c.Draw();
    EXPECT_EQ(g_sysRecord.blits.size(), 1u);
}

TEST_F(CreatureDrawTest, ShuttlesDrawOnePixelAboveTheirBox) {
    DrawRecorder rec({PIC_CHARSET_1});
    ShuttlePlatformV2 p(96, 64, CONTACT_PLATFORM, 0);
    p.Draw();
    ASSERT_NE(DrawRecorder::Only(), nullptr);
    EXPECT_EQ(DrawRecorder::Only()->y, 64);
    EXPECT_EQ(DrawRecorder::Only()->rect.bottom, 23);
    g_sysRecord.Clear();
    HazardShuttleH1 h(96, 64, CONTACT_DAMAGING_BLOCK, 0);
    h.Draw();
    ASSERT_NE(DrawRecorder::Only(), nullptr);
    EXPECT_EQ(DrawRecorder::Only()->rect.top, 352);
    EXPECT_EQ(DrawRecorder::Only()->rect.bottom, 384);
}

} // namespace
