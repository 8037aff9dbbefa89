// The machinery met through the stage world's hit passes and the hero's contact pass: the switch
// block flipped by a shot and a melee box in one pass, a bumper turning a shot once however long it
// overlaps, a falling platform carrying the hero down, the crusher and the spear hurting him.
#include "actors/blocks.h"
#include "actors/bumpers.h"
#include "actors/guns.h"
#include "actors/moving_hazards.h"
#include "actors/ridden_platforms.h"
#include "hero/player_contact.h"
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

// One pass of the actor and then of the hero's contact with it, the hero pressing down as gravity
// does.
void PassWithHero(Actor& a) {
    objects::Step(a);
    g_playerPrevX = g_playerX;
    g_playerPrevY = g_playerY;
    g_playerY += 2;
    g_playerCenterX = g_playerX + g_playerWidth / 2;
    g_playerCenterY = g_playerY + g_playerHeight / 2;
    CollidePlayerWithActors();
}

TEST_F(MachinePasses, AFallingPlatformFoundUnderTheHeroByTheContactPassCarriesHimDown) {
    auto* p = objects::Place(SLOT, new FallingPlatform(320, 320, CONTACT_PLATFORM, SLOT)); // top at 321
    g_playerForm = 0;
    PutHero(330, 321 - 45 - 1); // his feet reach its top in this pass
    PassWithHero(*p);
    ASSERT_EQ(g_standingOnSlot, SLOT);
    EXPECT_EQ(g_playerY + 45, 320); // 1 px above the box
    for (int i = 0; i < 60; ++i) {
        PassWithHero(*p);
        ASSERT_EQ(g_standingOnSlot, SLOT) << i;
    }
    EXPECT_GT(p->y, 330); // it fell, the hero riding on it
    EXPECT_EQ(g_playerY + 45, p->y - 1);
}

TEST_F(MachinePasses, TheCrusherAndAThrustingSpearHurtTheHeroByTwo) {
    g_playerForm = 0;
    g_soulPower = 8;
    auto* c =
        objects::Place(SLOT, new Crusher(320, 320, CONTACT_DAMAGING_BLOCK, SLOT)); // box (320, 321) 64 x 28
    PutHero(330, 349 - 2);   // his head reaches its bottom edge in this pass
    c->state = CRUSHER_REST; // hanging still
    PassWithHero(*c);
    EXPECT_EQ(g_soulPower, 6);
    DeleteAllActors();
    g_invulnerable = 0;
    // A spear poking out (contact damage 0) does no harm; once it thrusts it hurts by 2.
    auto* t = objects::Place(SLOT, new SpearTrap(320, 320, CONTACT_HAZARD, SLOT, 0)); // base (328, 296)
    t->cycleTicks = 130;
    PutHero(320, 300);
    PassWithHero(*t);
    EXPECT_EQ(t->contactDamage, 0);
    EXPECT_EQ(g_soulPower, 6);
    t->cycleTicks = 170;
    PutHero(320, 300);
    PassWithHero(*t);
    EXPECT_EQ(t->contactDamage, 2);
    EXPECT_EQ(g_soulPower, 4);
}

TEST_F(MachinePasses, ACannonFlameLeavesItsCannonAndAnotherStopsItAfter15Ticks) {
    objects::Place(SLOT, new AimedCannon(320, 224, CONTACT_PLATFORM, SLOT)); // box (324, 229)
    objects::Place(SLOT + 1, new AimedCannon(480, 224, CONTACT_PLATFORM, SLOT + 1));
    SpawnShot(SHOT_CANNON_FLAME, 336, 241, 170, 0, 0, 0);
    const int slot = i32(g_shotCursor);
    Shot* flame = g_shotRing[slot].shot;
    ResolveShotHits(); // inside its own cannon at age 0: HIT_SOLID does not stop it
    EXPECT_FALSE(objects::Marked(slot));
    EXPECT_TRUE(EffectsOf(EFFECT_EXPLOSION).empty());
    flame->x = 480 + 4 - 20; // touching the other cannon, 16 ticks old
    flame->age = 16;
    ResolveShotHits();
    EXPECT_TRUE(objects::Marked(slot));
    ASSERT_EQ(EffectsOf(EFFECT_EXPLOSION).size(), 1u);
}

} // namespace
