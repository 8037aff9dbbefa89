/*
 * Turns object codes into live actors through one table of code ranges. CreateActor checks the
 * spawn slot, asks FindActorRow for the row that covers the code, derives the variant from the
 * code's place in its range and puts the row's condition to that variant. Only then does it pack
 * the entry's point with the row's settings and call the row's Make function, which picks the
 * constructor by shape. The spawn table is shared state: the slot supplies the position, and its
 * active flag is cleared when the table refuses the code.
 */
#include "world/actor_factory.h"

#include "bosses/boss_state.h"

// The headers of the actor classes.
#include "actors/air_force_kids.h"
#include "actors/lizard_man.h"
#include "actors/occult_antenna.h"
#include "actors/spring_hopper.h"
#include "actors/vampire_kids.h"
#include "actors/circling_shooter.h"
#include "actors/guns.h"
#include "actors/generators.h"
#include "actors/rotating_laser.h"
#include "actors/moving_hazards.h"
#include "actors/bumpers.h"
#include "actors/blocks.h"
#include "actors/lifts.h"
#include "actors/ridden_platforms.h"
#include "actors/army_maniac.h"
#include "actors/devil_kid.h"
#include "actors/golden_armor.h"
#include "actors/guardian.h"
#include "actors/hologram_sphere.h"
#include "actors/kid_tank.h"
#include "actors/little_doll.h"
#include "actors/muscle_builder.h"
#include "actors/octo_jelly.h"
#include "actors/persian_knight.h"
#include "actors/piko.h"
#include "actors/plasma_bit.h"
#include "actors/rune_princess.h"
#include "actors/salamanders.h"
#include "actors/shuttle_platforms.h"
#include "actors/snow_flower.h"
#include "actors/star_kid.h"
#include "actors/torch_flower.h"
#include "actors/yankee_monkey.h"
#include "bosses/devil_papa.h"
#include "bosses/fear_core.h"
#include "bosses/giant_jelly.h"
#include "bosses/nubo_papa.h"
#include "bosses/heart_of_fear.h"

namespace {

// A tower part is not built again once it has been destroyed (state 4).
bool TowerPartStands(i32 variant) {
    // Variants count from 1 here and the array from 0. The row for codes 144 to 149 starts at
    // variant 1, so code 146 is variant 3 and reads element 2. A row that starts at variant 0 must
    // not use this condition, since it would read before the array.
    return g_towerPartState[variant - 1] != 4;
}

// The summoned army maniac and kid tank stay away once the boss is beaten.
bool BossNotBeaten(i32) {
    // The variant is ignored; the parameter only makes the function fit ActorCondition. The flag
    // is read at the moment of creation, so it has no effect here on actors already made.
    return g_bossDefeated == 0;
}

// The contact kind is not interpreted here. It travels through ActorArgs into the constructor, so
// two rows may give one class different kinds.
constexpr ContactKind ENEMY = CONTACT_ENEMY;
constexpr ContactKind HAZARD = CONTACT_HAZARD;
constexpr ContactKind PLATFORM = CONTACT_PLATFORM;
constexpr ContactKind DAMAGING = CONTACT_DAMAGING_BLOCK;
// This kind does not switch a row off: code 13 has it and still builds a DevilKidSpawner. A null
// make or a failing condition is what stops a row.
constexpr ContactKind NONE = CONTACT_NONE;
// Make drops both side and variant for this shape. Its rows hold one code each, as two codes in
// one row would hand the constructor the same arguments.
constexpr ActorShape PLAIN = ACTOR_PLAIN;
// The shape has to agree with the class. u8 and i32 convert to one another, so a class whose fifth
// argument is a variant would still compile under SIDE and take the side as its variant.
constexpr ActorShape SIDE = ACTOR_SIDE;
// A class can continue its variants in a second row: codes 16 and 17 give RotatingLaser variants 0
// and 1, codes 138 and 139 give it 2 and 3.
constexpr ActorShape VARIANT = ACTOR_VARIANT;
// When a class lacks the constructor that its row's shape asks for, Make returns null instead of
// failing the build, so a wrong shape may show only as an actor that does not appear.
constexpr ActorShape SIDE_VARIANT = ACTOR_SIDE_VARIANT;

} // namespace

// Codes 71 to 100, 140 to 143, 158, 159, 175 and everything above 190 create nothing.
// clang-format off
ActorFactoryRow g_actorFactory[ACTOR_FACTORY_ROWS] = {
    // codes     class                                      contact   constructor   variant  only when
    {1, 1,       Make<FallingPlatform>,                     PLATFORM, PLAIN,        0, nullptr},
    {2, 2,       Make<ShuttlePlatformH1>,                   PLATFORM, PLAIN,        0, nullptr},
    {3, 3,       Make<ShuttlePlatformH2>,                   PLATFORM, PLAIN,        0, nullptr},
    {4, 4,       Make<ShuttlePlatformV1>,                   PLATFORM, PLAIN,        0, nullptr},
    {5, 5,       Make<ShuttlePlatformV2>,                   PLATFORM, PLAIN,        0, nullptr},
    {6, 6,       Make<SinkingPlatform>,                     PLATFORM, PLAIN,        0, nullptr},
    {7, 7,       Make<RiseFallPlatform>,                    PLATFORM, PLAIN,        0, nullptr},
    {8, 8,       Make<DriftFallPlatformRight>,              PLATFORM, PLAIN,        0, nullptr},
    {9, 9,       Make<DriftFallPlatformLeft>,               PLATFORM, PLAIN,        0, nullptr},
    {10, 10,     Make<SwitchBlock>,                         PLATFORM, PLAIN,        0, nullptr},
    {11, 11,     Make<Bumper>,                              PLATFORM, PLAIN,        0, nullptr},
    {12, 12,     Make<SpringBumper>,                        PLATFORM, PLAIN,        0, nullptr},
    {13, 13,     Make<DevilKidSpawner>,                     NONE,     PLAIN,        0, nullptr},
    {14, 14,     Make<Crusher>,                             DAMAGING, PLAIN,        0, nullptr},
    {15, 15,     Make<CrumblingBlock>,                      PLATFORM, PLAIN,        0, nullptr},
    {16, 17,     Make<RotatingLaser>,                       PLATFORM, VARIANT,      0, nullptr},
    {18, 18,     Make<SteeredLift>,                         PLATFORM, PLAIN,        0, nullptr},
    {19, 19,     Make<AutoScrollLift>,                      PLATFORM, PLAIN,        0, nullptr},
    {20, 20,     Make<AimedCannon>,                         PLATFORM, PLAIN,        0, nullptr},
    {21, 21,     Make<DevilKid>,                            ENEMY,    SIDE,         0, nullptr},
    {22, 22,     Make<SpringHopper>,                        ENEMY,    SIDE,         0, nullptr},
    {23, 23,     Make<LizardMan>,                           ENEMY,    SIDE,         0, nullptr},
    {24, 24,     Make<VampireKid>,                          ENEMY,    SIDE,         0, nullptr},
    {25, 25,     Make<VampireKidVertical>,                  ENEMY,    SIDE,         0, nullptr},
    {26, 26,     Make<MuscleBuilder>,                       ENEMY,    SIDE,         0, nullptr},
    {27, 27,     Make<Guardian>,                            ENEMY,    SIDE,         0, nullptr},
    {28, 28,     Make<TorchFlower>,                         ENEMY,    SIDE_VARIANT, 1, nullptr},
    {29, 29,     Make<OctoJelly>,                           ENEMY,    SIDE,         0, nullptr},
    {30, 31,     Make<YankeeMonkey>,                        ENEMY,    SIDE_VARIANT, 0, nullptr},
    {32, 32,     Make<TorchFlower>,                         ENEMY,    SIDE_VARIANT, 0, nullptr},
    {33, 33,     Make<SpringHopperHighJump>,                ENEMY,    SIDE,         0, nullptr},
    {34, 34,     Make<Salamander>,                          ENEMY,    SIDE,         0, nullptr},
    {35, 35,     Make<VampireKidDropper>,                   ENEMY,    SIDE,         0, nullptr},
    {36, 36,     Make<Piko>,                                ENEMY,    SIDE,         0, nullptr},
    {37, 37,     Make<PikoCeiling>,                         ENEMY,    SIDE,         0, nullptr},
    {38, 38,     Make<PlasmaBit>,                           ENEMY,    SIDE,         0, nullptr},
    {39, 39,     Make<OccultAntenna>,                       ENEMY,    SIDE,         0, nullptr},
    {40, 40,     Make<OccultAntennaCaster>,                 ENEMY,    SIDE,         0, nullptr},
    {41, 41,     Make<SalamanderBarrage>,                   ENEMY,    SIDE,         0, nullptr},
    {42, 42,     Make<CirclingShooter>,                     ENEMY,    SIDE,         0, nullptr},
    {43, 43,     Make<VampireKidDiver>,                     ENEMY,    SIDE,         0, nullptr},
    {44, 44,     Make<SnowFlower>,                          ENEMY,    SIDE,         0, nullptr},
    {45, 47,     Make<LittleDoll>,                          ENEMY,    SIDE_VARIANT, 0, nullptr},
    {48, 52,     Make<AirForceKid>,                         ENEMY,    SIDE_VARIANT, 1, nullptr},
    {53, 54,     Make<AirForceKidCharger>,                  ENEMY,    SIDE_VARIANT, 1, nullptr},
    {55, 56,     Make<AirForceKidSpawner>,                  NONE,     VARIANT,      1, nullptr},
    {57, 57,     Make<RunePrincess>,                        ENEMY,    SIDE_VARIANT, 0, nullptr},
    {58, 58,     Make<HologramSphere>,                      ENEMY,    SIDE,         0, nullptr},
    {59, 59,     Make<KidTank>,                             ENEMY,    SIDE,         0, nullptr},
    {60, 60,     Make<StarKid>,                             ENEMY,    SIDE,         0, nullptr},
    {61, 63,     Make<LittleDoll>,                          ENEMY,    SIDE_VARIANT, 3, nullptr},
    {64, 64,     Make<RunePrincess>,                        ENEMY,    SIDE_VARIANT, 1, nullptr},
    {65, 67,     Make<ArmyManiac>,                          ENEMY,    SIDE_VARIANT, 0, nullptr},
    {68, 68,     Make<PersianKnight>,                       NONE,     SIDE_VARIANT, 1, nullptr},
    {69, 69,     Make<PersianKnight>,                       NONE,     SIDE_VARIANT, 0, nullptr},
    {70, 70,     Make<GoldenArmor>,                         ENEMY,    SIDE,         0, nullptr},
    {101, 101,   Make<RandomBounceBoulder>,                 ENEMY,    PLAIN,        0, nullptr},
    {102, 102,   Make<BouncingBoulder>,                     ENEMY,    SIDE,         0, nullptr},
    {103, 110,   Make<DartBlock>,                           HAZARD,   VARIANT,      0, nullptr},
    {111, 114,   Make<WallTurret>,                          PLATFORM, VARIANT,      0, nullptr},
    {115, 118,   Make<EnemyPikoHead>,                       ENEMY,    VARIANT,      0, nullptr},
    {119, 120,   Make<BouncingSpark>,                       HAZARD,   VARIANT,      0, nullptr},
    {121, 121,   Make<FireFountain>,                        NONE,     PLAIN,        0, nullptr},
    {122, 123,   Make<OrbitingFireball>,                    HAZARD,   VARIANT,      0, nullptr},
    {124, 127,   Make<SpearTrap>,                           HAZARD,   VARIANT,      0, nullptr},
    {128, 135,   Make<CruisingPlatform>,                    PLATFORM, VARIANT,      0, nullptr},
    {136, 136,   Make<HazardShuttleH1>,                     DAMAGING, PLAIN,        0, nullptr},
    {137, 137,   Make<HazardShuttleH2>,                     DAMAGING, PLAIN,        0, nullptr},
    {138, 139,   Make<RotatingLaser>,                       PLATFORM, VARIANT,      2, nullptr},
    {144, 149,   nullptr /* OccultTowerPart */,             HAZARD,   SIDE_VARIANT, 1, TowerPartStands},
    {150, 150,   nullptr /* OccultTowerPart */,             HAZARD,   SIDE_VARIANT, 7, nullptr},
    {151, 153,   Make<DevilPapa>,                           ENEMY,    SIDE_VARIANT, 3, nullptr},
    {154, 154,   Make<NuboPapa>,                            ENEMY,    SIDE,         0, nullptr},
    {155, 155,   Make<HeartOfFear>,                          NONE,     SIDE,         0, nullptr},
    {156, 156,   Make<FearCore>,                             HAZARD,   SIDE_VARIANT, 1, nullptr},
    {157, 157,   Make<FearCore>,                             HAZARD,   SIDE_VARIANT, 0, nullptr},
    {160, 160,   Make<DevilPapa>,                           ENEMY,    SIDE_VARIANT, 0, nullptr},
    {161, 161,   Make<GiantJelly>,                          ENEMY,    SIDE,         0, nullptr},
    {162, 162,   Make<DevilPapa>,                           ENEMY,    SIDE_VARIANT, 1, nullptr},
    {163, 163,   nullptr /* OccultTower */,                 NONE,     SIDE,         0, nullptr},
    {164, 164,   Make<DevilPapa>,                           ENEMY,    SIDE_VARIANT, 2, nullptr},
    {165, 165,   nullptr /* BrainGirls */,                  NONE,     SIDE,         0, nullptr},
    {166, 171,   nullptr /* BrainGirlSister */,             NONE,     SIDE_VARIANT, 0, nullptr},
    {172, 174,   nullptr /* BrainGirlSister */,             ENEMY,    SIDE_VARIANT, 6, nullptr},
    {176, 176,   Make<SummonedDevilKid>,                    ENEMY,    SIDE,         0, nullptr},
    {177, 177,   Make<SummonedSpringHopper>,                ENEMY,    SIDE,         0, nullptr},
    {178, 178,   Make<SummonedLizardMan>,                   ENEMY,    SIDE,         0, nullptr},
    {179, 179,   Make<SummonedOctoJelly>,                   ENEMY,    SIDE,         0, nullptr},
    {180, 182,   Make<SummonedLittleDoll>,                  ENEMY,    SIDE_VARIANT, 3, nullptr},
    {183, 183,   Make<SummonedGuardian>,                    ENEMY,    SIDE,         0, nullptr},
    {184, 184,   Make<SummonedOctoJellyRain>,               ENEMY,    SIDE,         0, nullptr},
    {185, 185,   Make<SummonedArmyManiac>,                  ENEMY,    SIDE_VARIANT, 0, BossNotBeaten},
    {186, 186,   Make<SummonedKidTank>,                     ENEMY,    SIDE,         0, BossNotBeaten},
    {187, 187,   Make<SummonedOccultAntenna>,               ENEMY,    SIDE,         0, nullptr},
    {188, 188,   Make<SummonedSalamander>,                  ENEMY,    SIDE,         0, nullptr},
    {189, 189,   Make<SummonedHologramSphere>,              ENEMY,    SIDE,         0, nullptr},
    {190, 190,   Make<SummonedGoldenArmor>,                 ENEMY,    SIDE,         0, nullptr},
};
// clang-format on

ActorFactoryRow* FindActorRow(i32 code) {
    // The first match wins. The ranges do not overlap, so row order does not matter; a new row
    // that overlapped an earlier one would be hidden by it. The loop variable must stay a
    // reference, because the returned address has to point into the global table and not at a
    // local copy.
    for (ActorFactoryRow& row : g_actorFactory) {
        // Both ends belong to the range: code 50 matches the row 48 to 52, while 75 lies in the
        // gap between 70 and 101.
        if (row.firstCode <= code && code <= row.lastCode) return &row;
    }
    // A found row may still have a null make, as for code 163, so callers have to test both.
    return nullptr;
}

// Null comes back for a bad slot, a code without a row or maker, a refused condition or a failed
// construction. The side reaches the constructor only under the two shapes that take it.
Actor* CreateActor(i32 spawnSlot, i32 code, u8 side) {
    // This must come before the table is indexed. A bad slot has no entry to clear, so nothing is
    // changed.
    if (spawnSlot < 0 || spawnSlot >= SPAWN_TABLE_SIZE) return nullptr;
    SpawnEntry& entry = g_spawnTable[spawnSlot];
    const ActorFactoryRow* row = FindActorRow(code);
    // Code 62 in the row 61 to 63 gets 3 + (62 - 61) = 4. Without a row the 0 is not used, as the
    // next test returns.
    const i32 variant = row ? row->firstVariant + (code - row->firstCode) : 0;
    // The order of the tests matters: the row is checked before it is read, and the condition is
    // asked only if the row has both a maker and a condition.
    if (!row || !row->make || (row->allowed && !row->allowed(variant))) {
        // Keeps the entry from staying marked active with no actor behind it.
        entry.active = 0;
        return nullptr;
    }
    // The values are filled in by position, so this list must follow the field order of ActorArgs.
    // The point is copied, so a change to the entry during construction does not alter the
    // arguments.
    const ActorArgs args{entry.x, entry.y, row->contactKind, spawnSlot, side, variant, row->shape};
    // A constructor may spawn actors itself, so the entry is not touched after this call.
    return row->make(args);
}
