// The hero against the actors of the spawn table: standing on and riding platforms, landing
// choices, pushing, hurting contacts, crush hits and squeezes.
#include "hero_fixture.h"

namespace {

using namespace hero_fixture;

class Contact : public HeroTest {
  public:
    void SetUp() override {
        HeroTest::SetUp();
        MakeArea(60, 30); // open air
        // These arrays are globals, and the ride test below ends with the jump button still
        // pressed. A test that expects the hero to stand needs them cleared first.
        for (int b = 0; b < BUTTON_COUNT; ++b) g_buttonPressed[b] = g_buttonHeld[b] = 0;
    }
    // The hero moved this pass from (px, py) to (x, y).
    void HeroMoved(f64 px, f64 py, f64 x, f64 y) {
        // CollidePlayerWithActors tests the way from the previous position to the present one, so
        // both must be set; an equal pair means a hero who did not move this pass.
        g_playerPrevX = px;
        g_playerPrevY = py;
        g_playerX = x;
        g_playerY = y;
    }
};

TEST_F(Contact, FallingOntoAPlatformLandsOnePixelAboveIt) {
    Become(FORM_DEVIL_KID); // 16 x 30
    PlaceActor(7, CONTACT_PLATFORM, 100, 200, 64, 16);
    // His bottom goes from 160 + 30 = 190 to 172 + 30 = 202 and so crosses the top at 200. He is
    // put back to 200 - 30 - 1 = 169, with one free pixel between body and platform.
    HeroMoved(110, 160, 110, 172);
    g_playerVY = 300;
    CollidePlayerWithActors();
    EXPECT_EQ(g_playerY, 169.0);
    EXPECT_EQ(g_playerOnGround, 1);
    EXPECT_EQ(g_standingOnSlot, 7);
    EXPECT_EQ(g_touchedSlot, 7);
    EXPECT_EQ(g_actorHitFloor, 1);
}

TEST_F(Contact, TheHeroRidesThePlatformHeStandsOnUnlessHeJumps) {
    Become(FORM_DEVIL_KID);
    TestActor* lift = PlaceActor(3, CONTACT_PLATFORM, 100, 200, 64, 16);
    g_standingOnSlot = 3;
    for (const bool jump : {false, true}) {
        // Both rounds start with the lift at rest at x 100; without the reset the second round
        // would begin at 103.
        lift->prevX = lift->x = 100;
        MoveActor(lift, 3, 0);
        g_standingOnSlot = 3;
        // At y 170 his bottom reaches 200 and touches the top. The contact lifts him back to 169
        // and adds the lift's 3 px to x, giving 113; with jump pressed neither happens.
        HeroMoved(110, 169, 110, 170); // pressed onto the floor by the normal control
        g_buttonPressed[BUTTON_JUMP] = jump;
        CollidePlayerWithActors();
        if (!jump) {
            EXPECT_EQ(g_playerX, 113.0);
            EXPECT_EQ(g_playerY, 169.0);
            EXPECT_EQ(g_standingOnSlot, 3);
        } else {
            EXPECT_EQ(g_playerX, 110.0);
            EXPECT_EQ(g_standingOnSlot, -1); // the top contact is suspended too
        }
    }
}

TEST_F(Contact, OfTwoPlatformsTouchedTheHigherNewOneWinsOverThePreviousOne) {
    Become(FORM_DEVIL_KID);
    // With the new top at 180 he falls from y 140 and ends at 180 - 31 = 149. With it at 220 he
    // starts from 180, and the previous platform, now the higher of the two, holds him at 200 - 31
    // = 169. The 31 is the body height of 30 plus the free pixel.
    for (const auto& [newTop, expectSlot] : {std::pair{180.0, 5}, std::pair{220.0, 2}}) {
        DeleteAllActors();
        PlaceActor(2, CONTACT_PLATFORM, 100, 200, 64, 16);
        PlaceActor(5, CONTACT_PLATFORM, 100, newTop, 64, 16);
        g_standingOnSlot = 2;
        // A long fall through both tops in one pass.
        HeroMoved(110, newTop - 40, 110, 215);
        CollidePlayerWithActors();
        EXPECT_EQ(g_standingOnSlot, expectSlot) << newTop;
        EXPECT_EQ(g_playerY, (expectSlot == 5 ? newTop : 200.0) - 31) << newTop;
    }
}

TEST_F(Contact, APlatformSinkingFasterThanTheHeroFallsDoesNotHoldHim) {
    Become(FORM_DEVIL_KID);
    TestActor* lift = PlaceActor(1, CONTACT_PLATFORM, 100, 200, 64, 16);
    // The top sinks from 200 to 210 while his bottom moves from 195 to 202, so it stays ahead of
    // him and no contact arises.
    MoveActor(lift, 0, 10);
    HeroMoved(110, 165, 110, 172);
    CollidePlayerWithActors();
    EXPECT_EQ(g_standingOnSlot, -1);
    EXPECT_EQ(g_actorHitFloor, 0);
    EXPECT_EQ(g_playerOnGround, 0);
    // Rising into a standing hero holds him.
    lift->prevY = 210;
    lift->y = 200;
    // His bottom rests at 202 while the top rises past it from 210 to 200: the actor's motion
    // alone is enough for a landing.
    HeroMoved(110, 172, 110, 172);
    CollidePlayerWithActors();
    EXPECT_EQ(g_standingOnSlot, 1);
    EXPECT_EQ(g_playerY, 169.0);
}

TEST_F(Contact, WalkingIntoAPlatformsSidePutsTheHeroFlushAndStopsHim) {
    Become(FORM_YANKEE_MONKEY); // 24 wide
    PlaceActor(0, CONTACT_PLATFORM, 400, 100, 64, 64);
    // His right edge goes from 394 to 404, 4 px into the platform. Flush is 400 - 24 = 376; a side
    // leaves no free pixel, unlike a top.
    HeroMoved(370, 120, 380, 120);
    g_playerVX = 300;
    CollidePlayerWithActors();
    EXPECT_EQ(g_playerX, 376.0);
    EXPECT_EQ(g_actorHitRight, 1);
    EXPECT_EQ(g_playerTouchRight, 1);
    EXPECT_EQ(g_playerVX, 0.0);
    // The speed he arrived with stays readable here after g_playerVX has been zeroed.
    EXPECT_EQ(g_playerContactVX, 300.0);
}

TEST_F(Contact, JumpingIntoAPlatformsBottomRebounds) {
    Become(FORM_DEVIL_KID);
    PlaceActor(0, CONTACT_PLATFORM, 100, 284, 64, 16); // bottom at 300
    // His head ends at 299, one pixel past the bottom at 300. Since y grows downward, -500 is a
    // rise and the 25 left afterwards a slow fall.
    HeroMoved(110, 305, 110, 299);
    g_playerVY = -500;
    CollidePlayerWithActors();
    EXPECT_EQ(g_playerY, 300.0);
    EXPECT_EQ(g_playerVY, 25.0);
    EXPECT_EQ(g_playerTouchCeiling, 1);
}

TEST_F(Contact, ACreatureIsStoodOnFromAboveAndHurtsFromTheSide) {
    TestActor* kid = PlaceActor(4, CONTACT_ENEMY, 200, 200, 16, 30);
    kid->contactDamage = 2;
    HeroMoved(190, 150, 190, 160); // bottom 205: from above
    CollidePlayerWithActors();
    EXPECT_EQ(g_standingOnSlot, 4);
    EXPECT_EQ(g_soulPower, 8);

    // The landing above left slot 4 as his support. It is cleared so that the next contact starts
    // without one.
    g_standingOnSlot = -1;
    g_playerFacing = 0;
    // His right edge goes from 188 to 203 and crosses the creature's left side at 200, while the
    // two overlap in height. The contact costs its 2 points, 8 - 2 = 6.
    HeroMoved(160, 190, 175, 190); // from the left, the creature on his right
    CollidePlayerWithActors();
    EXPECT_EQ(g_soulPower, 6);
    EXPECT_EQ(g_playerFacing, 1u); // turned toward it
    EXPECT_EQ(g_playerHurt, 1);
}

TEST_F(Contact, ADamagingBlockCarriesTheHeroButHurtsFromBelow) {
    TestActor* block = PlaceActor(9, CONTACT_DAMAGING_BLOCK, 100, 200, 64, 32);
    block->contactDamage = 1;
    HeroMoved(110, 150, 110, 160);
    CollidePlayerWithActors();
    EXPECT_EQ(g_standingOnSlot, 9);
    EXPECT_EQ(g_soulPower, 8);
    // His head goes from 240 to 230, past the block's bottom at 232. This contact costs the point
    // that the landing did not.
    HeroMoved(110, 240, 110, 230);
    CollidePlayerWithActors();
    EXPECT_EQ(g_soulPower, 7);
}

TEST_F(Contact, AHazardHurtsFromEverySideAndIsNeverSolid) {
    TestActor* fire = PlaceActor(0, CONTACT_HAZARD, 100, 200, 32, 32);
    fire->contactDamage = 1;
    // The same crossing as a landing, bottom 195 to 205 over a top at 200, yet y stays at 160 and
    // no support is recorded.
    HeroMoved(100, 150, 100, 160);
    CollidePlayerWithActors();
    EXPECT_EQ(g_soulPower, 7);
    EXPECT_EQ(g_standingOnSlot, -1);
    EXPECT_EQ(g_playerY, 160.0);
}

TEST_F(Contact, InCrushModeAnEnemyIsHitOncePerAttack) {
    Become(FORM_MUSCLE_BUILDER);
    g_crushMode = 1;
    g_bodyAttackPower = 2;
    g_attackCounter = 3;
    g_attackActive = 1;
    g_formSubState = 0;
    TestActor* kid = PlaceActor(6, CONTACT_ENEMY, 200, 200, 16, 30);
    // The attack counter tells one attack from the next: three passes with the value 3 give one
    // hit, and the value 4 gives the second.
    for (int pass = 0; pass < 3; ++pass) {
        HeroMoved(150, 150, 155, 150); // the kid on his right
        CollidePlayerWithActors();
    }
    EXPECT_EQ(kid->hits, 1);
    EXPECT_EQ(kid->lastDamage, 2);
    EXPECT_EQ(kid->lastSource, SOURCE_PLAYER_ATTACK);
    EXPECT_EQ(kid->lastHitter, 113);
    EXPECT_EQ(g_playerStamina, 6); // the hero is not hurt
    g_attackCounter = 4;
    HeroMoved(150, 150, 155, 150);
    CollidePlayerWithActors();
    EXPECT_EQ(kid->hits, 2);
}

TEST_F(Contact, OnlyTheFirstHundredStepsOfALongMoveAreTested) {
    // 150 px in one pass: 151 steps, of which the first 100 carry the hero 99.3 px.
    TestActor* kid = PlaceActor(0, CONTACT_ENEMY, 100 + 28 + 110, 100, 16, 45);
    kid->contactDamage = 1;
    // The enemy's left side is 110 px from his right edge at 128, beyond the 99.3 px tested. No
    // contact is found, even though his box at the end of the move, x 250 to 278, overlaps the
    // enemy's 238 to 254.
    HeroMoved(100, 100, 250, 100);
    CollidePlayerWithActors();
    EXPECT_EQ(g_soulPower, 8);
    // Within the first hundred steps the contact is found.
    kid->x = kid->prevX = 100 + 28 + 90;
    HeroMoved(100, 100, 250, 100);
    CollidePlayerWithActors();
    EXPECT_EQ(g_soulPower, 7);
}

TEST_F(Contact, AnEntryWithoutItsObjectIsSkipped) {
    g_spawnTable[4].active = 1;
    g_spawnTable[4].object = nullptr;
    g_standingOnSlot = 4;
    HeroMoved(100, 100, 100, 101);
    CollidePlayerWithActors();
    EXPECT_EQ(g_standingOnSlot, -1);
    EXPECT_EQ(g_playerY, 101.0);
}

TEST_F(Contact, ASqueezeByADamagingBlockHurtsAndByAPlatformDoesNot) {
    for (const auto& [kind, hurt] :
         {std::pair{CONTACT_PLATFORM, false}, std::pair{CONTACT_DAMAGING_BLOCK, true}}) {
        // The rounds share one test body, so the fixture is set up again by hand; soul power must
        // be back at 8 for the second kind.
        SetUp();
        MakeArea(60, 15);
        for (int r = 0; r < 15; ++r) Tile(3, r) = SOLID; // a wall at x 96..127
        TestActor* block = PlaceActor(2, kind, 155, 100, 64, 64);
        block->contactDamage = 2;
        block->prevX = 160; // moving in from the right
        // The hero against the wall, the block moving in on his right.
        g_playerX = g_playerPrevX = 129;
        // His right edge at 157 is 2 px inside the block at 155, and the speed of -10 takes him
        // left toward the wall a pixel away.
        g_playerY = g_playerPrevY = 110;
        g_playerVX = -10;
        pad.Apply();
        UpdatePlayer();
        // The actor contact comes after the hero's update and before the move is resolved. Both
        // flags checked below must be set in the same pass for the squeeze to count.
        CollidePlayerWithActors();
        ResolvePlayerMove();
        EXPECT_EQ(g_actorHitRight, 1);
        EXPECT_EQ(g_sweepHitLeft, 1);
        EXPECT_EQ(g_soulPower, hurt ? 6 : 8) << kind;
        DeleteAllActors();
    }
}

TEST_F(Contact, WithGravityFlippedPikoHangsUnderACreatureOrAPlatform) {
    Become(FORM_PIKO);
    g_gravityNormal = 0;
    PlaceActor(8, CONTACT_ENEMY, 100, 100, 32, 32); // bottom at 132
    // The landing is mirrored: his top goes from 140 to 130, past the creature's bottom at 132,
    // and he is put at 132 + 1 = 133, again with one free pixel.
    HeroMoved(104, 140, 104, 130);
    g_playerVY = -200;
    CollidePlayerWithActors();
    EXPECT_EQ(g_standingOnSlot, 8);
    EXPECT_EQ(g_playerY, 133.0);
    EXPECT_EQ(g_playerOnGround, 1);
    EXPECT_EQ(g_soulPower, 8);
}

} // namespace
