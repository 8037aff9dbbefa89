// Effects: the ring, ageing, spawn sounds and the drawing of each type, checked on the record of
// blits with the camera's world point (319, 239), so that world and screen coincide.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "hero/player_move.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "platform/sound.h"
#include "sys/record.h"
#include "sys/sound.h"
#include "sys/window.h"
#include "world/blit_record.h"
#include "world/effects.h"
#include "world/screen_shake.h"

namespace {

// Short names that keep the expected blits in the tables below to one line each.
constexpr int E1 = PIC_EFFECT_1, E2 = PIC_EFFECT_2, S1 = PIC_SPRITES_1, S2 = PIC_SPRITES_2;
// SetUp gives each of these slots its own surface, so a recorded blit can be traced back to
// exactly one slot.
constexpr int PICTURES[] = {
    E1, E2, S1, S2, PIC_CHARSET_13, PIC_CHARSET_18, PIC_CHARSET_25, PIC_CHARSET_30, PIC_CHIPSET_1};

// Reads the record back with slot numbers in place of surface pointers. A blit from a surface not
// named here comes back as picture -1 and so fails the comparison. The slots are spelled out again
// because DrawnBlits takes an initializer_list, which an array cannot become; keep this list and
// PICTURES the same.
std::vector<Blit> RecordedBlits() {
    return DrawnBlits(
        {E1, E2, S1, S2, PIC_CHARSET_13, PIC_CHARSET_18, PIC_CHARSET_25, PIC_CHARSET_30, PIC_CHIPSET_1});
}

// Gives each test a window, blank pictures, silent sounds and a reset stage, then lets it read
// what the effects drew and played from g_sysRecord. Nothing looks at pixels: only slots, source
// rectangles, positions and sound buffers are compared.
class Effects : public ::testing::Test {
  protected:
    void SetUp() override {
        // If this or the next step fails, googletest skips the test body but still runs TearDown.
        ASSERT_TRUE(SysCreateWindow("effects"));
        ASSERT_TRUE(InitDirectDraw());
        // Blank surfaces are enough, and 512 x 512 holds every source rectangle the cases expect.
        for (int id : PICTURES) g_pictures[id].surface = SysCreateSurface(512, 512);
        // In unsigned 8-bit samples 128 is the middle level, so this is silence.
        const u8 pcm[2] = {128, 128};
        // Each slot gets a buffer of its own, so the pointer in the record tells which sound was
        // played.
        for (SysSoundBuffer*& slot : g_sounds) slot = SysCreateSoundBuffer({1, 8000, 8}, pcm, 2);
        ResetStageState();
        g_cameraX = 319;
        g_cameraY = 239;
        g_shakeOffsetY = 0;
        g_framePhase = 1;
        // 1/64 s is 15.625 ms, which binary floating point holds exactly; the lifetime test relies
        // on sums of it being exact.
        g_frameSeconds = 1.0f / 64;
        g_sysRecord.enabled = true;
        // Cleared last, so that nothing the set-up did counts as drawn or played by a test.
        g_sysRecord.Clear();
    }
    void TearDown() override {
        g_sysRecord.enabled = false;
        // The slots are global and outlive the fixture, so each is emptied after its buffer is
        // released and no later test finds a stale pointer.
        for (SysSoundBuffer*& slot : g_sounds) {
            SysReleaseSoundBuffer(slot);
            slot = nullptr;
        }
        ReleaseDirectDraw();
        SysDestroyWindow();
    }
    // Draws one effect of the type at its elapsed time and returns what was drawn.
    static std::vector<Blit> DrawOne(i32 type, f64 elapsed, i32 x = 200, i32 y = 150) {
        // Every other entry is emptied so that the blits returned belong to this one effect.
        // Anything a test spawned earlier is gone after this call.
        for (Effect& e : g_effects) e = Effect{};
        // Time and lifetime are written directly, past SpawnEffect and UpdateEffects, so the frame
        // drawn is the one for exactly this elapsed time. The 10000 ms lifetime is longer than any
        // time the cases use.
        g_effects[7] = Effect{type, x, y, elapsed, 10000};
        g_sysRecord.Clear();
        DrawEffects();
        return RecordedBlits();
    }
};

TEST_F(Effects, TheHundredAndFirstSpawnTakesTheFirstEntry) {
    // The ring has 100 entries: k = 0 to 99 fill them, and k = 100 wraps round to entry 0, leaving
    // the cursor at 1. Entry 0 then holds (100, 200), while entry 1 still holds the second spawn.
    for (int k = 0; k < 101; ++k) SpawnEffect(EFFECT_SPARK, k, 2 * k);
    EXPECT_EQ(g_effectCursor, 1u);
    EXPECT_EQ(g_effects[0].x, 100);
    EXPECT_EQ(g_effects[0].y, 200);
    EXPECT_EQ(g_effects[0].type, EFFECT_SPARK);
    EXPECT_EQ(g_effects[0].duration, 200);
    EXPECT_EQ(g_effects[1].x, 1);

    // A spawn of type 0 leaves its entry free, removing what was there, and still moves on.
    SpawnEffect(EFFECT_NONE, 5, 5);
    EXPECT_EQ(g_effects[1].type, 0);
    EXPECT_EQ(g_effectCursor, 2u);
}

TEST_F(Effects, AnEffectIsDrawnUpToExactlyItsLifetime) {
    SpawnEffect(EFFECT_SPARK, 200, 150); // 200 ms
    g_effects[0].elapsed = 184.375;
    UpdateEffects(); // 15.625 ms a pass: exactly 200.0
    // Exact equality is meant here: 184.375 + 15.625 has no rounding error, so the test stands
    // right on the boundary.
    EXPECT_EQ(g_effects[0].elapsed, 200.0);
    EXPECT_EQ(g_effects[0].type, EFFECT_SPARK);
    g_sysRecord.Clear();
    DrawEffects();
    // A 32 x 32 frame centred on (200, 150) has its corner at (200 - 16, 150 - 16) = (184, 134).
    EXPECT_EQ(RecordedBlits(), (std::vector<Blit>{{E1, 96, 96, 32, 32, 184, 134}}));
    // Now 215.625 ms, past the 200 ms lifetime, so the entry is freed.
    UpdateEffects();
    EXPECT_EQ(g_effects[0].type, 0);
    g_sysRecord.Clear();
    DrawEffects();
    EXPECT_TRUE(RecordedBlits().empty());
}

TEST_F(Effects, ATypeWithoutALifetimeGetsNoneAndNoSoundOrDrawing) {
    SpawnEffect(EFFECT_SPARK, 0, 0);
    g_effects[1].duration = 999; // left from an earlier effect
    // 5 and 40 are gaps in the kind table, 60 lies above its types and -3 below them.
    for (i32 type : {5, 40, 60, -3}) {
        SCOPED_TRACE(type);
        g_sysRecord.Clear();
        // Sends each spawn to entry 1, which the checks below read.
        g_effectCursor = 1;
        SpawnEffect(EffectType(type), 200, 150);
        EXPECT_EQ(g_effects[1].type, type);
        EXPECT_EQ(g_effects[1].duration, 0);
        EXPECT_TRUE(g_sysRecord.sounds.empty());
        EXPECT_TRUE(DrawOne(type, 0).empty());
    }
    // The loop left the cursor at 2, so this spawn takes entry 2. With a lifetime of 0 the first
    // update already removes it.
    SpawnEffect(EffectType(40), 200, 150);
    UpdateEffects();
    EXPECT_EQ(g_effects[2].type, 0);
}

TEST_F(Effects, EightTypesPlayTheirSoundWhenSpawned) {
    struct Sound {
        i32 type, sound;
    };
    const Sound sounds[] = {{EFFECT_EXPLOSION, SND_BOMBER2},  {EFFECT_EXPLOSION_B, SND_BOMBER2},
                            {EFFECT_DEFEAT, SND_BURST_D},     {EFFECT_FLASH, SND_FLASH_A},
                            {EFFECT_BLOCK_BREAK, SND_BREAK1}, {EFFECT_ONE_UP, SND_UP_1},
                            {EFFECT_THREE_UP, SND_UP_1},      {EFFECT_SOUL, SND_SOUL}};
    for (const Sound& s : sounds) {
        SCOPED_TRACE(s.type);
        g_sysRecord.Clear();
        SpawnEffect(EffectType(s.type), 0, 0);
        // Comparing the whole list also proves that the sound is played once and no other with it.
        EXPECT_EQ(g_sysRecord.sounds, (std::vector<const void*>{g_sounds[s.sound]}));
    }
    int silent = 0;
    // Spawning every kind once shows that no type beyond the eight listed above makes a sound.
    for (const EffectKind& kind : g_effectKinds) {
        g_sysRecord.Clear();
        SpawnEffect(EffectType(kind.type), 0, 0);
        silent += g_sysRecord.sounds.empty();
    }
    EXPECT_EQ(silent, 53 - 8);
}

// Needs no fixture, since it only reads the constant table and neither draws nor plays.
TEST(EffectKindTable, IsTheDesignsTableWholeAndInOrder) {
    ASSERT_EQ(EFFECT_KIND_COUNT, 53);
    // Strictly rising types also rule out duplicates.
    for (int i = 1; i < EFFECT_KIND_COUNT; ++i) EXPECT_GT(g_effectKinds[i].type, g_effectKinds[i - 1].type);
    // Sample rows as type, lifetime in ms and sound, where 0 means silent.
    const EffectKind rows[] = {{1, 360, SND_BOMBER2}, {7, 200, 0},   {19, 600, SND_BREAK1},
                               {32, 40, 0},           {57, 1400, 0}, {59, 1200, 0}};
    for (const EffectKind& row : rows) {
        SCOPED_TRACE(row.type);
        const EffectKind* found = nullptr;
        for (const EffectKind& kind : g_effectKinds) {
            if (kind.type == row.type) found = &kind;
        }
        // Must be fatal, because the next lines read through the pointer.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->lifetimeMs, row.lifetimeMs);
        EXPECT_EQ(found->sound, row.sound);
    }
    for (const EffectKind& kind : g_effectKinds) {
        // The numbers 1 to 59 without these six make 53, the size of the table.
        for (i32 none : {5, 6, 10, 18, 20, 40}) EXPECT_NE(kind.type, none);
    }
}

// One drawing to check: the effect's type and age, the g_framePhase to draw it under, and the
// blits expected in drawing order. An empty list means nothing may be drawn.
struct DrawCase {
    const char* name;
    i32 type;
    f64 elapsed;
    u8 phase;
    std::vector<Blit> blits;
};

// Drawn at the centre (200, 150) unless the case says otherwise.
TEST_F(Effects, EachTypeDrawsItsFrameByTime) {
    // Many times sit on or next to a frame change: the explosion shows source x 0 at 89.9 ms and
    // 32 at 90. Moving effects are pinned by their offsets: the ground shock is 39 px high at y
    // 111 and 64 px at y 86, so its foot stays at 150 either way, and the tower parts at 300 ms
    // are each 50 px out from their rest places on both axes.
    const DrawCase cases[] = {
        {"explosion before 90 ms", EFFECT_EXPLOSION, 89.9, 1, {{E1, 0, 0, 32, 32, 184, 134}}},
        {"explosion at exactly 90 ms: second frame",
         EFFECT_EXPLOSION,
         90,
         1,
         {{E1, 32, 0, 32, 32, 184, 134}}},
        {"explosion after 270 ms", EFFECT_EXPLOSION, 300, 1, {{E1, 96, 0, 32, 32, 184, 134}}},
        {"flash, first frame", EFFECT_FLASH, 0, 1, {{E1, 96, 160, 32, 32, 184, 134}}},
        {"flash at 150", EFFECT_FLASH, 150, 1, {{E1, 192, 160, 32, 32, 184, 134}}},
        {"flash at 250: the last frame is at 0", EFFECT_FLASH, 250, 1, {{E1, 0, 160, 32, 32, 184, 134}}},
        {"bubble runs down from 224", EFFECT_BUBBLE, 0, 1, {{E1, 224, 192, 32, 32, 184, 134}}},
        {"bubble at 180", EFFECT_BUBBLE, 180, 1, {{E1, 128, 192, 32, 32, 184, 134}}},
        {"ice pop cycles by 45 ms", EFFECT_ICE_POP, 190, 1, {{E1, 0, 160, 32, 32, 184, 134}}},
        {"dust rises", EFFECT_DUST, 200, 1, {{E1, 64, 224, 32, 32, 184, 134 - 12}}},
        {"jet grows", EFFECT_JET, 170, 1, {{E2, 48, 64, 48, 16, 177, 143}}},
        {"repelled bone flies off", EFFECT_REPEL_BONE, 14, 1, {{S1, 32, 0, 32, 32, 174, 124}}},
        {"repelled gatling shot", EFFECT_REPEL_GATLING, 25, 1, {{S1, 297, 9, 14, 14, 176, 126}}},
        {"boomerang hop", EFFECT_BOOMERANG, 150, 1, {{S1, 336, 32, 48, 48, 176, 89}}},
        {"one-up label starts 12 px up", EFFECT_ONE_UP, 0, 1, {{E2, 0, 0, 32, 24, 184, 138}}},
        {"one-up label at 600 ms", EFFECT_ONE_UP, 600, 1, {{E2, 0, 0, 32, 24, 184, 13}}},
        {"soul on phase", EFFECT_SOUL, 0, 1, {{S1, 167, 448, 18, 32, 191, 134}}},
        {"soul off phase", EFFECT_SOUL, 0, 0, {}},
        {"snow cloud on phase", EFFECT_SNOW_CLOUD, 100, 1, {{S1, 256, 288, 64, 32, 168, 134}}},
        {"snow cloud off phase", EFFECT_SNOW_CLOUD, 100, 0, {}},
        {"wide burst third frame", EFFECT_WIDE_BURST, 120, 1, {{E2, 0, 144, 96, 32, 152, 134}}},
        {"dash second frame", EFFECT_DASH, 60, 1, {{E2, 32, 192, 64, 32, 168, 122}}},
        {"ground shock growing, phase 1",
         EFFECT_GROUND_SHOCK,
         50,
         1,
         {{PIC_CHARSET_13, 128, 384, 8, 39, 196, 111}}},
        {"ground shock full, phase 0",
         EFFECT_GROUND_SHOCK,
         150,
         0,
         {{PIC_CHARSET_13, 136, 384, 8, 64, 196, 86}}},
        {"ground shock shrinking",
         EFFECT_GROUND_SHOCK,
         250,
         1,
         {{PIC_CHARSET_13, 128, 384, 8, 39, 196, 111}}},
        {"signal pop", EFFECT_SIGNAL_POP, 45, 1, {{S2, 64, 0, 32, 64, 152, 86}}},
        {"warp at 130: frame C", EFFECT_WARP_1A, 130, 1, {{S2, 0, 160, 48, 48, 176, 126}}},
        {"warp at 160: the tall frame", EFFECT_WARP_2A, 160, 1, {{S2, 48, 208, 48, 104, 176, 98}}},
        {"reversed warp starts tall", EFFECT_WARP_3B, 0, 1, {{S2, 96, 208, 48, 104, 176, 98}}},
        {"reversed warp at 40: C", EFFECT_WARP_1B, 40, 1, {{S2, 0, 160, 48, 48, 176, 126}}},
        {"star sparkle sinks", EFFECT_STAR_SPARKLE, 32, 1, {{E2, 224, 192, 32, 32, 184, 136}}},
        {"muzzle blast drifts right", EFFECT_MUZZLE_BLAST_A, 70, 1, {{S2, 320, 32, 32, 32, 194, 114}}},
        {"muzzle blast drifts left", EFFECT_MUZZLE_BLAST_B, 70, 1, {{S2, 320, 32, 32, 32, 174, 114}}},
        {"slash drops in", EFFECT_SLASH_A, 480, 1, {{PIC_CHARSET_18, 128, 256, 32, 48, 184, 96}}},
        {"collapsing tile falls",
         EFFECT_COLLAPSING_TILE,
         100,
         1,
         {{PIC_CHIPSET_1, 288, 352, 32, 32, 184, 154}}},
        {"father's pieces blink on",
         EFFECT_NUBO_PAPA,
         5,
         1,
         {{PIC_CHARSET_30, 352, 160, 32, 32, 168, 118}, {PIC_CHARSET_30, 352, 192, 32, 32, 200, 118}}},
        {"father's pieces blink off", EFFECT_NUBO_PAPA, 15, 1, {}},
        {"tower part blinking off at 850", EFFECT_TOWER_PART, 850, 1, {}},
        {"tower part at rest at 950",
         EFFECT_TOWER_PART,
         950,
         1,
         {{PIC_CHARSET_25, 128, 128, 32, 32, 160, 110},
          {PIC_CHARSET_25, 160, 128, 32, 32, 208, 110},
          {PIC_CHARSET_25, 128, 160, 32, 32, 160, 158},
          {PIC_CHARSET_25, 160, 160, 32, 32, 208, 158}}},
        {"tower part flying in at 300",
         EFFECT_TOWER_PART,
         300,
         1,
         {{PIC_CHARSET_25, 128, 128, 32, 32, 110, 60},
          {PIC_CHARSET_25, 160, 128, 32, 32, 258, 60},
          {PIC_CHARSET_25, 128, 160, 32, 32, 110, 208},
          {PIC_CHARSET_25, 160, 160, 32, 32, 258, 208}}},
        {"puff burst at 70 ms: a 14, b 10",
         EFFECT_PUFF,
         70,
         1,
         {{E1, 96, 192, 32, 32, 184, 120},
          {E1, 96, 192, 32, 32, 184, 148},
          {E1, 96, 192, 32, 32, 170, 134},
          {E1, 96, 192, 32, 32, 198, 134},
          {E1, 96, 192, 32, 32, 174, 124},
          {E1, 96, 192, 32, 32, 174, 144},
          {E1, 96, 192, 32, 32, 194, 124},
          {E1, 96, 192, 32, 32, 194, 144}}},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before drawing, since DrawOne leaves the phase alone and blinking effects depend on
        // it: the soul is drawn in phase 1 and not in phase 0.
        g_framePhase = c.phase;
        EXPECT_EQ(DrawOne(c.type, c.elapsed), c.blits);
    }
}

TEST_F(Effects, ABigHealDrawsTwoBurstsOfEight) {
    const std::vector<Blit> blits = DrawOne(EFFECT_BIG_HEAL, 42);
    // Fatal, so that the indexing below cannot run past the end. Pieces 0 to 7 are the first burst
    // and 8 to 15 the second.
    ASSERT_EQ(blits.size(), 16u);
    EXPECT_EQ(blits[0], (Blit{E2, 224, 0, 32, 32, 184, 134 - 8}));        // a = 8 up
    EXPECT_EQ(blits[8], (Blit{E2, 224, 0, 32, 32, 184, 134 - 14}));       // a = 42 / 3
    EXPECT_EQ(blits[15], (Blit{E2, 224, 0, 32, 32, 184 + 10, 134 + 10})); // b = trunc(42 / 4.2)
    EXPECT_EQ(DrawOne(EFFECT_HEAL, 42).size(), 8u);
}

TEST_F(Effects, BlockFragmentsStartFromTheCellAndFall) {
    // At T = 0 from (100, 100): the lower pair at (84, 100) and (100, 100), the upper at y 84.
    const std::vector<Blit> start = {{E2, 0, 96, 16, 16, 84, 100},
                                     {E2, 0, 96, 16, 16, 100, 100},
                                     {E2, 0, 96, 16, 16, 84, 84},
                                     {E2, 0, 96, 16, 16, 100, 84}};
    // The four 16 x 16 pieces start as one 32 x 32 square around (100, 100), covering 84 to 115 on
    // both axes.
    EXPECT_EQ(DrawOne(EFFECT_BLOCK_BREAK, 0, 100, 100), start);
    // At T = 200: h = 60; the lower pair 66 px down, the upper pair at its peak 66 px up.
    const std::vector<Blit> peak = {{E2, 0, 96, 16, 16, 24, 166},
                                    {E2, 0, 96, 16, 16, 160, 166},
                                    {E2, 0, 96, 16, 16, 24, 100 - 66 - 16},
                                    {E2, 0, 96, 16, 16, 160, 100 - 66 - 16}};
    // Sideways the pieces are h = 60 px from their starts: the left ones at 84 - 60 = 24, the
    // right ones at 100 + 60 = 160.
    EXPECT_EQ(DrawOne(EFFECT_BLOCK_BREAK, 200, 100, 100), peak);
}

TEST_F(Effects, EffectsFollowTheCameraAndTheShake) {
    g_cameraX = 319 + 1000;
    g_cameraY = 239 + 50;
    g_shakeOffsetY = 4;
    // On screen the centre is x = 1200 - 1319 + 319 = 200 and y = 200 - 289 + 239 + 4 = 154, the 4
    // being the shake; less half a frame that gives (184, 138).
    EXPECT_EQ(DrawOne(EFFECT_SPARK, 0, 1200, 200), (std::vector<Blit>{{E1, 0, 96, 32, 32, 184, 138}}));
}

TEST_F(Effects, LaterEntriesDrawOverEarlierOnes) {
    SpawnEffect(EFFECT_SPARK, 100, 100);
    SpawnEffect(EFFECT_HIT, 200, 100);
    g_sysRecord.Clear();
    DrawEffects();
    // The record keeps blits in the order they were made, so this comparison fails if the ring is
    // drawn in any other order, even though these two effects do not overlap.
    EXPECT_EQ(RecordedBlits(),
              (std::vector<Blit>{{E1, 0, 96, 32, 32, 84, 84}, {E1, 128, 32, 32, 32, 184, 84}}));
}

} // namespace
