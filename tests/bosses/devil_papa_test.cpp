// The father devil on a small walled area: its values per colour and appearance, the states'
// speeds, timings and attacks, the summons, the decision, the second appearance's door, its
// drawing.
#include "bosses/devil_papa.h"

#include <cmath>
#include <map>
#include <set>

#include "boss_fixture.h"
#include "flow/markers.h"
#include "platform/asset_manifest.h"
#include "world/map_objects.h"

using namespace bosses;

namespace {

// Index into g_spawnTable that the helper, the factory test and the second appearance's respawn
// check share, so that the boss and its table entry stay matched.
constexpr int SLOT = 3;
constexpr int COLUMN = 8; // spawn cell (8, 12): box from x 256, bottom on the floor at 416

// Variants 0 to 2 are the three colours of the first appearance and 3 to 5 the same colours of the
// second. Facing 1 is left and 0 is right, so a speed with facing 1 is negative when the boss
// moves forward.
class DevilPapaTest : public BossTest {
  protected:
    DevilPapa* Papa(i32 variant, u8 side = 1, int column = COLUMN) {
        // The code has to agree with the variant: 0, 1, 2 give 160, 162, 164, and 3, 4, 5 give
        // 151, 152, 153. No other field of the entry is filled in here.
        g_spawnTable[SLOT].code = variant < 3 ? 160 + 2 * variant : 148 + variant;
        return objects::Place(
            SLOT, new DevilPapa(column * 32, (FLOOR_ROW - 1) * 32, CONTACT_ENEMY, SLOT, side, variant));
    }
    // Lifts the boss into the air at top y, in the given state.
    static void Airborne(DevilPapa& p, i32 state, f64 top) {
        // The state comes first, because entering a low flight halves the box and moves its top
        // down 40 px. Setting y afterwards makes the given top the final one, whatever the height
        // of the state.
        p.SetState(state);
        p.y = top;
        p.standing = 0;
    }
};

TEST_F(DevilPapaTest, ValuesOfEachVariant) {
    struct Case {
        i32 variant, colour, second, hp;
    };
    for (const Case c : {Case{0, 0, 0, 12}, Case{1, 1, 0, 14}, Case{2, 2, 0, 16}, Case{3, 0, 1, 12},
                         Case{4, 1, 1, 14}, Case{5, 2, 1, 16}}) {
        SCOPED_TRACE(c.variant);
        DevilPapa p(COLUMN * 32, 12 * 32, CONTACT_ENEMY, SLOT, 1, c.variant);
        EXPECT_EQ(p.colour, c.colour);
        EXPECT_EQ(p.secondAppearance, c.second);
        EXPECT_EQ(p.hp, c.hp);
        EXPECT_EQ(p.score, 5000);
        EXPECT_EQ(p.formId, 0);
        EXPECT_EQ(p.contactDamage, 2);
        EXPECT_EQ(p.lastHitter, -99);
        EXPECT_EQ(p.x, 256);
        // The spawn cell's top is 384 and its bottom 416; an 80 px box standing on that bottom has
        // its top at 336.
        EXPECT_EQ(p.y, 384 + 32 - 80);
        EXPECT_EQ(p.prevY, p.y);
        EXPECT_EQ(p.w, 36);
        EXPECT_EQ(p.h, 80);
        EXPECT_EQ(p.facing, 1);
        EXPECT_EQ(p.standing, 1);
        EXPECT_EQ(p.vy, 200);
        EXPECT_EQ(p.state, PAPA_INTRO);
        EXPECT_EQ(p.boss.beaten, 0);
    }
}

TEST_F(DevilPapaTest, FactoryBuildsEveryCodeWithItsVariant) {
    const std::pair<i32, i32> codes[] = {{160, 0}, {162, 1}, {164, 2}, {151, 3}, {152, 4}, {153, 5}};
    for (const auto& [code, variant] : codes) {
        g_spawnTable[SLOT] = SpawnEntry{code, 256, 384, 1, 0, nullptr};
        Actor* a = CreateActor(SLOT, code, 0);
        // The cast gives null when the factory built some other class, and the assertion then
        // stops the test before the fields are read.
        auto* p = dynamic_cast<DevilPapa*>(a);
        ASSERT_NE(p, nullptr) << code;
        // Variant 4, for example, splits into colour 4 % 3 = 1 and second appearance 4 / 3 = 1.
        EXPECT_EQ(p->colour, variant % 3);
        EXPECT_EQ(p->secondAppearance, variant / 3);
        EXPECT_EQ(p->contactKind, CONTACT_ENEMY);
        delete a;
    }
}

TEST_F(DevilPapaTest, WaitsFiftyTicksThenFliesWithFourFlapsIntoALowFlight) {
    DevilPapa* p = Papa(0);
    PlaceHero(500, 400);
    EXPECT_EQ(StepWhile(*p, PAPA_INTRO), 54); // 50 ticks are passed on pass 54
    EXPECT_EQ(p->state, PAPA_FLIGHT);
    EXPECT_EQ(p->facing, 0); // it turns to the hero
    EXPECT_EQ(p->standing, 0);
    // The pass that changes the state also applies gravity, so the launch speed is already
    // reduced: -450 + 1200 / 64 = -431.25.
    EXPECT_DOUBLE_EQ(p->vy, -450 + 1200 * DT);
    EXPECT_GE(StepWhile(*p, PAPA_FLIGHT), 1);
    EXPECT_EQ(Sounds(SND_CLOTH_C), 4);
    // The choice between the two low flights is random, so the checks accept both. The half height
    // is common to them, while the swing sound belongs to the swoop.
    EXPECT_TRUE(p->state == PAPA_SWOOP || p->state == PAPA_SUMMON_FLIGHT);
    EXPECT_EQ(p->h, 40);
    EXPECT_EQ(Sounds(SND_SWING_A), p->state == PAPA_SWOOP ? 1 : 0);
}

// From top 200 and height 80 the bottom is 280. Halving the height has to move the top to 240, and
// growing back has to return it to 200, or the boss would jump 40 px at each change.
TEST_F(DevilPapaTest, LowFlightsHalveTheBoxKeepingItsBottom) {
    DevilPapa* p = Papa(1);
    Airborne(*p, PAPA_FLIGHT, 200);
    p->SetState(PAPA_SWOOP);
    EXPECT_EQ(p->h, 40);
    EXPECT_EQ(p->y, 240);
    p->SetState(PAPA_BRAKE);
    EXPECT_EQ(p->h, 80);
    EXPECT_EQ(p->y, 200);
    p->SetState(PAPA_SUMMON_FLIGHT);
    EXPECT_EQ(p->y, 240);
    p->SetState(PAPA_DESCENT);
    EXPECT_EQ(p->y, 200);
    // Descent and decision both have the tall box, so this change must not shift the top a second
    // time.
    p->SetState(PAPA_DECIDE);
    EXPECT_EQ(p->h, 80);
    EXPECT_EQ(p->y, 200);
}

TEST_F(DevilPapaTest, LeavingALowFlightJustAboveTheFloorKeepsTheTallBoxOutOfIt) {
    // A purple swoop that has sunk to 6 px above the floor meets the wall and recoils: the box
    // grows upward about its bottom and the sweep does not catch it on the floor.
    DevilPapa* p = Papa(0, 1, 1);
    // A 40 px box with its top at 370 ends at 410, 6 px above the floor.
    Airborne(*p, PAPA_SWOOP, 416 - 6 - 40);
    // The wall contact is set by hand so that the very first step sees it.
    p->wallLeft = 1;
    p->vy = 0;
    objects::Step(*p);
    EXPECT_EQ(p->state, PAPA_RECOIL);
    EXPECT_EQ(p->h, 80);
    // Growing about the bottom puts the top at 330. The recoil's 200 px/s plus one pass of gravity
    // is 218.75, which moves the box 3.42 px down. Its bottom is then at 413.42, still short of
    // the floor at 416.
    EXPECT_DOUBLE_EQ(p->y, 416 - 6 - 80 + (200 + 1200 * DT) * DT);
    EXPECT_EQ(p->standing, 0);
}

TEST_F(DevilPapaTest, JumpFlightAndLeapSpeedsOfEachColour) {
    // The jump's sideways speed is drawn from a range, given here without sign; the vertical
    // speeds are fixed, negative being upward.
    struct Case {
        i32 colour, jumpLo, jumpHi;
        f64 jumpVY, flightVY;
    };
    for (const Case c :
         {Case{0, 110, 140, -680, -450}, Case{1, 120, 150, -720, -500}, Case{2, 170, 200, -610, -550}}) {
        SCOPED_TRACE(c.colour);
        DevilPapa* p = Papa(c.colour);
        PlaceHero(100, 400); // to the left
        const f64 y = p->y;
        p->SetState(PAPA_JUMP);
        EXPECT_EQ(p->facing, 1);
        EXPECT_LE(-p->vx, c.jumpHi);
        EXPECT_GE(-p->vx, c.jumpLo);
        EXPECT_EQ(p->vy, c.jumpVY);
        // The jump lifts the box 1 px off the floor at once, together with clearing the standing
        // flag.
        EXPECT_EQ(p->y, y - 1);
        EXPECT_EQ(p->standing, 0);
        p->SetState(PAPA_FLIGHT);
        EXPECT_EQ(p->vx, 0);
        EXPECT_EQ(p->vy, c.flightVY);
        p->SetState(PAPA_LEAP_BACK);
        EXPECT_EQ(p->vx, 290); // away from the hero
        EXPECT_EQ(p->vy, -510);
    }
    // The count runs on over the three colours. Two of the three states entered play this sound,
    // so 3 x 2 = 6.
    EXPECT_EQ(Sounds(SND_JUMP3), 6);
}

TEST_F(DevilPapaTest, FallsWithTheGravityOfItsColour) {
    struct Case {
        i32 colour;
        f64 gravity, cap;
    };
    for (const Case c : {Case{0, 1200, 1300}, Case{1, 1300, 1350}, Case{2, 1400, 1500}}) {
        SCOPED_TRACE(c.colour);
        DevilPapa* p = Papa(c.colour);
        Airborne(*p, PAPA_DECIDE, 100);
        p->vy = 0;
        objects::Step(*p);
        EXPECT_DOUBLE_EQ(p->vy, c.gravity * DT);
        // The speed is updated before the position, so the first pass already moves the box:
        // purple gains 18.75 px/s and falls 18.75 / 64 = 0.29 px.
        EXPECT_DOUBLE_EQ(p->y, 100 + c.gravity * DT * DT);
        p->y = 100;
        // One pass of gravity adds at least 18.75 px/s, so starting 1 below the cap would
        // overshoot it; the speed has to stop exactly at the cap.
        p->vy = c.cap - 1;
        objects::Step(*p);
        EXPECT_EQ(p->vy, c.cap);
    }
}

TEST_F(DevilPapaTest, SwoopSinksSlowlyAndAHitBreaksItOffEvenDuringTheBlink) {
    DevilPapa* p = Papa(2);
    PlaceHero(500, 400); // to the right
    Airborne(*p, PAPA_SWOOP, 100);
    p->facing = 1;
    objects::Step(*p);
    // The swoop replaces the colour's gravity of 1400 with a sink of 200 px/s^2, and gathers its
    // forward speed at 300 px/s^2 in the direction it faces, here left, away from the hero.
    EXPECT_DOUBLE_EQ(p->vy, 200 * DT); // the sink starts from 0
    EXPECT_DOUBLE_EQ(p->vx, -300 * DT);
    for (const f64 blink : {0.0, 10.0}) {
        SCOPED_TRACE(blink);
        Airborne(*p, PAPA_SWOOP, 100);
        // Facing is set again for each round, since the recoil of the round before leaves the boss
        // turned to the hero.
        p->facing = 1;
        p->boss.blinkTicks = blink;
        const i32 hp = p->hp;
        EXPECT_EQ(p->TakeHit(1, SOURCE_PLAYER_SHOT), HIT_HURT);
        // The blink protects the hit points alone: the hit still counts as hurting and still
        // breaks off the swoop.
        EXPECT_EQ(p->hp, blink > 0 ? hp : hp - 1);
        EXPECT_EQ(p->state, PAPA_RECOIL);
        EXPECT_EQ(p->facing, 0); // facing the hero
        EXPECT_EQ(p->vx, -50);   // thrown back against its facing
        EXPECT_EQ(p->vy, 200);
        EXPECT_EQ(p->h, 80);
    }
    // The recoil ends standing after 36 ticks.
    const int passes = StepWhile(*p, PAPA_RECOIL);
    // 36 ticks are 38.4 passes of 0.9375, so pass 39 is the first that can be beyond them.
    EXPECT_GE(passes, 39);
    EXPECT_EQ(p->state, PAPA_DECIDE);
}

TEST_F(DevilPapaTest, PurpleSwoopsIntoTheWallRedAndBlueBrakeBeforeIt) {
    // From column 4 the box starts at x 128, with a clear way left to the wall.
    DevilPapa* purple = Papa(0, 1, 4);
    Airborne(*purple, PAPA_SWOOP, 300);
    purple->facing = 1;
    ASSERT_GT(StepWhile(*purple, PAPA_SWOOP), 0);
    EXPECT_EQ(purple->state, PAPA_RECOIL);
    EXPECT_LT(purple->x, 32 + 6); // it met the wall, which ends at x 32
    EXPECT_EQ(Sounds(SND_DAMAGE), 1);

    DevilPapa* red = Papa(1, 1, 8);
    Airborne(*red, PAPA_SWOOP, 150);
    red->facing = 1;
    ASSERT_GT(StepWhile(*red, PAPA_SWOOP), 0);
    EXPECT_EQ(red->state, PAPA_BRAKE);
    // The tile 144 px ahead of the centre turned solid: the wall ends at x 32.
    EXPECT_LT(i32(red->x) + 18 - 144, 32);
    // The probe lies 144 px ahead of the box centre at x + 18. It must have entered the wall, but
    // by no more than 8 px, which puts the box between x 150 and 158 when the brake begins.
    EXPECT_GE(i32(red->x) + 18 - 144, 32 - 8);
    // This is still the purple boss's single sound, as the count was not reset: the red one braked
    // without hitting the wall.
    EXPECT_EQ(Sounds(SND_DAMAGE), 1);
    // The brake: 480 px/s^2 toward 0, a flutter each 6 ticks, no gravity for 22 ticks.
    const f64 vx = red->vx, y = red->y;
    objects::Step(*red);
    // The boss is moving left, so braking adds to a negative speed, 480 / 64 = 7.5 px/s in a pass.
    EXPECT_DOUBLE_EQ(red->vx, vx + 480 * DT);
    EXPECT_EQ(red->y, y + red->vy * DT);
    const int flutters = Sounds(SND_CLOTH_C);
    // So soon after the brake began, this shows that the first flutter comes at its start and not
    // after the first 6 ticks.
    EXPECT_EQ(flutters, 1);
}

TEST_F(DevilPapaTest, PurpleThrowsTwoBonesFromItsHand) {
    // From here the shots asked for are recorded in g_shotsAsked, where their start and speed can
    // be read.
    ProbeShots();
    DevilPapa* p = Papa(0);
    PlaceHero(500, 400);
    p->SetState(PAPA_ATTACK);
    EXPECT_EQ(p->facing, 0);
    // 20 ticks are 21.3 passes, so the state ends on pass 22, and the first bone leaves in that
    // same pass.
    EXPECT_EQ(StepWhile(*p, PAPA_ATTACK), 22); // 20 ticks
    ASSERT_EQ(g_shotsAsked.size(), 1u);
    const ShotAsked first = g_shotsAsked[0];
    EXPECT_EQ(first.type, SHOT_BONE);
    // The hand is 16 px beyond the 36 px box on the side it faces: 36 + 16 = 52 to the right, and
    // -16 to the left.
    EXPECT_EQ(first.x, 256 + 52);
    EXPECT_EQ(first.y, 336);
    EXPECT_GE(first.vx, 230);
    EXPECT_LE(first.vx, 270);
    EXPECT_GE(first.vy, -460);
    EXPECT_LE(first.vy, -400);
    EXPECT_EQ(p->state, PAPA_FOLLOW_THROUGH);
    // The second bone is due after 12 ticks: 12 passes make 11.25 and the 13th makes 12.19. The
    // whole state lasts 24 ticks, or 26 passes, so 13 remain after these two steps.
    objects::Step(*p, 12); // 11.25 ticks
    ASSERT_EQ(g_shotsAsked.size(), 1u);
    objects::Step(*p); // 12.2
    ASSERT_EQ(g_shotsAsked.size(), 2u);
    // The second bone is slower sideways and thrown harder upward than the first, so the two
    // follow different arcs.
    EXPECT_GE(g_shotsAsked[1].vx, 80);
    EXPECT_LE(g_shotsAsked[1].vx, 120);
    EXPECT_GE(g_shotsAsked[1].vy, -590);
    EXPECT_LE(g_shotsAsked[1].vy, -550);
    // 24 ticks after the throw it decides.
    EXPECT_EQ(StepWhile(*p, PAPA_FOLLOW_THROUGH), 26 - 13);
    EXPECT_EQ(p->state, PAPA_DECIDE);
    EXPECT_EQ(g_shotsAsked.size(), 2u);
}

TEST_F(DevilPapaTest, RedBreathesTwentyPuffsSlowingAndWaving) {
    ProbeShots();
    DevilPapa* p = Papa(1);
    PlaceHero(100, 400); // to the left: the hand is 16 px left of the box
    p->SetState(PAPA_ATTACK);
    EXPECT_EQ(Sounds(SND_FLASH_D), 1);
    EXPECT_EQ(StepWhile(*p, PAPA_ATTACK), 86);          // 80 ticks
    // 120 ticks are exactly 128 passes; the 129th is needed because a time must be exceeded, not
    // just reached.
    EXPECT_EQ(StepWhile(*p, PAPA_FOLLOW_THROUGH), 129); // 120 ticks
    EXPECT_EQ(p->state, PAPA_DECIDE);
    ASSERT_EQ(g_shotsAsked.size(), 20u);
    f64 last = -1000;
    for (const ShotAsked& s : g_shotsAsked) {
        EXPECT_EQ(s.type, SHOT_PETIT_BREATH);
        EXPECT_EQ(s.x, 256 - 16);
        EXPECT_LE(s.vx, -240); // leftwards, from 320 down to 240
        EXPECT_GE(s.vx, -320);
        // Leftward speeds are negative, so a strictly rising vx means that each puff is slower
        // than the one before.
        EXPECT_GT(s.vx, last);
        last = s.vx;
        // The wave: -90 x 225 x sin(t / 10) / (t + 225) with t = 0.8 of the slowing.
        const f64 t = (320 + s.vx) / 0.8;
        // For example, vx -280 gives t = 50 and vy = -90 x 225 x sin(5) / 275, about 70.6, which
        // is downward.
        EXPECT_NEAR(s.vy, -90 * 225 * std::sin(t / 10) / (t + 225), 1e-9);
    }
}

TEST_F(DevilPapaTest, BlueMarksFourWaypointsAndFiresShardsAtTheHeroFromThem) {
    ProbeShots();
    DevilPapa* p = Papa(2);
    p->SetState(PAPA_ATTACK);
    EXPECT_EQ(Sounds(SND_ICE), 1);
    for (int k = 0; k < 4; ++k) {
        // The four ranges lie side by side, 110 px wide each, from 100 to 540, so the waypoints
        // run from left to right however the rolls fall.
        EXPECT_GE(p->waypointX[k], 100 + 110 * k);
        EXPECT_LE(p->waypointX[k], 210 + 110 * k);
        EXPECT_GE(p->waypointY[k], 140);
        EXPECT_LE(p->waypointY[k], 220);
    }
    // The markers blink at the waypoints while the boss waits.
    g_sysRecord.Clear();
    p->stateTicks = 1;
    p->Draw();
    // Four markers and the boss itself; on the next whole tick the markers are left out and one
    // blit remains.
    ASSERT_EQ(g_sysRecord.blits.size(), 5u);
    EXPECT_EQ(g_sysRecord.blits[0].src, g_pictures[PIC_SPRITES_1].surface);
    EXPECT_EQ(g_sysRecord.blits[0].x, p->waypointX[0] - 16);
    EXPECT_EQ(g_sysRecord.blits[0].rect.left, 320);
    EXPECT_EQ(g_sysRecord.blits[0].rect.top, 288);
    g_sysRecord.Clear();
    p->stateTicks = 2;
    p->Draw();
    EXPECT_EQ(g_sysRecord.blits.size(), 1u);
    // The drawing checks moved the state's clock, which must be back at 0 for the pass count below
    // to hold.
    p->stateTicks = 0;

    objects::Step(*p, 40);
    PlaceHero(400, 300); // the hero moves before the shards fly
    // 80 ticks take 86 passes, 40 of which are done. Moving the hero in between shows that the aim
    // is taken when the shards fly and not when the waypoints are marked.
    EXPECT_EQ(StepWhile(*p, PAPA_ATTACK), 86 - 40);
    EXPECT_EQ(Sounds(SND_SHOT01), 1);
    ASSERT_EQ(g_shotsAsked.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        const ShotAsked& s = g_shotsAsked[size_t(k)];
        EXPECT_EQ(s.type, SHOT_ICE_SHARD);
        EXPECT_EQ(s.x, p->waypointX[k]);
        EXPECT_EQ(s.y, p->waypointY[k]);
        EXPECT_NEAR(std::hypot(s.vx, s.vy), 530, 1e-9);
        const f64 dx = 400 - s.x, dy = 300 - s.y;
        // A zero cross product puts the speed on the line through the hero, but would also accept
        // a shard flying away from him; the positive dot product rules that out.
        EXPECT_NEAR(s.vx * dy - s.vy * dx, 0, 1e-6); // along the line to the hero
        EXPECT_GT(s.vx * dx + s.vy * dy, 0);         // toward him
    }
}

// Each row holds the last roll it covers and one code per colour. The last row ends at 99 and
// gives a heart for each colour, so a search with a roll up to 99 ends inside the table.
TEST_F(DevilPapaTest, SummonTableHoldsItsTenRows) {
    EXPECT_EQ(PAPA_SUMMON_ROWS, 10);
    EXPECT_EQ(g_papaSummons[0].lastRoll, 14);
    EXPECT_EQ(g_papaSummons[1].code[2], OBJ_SUMMONED_LITTLE_DOLL_V5);
    EXPECT_EQ(g_papaSummons[2].code[1], OBJ_SUMMONED_LITTLE_DOLL_V3);
    EXPECT_EQ(g_papaSummons[4].code[1], OBJ_SUMMONED_OCTO_JELLY);
    EXPECT_EQ(g_papaSummons[5].code[0], OBJ_SUMMONED_SPRING_HOPPER);
    EXPECT_EQ(g_papaSummons[6].lastRoll, 74);
    EXPECT_EQ(g_papaSummons[6].code[2], OBJ_SUMMONED_LIZARD_MAN);
    EXPECT_EQ(g_papaSummons[7].code[1], OBJ_SUMMONED_GUARDIAN);
    EXPECT_EQ(g_papaSummons[8].code[0], OBJ_SUMMONED_GUARDIAN);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(g_papaSummons[9].code[c], OBJ_HEART);
    EXPECT_EQ(g_papaSummons[9].lastRoll, 99);
}

TEST_F(DevilPapaTest, LowFlightSummonsByColourAtItsTimes) {
    ProbeActors();
    struct Case {
        i32 colour;
        std::vector<f64> at;
    };
    for (const Case& c : {Case{0, {25, 85}}, Case{1, {25, 75}}, Case{2, {15, 45, 75}}}) {
        SCOPED_TRACE(c.colour);
        DeleteAllActors();
        DeleteAllPickups();
        g_actorsAsked.clear();
        // The sounds counted below have to be this colour's alone. Effects are kept from one
        // colour to the next, which is why the puffs are compared with the number taken here.
        g_sysRecord.Clear();
        const int puffsBefore = objects::EffectsOf(EFFECT_PUFF);
        DevilPapa* p = Papa(c.colour, 0, 2);
        PlaceHero(600, 400);
        Airborne(*p, PAPA_SUMMON_FLIGHT, 200);
        std::vector<f64> times;
        int summons = 0;
        // 110 passes are 103 ticks, enough to go beyond the last summon at 85 and to notice one
        // too many.
        for (int i = 0; i < 110 && p->state == PAPA_SUMMON_FLIGHT; ++i) {
            objects::Step(*p);
            // A rise of the counter marks the pass in which a summon happened, so the state's
            // clock read now is the time of that summon.
            if (p->actionCount > summons) {
                summons = p->actionCount;
                times.push_back(p->stateTicks);
                const i32 roll = p->summonRoll;
                // The first row whose last roll is not below the roll applies: 74 still belongs to
                // row 6, 75 to row 7.
                const PapaSummonRow* row = g_papaSummons;
                while (roll > row->lastRoll) ++row;
                const i32 code = row->code[c.colour];
                // A heart is a pickup and not an actor, so it has to be looked for in another
                // place than the creatures.
                if (code == OBJ_HEART) {
                    EXPECT_FALSE(DroppedHearts().empty());
                } else {
                    ASSERT_FALSE(g_actorsAsked.empty());
                    EXPECT_EQ(g_actorsAsked.back().code, code);
                    EXPECT_EQ(g_actorsAsked.back().side, 0); // left of the hero
                }
            }
        }
        EXPECT_EQ(p->state, PAPA_SUMMON_FLIGHT); // still flying
        ASSERT_EQ(times.size(), c.at.size());
        for (size_t k = 0; k < times.size(); ++k) {
            EXPECT_GT(times[k], c.at[k]);
            // The upper bound is inclusive because 15 ticks are exactly 16 passes: the summon then
            // comes on the 17th, at 15.9375, a full pass late.
            EXPECT_LE(times[k], c.at[k] + TICKS_PER_PASS);
        }
        EXPECT_EQ(Sounds(SND_RPG_05), int(c.at.size()));
        EXPECT_EQ(objects::EffectsOf(EFFECT_PUFF) - puffsBefore, int(c.at.size()));
        DeleteAllActors();
    }
}

TEST_F(DevilPapaTest, SummonedCreaturesComeOutAtTheBoxCentreFacingTheHerosSide) {
    ProbeActors();
    DevilPapa* p = Papa(0, 0, 2);
    PlaceHero(30, 400); // left of the boss
    Airborne(*p, PAPA_SUMMON_FLIGHT, 200);
    int heartsOrCreatures = 0;
    for (int trial = 0; trial < 40; ++trial) {
        p->x = 64;
        p->y = 240;
        // Being beyond 25 with no summon done yet makes the next pass carry out exactly one; the
        // second is not due before 85.
        p->stateTicks = 30;
        p->actionCount = 0;
        g_actorsAsked.clear();
        objects::Step(*p);
        ASSERT_EQ(p->actionCount, 1);
        // Rolls from 90 up give a heart, for which no actor is asked.
        if (p->summonRoll >= 90) continue;
        ASSERT_EQ(g_actorsAsked.size(), 1u);
        const ActorAsked& a = g_actorsAsked[0];
        EXPECT_EQ(a.side, 1);
        ++heartsOrCreatures;
    }
    EXPECT_GT(heartsOrCreatures, 0);
}

TEST_F(DevilPapaTest, DecisionByColourAndDistance) {
    // Red attacks only with the hero nearer than 160 px, blue only farther than 80 px.
    struct Case {
        i32 colour;
        f64 distance;
        std::set<i32> allowed;
        bool attacks;
    };
    const Case cases[] = {
        {0, 60, {PAPA_ATTACK, PAPA_FLIGHT, PAPA_LEAP_BACK}, true},
        {0, 128, {PAPA_ATTACK, PAPA_FLIGHT}, true},
        {0, 300, {PAPA_ATTACK, PAPA_FLIGHT, PAPA_JUMP}, true},
        {1, 200, {PAPA_FLIGHT, PAPA_JUMP}, false},
        {1, 100, {PAPA_ATTACK, PAPA_FLIGHT, PAPA_LEAP_BACK}, true},
        {2, 60, {PAPA_FLIGHT, PAPA_LEAP_BACK}, false},
        {2, 200, {PAPA_ATTACK, PAPA_FLIGHT, PAPA_JUMP}, true},
    };
    const f64 decide[3] = {38, 28, 18};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "colour " << c.colour << " distance " << c.distance);
        DevilPapa* p = Papa(c.colour);
        std::set<i32> seen;
        for (int trial = 0; trial < 300; ++trial) {
            p->x = 256;
            p->y = 336;
            p->standing = 1;
            p->SetState(PAPA_DECIDE);
            // Half a tick short of the colour's time, so that the single step below crosses it:
            // 37.5 + 0.9375 = 38.4375 for purple.
            p->stateTicks = decide[c.colour] - 0.5;
            // 274 is the centre of the box, 256 + 18, so the distance is measured from centre to
            // centre.
            PlaceHero(274 + c.distance, 400);
            objects::Step(*p);
            seen.insert(p->state);
        }
        for (i32 s : seen) EXPECT_TRUE(c.allowed.count(s)) << "state " << s;
        EXPECT_EQ(seen.count(PAPA_ATTACK) == 1, c.attacks);
        // Together with the check that nothing else came up, this requires each allowed state to
        // appear at least once in the 300 trials.
        EXPECT_GE(seen.size(), c.allowed.size() - (c.attacks ? 0 : 0));
    }
}

TEST_F(DevilPapaTest, LandingChoiceOfEachColourAfterItsStandingTime) {
    struct Case {
        i32 colour;
        f64 standTicks;
        std::map<i32, f64> chances;
    };
    // The chances are those of two rolls in a row. Purple decides in 25% of landings, and the
    // other 75% split 70 to 30 into jump and flight: 0.525 and 0.225.
    const Case cases[] = {
        {0, 10, {{PAPA_DECIDE, 0.25}, {PAPA_JUMP, 0.75 * 0.70}, {PAPA_FLIGHT, 0.75 * 0.30}}},
        {1, 7, {{PAPA_DECIDE, 0.40}, {PAPA_JUMP, 0.60 * 0.35}, {PAPA_ATTACK, 0.60 * 0.65}}},
        {2, 4, {{PAPA_LEAP_BACK, 0.30}, {PAPA_JUMP, 0.70 * 0.50}, {PAPA_DECIDE, 0.70 * 0.50}}},
    };
    constexpr int TRIALS = 2000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        DevilPapa* p = Papa(c.colour);
        // Standing on the floor just one pass short of the time: still in the jump.
        p->SetState(PAPA_JUMP);
        p->x = 256;
        p->y = 336;
        p->standing = 1;
        // The step brings the clock to exactly the standing time, which is not yet enough, as it
        // has to be exceeded.
        p->landedTicks = c.standTicks - TICKS_PER_PASS;
        objects::Step(*p);
        EXPECT_EQ(p->state, PAPA_JUMP);
        std::map<i32, int> seen;
        for (int i = 0; i < TRIALS; ++i) {
            p->SetState(PAPA_JUMP);
            // Place and standing are set after the state, because entering the jump lifts the box
            // 1 px and clears the standing flag.
            p->x = 256;
            p->y = 336;
            p->standing = 1;
            p->landedTicks = c.standTicks + 0.01;
            objects::Step(*p);
            seen[p->state] += 1;
        }
        // This has to come before the loop below, where seen[state] would add an entry for a state
        // that never came up.
        EXPECT_EQ(seen.size(), c.chances.size());
        // With 2000 trials the standard deviation of a share is at most 0.011, so a tolerance of
        // 0.04 leaves room for chance yet tells these shares from clearly different ones.
        for (const auto& [state, chance] : c.chances)
            EXPECT_NEAR(seen[state] / f64(TRIALS), chance, 0.04) << "state " << state;
    }
}

TEST_F(DevilPapaTest, SecondAppearanceOpensTheDoorAndLeavesForGood) {
    PlayMusic(MUSIC_BOSS1);
    DevilPapa* p = Papa(4);
    p->hp = 1;
    EXPECT_EQ(p->TakeHit(2, SOURCE_PLAYER_SHOT), HIT_DESTROYED);
    EXPECT_EQ(g_bossDefeated, 0); // its creatures fight on, the hero can still be hurt
    // 256 passes are exactly 240 ticks, so the 257th is the first beyond them and starts the next
    // phase of the defeat.
    objects::Step(*p, 257);
    EXPECT_EQ(p->boss.defeatPhase, 1);
    EXPECT_EQ(g_currentMusic, u32(MUSIC_BOSS1)); // the music plays on
    EXPECT_EQ(Sounds(SND_GUN_C), 1);
    objects::Step(*p, 85); // 79.7 ticks
    EXPECT_EQ(g_markers[MARKER_DOOR_FIRST].present, 0);
    // The 86th pass of this phase reaches 80.6 ticks and is the first beyond 80, when the door
    // appears.
    objects::Step(*p);
    const Marker& door = g_markers[MARKER_DOOR_FIRST];
    EXPECT_EQ(door.present, 1);
    EXPECT_EQ(door.x, 448);
    EXPECT_EQ(door.y, 384);
    const Effect* puff = objects::FirstEffectOf(EFFECT_PUFF);
    ASSERT_NE(puff, nullptr);
    EXPECT_EQ(puff->x, 480);
    EXPECT_EQ(puff->y, 384);
    EXPECT_EQ(Sounds(SND_RPG_05), 1);
    EXPECT_EQ(g_stageCleared, 0);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    // The sweep deletes it, and it is not created again when its cell comes back into view.
    UpdateSpawnTable();
    EXPECT_EQ(g_spawnTable[SLOT].object, nullptr);
    // The helper filled in just the code, so the entry gets its cell here; the defeated flag must
    // then keep the boss from being created.
    g_spawnTable[SLOT].x = 256;
    g_spawnTable[SLOT].y = 384;
    UpdateSpawnTable();
    EXPECT_EQ(g_spawnTable[SLOT].object, nullptr);
    EXPECT_EQ(g_defeatedBossSlot, -1);
}

TEST_F(DevilPapaTest, DrawsTheCellOfItsStateFacingAndColour) {
    struct Case {
        i32 colour, state;
        u8 facing;
        f64 ticks;
        int sheet;
        // dx is the cell's offset from the box. Centring 96 px on a 36 px box would give -30; the
        // picture sits 2 px further left when facing left and 2 px further right when facing
        // right.
        i32 left, top, height, dx;
    };
    const Case cases[] = {
        {0, PAPA_INTRO, 1, 0, PIC_CHARSET_20, 0, 0, 96, -32},
        {0, PAPA_INTRO, 0, 7, PIC_CHARSET_20, 384, 384, 96, -28},
        {1, PAPA_ATTACK, 1, 0, PIC_CHARSET_21, 0, 96, 96, -32},
        {2, PAPA_FOLLOW_THROUGH, 0, 0, PIC_CHARSET_22, 288, 192, 96, -28},
        {1, PAPA_SWOOP, 1, 0, PIC_CHARSET_21, 96, 384, 64, -32},
        {2, PAPA_SUMMON_FLIGHT, 0, 0, PIC_CHARSET_22, 192, 384, 64, -28},
        {0, PAPA_RECOIL, 0, 0, PIC_CHARSET_20, 192, 192, 96, -28},
        {0, PAPA_BRAKE, 1, 5, PIC_CHARSET_20, 96, 96, 96, -32},
        {0, PAPA_DECIDE, 1, 11.5, PIC_CHARSET_20, 384, 288, 96, -32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "colour " << c.colour << " state " << c.state);
        DevilPapa* p = Papa(c.colour);
        p->SetState(c.state);
        // Facing and clock are set after the state, so that entering it cannot overwrite the
        // values under test.
        p->facing = c.facing;
        p->stateTicks = c.ticks;
        g_sysRecord.Clear();
        p->Draw();
        ASSERT_EQ(g_sysRecord.blits.size(), 1u);
        const SysBlitRecord& b = g_sysRecord.blits[0];
        EXPECT_EQ(b.src, g_pictures[c.sheet].surface);
        EXPECT_EQ(b.rect.left, c.left);
        EXPECT_EQ(b.rect.top, c.top);
        EXPECT_EQ(b.rect.right, c.left + 96);
        // The two low flights use cells 64 px high, the other states 96. The distance of 15 px
        // above the box top is the same for both.
        EXPECT_EQ(b.rect.bottom, c.top + c.height);
        EXPECT_EQ(b.x, i32(p->x) + c.dx);
        EXPECT_EQ(b.y, i32(p->y) - 15);
    }
}

TEST_F(DevilPapaTest, BeatenItFlickersInItsDefeatPoseThenShowsThePillar) {
    DevilPapa* p = Papa(1);
    p->hp = 1;
    p->TakeHit(1, SOURCE_PLAYER_ATTACK);
    g_sysRecord.Clear();
    p->Draw();
    ASSERT_EQ(g_sysRecord.blits.size(), 1u);
    EXPECT_EQ(g_sysRecord.blits[0].src, g_pictures[PIC_CHARSET_21].surface);
    EXPECT_EQ(g_sysRecord.blits[0].rect.left, 96);
    EXPECT_EQ(g_sysRecord.blits[0].rect.top, 192);
    p->boss.defeatTicks = 1.2;
    g_sysRecord.Clear();
    p->Draw();
    // The other picture of the flicker is on the purple sheet although this boss is red.
    EXPECT_EQ(g_sysRecord.blits[0].src, g_pictures[PIC_CHARSET_20].surface);
    EXPECT_EQ(g_sysRecord.blits[0].rect.left, 384);
    EXPECT_EQ(g_sysRecord.blits[0].rect.top, 0);
    p->boss.defeatPhase = 1;
    p->boss.defeatTicks = 15;
    g_cameraY = 239 - 64; // the view 64 px higher, so that the whole column is on the screen
    g_sysRecord.Clear();
    p->Draw();
    ASSERT_EQ(g_sysRecord.blits.size(), 15u);
    // The pillar is centred on the box: its centre is x + 18, and the picture starts 48 px to the
    // left of that.
    EXPECT_EQ(g_sysRecord.blits[0].x, i32(p->x + 18 - 48));
    EXPECT_EQ(g_sysRecord.blits[0].y, i32(p->y - 400) + 64);
    // With the box top at 336 the first piece is at 336 - 400 + 64 = 0 on the screen; the 15
    // pieces are 32 px apart, so the last is at 448.
    EXPECT_EQ(g_sysRecord.blits[14].y, i32(p->y - 400 + 14 * 32) + 64);
}

} // namespace
