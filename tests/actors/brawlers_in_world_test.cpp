// The brawling and tricky creatures as the stage world's factory makes them from their map codes.
#include <typeinfo>

#include "actors/brawler_fixture.h"
#include "actors/guardian.h"
#include "actors/muscle_builder.h"
#include "actors/octo_jelly.h"
#include "actors/piko.h"
#include "actors/torch_flower.h"
#include "actors/yankee_monkey.h"
#include "world/hit_boxes.h"

using namespace brawlers;

namespace {

using BrawlersInWorldTest = BrawlerTest;

// typeid of a dereferenced Actor gives the class it was really made as, so a row fails if the
// factory returns a base or sibling class.
TEST_F(BrawlersInWorldTest, TheFactoryMakesEachClassFromItsCodes) {
    const struct {
        i32 code;
        // Held by reference because std::type_info can't be copied; the objects typeid names last
        // for the whole program.
        const std::type_info& type;
    } rows[] = {
        {OBJ_MUSCLE_BUILDER, typeid(MuscleBuilder)},
        {OBJ_GUARDIAN, typeid(Guardian)},
        {OBJ_TORCH_FLOWER_V1, typeid(TorchFlower)},
        {OBJ_OCTO_JELLY, typeid(OctoJelly)},
        {OBJ_YANKEE_MONKEY_V0, typeid(YankeeMonkey)},
        {OBJ_YANKEE_MONKEY_V1, typeid(YankeeMonkey)},
        {OBJ_TORCH_FLOWER_V0, typeid(TorchFlower)},
        {OBJ_PIKO, typeid(Piko)},
        {OBJ_PIKO_CEILING, typeid(PikoCeiling)},
        {OBJ_ENEMY_PIKO_HEAD_V0, typeid(EnemyPikoHead)},
        {OBJ_ENEMY_PIKO_HEAD_V3, typeid(EnemyPikoHead)},
        {OBJ_SUMMONED_OCTO_JELLY, typeid(SummonedOctoJelly)},
        {OBJ_SUMMONED_GUARDIAN, typeid(SummonedGuardian)},
        {OBJ_SUMMONED_OCTO_JELLY_RAIN, typeid(SummonedOctoJellyRain)},
    };
    int slot = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        Actor* a = Create(slot, r.code, 96, 64, 1);
        // Fatal on purpose: the lines below dereference the pointer.
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(typeid(*a), r.type);
        EXPECT_EQ(a->contactKind, CONTACT_ENEMY);
        EXPECT_EQ(a->spawnSlot, slot);
        ++slot;
    }
    // The variants by code; the side becomes the facing, except for the head.
    EXPECT_EQ(static_cast<TorchFlower*>(Create(20, OBJ_TORCH_FLOWER_V1, 96, 64, 1))->variant, 1);
    EXPECT_EQ(static_cast<TorchFlower*>(Create(21, OBJ_TORCH_FLOWER_V0, 96, 64, 1))->variant, 0);
    // The monkey's numbering runs the other way from the flower's: V0 gives leaper 1 and V1 gives
    // 0.
    EXPECT_EQ(static_cast<YankeeMonkey*>(Create(22, OBJ_YANKEE_MONKEY_V0, 96, 64, 1))->leaper, 1);
    EXPECT_EQ(static_cast<YankeeMonkey*>(Create(23, OBJ_YANKEE_MONKEY_V1, 96, 64, 0))->leaper, 0);
    EXPECT_EQ(static_cast<YankeeMonkey*>(Create(24, OBJ_YANKEE_MONKEY_V1, 96, 64, 0))->facing, 0);
    EXPECT_EQ(static_cast<MuscleBuilder*>(Create(25, OBJ_MUSCLE_BUILDER, 96, 64, 1))->facing, 1);
    // Needs the four head codes to be consecutive. The side passed is 1 each time, yet facing runs
    // 1, 0, 1, 0 and fallsDown 1, 1, 0, 0, so both come from the code alone.
    for (i32 v = 0; v < 4; ++v) {
        auto* head = static_cast<EnemyPikoHead*>(Create(30 + v, OBJ_ENEMY_PIKO_HEAD_V0 + v, 96, 64, 1));
        EXPECT_EQ(head->facing, v % 2 == 0 ? 1 : 0) << v;
        EXPECT_EQ(head->fallsDown, v < 2 ? 1 : 0) << v;
        EXPECT_EQ(head->x, 96 - 15);
    }
}

TEST_F(BrawlersInWorldTest, TheGuardiansSpearBoxHurtsTheHeroInFrontThroughTheHitBoxPass) {
    Guardian* g = static_cast<Guardian*>(Create(SLOT, OBJ_GUARDIAN, 5 * 32, STAND_ROW * 32, 0));
    // SetUp leaves the hero at (5000, 5000), so he has to be brought into reach. His 28 x 44 box
    // then spans x 258 to 286 and y 268 to 312, overlapping the spear's 212 to 292 and 275 to 325.
    HeroCentredAt(172 + 100, 290);
    g_invulnerable = 0;
    const i32 soul = g_soulPower = 8;
    g_playerForm = 0;
    for (int i = 0; i < 65; ++i) {
        Step(*g);
        // Resolved after every step, so a box put out in any of the 65 passes meets the hero in
        // that same pass.
        ResolveActorHitBoxes();
    }
    // The 80 x 50 box from (212, 275) reaches the hero's box at (258, 268).
    EXPECT_LT(g_soulPower, soul);
}

} // namespace
