// The possessed emperor on a small walled area: his values in both fights, the hits on the armour
// and on foot, the box changing with the body, the decision's chances, the orb fan, the spears,
// the armour's return and the two defeats.
#include "bosses/nubo_papa.h"

#include <cmath>
#include <map>

#include "boss_fixture.h"
#include "flow/stage_session.h"
#include "platform/asset_manifest.h"
#include "world/hit_boxes.h"
#include "world/map_objects.h"

using namespace bosses;

namespace {

constexpr int SLOT = 5;
constexpr int COLUMN = 8; // spawn cell (8, 12): the armour's box from x 256, y 330 to the floor at 416

class NuboPapaTest : public BossTest {
  protected:
    NuboPapa* Papa(u8 side = 1, int column = COLUMN) {
        g_spawnTable[SLOT].code = OBJ_NUBO_PAPA;
        return objects::Place(SLOT,
                              new NuboPapa(column * 32, (FLOOR_ROW - 1) * 32, CONTACT_ENEMY, SLOT, side));
    }
    static void Enter(NuboPapa& p, i32 state, f64 ticks = 0) {
        p.state = state;
        p.stateTicks = ticks;
        p.stepCount = 0;
    }
    // Breaks the armour with four hits of 2, each after its blink: he stands on foot.
    static void BreakArmour(NuboPapa& p) {
        for (int i = 0; i < 4; ++i) {
            p.boss.blinkTicks = 0;
            p.TakeHit(2, SOURCE_PLAYER_SHOT);
        }
        p.boss.blinkTicks = 0;
    }
    static f64 Angle(const ShotAsked& s) { return std::atan2(s.vy, std::fabs(s.vx)); }
};

TEST_F(NuboPapaTest, StandsInHisArmourWithTheValuesOfEachFight) {
    NuboPapa* p = Papa(1);
    EXPECT_EQ(p->x, 256);
    EXPECT_EQ(p->y, 384 - 54);
    EXPECT_EQ(p->w, 56);
    EXPECT_EQ(p->h, 86);
    EXPECT_EQ(p->hp, 18);
    EXPECT_EQ(p->score, 10000);
    EXPECT_EQ(p->formId, 0);
    EXPECT_EQ(p->contactDamage, 2);
    EXPECT_EQ(p->lastHitter, -99);
    EXPECT_EQ(p->facing, 1);
    EXPECT_EQ(p->armourPoints, 7);
    EXPECT_EQ(p->inArmour, 1);
    EXPECT_EQ(p->vy, 200);
    EXPECT_EQ(p->boss.defeatSoundTicks, -25);
    EXPECT_GE(p->sphereTicks, 600);
    EXPECT_LE(p->sphereTicks, 1300);
    EXPECT_EQ(p->orbAngle, 0.85);

    g_highestStage = 41;
    EXPECT_EQ(Papa()->hp, 24);
    g_spawnTable[SLOT + 1] = SpawnEntry{OBJ_NUBO_PAPA, 256, 384, 1, 0, nullptr};
    Actor* made = CreateActor(SLOT + 1, OBJ_NUBO_PAPA, 0);
    EXPECT_NE(dynamic_cast<NuboPapa*>(made), nullptr);
    delete made;
}

TEST_F(NuboPapaTest, OpensWithAPauseThenChargesDashesAndSwings) {
    NuboPapa* p = Papa(1, 12);
    PlaceHero(100, 400);
    EXPECT_EQ(StepWhile(*p, NUBO_STAND), 43); // 40 ticks
    EXPECT_EQ(p->state, NUBO_CHARGE);
    EXPECT_EQ(StepWhile(*p, NUBO_CHARGE), 65); // 60 ticks
    EXPECT_EQ(p->state, NUBO_DASH);
    EXPECT_EQ(Sounds(SND_JET2), 1);
    objects::Step(*p);
    EXPECT_EQ(p->vx, -240);
    StepWhile(*p, NUBO_DASH);
    EXPECT_EQ(p->state, NUBO_SWING);
    EXPECT_LT(p->x, g_playerX + g_playerWidth + 168);
    EXPECT_EQ(Sounds(SND_SWING_A), 1);
    // The sword strikes once, more than 8 ticks into the swing: a box in front of him, shaking.
    objects::Step(*p, 9);
    EXPECT_EQ(Sounds(SND_STG_15), 1);
    const ActorHitBox* box = nullptr;
    for (const ActorHitBox& b : g_actorHitBoxes)
        if (b.ownerSlot == SLOT && b.w == 166) box = &b;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->dx, -126);
    EXPECT_EQ(box->dy, -34);
    EXPECT_EQ(box->h, 120);
    EXPECT_EQ(box->damage, 2);
    objects::Step(*p, 5);
    EXPECT_EQ(Sounds(SND_STG_15), 1);
    // After 90 ticks he hops back, facing the hero.
    StepWhile(*p, NUBO_SWING);
    EXPECT_EQ(p->state, NUBO_HOP_BACK);
    EXPECT_EQ(p->onGround, 0);
    EXPECT_EQ(Sounds(SND_METAL_C), 1);
}

TEST_F(NuboPapaTest, ArmourTakesAtMostTwoAHitAndBurstsWithALongerBlink) {
    NuboPapa* p = Papa(1);
    PlaceHero(100, 400);
    EXPECT_EQ(p->TakeHit(5, SOURCE_ENEMY_SHOT), HIT_IGNORED);
    EXPECT_EQ(p->armourPoints, 7);
    EXPECT_EQ(p->TakeHit(5, SOURCE_PLAYER_SHOT), HIT_HURT);
    EXPECT_EQ(p->armourPoints, 5);
    EXPECT_EQ(p->boss.blinkTicks, 30);
    EXPECT_EQ(p->hp, 18); // the armour takes the hits, not the father
    // A hit during the blink changes nothing.
    EXPECT_EQ(p->TakeHit(2, SOURCE_PLAYER_ATTACK), HIT_HURT);
    EXPECT_EQ(p->armourPoints, 5);
    p->boss.blinkTicks = 0;
    p->TakeHit(1, SOURCE_PLAYER_SHOT);
    EXPECT_EQ(p->armourPoints, 4);
    p->boss.blinkTicks = 0;
    p->TakeHit(2, SOURCE_PLAYER_SHOT);
    p->boss.blinkTicks = 0;
    p->vy = -300; // rising when it bursts
    EXPECT_EQ(p->TakeHit(2, SOURCE_PLAYER_SHOT), HIT_HURT);
    // Out of the armour: the small box 14 px in and 41 px down, harmless, knocked back.
    EXPECT_EQ(p->armourPoints, 0);
    EXPECT_EQ(p->inArmour, 0);
    EXPECT_EQ(p->w, 28);
    EXPECT_EQ(p->h, 45);
    EXPECT_EQ(p->x, 256 + 14);
    EXPECT_EQ(p->y, 330 + 41);
    EXPECT_EQ(p->prevX, 256 + 14);
    EXPECT_EQ(p->prevY, 330 + 41);
    EXPECT_EQ(p->contactDamage, 0);
    EXPECT_EQ(p->state, NUBO_FOOT_KNOCKED);
    EXPECT_EQ(p->vy, 0);
    EXPECT_EQ(p->boss.blinkTicks, 45);
    EXPECT_EQ(p->facing, 1);
    EXPECT_EQ(Sounds(SND_CHANGE_OUT), 1);
    EXPECT_EQ(objects::EffectsOf(EFFECT_PUFF), 1);
    EXPECT_EQ(objects::FirstEffectOf(EFFECT_PUFF)->x, 270 + 14);
    EXPECT_EQ(objects::FirstEffectOf(EFFECT_PUFF)->y, 371 + 22);
}

TEST_F(NuboPapaTest, NoHitCountsWhileTheArmourSettlesOrWhileHeClimbsBackIn) {
    NuboPapa* p = Papa();
    Enter(*p, NUBO_ARMOUR_REFORMED);
    EXPECT_EQ(p->TakeHit(2, SOURCE_PLAYER_SHOT), HIT_HURT);
    EXPECT_EQ(p->armourPoints, 7);
    EXPECT_EQ(p->boss.blinkTicks, 0);
    Enter(*p, NUBO_STAND);
    BreakArmour(*p);
    Enter(*p, NUBO_FOOT_REARM);
    const f64 climb = p->climbTicks;
    EXPECT_EQ(p->TakeHit(2, SOURCE_PLAYER_SHOT), HIT_HURT);
    EXPECT_EQ(p->hp, 18);
    EXPECT_EQ(p->climbTicks, climb);
    EXPECT_EQ(p->state, NUBO_FOOT_REARM);
}

TEST_F(NuboPapaTest, OnFootHitsTakeHitPointsAndBringTheArmourBackSooner) {
    NuboPapa* p = Papa();
    PlaceHero(500, 400);
    BreakArmour(*p);
    Enter(*p, NUBO_FOOT_RUN_LEFT);
    p->vy = -200;
    EXPECT_EQ(p->TakeHit(5, SOURCE_PLAYER_SHOT), HIT_HURT);
    EXPECT_EQ(p->hp, 16);
    EXPECT_EQ(p->climbTicks, 160);
    EXPECT_EQ(p->state, NUBO_FOOT_KNOCKED);
    EXPECT_EQ(p->facing, 0); // towards the hero
    EXPECT_EQ(p->boss.blinkTicks, 30);
    EXPECT_EQ(p->vy, 0);
    EXPECT_EQ(p->contactDamage, 0);
    // Knocked away from the hero at 70 px/s.
    p->boss.blinkTicks = 0;
    objects::Step(*p);
    EXPECT_EQ(p->vx, -70);
}

TEST_F(NuboPapaTest, TheArmourComesBackAfterItsClimbAndSettlesBeforeTheNextDecision) {
    NuboPapa* p = Papa();
    PlaceHero(100, 400);
    BreakArmour(*p);
    Enter(*p, NUBO_FOOT_CORNERED);
    PlaceHero(600, 400); // far away: he stays cornered
    p->climbTicks = 420;
    objects::Step(*p);
    EXPECT_EQ(p->state, NUBO_FOOT_REARM);
    EXPECT_EQ(p->climbTicks, 0);
    const f64 footX = p->x, footY = p->y;
    // 100 ticks still, then the armour around him: 56 x 86, 14 px left and 41 px up.
    EXPECT_EQ(StepWhile(*p, NUBO_FOOT_REARM), 107);
    EXPECT_EQ(p->inArmour, 1);
    EXPECT_EQ(p->state, NUBO_ARMOUR_REFORMED);
    EXPECT_EQ(p->w, 56);
    EXPECT_EQ(p->h, 86);
    EXPECT_EQ(p->x, footX - 14);
    EXPECT_EQ(p->y, footY - 41);
    EXPECT_EQ(p->armourPoints, 7);
    EXPECT_EQ(p->contactDamage, 2);
    EXPECT_EQ(Sounds(SND_RPG_05), 1);
    // 40 ticks of settling, then the decision's pause already 15 ticks in.
    EXPECT_EQ(StepWhile(*p, NUBO_ARMOUR_REFORMED), 43);
    EXPECT_EQ(p->state, NUBO_DECIDE);
    EXPECT_EQ(p->stateTicks, 15);
}

TEST_F(NuboPapaTest, TheDecisionFollowsItsChainOfRolls) {
    struct Case {
        const char* name;
        u32 highest; // 41: the rematch, spears always allowed
        i32 hp;
        bool heroOnHim;
        f64 dx;
        std::map<i32, f64> expected;
    };
    // Worked out from the chain: 3/4 slam when stood on; spears 18 %; then 32 %, 29 %, 26 %, 50 %.
    const Case cases[] = {
        {"stood on, close",
         0,
         18,
         true,
         0,
         {{NUBO_JUMP_SLAM, 0.83}, {NUBO_HOP_BACK, 0.0493}, {NUBO_LEAP, 0.0314}, {NUBO_SUMMON, 0.0893}}},
        {"rematch, far",
         41,
         24,
         false,
         300,
         {{NUBO_SPEAR_THROW, 0.18},
          {NUBO_CHARGE, 0.2624},
          {NUBO_HOP_FORWARD, 0.1617},
          {NUBO_LEAP, 0.1029},
          {NUBO_PILLAR, 0.1465},
          {NUBO_SUMMON, 0.1465}}},
        {"first fight, middle",
         0,
         18,
         false,
         200,
         {{NUBO_CHARGE, 0.16},
          {NUBO_JUMP_SLAM, 0.16},
          {NUBO_SUMMON, 0.3758},
          {NUBO_LEAP, 0.1255},
          {NUBO_PILLAR, 0.1786}}},
        {"first fight, weak, near",
         0,
         7,
         false,
         100,
         {{NUBO_SPEAR_THROW, 0.18},
          {NUBO_JUMP_SLAM, 0.2624},
          {NUBO_HOP_BACK, 0.1617},
          {NUBO_LEAP, 0.1029},
          {NUBO_SUMMON, 0.2930}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_highestStage = c.highest;
        NuboPapa* p = Papa();
        p->hp = c.hp;
        const f64 decidePause = c.highest >= 41 ? 5 : 35;
        std::map<i32, int> chosen;
        constexpr int TRIALS = 6000;
        for (int i = 0; i < TRIALS; ++i) {
            p->x = p->prevX = 256;
            p->y = p->prevY = 330;
            p->vy = 200;
            p->onGround = 1;
            g_standingOnSlot = c.heroOnHim ? SLOT : -1;
            PlaceHero(284 - c.dx, 300);
            Enter(*p, NUBO_DECIDE, decidePause);
            objects::Step(*p);
            chosen[p->state] += 1;
            ASSERT_EQ(p->facing, c.dx > 0 ? 1 : c.dx < 0 ? 0 : 1);
        }
        EXPECT_EQ(chosen.size(), c.expected.size());
        for (const auto& [state, share] : c.expected)
            EXPECT_NEAR(chosen[state] / f64(TRIALS), share, 0.02) << "state " << state;
    }
}

TEST_F(NuboPapaTest, TheSlamJumpsHighAndStrikesOnLanding) {
    NuboPapa* p = Papa();
    PlaceHero(100, 400);
    Enter(*p, NUBO_DECIDE, 35);
    g_standingOnSlot = SLOT;
    // Rolls until the slam comes.
    for (int i = 0; i < 20 && p->state != NUBO_JUMP_SLAM; ++i) {
        p->y = p->prevY = 330;
        p->onGround = 1;
        Enter(*p, NUBO_DECIDE, 35);
        objects::Step(*p);
    }
    ASSERT_EQ(p->state, NUBO_JUMP_SLAM);
    EXPECT_LE(p->vy, -750 + 1350.0 / 64);
    EXPECT_GE(p->vy, -780);
    EXPECT_EQ(p->vx, -70); // forward in the air
    const int strikes = Sounds(SND_STG_15);
    for (int i = 0; i < 400 && p->slamTicks == 0; ++i) objects::Step(*p);
    EXPECT_EQ(Sounds(SND_STG_15), strikes + 1);
    EXPECT_EQ(p->onGround, 1);
    StepWhile(*p, NUBO_JUMP_SLAM);
    EXPECT_EQ(p->state, NUBO_HOP_BACK);
    EXPECT_EQ(p->slamTicks, 0);
}

TEST_F(NuboPapaTest, TheOrbFanHoversAndSwingsItsOrbsWithinItsBounds) {
    ProbeShots(SHOT_PAPA_ORB);
    NuboPapa* p = Papa(1);
    p->y = p->prevY = 100;
    p->onGround = 0;
    p->vy = -100;
    Enter(*p, NUBO_ORB_FAN);
    for (int i = 0; i < 160; ++i) objects::Step(*p); // 150 ticks: the sound, no orb yet
    EXPECT_EQ(Sounds(SND_RPG_20), 1);
    EXPECT_EQ(ShotsAsked(SHOT_PAPA_ORB), 0);
    EXPECT_NEAR(p->vy, 0, 1e-9); // hovering: the speed decays to 0
    EXPECT_LT(p->y, 100);
    StepWhile(*p, NUBO_ORB_FAN);
    EXPECT_EQ(p->state, NUBO_DESCEND);
    // One orb every 4 ticks from 150 to 300, at 650 px/s forward and down, from before his arm.
    ASSERT_EQ(ShotsAsked(SHOT_PAPA_ORB), 38);
    for (const ShotAsked& s : g_shotsAsked) {
        EXPECT_NEAR(std::hypot(s.vx, s.vy), 650, 1e-6);
        EXPECT_LT(s.vx, 0);
        EXPECT_GT(Angle(s), 0.45);
        EXPECT_LT(Angle(s), 1.55);
    }
    EXPECT_EQ(p->orbAngle, 0.85);
    EXPECT_EQ(p->orbSpin, 0);
}

TEST_F(NuboPapaTest, TheOrbFanTurnsBackAtItsBounds) {
    ProbeShots(SHOT_PAPA_ORB);
    NuboPapa* p = Papa(0);
    p->y = p->prevY = 100;
    p->onGround = 0;
    const struct {
        f64 angle;
        u8 turnBefore, turnAfter;
    } cases[] = {{0.6, 0, 1}, {1.4, 1, 0}, {1.0, 1, 1}};
    for (const auto& c : cases) {
        Enter(*p, NUBO_ORB_FAN, 160);
        p->stepCount = 2; // the third orb is due now: no random toggle on it
        p->orbAngle = c.angle;
        p->orbTurn = c.turnBefore;
        g_shotsAsked.clear();
        objects::Step(*p);
        ASSERT_EQ(ShotsAsked(SHOT_PAPA_ORB), 1);
        EXPECT_EQ(p->orbTurn, c.turnAfter) << c.angle;
        EXPECT_EQ(g_shotsAsked[0].x, i32(p->x) + 128);
        EXPECT_NEAR(Angle(g_shotsAsked[0]), c.angle, 1e-9);
        EXPECT_GT(g_shotsAsked[0].vx, 0);
    }
}

TEST_F(NuboPapaTest, SpearsRiseFromHimThenFallFortyEightTicksAfterEachMark) {
    ProbeShots(SHOT_SPEAR);
    NuboPapa* p = Papa(1);
    Enter(*p, NUBO_SPEAR_THROW);
    StepWhile(*p, NUBO_SPEAR_THROW);
    ASSERT_EQ(ShotsAsked(SHOT_SPEAR), 8);
    for (const ShotAsked& s : g_shotsAsked) {
        EXPECT_EQ(s.vy, -1000);
        EXPECT_GE(s.x, 256 + 6);
        EXPECT_LE(s.x, 256 + 28);
        EXPECT_GE(s.y, 330 - 210);
        EXPECT_LE(s.y, 330 - 198);
    }
    ASSERT_EQ(p->state, NUBO_SPEAR_RAIN);
    g_shotsAsked.clear();
    int markPass[NUBO_SPEAR_MARKS];
    int pass = 0, lastMark = 0;
    while (p->state == NUBO_SPEAR_RAIN && pass < 1000) {
        const int before = p->stepCount;
        const size_t shots = g_shotsAsked.size();
        objects::Step(*p);
        ++pass;
        if (p->stepCount > before) {
            markPass[before] = lastMark = pass;
            EXPECT_EQ(p->markX[before] % 16, 0);
            EXPECT_GE(p->markX[before], 48);
            EXPECT_LE(p->markX[before], 592);
        }
        for (size_t i = shots; i < g_shotsAsked.size(); ++i) {
            const ShotAsked& s = g_shotsAsked[i];
            EXPECT_EQ(s.y, 0);
            EXPECT_EQ(s.vy, 1000);
            int k = 0;
            while (k < NUBO_SPEAR_MARKS && !(p->markX[k] == s.x && pass - markPass[k] == 51)) ++k;
            EXPECT_LT(k, NUBO_SPEAR_MARKS) << "a spear at x " << s.x << " on pass " << pass;
        }
    }
    EXPECT_EQ(ShotsAsked(SHOT_SPEAR), 8);
    EXPECT_EQ(objects::EffectsOf(EFFECT_NUBO_PAPA), 8);
    for (const Effect& e : g_effects) {
        if (e.type == EFFECT_NUBO_PAPA) {
            EXPECT_EQ(e.y, 416);
        }
    }
    EXPECT_EQ(p->state, NUBO_DECIDE);
    // The first fight's rain ends 100 ticks after the last mark's count restarted.
    EXPECT_GE(pass - lastMark, int(100 / TICKS_PER_PASS) + 12);
}

TEST_F(NuboPapaTest, OnFootHeRunsFromTheHeroAndIsCorneredAtTheWall) {
    NuboPapa* p = Papa();
    PlaceHero(100, 400);
    BreakArmour(*p);
    Enter(*p, NUBO_FOOT_RUN_RIGHT);
    for (int i = 0; i < 400 && p->state == NUBO_FOOT_RUN_RIGHT; ++i) objects::Step(*p);
    EXPECT_EQ(p->state, NUBO_FOOT_CORNERED);
    EXPECT_GE(p->x + p->w / 2, 580);
    EXPECT_LE(p->x + p->w, 608); // the area's wall
    // Cornered he faces the hero; the hero coming close sends him running back left.
    objects::Step(*p);
    EXPECT_EQ(p->facing, 1);
    PlaceHero(p->x + p->w / 2 - 40, 400);
    objects::Step(*p);
    EXPECT_EQ(p->state, NUBO_FOOT_RUN_LEFT);
}

TEST_F(NuboPapaTest, CorneredHeBrakesThenStopsWithinFiftyEitherWayBoundsIncluded) {
    NuboPapa* p = Papa();
    PlaceHero(100, 400);
    BreakArmour(*p);
    PlaceHero(600, 400); // far away: he stays cornered
    // 700 px/s² over 1/64 s brakes by 10.9375; what is then within -50 .. 50 is 0.
    const struct {
        f64 vx, after;
    } cases[] = {{60.9375, 0}, {-60.9375, 0}, {61, 50.0625}, {-61, -50.0625}, {40, 0}};
    for (const auto& c : cases) {
        Enter(*p, NUBO_FOOT_CORNERED);
        p->vx = c.vx;
        objects::Step(*p);
        ASSERT_EQ(p->state, NUBO_FOOT_CORNERED);
        EXPECT_EQ(p->vx, c.after) << c.vx;
    }
}

TEST_F(NuboPapaTest, SendsAHologramSphereEverySoOften) {
    ProbeActors();
    NuboPapa* p = Papa();
    p->sphereTicks = 1;
    objects::Step(*p);
    objects::Step(*p);
    ASSERT_EQ(g_actorsAsked.size(), 1u);
    EXPECT_EQ(g_actorsAsked[0].code, OBJ_SUMMONED_HOLOGRAM_SPHERE);
    EXPECT_EQ(g_actorsAsked[0].x, -40);
    EXPECT_EQ(g_actorsAsked[0].y, -40);
    EXPECT_GE(p->sphereTicks, 700 - 2);
    EXPECT_LE(p->sphereTicks, 1600);
}

// The last hit on foot: the fight is won, the music stops at once and he falls down.
NuboPapa* BeatOnFoot(NuboPapa* p) {
    p->inArmour = 0;
    p->w = 28;
    p->h = 45;
    p->x = p->prevX = 270;
    p->y = p->prevY = 250; // in the air
    p->onGround = 0;
    p->contactDamage = 0;
    p->state = NUBO_FOOT_RUN_LEFT;
    p->hp = 1;
    EXPECT_EQ(p->TakeHit(1, SOURCE_PLAYER_SHOT), HIT_DESTROYED);
    return p;
}

TEST_F(NuboPapaTest, TheFirstDefeatSighsThenSetsTheFatherFlagWithoutTheVictoryMusic) {
    g_stage = 41;
    g_highestStage = 40;
    PlayMusic(MUSIC_BOSS2);
    const u32 score = g_score;
    NuboPapa* p = BeatOnFoot(Papa());
    EXPECT_EQ(g_score, score + 10000);
    EXPECT_EQ(g_bossDefeated, 1);
    EXPECT_EQ(p->boss.beaten, 1);
    EXPECT_EQ(p->contactKind, CONTACT_NONE);
    EXPECT_EQ(g_currentMusic, u32(MUSIC_NONE));
    EXPECT_EQ(Sounds(SND_BURST_D), 1);
    EXPECT_EQ(p->TakeHit(2, SOURCE_PLAYER_SHOT), HIT_IGNORED);
    EXPECT_EQ(g_score, score + 10000);
    int firstSigh = 0, flagPass = 0;
    for (int pass = 1; pass <= 700 && !g_stageCleared; ++pass) {
        const int sighs = Sounds(SND_DOWN);
        objects::Step(*p);
        if (!firstSigh && Sounds(SND_DOWN) > sighs) firstSigh = pass;
        if (!flagPass && g_fatherDefeated) flagPass = pass;
    }
    EXPECT_EQ(firstSigh, 107); // over 100 ticks
    EXPECT_EQ(flagPass, 609);  // over 570 ticks
    // Every 65 passes from 107 until the clear; the frozen stage runs no further pass after it.
    EXPECT_EQ(Sounds(SND_DOWN), 8);
    EXPECT_EQ(p->onGround, 1); // he fell to the floor
    EXPECT_NEAR(p->y + p->h, 416, 1);
    EXPECT_EQ(g_stageCleared, 1);
    EXPECT_EQ(g_highestStage, 41u);
    EXPECT_EQ(g_stage, 42u);
    EXPECT_EQ(g_currentMusic, u32(MUSIC_NONE));
}

TEST_F(NuboPapaTest, TheBeatenFatherMovesByHisFallSpeedOnTheGroundToo) {
    // On the ground vy := 200 and y += 1, in the air vy += 1200 dt (at most 1300); then, after
    // either, y += vy dt. Here he counts as on the ground with nothing under him, so nothing stops him.
    NuboPapa* p = BeatOnFoot(Papa());
    p->onGround = 1;
    objects::Step(*p);
    EXPECT_EQ(p->vy, 200);
    EXPECT_DOUBLE_EQ(p->y, 250 + 1 + 200 * DT); // 254.125
    EXPECT_EQ(p->onGround, 0);
    objects::Step(*p);
    EXPECT_DOUBLE_EQ(p->vy, 200 + 1200 * DT);                 // 218.75
    EXPECT_DOUBLE_EQ(p->y, 250 + 1 + 200 * DT + 218.75 * DT); // 257.54296875
}

TEST_F(NuboPapaTest, TheRematchEndsWithTheVictoryMusicAfterNinetyFiveTicks) {
    g_stage = 41;
    g_highestStage = 41;
    NuboPapa* p = BeatOnFoot(Papa());
    int clearPass = 0;
    for (int pass = 1; pass <= 300 && !clearPass; ++pass) {
        objects::Step(*p);
        if (g_stageCleared) clearPass = pass;
    }
    EXPECT_EQ(clearPass, 102); // over 95 ticks
    EXPECT_EQ(g_currentMusic, u32(MUSIC_VICTORY));
    EXPECT_EQ(g_stage, 41u);
    EXPECT_EQ(g_highestStage, 41u);
    EXPECT_EQ(g_fatherDefeated, 0);
    EXPECT_EQ(Sounds(SND_DOWN), 0);
}

TEST_F(NuboPapaTest, ARematchWhileTheFatherFlagStandsDoesNotClear) {
    g_stage = 41;
    g_highestStage = 41;
    g_fatherDefeated = 1;
    NuboPapa* p = BeatOnFoot(Papa());
    objects::Step(*p, 200);
    EXPECT_EQ(g_stageCleared, 0);
}

} // namespace
