// The last boss's depth assault at 1/64 s a pass (0.9375 ticks): the backdrop and scenery phase by
// tick, the face's rise and return, the flashes, the 17 flame rings and the big body's two flights,
// where the depth objects hurt the hero, the landing shake, and the face drawn meanwhile.
#include <cmath>
#include <vector>

#include "bosses/heart_of_fear.h"
#include "fear_controller_fixture.h"
#include "flow/stage_flow.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "view/atmosphere_overlay.h"
#include "view/backdrop.h"
#include "world/map_objects.h"
#include "world/screen_shake.h"

using namespace fear;
using bosses::TICKS_PER_PASS;

namespace {

bool SameRect(const SysRect& r, int left, int top, int right, int bottom) {
    return r.left == left && r.top == top && r.right == right && r.bottom == bottom;
}
constexpr int BODY = 8;

class DepthAssaultTest : public FearControllerTest {
  protected:
    // The controller with three hits left and nothing running: it starts the depth assault itself.
    void StartAssault() {
        g_fearCoreHitsLeft = 3;
        objects::Step(*h);
        ASSERT_EQ(h->special, FEAR_SPECIAL_DEPTH);
        ASSERT_EQ(h->specialTicks, 0);
    }
    // The special's step alone at tick t, with the launches already behind it.
    void StepAt(f64 t) {
        h->specialTicks = t;
        h->specialVar[1] = 1;  // first flight launched
        h->specialVar[2] = 18; // rings and return launched
        RunDepthSpecial(*h);
    }
    // A still depth object at a point and depth.
    static void PutObject(int i, f64 x, f64 y, f64 z) {
        g_depthActive[i] = 1;
        g_depthX[i] = x;
        g_depthY[i] = y;
        g_depthZ[i] = z;
    }
    // Whether the step at tick 1800 hurt the hero, and by how much soul power.
    i32 HurtBy() {
        g_invulnerable = 0;
        g_soulPower = 8;
        StepAt(1800);
        return 8 - g_soulPower;
    }
};

TEST_F(DepthAssaultTest, BackdropPhaseAndCentreSpriteFollowTheTick) {
    struct Row {
        f64 t;
        u32 backdrop, overlay, phase, sprite;
    };
    const Row ROWS[] = {
        // The change flickers before 30 (by whole ticks mod 4) and after 1930; 1960 on stays 25.
        {1, 25, 8, 0, 0},     {2, 27, 0, 0, 0},    {29, 25, 8, 0, 0},    {30, 27, 0, 0, 0},
        {99.9, 27, 0, 0, 0},  {100, 27, 0, 1, 0},  {110, 27, 0, 2, 0},   {169.9, 27, 0, 7, 0},
        {170, 27, 0, 8, 0},   {396, 27, 0, 8, 0},  {400, 27, 0, 8, 2},   {403, 27, 0, 8, 3},
        {405, 27, 0, 8, 4},   {408, 27, 0, 8, 1},  {424, 27, 0, 8, 2},   {424.5, 27, 0, 8, 0},
        {1376, 27, 0, 8, 3},  {1380, 27, 0, 8, 1}, {1400, 27, 0, 8, 3},  {1401, 27, 0, 8, 0},
        {1459, 27, 0, 8, 0},  {1460, 27, 0, 9, 0}, {1480, 27, 0, 11, 0}, {1509.9, 27, 0, 11, 0},
        {1510, 27, 0, 10, 0}, {1530, 27, 0, 8, 0}, {1700, 27, 0, 7, 0},  {1760, 27, 0, 1, 0},
        {1770, 27, 0, 0, 0},  {1930, 27, 0, 0, 0}, {1931, 27, 0, 0, 0},  {1933, 25, 8, 0, 0},
        {1960, 25, 8, 0, 0},  {1958, 27, 0, 0, 0}, {1961, 25, 8, 0, 0},  {2040, 25, 8, 0, 0},
    };
    for (const Row& row : ROWS) {
        g_finalBattlePhase = 5; // left alone where the battle backdrop shows
        StepAt(row.t);
        EXPECT_EQ(g_backdropKind, row.backdrop) << row.t;
        EXPECT_EQ(g_overlayKind, row.overlay) << row.t;
        if (row.backdrop == 27) {
            EXPECT_EQ(g_finalBattlePhase, row.phase) << row.t;
        } else {
            EXPECT_EQ(g_finalBattlePhase, 5u) << row.t;
        }
        EXPECT_EQ(g_finalBattleSprite, row.sprite) << row.t;
    }
}

TEST_F(DepthAssaultTest, TheFaceRisesOutAndComesBackDown) {
    const struct {
        f64 t, lift;
    } ROWS[] = {{249, 0},  {250, 0},     {260, -220},  {289, -858}, {290, 0},
                {1649, 0}, {1650, -720}, {1700, -245}, {1770, 0}};
    for (const auto& row : ROWS) {
        StepAt(row.t);
        EXPECT_DOUBLE_EQ(h->faceLift, row.lift) << row.t;
    }
}

TEST_F(DepthAssaultTest, SeventeenRingsLeaveEveryFortyFiveTicksAwayFromTheHeroThenTheBodyReturns) {
    StartAssault();
    std::vector<f64> launchTicks;
    f64 bodyReturn = -1, landing = -1;
    int shakes = 0;
    i32 launched = 0;
    while (h->special == FEAR_SPECIAL_DEPTH) {
        const i32 prevShake = g_shakeAmplitude;
        g_invulnerable = 1; // the hero is kept from harm; the contacts are tested below
        objects::Step(*h);
        const f64 t = h->specialTicks;
        if (g_shakeAmplitude == 3 && prevShake != 3) ++shakes, landing = t;
        if (h->specialVar[2] == 18 && bodyReturn < 0) bodyReturn = t;
        if (i32(h->specialVar[2]) == launched || launched == 17) continue;
        launched = i32(h->specialVar[2]);
        launchTicks.push_back(t);
        // Into object n mod 8, from the vanishing point at depth 99, after one pass of motion.
        const int k = launched % 8;
        ASSERT_EQ(g_depthActive[k], 1) << launched;
        const f64 c = -h->depthAccX[k] / 1000, s = -h->depthAccY[k] / 1000;
        EXPECT_NEAR(c * c + s * s, 1, 1e-9);
        EXPECT_DOUBLE_EQ(h->depthVelX[k], 740 * c + h->depthAccX[k] * objects::DT);
        EXPECT_DOUBLE_EQ(h->depthVelZ[k], -10 - 65 * objects::DT);
        EXPECT_NEAR(g_depthZ[k], 99 + h->depthVelZ[k] * objects::DT, 1e-12);
        // Away from the hero (centre (100, 400) against the point (320, 240)), by up to 1 rad.
        const f64 away = std::atan2(400 - 240, 100 - 320) + 3.14159;
        f64 off = std::atan2(s, c) - away;
        while (off > 3.14159265) off -= 2 * 3.14159265;
        while (off < -3.14159265) off += 2 * 3.14159265;
        EXPECT_LE(std::fabs(off), 1.0 + 1e-9) << launched;
    }
    ASSERT_EQ(launchTicks.size(), 17u);
    for (size_t n = 0; n < 17; ++n) {
        const f64 due = 520 + 45.0 * n;
        EXPECT_GE(launchTicks[n], due) << n;
        EXPECT_LT(launchTicks[n], due + TICKS_PER_PASS) << n;
    }
    EXPECT_GT(bodyReturn, 1420);
    EXPECT_LE(bodyReturn, 1420 + TICKS_PER_PASS);
    // The body lands once, after about 46 ticks, with the shake and its sound.
    EXPECT_EQ(shakes, 1);
    EXPECT_GT(landing, bodyReturn + 40);
    EXPECT_LT(landing, bodyReturn + 50);
    EXPECT_EQ(Sounds(SND_FIRE), 17);
    EXPECT_EQ(Sounds(SND_GUN_F), 2); // the first flight and the landing
    EXPECT_EQ(Sounds(SND_FLASH_A), 2);
    EXPECT_EQ(Sounds(SND_BOOM_B), 1);
    EXPECT_EQ(Sounds(SND_RPG_20), 1);
    EXPECT_EQ(Sounds(SND_WIND1), 1);
    // At the end the battle backdrop is back and the objects are left as they were.
    EXPECT_EQ(g_backdropKind, 25u);
    EXPECT_EQ(g_overlayKind, 8u);
    EXPECT_EQ(g_finalBattlePhase, 0u);
    EXPECT_EQ(h->faceLift, 0);
}

TEST_F(DepthAssaultTest, TheBigBodysFirstFlightSwingsBackIntoTheDepthAndIsGone) {
    h->specialTicks = 319;
    h->specialVar[2] = 18;
    RunDepthSpecial(*h);
    EXPECT_EQ(g_depthActive[BODY], 0);
    h->specialTicks = 320;
    RunDepthSpecial(*h);
    ASSERT_EQ(g_depthActive[BODY], 1);
    EXPECT_DOUBLE_EQ(g_depthY[BODY], -200 + 440 * objects::DT);
    EXPECT_DOUBLE_EQ(g_depthZ[BODY], 100 * objects::DT);
    int passes = 1;
    while (g_depthActive[BODY] == 1 && passes < 200) {
        h->specialTicks += TICKS_PER_PASS;
        RunDepthSpecial(*h);
        ++passes;
    }
    // Depth 100 a second: past 99 after 64 passes, a little under a second.
    EXPECT_EQ(passes, 64);
    EXPECT_EQ(g_depthZ[BODY], 0);
}

TEST_F(DepthAssaultTest, RingsHurtWhereTheirFlamesAreAndTheBodyWithin180Pixels) {
    PlaceHero(320, 240);
    const struct {
        int object;
        f64 dx, z;
        i32 hurt;
    } ROWS[] = {
        {3, 0, 4, 0},      {3, 109, 4, 0},    {3, 111, 4, 1},    {3, 159, 4, 1},
        {3, 161, 4, 0},    {3, 130, 5, 0},    {0, 130, 0, 1},    {BODY, 0, 4, 2},
        {BODY, 179, 4, 2}, {BODY, 181, 4, 0}, {BODY, 100, 5, 0},
    };
    for (const auto& row : ROWS) {
        ClearDepthObjects(*h);
        PutObject(row.object, 320 + row.dx, 240, row.z);
        EXPECT_EQ(HurtBy(), row.hurt) << row.object << " at " << row.dx << ", depth " << row.z;
    }
    // A ring leaves below depth 0 and beyond 99; the body stays at depth 0 and leaves beyond 99.
    ClearDepthObjects(*h);
    PutObject(2, 600, 100, -0.5);
    PutObject(BODY, 600, 100, -0.5);
    StepAt(1800);
    EXPECT_EQ(g_depthActive[2], 0);
    EXPECT_EQ(g_depthX[2], 0);
    EXPECT_EQ(g_depthActive[BODY], 1);
    EXPECT_EQ(g_depthZ[BODY], 0);
    g_depthZ[BODY] = 99.5;
    StepAt(1800);
    EXPECT_EQ(g_depthActive[BODY], 0);
}

TEST_F(DepthAssaultTest, TheRingsTurnEvenForwardOddBackward) {
    PutObject(4, 600, 100, 50);
    PutObject(5, 600, 100, 50);
    StepAt(1800);
    EXPECT_DOUBLE_EQ(g_depthSpeed[4], 10 * objects::DT);
    EXPECT_DOUBLE_EQ(g_depthSpeed[5], -10 * objects::DT);
}

TEST_F(DepthAssaultTest, TheFaceIsDrawnWhileItIsThereAndTheBodyFlashesOverIt) {
    h->special = FEAR_SPECIAL_DEPTH;
    auto drawnAt = [&](f64 t, u8 phase) {
        h->specialTicks = t;
        h->faceLift = 0;
        if (t >= 250 && t < 290) h->faceLift = (t - 250) * -22;
        g_framePhase = phase;
        g_sysRecord.Clear();
        DrawDepthSpecialFace(*h);
        std::vector<SysBlitRecord> out;
        for (const SysBlitRecord& b : g_sysRecord.blits) out.push_back(b);
        return out;
    };
    EXPECT_TRUE(drawnAt(69, 1).empty());
    EXPECT_TRUE(drawnAt(80, 0).empty());
    EXPECT_EQ(drawnAt(80, 1).size(), 4u); // face, socket, pupil, lid
    EXPECT_EQ(drawnAt(130, 0).size(), 4u);
    // Tick 200: face frame B (200 mod 32 = 8), pupil frame 0, and the body's flash.
    const std::vector<SysBlitRecord> b = drawnAt(200, 1);
    ASSERT_EQ(b.size(), 5u);
    EXPECT_TRUE(SameRect(b[0].rect, 0, 160, 352, 304));
    EXPECT_EQ(b[0].x, 140);
    EXPECT_EQ(b[0].y, 112);
    EXPECT_EQ(b[1].x, 284);
    EXPECT_EQ(b[1].y, 172);
    EXPECT_TRUE(SameRect(b[2].rect, 360, 292, 384, 324));
    EXPECT_EQ(b[2].x, 308);
    EXPECT_EQ(b[2].y, 184);
    EXPECT_TRUE(SameRect(b[4].rect, 0, 0, 352, 352));
    EXPECT_EQ(b[4].src, g_pictures[PIC_CHARSET_32].surface);
    EXPECT_EQ(b[4].x, 150);
    EXPECT_EQ(b[4].y, 40);
    // Rising: tick 255 lifts everything 110 px.
    const std::vector<SysBlitRecord> up = drawnAt(255, 0);
    ASSERT_EQ(up.size(), 4u);
    EXPECT_EQ(up[0].y, 112 - 110);
    EXPECT_EQ(up[1].y, 172 - 110);
    EXPECT_TRUE(drawnAt(290, 1).empty());
    EXPECT_TRUE(drawnAt(1649, 1).empty());
    EXPECT_EQ(drawnAt(1869, 0).size(), 4u);
    EXPECT_TRUE(drawnAt(1880, 0).empty());
    EXPECT_EQ(drawnAt(1880, 1).size(), 4u);
    EXPECT_TRUE(drawnAt(1900, 1).empty());
}

} // namespace
