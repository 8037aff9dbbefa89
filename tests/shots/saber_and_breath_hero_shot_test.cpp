// The rune saber and the ground shock; the little fire breath, tornado and freeze.
#include "hero/player_move.h"
#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "shots/hero_shot_fixture.h"
#include "shots/little_breath_shots.h"
#include "shots/piko_head_shot.h"
#include "shots/rune_saber_shot.h"
#include "sys/window.h"
#include "world/shot_factory.h"
#include "world/tile_area.h"

using namespace hero_shots;

namespace {

// Several tests put a second shot in this slot after the first has ended there. They rely on
// PlaceShot leaving the slot unmarked again.
constexpr int SLOT = 9;
constexpr int FLOOR_ROW = 15; // floor top at y 480

// The source rectangle and screen position of the blits a shot's Draw makes.
struct Blit {
    int left, top, right, bottom, x, y;
    // Lets EXPECT_EQ compare whole vectors of blits, so number, order and coordinates are checked
    // together.
    bool operator==(const Blit&) const = default;
};

// Gives the tests a solid floor and a way to read back what a shot draws. The window is opened on
// the first DrawOf, so tests that never draw don't pay for it.
class HeroShots : public HeroShotTest {
  protected:
    void SetUp() override {
        HeroShotTest::SetUp();
        tile_area::FillRow(FLOOR_ROW, 100);
    }
    // Draws the shot once and returns its blits in order. The first call also sets up the display
    // and the camera. Every call clears g_sysRecord, sounds included, so a test must check Played
    // before it calls this.
    std::vector<Blit> DrawOf(Shot& s) {
        if (!window) {
            window = SysCreateWindow("shots") && InitDirectDraw();
            for (int id : {PIC_SPRITES_1, PIC_SPRITES_2, PIC_CHARSET_9}) {
                g_pictures[id].surface = SysCreateSurface(512, 512);
            }
            // With the camera here, screen and world coordinates agree: a saber whose box starts
            // at x 268 is blitted at x 268. The expected positions in the tests depend on that.
            g_cameraX = 319;
            g_cameraY = 239;
        }
        g_sysRecord.Clear();
        s.Draw();
        std::vector<Blit> out;
        for (const SysBlitRecord& b : g_sysRecord.blits) {
            out.push_back({b.rect.left, b.rect.top, b.rect.right, b.rect.bottom, b.x, b.y});
        }
        return out;
    }
    // Undoes what DrawOf set up, and does so before the base fixture is torn down. Tests that drew
    // nothing skip it.
    void TearDown() override {
        if (window) {
            ReleaseDirectDraw();
            SysDestroyWindow();
        }
        HeroShotTest::TearDown();
    }
    bool window = false;
};

TEST_F(HeroShots, EveryHeroShotTypeIsMadeByTheFactoryAsItsClass) {
    // After a spawn g_shotCursor names the slot just filled, so each check must read the ring
    // before the next spawn moves the cursor on.
    SpawnShot(SHOT_PIKO_HEAD, 300, 300, 10, 0, 1, -1);
    EXPECT_NE(dynamic_cast<PikoHeadShot*>(g_shotRing[g_shotCursor].shot), nullptr);
    SpawnShot(SHOT_RUNE_SABER, 300, 300, 10, 250, 1, 3);
    auto* saber = dynamic_cast<RuneSaberShot*>(g_shotRing[g_shotCursor].shot);
    ASSERT_NE(saber, nullptr);
    EXPECT_EQ(saber->damage, 3); // the charge level
    EXPECT_EQ(saber->owner, 1);
    SpawnShot(SHOT_GROUND_SHOCK, 300, 300, 440, 0, 1, 0);
    EXPECT_NE(dynamic_cast<GroundShockShot*>(g_shotRing[g_shotCursor].shot), nullptr);
    SpawnShot(SHOT_PETIT_BREATH, 300, 300, 200, 0, 1, 0);
    EXPECT_NE(dynamic_cast<PetitBreathShot*>(g_shotRing[g_shotCursor].shot), nullptr);
    SpawnShot(SHOT_PETIT_TORNADO, 300, 300, 200, 100, 1, 1);
    auto* tornado = dynamic_cast<PetitTornadoShot*>(g_shotRing[g_shotCursor].shot);
    ASSERT_NE(tornado, nullptr);
    EXPECT_EQ(tornado->goLeft, 0);
    SpawnShot(SHOT_PETIT_FREEZE, 300, 300, 0, 100, 1, 0);
    EXPECT_NE(dynamic_cast<PetitFreezeShot*>(g_shotRing[g_shotCursor].shot), nullptr);
    // Six shots were spawned above with owner 1, and each must be counted for the player's side.
    EXPECT_EQ(g_playerShotCount, 6);
}

TEST_F(HeroShots, TheConstructorsGiveTheBoxesDamagesLifetimesAndSounds) {
    struct Row {
        Shot* shot;
        int w, h, damage, lifetime, sound;
    } rows[] = {
        {new RuneSaberShot(1, SHOT_RUNE_SABER, 100, 100, 0, 0, 2), 64, 24, 2, 300, 0},
        {new GroundShockShot(2, SHOT_GROUND_SHOCK, 100, 100, 0, 0), 48, 56, 4, 500, SND_STG_15},
        {new PetitBreathShot(3, SHOT_PETIT_BREATH, 100, 100, 0, 0), 32, 32, 1, 28, SND_FIRE00},
        {new PetitTornadoShot(4, SHOT_PETIT_TORNADO, 100, 100, 0, 0, 0), 24, 32, 1, 240, SND_THROW01},
        {new PetitFreezeShot(5, SHOT_PETIT_FREEZE, 100, 100, 0, 0), 32, 32, 1, 20, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.shot->w, r.w);
        EXPECT_EQ(r.shot->h, r.h);
        // Boxes are laid around the given centre: for the 64 x 24 saber, x is 100 - 32 = 68 and y
        // is 100 - 12 = 88.
        EXPECT_EQ(r.shot->x, 100 - r.w / 2);
        EXPECT_EQ(r.shot->y, 100 - r.h / 2);
        EXPECT_EQ(r.shot->damage, r.damage);
        EXPECT_EQ(r.shot->lifetime, r.lifetime);
        EXPECT_EQ(r.shot->hitKind, SOURCE_PLAYER_SHOT);
        if (r.sound != 0) {
            EXPECT_EQ(Played(r.sound), 1) << r.w;
        }
        // The shots were built outside the ring. Each goes into the slot number its constructor
        // was given, so ringSlot and the real slot agree.
        PlaceShot(r.shot->ringSlot, r.shot);
    }
    // The freeze and the saber are silent: the five constructors played three sounds.
    EXPECT_EQ(g_sysRecord.sounds.size(), 3u);
}

TEST_F(HeroShots, TheSaberCurvesUpBlinksAndSlidesAlongAFloor) {
    RuneSaberShot* saber = PlaceShot(SLOT, new RuneSaberShot(SLOT, SHOT_RUNE_SABER, 300, 200, 300, 250, 1));
    // The two blink flags run through a cycle of three passes: first flag, second flag, neither.
    // The fourth row shows the cycle starting again.
    const u8 blinks[][2] = {{1, 0}, {0, 1}, {0, 0}, {1, 0}};
    for (const auto& b : blinks) {
        StepShot(*saber);
        EXPECT_EQ(saber->blink1, b[0]);
        EXPECT_EQ(saber->blink2, b[1]);
    }
    EXPECT_DOUBLE_EQ(saber->vy, 250 - 4 * 1000 * DT);
    // One pass lifts the speed by 1000 * DT = 15.625, which would give -1805.625. The expected
    // -1800 is therefore the limit on the climb.
    saber->vy = -1790;
    StepShot(*saber);
    EXPECT_EQ(saber->vy, -1800);

    // Along the floor at 250 px/s (234.375 after the pass's lift) it slides on.
    saber->x = 300;
    // Half a pixel above the floor. At 234.375 px/s the pass would move it about 3.7 px, so it
    // must be stopped with its bottom at exactly 480.
    saber->y = 455.5; // bottom at 479.5
    saber->vy = 250;
    StepShot(*saber);
    EXPECT_FALSE(Marked(SLOT));
    EXPECT_EQ(i32(saber->y) + 24, 480);
    // Meeting the floor faster than 260 px/s ends it.
    saber->y = 455.5;
    // The lift comes off before the floor is met: 300 - 15.625 = 284.375, still over the limit of
    // 260. A start value just above 260 would not end the saber.
    saber->vy = 300;
    const u32 effects = g_effectCursor;
    StepShot(*saber);
    EXPECT_TRUE(Marked(SLOT));
    // On landing the puff appears at the centre of the 64 x 24 box, hence 32 and 12.
    const std::vector<SpawnedEffect> puff = {{EFFECT_PUFF, i32(saber->x) + 32, i32(saber->y) + 12}};
    EXPECT_EQ(EffectsSince(effects), puff);
    EXPECT_EQ(Played(SND_FLASH_A), 1);
}

TEST_F(HeroShots, TheSaberMeetsWallsWithItsNarrowBoxAndEndsAtCeilings) {
    tile_area::FillColumn(20, 100); // a wall from x 640
    RuneSaberShot* saber = PlaceShot(SLOT, new RuneSaberShot(SLOT, SHOT_RUNE_SABER, 610, 200, 300, 0, 2));
    // The box reaches x 642, 2 px into the wall, but the tiles see it 8 px narrower: it flies on.
    StepShot(*saber);
    EXPECT_FALSE(Marked(SLOT));
    EXPECT_DOUBLE_EQ(saber->x, 578 + 300 * DT);
    // The tile box is 48 px wide and starts 8 px inside the box. Its right edge was at 638.69
    // after the first pass, so the next move of 4.69 px crosses x 640 and ends the saber at x 584.
    StepShot(*saber, 2);
    EXPECT_TRUE(Marked(SLOT));
    EXPECT_EQ(i32(saber->x) + 8 + 48, 640);

    tile_area::FillRow(2, 100); // a ceiling, bottom at y 96
    // The box top starts at y 98. At -415.625 px/s the pass lifts it about 6.5 px, past the
    // ceiling's bottom at 96.
    RuneSaberShot* rising = PlaceShot(SLOT, new RuneSaberShot(SLOT, SHOT_RUNE_SABER, 300, 110, 0, -400, 1));
    StepShot(*rising);
    EXPECT_TRUE(Marked(SLOT));
}

TEST_F(HeroShots, TheSaberCutsThroughWhatItHurtsAndEndsOnWhatItCannot) {
    RuneSaberShot* saber = PlaceShot(SLOT, new RuneSaberShot(SLOT, SHOT_RUNE_SABER, 300, 200, 300, 0, 4));
    const u32 effects = g_effectCursor;
    saber->OnHit(HIT_IGNORED);
    saber->OnHit(HIT_HURT);
    saber->OnHit(HIT_DESTROYED);
    EXPECT_FALSE(Marked(SLOT));
    saber->OnHit(HIT_REPELLED);
    EXPECT_TRUE(Marked(SLOT));
    // The slot is already marked by now, so this hit must add no fourth puff.
    saber->OnHit(HIT_SOLID);
    // The box starts at (268, 188). A puff from a hit sits 11 px in from that corner on both axes,
    // unlike the landing puff, which uses the box centre.
    const SpawnedEffect puff = {EFFECT_PUFF, 268 + 11, 188 + 11};
    const std::vector<SpawnedEffect> want = {puff, puff, puff};
    EXPECT_EQ(EffectsSince(effects), want); // one per hurt, one for the end
    // Sounds and puffs are counted apart on purpose: four sounds against three puffs means a hit
    // can be heard without leaving a puff.
    EXPECT_EQ(Played(SND_FLASH_A), 4);
}

// The sign of vx picks the column of the sheet and the blink flags pick the row. The cell is 32 px
// high and the box 24, so it is drawn 4 px above the box top of 188.
TEST_F(HeroShots, TheSaberIsDrawnByItsDirectionAndBlink) {
    RuneSaberShot* saber = PlaceShot(SLOT, new RuneSaberShot(SLOT, SHOT_RUNE_SABER, 300, 200, 300, 0, 4));
    EXPECT_EQ(DrawOf(*saber), (std::vector<Blit>{{448, 448, 512, 480, 268, 184}}));
    saber->blink1 = 1;
    saber->vx = -5;
    EXPECT_EQ(DrawOf(*saber), (std::vector<Blit>{{384, 416, 448, 448, 268, 184}}));
    saber->blink1 = 0;
    saber->blink2 = 1;
    EXPECT_EQ(DrawOf(*saber), (std::vector<Blit>{{384, 384, 448, 416, 268, 184}}));
}

TEST_F(HeroShots, TheGroundShockRunsAlongTheGroundLayingItsTrail) {
    // Centre 29 px below a standing hero's top: the box's bottom on the floor.
    GroundShockShot* shock = PlaceShot(SLOT, new GroundShockShot(SLOT, SHOT_GROUND_SHOCK, 200, 452, 440, 0));
    // dustX follows the trail and starts at the shot's centre, not at the box's left edge of 176.
    EXPECT_EQ(shock->dustX, 200);
    u32 effects = g_effectCursor;
    StepShot(*shock);
    EXPECT_FALSE(Marked(SLOT));
    EXPECT_DOUBLE_EQ(shock->x, 176 + 440 * DT);
    // The trail moves in steps of 8 px and each effect lies 16 px ahead of dustX: 200 + 8 + 16 =
    // 224. The y of 482 is 2 px below the floor top.
    std::vector<SpawnedEffect> want = {{EFFECT_GROUND_SHOCK, 224, 424 + 58}};
    EXPECT_EQ(EffectsSince(effects), want);
    effects = g_effectCursor;
    StepShot(*shock);
    want = {{EFFECT_GROUND_SHOCK, 232, 482}};
    EXPECT_EQ(EffectsSince(effects), want);
    EXPECT_EQ(shock->damage, 4);
    EXPECT_EQ(shock->facingLeft, 0);

    // A long frame still lays one effect per 8 px: 44 px give six.
    g_frameSeconds = 0.1f;
    effects = g_effectCursor;
    // The centre goes from 213.75 to 257.75 while dustX stands at 216. Five steps reach 256, still
    // short of it, and the sixth reaches 264.
    StepShot(*shock);
    EXPECT_EQ(shock->dustCount, 6);
    // At most 20 in one pass.
    g_frameSeconds = 0.5f;
    // Half a second covers 220 px, which would need more than 20 steps of 8 px, so the count shows
    // the cap.
    StepShot(*shock);
    EXPECT_EQ(shock->dustCount, 20);
}

TEST_F(HeroShots, TheGroundShockToTheLeftLaysItsTrailAhead) {
    GroundShockShot* shock = PlaceShot(SLOT, new GroundShockShot(SLOT, SHOT_GROUND_SHOCK, 600, 452, -440, 0));
    const u32 effects = g_effectCursor;
    StepShot(*shock);
    // Mirror image of the run to the right: dustX steps from 600 to 592 and the effect lies 16 px
    // further left.
    const std::vector<SpawnedEffect> want = {{EFFECT_GROUND_SHOCK, 592 - 16, 482}};
    EXPECT_EQ(EffectsSince(effects), want);
    EXPECT_EQ(shock->facingLeft, 1);
    // On the enemy side it deals 2.
    shock->owner = 0;
    StepShot(*shock);
    EXPECT_EQ(shock->damage, 2);
}

TEST_F(HeroShots, TheGroundShockEndsWhereTheGroundStopsOnceOlderThan10Ticks) {
    // Cuts the floor away under the release point at x 700. Column 25 gets its one-way tile
    // afterwards, since the loop would otherwise clear it.
    for (int c = 20; c < 60; ++c) tile_area::Tile(c, FLOOR_ROW) = 0; // the ground stops at x 640
    tile_area::Tile(25, FLOOR_ROW) = 70;                             // a one-way floor counts as ground
    // Released over the gap it runs on for its first 10 ticks: ages 0 to 9.375 in 11 passes.
    GroundShockShot* shock =
        PlaceShot(SLOT, new GroundShockShot(SLOT, SHOT_GROUND_SHOCK, 700, 452, 0.001, 0));
    // At 0.001 px/s the shock hardly moves, so it stays over the gap and its age alone decides.
    // The twelfth pass sees an age of 10.3125, the first above 10.
    StepShot(*shock, 11);
    EXPECT_FALSE(Marked(SLOT));
    StepShot(*shock);
    EXPECT_TRUE(Marked(SLOT));

    GroundShockShot* onOneWay =
        PlaceShot(SLOT, new GroundShockShot(SLOT, SHOT_GROUND_SHOCK, 25 * 32 + 10, 452, 0.001, 0));
    // Puts the shock past its first 10 ticks, so the ground check applies at once and the one-way
    // tile has to hold it.
    onOneWay->age = 20;
    StepShot(*onOneWay);
    EXPECT_FALSE(Marked(SLOT));
}

TEST_F(HeroShots, TheGroundShockEndsSilentlyAtAWallAndPassesRepellers) {
    tile_area::FillColumn(12, 100); // x 384
    // The box's right edge starts at 355 + 24 = 379, and one pass of 6.875 px takes it past the
    // wall at 384.
    GroundShockShot* shock = PlaceShot(SLOT, new GroundShockShot(SLOT, SHOT_GROUND_SHOCK, 355, 452, 440, 0));
    // Drops the sound played by the constructor, or the check for silence below would fail.
    g_sysRecord.Clear();
    StepShot(*shock);
    EXPECT_TRUE(Marked(SLOT));
    EXPECT_TRUE(g_sysRecord.sounds.empty());

    GroundShockShot* other = PlaceShot(SLOT, new GroundShockShot(SLOT, SHOT_GROUND_SHOCK, 200, 452, 440, 0));
    g_sysRecord.Clear();
    other->OnHit(HIT_REPELLED);
    other->OnHit(HIT_IGNORED);
    EXPECT_TRUE(g_sysRecord.sounds.empty());
    other->OnHit(HIT_HURT);
    // Hurting something or breaking a block plays the damage sound but lets the shock run on. Of
    // the hits tried here only HIT_SOLID marks it.
    other->OnHit(HIT_BLOCK_BROKEN);
    EXPECT_FALSE(Marked(SLOT));
    other->OnHit(HIT_SOLID);
    EXPECT_TRUE(Marked(SLOT));
    EXPECT_EQ(Played(SND_DAMAGE), 3);
    // The shock itself draws nothing; what shows on screen is the trail of effects it lays.
    EXPECT_TRUE(DrawOf(*other).empty());
}

TEST_F(HeroShots, TheBreathPassesWallsGrowsWithItsDistanceAndLives28Ticks) {
    tile_area::FillColumn(11, 100);
    SpawnShot(SHOT_PETIT_BREATH, 340, 300, 400, 0, 1, 0); // centred inside the wall
    const int slot = int(g_shotCursor);
    auto* puff = dynamic_cast<PetitBreathShot*>(g_shotRing[slot].shot);
    ASSERT_NE(puff, nullptr);
    // startX is the box's left edge, 340 - 16, and the draw measures the distance flown from it.
    EXPECT_EQ(puff->startX, 324);
    // (x, y) = (324, 284) at the start; by distance: the smallest flame, then larger ones.
    EXPECT_EQ(DrawOf(*puff), (std::vector<Blit>{{104, 120, 112, 128, 336, 308}}));
    puff->x = 324 + 12;
    EXPECT_EQ(DrawOf(*puff), (std::vector<Blit>{{88, 104, 104, 128, 344, 292}}));
    // Moving 24 px to the left picks a larger flame just as moving right would, so the distance
    // counts without its sign. In each size tried the cell is centred on the box and its bottom
    // stays at y 316, so the flame grows upwards.
    puff->x = 324 - 24;
    EXPECT_EQ(DrawOf(*puff), (std::vector<Blit>{{64, 96, 88, 128, 304, 284}}));
    puff->x = 324 + 36;
    puff->puffTicks = 1.9;
    EXPECT_EQ(DrawOf(*puff), (std::vector<Blit>{{0, 88, 32, 128, 360, 276}}));
    // The two largest flames swap every 2 ticks: 1.9 still shows the first cell and 2 shows the
    // second.
    puff->puffTicks = 2;
    EXPECT_EQ(DrawOf(*puff), (std::vector<Blit>{{32, 88, 64, 128, 360, 276}}));
    // Back to the start, because the distance checked after the 29 passes below is counted from
    // 324.
    puff->x = 324;

    // Through the ring: it crosses the wall untouched and is removed once its age passes 28.
    for (int pass = 1; pass <= 29; ++pass) {
        UpdateShots();
        ASSERT_EQ(g_shotRing[slot].shot, puff) << pass;
    }
    EXPECT_DOUBLE_EQ(puff->x, 324 + 29 * 400 * DT);
    // From here on the test looks at the slot and leaves puff alone, since the shot has been
    // removed.
    UpdateShots(); // age 29 * 0.9375 + 0.9375 = 28.125 > 28
    EXPECT_EQ(g_shotRing[slot].shot, nullptr);
}

TEST_F(HeroShots, AFirePuffThatMovesOnlyVerticallyStaysTheSmallestFlame) {
    PetitBreathShot* puff = PlaceShot(SLOT, new PetitBreathShot(SLOT, SHOT_PETIT_BREATH, 300, 300, 0, -150));
    // At 150 px/s twenty passes lift it about 47 px, further than the 36 px that gave the largest
    // flame above. Height must not count as distance.
    StepShot(*puff, 20);
    EXPECT_EQ(DrawOf(*puff)[0].left, 104);
}

TEST_F(HeroShots, TheBreathAndTheFreezeEndOnEveryHitButIgnored) {
    PetitBreathShot* puff = PlaceShot(SLOT, new PetitBreathShot(SLOT, SHOT_PETIT_BREATH, 300, 300, 0, 0));
    g_sysRecord.Clear();
    u32 effects = g_effectCursor;
    puff->OnHit(HIT_IGNORED);
    EXPECT_FALSE(Marked(SLOT));
    puff->OnHit(HIT_REPELLED);
    // The shot has ended already, so this second hit must not add another explosion.
    puff->OnHit(HIT_HURT);
    EXPECT_TRUE(Marked(SLOT));
    std::vector<SpawnedEffect> want = {{EFFECT_EXPLOSION, 284 + 16, 284 + 16}};
    EXPECT_EQ(EffectsSince(effects), want);
    EXPECT_EQ(Played(SND_SWORD_G), 0); // the explosion has its own sound

    PetitFreezeShot* ice = PlaceShot(SLOT, new PetitFreezeShot(SLOT, SHOT_PETIT_FREEZE, 300, 300, 0, 0));
    // Clears the sound of the breath's part of the test, so the counts below belong to the ice.
    g_sysRecord.Clear();
    effects = g_effectCursor;
    ice->OnHit(HIT_REPELLED);
    // Again a hit on a shot that has ended: one sparkle and one ice sound are expected from the
    // two hits.
    ice->OnHit(HIT_DESTROYED);
    EXPECT_TRUE(Marked(SLOT));
    want = {{EFFECT_ICE_SPARKLE, 300, 300}};
    EXPECT_EQ(EffectsSince(effects), want);
    EXPECT_EQ(Played(SND_SWORD_G), 1);
    EXPECT_EQ(Played(SND_ICE), 1);
}

TEST_F(HeroShots, TheFreezeCrystalFliesThroughTilesFor20TicksFlickering) {
    tile_area::FillColumn(10, 100);
    // The box starts at x 284 and flies about 66 px in 21 passes, well into the wall that begins
    // at x 320. A shot that met tiles would stop short of the x checked below.
    SpawnShot(SHOT_PETIT_FREEZE, 300, 300, 200, 0, 1, 0);
    const int slot = int(g_shotCursor);
    auto* ice = dynamic_cast<PetitFreezeShot*>(g_shotRing[slot].shot);
    ASSERT_NE(ice, nullptr);
    EXPECT_EQ(DrawOf(*ice), (std::vector<Blit>{{320, 288, 352, 320, 284, 284}}));
    for (int pass = 1; pass <= 21; ++pass) UpdateShots(); // age 19.6875 after 21 passes
    ASSERT_EQ(g_shotRing[slot].shot, ice);
    EXPECT_DOUBLE_EQ(ice->x, 284 + 21 * 200 * DT);
    EXPECT_DOUBLE_EQ(ice->animTicks, 21 * TICKS_PER_PASS); // 19.6875: phase 3
    EXPECT_EQ(DrawOf(*ice)[0].left, 352);
    // The 22nd pass brings the age to 20.625, over the lifetime of 20, so the shot leaves the
    // ring.
    UpdateShots();
    EXPECT_EQ(g_shotRing[slot].shot, nullptr);
}

TEST_F(HeroShots, TheTornadoStopsThenLaunchesToItsSideAndClimbs) {
    PetitTornadoShot* tornado =
        PlaceShot(SLOT, new PetitTornadoShot(SLOT, SHOT_PETIT_TORNADO, 300, 200, 200, 100, 1));
    // 11 passes of braking: vx 200 - 11 * 10.9375 = 79.6875, then stopped; vy stops after 12.
    StepShot(*tornado, 11);
    EXPECT_DOUBLE_EQ(tornado->vx, 200 - 11 * 700 * DT);
    EXPECT_DOUBLE_EQ(tornado->vy, 100 - 11 * 350 * DT);
    // Plain braking would leave vx at 68.75 and vy at 34.375 here. Both are cut to exactly 0, so
    // low speeds snap to a stop and don't creep towards it.
    StepShot(*tornado);
    EXPECT_EQ(tornado->vx, 0);
    EXPECT_EQ(tornado->vy, 0);
    // Braking while its age is up to 24 (26 passes); the 27th launches it with the wind sound.
    StepShot(*tornado, 14);
    EXPECT_EQ(tornado->launched, 0);
    g_sysRecord.Clear();
    // The 27th pass sees an age of 26 * 0.9375 = 24.375, the first above 24. It sets the flag and
    // plays the sound but adds no speed; that starts one pass later.
    StepShot(*tornado);
    EXPECT_EQ(tornado->launched, 1);
    EXPECT_EQ(Played(SND_WIND1), 1);
    EXPECT_EQ(tornado->vx, 0);
    StepShot(*tornado);
    EXPECT_DOUBLE_EQ(tornado->vx, 1500 * DT);
    EXPECT_DOUBLE_EQ(tornado->vy, -150 * DT);
    // Below -80 it climbs faster; both speeds have their limits.
    tornado->vy = -80;
    // One pass adds 1500 * DT = 23.4375, which would give 1313.4, so 1300 is the sideways limit.
    tornado->vx = 1290;
    StepShot(*tornado);
    EXPECT_DOUBLE_EQ(tornado->vy, -80 - 200 * DT);
    EXPECT_EQ(tornado->vx, 1300);
    // The faster climb takes off 3.125 a pass, so -599 would become -602.125 and is held at -600.
    tornado->vy = -599;
    StepShot(*tornado);
    EXPECT_EQ(tornado->vy, -600);
}

TEST_F(HeroShots, ATornadoWithExtra0LaunchesLeftWhateverItsThrow) {
    PetitTornadoShot* tornado =
        PlaceShot(SLOT, new PetitTornadoShot(SLOT, SHOT_PETIT_TORNADO, 600, 200, 200, 100, 0));
    EXPECT_EQ(tornado->goLeft, 1);
    // Skips the braking phase, so a single pass shows the direction of the launch.
    tornado->launched = 1;
    tornado->vx = 0;
    StepShot(*tornado);
    EXPECT_DOUBLE_EQ(tornado->vx, -1500 * DT);
    // The 32 px cell is drawn 4 px left of the 24 px wide box, which centres it.
    EXPECT_EQ(DrawOf(*tornado),
              (std::vector<Blit>{{128, 32, 160, 64, i32(tornado->x) - 4, i32(tornado->y)}}));
    tornado->animTicks = 2;
    EXPECT_EQ(DrawOf(*tornado)[0].left, 160);
}

TEST_F(HeroShots, TheTornadoGlidesAlongAFloorAndEndsAtWalls) {
    tile_area::FillColumn(30, 100); // a wall at x 960
    // Its tile box is 24 x 24: the lower 8 px of its picture may overlap the floor.
    PetitTornadoShot* tornado =
        PlaceShot(SLOT, new PetitTornadoShot(SLOT, SHOT_PETIT_TORNADO, 600, 471, 0, 150, 1));
    tornado->launched = 1;
    tornado->age = 30;
    StepShot(*tornado);
    EXPECT_FALSE(Marked(SLOT)); // met the floor at 147.7 px/s
    tornado->y = 455.5;
    // The climb takes 2.34 off before the floor is met. The remaining 257.66 px/s is over 200 and
    // ends the tornado, where 147.7 did not.
    tornado->vy = 260;
    u32 effects = g_effectCursor;
    StepShot(*tornado);
    EXPECT_TRUE(Marked(SLOT)); // met it faster than 200
    // The effect uses the centre of the full 24 x 32 box, not that of the smaller tile box.
    std::vector<SpawnedEffect> want = {{EFFECT_HIT, i32(tornado->x) + 12, i32(tornado->y) + 16}};
    EXPECT_EQ(EffectsSince(effects), want);
    EXPECT_EQ(Played(SND_BREAK2), 1);

    PetitTornadoShot* toWall =
        PlaceShot(SLOT, new PetitTornadoShot(SLOT, SHOT_PETIT_TORNADO, 940, 200, 0, 0, 1));
    toWall->launched = 1;
    // The right edge starts at 952 and one pass moves it about 16 px, so it would pass the wall at
    // 960. The sweep leaves it touching.
    toWall->vx = 1000;
    StepShot(*toWall);
    EXPECT_TRUE(Marked(SLOT));
    EXPECT_EQ(i32(toWall->x) + 24, 960);

    PetitTornadoShot* hit =
        PlaceShot(SLOT, new PetitTornadoShot(SLOT, SHOT_PETIT_TORNADO, 300, 300, 0, 0, 1));
    g_sysRecord.Clear();
    effects = g_effectCursor;
    hit->OnHit(HIT_REPELLED);
    // The repelled hit has ended the tornado, so this one must add neither a second effect nor a
    // second break sound.
    hit->OnHit(HIT_HURT);
    EXPECT_EQ(Played(SND_SWORD_G), 1);
    EXPECT_EQ(Played(SND_BREAK2), 1);
    want = {{EFFECT_HIT, 288 + 12, 284 + 16}};
    EXPECT_EQ(EffectsSince(effects), want);
}

} // namespace
