// The attack button: possession of the creature the ghost stands on, and the forms' own presses.
#include "hero_fixture.h"

#include "flow/save_file.h"
#include "hero/player_attack.h"
#include "world/hit_boxes.h"
#include "world/shot_ring.h"

namespace {

using namespace hero_fixture;

// Checks what a press or a hold of the attack button does, either through whole passes or by
// calling HandleAttackButton directly with the globals it reads set by hand. In a whole pass the
// pad is applied first, then the player is updated, and contact with actors comes after that, so a
// standing slot found in one pass is there for the button in the next. This fixture puts the
// creature in slot 12 with the hero just above it, and AttackButton uses the plain hero world.
// State lives in globals, so a value set by hand stays for later calls in the same test.
class Possession : public HeroTest {
  public:
    void SetUp() override {
        HeroTest::SetUp();
        // HeroTest::SetUp does not set these two itself, and the possession tests compare them
        // with exact values.
        for (u8& seen : g_formSeen) seen = 0;
        g_score = 0;
    }
    // A creature standing on the floor at x 300, with the ghost standing on it.
    TestActor* CreatureUnderHero(ContactKind kind, i32 form) {
        // The floor is row 12, at 12 * 32 = 384, so a creature 30 high has its top at 354.
        TestActor* a = PlaceActor(12, kind, 300, 384 - 30, 16, 30);
        a->formId = form;
        a->score = 150;
        // Six pixels left of the creature, so a hero found at 300 afterwards must have been moved
        // there.
        g_playerX = g_playerPrevX = 294;
        g_playerY = g_playerPrevY = a->y - 45 - 1;
        g_playerOnGround = 1;
        return a;
    }
};

TEST_F(Possession, HoldingAttackOnACreatureTakesItsForm) {
    CreatureUnderHero(CONTACT_ENEMY, FORM_DEVIL_KID);
    // Box 3 belongs to the creature's slot 12 and box 4 to slot 11, so the test tells removal by
    // owner from clearing every box.
    g_actorHitBoxes[3].active = 1;
    g_actorHitBoxes[3].ownerSlot = 12;
    g_actorHitBoxes[4].active = 1;
    g_actorHitBoxes[4].ownerSlot = 11;
    pad.Set(BUTTON_ATTACK, true);
    Pass(); // the press: stands on it, nothing more
    EXPECT_EQ(g_standingOnSlot, 12);
    EXPECT_EQ(g_playerForm, u32(FORM_HERO));
    Pass(); // held
    EXPECT_EQ(g_playerForm, u32(FORM_DEVIL_KID));
    EXPECT_EQ(g_playerWidth, 16);
    EXPECT_EQ(g_playerStamina, 2);
    // Twice the creature's score of 150, on a total that SetUp cleared.
    EXPECT_EQ(g_score, 300u);
    EXPECT_EQ(g_stageFrozen, 1);
    EXPECT_EQ(g_possessPause, 1);
    EXPECT_EQ(g_invulnerable, 1);
    EXPECT_EQ(g_formSeen[FORM_DEVIL_KID], 1);
    EXPECT_EQ(g_spawnTable[12].active, 0);
    EXPECT_EQ(g_spawnTable[12].object, nullptr);
    EXPECT_EQ(g_actorHitBoxes[3].active, 0); // its boxes go with it
    EXPECT_EQ(g_actorHitBoxes[4].active, 1);
    // The hero stands where the creature stood.
    EXPECT_EQ(g_playerPrevX, 300.0);
    EXPECT_EQ(g_playerPrevY, 354.0);
}

TEST_F(Possession, TheDownButtonPossessesAndPikoSitsTenPixelsHigher) {
    CreatureUnderHero(CONTACT_ENEMY, FORM_PIKO);
    pad.Set(BUTTON_DOWN, true);
    Passes(2);
    EXPECT_EQ(g_playerForm, u32(FORM_PIKO));
    EXPECT_EQ(g_playerPrevY, 354.0 - 10);
}

// Held needs the button down in two passes running. Here it is down in one, so the pad reports a
// press and never a hold.
TEST_F(Possession, ATapOfOnePassDoesNotPossess) {
    CreatureUnderHero(CONTACT_ENEMY, FORM_DEVIL_KID);
    pad.Set(BUTTON_ATTACK, true);
    Pass();
    pad.Set(BUTTON_ATTACK, false);
    Passes(3);
    EXPECT_EQ(g_playerForm, u32(FORM_HERO));
    EXPECT_EQ(g_spawnTable[12].active, 1);
}

TEST_F(Possession, NoPossessionOfAHazardAPlatformOrAFormlessCreature) {
    struct Case {
        ContactKind kind;
        i32 form;
    };
    for (const Case& c : {Case{CONTACT_PLATFORM, FORM_DEVIL_KID}, Case{CONTACT_ENEMY, 0}}) {
        // gtest runs SetUp once per test, so each case builds its world again. The actors are
        // deleted at the end of each case because PlaceActor overwrites the slot's pointer without
        // freeing the old one.
        SetUp();
        CreatureUnderHero(c.kind, c.form);
        pad.Set(BUTTON_ATTACK, true);
        Passes(3);
        EXPECT_EQ(g_playerForm, u32(FORM_HERO)) << c.kind << " " << c.form;
        EXPECT_EQ(g_spawnTable[12].active, 1);
        DeleteAllActors();
    }
    // A hazard is never stood on; even named as the standing slot it is not taken.
    SetUp();
    CreatureUnderHero(CONTACT_HAZARD, FORM_DEVIL_KID);
    g_standingOnSlot = 12;
    g_buttonHeld[BUTTON_ATTACK] = 1;
    HandleAttackButton();
    EXPECT_EQ(g_playerForm, u32(FORM_HERO));
}

// Each obstacle is lifted before the next is set, so just one reason at a time can explain the
// refusal. The standing slot and the held button stay set throughout.
TEST_F(Possession, NoPossessionWhileFrozenActingOrInABody) {
    CreatureUnderHero(CONTACT_ENEMY, FORM_DEVIL_KID);
    g_standingOnSlot = 12;
    g_buttonHeld[BUTTON_ATTACK] = 1;
    g_stageFrozen = 1;
    HandleAttackButton();
    EXPECT_EQ(g_playerForm, u32(FORM_HERO));
    g_stageFrozen = 0;
    g_playerActing = 1;
    HandleAttackButton();
    EXPECT_EQ(g_playerForm, u32(FORM_HERO));
    g_playerActing = 0;
    Become(FORM_LIZARD_MAN);
    HandleAttackButton();
    EXPECT_EQ(g_playerForm, u32(FORM_LIZARD_MAN));
    EXPECT_EQ(g_spawnTable[12].active, 1);
}

class AttackButton : public HeroTest {};

TEST_F(AttackButton, ThrowingFormsShowTheThrowPoseOnlyBelowTheirShotLimit) {
    Become(FORM_DEVIL_KID);
    StandAt(300);
    g_buttonPressed[BUTTON_ATTACK] = 1;
    // One shot in flight still allows the pose of 12 ticks; two do not. The press stays set for
    // both calls, as no pad is applied between them.
    g_playerShotCount = 1;
    HandleAttackButton();
    EXPECT_EQ(g_formTicks, 12.0);
    g_formTicks = 0;
    g_playerShotCount = 2;
    HandleAttackButton();
    EXPECT_EQ(g_formTicks, 0.0);
    g_playerShotCount = 0;
}

TEST_F(AttackButton, TheMuscleBuilderChargesOnTheGroundAndDropsFromTheAir) {
    Become(FORM_MUSCLE_BUILDER);
    StandAt(300);
    g_attackCounter = 10;
    g_buttonPressed[BUTTON_ATTACK] = 1;
    HandleAttackButton();
    EXPECT_EQ(g_playerActing, 1);
    EXPECT_EQ(g_attackActive, 1);
    EXPECT_EQ(g_formSubState, 0u);
    EXPECT_EQ(g_crushMode, 1);
    EXPECT_EQ(g_bodyAttackPower, 2);
    EXPECT_EQ(g_attackCounter, 1u); // past 10 it starts again at 1

    Become(FORM_MUSCLE_BUILDER);
    g_playerActing = g_attackActive = 0;
    g_playerOnGround = 0;
    // The attack press from the first half is still set, so this is attack with Down held in the
    // air, which picks sub-state 2 instead of 0.
    g_buttonHeld[BUTTON_DOWN] = 1;
    HandleAttackButton();
    EXPECT_EQ(g_formSubState, 2u);
    EXPECT_EQ(g_crushMode, 0);
}

TEST_F(AttackButton, TheGuardianChargesWhileTheButtonIsHeld) {
    Become(FORM_GUARDIAN);
    StandAt(300);
    g_buttonHeld[BUTTON_ATTACK] = 1;
    HandleAttackButton();
    EXPECT_EQ(g_chargeActive, 1);
    for (int i = 0; i < 59; ++i) HandleAttackButton();
    EXPECT_EQ(g_chargeTicks, 200.0); // full after 60 ticks (59 passes of a hair over one)
    // Letting go is what starts the attack: with the charge active and the button no longer held,
    // the next call enters sub-state 2 and ends the charge.
    g_buttonHeld[BUTTON_ATTACK] = 0;
    HandleAttackButton();
    EXPECT_EQ(g_playerActing, 1);
    EXPECT_EQ(g_formSubState, 2u);
    EXPECT_EQ(g_chargeActive, 0);
}

TEST_F(AttackButton, AirForceKidAttacksThreeTimesPerJump) {
    Become(FORM_AIR_FORCE_KID);
    g_playerOnGround = 0;
    for (int i = 0; i < 4; ++i) {
        // Clearing the running attack leaves the count as the one thing that can refuse the fourth
        // press.
        g_playerActing = g_attackActive = 0;
        g_buttonPressed[BUTTON_ATTACK] = 1;
        HandleAttackButton();
        EXPECT_EQ(g_playerActing, i < 3 ? 1 : 0) << i;
    }
    EXPECT_EQ(g_flapCount, 3);
}

TEST_F(AttackButton, AttacksThatNeedTheAirOrTheGroundRefuseTheOther) {
    struct Case {
        u32 form;
        bool ground;
        bool starts;
    };
    for (const Case& c : {Case{FORM_KID_TANK, false, false}, Case{FORM_KID_TANK, true, true},
                          Case{FORM_GOLDEN_ARMOR, false, false}, Case{FORM_GOLDEN_ARMOR, true, true},
                          Case{FORM_GUARDIAN, false, false}}) {
        Become(c.form);
        g_playerActing = g_attackActive = 0;
        g_playerOnGround = c.ground;
        g_buttonPressed[BUTTON_ATTACK] = 1;
        HandleAttackButton();
        EXPECT_EQ(g_playerActing, c.starts ? 1 : 0) << c.form << " " << c.ground;
    }
}

TEST_F(AttackButton, AMotionStartedByTheButtonHandsOverToTheMotionStep) {
    Become(FORM_SPRING_HOPPER);
    StandAt(300);
    // A pass with the button up comes first, so that the next one counts as a press.
    Pass();
    pad.Set(BUTTON_ATTACK, true);
    Pass();
    EXPECT_EQ(g_playerActing, 1);
    EXPECT_EQ(g_attackActive, 1);
    int boxes = 0;
    for (const PlayerHitBox& box : g_playerHitBoxes) boxes += box.active;
    EXPECT_EQ(boxes, 1); // attack 1
    // The motion step plays the form's kick from the next pass on: 20 ticks, a pass a hair over a
    // tick at this frame time, so the 20th pass ends it.
    Passes(19);
    EXPECT_EQ(g_playerActing, 1);
    Pass();
    EXPECT_EQ(g_playerActing, 0);
}

} // namespace
