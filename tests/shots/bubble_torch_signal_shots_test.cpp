// The bubble, the torch fire and the strange signal on small tile fixtures: the bubble's sinking,
// bounces and bursting, the torch fire's fall and explosion, the signal crossing solid tiles and
// ending on the first block it breaks, what each does when it hits, and their frames.
#include "shots/bubble_torch_signal_shots.h"

#include "actors/flier_test_support.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "world/box_move.h"

using namespace objects;

namespace {

// Builds shots on small tile areas, advances them pass by pass and compares position, speed,
// effects, sounds and frames with worked values. Speeds are in pixels per second while the
// animation counters run in ticks, and a pass is 1/64 s or 0.9375 tick. The bubble and torch tests
// place a shot in ring slot 0 and drive it with StepShot; a marked slot means the shot has ended.
// The signal's flights go through SpawnShot and UpdateShots, so they end with the ring slot empty.
// SetUp parks the hero far from the fixtures, and a test that needs him must move him back.
class BubbleTorchSignalTest : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        g_cameraX = 320;
        g_cameraY = 240;
        g_playerX = g_playerY = -10000;
        g_playerWidth = 16;
        g_playerHeight = 30;
    }
};

// --- the bubble ----------------------------------------------------------------------------------

TEST_F(BubbleTorchSignalTest, TheBubbleSinksAt200UpTo240) {
    // The constructor takes the centre: 100 less half the width of 20 puts the corner at 90.
    BubbleShot* b = PlaceShot(0, new BubbleShot(0, SHOT_BUBBLE, 100, 100, 80, -100), 1);
    EXPECT_EQ(b->x, 90);
    EXPECT_EQ(b->y, 90);
    EXPECT_EQ(b->w, 20);
    EXPECT_EQ(b->damage, 1);
    EXPECT_EQ(b->lifetime, 320);
    StepShot(*b);
    // One pass adds 200/64 = 3.125, giving -96.875.
    EXPECT_DOUBLE_EQ(b->vy, -100 + 200 * DT);
    EXPECT_DOUBLE_EQ(b->x, 90 + 80 * DT);
    EXPECT_DOUBLE_EQ(b->wobbleTicks, TICKS_PER_PASS);
    // From -96.875 it takes 108 more passes to gain the 336.875 up to 240, so 150 passes leave it
    // resting on the cap.
    StepShot(*b, 150);
    EXPECT_EQ(b->vy, 240);
    EXPECT_EQ(b->vx, 80);
}

TEST_F(BubbleTorchSignalTest, ABubbleFallingAt240OntoAFloorRisesAt240AndSlows) {
    // Row 10 begins at 10 * 32 = 320, and tile 100 is solid.
    tile_area::FillRow(10, 100); // floor at y 320
    // The box spans y 290 to 310, so 10 px remain; at 240 / 64 = 3.75 px a pass the floor is met
    // on the third pass.
    BubbleShot* b = PlaceShot(0, new BubbleShot(0, SHOT_BUBBLE, 100, 300, 50, 240), 1);
    int passes = 0;
    while (b->vy > 0 && passes++ < 20) StepShot(*b);
    // Exactly the falling speed reversed: the pass that bounces adds no fall of its own to the
    // result.
    EXPECT_EQ(b->vy, -240);
    // The box rests on the floor at 320 - 20; the cast lets a fraction of a pixel remain.
    EXPECT_EQ(i32(b->y), 300);
    EXPECT_FALSE(Marked(0));
    StepShot(*b);
    EXPECT_DOUBLE_EQ(b->vy, -240 + 200 * DT);
    EXPECT_EQ(b->vx, 50); // keeps its horizontal speed
}

TEST_F(BubbleTorchSignalTest, ABubbleBouncesOffACeilingSilently) {
    SoundProbe sounds({SND_ACT_WAV11});
    tile_area::FillRow(2, 100); // ceiling up to y 96
    // The top starts at 100, 4 px under the ceiling, and closes about 3 px a pass, so it turns on
    // the second pass.
    BubbleShot* b = PlaceShot(0, new BubbleShot(0, SHOT_BUBBLE, 100, 110, 0, -200), 1);
    int passes = 0;
    while (b->vy < 0 && passes++ < 20) StepShot(*b);
    // The fall takes only about 3 off the speed each pass, so after so few passes nearly all of
    // the 200 comes back downwards.
    EXPECT_GT(b->vy, 150);
    EXPECT_EQ(i32(b->y), 96);
    EXPECT_FALSE(Marked(0));
    EXPECT_EQ(SoundProbe::Played(SND_ACT_WAV11), 0);
}

TEST_F(BubbleTorchSignalTest, ABubbleBurstsAtAWallEvenWhenItMeetsAFloorInTheSamePass) {
    SoundProbe sounds({SND_ACT_WAV11});
    tile_area::FillRow(10, 100);   // floor at y 320
    tile_area::FillColumn(5, 100); // wall at x 160
    BubbleShot* b = PlaceShot(0, new BubbleShot(0, SHOT_BUBBLE, 149, 309, 300, 240), 1);
    // prevX and prevY move along with x and y so that the pass starts from a consistent place. The
    // right edge is then at 159.5 and the bottom at 319.5, and steps of 300/64 and 240/64 px cross
    // both lines in one pass.
    b->x = b->prevX = 139.5; // half a pixel from both
    b->y = b->prevY = 299.5;
    StepShot(*b);
    // Proves that both contacts fell in this pass; without it the burst below could come from the
    // wall alone and the case in the test's name would go untested.
    EXPECT_TRUE(g_moveHitFloor && g_moveHitRight);
    EXPECT_TRUE(Marked(0));
    ASSERT_EQ(EffectsOf(EFFECT_BUBBLE), 1);
    // The effect is offset 11 from the truncated corner, one more than half the box.
    EXPECT_EQ(FirstEffectOf(EFFECT_BUBBLE)->x, i32(b->x) + 11);
    EXPECT_EQ(FirstEffectOf(EFFECT_BUBBLE)->y, i32(b->y) + 11);
    EXPECT_EQ(SoundProbe::Played(SND_ACT_WAV11), 1);
}

// --- the torch fire ------------------------------------------------------------------------------

TEST_F(BubbleTorchSignalTest, TheTorchFireFallsAt1200UpTo1350AndExplodesWhereItLands) {
    // The area must be tall: going from -300 to 1350 covers about 722 px, and the floor at 1600
    // leaves roughly as much again at full speed.
    MakeArea(20, 60);
    tile_area::FillRow(50, 100);
    TorchFireShot* t = PlaceShot(0, new TorchFireShot(0, SHOT_TORCH_FIRE, 100, 100, 120, -300), 0);
    EXPECT_EQ(t->w, 16);
    EXPECT_EQ(t->lifetime, 300);
    StepShot(*t);
    EXPECT_DOUBLE_EQ(t->vy, -300 + 1200 * DT);
    EXPECT_DOUBLE_EQ(t->x, 92 + 120 * DT);
    int passes = 0;
    while (!Marked(0) && passes++ < 200) StepShot(*t);
    ASSERT_TRUE(Marked(0));
    // The speed is still at its cap after landing, so the landing pass does not zero it.
    EXPECT_EQ(t->vy, 1350);
    EXPECT_EQ(i32(t->y), 1600 - 16);
    ASSERT_EQ(EffectsOf(EFFECT_EXPLOSION), 1);
    EXPECT_EQ(FirstEffectOf(EFFECT_EXPLOSION)->x, i32(t->x) + 8);
    EXPECT_EQ(FirstEffectOf(EFFECT_EXPLOSION)->y, i32(t->y) + 8);
}

// --- the strange signal --------------------------------------------------------------------------

TEST_F(BubbleTorchSignalTest, TheSignalCrossesSolidTilesAndEndsOnTheFirstBlockItBreaks) {
    tile_area::FillColumn(6, 100); // a wall from x 192
    // Column 10 covers x 320 to 351 and row 3 y 96 to 127, in line with the signal's centre height
    // of 112.
    tile_area::Tile(10, 3) = 153;  // two breakable blocks on its way
    tile_area::Tile(12, 3) = 155;
    SpawnShot(SHOT_STRANGE_SIGNAL, 100, 112, 155, 0, 1, 0);
    // The cursor names the slot the spawn has just filled, so it is read before anything else can
    // be spawned.
    const i32 slot = i32(g_shotCursor);
    ASSERT_NE(g_shotRing[slot].shot, nullptr);
    int passes = 0;
    bool crossed = false;
    while (g_shotRing[slot].shot && passes++ < 200) {
        // Fetched afresh each pass because UpdateShots empties the slot when the shot ends, and a
        // pointer kept from before must not be used then.
        const Shot* s = g_shotRing[slot].shot;
        // The wall column is 32 px wide and the box 16, and a pass moves only 155/64 = 2.4 px, so
        // several passes lie wholly inside it.
        crossed = crossed || (s->x > 192 && s->x + 16 < 224); // inside the wall
        UpdateShots();
    }
    EXPECT_TRUE(crossed);
    EXPECT_EQ(g_shotRing[slot].shot, nullptr);
    EXPECT_EQ(tile_area::Tile(10, 3), 0);
    // The second block survives, which shows that the first one ended the flight.
    EXPECT_EQ(tile_area::Tile(12, 3), 155);
    EXPECT_EQ(EffectsOf(EFFECT_SHOT_POP), 1);
}

TEST_F(BubbleTorchSignalTest, AnEnemySignalFliesThroughAWallAtTheHero) {
    tile_area::FillColumn(6, 100);
    g_playerX = 300;
    g_playerY = 96;
    // The hero must be open to harm, or the signal would have nothing to end on.
    g_invulnerable = 0;
    SpawnShot(SHOT_STRANGE_SIGNAL, 100, 112, 155, 0, 0, 0);
    const i32 slot = i32(g_shotCursor);
    ASSERT_NE(g_shotRing[slot].shot, nullptr);
    int passes = 0;
    while (g_shotRing[slot].shot && passes++ < 200) {
        UpdateShots();
        // Hits are settled after the move, so they are judged on the signal's new position.
        ResolveShotHits();
    }
    EXPECT_EQ(g_shotRing[slot].shot, nullptr);
    ASSERT_EQ(EffectsOf(EFFECT_SHOT_POP), 1);
    // The effect sits 6 px from the corner, so taking 6 off and adding 8 gives the centre of the
    // box. It must be at 284 or beyond, well past the wall's end at 224.
    EXPECT_GE(FirstEffectOf(EFFECT_SHOT_POP)->x + 8 - 6, 300 - 16); // where it met him
}

// --- what they do when they hit ------------------------------------------------------------------

TEST_F(BubbleTorchSignalTest, OnHitEndsEachOnceWithItsEffectAndSound) {
    SoundProbe sounds({SND_ACT_WAV11, SND_SWORD_G});
    const struct {
        const char* name;
        Shot* shot;
        HitResult result;
        EffectType effect;
        // Used for both axes, measured from the truncated corner.
        i32 dx;
        int sound; // 0 none
    } cases[] = {
        {"bubble hurt", new BubbleShot(0, SHOT_BUBBLE, 100, 100, 0, 0), HIT_HURT, EFFECT_BUBBLE, 11,
         SND_ACT_WAV11},
        {"bubble destroyed", new BubbleShot(0, SHOT_BUBBLE, 100, 100, 0, 0), HIT_DESTROYED, EFFECT_BUBBLE, 11,
         SND_ACT_WAV11},
        {"bubble solid", new BubbleShot(0, SHOT_BUBBLE, 100, 100, 0, 0), HIT_SOLID, EFFECT_BUBBLE, 11,
         SND_ACT_WAV11},
        {"bubble block", new BubbleShot(0, SHOT_BUBBLE, 100, 100, 0, 0), HIT_BLOCK_BROKEN, EFFECT_BUBBLE, 11,
         SND_ACT_WAV11},
        {"bubble repelled", new BubbleShot(0, SHOT_BUBBLE, 100, 100, 0, 0), HIT_REPELLED, EFFECT_BUBBLE_BURST,
         11, SND_SWORD_G},
        {"fire hurt", new TorchFireShot(0, SHOT_TORCH_FIRE, 100, 100, 0, 0), HIT_HURT, EFFECT_EXPLOSION, 8,
         0},
        {"fire repelled", new TorchFireShot(0, SHOT_TORCH_FIRE, 100, 100, 0, 0), HIT_REPELLED,
         EFFECT_EXPLOSION, 8, 0},
        {"signal solid", new StrangeSignalShot(0, SHOT_STRANGE_SIGNAL, 100, 100, 0, 0), HIT_SOLID,
         EFFECT_SHOT_POP, 6, SND_ACT_WAV11},
        {"signal repelled", new StrangeSignalShot(0, SHOT_STRANGE_SIGNAL, 100, 100, 0, 0), HIT_REPELLED,
         EFFECT_SIGNAL_POP, 6, SND_SWORD_G},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // EffectsOf counts by type over the whole table, so effects of the previous case have to
        // be wiped first.
        for (Effect& e : g_effects) e.type = EffectType(0);
        g_sysRecord.Clear();
        Shot* s = PlaceShot(0, c.shot, 0);
        // Truncation gives 100 where rounding would give 101, so the effect's x tells the two
        // apart.
        s->x = 100.7;
        s->OnHit(HIT_IGNORED);
        EXPECT_FALSE(Marked(0)); // flies on
        EXPECT_EQ(EffectsOf(c.effect), 0);
        s->OnHit(c.result);
        EXPECT_TRUE(Marked(0));
        ASSERT_EQ(EffectsOf(c.effect), 1);
        EXPECT_EQ(FirstEffectOf(c.effect)->x, 100 + c.dx);
        EXPECT_EQ(FirstEffectOf(c.effect)->y, i32(s->y) + c.dx);
        // A second hit in the same pass: the sound again, the effect not.
        s->OnHit(c.result);
        EXPECT_EQ(EffectsOf(c.effect), 1);
        for (int sound : {SND_ACT_WAV11, SND_SWORD_G}) {
            // Both hits sound, hence 2. The fire's 0 matches neither sound, so both must stay
            // silent for it.
            EXPECT_EQ(SoundProbe::Played(sound), sound == c.sound ? 2 : 0) << sound;
        }
    }
}

// --- drawing -------------------------------------------------------------------------------------

TEST_F(BubbleTorchSignalTest, EachDrawsItsFrames) {
    DrawRecorder rec({PIC_SPRITES_1, PIC_SPRITES_2});
    const auto check = [](Shot& s, i32 left, i32 top, i32 right, i32 bottom, i32 dx, i32 dy) {
        ExpectDrawn(s, {left, top, right, bottom}, i32(s.x) + dx, i32(s.y) + dy);
    };
    BubbleShot b(0, SHOT_BUBBLE, 100, 100, 0, 0);
    // A frame lasts 15 ticks in a cycle of four, 416, 384, 416, 448, so the values straddle the
    // changes and 60 starts over.
    for (const auto& [ticks, left] : {std::pair{0.0, 416},
                                      {14.9, 416},
                                      {15.0, 384},
                                      {29.0, 384},
                                      {30.0, 416},
                                      {44.0, 416},
                                      {45.0, 448},
                                      {59.0, 448},
                                      {60.0, 416}}) {
        SCOPED_TRACE(ticks);
        b.wobbleTicks = ticks;
        // A 32 px frame centred on a 20 px box starts 6 px before it.
        check(b, left, 128, left + 32, 160, -6, -6);
    }
    TorchFireShot t(0, SHOT_TORCH_FIRE, 100, 100, 0, 0);
    const i32 flicker[8] = {224, 224, 256, 256, 288, 288, 256, 256};
    // The ninth step, k = 8, checks the wrap to the first frame; the half tick shows that
    // fractions are dropped.
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        t.flickerTicks = k + 0.5;
        check(t, flicker[k % 8], 0, flicker[k % 8] + 32, 32, -8, -8);
    }
    StrangeSignalShot s(0, SHOT_STRANGE_SIGNAL, 100, 100, 0, 0);
    // The frames run up and back without repeating either end, so count 4 shows frame 2 again and
    // count 6 returns to frame 0.
    const i32 ring[6] = {0, 1, 2, 3, 2, 1};
    for (u32 n = 0; n < 7; ++n) {
        SCOPED_TRACE(n);
        s.animCount = n;
        check(s, 32 * ring[n % 6], 0, 32 * ring[n % 6] + 32, 64, -8, -16);
    }
}

} // namespace
