// The possessed emperor's shots: the summon orb's rise, drift, summons and hearts; the pillar's
// warning, growth, harm, sweep and cancelling of the hero's shots; the orb and the spears ending on
// walls and hits; which of them vanish once the boss is beaten; their drawing.
#include "shots/father_shots.h"

#include <vector>

#include "bosses/boss_fixture.h"
#include "platform/asset_manifest.h"
#include "shots/heart_soul.h"
#include "world/map_objects.h"

using namespace bosses;
using objects::Marked;
using objects::PlaceShot;
using objects::StepShot;
using objects::TICKS_PER_PASS;

namespace {

// Drives the boss's shots by hand from ring slot SLOT upwards and checks their timed states
// against worked ages. PlaceShot's last argument is the side, 0 for the boss and 1 for the hero,
// and it decides whether an orb summons and which shots the pillar cancels. StepShot advances a
// shot by 0.9375 tick, and several expectations turn on an age being tested before the pass adds
// to it. Sounds, blits and requested actors pile up in shared records, so tests clear or count
// them just before the step they examine. Setting g_bossDefeated changes what later passes do.
constexpr int SLOT = 2;

// A hero-side shot that notes what the pillar tells it.
struct NotingShot : Shot {
    // Kept in order of arrival. Nothing here ends the shot, so a pillar still touching it can add
    // an entry on later passes.
    std::vector<HitResult> results;
    // Takes the top left corner, unlike the shots under test, which take a centre. With an empty
    // Update and a long lifetime it stays where it is put.
    NotingShot(i32 slot, f64 left, f64 top) {
        ringSlot = slot;
        x = prevX = left;
        y = prevY = top;
        w = h = 16;
        lifetime = 1000;
    }
    void Update() override {}
    void OnHit(HitResult r) override { results.push_back(r); }
    void Draw() override {}
};

class FatherShotTest : public BossTest {};

TEST_F(FatherShotTest, TheSummonTableIsTranscribedWhole) {
    // The cases below contain twelve different codes, one for each row.
    EXPECT_EQ(FATHER_SUMMON_ROWS, 12);
    const struct {
        i32 roll, code;
    } cases[] = {{0, OBJ_SUMMONED_DEVIL_KID},
                 {9, OBJ_SUMMONED_DEVIL_KID},
                 {10, OBJ_SUMMONED_SPRING_HOPPER},
                 {27, OBJ_SUMMONED_LIZARD_MAN},
                 {28, OBJ_SUMMONED_OCTO_JELLY},
                 {36, OBJ_SUMMONED_LITTLE_DOLL_V3},
                 {51, OBJ_SUMMONED_LITTLE_DOLL_V4},
                 {59, OBJ_SUMMONED_LITTLE_DOLL_V5},
                 {60, OBJ_SUMMONED_GUARDIAN},
                 {79, OBJ_SUMMONED_OCCULT_ANTENNA},
                 {80, OBJ_SUMMONED_SALAMANDER},
                 {90, OBJ_SUMMONED_GOLDEN_ARMOR},
                 {91, OBJ_SUMMONED_GOLDEN_ARMOR},
                 {92, OBJ_HEART},
                 {99, OBJ_HEART}};
    // Several neighbouring rolls pin a row's edge: 9 and 10, 27 and 28, 59 and 60, 79 and 80, 91
    // and 92.
    for (const auto& c : cases) EXPECT_EQ(FatherSummonFor(c.roll), c.code) << c.roll;
}

TEST_F(FatherShotTest, TheSummonOrbRisesThenDriftsAwayAndSummonsThreeTimes) {
    ProbeActors();
    // The last constructor argument picks the drift: 0 goes left, as driftLeft shows below, and 1
    // goes right.
    SummonOrbShot* orb = PlaceShot(SLOT, new SummonOrbShot(SLOT, SHOT_SUMMON_ORB, 200, 300, 0, 0, 0), 0);
    EXPECT_EQ(Sounds(SND_RPG_20), 1);
    EXPECT_EQ(orb->w, 64);
    EXPECT_EQ(orb->damage, 0);
    EXPECT_EQ(orb->lifetime, 500);
    EXPECT_EQ(orb->driftLeft, 1);
    StepShot(*orb, 100); // 93.75 ticks: rising at most 145 px/s
    EXPECT_EQ(orb->vx, 0);
    EXPECT_EQ(orb->vy, -145);
    EXPECT_TRUE(g_actorsAsked.empty());
    std::vector<f64> summonAges;
    // Runs on to the orb's lifetime of 500 ticks, far beyond the third summon, so a fourth would
    // be noticed.
    while (orb->age < 500 && !Marked(SLOT)) {
        // Both counts are taken before the pass, because the roll decides whether a summon asks
        // for an actor or drops a heart, and either one must register.
        const size_t actors = g_actorsAsked.size();
        const int dropped = objects::DroppedItems();
        StepShot(*orb);
        if (g_actorsAsked.size() > actors || objects::DroppedItems() > dropped) {
            summonAges.push_back(orb->age);
            // One sound for each summon so far, whichever kind it was.
            EXPECT_EQ(Sounds(SND_RPG_05), int(summonAges.size()));
            if (orb->summonRoll < 92) {
                ASSERT_EQ(g_actorsAsked.size(), actors + 1);
                // The orb keeps its roll, so the random choice can be checked against the table
                // afterwards.
                EXPECT_EQ(g_actorsAsked.back().code, FatherSummonFor(orb->summonRoll));
                // The creature's side follows the drift: 1 from an orb going left, 0 from one
                // going right.
                EXPECT_EQ(g_actorsAsked.back().side, 1);
            }
        }
    }
    ASSERT_EQ(summonAges.size(), 3u);
    // Summons come about 61 ticks apart. Ages move in steps of 0.9375, so a margin of 2 allows two
    // passes either way.
    EXPECT_NEAR(summonAges[0], 162, 2);
    EXPECT_NEAR(summonAges[1], 223, 2);
    EXPECT_NEAR(summonAges[2], 284, 2);
    EXPECT_LT(orb->vx, -100); // drifting left ever faster
    EXPECT_EQ(objects::EffectsOf(EFFECT_PUFF), 3);
}

TEST_F(FatherShotTest, ASummonRollOfNinetyTwoOrMoreThrowsAHeartUp) {
    ProbeActors();
    // Orbs until one summons a heart; every other summon is a creature.
    int hearts = 0, creatures = 0;
    // Rolls 92 to 99 make hearts, 8 in 100, so up to 60 orbs are tried. The loop stops at the
    // first heart, which is why the final count must be exactly 1.
    for (int orbs = 0; orbs < 60 && hearts == 0; ++orbs) {
        SummonOrbShot* orb = PlaceShot(SLOT, new SummonOrbShot(SLOT, SHOT_SUMMON_ORB, 200, 300, 0, 0, 1), 0);
        // Age and summon counter are set just short of a summon, so a single pass brings it about
        // instead of some 160 ticks of flight.
        orb->age = 100;
        orb->summonTicks = 60;
        const size_t actors = g_actorsAsked.size();
        const int dropped = objects::DroppedItems();
        StepShot(*orb);
        if (orb->summonRoll >= 92) {
            ++hearts;
            EXPECT_EQ(objects::DroppedItems(), dropped + 1);
            EXPECT_EQ(g_actorsAsked.size(), actors);
            const Pickup* heart = DroppedHearts().back();
            EXPECT_LT(heart->y, 300); // thrown up from the centre
        } else {
            ++creatures;
            EXPECT_EQ(g_actorsAsked.size(), actors + 1);
            EXPECT_EQ(g_actorsAsked.back().side, 0); // extra 1 drifts right
            EXPECT_EQ(objects::DroppedItems(), dropped);
        }
    }
    EXPECT_EQ(hearts, 1);
    // Shows that the creature branch was reached as well, not only the heart.
    EXPECT_GT(creatures, 0);
}

TEST_F(FatherShotTest, AnOrbOnTheHerosSideSummonsNothing) {
    ProbeActors();
    SummonOrbShot* orb = PlaceShot(SLOT, new SummonOrbShot(SLOT, SHOT_SUMMON_ORB, 200, 300, 0, 0, 0), 1);
    // 320 passes are 300 ticks, past the age of about 284 at which a boss's orb has made its third
    // summon.
    StepShot(*orb, 320);
    EXPECT_TRUE(g_actorsAsked.empty());
    EXPECT_EQ(objects::DroppedItems(), 0);
}

TEST_F(FatherShotTest, ThePillarWarnsRisesHurtsAndSlidesAway) {
    // Both speeds of 50 are ignored, as vx shows below; the final 1 makes it slide left.
    BeamPillarShot* pillar =
        PlaceShot(SLOT, new BeamPillarShot(SLOT, SHOT_BEAM_PILLAR, 300, 415, 50, 50, 1), 0);
    EXPECT_EQ(Sounds(SND_FIRE00), 1);
    // Half of the 54 px width is taken off the centre of 300, while y is kept, so the 1 px line
    // has its foot at 416.
    EXPECT_EQ(pillar->x, 273);
    EXPECT_EQ(pillar->y, 415);
    EXPECT_EQ(pillar->w, 54);
    EXPECT_EQ(pillar->h, 1);
    EXPECT_EQ(pillar->baseY, 416);
    EXPECT_EQ(pillar->vx, 0);
    EXPECT_EQ(pillar->damage, 0);
    EXPECT_EQ(pillar->lifetime, 1000);
    // 45 ticks of a harmless line: still so on the pass that sees age 45.
    StepShot(*pillar, 49);
    EXPECT_EQ(pillar->damage, 0);
    EXPECT_EQ(pillar->pillarState, PILLAR_WARNING);
    // This 50th pass sees 49 * 0.9375 = 45.9375, the first age above 45, and both the harm and the
    // sound start here.
    StepShot(*pillar);
    EXPECT_EQ(pillar->pillarState, PILLAR_RISING);
    EXPECT_EQ(pillar->damage, 1);
    EXPECT_EQ(Sounds(SND_JET2), 1);
    // Growing 9.6 px a tick from its foot, from the next pass: 1 px plus 18 at age 46.875.
    EXPECT_EQ(pillar->h, 1);
    StepShot(*pillar);
    EXPECT_EQ(pillar->h, 19);
    // The top is always the foot less the height, so the pillar grows upwards from 416.
    EXPECT_EQ(pillar->y, 416 - 19);
    int passes = 0;
    while (pillar->pillarState == PILLAR_RISING && passes++ < 40) StepShot(*pillar);
    EXPECT_EQ(pillar->pillarState, PILLAR_STANDING);
    // At 9.6 px a tick the 144 px take 15 ticks, up to age 60. The 65th pass sees exactly 60 and
    // is still rising, so the change needs an age above it.
    EXPECT_EQ(pillar->age, 66 * TICKS_PER_PASS); // the pass that saw age 60.9375
    EXPECT_EQ(pillar->h, 144);
    EXPECT_EQ(pillar->y, 416 - 144);
    EXPECT_EQ(pillar->x, 273);
    StepShot(*pillar, 33);
    EXPECT_EQ(pillar->pillarState, PILLAR_SLIDING);
    StepShot(*pillar, 100);
    // The slide gathers speed up to a cap of 230 px/s.
    EXPECT_EQ(pillar->vx, -230);
    EXPECT_LT(pillar->x, 273 - 200);
    EXPECT_FALSE(Marked(SLOT));
    // Hits on it sound, but never end it.
    g_sysRecord.Clear();
    // These two results are silent, unlike the hurt that follows.
    pillar->OnHit(HIT_REPELLED);
    pillar->OnHit(HIT_IGNORED);
    EXPECT_EQ(Sounds(SND_DAMAGE), 0);
    pillar->OnHit(HIT_HURT);
    EXPECT_EQ(Sounds(SND_DAMAGE), 1);
    EXPECT_FALSE(Marked(SLOT));
}

TEST_F(FatherShotTest, ThePillarCancelsTheHerosShotsItTouchesOnceItRises) {
    BeamPillarShot* pillar =
        PlaceShot(SLOT, new BeamPillarShot(SLOT, SHOT_BEAM_PILLAR, 300, 415, 0, 0, 0), 0);
    EXPECT_EQ(pillar->slideLeft, 0);
    // Its box spans y 400 to 416 and so overlaps the 1 px line at 415 from the start; only the
    // pillar's state keeps it from being cancelled earlier.
    NotingShot* inLine = PlaceShot(SLOT + 1, new NotingShot(SLOT + 1, 280, 400), 1); // a corner on the line
    // It spans y 300 to 316. The rising pillar misses it at first, but at full height the top is
    // at 272.
    NotingShot* above = PlaceShot(SLOT + 2, new NotingShot(SLOT + 2, 280, 300), 1);
    NotingShot* enemy = PlaceShot(SLOT + 3, new NotingShot(SLOT + 3, 280, 405), 0);
    StepShot(*pillar, 49); // the warning line cancels nothing
    EXPECT_TRUE(inLine->results.empty());
    StepShot(*pillar);
    ASSERT_EQ(inLine->results.size(), 1u);
    EXPECT_EQ(inLine->results[0], HIT_REPELLED);
    EXPECT_TRUE(above->results.empty());
    StepShot(*pillar, 16); // standing 144 px high it reaches the one above
    // Only checked for being non-empty, since the shot stays in place and can be told more than
    // once.
    EXPECT_FALSE(above->results.empty());
    EXPECT_TRUE(enemy->results.empty());
}

TEST_F(FatherShotTest, OrbAndPillarVanishOnceTheBossIsBeatenWhileOrbsAndSpearsFlyOn) {
    PlaceShot(SLOT, new SummonOrbShot(SLOT, SHOT_SUMMON_ORB, 200, 300, 0, 0, 0), 0);
    PlaceShot(SLOT + 1, new BeamPillarShot(SLOT + 1, SHOT_BEAM_PILLAR, 300, 415, 0, 0, 1), 0);
    PlaceShot(SLOT + 2, new PapaOrbShot(SLOT + 2, SHOT_PAPA_ORB, 300, 200, 100, 0), 0);
    PlaceShot(SLOT + 3, new SpearShot(SLOT + 3, SHOT_SPEAR, 300, 200, 0, -100), 0);
    // A pass with the boss still alive comes first, so the marks after the flag is set can only be
    // due to the flag.
    for (int s = SLOT; s < SLOT + 4; ++s) StepShot(*g_shotRing[s].shot);
    for (int s = SLOT; s < SLOT + 4; ++s) EXPECT_FALSE(Marked(s));
    g_bossDefeated = 1;
    for (int s = SLOT; s < SLOT + 4; ++s) StepShot(*g_shotRing[s].shot);
    EXPECT_TRUE(Marked(SLOT));
    EXPECT_TRUE(Marked(SLOT + 1));
    EXPECT_FALSE(Marked(SLOT + 2));
    EXPECT_FALSE(Marked(SLOT + 3));
}

TEST_F(FatherShotTest, TheOrbAndTheSpearsEndOnWallsAndHits) {
    tile_area::FillColumn(10, WALL); // from x 320
    PapaOrbShot* orb = PlaceShot(SLOT, new PapaOrbShot(SLOT, SHOT_PAPA_ORB, 200, 200, 650, 0), 0);
    EXPECT_EQ(Sounds(SND_STG_18), 1);
    EXPECT_EQ(orb->w, 24);
    EXPECT_EQ(orb->damage, 2);
    // The right edge starts at 212, 108 px short of the wall, and 650/64 = 10.2 px a pass brings
    // it there in 11 passes.
    int passes = 0;
    while (!Marked(SLOT) && passes++ < 64) StepShot(*orb);
    ASSERT_TRUE(Marked(SLOT));
    EXPECT_LE(orb->x + orb->w, 321);
    // The condition counts only passes that really run, because Marked is tested before the
    // increment. The animation count must therefore match.
    EXPECT_EQ(orb->animCount, u32(passes));
    const Effect* blast = objects::FirstEffectOf(EFFECT_EXPLOSION);
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->x, i32(orb->x) + 12);

    // A falling spear sounds its fall; a rising or still one the fire. Each ends on a hit, once.
    g_sysRecord.Clear();
    // The sound is chosen by the vertical speed when the spear is made, so it is checked before
    // any step.
    SpearShot* falling = PlaceShot(SLOT + 1, new SpearShot(SLOT + 1, SHOT_SPEAR, 100, 16, 0, 1000), 0);
    EXPECT_EQ(Sounds(SND_FALL), 1);
    EXPECT_EQ(Sounds(SND_FIRE00), 0);
    EXPECT_EQ(falling->w, 24);
    EXPECT_EQ(falling->h, 32);
    EXPECT_EQ(falling->x, 88);
    EXPECT_EQ(falling->y, 0);
    EXPECT_EQ(falling->damage, 1);
    EXPECT_EQ(falling->lifetime, 400);
    g_sysRecord.Clear();
    SpearShot* still = PlaceShot(SLOT + 2, new SpearShot(SLOT + 2, SHOT_SPEAR, 100, 100, 0, 0), 0);
    EXPECT_EQ(Sounds(SND_FALL), 0);
    EXPECT_EQ(Sounds(SND_FIRE00), 1);
    passes = 0;
    while (!Marked(SLOT + 1) && passes++ < 64) StepShot(*falling);
    ASSERT_TRUE(Marked(SLOT + 1));
    EXPECT_LE(falling->y + falling->h, 417); // on the floor
    // The orb and the first spear have already left explosions, so the next check counts from
    // here.
    const int blasts = objects::EffectsOf(EFFECT_EXPLOSION);
    still->OnHit(HIT_IGNORED);
    EXPECT_FALSE(Marked(SLOT + 2));
    still->OnHit(HIT_HURT);
    still->OnHit(HIT_HURT);
    EXPECT_TRUE(Marked(SLOT + 2));
    EXPECT_EQ(objects::EffectsOf(EFFECT_EXPLOSION), blasts + 1);
}

TEST_F(FatherShotTest, DrawingOfEachShot) {
    SummonOrbShot* orb = PlaceShot(SLOT, new SummonOrbShot(SLOT, SHOT_SUMMON_ORB, 232, 232, 0, 0, 0), 0);
    orb->age = 2;
    g_sysRecord.Clear();
    orb->Draw();
    // Age 2 is even and draws nothing; age 3 below does.
    EXPECT_TRUE(g_sysRecord.blits.empty()); // shown on odd ticks only
    orb->age = 3;
    orb->animTicks = 13;
    orb->Draw();
    ASSERT_EQ(g_sysRecord.blits.size(), 1u);
    EXPECT_EQ(g_sysRecord.blits[0].src, g_pictures[PIC_CHARSET_30].surface);
    EXPECT_EQ(g_sysRecord.blits[0].rect.left, 336);
    EXPECT_EQ(g_sysRecord.blits[0].rect.top, 256);
    EXPECT_EQ(g_sysRecord.blits[0].rect.right, 416);
    // The corner is 232 - 32 = 200, and the 80 px frame overhangs the 64 px box by 8 on either
    // side.
    EXPECT_EQ(g_sysRecord.blits[0].x, 200 - 8);

    BeamPillarShot* pillar =
        PlaceShot(SLOT + 1, new BeamPillarShot(SLOT + 1, SHOT_BEAM_PILLAR, 300, 415, 0, 0, 1), 0);
    // Height and top are set together to keep the foot at 416, as the growing pillar itself would.
    pillar->h = 100;
    pillar->y = 316;
    pillar->animTicks = 2;
    g_sysRecord.Clear();
    pillar->Draw();
    ASSERT_EQ(g_sysRecord.blits.size(), 2u);
    EXPECT_EQ(g_sysRecord.blits[0].src, g_pictures[PIC_SPRITES_2].surface);
    EXPECT_EQ(g_sysRecord.blits[0].rect.left, 224);
    EXPECT_EQ(g_sysRecord.blits[0].rect.top, 192);
    // The column is 16 px taller than the box and starts 16 px above it, running from 300 down to
    // the foot at 416.
    EXPECT_EQ(g_sysRecord.blits[0].rect.bottom, 192 + 116);
    EXPECT_EQ(g_sysRecord.blits[0].x, 273 - 5);
    EXPECT_EQ(g_sysRecord.blits[0].y, 300);
    EXPECT_EQ(g_sysRecord.blits[1].rect.top, 400);
    EXPECT_EQ(g_sysRecord.blits[1].x, 273 - 21);
    // Drawn second, the base covers the column's last 16 px.
    EXPECT_EQ(g_sysRecord.blits[1].y, 400);

    PapaOrbShot* papaOrb = PlaceShot(SLOT + 2, new PapaOrbShot(SLOT + 2, SHOT_PAPA_ORB, 112, 112, 0, 0), 0);
    papaOrb->animCount = 6;
    g_sysRecord.Clear();
    papaOrb->Draw();
    ASSERT_EQ(g_sysRecord.blits.size(), 1u);
    EXPECT_EQ(g_sysRecord.blits[0].src, g_pictures[PIC_CHARSET_25].surface);
    EXPECT_EQ(g_sysRecord.blits[0].rect.left, 128);
    EXPECT_EQ(g_sysRecord.blits[0].rect.top, 96);
    // The corner is 112 - 12 = 100 and the frame starts 4 px to its left.
    EXPECT_EQ(g_sysRecord.blits[0].x, 96);

    SpearShot* falling = PlaceShot(SLOT + 3, new SpearShot(SLOT + 3, SHOT_SPEAR, 112, 216, 0, 1000), 0);
    SpearShot* still = PlaceShot(SLOT + 4, new SpearShot(SLOT + 4, SHOT_SPEAR, 112, 216, 0, 0), 0);
    g_sysRecord.Clear();
    falling->Draw();
    still->Draw();
    ASSERT_EQ(g_sysRecord.blits.size(), 2u);
    EXPECT_EQ(g_sysRecord.blits[0].rect.left, 128);
    EXPECT_EQ(g_sysRecord.blits[0].rect.top, 416);
    EXPECT_EQ(g_sysRecord.blits[0].x, 96);
    // The falling picture starts 64 px above the box, whose top is at 216 - 16 = 200; the still
    // one starts level with it.
    EXPECT_EQ(g_sysRecord.blits[0].y, 200 - 64);
    EXPECT_EQ(g_sysRecord.blits[1].rect.left, 96); // a still spear looks like a rising one
    EXPECT_EQ(g_sysRecord.blits[1].y, 200);
}

} // namespace
