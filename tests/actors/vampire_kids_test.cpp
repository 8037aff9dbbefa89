// The vampire kids on small tile fixtures: the swing out and back and the bob, the vertical swing,
// the dropper's stones on its timeline, its blink, leaving and bursting, and the diver's range,
// pause and dive.
#include "actors/vampire_kids.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <vector>

#include "actors/flier_test_support.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "shots/thrown_shots.h"
#include "sys/random.h"

using namespace objects;

namespace {

constexpr int SLOT = 7;

class VampireKidTest : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        SysSeedRandom(1);
        g_cameraX = 320;
        g_cameraY = 240;
        g_playerWidth = 16;
        g_playerHeight = 30;
        PutHero(10000, 10000); // far away
    }
    static void PutHero(f64 centreX, f64 centreY) {
        g_playerX = centreX - 8;
        g_playerY = centreY - 15;
        g_playerCenterX = centreX;
        g_playerCenterY = centreY;
    }
    template <class T> T* Kid(int column, int row, u8 side) {
        return Place(SLOT, new T(column * 32, row * 32, CONTACT_ENEMY, SLOT, side));
    }
};

TEST_F(VampireKidTest, AllFourShareTheirValues) {
    Actor* kids[] = {Place(1, new VampireKid(160, 128, CONTACT_ENEMY, 1, 1)),
                     Place(2, new VampireKidVertical(160, 128, CONTACT_ENEMY, 2, 1)),
                     Place(3, new VampireKidDropper(160, 128, CONTACT_ENEMY, 3, 1)),
                     Place(4, new VampireKidDiver(160, 128, CONTACT_ENEMY, 4, 1))};
    for (Actor* a : kids) {
        EXPECT_EQ(a->formId, 4);
        EXPECT_EQ(a->score, 200);
        EXPECT_EQ(a->hp, 1);
        EXPECT_EQ(a->w, 16);
        EXPECT_EQ(a->h, 30);
        EXPECT_EQ(a->contactDamage, 2);
        EXPECT_EQ(a->y, 128 + 2);
        EXPECT_EQ(a->TakeHit(1, SOURCE_ENEMY_SHOT), HIT_IGNORED);
    }
    EXPECT_EQ(static_cast<VampireKidDropper*>(kids[2])->swingUp, 1); // the dropper's bob starts upward
    EXPECT_EQ(kids[3]->TakeHit(0, SOURCE_PLAYER_SHOT), HIT_DESTROYED);
    EXPECT_EQ(g_score, 200u);
    EXPECT_EQ(FirstEffectOf(EFFECT_DEFEAT)->x, 160 + 8);
    EXPECT_EQ(FirstEffectOf(EFFECT_DEFEAT)->y, 130 + 15);
}

TEST_F(VampireKidTest, SwingsOut125PxThen250PxBackWhileBobbing10Px) {
    VampireKid* k = Kid<VampireKid>(10, 6, 1); // x 320
    f64 left = k->x, right = k->x, top = k->y, bottom = k->y;
    // Out to the left: the phase runs from 0 to -75 in 80 passes at 150, 100, then 50 px/s, which
    // makes 125 px (124.2 stepped at 1/64 s).
    Step(*k, 80);
    EXPECT_EQ(k->facing, 1);
    left = k->x;
    EXPECT_NEAR(320 - left, 125, 1);
    Step(*k);
    EXPECT_EQ(k->facing, 0); // turned
    for (int i = 0; i < 162; ++i) {
        Step(*k);
        right = std::max(right, k->x);
        top = std::min(top, k->y);
        bottom = std::max(bottom, k->y);
    }
    EXPECT_NEAR(right - left, 250, 2); // 251.6 stepped at 1/64 s, one outer step more each end
    EXPECT_EQ(k->facing, 1);
    EXPECT_NEAR(bottom - top, 10, 1);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 0);
}

TEST_F(VampireKidTest, AWallHoldsTheSwingingKidWithoutHarm) {
    tile_area::Tile(8, 6) = 100; // a block up to x 288
    VampireKid* k = Kid<VampireKid>(10, 6, 1);
    f64 left = k->x;
    for (int i = 0; i < 160; ++i) {
        Step(*k);
        left = std::min(left, k->x);
    }
    EXPECT_EQ(i32(left), 288);
    EXPECT_GT(k->x, 320); // swung away again
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 0);
}

TEST_F(VampireKidTest, TheVerticalKidSwingsUpAndDownFacingTheHero) {
    VampireKidVertical* k = Kid<VampireKidVertical>(10, 8, 0); // y 258
    k->swingUp = 1;
    PutHero(100, 200);
    Step(*k, 80);
    EXPECT_EQ(k->facing, 1);
    EXPECT_NEAR(258 - k->y, 125, 1);
    const f64 top = k->y;
    PutHero(500, 200);
    f64 bottom = k->y;
    for (int i = 0; i < 163; ++i) {
        Step(*k);
        bottom = std::max(bottom, k->y);
    }
    EXPECT_NEAR(bottom - top, 250, 2);
    EXPECT_EQ(k->facing, 0);
    EXPECT_EQ(k->x, 320); // never sideways
}

// --- the dropper ---------------------------------------------------------------------------------

TEST_F(VampireKidTest, TheDropperDropsFiveStonesOnItsTimelineThenBlinksAndLeaves) {
    MakeArea(60, 15);
    VampireKidDropper* k = Kid<VampireKidDropper>(2, 6, 0);
    std::vector<int> dropAt;
    size_t stones = 0;
    for (int pass = 1; pass <= 700 && !g_spawnTable[SLOT].defeated; ++pass) {
        g_cameraX = k->x; // keep it in view so that its stones exist
        const f64 x = k->x;
        Step(*k);
        EXPECT_DOUBLE_EQ(k->x, x + 100 * DT);
        if (ShotsOf<StoneShot>().size() > stones) {
            dropAt.push_back(pass);
            stones = ShotsOf<StoneShot>().size();
            if (pass == 1) {
                // The first stone, 9 px below its feet, in its first pass.
                EXPECT_EQ(ShotsOf<StoneShot>()[0]->x + 8, i32(k->x) + 8);
                EXPECT_EQ(ShotsOf<StoneShot>()[0]->y + 8, i32(k->y) + 39);
                EXPECT_EQ(ShotsOf<StoneShot>()[0]->vx, 0);
                EXPECT_EQ(ShotsOf<StoneShot>()[0]->owner, 0);
            }
        }
        // Life ticks past 570 in pass 609 (570 / 0.9375 = 608) and past 650 in pass 694.
        if (pass == 608 || pass == 610) {
            EXPECT_EQ(k->visible, 1) << pass;
        }
        if (pass == 609) {
            EXPECT_EQ(k->visible, 0);
        }
        if (pass == 693) {
            EXPECT_EQ(g_spawnTable[SLOT].defeated, 0);
        }
    }
    // Every 120 ticks from its first pass: about 0, 2, 4, 6 and 8 s.
    EXPECT_EQ(dropAt, (std::vector<int>{1, 128, 256, 384, 512}));
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_DOUBLE_EQ(k->lifeTicks, 694 * TICKS_PER_PASS);
    EXPECT_EQ(EffectsOf(EFFECT_DEFEAT), 0); // leaves without an effect
    EXPECT_EQ(g_score, 0u);
}

TEST_F(VampireKidTest, ADropperOffScreenAsksForStonesThatAreNotMade) {
    VampireKidDropper* k = Kid<VampireKidDropper>(5, 6, 0);
    g_cameraX = 5000;
    Step(*k);
    EXPECT_EQ(k->dropped, 1);
    EXPECT_TRUE(ShotsOf<StoneShot>().empty());
}

TEST_F(VampireKidTest, TheDropperBurstsOnAWallAndWhereItsBobTouchesAFloorWithNoScore) {
    tile_area::Tile(7, 6) = 100; // a block from x 224
    VampireKidDropper* k = Kid<VampireKidDropper>(5, 6, 0);
    int passes = 0;
    while (!g_spawnTable[SLOT].defeated && passes++ < 100) Step(*k);
    EXPECT_EQ(i32(k->x), 224 - 16);
    ASSERT_EQ(EffectsOf(EFFECT_DEFEAT), 1);
    EXPECT_EQ(FirstEffectOf(EFFECT_DEFEAT)->x, i32(k->x) + 8);
    EXPECT_EQ(FirstEffectOf(EFFECT_DEFEAT)->y, i32(k->y) + 15);
    DeleteAllActors();
    tile_area::FillRow(7, 100); // a floor just under its feet (y 224)
    VampireKidDropper* f = Kid<VampireKidDropper>(2, 6, 0);
    passes = 0;
    while (!g_spawnTable[SLOT].defeated && passes++ < 200) Step(*f);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_EQ(EffectsOf(EFFECT_DEFEAT), 2);
    EXPECT_EQ(DroppedItems(), 0);
    EXPECT_EQ(g_score, 0u);
}

// --- the diver -----------------------------------------------------------------------------------

class VampireKidDiverTest : public VampireKidTest {
  protected:
    // A diver at (160, 226) bobbing upward: after its first bob its centre is (168, 239.828125).
    VampireKidDiver* Diver() {
        VampireKidDiver* d = Kid<VampireKidDiver>(5, 7, 1);
        d->swingUp = 1;
        return d;
    }
    static constexpr f64 CENTRE_Y = 241 - 75 * DT;
};

TEST_F(VampireKidDiverTest, DecidesWhenTheHeroComesWithin208Px) {
    VampireKidDiver* d = Diver();
    PutHero(168 + 208, CENTRE_Y);
    Step(*d);
    EXPECT_EQ(d->diveState, DIVE_HOVER);
    EXPECT_EQ(d->facing, 0);
    DeleteAllActors();
    d = Diver();
    PutHero(168 + 207, CENTRE_Y);
    Step(*d);
    EXPECT_EQ(d->diveState, DIVE_AIMING);
    EXPECT_EQ(d->aimDX, -207);
    EXPECT_EQ(d->aimDY, 0.0001); // level with the hero
    EXPECT_EQ(d->diveSpeed, 0);
}

TEST_F(VampireKidDiverTest, PausesFourteenTicksThenDivesAlongItsLineAndLeavesAfter200) {
    MakeArea(60, 15);
    VampireKidDiver* d = Diver();
    PutHero(168 + 150, CENTRE_Y);
    Step(*d);
    ASSERT_EQ(d->diveState, DIVE_AIMING);
    PutHero(0, 0); // he moves away: the line stays
    const f64 x = d->x, y = d->y, anim = d->animTicks;
    Step(*d, 14);
    EXPECT_EQ(d->diveState, DIVE_AIMING); // 13.1 ticks
    EXPECT_EQ(d->x, x);
    EXPECT_EQ(d->y, y);
    EXPECT_EQ(d->animTicks, anim); // the wings rest
    Step(*d);
    EXPECT_EQ(d->diveState, DIVE_DIVING);
    EXPECT_EQ(d->diveTicks, 0);
    Step(*d);
    EXPECT_DOUBLE_EQ(d->diveSpeed, 320 * DT);
    EXPECT_NEAR(d->vx, 5, 1e-4); // horizontally, towards where the hero was
    EXPECT_NEAR(d->vy, 0, 1e-4);
    Step(*d, 63);
    EXPECT_EQ(d->diveSpeed, 320); // full speed after a second
    // Past 160 ticks of diving it blinks (dive pass 171), past 200 it leaves (pass 214).
    Step(*d, 106);
    EXPECT_EQ(d->visible, 1);
    Step(*d);
    EXPECT_EQ(d->visible, 0);
    Step(*d, 42);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 0);
    Step(*d);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_EQ(EffectsOf(EFFECT_DEFEAT), 0);
}

TEST_F(VampireKidDiverTest, DivesDiagonallyAtTheHerosCentre) {
    VampireKidDiver* d = Diver();
    PutHero(168 - 90, CENTRE_Y + 120); // down and to the left, 150 px away
    Step(*d, 16);
    ASSERT_EQ(d->diveState, DIVE_DIVING);
    Step(*d);
    EXPECT_EQ(d->facing, 1);
    EXPECT_NEAR(d->vx, -5 * 0.6, 1e-4);
    EXPECT_NEAR(d->vy, 5 * 0.8, 1e-4);
}

TEST_F(VampireKidDiverTest, BurstsOnTilesWhileHoveringOrDiving) {
    tile_area::FillRow(8, 100); // a floor just under it (y 256)
    VampireKidDiver* d = Kid<VampireKidDiver>(5, 7, 1);
    d->swingUp = 0;
    int passes = 0;
    while (!g_spawnTable[SLOT].defeated && passes++ < 100) Step(*d);
    EXPECT_EQ(d->diveState, DIVE_HOVER);
    EXPECT_EQ(EffectsOf(EFFECT_DEFEAT), 1);
    DeleteAllActors();
    MakeArea();
    tile_area::FillColumn(9, 100); // a wall from x 288
    d = Diver();
    PutHero(168 + 150, CENTRE_Y);
    passes = 0;
    while (!g_spawnTable[SLOT].defeated && passes++ < 100) Step(*d);
    EXPECT_EQ(d->diveState, DIVE_DIVING);
    EXPECT_EQ(i32(d->x), 288 - 16);
    EXPECT_EQ(EffectsOf(EFFECT_DEFEAT), 2);
    EXPECT_EQ(g_score, 0u);
}

TEST_F(VampireKidTest, DrawsItsWingsBeatingOnceIn16TicksAndHidesWhenBlinking) {
    DrawRecorder rec({PIC_CHARSET_3});
    VampireKid k(96, 64, CONTACT_ENEMY, 0, 1); // box at (96, 66)
    const struct {
        u8 facing;
        f64 anim;
        i32 left, top;
    } cases[] = {
        {1, 0, 416, 240}, {1, 7.9, 416, 240}, {1, 8, 416, 120}, {0, 15, 464, 120}, {0, 16, 464, 240}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.anim);
        k.facing = c.facing;
        k.animTicks = c.anim;
        ExpectDrawn(k, {c.left, c.top, c.left + 48, c.top + 40}, 96 - 16, 66 - 8);
    }
    VampireKidDropper d(96, 64, CONTACT_ENEMY, 0, 1);
    VampireKidDiver v(96, 64, CONTACT_ENEMY, 0, 1);
    d.visible = v.visible = 0;
    g_sysRecord.Clear();
    d.Draw();
    v.Draw();
    EXPECT_TRUE(g_sysRecord.blits.empty());
}

} // namespace
