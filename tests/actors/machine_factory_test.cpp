// The machinery's rows of the factories: each code makes its class with the code's contact kind,
// variant and the cell's position.
#include <typeinfo>

#include "actors/blocks.h"
#include "actors/bumpers.h"
#include "actors/circling_shooter.h"
#include "actors/generators.h"
#include "actors/guns.h"
#include "actors/lifts.h"
#include "actors/moving_hazards.h"
#include "actors/ridden_platforms.h"
#include "actors/rotating_laser.h"
#include "machine_fixture.h"
#include "shots/trap_shots.h"
#include "world/actor_factory.h"
#include "world/shot_factory.h"

using namespace machine_fixture;

namespace {

// Feeds numeric codes to the actor and shot factories and checks what comes back: the exact class,
// contact kind, place, variant and starting speed. Actors go through Create, which refills spawn
// slot 5 and hands over that slot's object, so a pointer from one call is dead after the next.
// Shots are read back from the ring at its cursor straight after spawning. The expected positions
// are those left once each class has set its own box against the cell's corner (96, 128).
class MachineFactory : public MachineTest {
  protected:
    // The actor that a stage entry of the code at cell (3, 4) creates.
    static Actor* Create(i32 code, u8 side = 1) {
        SpawnEntry& e = g_spawnTable[5];
        // Frees the actor of the previous call, so that Create can run many times in one test;
        // deleting null does nothing.
        delete e.object;
        // Must come before CreateActor, which is given only slot, code and side: the cell's
        // position reaches it through this entry.
        e = SpawnEntry{code, 3 * 32, 4 * 32, 1, 0, nullptr};
        e.object = CreateActor(5, code, side);
        return e.object;
    }
};

TEST_F(MachineFactory, EachMachineCodeMakesItsClassOnItsCell) {
    // A std::type_info can't be copied, so each row holds a reference to the one typeid yields.
    struct Case {
        i32 code;
        const std::type_info& type;
        ContactKind contact;
        f64 x, y;
    };
    // The offsets from (96, 128) belong to the classes. Code 124 gives a spear base at (96 + 8,
    // 128 - 24) = (104, 104), and code 101 a boulder 37 px tall whose bottom meets the cell's
    // bottom: 160 - 37 = 123.
    const Case cases[] = {
        {1, typeid(FallingPlatform), CONTACT_PLATFORM, 96, 129},
        {6, typeid(SinkingPlatform), CONTACT_PLATFORM, 96, 129},
        {7, typeid(RiseFallPlatform), CONTACT_PLATFORM, 96, 129},
        {8, typeid(DriftFallPlatformRight), CONTACT_PLATFORM, 96, 129},
        {9, typeid(DriftFallPlatformLeft), CONTACT_PLATFORM, 96, 129},
        {10, typeid(SwitchBlock), CONTACT_PLATFORM, 96, 129},
        {11, typeid(Bumper), CONTACT_PLATFORM, 96, 129},
        {12, typeid(SpringBumper), CONTACT_PLATFORM, 96, 129},
        {14, typeid(Crusher), CONTACT_DAMAGING_BLOCK, 96, 129},
        {15, typeid(CrumblingBlock), CONTACT_PLATFORM, 96, 128},
        {18, typeid(SteeredLift), CONTACT_PLATFORM, 96, 129},
        {19, typeid(AutoScrollLift), CONTACT_PLATFORM, 80, 129},
        {13, typeid(DevilKidSpawner), CONTACT_NONE, 96, 112},
        {42, typeid(CirclingShooter), CONTACT_ENEMY, 96, 115},
        {55, typeid(AirForceKidSpawner), CONTACT_NONE, 96, 128},
        {20, typeid(AimedCannon), CONTACT_PLATFORM, 100, 133},
        {103, typeid(DartBlock), CONTACT_HAZARD, 112, 128},
        {104, typeid(DartBlock), CONTACT_HAZARD, 112, 144},
        {106, typeid(DartBlock), CONTACT_HAZARD, 96, 144},
        {109, typeid(DartBlock), CONTACT_HAZARD, 112, 144},
        {111, typeid(WallTurret), CONTACT_PLATFORM, 120, 136},
        {114, typeid(WallTurret), CONTACT_PLATFORM, 96, 136},
        {121, typeid(FireFountain), CONTACT_NONE, 96, 128},
        {101, typeid(RandomBounceBoulder), CONTACT_ENEMY, 96, 123},
        {102, typeid(BouncingBoulder), CONTACT_ENEMY, 96, 123},
        {119, typeid(BouncingSpark), CONTACT_HAZARD, 96, 128},
        {122, typeid(OrbitingFireball), CONTACT_HAZARD, 128, 128},
        {124, typeid(SpearTrap), CONTACT_HAZARD, 104, 104},
        {127, typeid(SpearTrap), CONTACT_HAZARD, 136, 136},
    };
    for (const Case& c : cases) {
        Actor* a = Create(c.code);
        // Stops the test on null, since the next lines dereference the actor.
        ASSERT_NE(a, nullptr) << c.code;
        // typeid of the dereferenced pointer gives the dynamic class, so a base or derived class
        // of the expected one fails too.
        EXPECT_EQ(typeid(*a), c.type) << c.code;
        EXPECT_EQ(a->contactKind, c.contact) << c.code;
        EXPECT_EQ(a->spawnSlot, 5);
        EXPECT_EQ(a->x, c.x) << c.code;
        EXPECT_EQ(a->y, c.y) << c.code;
        DeleteAllActors();
    }
    // Variants and sides.
    EXPECT_EQ(dynamic_cast<BouncingSpark*>(Create(120))->variant, 1);
    EXPECT_EQ(dynamic_cast<OrbitingFireball*>(Create(123))->variant, 1);
    // The side picks the direction: 0 starts to the right, 1 to the left.
    EXPECT_EQ(dynamic_cast<BouncingBoulder*>(Create(102, 0))->vx, 90);
    EXPECT_EQ(dynamic_cast<BouncingBoulder*>(Create(102, 1))->vx, -90);
    // Dart block codes count up from 103, so 110 is variant 110 - 103 = 7.
    EXPECT_EQ(dynamic_cast<DartBlock*>(Create(110))->variant, 7);
    EXPECT_EQ(dynamic_cast<WallTurret*>(Create(113))->rapidFire, 1);
    EXPECT_EQ(dynamic_cast<WallTurret*>(Create(113))->facingRight, 0);
    EXPECT_EQ(dynamic_cast<AirForceKidSpawner*>(Create(55))->variant, 1);
    EXPECT_EQ(dynamic_cast<AirForceKidSpawner*>(Create(56))->variant, 2);
    // Two separate code ranges share one run of variants: 16 and 17 give 0 and 1, 138 and 139 give
    // 2 and 3.
    for (i32 code : {16, 17, 138, 139}) {
        auto* laser = dynamic_cast<RotatingLaser*>(Create(code));
        ASSERT_NE(laser, nullptr) << code;
        EXPECT_EQ(laser->variant, code < 100 ? code - 16 : code - 136);
        EXPECT_EQ(laser->x, 100);
        EXPECT_EQ(laser->contactKind, CONTACT_PLATFORM);
    }
    DeleteAllActors();
    // Eight codes in a row map to variants 0 to 7.
    for (i32 code = 128; code <= 135; ++code) {
        auto* p = dynamic_cast<CruisingPlatform*>(Create(code));
        ASSERT_NE(p, nullptr) << code;
        EXPECT_EQ(p->variant, code - 128);
        DeleteAllActors();
    }
}

TEST_F(MachineFactory, TrapShotTypesMakeTheirClasses) {
    g_cameraX = 320;
    g_cameraY = 240;
    struct Case {
        ShotType type;
        const std::type_info& cls;
    };
    const Case cases[] = {{SHOT_ENERGY_BALL, typeid(EnergyBallShot)},
                          {SHOT_CREEPING_FIRE, typeid(CreepingFireShot)},
                          {SHOT_FIREBALL, typeid(FireballShot)},
                          {SHOT_CANNON_FLAME, typeid(CannonFlameShot)}};
    for (const Case& c : cases) {
        SpawnShot(c.type, 300, 200, 10, 20, 0, 7);
        // After a spawn the cursor stands on the slot just filled, so it has to be read before
        // another shot is spawned.
        Shot* s = g_shotRing[g_shotCursor].shot;
        ASSERT_NE(s, nullptr) << c.type;
        EXPECT_EQ(typeid(*s), c.cls);
        EXPECT_EQ(s->owner, 0);
        // SpawnShot takes the centre, while x is the left edge; half the width is added back to
        // compare them.
        EXPECT_EQ(s->x + s->w / 2, 300);
        EXPECT_EQ(s->vy, 20);
    }
}

} // namespace
