// The strongest creatures and the cosmo laser with the stage world's own factories and hit passes.
#include <typeinfo>

#include "actors/golden_armor.h"
#include "actors/hologram_sphere.h"
#include "actors/kid_tank.h"
#include "actors/object_fixture.h"
#include "actors/persian_knight.h"
#include "actors/star_kid.h"
#include "flow/form_params.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "shots/cosmo_laser.h"

using namespace objects;

namespace {

using StrongestInWorldTest = ObjectTest;

TEST_F(StrongestInWorldTest, TheFactoryMakesEachClassWithItsContactKindSideAndVariant) {
    const struct {
        i32 code;
        // A type_info cannot be copied, so the row holds a reference; the object it names lives
        // until the program ends.
        const std::type_info& type;
        ContactKind kind;
    } rows[] = {
        {OBJ_HOLOGRAM_SPHERE, typeid(HologramSphere), CONTACT_ENEMY},
        {OBJ_KID_TANK, typeid(KidTank), CONTACT_ENEMY},
        {OBJ_STAR_KID, typeid(StarKid), CONTACT_ENEMY},
        {OBJ_PERSIAN_KNIGHT_V1, typeid(PersianKnight), CONTACT_NONE},
        {OBJ_PERSIAN_KNIGHT_V0, typeid(PersianKnight), CONTACT_NONE},
        {OBJ_GOLDEN_ARMOR, typeid(GoldenArmor), CONTACT_ENEMY},
        {OBJ_SUMMONED_KID_TANK, typeid(SummonedKidTank), CONTACT_ENEMY},
        {OBJ_SUMMONED_HOLOGRAM_SPHERE, typeid(SummonedHologramSphere), CONTACT_ENEMY},
        {OBJ_SUMMONED_GOLDEN_ARMOR, typeid(SummonedGoldenArmor), CONTACT_ENEMY},
    };
    // Slots follow the row order, and the checks after the loop rely on it: slot 2 is the star
    // kid, 3 and 4 the two knights. Reordering the rows means changing those numbers too.
    int slot = 0;
    for (const auto& r : rows) {
        Actor* a = Create(slot, r.code, 96, 64, 1);
        ASSERT_NE(a, nullptr) << r.code;
        // typeid gives the exact class of the object, so a summoned class would not pass for the
        // plain one it resembles.
        EXPECT_EQ(typeid(*a), r.type) << r.code;
        EXPECT_EQ(a->contactKind, r.kind) << r.code;
        EXPECT_EQ(a->spawnSlot, slot);
        EXPECT_EQ(a->x, 96);
        EXPECT_EQ(a->y, 64 + 32 - a->h);
        ++slot;
    }
    // Both knights were created with side 1, so the variant comes from the object code and not
    // from the side.
    EXPECT_EQ(static_cast<PersianKnight*>(g_spawnTable[3].object)->variant, 1);
    EXPECT_EQ(static_cast<PersianKnight*>(g_spawnTable[4].object)->variant, 0);
    EXPECT_EQ(static_cast<StarKid*>(g_spawnTable[2].object)->facing, 1);
    EXPECT_EQ(static_cast<StarKid*>(Create(20, OBJ_STAR_KID, 0, 0, 0))->facing, 0);
}

TEST_F(StrongestInWorldTest, AHeroLaserIsRepelledByTheStarKidAndEnds) {
    g_cameraX = 320;
    g_cameraY = 240;
    Create(3, OBJ_STAR_KID, 160, 288, 1);
    // The kid's box spans x 160 to 176 and y 290 to 320, so the laser is placed on its centre,
    // (168, 305). Nothing is stepped before the hit pass, so neither has moved.
    SpawnShot(SHOT_COSMO_LASER, 168, 305, 740, 740, 1, 0);
    ASSERT_NE(dynamic_cast<CosmoLaserShot*>(g_shotRing[g_shotCursor].shot), nullptr);
    ResolveShotHits();
    // The hit pass only marks the shot for removal, so its ring entry can still be read here.
    EXPECT_EQ(g_shotRing[g_shotCursor].removeMark, 1);
    EXPECT_EQ(EffectsOf(EFFECT_BUBBLE), 1);
    EXPECT_EQ(g_spawnTable[3].defeated, 0);
    EXPECT_EQ(g_spawnTable[3].object->hp, 1);
    EXPECT_EQ(g_score, 0u);
}

TEST_F(StrongestInWorldTest, ASpheresLaserIsRepelledByTheStarForm) {
    g_cameraX = 320;
    g_cameraY = 240;
    g_playerX = 300;
    g_playerY = 200;
    g_playerWidth = 16;
    g_playerHeight = 30;
    g_playerForm = FORM_STAR_KID;
    // The hero's box is 16 x 30 at (300, 200), which puts this laser on its centre, (308, 215).
    // The sixth argument is 0 for a creature's shot, against 1 for the hero's above.
    SpawnShot(SHOT_COSMO_LASER, 308, 215, -740, 740, 0, 0);
    ResolveShotHits();
    EXPECT_EQ(g_shotRing[g_shotCursor].removeMark, 1);
    EXPECT_EQ(EffectsOf(EFFECT_BUBBLE), 1);
    EXPECT_EQ(g_invulnerable, 0); // the star form takes no harm
}

} // namespace
