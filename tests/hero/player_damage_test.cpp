// Damage, the knock-back, a worn-out body, death and the lives.
#include "hero_fixture.h"

#include "bosses/boss_state.h"
#include "hero/player_damage.h"
#include "world/hit_boxes.h"
#include "world/screen_shake.h"

namespace {

using namespace hero_fixture;

class Damage : public HeroTest {
  public:
    void SetUp() override {
        HeroTest::SetUp();
        StandAt(300);
        // A worn-out body releases the ghost around this centre, so it has to agree with the
        // position StandAt gave.
        g_playerCenterX = g_playerX + g_playerWidth / 2;
        // Cleared so that an amplitude of 2 or 0 in the checks comes from the hit under test.
        g_shakeAmplitude = 0;
    }
};

TEST_F(Damage, ZeroOrNegativeDamageDoesNothing) {
    // Such a hit is dropped whole: it starts neither the hurt motion nor the invulnerability,
    // which would otherwise shield him from a real hit.
    for (const i32 damage : {0, -3}) {
        DamagePlayer(damage, 1);
        EXPECT_EQ(g_soulPower, 8);
        EXPECT_EQ(g_invulnerable, 0);
        EXPECT_EQ(g_playerActing, 0);
    }
}

TEST_F(Damage, TheGhostLosesSoulPowerAndIsKnockedBack) {
    g_soulPower = 3;
    g_playerFacing = 0;
    g_wallCling = 2;
    g_playerHitBoxes[4].active = 1;
    // The second argument becomes his facing, here turning him from 0 to 1. The hit also ends the
    // wall cling and switches off his active hit box.
    DamagePlayer(1, 1);
    EXPECT_EQ(g_soulPower, 2);
    // The gauge gets 6 for each point lost, so one point gives 6.0.
    EXPECT_EQ(g_soulGauge, 6.0);
    EXPECT_EQ(g_invulnerable, 1);
    EXPECT_EQ(g_invulnerableTicks, 0.0);
    EXPECT_EQ(g_playerFacing, 1u);
    EXPECT_EQ(g_playerActing, 1);
    EXPECT_EQ(g_playerHurt, 1);
    EXPECT_EQ(g_wallCling, 0u);
    EXPECT_EQ(g_playerHitBoxes[4].active, 0);
    EXPECT_EQ(g_shakeAmplitude, 2);
    // While invulnerable a second hit does nothing.
    DamagePlayer(1, 0);
    EXPECT_EQ(g_soulPower, 2);
    EXPECT_EQ(g_playerFacing, 1u);
}

TEST_F(Damage, TheLastSoulPowerKillsWithoutAShakeAndTheGaugeShowsOnlyWhatWasLeft) {
    // The gauge is limited by what he had: damage 5 on 3 points still gives 3 * 6 = 18, not 30.
    for (const auto& [damage, gauge] : {std::pair{3, 18.0}, std::pair{5, 18.0}}) {
        SetUp();
        g_soulPower = 3;
        DamagePlayer(damage, 0);
        EXPECT_EQ(g_soulPower, 0);
        EXPECT_EQ(g_soulGauge, gauge);
        EXPECT_EQ(g_playerKilled, 1);
        EXPECT_EQ(g_stageFrozen, 1);
        EXPECT_EQ(g_shakeAmplitude, 0);
    }
}

TEST_F(Damage, AWornOutBodyLetsTheGhostOutAboveItsFeet) {
    // Damage beyond the stamina is lost: 5 on a stamina of 2 gives the same 2 * 6 = 12 as damage
    // 2, and none of it reaches the soul power.
    for (const i32 damage : {2, 5}) {
        SetUp();
        Become(FORM_LIZARD_MAN); // 26 x 46, stamina 4
        StandAt(300);
        g_playerCenterX = 313;
        g_playerStamina = 2;
        const f64 y = g_playerY;
        DamagePlayer(damage, 1);
        EXPECT_EQ(g_playerForm, u32(FORM_HERO));
        EXPECT_EQ(g_playerStamina, 0);
        EXPECT_EQ(g_staminaGauge, 12.0);
        EXPECT_EQ(g_releasePause, 1);
        EXPECT_EQ(g_stageFrozen, 1);
        // The ghost is centred on the body: half his width of 28 is 14, so 313 - 14 = 299.
        EXPECT_EQ(g_playerX, 313 - 14.0);
        // The feet were at y + 46. The ghost is 45 high and keeps one free pixel below him, hence
        // the second 46.
        EXPECT_EQ(g_playerY, y + 46 - 46);
        // The previous position moves along with him, so the next contact sweep does not start
        // from the old body's corner.
        EXPECT_EQ(g_playerPrevX, g_playerX);
        EXPECT_EQ(g_playerWidth, 28);
        EXPECT_EQ(g_soulPower, 8); // the ghost himself is unhurt
    }
}

TEST_F(Damage, ABodyWithStaminaLeftKeepsItsForm) {
    Become(FORM_MUSCLE_BUILDER);
    DamagePlayer(2, 0);
    EXPECT_EQ(g_playerStamina, 4);
    EXPECT_EQ(g_staminaGauge, 12.0);
    EXPECT_EQ(g_playerForm, u32(FORM_MUSCLE_BUILDER));
    EXPECT_EQ(g_releasePause, 0);
    EXPECT_EQ(g_shakeAmplitude, 2);
}

TEST_F(Damage, TheTankEmptiedDropsIntoTheDevilKidAndShowsNothingLost) {
    Become(FORM_KID_TANK); // 40 x 48
    StandAt(300);
    g_playerCenterX = 320;
    const f64 y = g_playerY;
    // Damage 9 empties the tank. The 16 x 30 kid is centred at 320 - 8 = 312, and 31 is his height
    // plus the free pixel. Unlike other worn-out bodies, the gauge stays at 0.
    DamagePlayer(9, 1);
    EXPECT_EQ(g_playerForm, u32(FORM_DEVIL_KID));
    EXPECT_EQ(g_playerX, 312.0);
    EXPECT_EQ(g_playerY, y + 48 - 31);
    EXPECT_EQ(g_staminaGauge, 0.0);
    EXPECT_EQ(g_playerStamina, 2); // the devil kid's own full stamina
}

TEST_F(Damage, TheGoldenArmourKeepsItsMotionThroughAHitItSurvives) {
    Become(FORM_GOLDEN_ARMOR); // stamina 8
    g_playerStamina = 4;
    g_playerActing = 1;
    g_attackActive = 1;
    g_formSubState = 1;
    g_playerFacing = 0;
    DamagePlayer(1, 1);
    EXPECT_EQ(g_playerStamina, 3);
    EXPECT_EQ(g_playerHurt, 0);
    EXPECT_EQ(g_attackActive, 1);
    EXPECT_EQ(g_playerFacing, 0u);
    // The first hit's invulnerability is dropped by hand, or the second would be ignored. Damage 4
    // on the remaining 3 then wears the armour out, and this time the hurt motion does start.
    g_invulnerable = 0;
    DamagePlayer(4, 1);
    EXPECT_EQ(g_playerHurt, 1);
    EXPECT_EQ(g_playerForm, u32(FORM_HERO));
}

struct ProtectCase {
    // The form and the attack sub-state the hit arrives in; hurt tells whether it costs the one
    // point of stamina.
    u32 form, subState;
    bool hurt;
};

TEST_F(Damage, SomeAttacksAndTheStarProtectTheBody) {
    const ProtectCase cases[] = {
        {FORM_MUSCLE_BUILDER, 0, false}, {FORM_MUSCLE_BUILDER, 4, false}, {FORM_MUSCLE_BUILDER, 5, false},
        {FORM_MUSCLE_BUILDER, 2, true},  {FORM_AIR_FORCE_KID, 0, false},  {FORM_AIR_FORCE_KID, 1, true},
        {FORM_YANKEE_MONKEY, 1, false},  {FORM_YANKEE_MONKEY, 2, false},  {FORM_YANKEE_MONKEY, 0, true},
        {FORM_PERSIAN_KNIGHT, 2, false}, {FORM_PERSIAN_KNIGHT, 3, true},
    };
    for (const ProtectCase& c : cases) {
        // Each case needs a fresh fixture, since a hit that counts leaves its mark on the state
        // the next case starts from.
        SetUp();
        Become(c.form);
        const i32 full = g_playerStamina;
        g_playerActing = 1;
        g_attackActive = 1;
        g_formSubState = c.subState;
        DamagePlayer(1, 1);
        EXPECT_EQ(g_playerStamina, c.hurt ? full - 1 : full) << c.form << " " << c.subState;
    }
    SetUp();
    Become(FORM_STAR_KID);
    DamagePlayer(3, 1);
    // Damage 3 exceeds the single point of stamina, and still nothing is taken and no
    // invulnerability starts.
    EXPECT_EQ(g_playerStamina, 1);
    EXPECT_EQ(g_invulnerable, 0);
}

TEST_F(Damage, NothingHurtsAfterTheBossIsBeaten) {
    g_bossDefeated = 1;
    DamagePlayer(2, 1);
    EXPECT_EQ(g_soulPower, 8);
    // Put back by hand, because while this global is set a hit costs nothing.
    g_bossDefeated = 0;
}

TEST_F(Damage, AFallEmptiesBothMetersIntoTheirGauges) {
    Become(FORM_LIZARD_MAN);
    g_playerStamina = 3;
    g_soulPower = 5;
    // The argument 1 marks a fall, which sets g_playerFell instead of g_playerKilled. Each meter
    // goes into its gauge at 6 a point: 3 gives 18 and 5 gives 30.
    KillPlayer(1);
    EXPECT_EQ(g_playerFell, 1);
    EXPECT_EQ(g_playerKilled, 0);
    EXPECT_EQ(g_staminaGauge, 18.0);
    EXPECT_EQ(g_soulGauge, 30.0);
    EXPECT_EQ(g_playerStamina, 0);
    EXPECT_EQ(g_soulPower, 0);
    EXPECT_EQ(g_playerForm, u32(FORM_HERO));
    EXPECT_EQ(g_stageFrozen, 1);
}

TEST_F(Damage, LivesGrowToAtMost99) {
    struct Case {
        i32 before;
        bool three;
        i32 after;
    };
    // The award of three is cut at the limit as well: 98 + 3 = 101 becomes 99.
    for (const Case& c : {Case{3, false, 4}, Case{99, false, 99}, Case{98, true, 99}, Case{10, true, 13}}) {
        g_lives = c.before;
        if (c.three)
            AwardThreeLives(100, 100);
        else
            AwardExtraLife(100, 100);
        EXPECT_EQ(g_lives, c.after) << c.before;
    }
}

// The death through the stage flow: the death sequence takes the life when the visit ends, and no
// life left makes it a game over.
TEST_F(Damage, ADeathWithNoLivesLeftIsAGameOver) {
    for (const i32 lives : {2, 0}) {
        SetUp();
        g_lives = lives;
        // One point left, so that damage 1 starts the death.
        g_soulPower = 1;
        DamagePlayer(1, 0);
        ASSERT_EQ(g_playerKilled, 1);
        // Five passes of the stage flow carry the death to the end of the visit. With 2 lives the
        // game goes on; with 0 it is over.
        for (int i = 0; i < 5; ++i) UpdateStageFlow();
        EXPECT_EQ(g_gameOver, lives == 0 ? 1 : 0) << lives;
    }
}

TEST_F(Damage, TheHurtMotionEndsAfter30TicksAndTheInvulnerabilityAfter80) {
    DamagePlayer(1, 0);
    int hurtPasses = 0, invulnerablePasses = 0;
    for (int i = 0; i < 120; ++i) {
        // The flags are counted after the pass, so the pass that clears a flag is not included.
        // The 120 passes run past both limits.
        Pass();
        hurtPasses += g_playerHurt;
        invulnerablePasses += g_invulnerable;
    }
    EXPECT_EQ(hurtPasses, 29);         // the 30th pass ends it
    EXPECT_EQ(invulnerablePasses, 79); // the 80th pass passes 80 ticks and ends it
}

} // namespace
