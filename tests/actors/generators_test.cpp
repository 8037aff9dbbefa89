// Generators: their cycles, the facing they give their creatures, the blink, and that nothing
// touches them.
#include "actors/generators.h"

#include "actors/devil_kid.h"
#include "machine_fixture.h"
#include "world/map_objects.h"

using namespace machine_fixture;

namespace {

// Adds nothing to the shared fixture; the name groups these tests.
class Generators : public MachineTest {};

// Well below entry 100, where the tests look for released creatures, so a release does not land on
// the generator itself.
constexpr i32 SLOT = 30;

// A pass is 0.9375 ticks, so 128 passes make exactly 120. Both thresholds must be exceeded, not
// just reached: the side is settled on pass 86 and the release comes on pass 129.
TEST_F(Generators, TheGateReleasesADevilKidEvery120TicksFacingTheHerosSideAtTick80) {
    tile_area::FillRow(14, 100);
    // The gate on cell (320, 384): box (320, 368), centre x 344.
    auto* gate = objects::Place(SLOT, new DevilKidSpawner(320, 384, CONTACT_NONE, SLOT));
    EXPECT_EQ(gate->x, 320);
    EXPECT_EQ(gate->y, 368);
    EXPECT_EQ(gate->w, 48);
    EXPECT_EQ(gate->h, 48);
    PutHero(200, 340); // left of the gate
    Pass(*gate, 85);   // 79.6875 ticks
    EXPECT_EQ(gate->sideDecided, 0);
    Pass(*gate); // 80.625
    EXPECT_EQ(gate->sideDecided, 1);
    EXPECT_EQ(gate->releaseFacing, 1);
    PutHero(500, 340); // the hero crosses over: too late
    Pass(*gate, 42);   // 120 exactly: not yet
    EXPECT_EQ(g_spawnTable[100].active, 0);
    EXPECT_TRUE(EffectsOf(EFFECT_PUFF).empty());
    Pass(*gate);
    // The count restarts at 0 and drops the 0.9375 ticks beyond 120, so each cycle takes 129 full
    // passes.
    EXPECT_EQ(gate->spawnTicks, 0);
    EXPECT_EQ(gate->sideDecided, 0);
    const SpawnEntry& e = g_spawnTable[100];
    EXPECT_EQ(e.active, 1);
    EXPECT_EQ(e.code, OBJ_DEVIL_KID);
    EXPECT_EQ(e.x, 336);
    EXPECT_EQ(e.y, 384);
    auto* kid = dynamic_cast<DevilKid*>(e.object);
    ASSERT_NE(kid, nullptr);
    EXPECT_EQ(kid->facing, 1);
    ASSERT_EQ(EffectsOf(EFFECT_PUFF).size(), 1u);
    // The puff is centred on the 48 px wide gate, 320 + 24, and lies 33 px below its top.
    EXPECT_EQ(EffectsOf(EFFECT_PUFF)[0].x, 344);
    EXPECT_EQ(EffectsOf(EFFECT_PUFF)[0].y, 401);
    EXPECT_EQ(Played(SND_RPG_05), 1);
    // The next one, 120 ticks later, into the next run-time entry, facing the hero on the right.
    Pass(*gate, 129);
    // The hero has stood at 500 since the last release, right of centre 344, so the side settled
    // in this cycle is 0.
    ASSERT_NE(g_spawnTable[101].object, nullptr);
    EXPECT_EQ(dynamic_cast<DevilKid*>(g_spawnTable[101].object)->facing, 0);
}

TEST_F(Generators, AHeroExactlyAtTheGatesCentreGetsACreatureFacingRight) {
    auto* gate = objects::Place(SLOT, new DevilKidSpawner(320, 384, CONTACT_NONE, SLOT));
    // PutHero takes the left edge, and the hero's centre lies 14 px right of it.
    PutHero(344 - 14, 340);
    EXPECT_EQ(g_playerCenterX, 344);
    Pass(*gate, 86);
    EXPECT_EQ(gate->sideDecided, 1);
    // A tie falls to the right: facing 1 needs a hero left of the centre.
    EXPECT_EQ(gate->releaseFacing, 0);
}

TEST_F(Generators, AReleaseIntoABusyEntryIsLostAndNotRetried) {
    auto* gate = objects::Place(SLOT, new DevilKidSpawner(320, 384, CONTACT_NONE, SLOT));
    g_spawnTable[100].active = 1; // the next run-time entry is taken
    Pass(*gate, 129);
    EXPECT_EQ(g_spawnTable[100].object, nullptr);
    EXPECT_EQ(g_spawnTable[101].active, 0);
    EXPECT_EQ(Played(SND_RPG_05), 1); // the gate does not know
    // A retry would show up within these passes; together with the 119 below they make one full
    // cycle of 129.
    Pass(*gate, 10);
    EXPECT_EQ(g_spawnTable[101].active, 0);
    Pass(*gate, 119);
    // The lost release still used up entry 100, so the next one goes to 101.
    EXPECT_NE(g_spawnTable[101].object, nullptr);
    g_spawnTable[100].active = 0;
}

TEST_F(Generators, NothingTouchesThemAndTheGateBlinksItsSign) {
    // These two stand outside the spawn table; the test calls their hit and draw methods directly.
    DevilKidSpawner gate(320, 384, CONTACT_NONE, SLOT);
    AirForceKidSpawner air(320, 384, CONTACT_NONE, SLOT, 1);
    for (HitSource s : {SOURCE_ENEMY_SHOT, SOURCE_PLAYER_SHOT, SOURCE_PLAYER_ATTACK}) {
        EXPECT_EQ(gate.TakeHit(5, s), HIT_IGNORED);
        EXPECT_EQ(air.TakeHit(5, s), HIT_IGNORED);
    }
    EXPECT_TRUE(DrawnBy(air).empty());
    struct Case {
        f64 anim, spawn;
        u8 decided, facing;
        int gateTop, signTop; // -1: no sign
    };
    // The gate changes frame every 4 ticks, 48 px down the sheet: 12 gives frame 3 at top 144, and
    // 20 is back at frame 0. The sign shows at 84 and 85.9 but not at 82 or 86, and its row
    // follows the facing: 240 for 1, 288 for 0.
    const Case cases[] = {
        {0, 10, 0, 0, 0, -1},      {3.9, 10, 0, 0, 0, -1}, {4, 10, 0, 0, 48, -1}, {12, 10, 0, 0, 144, -1},
        {19.5, 10, 0, 0, 192, -1}, {20, 10, 0, 0, 0, -1},  {0, 82, 1, 1, 0, -1},  {0, 84, 1, 1, 0, 240},
        {0, 85.9, 1, 0, 0, 288},   {0, 86, 1, 0, 0, -1},
    };
    for (const Case& c : cases) {
        gate.animTicks = c.anim;
        gate.spawnTicks = c.spawn;
        gate.sideDecided = c.decided;
        gate.releaseFacing = c.facing;
        const auto drawn = DrawnBy(gate);
        ASSERT_EQ(drawn.size(), c.signTop < 0 ? 1u : 2u) << c.anim << " " << c.spawn;
        EXPECT_TRUE(SameRect(drawn[0].rect, 160, c.gateTop, 208, c.gateTop + 48)) << c.anim;
        EXPECT_EQ(WorldY(drawn[0]), 368);
        if (c.signTop >= 0) {
            EXPECT_TRUE(SameRect(drawn[1].rect, 160, c.signTop, 208, c.signTop + 48));
        }
    }
}

TEST_F(Generators, TheAirForceKidGeneratorReleasesEvery180TicksAboveOrBelowItself) {
    for (i32 variant : {1, 2}) {
        DeleteAllActors();
        // Rewinding the cursor sends the release of either variant to entry 100.
        g_spawnCursor = 100;
        auto* gen = objects::Place(SLOT, new AirForceKidSpawner(320, 160, CONTACT_NONE, SLOT, variant));
        EXPECT_EQ(gen->x, 320);
        EXPECT_EQ(gen->y, 160);
        EXPECT_GE(gen->spawnTicks, 0);
        EXPECT_LE(gen->spawnTicks, 60);
        // The starting count may be anything from 0 to 60, so it is zeroed to make the passes
        // below countable.
        gen->spawnTicks = 0;
        Pass(*gen, 192); // 180 exactly
        EXPECT_EQ(g_spawnTable[100].code, 0);
        Pass(*gen);
        EXPECT_EQ(gen->spawnTicks, 0);
        const SpawnEntry& e = g_spawnTable[100];
        EXPECT_EQ(e.code, variant == 1 ? OBJ_AIR_FORCE_KID_CHARGER_V1 : OBJ_AIR_FORCE_KID_CHARGER_V2);
        EXPECT_EQ(e.x, 336);
        // Y grows downwards: variant 1 releases 40 px below the generator, variant 2 40 px above.
        EXPECT_EQ(e.y, variant == 1 ? 200 : 120);
        EXPECT_TRUE(EffectsOf(EFFECT_PUFF).empty()); // no effect, no sound
    }
}

} // namespace
