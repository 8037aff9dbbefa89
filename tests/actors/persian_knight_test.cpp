// The Persian knight on small tile fixtures: its waking rules, its appearance, the guard's choices,
// the dash, the sword attack, the flinch, the wall jump, its hits, leaving far from home, its belt
// ride and its frames.
#include "actors/persian_knight.h"

#include "actors/object_fixture.h"
#include "flow/stage_flow.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "sys/random.h"
#include "world/hit_boxes.h"

using namespace objects;

namespace {

constexpr int FLOOR_ROW = 10; // floor cells at y 320
constexpr int SLOT = 8;
constexpr f64 FLOOR_Y = 320 - 44; // the knight's top standing on the floor

class PersianKnightTest : public ObjectTest {
  protected:
    // Each test starts with a floor across an 80-column area and the hero far to the right,
    // looking right. Tests that need another distance or facing set it themselves.
    void SetUp() override {
        ObjectTest::SetUp();
        MakeArea(80, 15);
        tile_area::FillRow(FLOOR_ROW, 100);
        HeroAt(2000);
        g_playerFacing = 1;
    }
    // The height stays at 300 whatever the column, so the tests vary only the horizontal distance.
    static void HeroAt(f64 centreX) {
        g_playerCenterX = centreX;
        g_playerCenterY = 300;
    }
    // The knight starts as a hidden one with no contact. The cell's top is at y 288, and the
    // constructor lifts the 44 px box so that its bottom rests at 320.
    PersianKnight* Knight(i32 x, u8 side, i32 variant = 1) {
        return Place(SLOT, new PersianKnight(x, (FLOOR_ROW - 1) * 32, CONTACT_NONE, SLOT, side, variant));
    }
    // A knight already shown, standing on the floor, put into state s.
    PersianKnight* Ready(i32 x, u8 side, i32 s) {
        PersianKnight* k = Knight(x, side);
        k->contactKind = CONTACT_ENEMY;
        k->onGround = 1;
        // SetState also does what entering a state involves, such as the launch speed of a hop, so
        // the result can be checked before any pass. Writing to the state field alone would skip
        // that.
        k->SetState(s);
        return k;
    }
    static HitResult Hit(Actor& a, i32 tag, HitSource source = SOURCE_PLAYER_ATTACK) {
        // The tag tells hitters apart: a second hurting hit with the same tag is ignored, so tests
        // pass a new number for each hit that should count.
        a.lastHitter = tag;
        return a.TakeHit(1, source);
    }
    // Steps until the state is s, at most `limit` passes; the passes taken.
    static int StepUntil(PersianKnight& k, i32 s, int limit = 500) {
        int n = 0;
        while (k.state != s && n < limit) {
            Step(k);
            ++n;
        }
        return n;
    }
    // Seeds the generator so that its next RandomRange(0, 99) satisfies ok.
    static void SeedNextPercent(bool (*ok)(i32)) {
        for (u32 seed = 1;; ++seed) {
            SysSeedRandom(seed);
            if (ok(RandomRange(0, 99))) {
                SysSeedRandom(seed);
                return;
            }
        }
    }
};

TEST_F(PersianKnightTest, LiesHiddenOnItsCellWithItsValues) {
    PersianKnight* k = Knight(320, 1, 1);
    EXPECT_EQ(k->x, 320);
    EXPECT_EQ(k->y, FLOOR_Y);
    EXPECT_EQ(k->w, 16);
    EXPECT_EQ(k->h, 44);
    EXPECT_EQ(k->formId, 17);
    EXPECT_EQ(k->score, 1000);
    EXPECT_EQ(k->hp, 3);
    EXPECT_EQ(k->contactDamage, 2);
    EXPECT_EQ(k->contactKind, CONTACT_NONE);
    EXPECT_EQ(k->state, KNIGHT_HIDDEN);
    EXPECT_EQ(k->homeX, 320);
    EXPECT_EQ(k->jumpFromX, 320);
    EXPECT_EQ(k->resumeState, KNIGHT_GUARD);
    // The sword timer starts at a random 0 to 80 and has to exceed 320, so the first attack is at
    // least 240 ticks away.
    EXPECT_GE(k->specialTicks, 0);
    EXPECT_LE(k->specialTicks, 80);
    EXPECT_EQ(k->vy, 200);
    EXPECT_EQ(k->onGround, 0);
}

TEST_F(PersianKnightTest, WakesByItsVariantsRule) {
    // Its centre is at 328.
    const struct {
        i32 variant;
        f64 heroX;
        bool wakes;
    } cases[] = {
        {1, 2000, true},       {1, 328 - 255.5, true}, {1, 328 - 256, false}, {1, 328, true},
        {0, 328 + 128, false}, {0, 328 + 128.5, true}, {0, 100, false},       {0, 2000, true},
    };
    for (const auto& c : cases) {
        DeleteAllActors();
        // Effects are not actors and outlive the deletion above, so they are cleared to keep one
        // row's slash out of the next row's count.
        for (Effect& e : g_effects) e = Effect{};
        PersianKnight* k = Knight(320, 1, c.variant);
        HeroAt(c.heroX);
        Step(*k);
        EXPECT_EQ(k->state == KNIGHT_APPEARING, c.wakes) << c.variant << " " << c.heroX;
        EXPECT_EQ(EffectsOf(EFFECT_SLASH_A), c.wakes ? 1 : 0);
        EXPECT_EQ(k->contactKind, CONTACT_NONE);
        if (c.wakes) {
            // A hero exactly on the centre counts as being on the left.
            EXPECT_EQ(k->facing, c.heroX <= 328 ? 1 : 0);
            EXPECT_EQ(FirstEffectOf(EFFECT_SLASH_A)->x, 328);
            EXPECT_EQ(FirstEffectOf(EFFECT_SLASH_A)->y, i32(FLOOR_Y) + 22);
        }
    }
}

TEST_F(PersianKnightTest, ShowsItselfFor30TicksBeforeItCanBeTouched) {
    PersianKnight* k = Knight(320, 1, 1);
    HeroAt(480); // 152 px to its right: the guard stays put
    Step(*k);
    ASSERT_EQ(k->state, KNIGHT_APPEARING);
    int passes = 0;
    while (k->state == KNIGHT_APPEARING && passes < 100) {
        // A new tag for each pass makes sure that the hit is refused because of the state and not
        // as a repeat of the same hitter.
        EXPECT_EQ(Hit(*k, passes), HIT_IGNORED);
        Step(*k);
        ++passes;
    }
    // 32 passes make exactly 30 ticks, and the count has to exceed them.
    EXPECT_EQ(passes, 33); // 33 x 0.9375 runs past 30
    EXPECT_EQ(k->state, KNIGHT_GUARD);
    EXPECT_EQ(k->contactKind, CONTACT_ENEMY);
    EXPECT_EQ(k->facing, 0);
    EXPECT_EQ(k->hp, 3);
    EXPECT_EQ(Hit(*k, 1), HIT_HURT); // the first guard pass takes hits
    EXPECT_EQ(k->hp, 2);
}

TEST_F(PersianKnightTest, HiddenAndDashingItIgnoresEveryHit) {
    PersianKnight* k = Knight(320, 1, 0);
    // Variant 0 does not wake for a hero on its left, so it is still hidden when it is hit.
    HeroAt(100);
    Step(*k);
    EXPECT_EQ(Hit(*k, 1), HIT_IGNORED);
    PersianKnight* d = Ready(320, 0, KNIGHT_DASH_READY);
    StepUntil(*d, KNIGHT_DASH);
    ASSERT_EQ(d->state, KNIGHT_DASH);
    // The dash gives up the contact that Ready() set, so while it lasts the knight can neither
    // touch nor be hit.
    EXPECT_EQ(d->contactKind, CONTACT_NONE);
    EXPECT_EQ(Hit(*d, 2), HIT_IGNORED);
    EXPECT_EQ(d->hp, 3);
    EXPECT_EQ(Hit(*d, 3, SOURCE_ENEMY_SHOT), HIT_IGNORED);
}

TEST_F(PersianKnightTest, TheGuardChoosesByTheHerosDistance) {
    // Below 128 px it backs off, from 128 to 192 it stays, above 192 up to 256 it closes in, and
    // beyond that it runs. Each limit is tested together with a value half a pixel away.
    const struct {
        f64 dist; // hero right of its centre
        i32 next;
    } cases[] = {
        {100, KNIGHT_HOP_BACK},      {127.5, KNIGHT_HOP_BACK},  {128, KNIGHT_GUARD}, {192, KNIGHT_GUARD},
        {192.5, KNIGHT_HOP_FORWARD}, {256, KNIGHT_HOP_FORWARD}, {256.5, KNIGHT_RUN},
    };
    for (const auto& c : cases) {
        DeleteAllActors();
        PersianKnight* k = Ready(600, 1, KNIGHT_GUARD);
        // The knight stands still at centre 608 and looks left, so the turn to the hero on its
        // right shows in each row.
        k->vx = 0;
        HeroAt(608 + c.dist);
        g_playerFacing = 0; // facing the knight: it never leaps
        Step(*k);
        EXPECT_EQ(k->state, c.next) << c.dist;
        EXPECT_EQ(k->facing, 0) << c.dist; // turned to the hero
    }
    // A hop forward goes toward the hero, a hop back away, both with a jump of 180 to 210 px/s.
    PersianKnight* f = Ready(600, 0, KNIGHT_HOP_FORWARD);
    EXPECT_GE(f->vx, 180);
    EXPECT_LE(f->vx, 210);
    EXPECT_LE(f->vy, -180);
    EXPECT_GE(f->vy, -210);
    // The hop starts one pixel above the floor.
    EXPECT_EQ(f->y, FLOOR_Y - 1);
    PersianKnight* b = Ready(600, 0, KNIGHT_HOP_BACK);
    // It still looks at the hero on its right while it moves left.
    EXPECT_LE(b->vx, -180);
    EXPECT_GE(b->vx, -210);
}

TEST_F(PersianKnightTest, AFarHeroWithHisBackTurnedMayBeLeaptAt) {
    PersianKnight* k = Ready(600, 1, KNIGHT_GUARD);
    HeroAt(1000);
    g_playerFacing = 1; // faces right, away from the knight on his left
    // The hero is 392 px away and looks the other way, so a draw decides between leap and run.
    // Below 50 it leaps.
    SeedNextPercent([](i32 r) { return r < 50; });
    Step(*k);
    EXPECT_EQ(k->state, KNIGHT_LEAP);
    EXPECT_EQ(k->vx, 420);
    // One pass of gravity is already in it: -800 + 20.3125 = -779.6875.
    EXPECT_DOUBLE_EQ(k->vy, -800 + 1300 * DT);
    EXPECT_EQ(k->facing, 0);
    // The other half of the draws runs at him at 360 px/s.
    PersianKnight* r = Ready(600, 1, KNIGHT_GUARD);
    SeedNextPercent([](i32 v) { return v >= 50; });
    Step(*r);
    EXPECT_EQ(r->state, KNIGHT_RUN);
    EXPECT_EQ(r->vx, 360);
}

TEST_F(PersianKnightTest, DashesAt800PixelsASecondUntil144PixelsPastTheHero) {
    PersianKnight* k = Ready(300, 1, KNIGHT_DASH_READY);
    HeroAt(500);
    // It faces the hero while it gets ready, and goes after more than 8 ticks.
    EXPECT_EQ(StepUntil(*k, KNIGHT_DASH), 9);
    EXPECT_EQ(k->facing, 0);
    EXPECT_EQ(k->vx, 800);
    EXPECT_EQ(k->contactKind, CONTACT_NONE);
    // A gap in the floor does not bring it down: no gravity in the dash.
    for (int c = 11; c < 20; ++c) tile_area::Tile(c, FLOOR_ROW) = 0;
    const f64 y = k->y;
    f64 x = k->x;
    while (k->state == KNIGHT_DASH) {
        // The position is taken before the pass because the knight decides on it before moving. At
        // 12.5 px a pass, checking the new position instead would misplace the limit.
        const f64 startX = k->x;
        Step(*k);
        if (k->state != KNIGHT_DASH) {
            EXPECT_GT(startX + 8 - 500, 144); // judged at the start of the pass
            break;
        }
        EXPECT_LE(startX + 8 - 500, 144);
        EXPECT_DOUBLE_EQ(k->x, x + 800 * DT);
        EXPECT_EQ(k->y, y);
        x = k->x;
    }
    EXPECT_EQ(k->state, KNIGHT_DASH_BRAKE);
    EXPECT_EQ(k->contactKind, CONTACT_ENEMY);
    EXPECT_EQ(k->facing, 1); // looks back at the hero while it skids on
    // The brake starts from 400 px/s, half the dash speed, and loses 25 a pass, so 375 is left
    // after the first.
    EXPECT_DOUBLE_EQ(k->vx, 400 - 1600 * DT);
}

TEST_F(PersianKnightTest, ADashEndsAtAWall) {
    // At the wall the knight's centre is at 504, only 104 px past the hero, so the distance rule
    // cannot be what ends this dash.
    tile_area::FillColumn(16, 100); // wall from x 512
    PersianKnight* k = Ready(300, 0, KNIGHT_DASH);
    HeroAt(400);
    int passes = 0;
    while (k->state == KNIGHT_DASH && passes++ < 100) Step(*k);
    EXPECT_EQ(k->state, KNIGHT_DASH_BRAKE);
    EXPECT_EQ(i32(k->x), 512 - 16);
    EXPECT_EQ(k->facing, 1);
}

TEST_F(PersianKnightTest, TheSwordAttackComesOnlyAfter320TicksAndOnTheGround) {
    PersianKnight* k = Ready(600, 1, KNIGHT_GUARD);
    HeroAt(600 + 8 - 160); // 160 px to its left: the guard runs its course
    // With 11 ticks behind it the guard period ends in the next pass, which is when the sword
    // attack is considered.
    k->stateTicks = 11;
    // One pass adds 0.9375 ticks, so the timer lands on exactly 320, and the attack needs more
    // than that.
    k->specialTicks = 320 - 60 * DT; // exactly 320 after this pass's count: not yet
    // A number below 87 would allow the attack, so only the timer can be what holds it back here.
    SeedNextPercent([](i32 r) { return r < 87; });
    Step(*k);
    EXPECT_EQ(k->state, KNIGHT_GUARD);
    k->stateTicks = 11;
    k->onGround = 0; // in the air it waits
    k->specialTicks = 400;
    SeedNextPercent([](i32 r) { return r < 87; });
    Step(*k);
    EXPECT_EQ(k->state, KNIGHT_GUARD);
    k->stateTicks = 11;
    k->onGround = 1;
    // The knight is put back at 600 facing left, so that the flash below can be checked at fixed
    // coordinates.
    k->x = k->prevX = 600;
    k->facing = 1;
    Step(*k);
    ASSERT_EQ(k->state, KNIGHT_SPECIAL_READY);
    // Choosing the attack restarts the timer at 0 to 80. The extra 0.9375 allows for one pass of
    // counting.
    EXPECT_LE(k->specialTicks, 80 + 60 * DT);
    EXPECT_EQ(k->vx, 0);
    // The flash above the front of its head.
    ASSERT_EQ(EffectsOf(EFFECT_FLASH), 1);
    EXPECT_EQ(FirstEffectOf(EFFECT_FLASH)->x, 600 - 5);
    EXPECT_EQ(FirstEffectOf(EFFECT_FLASH)->y, i32(FLOOR_Y) - 9);
}

TEST_F(PersianKnightTest, TheSwordAttackChargesCutsWithAHitBoxAndBacksOff) {
    PersianKnight* k = Ready(600, 1, KNIGHT_SPECIAL_READY);
    HeroAt(400);
    // 50 / 0.9375 is 53.33, hence 54 passes.
    EXPECT_EQ(StepUntil(*k, KNIGHT_CHARGE), 54); // more than 50 ticks
    EXPECT_EQ(k->vx, -310);
    // It charges until its centre is within 48 px of the hero's.
    while (k->state == KNIGHT_CHARGE) {
        // The distance is judged from where the pass began, so the centre is taken before the
        // step, which moves it almost 5 px closer.
        const f64 startX = k->x;
        Step(*k);
        if (k->state == KNIGHT_SLASH) {
            EXPECT_LT(startX + 8, 400 + 48);
        }
    }
    ASSERT_EQ(k->state, KNIGHT_SLASH);
    // The cut starts with a lunge of 330 px/s that loses 31.25 a pass, leaving 298.75 here. At
    // that rate it is spent after 11 passes, before the cut is over.
    EXPECT_DOUBLE_EQ(k->vx, -330 + 2000 * DT);
    const ActorHitBox* box = nullptr;
    // Hit boxes live in a shared table, so the knight's own is found by its slot among the active
    // ones.
    for (const ActorHitBox& b : g_actorHitBoxes)
        if (b.active && b.ownerSlot == SLOT) box = &b;
    ASSERT_NE(box, nullptr);
    // Counted from the knight's left edge, the blade covers -56 to -8 and so leaves 8 px between
    // itself and the body.
    EXPECT_EQ(box->dx, -56);
    EXPECT_EQ(box->dy, -4);
    EXPECT_EQ(box->w, 48);
    EXPECT_EQ(box->h, 50);
    EXPECT_EQ(box->damage, 1);
    EXPECT_EQ(box->effectType, EFFECT_HIT);
    EXPECT_EQ(box->durationTicks, 9);
    EXPECT_EQ(box->delayTicks, 3);
    EXPECT_EQ(StepUntil(*k, KNIGHT_RECOVER), 17); // more than 15 ticks
    EXPECT_EQ(k->vx, 0);
    // Moving the hero to the other side shows that the knight turns before it backs off, so it
    // goes left and not right.
    HeroAt(900); // the hero has passed it: it backs off away from him
    EXPECT_EQ(StepUntil(*k, KNIGHT_HOP_BACK), 54);
    EXPECT_EQ(k->facing, 0);
    EXPECT_LT(k->vx, 0);
}

TEST_F(PersianKnightTest, FacingRightItsBladeReachesFromTwentyFourPixelsRight) {
    PersianKnight* k = Ready(300, 0, KNIGHT_CHARGE);
    // The hero is 40 px from the centre, within the 48 px reach, so the very first pass cuts.
    HeroAt(300 + 8 + 40);
    Step(*k);
    ASSERT_EQ(k->state, KNIGHT_SLASH);
    bool found = false;
    for (const ActorHitBox& b : g_actorHitBoxes)
        if (b.active && b.ownerSlot == SLOT) found = b.dx == 24;
    EXPECT_TRUE(found);
}

TEST_F(PersianKnightTest, AHurtingHitFlinchesItAndASwordAttackFollows30TicksLater) {
    PersianKnight* k = Ready(600, 0, KNIGHT_GUARD);
    HeroAt(500); // on its left
    // With the timer at zero the attack below cannot come from the usual 320-tick wait, so it has
    // to come from the flinch.
    k->specialTicks = 0;
    EXPECT_EQ(Hit(*k, 1), HIT_HURT);
    EXPECT_EQ(k->state, KNIGHT_FLINCH);
    EXPECT_EQ(k->facing, 1);            // turned to the hero
    EXPECT_EQ(k->vx, 45);               // pushed away from him
    EXPECT_EQ(Hit(*k, 1), HIT_IGNORED); // one hitter counts once
    // The flinch lasts more than 30 ticks, so 33 passes, and leads straight into the attack
    // without the guard's draw.
    EXPECT_EQ(StepUntil(*k, KNIGHT_SPECIAL_READY), 33);
    EXPECT_LE(k->specialTicks, 80);
    EXPECT_EQ(EffectsOf(EFFECT_FLASH), 1);
    // The third distinct hit defeats it with its points.
    EXPECT_EQ(Hit(*k, 2), HIT_HURT);
    EXPECT_EQ(Hit(*k, 3, SOURCE_PLAYER_SHOT), HIT_DESTROYED);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_EQ(g_score, 1000u);
    EXPECT_EQ(EffectsOf(EFFECT_DEFEAT), 1);
}

TEST_F(PersianKnightTest, RunningIntoAHighWallItJumpsAndHopsBackWhenItCannotPass) {
    // The wall fills the column from the top of the area down to the floor, so no jump can get
    // over it.
    for (int r = 0; r < FLOOR_ROW; ++r) tile_area::Tile(20, r) = 100; // a wall from x 640
    PersianKnight* k = Ready(560, 0, KNIGHT_RUN);
    HeroAt(1500);
    int passes = 0;
    while (k->state == KNIGHT_RUN && passes++ < 100) Step(*k);
    ASSERT_EQ(k->state, KNIGHT_WALL_JUMP);
    // The state it was in is kept, so that the knight can go on with it if the jump gets it
    // across.
    EXPECT_EQ(k->resumeState, KNIGHT_RUN);
    // The place where the jump began is recorded too: here the knight's right edge touches the
    // wall at x 640.
    EXPECT_EQ(i32(k->jumpFromX), 640 - 16);
    // A jump of 640 px/s under this gravity rises about 157 px (640^2 / 2600), almost five cells.
    EXPECT_DOUBLE_EQ(k->vy, -640 + 1300 * DT);
    EXPECT_EQ(k->vx, 140);
    EXPECT_EQ(StepUntil(*k, KNIGHT_HOP_BACK, 200) < 200, true);
    EXPECT_EQ(k->state, KNIGHT_HOP_BACK);
}

TEST_F(PersianKnightTest, OverALowWallTheWallJumpRunsOn) {
    // At 32 px the wall is far lower than the height of the jump, so the knight clears it and
    // takes up the run again.
    tile_area::Tile(20, FLOOR_ROW - 1) = 100; // one cell high, from x 640
    PersianKnight* k = Ready(560, 0, KNIGHT_RUN);
    HeroAt(1500);
    int passes = 0;
    while (k->state == KNIGHT_RUN && passes++ < 100) Step(*k);
    ASSERT_EQ(k->state, KNIGHT_WALL_JUMP);
    while (k->state == KNIGHT_WALL_JUMP && passes++ < 300) Step(*k);
    EXPECT_EQ(k->state, KNIGHT_RUN);
    // Beyond 656 the right edge of the 16 px box is past the far side of the wall at x 672.
    EXPECT_GT(k->x, 640 + 32 - 16);
}

TEST_F(PersianKnightTest, AChargeThatCannotJumpAWallRestartsTheSwordTimer) {
    for (int r = 0; r < FLOOR_ROW; ++r) tile_area::Tile(20, r) = 100;
    PersianKnight* k = Ready(600, 0, KNIGHT_CHARGE);
    HeroAt(1500);
    // 500 is well over the 320 needed, so without a restart the next guard period could attack
    // again at once.
    k->specialTicks = 500;
    int passes = 0;
    while (k->state != KNIGHT_HOP_BACK && passes++ < 300) Step(*k);
    ASSERT_EQ(k->state, KNIGHT_HOP_BACK);
    // The restart value is 40 to 120, higher than after an attack, and one pass of counting may be
    // added.
    EXPECT_GE(k->specialTicks, 40);
    EXPECT_LE(k->specialTicks, 120 + 60 * DT);
}

TEST_F(PersianKnightTest, InMidAirAWallStillStartsTheJump) {
    // A new area drops the floor that SetUp laid, so there is no ground to land on.
    MakeArea(80, 15);
    for (int r = 0; r < 15; ++r) tile_area::Tile(20, r) = 100;
    PersianKnight* k = Ready(600, 0, KNIGHT_HOP_FORWARD);
    // The wall contact is set by hand, because the right edge at 616 is still 24 px short of the
    // wall.
    k->wallRight = 1;
    k->vy = 300; // falling
    Step(*k);
    EXPECT_EQ(k->state, KNIGHT_WALL_JUMP);
    EXPECT_EQ(k->resumeState, KNIGHT_HOP_FORWARD);
    // The jump replaces the fall speed of 300 instead of adding to it.
    EXPECT_DOUBLE_EQ(k->vy, -640 + 1300 * DT);
}

TEST_F(PersianKnightTest, VanishesMoreThan800PixelsFromHomeWhenAGuardPeriodRunsOn) {
    PersianKnight* k = Ready(400, 1, KNIGHT_GUARD);
    // Home stays at 400, where the knight was built, so moving it changes only its distance from
    // home.
    k->x = k->prevX = 400 + 800; // exactly 800: stays
    // 160 px lies in the band where the guard stays put. At another distance the knight would
    // choose a hop or a run.
    HeroAt(k->x + 8 - 160);
    k->stateTicks = 11;
    Step(*k);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 0);
    // The first pass has changed its state, time and speed, so the guard is started afresh for the
    // second case.
    k->SetState(KNIGHT_GUARD);
    k->vx = 0;
    k->x = k->prevX = 400 - 801;
    HeroAt(k->x + 8 - 160);
    k->stateTicks = 11;
    Step(*k);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    // Leaving has its own effect and counts as neither a defeat nor a score, though the spawn
    // entry is marked as defeated like after a kill.
    EXPECT_EQ(EffectsOf(EFFECT_SLASH_B), 1);
    EXPECT_EQ(EffectsOf(EFFECT_DEFEAT), 0);
    EXPECT_EQ(g_score, 0u);
    EXPECT_EQ(DroppedItems(), 0);
}

TEST_F(PersianKnightTest, RidesBeltsAtTheirFullSpeed) {
    for (int c = 0; c < 80; ++c) tile_area::Tile(c, FLOOR_ROW) = 173; // +90 px/s
    // Recovering lasts more than 50 ticks and has no movement of its own, so the whole shift of 45
    // px in half a second is the belt's.
    PersianKnight* k = Ready(600, 1, KNIGHT_RECOVER);
    Step(*k, 32); // 30 ticks standing
    EXPECT_EQ(k->state, KNIGHT_RECOVER);
    EXPECT_DOUBLE_EQ(k->x, 600 + 90 * 0.5);
}

TEST_F(PersianKnightTest, DrawsItsFramesFlickersAndTheSwordTrail) {
    DrawRecorder rec({PIC_CHARSET_17, PIC_CHARSET_18});
    PersianKnight* k = Knight(200, 1);
    k->x = 200.5;
    k->y = 100.5;
    // Facing left the pictures start at 0 or 96, facing right at 192 or 288. The run and the
    // charge change frame every 6 animation ticks, so 5 and 6 lie on either side of a change, as
    // 44 and 45 do for the recovery. Off the ground a run shows the same frame as a leap.
    const struct {
        i32 state;
        f64 t, anim;
        u8 onGround, facing;
        int pic;
        i32 left, top;
    } rows[] = {
        {KNIGHT_GUARD, 0, 0, 0, 1, PIC_CHARSET_17, 96, 0},
        {KNIGHT_GUARD, 0, 9, 1, 1, PIC_CHARSET_17, 96, 400},
        {KNIGHT_GUARD, 0, 10, 1, 0, PIC_CHARSET_18, 288, 320},
        {KNIGHT_HOP_FORWARD, 0, 0, 0, 1, PIC_CHARSET_18, 0, 160},
        {KNIGHT_HOP_BACK, 0, 0, 0, 0, PIC_CHARSET_18, 192, 400},
        {KNIGHT_RUN, 0, 5, 1, 1, PIC_CHARSET_17, 0, 160},
        {KNIGHT_RUN, 0, 6, 1, 1, PIC_CHARSET_17, 0, 80},
        {KNIGHT_CHARGE, 0, 12, 1, 1, PIC_CHARSET_17, 0, 240},
        {KNIGHT_CHARGE, 0, 18, 1, 0, PIC_CHARSET_17, 192, 80},
        {KNIGHT_RUN, 0, 12, 0, 1, PIC_CHARSET_17, 96, 0},
        {KNIGHT_LEAP, 0, 0, 0, 1, PIC_CHARSET_17, 96, 0},
        {KNIGHT_DASH_READY, 0, 0, 1, 1, PIC_CHARSET_18, 0, 320},
        {KNIGHT_DASH, 0, 0, 1, 0, PIC_CHARSET_18, 288, 160},
        {KNIGHT_SLASH, 3, 0, 1, 1, PIC_CHARSET_17, 96, 160},
        {KNIGHT_SLASH, 6, 0, 1, 1, PIC_CHARSET_17, 96, 240},
        {KNIGHT_RECOVER, 44, 0, 1, 1, PIC_CHARSET_17, 96, 320},
        {KNIGHT_RECOVER, 45, 0, 1, 1, PIC_CHARSET_17, 96, 400},
        {KNIGHT_FLINCH, 0, 0, 1, 1, PIC_CHARSET_17, 96, 80},
    };
    g_framePhase = 0;
    for (const auto& r : rows) {
        // The fields are set directly and not through SetState, which would move the knight and
        // restart the times set here.
        k->state = r.state;
        k->stateTicks = r.t;
        k->animTicks = r.anim;
        k->onGround = r.onGround;
        k->facing = r.facing;
        g_sysRecord.Clear();
        k->Draw();
        const SysBlitRecord* b = DrawRecorder::Only();
        ASSERT_NE(b, nullptr) << r.state;
        EXPECT_EQ(b->src, g_pictures[r.pic].surface) << r.state << " " << r.anim;
        EXPECT_EQ(b->rect.left, r.left) << r.state << " " << r.anim;
        EXPECT_EQ(b->rect.top, r.top) << r.state << " " << r.anim;
        EXPECT_EQ(b->rect.right, r.left + 96);
        EXPECT_EQ(b->rect.bottom, r.top + 80);
        // The 96 px picture reaches 48 px further on the side the knight faces: 64 px left of the
        // box and 16 right of it, or the reverse.
        EXPECT_EQ(b->x, r.facing ? 200 - 64 : 200 - 16);
        EXPECT_EQ(b->y, 100 - 27);
    }
    // Hidden and appearing it is not drawn; braking and flinching it flickers.
    for (i32 s : {KNIGHT_HIDDEN, KNIGHT_APPEARING}) {
        k->state = s;
        g_sysRecord.Clear();
        k->Draw();
        EXPECT_TRUE(g_sysRecord.blits.empty());
    }
    for (i32 s : {KNIGHT_DASH_BRAKE, KNIGHT_FLINCH}) {
        k->state = s;
        // In phase 1 the flickering states draw nothing, and in phase 0 they draw as usual.
        g_framePhase = 1;
        g_sysRecord.Clear();
        k->Draw();
        EXPECT_TRUE(g_sysRecord.blits.empty());
        g_framePhase = 0;
        g_sysRecord.Clear();
        k->Draw();
        EXPECT_EQ(g_sysRecord.blits.size(), 1u);
    }
    // The sword trail over the cut while 6 < t <= 9.
    k->state = KNIGHT_SLASH;
    for (u8 facing : {u8(1), u8(0)}) {
        k->facing = facing;
        k->stateTicks = 9;
        g_sysRecord.Clear();
        k->Draw();
        ASSERT_EQ(g_sysRecord.blits.size(), 2u);
        // The body is drawn first and the trail second, at the same x, so the trail lies on top.
        EXPECT_EQ(g_sysRecord.blits[0].rect.top, 320);
        EXPECT_EQ(g_sysRecord.blits[1].rect.left, 384);
        EXPECT_EQ(g_sysRecord.blits[1].rect.top, facing ? 320 : 400);
        EXPECT_EQ(g_sysRecord.blits[1].x, g_sysRecord.blits[0].x);
        // The trail is gone just past 9 ticks, while the cut itself goes on to 15.
        k->stateTicks = 9.5;
        g_sysRecord.Clear();
        k->Draw();
        EXPECT_EQ(g_sysRecord.blits.size(), 1u);
    }
}

} // namespace
