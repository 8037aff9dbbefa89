// The final battle's shots: the flames' straight flight through walls, the fireball's arc, the
// spark's sparkles, their answers to hits, their vanishing once the boss is beaten, and drawing.
#include "shots/final_boss_shots.h"

#include <cmath>

#include "bosses/boss_fixture.h"
#include "platform/asset_manifest.h"

using namespace bosses;
using objects::Marked;
using objects::PlaceShot;
using objects::StepShot;

namespace {

// Checks the final battle's shots in free flight, when hit, when the boss falls and when drawn.
// Flight tests place a shot in a ring slot and step it, and 64 passes make one second, so the
// distance covered equals the speed. Hit and vanishing tests use SpawnShot and find the shot
// through the ring, while the drawing test creates shots outside it and must delete them itself.
// Effects and sounds are recorded globally, so they are wiped before a count is taken.
constexpr int SLOT = 2;

class FinalBossShotTest : public BossTest {};

TEST_F(FinalBossShotTest, FlamesFlyStraightThroughWallsAndFloors) {
    tile_area::FillColumn(8, WALL);
    // Leaves only the two launches below to be counted.
    g_sysRecord.Clear();
    auto* f = PlaceShot(SLOT, new FearFlameShot(SLOT, SHOT_FEAR_FLAME, 400, 200, -320, 64), 0);
    auto* w = PlaceShot(SLOT + 1, new FearWindFlameShot(SLOT + 1, SHOT_FEAR_WIND_FLAME, 200, 300, 0, 640), 0);
    EXPECT_EQ(Sounds(SND_FIRE00), 2);
    EXPECT_EQ(f->w, 28);
    EXPECT_EQ(f->damage, 1);
    EXPECT_EQ(f->lifetime, 400);
    StepShot(*f, 64);
    StepShot(*w, 64);
    // The corner goes from 386 to 66, across the wall at x 256 to 287.
    EXPECT_DOUBLE_EQ(f->x, 400 - 14 - 320); // across the wall of column 8
    EXPECT_DOUBLE_EQ(f->y, 200 - 14 + 64);
    // It ends at 926, far below the floor at 416.
    EXPECT_DOUBLE_EQ(w->y, 300 - 14 + 640); // through the floor
    EXPECT_EQ(f->animCount, 64u);
    EXPECT_FALSE(Marked(SLOT));
    EXPECT_FALSE(Marked(SLOT + 1));
}

TEST_F(FinalBossShotTest, AFireballThrownUpTurnsAfterAbout26TicksAndFallsAtMost800) {
    auto* b = PlaceShot(SLOT, new FearFireballShot(SLOT, SHOT_FEAR_FIREBALL, 300, 200, 0, -300), 0);
    int passes = 0;
    while (b->vy < 0 && passes < 100) {
        StepShot(*b);
        ++passes;
    }
    // 300 / 680 s = 26.5 ticks: 29 passes of 0.9375.
    EXPECT_EQ(passes, 29);
    // After 28 passes the speed is still -2.5; the 29th adds 10.625 and makes it 8.125, which ends
    // the loop.
    EXPECT_NEAR(b->vy, -300 + 29 * 680 / 64.0, 1e-9);
    // Another 128 passes would add 1360, so the speed has to stop at the cap.
    StepShot(*b, 128);
    EXPECT_EQ(b->vy, 800);
    EXPECT_GT(b->y, 416); // through the floor
    EXPECT_FALSE(Marked(SLOT));
}

TEST_F(FinalBossShotTest, ASparkLeavesASparkleWithin16PxAboutEvery8Ticks) {
    // The starting phases are random, so the seed is fixed before the spark is made.
    SysSeedRandom(1);
    auto* s = PlaceShot(SLOT, new SparkShot(SLOT, SHOT_SPARK, 200, 200, 64, 0), 0);
    EXPECT_EQ(s->w, 24);
    EXPECT_EQ(s->lifetime, 500);
    // The phases drawn first: 41 gives 0 of 0..159, then 18467 gives 4 of 0..7.
    EXPECT_DOUBLE_EQ(s->animTicks, 0);
    EXPECT_EQ(s->trailTicks, 4);
    StepShot(*s, 64); // 60 ticks
    const int sparkles = objects::EffectsOf(EFFECT_STAR_SPARKLE);
    // 60 ticks at 8 apart, the first due after 4, give 7 or 8; passes of 0.9375 tick stretch the
    // gaps a little, hence the lower bound of 6.
    EXPECT_GE(sparkles, 6);
    EXPECT_LE(sparkles, 8);
    for (const Effect& e : g_effects) {
        if (e.type != EFFECT_STAR_SPARKLE) continue;
        // The spark flies level at y 200, so the spread can be checked on this axis without
        // knowing where it was when it dropped the sparkle.
        EXPECT_GE(e.y, 200 - 16);
        EXPECT_LE(e.y, 200 + 16);
    }
    EXPECT_DOUBLE_EQ(s->x, 200 - 12 + 64);
}

TEST_F(FinalBossShotTest, AnswersToHits) {
    struct Case {
        ShotType type;
        HitResult result;
        EffectType effect; // 0: none
        int sound;
        // False means the shot survives the hit unmarked.
        bool ends;
    };
    const Case cases[] = {
        {SHOT_FEAR_FLAME, HIT_IGNORED, EffectType(0), 0, false},
        {SHOT_FEAR_FLAME, HIT_HURT, EFFECT_EXPLOSION, 0, true},
        {SHOT_FEAR_FLAME, HIT_BLOCK_BROKEN, EFFECT_EXPLOSION, 0, true},
        {SHOT_FEAR_WIND_FLAME, HIT_REPELLED, EFFECT_EXPLOSION_B, 0, true},
        {SHOT_FEAR_WIND_FLAME, HIT_IGNORED, EffectType(0), 0, false},
        {SHOT_FEAR_FIREBALL, HIT_DESTROYED, EFFECT_EXPLOSION, 0, true},
        {SHOT_FEAR_FIREBALL, HIT_IGNORED, EffectType(0), 0, false},
        {SHOT_SPARK, HIT_HURT, EffectType(0), SND_FLASH_A, false}, // flies on
        {SHOT_SPARK, HIT_DESTROYED, EffectType(0), SND_FLASH_A, false},
        {SHOT_SPARK, HIT_REPELLED, EffectType(0), 0, false},
        {SHOT_SPARK, HIT_BLOCK_BROKEN, EffectType(0), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " result " << c.result);
        DeleteAllShots();
        for (Effect& e : g_effects) e = Effect{};
        SpawnShot(c.type, 300, 200, 100, 0, 0, 0);
        Shot* s = g_shotRing[g_shotCursor].shot;
        ASSERT_NE(s, nullptr);
        // The corner becomes 286.6, which truncates to 286 but would round to 287.
        s->x += 0.6; // effects sit at the truncated corner plus 14
        // Drops the launch sound, so only the answer to the hit is counted.
        g_sysRecord.Clear();
        s->OnHit(c.result);
        EXPECT_EQ(Marked(i32(g_shotCursor)), c.ends);
        if (c.sound) {
            EXPECT_EQ(Sounds(c.sound), 1);
        } else {
            // Only the spark's sound is ruled out here.
            EXPECT_EQ(Sounds(SND_FLASH_A), 0);
        }
        const int effects = objects::EffectsOf(EFFECT_EXPLOSION) + objects::EffectsOf(EFFECT_EXPLOSION_B);
        // Both kinds are summed, so an extra explosion of the wrong kind fails the case too.
        EXPECT_EQ(effects, c.effect ? 1 : 0);
        if (!c.effect) continue;
        const Effect* e = objects::FirstEffectOf(c.effect);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->x, 286 + 14);
        EXPECT_EQ(e->y, 186 + 14);
        s->OnHit(c.result); // a second ending shows nothing more
        EXPECT_EQ(objects::EffectsOf(c.effect), 1);
    }
}

TEST_F(FinalBossShotTest, EveryOneVanishesWithoutAnEffectOnceTheBossIsBeaten) {
    for (ShotType type : {SHOT_FEAR_FLAME, SHOT_FEAR_WIND_FLAME, SHOT_FEAR_FIREBALL, SHOT_SPARK})
        SpawnShot(type, 300, 200, 50, 0, 0, 0);
    // The control: it shows that the flag clears these particular shots and not the whole ring.
    SpawnShot(SHOT_BONE, 300, 200, 50, 0, 0, 0); // flies on
    // Wiped after spawning, so the zero counts at the end concern the vanishing alone.
    for (Effect& e : g_effects) e = Effect{};
    UpdateShots();
    // The spawns fill slots 1 to 5 in order, with the bone last; all must outlive a pass before
    // the flag is set.
    for (int slot = 1; slot <= 5; ++slot) ASSERT_NE(g_shotRing[slot].shot, nullptr) << slot;
    g_bossDefeated = 1;
    UpdateShots();
    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(g_shotRing[slot].shot, nullptr) << slot;
    EXPECT_NE(g_shotRing[5].shot, nullptr);
    EXPECT_EQ(objects::EffectsOf(EFFECT_EXPLOSION), 0);
    EXPECT_EQ(objects::EffectsOf(EFFECT_EXPLOSION_B), 0);
}

TEST_F(FinalBossShotTest, DrawsItsFramesFromTheTruncatedCorner) {
    struct Case {
        ShotType type;
        u32 animCount;
        // The sign of vy picks the fireball's picture: 10 and 0 use the row at 88, -10 the one at
        // 192.
        f64 vy, animTicks;
        i32 dx, dy, left, top;
    };
    // The spark's 1.9 and 2 lie on either side of a frame change. The fireball's offset varies
    // with its frame, -2 at counts 1 and 4 but -1 at 2 and 3.
    const Case cases[] = {
        {SHOT_FEAR_FLAME, 5, 0, 0, -2, -2, 192, 96},       {SHOT_FEAR_FLAME, 7, 0, 0, -2, -2, 224, 96},
        {SHOT_FEAR_WIND_FLAME, 1, 0, 0, -2, -2, 128, 144}, {SHOT_FEAR_FIREBALL, 1, 10, 0, -2, -12, 0, 88},
        {SHOT_FEAR_FIREBALL, 2, 0, 0, -1, -12, 32, 88},    {SHOT_FEAR_FIREBALL, 4, -10, 0, -2, -4, 320, 192},
        {SHOT_FEAR_FIREBALL, 3, -10, 0, -1, -4, 352, 192}, {SHOT_SPARK, 0, 0, 1.9, -4, -4, 352, 416},
        {SHOT_SPARK, 0, 0, 2, -4, -4, 352, 448},           {SHOT_SPARK, 0, 0, 7.5, -4, -4, 384, 448},
        {SHOT_SPARK, 0, 0, 31, -4, -4, 448, 448},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "type " << c.type << " count " << c.animCount << " ticks " << c.animTicks);
        Shot* s = CreateShot(0, c.type, 114, 114, 0, c.vy, 0);
        ASSERT_NE(s, nullptr);
        // Set directly, so shots of different sizes share the corner 100, 100; 100.8 also shows
        // that the position is truncated, not rounded.
        s->x = 100.8;
        s->y = 100.3;
        // Only the cast to the shot's real class succeeds, so one of these four lines takes effect
        // in each case.
        if (auto* f = dynamic_cast<FearFlameShot*>(s)) f->animCount = c.animCount;
        if (auto* f = dynamic_cast<FearWindFlameShot*>(s)) f->animCount = c.animCount;
        if (auto* f = dynamic_cast<FearFireballShot*>(s)) f->animCount = c.animCount;
        if (auto* f = dynamic_cast<SparkShot*>(s)) f->animTicks = c.animTicks;
        g_sysRecord.Clear();
        s->Draw();
        ASSERT_EQ(g_sysRecord.blits.size(), 1u);
        const SysBlitRecord* b = &g_sysRecord.blits[0];
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->x, 100 + c.dx);
        EXPECT_EQ(b->y, 100 + c.dy);
        EXPECT_EQ(b->rect.left, c.left);
        EXPECT_EQ(b->rect.top, c.top);
        // The shot was never put in the ring, so the test owns it.
        delete s;
    }
}

} // namespace
