// The machinery met through the stage world's hit passes: the switch block flipped by a shot and a
// melee box in one pass, and a bumper turning a shot once however long it overlaps.
#include "actors/blocks.h"
#include "actors/bumpers.h"
#include "flow/stage_session.h"
#include "machine_fixture.h"
#include "shots/trap_shots.h"
#include "world/hit_boxes.h"

using namespace machine_fixture;

namespace {

class MachinePasses : public MachineTest {
  protected:
    void SetUp() override {
        MachineTest::SetUp();
        PutHero(100, 300); // the hero well away from the shots
        g_invulnerable = 0;
    }
};

constexpr i32 SLOT = 8;

TEST_F(MachinePasses, AShotAndAMeleeBoxInOnePassFlipTheSwitchTwice) {
    objects::Place(SLOT, new SwitchBlock(320, 224, CONTACT_PLATFORM, SLOT)); // box (320, 225)
    g_switchState = 0;
    SpawnShot(SHOT_ENERGY_BALL, 336, 240, 0, 0, 1, 0);
    const int shot = i32(g_shotCursor);
    // A melee box from the hero's corner onto the block.
    AddPlayerHitBox(320 - 100, 225 - 300, 16, 16, 1, 0, 10, 0);
    ResolveShotHits();
    EXPECT_EQ(g_switchState, 1);
    EXPECT_TRUE(objects::Marked(shot)); // the block answered HIT_SOLID: the ball pops
    ResolvePlayerHitBoxes();
    EXPECT_EQ(g_switchState, 0); // flipped back in the same pass
    EXPECT_EQ(EffectsOf(EFFECT_PUFF).size(), 2u);
    EXPECT_EQ(Played(SND_SWITCH_F00), 2);
    EXPECT_EQ(Played(SND_DOWN), 2);
    EXPECT_FALSE(IsPassableTile(TILE_SWITCH_ON));
}

TEST_F(MachinePasses, ACreatureShotFlipsTheSwitchToo) {
    objects::Place(SLOT, new SwitchBlock(320, 224, CONTACT_PLATFORM, SLOT));
    g_switchState = 0;
    SpawnShot(SHOT_ENERGY_BALL, 336, 240, 0, 0, 0, 0);
    ASSERT_NE(g_shotRing[g_shotCursor].shot, nullptr);
    ResolveShotHits();
    EXPECT_EQ(g_switchState, 1);
    EXPECT_TRUE(IsPassableTile(TILE_SWITCH_ON));
}

TEST_F(MachinePasses, ABumperTurnsAnOverlappingShotOnceAndIgnoresMeleeBoxes) {
    auto* b = objects::Place(SLOT, new Bumper(320, 224, CONTACT_PLATFORM, SLOT)); // centre (336, 241)
    SpawnShot(SHOT_ENERGY_BALL, 326, 241, 300, 0, 1, 0);
    const int first = i32(g_shotCursor);
    Shot* s = g_shotRing[first].shot;
    ResolveShotHits();
    EXPECT_EQ(s->vx, -300);
    EXPECT_FALSE(objects::Marked(first)); // HIT_IGNORED: it flies on
    EXPECT_EQ(b->flashTicks, 10);
    // Still overlapping in the next pass, and flying at the bumper again: not turned a second time.
    s->vx = 300;
    ResolveShotHits();
    EXPECT_EQ(s->vx, 300);
    EXPECT_EQ(Played(SND_SWORD_G), 1);
    // Another shot is turned; after it, the first one counts as a new hitter again.
    SpawnShot(SHOT_ENERGY_BALL, 346, 241, -200, 0, 0, 0);
    Shot* second = g_shotRing[g_shotCursor].shot;
    s->x = 2000; // the first one is elsewhere now
    ResolveShotHits();
    EXPECT_EQ(second->vx, 200);
    EXPECT_EQ(second->owner, 0);
    // A melee box changes nothing.
    b->flashTicks = 0;
    AddPlayerHitBox(320 - 100, 225 - 300, 32, 32, 1, 0, 10, 0);
    ResolvePlayerHitBoxes();
    EXPECT_EQ(b->flashTicks, 0);
    EXPECT_EQ(Played(SND_SWORD_G), 2);
}

} // namespace
