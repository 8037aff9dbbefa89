// The actor factory makes each class of the hoppers, lizard men, vampire kids, air force kids and
// occult antennas from its map codes, an enemy facing the side it comes in from, with its variant.
#include <typeinfo>

#include "actors/air_force_kids.h"
#include "actors/lizard_man.h"
#include "actors/object_fixture.h"
#include "actors/occult_antenna.h"
#include "actors/spring_hopper.h"
#include "actors/vampire_kids.h"

using namespace objects;

namespace {

using FliersFactoryTest = ObjectTest;

// The facing of the classes, which all keep it in a field of that name.
template <class T> int FacingOf(const Actor* a) {
    // The cast is unchecked, so a row of the table must name the same class in its type and in its
    // facing reader.
    return static_cast<const T*>(a)->facing;
}

// Runs each map code through the factory once for each side and compares the result with one table
// row.
TEST_F(FliersFactoryTest, EveryCodeMakesItsClass) {
    const struct {
        i32 code;
        // A type_info cannot be copied, but the object that typeid yields lives until the program
        // ends, so a reference is enough.
        const std::type_info& type;
        // A plain function pointer hides the class, which lets one loop read the facing of
        // unrelated types.
        int (*facing)(const Actor*);
        i32 variant; // 0: the class has none
    } rows[] = {
        {OBJ_SPRING_HOPPER, typeid(SpringHopper), FacingOf<SpringHopper>, 0},
        {OBJ_LIZARD_MAN, typeid(LizardMan), FacingOf<LizardMan>, 0},
        {OBJ_VAMPIRE_KID, typeid(VampireKid), FacingOf<VampireKid>, 0},
        {OBJ_VAMPIRE_KID_VERTICAL, typeid(VampireKidVertical), FacingOf<VampireKidVertical>, 0},
        {OBJ_SPRING_HOPPER_HIGH_JUMP, typeid(SpringHopperHighJump), FacingOf<SpringHopperHighJump>, 0},
        {OBJ_VAMPIRE_KID_DROPPER, typeid(VampireKidDropper), FacingOf<VampireKidDropper>, 0},
        {OBJ_OCCULT_ANTENNA, typeid(OccultAntenna), FacingOf<OccultAntenna>, 0},
        {OBJ_OCCULT_ANTENNA_CASTER, typeid(OccultAntennaCaster), FacingOf<OccultAntennaCaster>, 0},
        {OBJ_VAMPIRE_KID_DIVER, typeid(VampireKidDiver), FacingOf<VampireKidDiver>, 0},
        {OBJ_AIR_FORCE_KID_V1, typeid(AirForceKid), FacingOf<AirForceKid>, 1},
        {OBJ_AIR_FORCE_KID_V2, typeid(AirForceKid), FacingOf<AirForceKid>, 2},
        {OBJ_AIR_FORCE_KID_V3, typeid(AirForceKid), FacingOf<AirForceKid>, 3},
        {OBJ_AIR_FORCE_KID_V4, typeid(AirForceKid), FacingOf<AirForceKid>, 4},
        {OBJ_AIR_FORCE_KID_V5, typeid(AirForceKid), FacingOf<AirForceKid>, 5},
        {OBJ_AIR_FORCE_KID_CHARGER_V1, typeid(AirForceKidCharger), FacingOf<AirForceKidCharger>, 1},
        {OBJ_AIR_FORCE_KID_CHARGER_V2, typeid(AirForceKidCharger), FacingOf<AirForceKidCharger>, 2},
        {OBJ_SUMMONED_SPRING_HOPPER, typeid(SummonedSpringHopper), FacingOf<SummonedSpringHopper>, 0},
        {OBJ_SUMMONED_LIZARD_MAN, typeid(SummonedLizardMan), FacingOf<SummonedLizardMan>, 0},
        {OBJ_SUMMONED_OCCULT_ANTENNA, typeid(SummonedOccultAntenna), FacingOf<SummonedOccultAntenna>, 0},
    };
    for (const auto& r : rows) {
        for (u8 side : {u8(0), u8(1)}) {
            SCOPED_TRACE(testing::Message() << "code " << r.code << " side " << int(side));
            // The last round's actor must go before entry 3 is overwritten, because the entry
            // holds the pointer to it.
            DeleteAllActors();
            g_spawnTable[3] = {r.code, 96, 64, 1, 0, nullptr};
            Actor* a = g_spawnTable[3].object = CreateActor(3, r.code, side);
            // A null result stops the test here, as the checks below dereference the actor.
            ASSERT_NE(a, nullptr);
            // On a polymorphic object typeid gives the exact dynamic class, so a base or derived
            // class in its place fails.
            EXPECT_EQ(typeid(*a), r.type);
            EXPECT_EQ(a->contactKind, CONTACT_ENEMY);
            EXPECT_EQ(a->spawnSlot, 3);
            EXPECT_EQ(a->x, 96);
            // The box rests on the bottom of its cell whatever its height: the cell ends at 64 +
            // 32 = 96, so a box 60 high would start at y 36. Fliers follow this too.
            EXPECT_EQ(a->y, 64 + 32 - a->h);
            EXPECT_EQ(a->lastHitter, -99);
            // The side handed to the factory becomes the facing unchanged.
            EXPECT_EQ(r.facing(a), side);
            // The field exists in two unrelated classes, so each needs its own cast, chosen by the
            // type the row expects.
            if (r.type == typeid(AirForceKid)) {
                EXPECT_EQ(static_cast<AirForceKid*>(a)->variant, r.variant);
            }
            if (r.type == typeid(AirForceKidCharger)) {
                EXPECT_EQ(static_cast<AirForceKidCharger*>(a)->variant, r.variant);
            }
        }
    }
}

} // namespace
