// What the thrown shots and the items draw: the rectangle of their sheet and where it goes.
#include "actors/object_fixture.h"
#include "flow/stage_flow.h"
#include "platform/asset_manifest.h"
#include "shots/chip_cross_key.h"
#include "shots/heart_soul.h"
#include "shots/thrown_shots.h"

using namespace objects;

namespace {

using ShotDrawTest = ObjectTest;

// Checks the source rectangle; callers check the screen position themselves. The null check
// returns from this helper alone, so a caller that then reads Only() needs a blit to exist.
void ExpectRect(const SysBlitRecord* b, int left, int top, int right, int bottom, const char* what) {
    ASSERT_NE(b, nullptr) << what;
    EXPECT_EQ(b->rect.left, left) << what;
    EXPECT_EQ(b->rect.top, top) << what;
    EXPECT_EQ(b->rect.right, right) << what;
    EXPECT_EQ(b->rect.bottom, bottom) << what;
}

TEST_F(ShotDrawTest, ThrownShotsFollowTheirCountersAndSide) {
    DrawRecorder rec({PIC_SPRITES_1});
    BoneShot bone(0, SHOT_BONE, 111, 111, 0, 0);
    bone.animCount = 6;
    bone.Draw();
    ExpectRect(DrawRecorder::Only(), 64, 0, 96, 32, "bone");
    EXPECT_EQ(DrawRecorder::Only()->x, 100);

    g_sysRecord.Clear();
    // The box is 32 px and the cell 48, so the boomerang is drawn 8 px left of its box at 100.
    BoomerangShot boomerang(0, SHOT_BOOMERANG, 116, 116, 0, 0, -1);
    boomerang.spinTicks = 13.5; // frame 6
    boomerang.Draw();
    ExpectRect(DrawRecorder::Only(), 288, 32, 336, 80, "boomerang");
    EXPECT_EQ(DrawRecorder::Only()->x, 100 - 8);

    FireTrapShot fire(0, SHOT_FIRE_TRAP, 114, 114, 0, 0);
    // In flight the owner picks the cell, x 192 for owner 1 and x 448 for owner 0. Once landed,
    // animCount swaps the two tall flames, and a fizzleStep above 0 picks smaller ones. The
    // offsets are from the box corner at (100, 100).
    const struct {
        u8 owner, landed;
        i32 step;
        u32 anim;
        int left, top, right, bottom, dx, dy;
    } cases[] = {
        {1, 0, 0, 5, 192, 96, 224, 128, -2, -2}, {0, 0, 0, 5, 448, 96, 480, 128, -2, -2},
        {1, 1, 0, 1, 0, 88, 32, 128, -2, -12},   {1, 1, 0, 2, 32, 88, 64, 128, -1, -12},
        {1, 1, 2, 0, 64, 96, 88, 128, -2, -11},  {0, 1, 4, 0, 360, 120, 368, 128, -1, 0},
    };
    for (const auto& c : cases) {
        g_sysRecord.Clear();
        // One shot serves all the cases, so every field listed in the table is set again before
        // each draw.
        fire.owner = c.owner;
        fire.landed = c.landed;
        fire.fizzleStep = c.step;
        fire.animCount = c.anim;
        fire.Draw();
        ExpectRect(DrawRecorder::Only(), c.left, c.top, c.right, c.bottom, "fire trap");
        EXPECT_EQ(DrawRecorder::Only()->x, 100 + c.dx);
        EXPECT_EQ(DrawRecorder::Only()->y, 100 + c.dy);
    }
}

TEST_F(ShotDrawTest, ItemsTurnTheirCells) {
    DrawRecorder rec({PIC_SPRITES_1, PIC_EFFECT_1, PIC_EFFECT_2});
    GChip chip(0, OBJ_G_CHIP, 116, 116, 0, 0);
    // The times sit on the edges of the frames. Cells change at 8 and 16, the chip turns back
    // through 32 and 64, then holds 96 from 40 to 89. At 90 the cycle starts over with 64.
    const struct {
        f64 t;
        int left;
    } chipFrames[] = {{0, 64}, {8, 32}, {16, 0}, {31, 32}, {39, 64}, {40, 96}, {89, 96}, {90, 64}};
    for (const auto& f : chipFrames) {
        g_sysRecord.Clear();
        chip.animTicks = f.t;
        chip.Draw();
        ExpectRect(DrawRecorder::Only(), f.left, 448, f.left + 32, 480, "chip");
    }
    g_sysRecord.Clear();
    Key key(0, OBJ_KEY_3, 116, 116, 0, 0, 2);
    key.animTicks = 55;
    key.Draw();
    ExpectRect(DrawRecorder::Only(), 480, 480, 512, 512, "key");

    Heart heart(0, OBJ_HEART, 116, 116, 0, 0);
    // The four frames lie in a 2 x 2 block of 16 px cells, read row by row.
    const int heartCells[4][2] = {{384, 448}, {400, 448}, {384, 464}, {400, 464}};
    for (int frame = 0; frame < 4; ++frame) {
        g_sysRecord.Clear();
        heart.roll.rollFrame = frame;
        heart.Draw();
        const int l = heartCells[frame][0], t = heartCells[frame][1];
        ExpectRect(DrawRecorder::Only(), l, t, l + 16, t + 16, "heart");
    }
    g_sysRecord.Clear();
    // A heart that isn't visible must make no blit at all, whatever its frame.
    heart.roll.visible = 0;
    heart.Draw();
    EXPECT_TRUE(g_sysRecord.blits.empty());

    g_sysRecord.Clear();
    Soul soul(0, OBJ_SOUL, 116, 116, 0, 0);
    soul.animTicks = 22;
    soul.Draw();
    ExpectRect(DrawRecorder::Only(), 199, 448, 217, 480, "soul");

    g_sysRecord.Clear();
    FixedSoul fixed(0, OBJ_FIXED_SOUL, 116, 116, 0, 0);
    // Five turns of 32 ticks plus 17.5. The soul's own counters are left alone, so the frame can
    // come from the clock only.
    g_clockTicks = 32 * 5 + 17.5; // all fixed souls follow the stage clock
    fixed.Draw();
    ExpectRect(DrawRecorder::Only(), 192, 288, 224, 320, "fixed soul");
    EXPECT_EQ(DrawRecorder::Only()->x, 104 - 4);

    // A cross, then its two sparkles at their own world points.
    g_sysRecord.Clear();
    GreatCross cross(0, OBJ_GREAT_CROSS, 116, 116, 0, 0);
    cross.animTicks = 25;
    cross.sparkle1X = 150;
    cross.sparkle1Y = 90;
    // Sparkle positions are centres: the 32 px cell goes 16 px up and left of (150, 90).
    cross.sparkle1Ticks = 9;    // frame 2
    // At 16.5 the second sparkle has run out, which is why two blits are expected and not three.
    // The cross comes first, so the sparkle is drawn over it.
    cross.sparkle2Ticks = 16.5; // shows nothing
    cross.Draw();
    ASSERT_EQ(g_sysRecord.blits.size(), 2u);
    ExpectRect(&g_sysRecord.blits[0], 128, 480, 160, 512, "great cross");
    ExpectRect(&g_sysRecord.blits[1], 224, 192, 256, 224, "great sparkle");
    EXPECT_EQ(g_sysRecord.blits[1].x, 150 - 16);
    EXPECT_EQ(g_sysRecord.blits[1].y, 90 - 16);
}

} // namespace
