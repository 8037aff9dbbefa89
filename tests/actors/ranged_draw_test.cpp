// What the ranged creatures draw: the rectangle of their sheet by state and facing, and where it
// goes relative to the box.
#include <vector>

#include "actors/army_maniac.h"
#include "actors/little_doll.h"
#include "actors/plasma_bit.h"
#include "actors/ranged_fixture.h"
#include "actors/rune_princess.h"
#include "actors/salamanders.h"
#include "actors/snow_flower.h"
#include "flow/stage_flow.h"
#include "platform/asset_manifest.h"

using namespace objects;

namespace {

using RangedDrawTest = ObjectTest;

// One recorded blit: the source rectangle on the sheet and the screen position of its top left
// corner. Each case compares against these six numbers.
struct Blit {
    SysRect rect;
    int x, y;
};

// Draws the actor once and returns its blits.
std::vector<Blit> DrawOnce(Actor& a) {
    // The record collects blits across calls, so it is emptied first; otherwise a second draw of
    // the same actor would also return the blits of the first. The copies keep drawing order,
    // which the two-part creatures below rely on.
    g_sysRecord.Clear();
    a.Draw();
    std::vector<Blit> out;
    for (const SysBlitRecord& b : g_sysRecord.blits) out.push_back({b.rect, b.x, b.y});
    return out;
}

// The size check is an ASSERT, so with no blit the helper returns before blits[0] is read. It
// leaves only this helper: the calling loop goes on with its next case, and `what` tells which one
// failed.
void ExpectOne(Actor& a, SysRect r, int x, int y, const char* what) {
    const std::vector<Blit> blits = DrawOnce(a);
    ASSERT_EQ(blits.size(), 1u) << what;
    EXPECT_EQ(blits[0].rect.left, r.left) << what;
    EXPECT_EQ(blits[0].rect.top, r.top) << what;
    EXPECT_EQ(blits[0].rect.right, r.right) << what;
    EXPECT_EQ(blits[0].rect.bottom, r.bottom) << what;
    EXPECT_EQ(blits[0].x, x) << what;
    EXPECT_EQ(blits[0].y, y) << what;
}

// Both frame widths share one centre line. A 48 wide frame at -11 and a 64 wide one at -19 are
// centred 13 pixels right of the box's left edge: -11 + 24 = 13 and -19 + 32 = 13. A frame of
// another width needs its own offset.
TEST_F(RangedDrawTest, TheSalamandersFramesByPoseAirWindUpAndBlink) {
    DrawRecorder rec({PIC_CHARSET_4});
    Salamander s(96, 64, CONTACT_ENEMY, 0, 1); // box (96, 50)
    s.fireTicks = 0;
    // Facing 1 is left and 0 is right. The air pose rows keep vy at 200, so a running pose must
    // win over the falling frame, and vy 0 already counts as falling. In the wind-up, fireTicks
    // alone does not decide: 195 with idle 12 gives a standing frame, while 185 with idle 3 gives
    // the wind-up.
    const struct {
        u8 facing, onGround, visible;
        f64 hurt, pose, vy, fire, idle;
        SysRect rect;
        int dx;
        const char* what;
    } cases[] = {
        {1, 1, 1, 5, 0, 200, 0, 0, {0, 384, 48, 448}, -11, "hurt, shown"},
        {0, 1, 1, 5, 0, 200, 0, 0, {48, 384, 96, 448}, -11, "hurt, shown, right"},
        {1, 0, 1, 0, 3, 200, 0, 0, {352, 128, 416, 192}, -19, "air pose late"},
        {0, 0, 1, 0, 6, 200, 0, 0, {352, 256, 416, 320}, -19, "air pose middle, right"},
        {1, 0, 1, 0, 10, 200, 0, 0, {352, 0, 416, 64}, -19, "air pose early"},
        {1, 0, 1, 0, 0, 150, 0, 0, {96, 0, 160, 64}, -19, "falling"},
        {0, 0, 1, 0, 0, 0, 0, 0, {96, 256, 160, 320}, -19, "at the top, right"},
        {1, 0, 1, 0, 0, -100, 0, 0, {96, 128, 160, 192}, -19, "rising"},
        {1, 1, 1, 0, 4, 200, 0, 0, {160, 128, 224, 192}, -19, "ground pose late"},
        {0, 1, 1, 0, 12, 200, 0, 0, {160, 192, 224, 256}, -19, "ground pose early, right"},
        {1, 1, 1, 0, 0, 200, 185, 3, {416, 0, 464, 64}, -11, "wind-up"},
        {0, 1, 1, 0, 0, 200, 200, 16, {464, 64, 512, 128}, -11, "second wind-up, right"},
        {1, 1, 1, 0, 0, 200, 195, 12, {0, 320, 48, 384}, -11, "standing between the flickers"},
        {1, 1, 1, 0, 0, 200, 50, 7, {0, 256, 48, 320}, -11, "standing"},
    };
    // One actor serves all rows, so each field that a row depends on is written every time; a
    // field left out would carry over from the row before.
    for (const auto& c : cases) {
        s.facing = c.facing;
        s.onGround = c.onGround;
        s.visible = c.visible;
        s.hurtTicks = c.hurt;
        s.throwPoseTicks = c.pose;
        s.vy = c.vy;
        s.fireTicks = c.fire;
        s.idleAnimTicks = c.idle;
        ExpectOne(s, c.rect, 96 + c.dx, 50 - 14, c.what);
    }
    // The first row drew with this same hurt time, so visible at 0 is what suppresses the blit.
    s.hurtTicks = 5;
    s.visible = 0;
    EXPECT_TRUE(DrawOnce(s).empty());
}

TEST_F(RangedDrawTest, TheBarrageFlickersFrom183UpToTheVolleyAndTheCopyBlinks) {
    DrawRecorder rec({PIC_CHARSET_4});
    SalamanderBarrage b(96, 64, CONTACT_ENEMY, 0, 1);
    // Only blinkClock changes between the two draws, so it picks the frame while fireTicks stays
    // at 240. The position is the salamander's: 96 - 11 = 85 and 50 - 14 = 36.
    b.fireTicks = 240;
    b.blinkClock = 1;
    ExpectOne(b, {416, 0, 464, 64}, 85, 36, "flicker on");
    b.blinkClock = 2.5;
    ExpectOne(b, {0, 192, 48, 256}, 85, 36, "flicker off");
    SummonedSalamander c(96, 64, CONTACT_ENEMY, 0, 1);
    c.onGround = 1;
    c.fireTicks = 0;
    // The two life times are one tick apart and fall on either side of the blink: nothing at 361,
    // one blit at 362.
    c.lifeTicks = 361;
    EXPECT_TRUE(DrawOnce(c).empty());
    c.lifeTicks = 362;
    EXPECT_EQ(DrawOnce(c).size(), 1u);
}

TEST_F(RangedDrawTest, TheSnowFlowersPoseGroundAndAirFrames) {
    DrawRecorder rec({PIC_CHARSET_13});
    SnowFlower f(96, 64, CONTACT_ENEMY, 0, 1); // box (88, 74)
    // The launch pose is 40 high and the ground frame 32, yet both end on the same line: 57 + 40 =
    // 97 and 65 + 32 = 97. Lowering launchTicks to 100 also keeps the launch pose out of the air
    // cases below.
    f.launchTicks = 280;
    ExpectOne(f, {384, 312, 448, 352}, 80, 57, "launch pose");
    f.launchTicks = 100;
    ExpectOne(f, {384, 40, 448, 72}, 80, 65, "on the ground");
    f.onGround = 0;
    // Three frames in a cycle: at 80 the first one, top 112, is back.
    const struct {
        f64 anim;
        int top;
    } air[] = {{10, 112}, {30, 232}, {60, 272}, {80, 112}};
    for (const auto& a : air) {
        f.airAnimTicks = a.anim;
        ExpectOne(f, {384, a.top, 448, a.top + 40}, 80, 65, "in the air");
    }
}

TEST_F(RangedDrawTest, ThePlasmaBitsCalmAndChargedOrbAndItsFlickeringBarrier) {
    DrawRecorder rec({PIC_CHARSET_5});
    PlasmaBit p(96, 64, CONTACT_ENEMY, 0, 1); // box (96, 66)
    p.phaseLength = 150;
    p.phaseTicks = 10;
    ExpectOne(p, {320, 192, 368, 240}, 87, 50, "calm, left");
    p.facing = 0;
    // 125 lies in the last 30 of the 150 idle ticks, the stretch in which the orb also stops
    // bobbing.
    p.phaseTicks = 125;
    ExpectOne(p, {368, 240, 416, 288}, 87, 50, "charged, right");
    // The orb is drawn first and the barrier over it, so blits[0] stays the orb. When the barrier
    // flickers off, the orb's blit alone remains.
    p.barrierUp = 1;
    p.phaseTicks = 6.5; // 6 mod 5 = 1: shown
    std::vector<Blit> blits = DrawOnce(p);
    ASSERT_EQ(blits.size(), 2u);
    EXPECT_EQ(blits[0].rect.left, 368);
    EXPECT_EQ(blits[1].rect.left, 416);
    EXPECT_EQ(blits[1].rect.bottom, 64);
    EXPECT_EQ(blits[1].x, 96 - 17);
    EXPECT_EQ(blits[1].y, 66 - 24);
    p.phaseTicks = 7.5; // 7 mod 5 = 2: hidden
    EXPECT_EQ(DrawOnce(p).size(), 1u);
}

TEST_F(RangedDrawTest, TheArmyManiacsFramesByStateAndTheFlinchBlink) {
    DrawRecorder rec({PIC_CHARSET_16});
    ArmyManiac s(96, 64, CONTACT_ENEMY, 0, 1, 0); // box (96, 40)
    // Left and right frames are 64 wide and mirror each other about x + 9. The usual offsets -32
    // and -14 put their centres at 0 and 18, and the ground burst's -40 and -6 at -8 and 26. The
    // burst in the air keeps the usual -14, and it wins over the falling frame although vy is 200.
    const struct {
        i32 variant;
        u8 facing, onGround, firing, hurt;
        f64 fire, vy, walk;
        SysRect rect;
        int dx;
        const char* what;
    } cases[] = {
        {0, 1, 1, 0, 1, 0, 200, 0, {256, 384, 320, 448}, -32, "flinch"},
        {0, 0, 1, 1, 0, 2, 200, 0, {448, 0, 512, 64}, -6, "burst on the ground, right"},
        {0, 1, 1, 1, 0, 6, 200, 0, {320, 64, 384, 128}, -40, "burst on the ground, left"},
        {2, 1, 1, 1, 0, 10, 200, 0, {320, 128, 384, 192}, -40, "burst, aiming"},
        {0, 0, 0, 1, 0, 25, 200, 0, {448, 256, 512, 320}, -14, "burst in the air"},
        {0, 1, 0, 0, 0, 0, -150, 0, {256, 192, 320, 256}, -32, "rising"},
        {0, 0, 0, 0, 0, 0, 300, 0, {384, 320, 448, 384}, -14, "falling, right"},
        {1, 1, 1, 0, 0, 0, 200, 25, {320, 384, 384, 448}, -32, "standing, second frame"},
        {2, 0, 1, 0, 0, 0, 200, 5, {384, 0, 448, 64}, -14, "standing"},
        {0, 1, 1, 0, 0, 0, 200, 0, {256, 0, 320, 64}, -32, "patrol at rest"},
        {0, 1, 1, 0, 0, 0, 200, 10, {256, 64, 320, 128}, -32, "patrol step 1"},
        {0, 0, 1, 0, 0, 0, 200, 60, {384, 128, 448, 192}, -14, "patrol step 3"},
        {0, 0, 1, 0, 0, 0, 200, 80, {384, 0, 448, 64}, -14, "patrol step 4"},
    };
    // The flinch is drawn or hidden by this global, so it is set here rather than left to whatever
    // ran before. With 0 the flinch row draws; with 1, after the loop, the same state draws
    // nothing.
    g_framePhase = 0;
    for (const auto& c : cases) {
        s.variant = c.variant;
        s.facing = c.facing;
        s.onGround = c.onGround;
        s.firing = c.firing;
        s.hurt = c.hurt;
        s.fireTicks = c.fire;
        s.vy = c.vy;
        s.walkAnimTicks = c.walk;
        ExpectOne(s, c.rect, 96 + c.dx, 40 - 7, c.what);
    }
    s.hurt = 1;
    g_framePhase = 1;
    EXPECT_TRUE(DrawOnce(s).empty());
}

TEST_F(RangedDrawTest, TheRunePrincessOnHerBroomOffItAndOnFoot) {
    DrawRecorder rec({PIC_CHARSET_9});
    RunePrincess p(96, 64, CONTACT_ENEMY, 0, 1, 0); // box (96, 48)
    // On the broom she takes two blits, the lower one first: y 48 + 25 = 73 against 48 - 7 = 41
    // for the one drawn over it.
    p.vx = -200;
    p.animTicks = 10;
    std::vector<Blit> blits = DrawOnce(p);
    ASSERT_EQ(blits.size(), 2u);
    EXPECT_EQ(blits[0].rect.left, 192);
    EXPECT_EQ(blits[0].rect.top, 384);
    EXPECT_EQ(blits[0].x, 96 - 14);
    EXPECT_EQ(blits[0].y, 48 + 25);
    EXPECT_EQ(blits[1].rect.left, 192); // with her facing, phase A
    EXPECT_EQ(blits[1].rect.top, 0);
    EXPECT_EQ(blits[1].y, 48 - 7);
    // vx stays at -200, so turning facing to 0 makes her move against it. That changes the frames
    // of both blits and moves the lower one from -14 to -22.
    p.facing = 0; // braking after her turn: against her facing, phase B
    p.animTicks = 30;
    blits = DrawOnce(p);
    ASSERT_EQ(blits.size(), 2u);
    EXPECT_EQ(blits[0].rect.left, 320);
    EXPECT_EQ(blits[0].x, 96 - 22);
    EXPECT_EQ(blits[1].rect.left, 384);
    EXPECT_EQ(blits[1].rect.top, 192);
    EXPECT_EQ(blits[1].rect.right, 448);
    p.state = PRINCESS_THROWN_OFF;
    ExpectOne(p, {144, 80, 192, 160}, 96 - 14, 48 - 31, "thrown off");
    p.state = PRINCESS_ON_FOOT;
    p.onGround = 0;
    p.animTicks = 60;
    ExpectOne(p, {48, 400, 96, 480}, 82, 17, "on foot, in the air, phase A");
    p.animTicks = 80;
    p.facing = 1;
    ExpectOne(p, {96, 0, 144, 80}, 82, 17, "on foot, in the air, phase B");
    p.onGround = 1;
    // The frame at top 0 comes between the two strides, 80 and 160, and at 33 the cycle has
    // started over with 80.
    const struct {
        f64 walk;
        int top;
    } steps[] = {{3, 80}, {10, 0}, {20, 160}, {28, 0}, {33, 80}};
    for (const auto& w : steps) {
        p.walkAnimTicks = w.walk;
        ExpectOne(p, {0, w.top, 48, w.top + 80}, 82, 17, "walking");
    }
    p.blinkOff = 1;
    EXPECT_TRUE(DrawOnce(p).empty());
}

TEST_F(RangedDrawTest, TheLittleDollsColumnsByColourAndRowsByStep) {
    DrawRecorder rec({PIC_CHARSET_16});
    // The left edge fits (variant mod 3) * 64, plus 32 when facing right: variant 5 facing right
    // gives 2 * 64 + 32 = 160. On the ground the row changes every 10 ticks through 48, 96, 48,
    // 144, and 45 is back at 48. In the air the row is 288 even though walk 5 would give 48.
    const struct {
        i32 variant;
        u8 facing, onGround;
        f64 walk;
        SysRect rect;
    } cases[] = {
        {0, 1, 1, 5, {0, 48, 32, 96}},      {0, 0, 1, 15, {32, 96, 64, 144}},
        {1, 1, 1, 25, {64, 48, 96, 96}},    {1, 0, 1, 35, {96, 144, 128, 192}},
        {2, 1, 0, 5, {128, 288, 160, 336}}, {5, 0, 1, 45, {160, 48, 192, 96}},
    };
    // Facing and variant go in through the constructor, so each row builds its own doll.
    for (const auto& c : cases) {
        LittleDoll d(96, 64, CONTACT_ENEMY, 0, c.facing, c.variant); // box (96, 60)
        d.onGround = c.onGround;
        d.walkAnimTicks = c.walk;
        ExpectOne(d, c.rect, 88, 49, "doll");
    }
    LittleDoll j(96, 64, CONTACT_ENEMY, 0, 1, 3);
    j.lifeTicks = 301;
    EXPECT_TRUE(DrawOnce(j).empty()); // the ageing doll blinks from 300
    j.lifeTicks = 302;
    EXPECT_EQ(DrawOnce(j).size(), 1u);
    // Variant 0 at the life time that hides variant 3 is still drawn, so the blink depends on the
    // variant.
    LittleDoll standing(96, 64, CONTACT_ENEMY, 0, 1, 0);
    standing.lifeTicks = 301;
    EXPECT_EQ(DrawOnce(standing).size(), 1u);
    // Same variant and life time as the hidden doll above; only the class differs, and with it the
    // tick at which blinking starts.
    SummonedLittleDoll s(96, 64, CONTACT_ENEMY, 0, 1, 3);
    s.lifeTicks = 301;
    EXPECT_EQ(DrawOnce(s).size(), 1u); // the copy blinks from 360
    s.lifeTicks = 361;
    EXPECT_TRUE(DrawOnce(s).empty());
}

} // namespace
