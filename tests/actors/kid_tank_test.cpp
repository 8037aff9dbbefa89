// The kid tank on small tile fixtures: its sight, aim, shell, shake and reload, hits cancelling the
// aim, the wreck into its rider, the rider's walk and end, its belt shares and its frames; the
// summoned copy's tie to the boss.
#include "actors/kid_tank.h"

#include "actors/object_fixture.h"
#include "bosses/boss_state.h"
#include "flow/form_params.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "shots/shot_rules.h"
#include "world/screen_shake.h"
#include "world/shot_factory.h"

using namespace objects;

namespace {

constexpr int FLOOR_ROW = 10; // floor cells at y 320
constexpr int SLOT = 5;

// Stands in for the cannon shell: keeps where and how it was fired.
class ShellStandIn : public Shot {
  public:
    ShellStandIn(i32 slot, ShotType type, i32 cx, i32 cy, f64 startVX, f64 startVY)
        : firedType(type), centreX(cx), centreY(cy) {
        InitShot(*this, slot, type, cx, cy, startVX, startVY);
    }
    void Update() override {}
    void OnHit(HitResult) override {}
    void Draw() override {}
    ShotType firedType;
    i32 centreX, centreY;
};

class KidTankTest : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        MakeArea(40, 15);
        tile_area::FillRow(FLOOR_ROW, 100);
        g_shotFactory[SHOT_CANNON_SHELL - 1].make = Make<ShellStandIn>;
        g_cameraX = 320;
        g_cameraY = 240;
    }
    // A tank on the floor at x 320 (centre 340, 296), the hero far away.
    KidTank* Tank(u8 side, int column = 10) {
        g_playerCenterX = 5000;
        g_playerCenterY = 296;
        return Place(SLOT, new KidTank(column * 32, (FLOOR_ROW - 1) * 32, CONTACT_ENEMY, SLOT, side));
    }
    HitResult Hit(Actor& a, i32 tag, i32 damage = 1) {
        a.lastHitter = tag;
        return a.TakeHit(damage, SOURCE_PLAYER_SHOT);
    }
    // Steps until the state changes, at most `limit` passes; the passes taken.
    int StepUntilLeaves(KidTank& t, int limit) {
        const i32 s = t.state;
        int n = 0;
        while (t.state == s && n < limit) {
            Step(t);
            ++n;
        }
        return n;
    }
    static ShellStandIn* LatestShell() { return dynamic_cast<ShellStandIn*>(g_shotRing[g_shotCursor].shot); }
};

TEST_F(KidTankTest, StandsOnItsCellWithItsValues) {
    KidTank* t = Tank(1);
    EXPECT_EQ(t->x, 320);
    EXPECT_EQ(t->y, 288 + 32 - 48);
    EXPECT_EQ(t->w, 40);
    EXPECT_EQ(t->h, 48);
    EXPECT_EQ(t->formId, 19);
    EXPECT_EQ(t->score, 500);
    EXPECT_EQ(t->hp, 3);
    EXPECT_EQ(t->contactDamage, 2);
    EXPECT_EQ(t->state, TANK_DRIVE);
    EXPECT_EQ(t->onGround, 1);
    EXPECT_EQ(t->wasOnGround, 1);
}

TEST_F(KidTankTest, RollsAt60PixelsASecondAndDriftsWithAThirdOfTheBelt) {
    KidTank* t = Tank(0);
    Step(*t, 64);
    EXPECT_DOUBLE_EQ(t->x, 320 + 60);
    EXPECT_DOUBLE_EQ(t->walkAnimTicks, 100);
    for (int c = 0; c < 40; ++c) tile_area::Tile(c, FLOOR_ROW) = 173; // +90 px/s
    KidTank* b = Tank(1);
    Step(*b, 64);
    EXPECT_DOUBLE_EQ(b->x, 320 - 60 + 30);
}

TEST_F(KidTankTest, SeesTheHeroOnlyInItsLineOfFire) {
    // The pass's drive moves the centre to 340 - 0.9375 before the look (facing left).
    const f64 cx = 340 - 60 * DT;
    const struct {
        f64 heroX, heroY;
        bool seen;
        const char* what;
    } cases[] = {
        {cx - 100, 296, true, "in front"},           {cx - 191.9375, 296, true, "just inside the range"},
        {cx - 192, 296, false, "192 px ahead"},      {cx + 50, 296, false, "behind"},
        {cx, 296, false, "level with its centre"},   {cx - 100, 296 - 63.5, true, "63.5 px higher"},
        {cx - 100, 296 - 64, false, "64 px higher"}, {cx - 100, 296 + 64, false, "64 px lower"},
    };
    for (const auto& c : cases) {
        DeleteAllActors();
        for (Effect& e : g_effects) e = Effect{};
        KidTank* t = Tank(1);
        g_playerCenterX = c.heroX;
        g_playerCenterY = c.heroY;
        Step(*t);
        EXPECT_EQ(t->state == TANK_AIM, c.seen) << c.what;
        EXPECT_EQ(EffectsOf(EFFECT_FLASH), c.seen ? 1 : 0) << c.what;
    }
    // Facing right the same rule looks the other way.
    DeleteAllActors();
    KidTank* r = Tank(0);
    g_playerCenterX = 340 + 60 * DT + 150;
    Step(*r);
    EXPECT_EQ(r->state, TANK_AIM);
    ASSERT_NE(FirstEffectOf(EFFECT_FLASH), nullptr);
    EXPECT_EQ(FirstEffectOf(EFFECT_FLASH)->x, 320 + 54);
    EXPECT_EQ(FirstEffectOf(EFFECT_FLASH)->y, 272 + 19);
}

TEST_F(KidTankTest, ATankInTheAirNeitherRollsNorLooks) {
    MakeArea(40, 60);
    KidTank* t = Tank(1);
    Step(*t); // the ground pass finds no floor
    g_playerCenterX = 240;
    g_playerCenterY = t->y + 24;
    const f64 x = t->x;
    Step(*t, 5);
    EXPECT_EQ(t->state, TANK_DRIVE);
    EXPECT_EQ(t->x, x);
    EXPECT_EQ(t->onGround, 0);
}

TEST_F(KidTankTest, Aims40TicksThenFiresAShellWithAJoltAndASparkle) {
    KidTank* t = Tank(1);
    g_playerCenterX = 200;
    Step(*t);
    ASSERT_EQ(t->state, TANK_AIM);
    const f64 x = t->x;
    // 0.9375 ticks a pass: the 43rd runs past 40.
    EXPECT_EQ(StepUntilLeaves(*t, 100), 43);
    EXPECT_EQ(t->state, TANK_RELOAD);
    EXPECT_EQ(t->stateTicks, 0);
    EXPECT_EQ(t->x, x); // stood still while aiming
    EXPECT_EQ(g_shakeAmplitude, 1);
    EXPECT_EQ(g_shakeDuration, 8);
    ShellStandIn* s = LatestShell();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->firedType, SHOT_CANNON_SHELL);
    EXPECT_EQ(s->centreX, i32(x) - 14);
    EXPECT_EQ(s->centreY, 272 + 21);
    EXPECT_EQ(s->vx, -350);
    EXPECT_EQ(s->vy, 0);
    EXPECT_EQ(s->owner, 0);
    ASSERT_EQ(EffectsOf(EFFECT_ICE_SPARKLE), 1);
    EXPECT_EQ(FirstEffectOf(EFFECT_ICE_SPARKLE)->x, i32(x) - 14);
    EXPECT_EQ(FirstEffectOf(EFFECT_ICE_SPARKLE)->y, 272 + 11);
    // 80 ticks of reload, then it rolls and, the hero still in line, aims again.
    EXPECT_EQ(StepUntilLeaves(*t, 200), 86);
    EXPECT_EQ(t->state, TANK_DRIVE);
    Step(*t);
    EXPECT_EQ(t->state, TANK_AIM);
}

TEST_F(KidTankTest, FiringFarFromTheCameraSpawnsNoShellButStillJoltsAndReloads) {
    KidTank* t = Tank(1);
    g_cameraX = 320 + 400; // the muzzle 414 px left of the camera centre
    g_playerCenterX = 200;
    Step(*t);
    StepUntilLeaves(*t, 100);
    EXPECT_EQ(t->state, TANK_RELOAD);
    EXPECT_EQ(LatestShell(), nullptr);
    EXPECT_EQ(g_shakeAmplitude, 1);
    EXPECT_EQ(EffectsOf(EFFECT_ICE_SPARKLE), 1);
}

TEST_F(KidTankTest, AHitCancelsTheAimAndCutsTheReloadShort) {
    KidTank* t = Tank(1);
    g_playerCenterX = 200;
    Step(*t, 20);
    ASSERT_EQ(t->state, TANK_AIM);
    EXPECT_EQ(Hit(*t, 1), HIT_HURT);
    EXPECT_EQ(t->state, TANK_HURT);
    EXPECT_EQ(t->stateTicks, 0);
    EXPECT_EQ(t->hp, 2);
    EXPECT_EQ(StepUntilLeaves(*t, 100), 22); // 20 ticks
    EXPECT_EQ(t->state, TANK_DRIVE);
    EXPECT_EQ(LatestShell(), nullptr); // the pending shot is gone
    // It must see the hero again to aim; out of line it rolls on.
    g_playerCenterX = 5000;
    Step(*t);
    EXPECT_EQ(t->state, TANK_DRIVE);
}

TEST_F(KidTankTest, TheThirdHitWrecksItIntoItsRiderWithItsPoints) {
    KidTank* t = Tank(1);
    g_playerCenterX = 600; // right of the tank
    EXPECT_EQ(Hit(*t, 1), HIT_HURT);
    EXPECT_EQ(Hit(*t, 1), HIT_IGNORED); // one hitter counts once
    EXPECT_EQ(Hit(*t, 2), HIT_HURT);
    EXPECT_EQ(t->hp, 1);
    EXPECT_EQ(t->state, TANK_HURT);
    EXPECT_EQ(g_score, 0u);
    const f64 x = t->x, y = t->y;
    EXPECT_EQ(Hit(*t, 3), HIT_HURT); // not destroyed: the object lives on as the rider
    EXPECT_EQ(g_score, 500u);
    EXPECT_EQ(t->state, TANK_RIDER);
    EXPECT_EQ(t->formId, FORM_DEVIL_KID);
    EXPECT_EQ(t->score, 100);
    EXPECT_EQ(t->hp, 1);
    EXPECT_EQ(t->w, 16);
    EXPECT_EQ(t->h, 30);
    EXPECT_EQ(t->x, x + 12);
    EXPECT_EQ(t->prevX, x + 12);
    EXPECT_EQ(t->y, y - 1);
    EXPECT_EQ(t->vy, -350);
    EXPECT_EQ(t->onGround, 0);
    EXPECT_EQ(t->facing, 1); // away from the hero
    EXPECT_EQ(t->contactKind, CONTACT_ENEMY);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 0);
    EXPECT_EQ(DroppedItems(), 0);
    ASSERT_EQ(EffectsOf(EFFECT_PUFF), 1);
    EXPECT_EQ(FirstEffectOf(EFFECT_PUFF)->x, 332 + 8);
    EXPECT_EQ(FirstEffectOf(EFFECT_PUFF)->y, 271 + 15);
    // A hero on the left sends the rider out to the right.
    DeleteAllActors();
    KidTank* l = Tank(1);
    g_playerCenterX = 100;
    l->hp = 1;
    Hit(*l, 7);
    EXPECT_EQ(l->facing, 0);
}

TEST_F(KidTankTest, TheRiderJumpsOutWalksLikeADevilKidAndFallsToAnyHit) {
    KidTank* t = Tank(1);
    g_playerCenterX = 600;
    t->hp = 1;
    Hit(*t, 1);
    ASSERT_EQ(t->state, TANK_RIDER);
    Step(*t);
    EXPECT_DOUBLE_EQ(t->vy, -350 + 900 * DT);
    EXPECT_DOUBLE_EQ(t->x, 332 - 100 * DT); // walks in the air too
    int passes = 1;
    while (!t->onGround && passes++ < 200) Step(*t);
    EXPECT_EQ(i32(t->y), 290);
    const f64 x = t->x;
    Step(*t, 8);
    EXPECT_DOUBLE_EQ(t->x, x - 8 * 100 * DT);
    // It rides belts at half their speed.
    for (int c = 0; c < 40; ++c) tile_area::Tile(c, FLOOR_ROW) = 173;
    const f64 bx = t->x;
    Step(*t, 64);
    EXPECT_NEAR(t->x, bx - 100 + 45, 1e-9);
    // 60 ticks after the wreck its hitter counts again and any hit ends the rider, with its points.
    EXPECT_EQ(Hit(*t, 1), HIT_DESTROYED);
    EXPECT_EQ(Hit(*t, 1), HIT_IGNORED);
    EXPECT_EQ(g_score, 500u + 100u);
    DeleteAllActors();
    KidTank* r = Tank(1);
    r->hp = 1;
    Hit(*r, 1);
    ASSERT_EQ(r->state, TANK_RIDER);
    EXPECT_EQ(Hit(*r, 1), HIT_IGNORED); // the wrecking hitter again at once
    r->lastHitter = 9;
    EXPECT_EQ(r->TakeHit(0, SOURCE_PLAYER_ATTACK), HIT_DESTROYED); // damage 0 too
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_EQ(g_score, 2 * (500u + 100u));
    EXPECT_EQ(EffectsOf(EFFECT_DEFEAT), 2);
}

TEST_F(KidTankTest, CreatureShotsAreIgnored) {
    KidTank* t = Tank(1);
    t->lastHitter = 4;
    EXPECT_EQ(t->TakeHit(1, SOURCE_ENEMY_SHOT), HIT_IGNORED);
    EXPECT_EQ(t->hp, 3);
}

TEST_F(KidTankTest, LandingWhileDrivingItTurnsToTheHero) {
    KidTank* t = Tank(0);
    t->y = t->prevY = 100;
    t->onGround = t->wasOnGround = 0;
    g_playerCenterX = 100; // left of it
    for (int i = 0; i < 100 && !t->onGround; ++i) Step(*t);
    EXPECT_EQ(t->facing, 1);
}

TEST_F(KidTankTest, DrawsItsTankAndRiderFrames) {
    DrawRecorder rec({PIC_CHARSET_15, PIC_CHARSET_2});
    KidTank* t = Tank(1);
    t->x = 200.5;
    t->y = 100.5;
    const struct {
        i32 state;
        f64 s, walk;
        u8 onGround, facing;
        bool drawn;
        i32 left, top, dx, dy;
    } rows[] = {
        {TANK_RELOAD, 49.9, 0, 1, 1, true, 0, 192, -32, -10},
        {TANK_RELOAD, 50, 0, 1, 0, true, 96, 0, -24, -8},
        {TANK_HURT, 1.9, 0, 1, 1, true, 0, 128, -32, -8},
        {TANK_HURT, 2, 0, 1, 1, false, 0, 0, 0, 0},
        {TANK_DRIVE, 0, 5, 0, 0, true, 96, 192, -24, -8},
        {TANK_DRIVE, 0, 0, 1, 1, true, 0, 0, -32, -8},
        {TANK_DRIVE, 0, 0.5, 1, 1, true, 0, 64, -32, -8},
        {TANK_DRIVE, 0, 6, 1, 0, true, 96, 0, -24, -8},
        {TANK_AIM, 10, 0, 1, 1, true, 0, 0, -32, -8},
    };
    for (const auto& r : rows) {
        t->state = r.state;
        t->stateTicks = r.s;
        t->walkAnimTicks = r.walk;
        t->onGround = r.onGround;
        t->facing = r.facing;
        g_sysRecord.Clear();
        t->Draw();
        if (!r.drawn) {
            EXPECT_TRUE(g_sysRecord.blits.empty()) << r.state << " " << r.s;
            continue;
        }
        const SysBlitRecord* b = DrawRecorder::Only();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->src, g_pictures[PIC_CHARSET_15].surface);
        EXPECT_EQ(b->rect.left, r.left) << r.state << " " << r.s << " " << r.walk;
        EXPECT_EQ(b->rect.top, r.top) << r.state << " " << r.s << " " << r.walk;
        EXPECT_EQ(b->rect.right, r.left + 96);
        EXPECT_EQ(b->rect.bottom, r.top + 64);
        EXPECT_EQ(b->x, 200 + r.dx);
        EXPECT_EQ(b->y, 100 + r.dy);
    }
    t->state = TANK_RIDER;
    t->onGround = 1;
    t->facing = 0;
    t->walkAnimTicks = 35;
    g_sysRecord.Clear();
    t->Draw();
    const SysBlitRecord* b = DrawRecorder::Only();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->src, g_pictures[PIC_CHARSET_2].surface);
    EXPECT_EQ(b->rect.left, 160);
    EXPECT_EQ(b->rect.top, 80);
    EXPECT_EQ(b->x, 200 - 8);
}

// --- the summoned copy ---------------------------------------------------------------------------

TEST_F(KidTankTest, TheSummonedTankIsATankTiedToTheBoss) {
    SummonedKidTank* c = Place(SLOT, new SummonedKidTank(320, (FLOOR_ROW - 1) * 32, CONTACT_ENEMY, SLOT, 1));
    g_playerCenterX = 200;
    g_playerCenterY = 296;
    Step(*c, 500); // no life limit
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 0);
    EXPECT_NE(c->state, TANK_RIDER);
    c->hp = 1;
    c->lastHitter = 1;
    EXPECT_EQ(c->TakeHit(1, SOURCE_PLAYER_SHOT), HIT_HURT);
    EXPECT_EQ(c->state, TANK_RIDER);
    EXPECT_EQ(g_score, 500u);
    g_bossDefeated = 1;
    Step(*c);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_EQ(g_score, 500u);
    EXPECT_EQ(EffectsOf(EFFECT_DEFEAT), 1);
    // None is made once the boss is beaten.
    g_spawnTable[20].code = OBJ_SUMMONED_KID_TANK;
    EXPECT_EQ(CreateActor(20, OBJ_SUMMONED_KID_TANK, 1), nullptr);
}

} // namespace
