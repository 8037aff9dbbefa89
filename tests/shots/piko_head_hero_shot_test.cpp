// The head the hero throws in form Piko: its launch, fall, bounces, belts, the catch, the pull and
// its endings.
#include <cmath>

#include "flow/form_params.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "platform/buttons.h"
#include "platform/display.h"
#include "shots/hero_shot_fixture.h"
#include "shots/piko_head_shot.h"
#include "sys/window.h"
#include "world/tile_area.h"

using namespace hero_shots;

namespace {

constexpr int SLOT = 7;
constexpr int FLOOR_ROW = 15; // floor top at y 480

class PikoHead : public HeroShotTest {
  protected:
    void SetUp() override {
        HeroShotTest::SetUp();
        g_playerForm = FORM_PIKO;
        ApplyPlayerForm();
        tile_area::FillRow(FLOOR_ROW, 100);
        // The hero stands far away on the left unless a test moves him.
        g_playerX = 40;
        g_playerY = 450;
    }
    PikoHeadShot* Throw(int centreX, int centreY, f64 vx, f64 vy) {
        return PlaceShot(SLOT, new PikoHeadShot(SLOT, SHOT_PIKO_HEAD, centreX, centreY, vx, vy));
    }
};

TEST_F(PikoHead, IsBuiltAroundItsCentreFacingItsLaunch) {
    PikoHeadShot* head = Throw(100, 50, -170, -460);
    EXPECT_EQ(head->x, 85);
    EXPECT_EQ(head->y, 40);
    EXPECT_EQ(head->w, 30);
    EXPECT_EQ(head->h, 20);
    EXPECT_EQ(head->damage, 1);
    EXPECT_EQ(head->lifetime, 9999);
    EXPECT_EQ(head->facingLeft, 1);
    EXPECT_EQ(head->targetVX, -170);
    EXPECT_EQ(head->targetVY, -460);
    EXPECT_EQ(Played(SND_OTHER01), 1);
    EXPECT_EQ(Throw(100, 50, 0, -460)->facingLeft, 0);
}

TEST_F(PikoHead, FallsAtAThousandPixelsPerSecondSquaredUpTo1200) {
    PikoHeadShot* head = Throw(600, 100, 0, 1190);
    StepShot(*head);
    EXPECT_EQ(head->vy, 1200);
    EXPECT_DOUBLE_EQ(head->y, 90 + 1200 * DT);
    head->vy = -100;
    StepShot(*head);
    EXPECT_EQ(head->vy, -100 + 1000 * DT);
    // With gravity up it falls upwards, to -1200 at most.
    g_gravityNormal = 0;
    head->vy = -1195;
    StepShot(*head);
    EXPECT_EQ(head->vy, -1200);
}

TEST_F(PikoHead, BouncesOffFloorsAndWallsAndFrictionStopsItsSlide) {
    // Just above the floor, falling at 300 px/s and sliding right at 100 px/s.
    PikoHeadShot* head = Throw(615, 468, 100, 300);
    StepShot(*head);
    EXPECT_EQ(i32(head->y) + 20, 480); // stopped on the floor
    EXPECT_DOUBLE_EQ(head->vy, -(300 + 1000 * DT) * 0.6);
    EXPECT_DOUBLE_EQ(head->vx, 100 - 600 * DT);
    // A landing slower than 60 px/s stops; a slide under 30 px/s stops at once.
    head->y = 460.5;
    head->vy = 40;
    head->vx = 29;
    StepShot(*head);
    EXPECT_EQ(head->vy, 0);
    EXPECT_EQ(head->vx, 0);
    // A resting head keeps touching its floor: each pass it is pressed a pixel into it, meets it
    // and stays where it rests.
    StepShot(*head);
    const f64 rest = head->y;
    EXPECT_EQ(i32(rest) + 20, 480);
    for (int i = 0; i < 5; ++i) {
        StepShot(*head);
        EXPECT_EQ(head->y, rest);
        EXPECT_EQ(head->vy, 0);
    }

    // A wall on the right turns it back at 0.7 of its speed and flips its facing.
    tile_area::FillColumn(30, 100); // x 960 to 992
    PikoHeadShot* second = Throw(940, 200, 400, 0);
    second->y = 200;
    StepShot(*second);
    EXPECT_EQ(i32(second->x) + 30, 960); // stopped at the wall
    EXPECT_DOUBLE_EQ(second->vx, -400 * 0.7);
    EXPECT_EQ(second->facingLeft, 1);
}

TEST_F(PikoHead, RidesTheBeltUnderIt) {
    tile_area::Tile(20, FLOOR_ROW) = 173; // a belt to the right at 90 px/s under x 640 to 672
    PikoHeadShot* head = Throw(655, 470, 0, 0);
    StepShot(*head);
    EXPECT_DOUBLE_EQ(head->x, 640 + 90 * DT);
    EXPECT_EQ(head->conveyorSpeed, 90);
    // The second probe point, the box's right edge, is used when the first finds no belt.
    tile_area::Tile(20, FLOOR_ROW) = 100;
    tile_area::Tile(21, FLOOR_ROW) = 170; // to the left at 90 px/s
    head->x = 645;                        // the left probe finds plain floor
    StepShot(*head);
    EXPECT_DOUBLE_EQ(head->x, 645 - 90 * DT);
}

TEST_F(PikoHead, IsTakenBackByTouchOnlyAfter45Ticks) {
    PikoHeadShot* head = Throw(615, 470, 0, 0); // resting on the floor
    g_playerX = 610;                            // the hero's centre 10 px right of the head's
    g_playerY = 450;
    StepShot(*head, 48); // 48 passes: 45 ticks exactly
    EXPECT_FALSE(Marked(SLOT));
    const u32 effects = g_effectCursor;
    StepShot(*head);
    EXPECT_TRUE(Marked(SLOT));
    EXPECT_EQ(Played(SND_SWITCH_F00), 1);
    EXPECT_TRUE(EffectsSince(effects).empty());
}

TEST_F(PikoHead, TheHeldAttackPullsItFrom60TicksOn) {
    // In open air, the hero 200 px to the left at the same height.
    tile_area::Make(60, 20);
    g_playerX = 388; // centre (400, 315)
    g_playerY = 300;
    PikoHeadShot* head = Throw(600, 315, 0, 0);
    g_buttonHeld[BUTTON_ATTACK] = 1;
    head->headTicks = 58;
    StepShot(*head); // 58.9375: not yet recallable, so it falls
    EXPECT_EQ(head->recallable, 0);
    EXPECT_EQ(head->vy, 1000 * DT);
    StepShot(*head); // 59.875
    StepShot(*head); // 60.8125: recallable from this pass on
    EXPECT_EQ(head->recallable, 1);
    EXPECT_GT(head->recallTicks, 0);
    // From 128 px or more away it aims 32 px above the hero's centre at 1000 px/s.
    const f64 ox = head->offsetX, oy = head->offsetY;
    EXPECT_GE(std::fabs(ox), 128);
    EXPECT_DOUBLE_EQ(oy, (head->prevY + 10) - (315 - 32) + 0.0);
    const f64 len = std::sqrt(ox * ox + oy * oy);
    EXPECT_NEAR(head->targetVX, -1000 * ox / len, 0.01);
    EXPECT_NEAR(head->targetVY, -1000 * oy / len, 0.01);
    EXPECT_EQ(head->facingLeft, 1);
}

TEST_F(PikoHead, AimsEightPixelsAboveFromCloseByAndBelowWithGravityUp) {
    tile_area::Make(60, 20);
    g_playerX = 488; // centre (500, 315)
    g_playerY = 300;
    g_buttonHeld[BUTTON_ATTACK] = 1;
    PikoHeadShot* head = Throw(600, 315, 0, 0); // centre 100 px right, same height
    head->recallable = 1;
    head->headTicks = 61;
    head->vy = 0;
    StepShot(*head);
    EXPECT_DOUBLE_EQ(head->offsetX, 100);
    EXPECT_DOUBLE_EQ(head->offsetY, 8);
    EXPECT_NEAR(head->targetVY, -1000 * 8 / std::sqrt(100.0 * 100 + 64), 0.01);
    // Each axis moves towards its target by 700 px/s per second.
    EXPECT_DOUBLE_EQ(head->vx, -700 * DT);
    EXPECT_DOUBLE_EQ(head->vy, -700 * DT);

    g_gravityNormal = 0;
    head->x = 585;
    head->y = 305;
    head->vx = head->vy = 0;
    StepShot(*head);
    EXPECT_DOUBLE_EQ(head->offsetY, -8);
    EXPECT_GT(head->targetVY, 0);
}

TEST_F(PikoHead, ThePullNeverExceeds500AndBeepsEvery8Ticks) {
    tile_area::Make(60, 20);
    g_playerX = 100;
    g_playerY = 300;
    g_buttonHeld[BUTTON_ATTACK] = 1;
    PikoHeadShot* head = Throw(1700, 315, 0, 0);
    head->recallable = 1;
    head->headTicks = 61;
    f64 fastest = 0;
    for (int i = 0; i < 100; ++i) {
        StepShot(*head);
        fastest = std::max(fastest, std::fabs(head->vx));
        EXPECT_LE(std::fabs(head->vy), 500);
    }
    EXPECT_EQ(fastest, 500);
    // beepTicks passes 8 on every ninth pass at 0.9375 ticks a pass.
    EXPECT_EQ(Played(SND_PI), 100 / 9);
}

TEST_F(PikoHead, APulledHeadBouncesMoreSoftly) {
    tile_area::Make(60, 20);
    tile_area::FillColumn(10, 100); // a wall from x 320 to 352
    g_playerX = 600;
    g_playerY = 300;
    g_buttonHeld[BUTTON_ATTACK] = 1;
    PikoHeadShot* head = Throw(300, 315, 400, 0); // right edge at 315
    head->recallable = 1;
    head->headTicks = 61;
    StepShot(*head);
    EXPECT_EQ(i32(head->x) + 30, 320);
    EXPECT_DOUBLE_EQ(head->vx, (400 + 700 * DT) * -0.3);
    EXPECT_EQ(head->facingLeft, 1);
}

TEST_F(PikoHead, ExplodesOnceWhenTheFormChangesOrItHitsSomething) {
    PikoHeadShot* head = Throw(600, 200, 0, 0);
    g_playerForm = FORM_HERO;
    u32 effects = g_effectCursor;
    StepShot(*head);
    EXPECT_TRUE(Marked(SLOT));
    const std::vector<SpawnedEffect> want = {{EFFECT_EXPLOSION, 585 + 15, 190 + 10}};
    EXPECT_EQ(EffectsSince(effects), want);
    // The rest of the pass still runs: it fell.
    EXPECT_GT(head->y, 190);
    effects = g_effectCursor;
    StepShot(*head);
    EXPECT_TRUE(EffectsSince(effects).empty());

    // Turned to the enemy side it explodes as well.
    g_playerForm = FORM_PIKO;
    PikoHeadShot* turned = Throw(600, 200, 0, 0);
    turned->owner = 0;
    StepShot(*turned);
    EXPECT_TRUE(Marked(SLOT));

    // Every hit result but "ignored" ends it, with one explosion.
    PikoHeadShot* hitter = Throw(600, 200, 0, 0);
    effects = g_effectCursor;
    hitter->OnHit(HIT_IGNORED);
    EXPECT_FALSE(Marked(SLOT));
    for (HitResult r : {HIT_HURT, HIT_SOLID}) hitter->OnHit(r);
    EXPECT_TRUE(Marked(SLOT));
    EXPECT_EQ(EffectsSince(effects), want);
}

TEST_F(PikoHead, NeverReachesItsLifetime) {
    PikoHeadShot* head = Throw(600, 470, 0, 0);
    head->age = 100.5;
    StepShot(*head);
    EXPECT_EQ(head->age, TICKS_PER_PASS); // set to 0 in the pass, then aged
}

TEST_F(PikoHead, IsDrawnByGravityFacingAndThePullPhase) {
    ASSERT_TRUE(SysCreateWindow("head"));
    ASSERT_TRUE(InitDirectDraw());
    g_pictures[PIC_SPRITES_1].surface = SysCreateSurface(512, 512);
    g_cameraX = 319;
    g_cameraY = 239;
    PikoHeadShot* head = Throw(115, 110, 0, 0); // corner (100, 100)
    head->x = 100.6;
    struct Case {
        u8 gravityNormal, facingLeft;
        f64 recallTicks;
        int left, top;
    } cases[] = {
        {1, 0, 0, 256, 160}, {1, 0, 3, 288, 160}, {1, 1, 2.9, 256, 128}, {1, 1, 4, 288, 128},
        {0, 0, 0, 320, 160}, {0, 0, 5, 352, 160}, {0, 1, 6, 320, 128},   {0, 1, 9, 352, 128},
    };
    for (const Case& c : cases) {
        g_gravityNormal = c.gravityNormal;
        head->facingLeft = c.facingLeft;
        head->recallTicks = c.recallTicks;
        g_sysRecord.Clear();
        head->Draw();
        ASSERT_EQ(g_sysRecord.blits.size(), 1u);
        const SysBlitRecord& b = g_sysRecord.blits[0];
        EXPECT_EQ(b.rect.left, c.left);
        EXPECT_EQ(b.rect.top, c.top);
        EXPECT_EQ(b.rect.right - b.rect.left, 32);
        EXPECT_EQ(b.rect.bottom - b.rect.top, 32);
        EXPECT_EQ(b.x, 99);
        EXPECT_EQ(b.y, 94);
    }
    ReleaseDirectDraw();
    SysDestroyWindow();
}

} // namespace
