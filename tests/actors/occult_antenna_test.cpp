// The occult antennas on small tile fixtures: the drift and bob, the burst on tiles, the blink and
// quiet leaving, the summoned copy's vanishing, and the caster's cycle, fan of signals and sound.
#include "actors/occult_antenna.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "actors/flier_test_support.h"
#include "bosses/boss_state.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "shots/bubble_torch_signal_shots.h"
#include "sys/random.h"

using namespace objects;

namespace {

constexpr int SLOT = 7;

// Fixes the random seed, camera and hero before each test, so that a caster's random starting
// count is repeatable. The hero's default x of 10000 is far to the right, which makes a caster
// face right unless the test moves him.
class OccultAntennaTest : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        SysSeedRandom(1);
        g_cameraX = 320;
        g_cameraY = 240;
        g_playerCenterX = 10000;
        g_playerCenterY = 240;
    }
    // Each call reuses the one SLOT, and Place deletes the actor already there, so a pointer from
    // an earlier call is dead afterwards. The box is 46 px high in a 32 px cell and starts 14 px
    // above it: row 7 gives y 224 - 14 = 210.
    template <class T> T* Antenna(int column, int row, u8 side) {
        return Place(SLOT, new T(column * 32, row * 32, CONTACT_ENEMY, SLOT, side));
    }
};

TEST_F(OccultAntennaTest, AllThreeShareTheirValues) {
    // Three separate slots keep all three alive together; sharing one would delete the earlier
    // ones.
    Actor* all[] = {Place(1, new OccultAntenna(160, 128, CONTACT_ENEMY, 1, 1)),
                    Place(2, new OccultAntennaCaster(160, 128, CONTACT_ENEMY, 2, 1)),
                    Place(3, new SummonedOccultAntenna(160, 128, CONTACT_ENEMY, 3, 1))};
    for (Actor* a : all) {
        EXPECT_EQ(a->formId, 13);
        EXPECT_EQ(a->score, 200);
        EXPECT_EQ(a->hp, 1);
        EXPECT_EQ(a->w, 24);
        EXPECT_EQ(a->h, 46);
        EXPECT_EQ(a->contactDamage, 2);
        EXPECT_EQ(a->y, 128 - 14);
        EXPECT_EQ(a->TakeHit(1, SOURCE_ENEMY_SHOT), HIT_IGNORED);
    }
    // The cast comes at 270 on this count, so a start of 40 leaves 230 ticks to wait and a start
    // of 80 leaves 190.
    const f64 cast = static_cast<OccultAntennaCaster*>(all[1])->castTicks;
    EXPECT_GE(cast, 40); // its first cast comes 190 to 230 ticks after it is made
    EXPECT_LE(cast, 80);
    EXPECT_EQ(all[0]->TakeHit(0, SOURCE_PLAYER_ATTACK), HIT_DESTROYED);
    EXPECT_EQ(g_score, 200u);
    EXPECT_EQ(FirstEffectOf(EFFECT_DEFEAT)->x, 160 + 12);
    EXPECT_EQ(FirstEffectOf(EFFECT_DEFEAT)->y, 114 + 23);
}

TEST_F(OccultAntennaTest, DriftsAt65WhileBobbingAbout92PxEachWay) {
    MakeArea(40, 15);
    OccultAntenna* a = Antenna<OccultAntenna>(2, 7, 0); // y 210
    Step(*a, 64);
    EXPECT_DOUBLE_EQ(a->x, 64 + 65);
    // Up first, half a swing (45 px stepped at 1/64 s), then a whole swing down (about 91.7 px).
    a = Antenna<OccultAntenna>(2, 7, 0);
    f64 top = a->y, bottom = a->y;
    // 33 passes are 30.9 ticks, just enough for the first half swing to end and the direction to
    // flip. The 66 passes after it are 61.9 ticks, one whole swing down.
    for (int i = 0; i < 33; ++i) {
        Step(*a);
        top = std::min(top, a->y);
    }
    EXPECT_EQ(a->swingUp, 0);
    EXPECT_NEAR(210 - top, 91.7 / 2, 1);
    for (int i = 0; i < 66; ++i) {
        Step(*a);
        bottom = std::max(bottom, a->y);
    }
    EXPECT_NEAR(bottom - top, 91.7, 1.5);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 0);
}

TEST_F(OccultAntennaTest, BurstsOnAWallOrWhereItsBobMeetsAFloor) {
    // The gap is 224 - (160 + 24) = 40 px, about 40 passes at 65/64 px each. The cap of 100 passes
    // only stops a failing test from looping for ever.
    tile_area::Tile(7, 6) = 100; // a block from x 224 in its way
    OccultAntenna* a = Antenna<OccultAntenna>(5, 7, 0);
    int passes = 0;
    while (!g_spawnTable[SLOT].defeated && passes++ < 100) Step(*a);
    EXPECT_EQ(i32(a->x), 224 - 24);
    ASSERT_EQ(EffectsOf(EFFECT_DEFEAT), 1);
    EXPECT_EQ(FirstEffectOf(EFFECT_DEFEAT)->x, i32(a->x) + 12);
    EXPECT_EQ(FirstEffectOf(EFFECT_DEFEAT)->y, i32(a->y) + 23);
    DeleteAllActors();
    // The swing down ends about 46 px below the starting height, within some 99 passes. By then it
    // has drifted only about 100 px from x 32, so the block at x 224 is not what bursts it.
    tile_area::FillRow(9, 100); // a floor 40 px under it: its downward bob reaches it
    // Place also clears the defeated mark left by the first burst; otherwise the loop below would
    // end at once.
    Antenna<OccultAntenna>(1, 7, 0);
    passes = 0;
    while (!g_spawnTable[SLOT].defeated && passes++ < 200) Step(*g_spawnTable[SLOT].object);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    // The count includes the first burst, since deleting the actors does not empty the effect
    // ring. Neither burst pays score or drops an item, unlike a defeat by the hero, which pays
    // 200.
    EXPECT_EQ(EffectsOf(EFFECT_DEFEAT), 2);
    EXPECT_EQ(DroppedItems(), 0);
    EXPECT_EQ(g_score, 0u);
}

TEST_F(OccultAntennaTest, BlinksFrom730AndLeavesQuietlyAfter830Ticks) {
    // In 886 passes it drifts about 900 px, which the default 640 px wide area could not hold
    // without an edge in its way.
    MakeArea(40, 15);
    OccultAntenna* a = Antenna<OccultAntenna>(2, 7, 0);
    Step(*a, 778); // 729.4 ticks
    EXPECT_EQ(a->visible, 1);
    // Pass 779 makes 730.3 ticks, and the blink begins with the hidden phase.
    Step(*a);
    EXPECT_EQ(a->visible, 0);
    Step(*a, 106); // 829.7
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 0);
    Step(*a);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_EQ(EffectsOf(EFFECT_DEFEAT), 0);
}

TEST_F(OccultAntennaTest, TheCopyVanishesWithAnEffectOnlyForTheBoss) {
    MakeArea(40, 15);
    SummonedOccultAntenna* c = Antenna<SummonedOccultAntenna>(2, 7, 0);
    Step(*c, 885); // no 420-tick limit: its own 830 apply, quietly
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 0);
    Step(*c);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_EQ(EffectsOf(EFFECT_DEFEAT), 0);
    DeleteAllActors();
    g_bossDefeated = 1; // sent in after the boss is beaten, at the end of its life too
    c = Antenna<SummonedOccultAntenna>(2, 7, 0);
    // The next pass is past the 830-tick limit as well, so the effect shows that the boss's defeat
    // is acted on ahead of the quiet leaving.
    c->lifeTicks = 830;
    Step(*c);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    ASSERT_EQ(EffectsOf(EFFECT_DEFEAT), 1);
    // One pass of drift would put the truncated x at 65, so 64 + 12 also shows that it vanishes
    // before it moves.
    EXPECT_EQ(FirstEffectOf(EFFECT_DEFEAT)->x, 64 + 12);
    EXPECT_EQ(g_score, 0u);
}

// --- the caster ----------------------------------------------------------------------------------

class OccultAntennaCasterTest : public OccultAntennaTest {
  protected:
    // Replaces the random start of 40 to 80 with 40, so the passes counted in the tests below are
    // exact.
    OccultAntennaCaster* Caster() {
        OccultAntennaCaster* c = Antenna<OccultAntennaCaster>(10, 7, 1); // (320, 210)
        c->castTicks = 40;
        return c;
    }
};

TEST_F(OccultAntennaCasterTest, CastsThreeSignalsInAFanJustAfter270Ticks) {
    SoundProbe sounds({SND_FLASH_D});
    g_playerCenterX = 600; // on its right
    OccultAntennaCaster* c = Caster();
    // 40 + 0.9375 n passes 225 in pass 198, 270 in pass 246.
    Step(*c, 197);
    EXPECT_EQ(c->facing, 0);
    Step(*c);
    const f64 y = c->y;
    // From 225 to 270 ticks both height and facing are frozen, so moving him now must not turn the
    // cast. The 47 passes stop at 269.7 ticks, one short of it.
    g_playerCenterX = 0; // he walks behind it while it hangs still
    Step(*c, 47);
    EXPECT_EQ(c->y, y);
    EXPECT_EQ(c->facing, 0);
    EXPECT_TRUE(ShotsOf<StrangeSignalShot>().empty());
    Step(*c);
    EXPECT_EQ(c->fired, 1);
    EXPECT_EQ(SoundProbe::Played(SND_FLASH_D), 1);
    const i32 mx = i32(c->x) + 12, my = i32(y) - 1;
    const std::vector<const StrangeSignalShot*> fan = ShotsOf<StrangeSignalShot>();
    ASSERT_EQ(fan.size(), 3u);
    // Upper, middle and lower signal. Only the caster is stepped, never the shots, so they still
    // stand where they were made, with their corner 8 px left of and 16 px above the muzzle.
    const f64 speeds[3][2] = {{135, -45}, {155, 0}, {135, 45}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(fan[i]->vx, speeds[i][0]);
        EXPECT_EQ(fan[i]->vy, speeds[i][1]);
        EXPECT_EQ(fan[i]->x, mx - 8);
        EXPECT_EQ(fan[i]->y, my - 16);
        EXPECT_EQ(fan[i]->owner, 0);
    }
    ASSERT_EQ(EffectsOf(EFFECT_SHOT_POP), 1);
    EXPECT_EQ(FirstEffectOf(EFFECT_SHOT_POP)->x, mx);
    EXPECT_EQ(FirstEffectOf(EFFECT_SHOT_POP)->y, my);
    // Once a cycle; past 300 ticks (pass 278) a new one starts from 40 to 80.
    Step(*c, 31);
    EXPECT_EQ(ShotsOf<StrangeSignalShot>().size(), 3u);
    EXPECT_EQ(c->fired, 1);
    Step(*c);
    EXPECT_EQ(c->fired, 0);
    EXPECT_GE(c->castTicks, 40);
    EXPECT_LE(c->castTicks, 80);
}

// Facing left mirrors only the horizontal speeds; the order from upper to lower stays. The muzzle
// is at x + 11 instead of x + 12.
TEST_F(OccultAntennaCasterTest, CastsToTheLeftFromItsLeftMuzzle) {
    g_playerCenterX = 0;
    OccultAntennaCaster* c = Caster();
    Step(*c, 246);
    const std::vector<const StrangeSignalShot*> fan = ShotsOf<StrangeSignalShot>();
    ASSERT_EQ(fan.size(), 3u);
    EXPECT_EQ(fan[0]->vx, -135);
    EXPECT_EQ(fan[1]->vx, -155);
    EXPECT_EQ(fan[2]->vy, 45);
    EXPECT_EQ(fan[0]->x, i32(c->x) + 11 - 8);
}

TEST_F(OccultAntennaCasterTest, OffScreenItCastsSilentlyAndNoSignalIsMade) {
    SoundProbe sounds({SND_FLASH_D});
    OccultAntennaCaster* c = Caster();
    // The hero's default place keeps it facing right, so the muzzle is at 320 + 12. The cast still
    // counts as fired and still makes its pop effect; only the sound and the signals are left out.
    g_cameraX = 320 + 12 + 337; // its muzzle 337 px left of the camera centre
    Step(*c, 246);
    EXPECT_EQ(c->fired, 1);
    EXPECT_EQ(SoundProbe::Played(SND_FLASH_D), 0);
    EXPECT_TRUE(ShotsOf<StrangeSignalShot>().empty());
    EXPECT_EQ(EffectsOf(EFFECT_SHOT_POP), 1);
}

TEST_F(OccultAntennaCasterTest, BobsInPlaceAndIsHeldByTilesWithoutBursting) {
    tile_area::FillRow(8, 100); // a floor 14 px under it
    OccultAntennaCaster* c = Caster();
    // 190 passes bring the count to 40 + 178.1 = 218.1, below the 225 at which it hangs still, so
    // it is bobbing throughout the loop.
    for (int i = 0; i < 190; ++i) {
        Step(*c);
        EXPECT_EQ(c->x, 320);
        EXPECT_LE(c->y, 256 - 46 + 1);
    }
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 0);
}

TEST_F(OccultAntennaTest, DrawsItsAntennaFlashingEvery8Ticks) {
    DrawRecorder rec({PIC_CHARSET_11});
    // Lives on the stack and is never put into the spawn table, so TearDown does not try to delete
    // it.
    OccultAntenna a(96, 64, CONTACT_ENEMY, 0, 1); // box at (96, 50)
    // The frame changes at each multiple of 8 ticks and repeats after 16: 7.5 is still the first,
    // 8 and 15.9 the second, 16 the first again. Facing picks the column. The 64 px picture
    // overhangs the 24 px box by 20 px on either side.
    const struct {
        u8 facing;
        f64 anim;
        i32 left, top;
    } cases[] = {
        {1, 0, 256, 192}, {1, 7.5, 256, 192}, {1, 8, 256, 320}, {0, 15.9, 320, 320}, {0, 16, 320, 192}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.anim);
        a.facing = c.facing;
        a.animTicks = c.anim;
        ExpectDrawn(a, {c.left, c.top, c.left + 64, c.top + 64}, 96 - 20, 50 - 17);
    }
    a.visible = 0;
    // Drops the blit recorded for the last case, which would otherwise make the check below fail.
    g_sysRecord.Clear();
    a.Draw();
    EXPECT_TRUE(g_sysRecord.blits.empty());
}

} // namespace
