// Each form's attack from the press of the button to the end of its motion, through whole logic
// passes of the hero at the shell's frame time of 1/60 s.
#include <cmath>

#include "hero/hero_fixture.h"
#include "shots/piko_head_shot.h"
#include "shots/rune_saber_shot.h"
#include "world/hit_boxes.h"
#include "world/shot_ring.h"

using namespace hero_fixture;

namespace {

// Ticks a pass advances: 60 times the float frame time.
const f64 TICKS = 60 * f64(DT);

// The first pass count whose ticks exceed the limit (or reach it, for the limits tested with "at
// least").
int PassesPast(f64 limit, bool reach = false) {
    int k = 1;
    while (reach ? !(k * TICKS >= limit) : !(k * TICKS > limit)) ++k;
    return k;
}

class AttackPress : public HeroTest {
  protected:
    // Presses the attack button in one pass; `hold` passes more with it held, then released. The
    // number of passes after the press until the motion has ended, or -1.
    int PressAndRun(int hold, int limit = 400) {
        pad.Set(BUTTON_ATTACK, true);
        Pass();
        started = g_playerActing == 1 && g_attackActive == 1;
        for (int k = 1; k <= limit; ++k) {
            pad.Set(BUTTON_ATTACK, k <= hold);
            Pass();
            if (g_playerActing == 0) return k;
        }
        return -1;
    }
    bool started = false;
};

TEST_F(AttackPress, EachFormsTappedAttackRunsItsMotionToItsEnd) {
    struct Case {
        u32 form;
        int passes; // after the press pass
        const char* what;
    } cases[] = {
        {FORM_SPRING_HOPPER, PassesPast(20), "the kick: 20 ticks"},
        {FORM_MUSCLE_BUILDER, PassesPast(30), "the shoulder charge: 30 ticks"},
        {FORM_GUARDIAN, PassesPast(36), "the forward thrust: 36 ticks"},
        {FORM_TORCH_FLOWER, 1, "the flame stream stops when the button is up"},
        {FORM_OCTO_JELLY, PassesPast(10), "the bubble: 10 ticks"},
        {FORM_YANKEE_MONKEY, 1, "released in the wind-up: nothing"},
        {FORM_PIKO, PassesPast(17), "the head throw: 17 ticks"},
        {FORM_PLASMA_BIT, 1, "the field lasts as long as the button"},
        {FORM_ARMY_MANIAC, PassesPast(33), "the shot: 33 ticks"},
        {FORM_RUNE_PRINCESS, 1 + PassesPast(20), "the spin ends at once, then the 20-tick throw"},
        {FORM_PERSIAN_KNIGHT, PassesPast(15), "the slash: 15 ticks"},
        {FORM_SNOW_FLOWER, 1, "the cloud leaves at once"},
        {FORM_KID_TANK, 1 + PassesPast(12), "the shot at once, then the 12-tick recoil"},
        {FORM_GOLDEN_ARMOR, PassesPast(28, true), "the eight-shot volley, the last at 28 ticks"},
        {FORM_LITTLE_DOLL_RED, PassesPast(42, true), "the breath: at least 42 ticks"},
        {FORM_LITTLE_DOLL_BLUE, PassesPast(28, true), "the spray: at least 28 ticks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Become(c.form);
        StandAt(320);
        pad = Pad{};
        Pass();
        DeleteAllShots();
        g_playerShotCount = 0;
        EXPECT_EQ(PressAndRun(0), c.passes);
        EXPECT_TRUE(started);
        EXPECT_EQ(g_attackActive, 0);
    }
}

TEST_F(AttackPress, GuardiansChargedThrustSendsARealGroundShock) {
    Become(FORM_GUARDIAN);
    StandAt(320);
    Pass();
    // The press thrusts at once; the button still held afterwards charges.
    pad.Set(BUTTON_ATTACK, true);
    Pass();
    Passes(PassesPast(36));
    EXPECT_EQ(g_playerActing, 0);
    Passes(2);
    EXPECT_EQ(g_chargeActive, 1);
    Passes(65);
    EXPECT_GT(g_chargeTicks, 200); // full: past 60 it jumped to 200, with its sound once
    pad.Set(BUTTON_ATTACK, false);
    Pass(); // released on the ground: the charged thrust
    EXPECT_EQ(g_formSubState, 2);
    EXPECT_EQ(g_chargeActive, 0);
    Passes(PassesPast(16));
    GroundShockShot* shock = dynamic_cast<GroundShockShot*>(g_shotRing[g_shotCursor].shot);
    ASSERT_NE(shock, nullptr);
    EXPECT_EQ(shock->owner, 1);
    EXPECT_EQ(shock->vx, 440);
    // Centred 29 px below the hero's top, which the motion step sees pressed a pixel into the floor.
    EXPECT_EQ(shock->y, 12 * 32 - 60 + 1 + 29 - 28);
    EXPECT_EQ(shock->x, i32(g_playerX) + 24 + 48 - 24);
    int passes = 0;
    while (g_playerActing == 1 && passes < 100) {
        Pass();
        ++passes;
    }
    EXPECT_EQ(PassesPast(16) + passes, PassesPast(36));
}

TEST_F(AttackPress, PikoThrowsItsHeadAndTakesItBack) {
    Become(FORM_PIKO);
    StandAt(320);
    Pass();
    pad.Set(BUTTON_ATTACK, true);
    Pass();
    pad.Set(BUTTON_ATTACK, false);
    Passes(PassesPast(10));
    PikoHeadShot* head = dynamic_cast<PikoHeadShot*>(g_shotRing[g_shotCursor].shot);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(g_playerShotCount, 1);
    EXPECT_DOUBLE_EQ(head->vx, g_playerVX / 3 + 170);
    // A second press finds its head still flying: the throw motion runs but throws nothing.
    Passes(20);
    pad.Set(BUTTON_ATTACK, true);
    Pass();
    pad.Set(BUTTON_ATTACK, false);
    Passes(PassesPast(17));
    EXPECT_EQ(g_playerShotCount, 1);
}

TEST_F(AttackPress, AYankeeMonkeyHeldThroughItsWindUpLeapsWithItsBody) {
    Become(FORM_YANKEE_MONKEY);
    StandAt(320);
    Pass();
    pad.Set(BUTTON_ATTACK, true);
    Pass();
    Passes(PassesPast(14));
    EXPECT_EQ(g_formSubState, 2);
    EXPECT_EQ(g_crushMode, 1);
    EXPECT_EQ(g_bodyAttackPower, 1);
    EXPECT_EQ(g_playerOnGround, 0);
    // Let go in the air: on landing it hops out of the leap; the hop ends on the ground or after
    // 10 ticks.
    pad.Set(BUTTON_ATTACK, false);
    int passes = 0;
    while (g_playerActing == 1 && passes < 300) {
        Pass();
        ++passes;
    }
    EXPECT_EQ(g_playerActing, 0);
    EXPECT_EQ(g_crushMode, 0);
    EXPECT_EQ(g_bodyAttackPower, 0);
    EXPECT_EQ(g_formSubState, 0);
}

TEST_F(AttackPress, TheHologramSpheresDashRunsFromTheSecondJump) {
    Become(FORM_HOLOGRAM_SPHERE);
    StandAt(320);
    Pass();
    pad.Set(BUTTON_JUMP, true);
    Pass();
    pad.Set(BUTTON_JUMP, false);
    Passes(5);
    pad.Set(BUTTON_RIGHT, true);
    pad.Set(BUTTON_JUMP, true);
    Pass(); // the dash starts
    EXPECT_EQ(g_attackActive, 1);
    EXPECT_EQ(g_invulnerable, 1);
    const f64 x = g_playerX;
    Pass();
    EXPECT_NEAR(g_playerX, x + 1300 * f64(DT), 1e-9);
    pad.Set(BUTTON_JUMP, false);
    int passes = 1;
    while (g_playerActing == 1 && passes < 100) {
        Pass();
        ++passes;
    }
    EXPECT_EQ(passes, PassesPast(24));
    EXPECT_EQ(g_airAbilityUsed, 1); // one dash per jump
}

TEST_F(AttackPress, AFullyChargedKnightThrustsThroughACreatureHittingItOnceWithPower2) {
    Become(FORM_PERSIAN_KNIGHT);
    StandAt(320);
    TestActor* creature = PlaceActor(3, CONTACT_ENEMY, 520, 12 * 32 - 30, 16, 30);
    Pass();
    pad.Set(BUTTON_ATTACK, true);
    Pass();
    Passes(PassesPast(15) + PassesPast(35)); // the slash, then the charge to full
    EXPECT_EQ(g_formSubState, 1);
    pad.Set(BUTTON_ATTACK, false);
    Pass();
    EXPECT_EQ(g_formSubState, 2);
    EXPECT_EQ(g_crushMode, 1);
    const f64 x = g_playerX;
    Passes(PassesPast(15));
    EXPECT_EQ(g_formSubState, 3); // after 15 ticks the slide
    EXPECT_GT(g_playerX, x + 250);
    EXPECT_EQ(creature->hits, 1);
    EXPECT_EQ(creature->lastDamage, 2);
    EXPECT_EQ(creature->lastSource, SOURCE_PLAYER_ATTACK);
    EXPECT_EQ(g_crushMode, 0);
    EXPECT_EQ(g_bodyAttackPower, 0);
}

TEST_F(AttackPress, TheMuscleBuildersDropCrushesWithPower3) {
    Become(FORM_MUSCLE_BUILDER);
    FloatAt(300, 100);
    TestActor* creature = PlaceActor(4, CONTACT_ENEMY, 300, 12 * 32 - 30, 48, 30);
    pad.Set(BUTTON_DOWN, true); // held from the next pass on
    Pass();
    pad.Set(BUTTON_ATTACK, true);
    Pass();
    EXPECT_EQ(g_formSubState, 2);
    pad.ReleaseAll();
    int passes = 0;
    while (g_formSubState != 4 && passes < 200) {
        Pass();
        ++passes;
    }
    EXPECT_EQ(g_formSubState, 4);
    EXPECT_EQ(creature->hits, 1);
    EXPECT_EQ(creature->lastDamage, 3);
    EXPECT_EQ(creature->lastSource, SOURCE_PLAYER_ATTACK);
}

} // namespace
