// The gun shots on small tile fixtures: the straight flights of the pellet, shell and bullet and
// their ends, the bullet's short life, every class's reaction to what it hits, and the charge
// shot's levels, curve, passage through tiles and blocks, piercing and its end on a repelling target.
#include "shots/gun_shots.h"

#include "actors/ranged_fixture.h"
#include "actors/salamanders.h"

#include <type_traits>

using namespace objects;
using namespace ranged;

namespace {

// Every shot that Fire and Charge build goes into this one ring slot, so Marked(SHOT_SLOT) tells
// whether the latest of them has ended.
constexpr int SHOT_SLOT = 50;

class GunShotTest : public RangedTest {
  protected:
    // cx and cy are the centre of the shot, not its corner. Owner 1 puts the shot on the hero's
    // side; the shell's flight test passes 0 instead.
    template <class T> T* Fire(i32 cx, i32 cy, f64 vx, f64 vy, u8 owner = 1) {
        return PlaceShot(SHOT_SLOT, new T(SHOT_SLOT, TypeOf<T>(), cx, cy, vx, vy), owner);
    }
    // Any class but the first two falls through to SHOT_BULLET, so a new shot class needs its own
    // branch here or it is built with the bullet's type.
    template <class T> static ShotType TypeOf() {
        if constexpr (std::is_same_v<T, BusterGatlingShot>) return SHOT_BUSTER_GATLING;
        if constexpr (std::is_same_v<T, CannonShellShot>) return SHOT_CANNON_SHELL;
        return SHOT_BULLET;
    }
    // Separate from Fire because this constructor takes the charge level as a seventh argument.
    BusterChargeShot* Charge(i32 level, i32 cx, i32 cy, f64 vx, f64 vy) {
        return PlaceShot(SHOT_SLOT,
                         new BusterChargeShot(SHOT_SLOT, SHOT_BUSTER_CHARGE, cx, cy, vx, vy, level), 1);
    }
};

TEST_F(GunShotTest, TheStraightShotsTakeTheirBoxesFromTheCentre) {
    // These three live on the stack and stay out of the ring, since only the values set by the
    // constructors are read.
    BusterGatlingShot g(0, SHOT_BUSTER_GATLING, 100, 100, 600, 0);
    CannonShellShot c(0, SHOT_CANNON_SHELL, 100, 100, 350, 0);
    BulletShot b(0, SHOT_BULLET, 100, 100, 800, 0);
    const struct {
        const Shot& s;
        i32 w, h, damage, lifetime;
    } cases[] = {{g, 12, 12, 1, 240}, {c, 16, 16, 2, 320}, {b, 16, 12, 1, 18}};
    for (const auto& k : cases) {
        EXPECT_EQ(k.s.w, k.w);
        EXPECT_EQ(k.s.h, k.h);
        // For the bullet, 16 x 12 around (100, 100), this gives the corner (92, 94).
        EXPECT_EQ(k.s.x, 100 - k.w / 2);
        EXPECT_EQ(k.s.y, 100 - k.h / 2);
        EXPECT_EQ(k.s.damage, k.damage);
        EXPECT_EQ(k.s.lifetime, k.lifetime);
        EXPECT_EQ(k.s.hitKind, 0);
    }
}

TEST_F(GunShotTest, ABulletEndsAfter18TicksInOpenAirWithoutAnEffect) {
    // Goes through SpawnShot and UpdateShots instead of the fixture's slot, so that the ring
    // itself ages the shot and removes it.
    SpawnShot(SHOT_BULLET, 300, 200, 800, 0, 1, 0);
    ASSERT_EQ(ShotsOf<BulletShot>().size(), 1u);
    int passes = 0;
    f64 reached = 0;
    while (!ShotsOf<BulletShot>().empty() && passes++ < 40) {
        // Read before each pass, and looked up afresh because the pass that ends the bullet also
        // takes it out of the ring. After the loop it holds the position reached in 19 passes.
        reached = ShotsOf<BulletShot>()[0]->x;
        UpdateShots();
    }
    EXPECT_EQ(passes, 20);                               // the age passes 18 ticks in the 20th pass (18.75)
    // The 8 is half the bullet's width and turns its left edge back into its centre: 800 x 19 / 64
    // = 237.5 px from the launch at 300.
    EXPECT_NEAR(reached + 8 - 300, 800 * 19 * DT, 1e-9); // about 240 px
    EXPECT_EQ(EffectsOf(EFFECT_SHOT_POP), 0);
    EXPECT_EQ(g_playerShotCount, 0);
}

TEST_F(GunShotTest, TheStraightShotsEndAtAWallWithTheirEffects) {
    SoundRecorder sound;
    tile_area::FillColumn(12, 100); // wall from x 384
    const struct {
        int cls;
        EffectType effect;
        i32 dx, dy;
        int popSounds;
    } cases[] = {
        {0, EFFECT_EXPLOSION, 6, 6, 0}, {1, EFFECT_EXPLOSION, 6, 6, 0}, {2, EFFECT_SHOT_POP, 8, 6, 1}};
    for (const auto& k : cases) {
        // The casts give the three branches one common type, which the conditional operator needs.
        Shot* s = k.cls == 0   ? static_cast<Shot*>(Fire<BusterGatlingShot>(340, 200, 600, 0))
                  : k.cls == 1 ? static_cast<Shot*>(Fire<CannonShellShot>(340, 200, 350, 0))
                               : static_cast<Shot*>(Fire<BulletShot>(340, 200, 800, 0));
        // The sound count below must cover this case alone.
        g_sysRecord.Clear();
        int passes = 0;
        while (!Marked(SHOT_SLOT) && passes++ < 60) StepShot(*s);
        ASSERT_TRUE(Marked(SHOT_SLOT)) << k.cls;
        // The right edge rests exactly on the wall's face. The position may keep a fraction, so it
        // is truncated before the comparison.
        EXPECT_EQ(i32(s->x) + s->w, 384);
        const Effect* e = FirstEffectOf(k.effect);
        ASSERT_NE(e, nullptr);
        // The gatling shot and the bullet show their effect at the middle of the box, (6, 6) and
        // (8, 6). The shell also uses (6, 6), although half its box is 8.
        EXPECT_EQ(e->x, i32(s->x) + k.dx);
        EXPECT_EQ(e->y, i32(s->y) + k.dy);
        EXPECT_EQ(SoundRecorder::Played(SND_STG_18), k.popSounds);
        DeleteAllShots();
        // The first two cases both expect EFFECT_EXPLOSION, so one left over from the first would
        // be found by FirstEffectOf in the second.
        for (Effect& f : g_effects) f = Effect{};
    }
}

TEST_F(GunShotTest, ACannonShellKeepsItsLaunchVelocity) {
    CannonShellShot* c = Fire<CannonShellShot>(100, 100, 350, 0, 0);
    StepShot(*c, 30);
    EXPECT_EQ(c->vy, 0);
    EXPECT_EQ(c->vx, 350);
    // 92 is the left edge at launch, 100 - 16 / 2. The shell covers 350 x 30 / 64 = 164.0625 px
    // and gains no fall on the way, so y stays exactly 92.
    EXPECT_DOUBLE_EQ(c->x, 92 + 350 * 30 * DT);
    EXPECT_EQ(c->y, 92);
}

TEST_F(GunShotTest, EachStraightShotReactsToWhatItHits) {
    SoundRecorder sound;
    // For each class and result: whether it ends, its effect, and the sounds played.
    const struct {
        // 0 is the gatling shot, 1 the shell and 2 the bullet, as in the wall test above.
        int cls;
        HitResult result;
        bool ends;
        EffectType effect;
        i32 dx, dy;
        int swordG, stg18;
    } cases[] = {
        {0, HIT_IGNORED, false, EFFECT_NONE, 0, 0, 0, 0},
        {0, HIT_DESTROYED, true, EFFECT_EXPLOSION, 6, 6, 0, 0},
        {0, HIT_HURT, true, EFFECT_EXPLOSION, 6, 6, 0, 0},
        {0, HIT_REPELLED, true, EFFECT_REPEL_GATLING, 6, 6, 1, 0},
        {0, HIT_SOLID, true, EFFECT_EXPLOSION, 6, 6, 0, 0},
        {0, HIT_BLOCK_BROKEN, true, EFFECT_EXPLOSION, 6, 6, 0, 0},
        {1, HIT_IGNORED, false, EFFECT_NONE, 0, 0, 0, 0},
        {1, HIT_HURT, true, EFFECT_EXPLOSION, 6, 6, 0, 0},
        {1, HIT_REPELLED, true, EFFECT_SHELL_BURST, 6, 6, 1, 0},
        {1, HIT_SOLID, true, EFFECT_EXPLOSION, 6, 6, 0, 0},
        {2, HIT_IGNORED, false, EFFECT_NONE, 0, 0, 0, 0},
        {2, HIT_DESTROYED, true, EFFECT_SHOT_POP, 8, 6, 0, 1},
        {2, HIT_REPELLED, true, EFFECT_HIT, 8, 6, 1, 0},
        {2, HIT_BLOCK_BROKEN, true, EFFECT_SHOT_POP, 8, 6, 0, 1},
    };
    for (const auto& k : cases) {
        // Each row needs a fresh, unmarked shot: the rows with HIT_IGNORED expect no mark even
        // where the row before them ended its shot.
        Shot* s = k.cls == 0   ? static_cast<Shot*>(Fire<BusterGatlingShot>(100, 100, 600, 0))
                  : k.cls == 1 ? static_cast<Shot*>(Fire<CannonShellShot>(100, 100, 350, 0))
                               : static_cast<Shot*>(Fire<BulletShot>(100, 100, 800, 0));
        // A fraction above one half tells truncation from rounding: the effect has to be placed
        // from 90, not 91.
        s->x = 90.6;
        for (Effect& f : g_effects) f = Effect{};
        g_sysRecord.Clear();
        // Called directly with a result, so no target or tile is needed and the shot doesn't move
        // before its effect is placed.
        s->OnHit(k.result);
        EXPECT_EQ(Marked(SHOT_SLOT), k.ends) << k.cls << " " << k.result;
        if (k.effect != EFFECT_NONE) {
            const Effect* e = FirstEffectOf(k.effect);
            ASSERT_NE(e, nullptr) << k.cls << " " << k.result;
            EXPECT_EQ(e->x, 90 + k.dx);
            EXPECT_EQ(e->y, i32(s->y) + k.dy);
        }
        // Counts whatever is in the effect ring, so a wrong extra effect of another type fails the
        // row too. A type of 0 is an empty entry.
        int effects = 0;
        for (const Effect& f : g_effects) effects += f.type != 0;
        EXPECT_EQ(effects, k.effect != EFFECT_NONE ? 1 : 0) << k.cls << " " << k.result;
        EXPECT_EQ(SoundRecorder::Played(SND_SWORD_G), k.swordG) << k.cls << " " << k.result;
        EXPECT_EQ(SoundRecorder::Played(SND_STG_18), k.stg18) << k.cls << " " << k.result;
        // A second end shows no second effect; the sounds are played again.
        if (k.ends) {
            // The shot is only marked by the first hit and still exists, so a second result in the
            // same pass can reach it.
            s->OnHit(k.result);
            int again = 0;
            for (const Effect& f : g_effects) again += f.type != 0;
            EXPECT_EQ(again, 1);
            EXPECT_EQ(SoundRecorder::Played(SND_SWORD_G) + SoundRecorder::Played(SND_STG_18),
                      2 * (k.swordG + k.stg18));
        }
    }
}

// --- the charge shot -----------------------------------------------------------------------------

TEST_F(GunShotTest, TheChargeLevelGivesTheBoxAndTheDamage) {
    // Levels outside 1 to 4 get the box and damage of level 4, as the rows for 0, 9 and -1 show.
    const struct {
        i32 level, size, damage;
    } cases[] = {{1, 32, 2}, {2, 48, 3}, {3, 56, 4}, {4, 64, 5}, {0, 64, 5}, {9, 64, 5}, {-1, 64, 5}};
    for (const auto& k : cases) {
        BusterChargeShot* s = Charge(k.level, 200, 150, 800, 400);
        EXPECT_EQ(s->w, k.size) << k.level;
        EXPECT_EQ(s->h, k.size);
        EXPECT_EQ(s->x, 200 - k.size / 2);
        EXPECT_EQ(s->y, 150 - k.size / 2);
        EXPECT_EQ(s->prevX, s->x);
        EXPECT_EQ(s->damage, k.damage);
        EXPECT_EQ(s->lifetime, 500);
    }
}

TEST_F(GunShotTest, TheChargeShotDipsLevelsOutAfter035SecondsAndClimbsAtMost1000) {
    // The flight needs room: the shot first sinks about 70 px, then climbs for most of 60 passes
    // at up to 1000 px/s.
    MakeArea(400, 200);
    BusterChargeShot* s = Charge(1, 200, 2000, 800, 400);
    int passes = 0;
    while (s->vy > 0 && passes++ < 100) StepShot(*s);
    EXPECT_EQ(passes, 23); // 400 / 1150 s = 22.3 passes
    // y grows downwards, so the steady pull of 1150 px/s per second is upwards. After 23 passes vy
    // is 400 - 413.28 = -13.28, the first value that isn't positive.
    EXPECT_DOUBLE_EQ(s->vy, 400 - 1150 * 23 * DT);
    // From -13.28 the limit of -1000 is about 55 passes away at 17.97 px/s a pass, so 60 passes
    // are enough to reach it.
    StepShot(*s, 60);
    EXPECT_EQ(s->vy, -1000);
    EXPECT_EQ(s->vx, 800);
}

TEST_F(GunShotTest, TheChargeShotPassesWallsAndBreaksBlocks) {
    tile_area::FillColumn(10, 100);                    // a wall from x 320
    tile_area::Tile(13, 5) = TILE_BREAKABLE_FIRST + 6; // a block with no loot at (416, 160)
    // At level 1 the box is 32 x 32, so a centre at y 176 makes it span 160 to 192, exactly the
    // row of the block.
    BusterChargeShot* s = Charge(1, 250, 176, 800, 0);
    s->vy = 0;
    int passes = 0;
    // The shot starts at x 234 and gains 12.5 px a pass, so about 22 passes reach 500. The limit
    // of 60 only keeps a stopped shot from hanging the test.
    while (s->x < 500 && passes++ < 60) {
        StepShot(*s);
        s->vy = 0; // level flight for the case
    }
    EXPECT_GE(s->x, 500);
    EXPECT_FALSE(Marked(SHOT_SLOT));
    // The block is gone and scored its 50 points, while the shot flew on through both it and the
    // wall.
    EXPECT_EQ(tile_area::Tile(13, 5), 0);
    EXPECT_EQ(g_score, 50u);
}

TEST_F(GunShotTest, TheChargeShotPiercesWhatItHurtsOnceEachAndEndsOnlyOnARepellingTarget) {
    SoundRecorder sound;
    PutHero(600, 40);
    Salamander* a = Place(3, new Salamander(224, 160, CONTACT_ENEMY, 3, 1));
    Salamander* b = Place(4, new Salamander(320, 160, CONTACT_ENEMY, 4, 1));
    a->hp = 10;
    b->hp = 10;
    g_spawnTable[3].x = 224; // the entries hold the actors
    g_spawnTable[4].x = 320;
    SpawnShot(SHOT_BUSTER_CHARGE, 150, 170, 300, 0, 1, 2); // level 2: 48 x 48, damage 3
    ASSERT_EQ(ShotsOf<BusterChargeShot>().size(), 1u);
    // The pointer can be kept over the passes because a piercing shot stays in the ring; compare
    // the bullet, which is looked up again each time.
    BusterChargeShot* s = ShotsOf<BusterChargeShot>()[0];
    for (int i = 0; i < 40; ++i) {
        // Cancels the upward curve so that the shot keeps to the height of both targets. In 40
        // passes it moves 187.5 px, which takes its right edge from 174 to about 361.
        s->vy = 0;
        UpdateShots();
        ResolveShotHits();
    }
    EXPECT_EQ(a->hp, 7); // hurt once, however many passes the boxes overlapped
    EXPECT_EQ(b->hp, 7);
    EXPECT_EQ(EffectsOf(EFFECT_EXPLOSION), 2);
    EXPECT_EQ(ShotsOf<BusterChargeShot>().size(), 1u);
    g_sysRecord.Clear();
    // Solid things, broken blocks and ignored hits neither end the shot nor show or play anything,
    // which the counts below confirm.
    s->OnHit(HIT_SOLID);
    s->OnHit(HIT_BLOCK_BROKEN);
    s->OnHit(HIT_IGNORED);
    EXPECT_FALSE(Marked(s->ringSlot));
    s->OnHit(HIT_HURT);
    EXPECT_EQ(EffectsOf(EFFECT_EXPLOSION), 3); // every piercing hit shows one
    EXPECT_EQ(g_sysRecord.sounds.size(), 1u);  // the explosion's own sound, none of the shot's
    EXPECT_EQ(SoundRecorder::Played(SND_BOMBER2), 1);
    // This only marks the shot, so its position can still be read below for the effect, 24 px
    // being half of its 48 px box.
    s->OnHit(HIT_REPELLED);
    EXPECT_TRUE(Marked(s->ringSlot));
    const Effect* e = FirstEffectOf(EFFECT_ICE_SPARKLE);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->x, i32(s->x) + 24);
    EXPECT_EQ(SoundRecorder::Played(SND_STEAM_E), 1);
}

} // namespace
