// Melee hit boxes: delay and duration, one hit per attack, the twelve-point test, the actors'
// boxes against the hero, and the blocks under a box.
#include <gtest/gtest.h>

#include <vector>

#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "sys/record.h"
#include "sys/sound.h"
#include "world/effects.h"
#include "world/hit_boxes.h"
#include "world/object_fixture.h"

namespace {

using objects::TestActor;

class HitBoxes : public objects::ObjectTables {
  protected:
    void SetUp() override {
        ObjectTables::SetUp();
        const u8 pcm[2] = {128, 128};
        damageSound = SysCreateSoundBuffer({1, 8000, 8}, pcm, 2);
        g_sounds[SND_DAMAGE] = damageSound;
        g_sysRecord.enabled = true;
        g_sysRecord.Clear();
        PlaceHero(200, 100, 22, 30);
        g_playerFacing = 1;
    }
    void TearDown() override {
        g_sysRecord.enabled = false;
        g_sounds[SND_DAMAGE] = nullptr;
        SysReleaseSoundBuffer(damageSound);
    }
    int DamageSounds() const {
        int n = 0;
        for (const void* s : g_sysRecord.sounds) n += s == damageSound;
        return n;
    }
    SysSoundBuffer* damageSound = nullptr;
};

TEST_F(HitBoxes, AttackIdsOutsideOneToFourteenAddNothing) {
    for (i32 id : {0, 15, -1}) StartPlayerAttack(id);
    EXPECT_EQ(g_playerHitBoxCursor, 0u);
    for (const PlayerHitBox& box : g_playerHitBoxes) EXPECT_EQ(box.active, 0);
    StartPlayerAttack(7);
    const PlayerHitBox& box = g_playerHitBoxes[0];
    EXPECT_EQ(box.active, 1);
    EXPECT_EQ(box.dx, 52);
    EXPECT_EQ(box.dy, 18);
    EXPECT_EQ(box.w, 80);
    EXPECT_EQ(box.h, 25);
    EXPECT_EQ(box.damage, 3);
    EXPECT_EQ(box.effectType, EFFECT_HIT);
    EXPECT_EQ(box.durationTicks, 16);
    EXPECT_EQ(box.delayTicks, 16);
    EXPECT_EQ(g_playerHitBoxCursor, 1u);
}

TEST(PlayerAttackTable, IsTheDesignsTableWholeAndInOrder) {
    ASSERT_EQ(PLAYER_ATTACK_COUNT, 14);
    const PlayerAttack& first = g_playerAttacks[0];
    EXPECT_EQ((std::vector<i32>{first.dxRight, first.dxLeft, first.dy, first.w, first.h, first.damage,
                                first.effectType, first.durationTicks, first.delayTicks}),
              (std::vector<i32>{18, -26, 7, 30, 24, 2, EFFECT_SPARK, 12, 5}));
    const PlayerAttack& eighth = g_playerAttacks[7];
    EXPECT_EQ((std::vector<i32>{eighth.dxRight, eighth.dxLeft, eighth.dy, eighth.w, eighth.h, eighth.damage,
                                eighth.effectType, eighth.durationTicks, eighth.delayTicks}),
              (std::vector<i32>{46, -62, -80, 40, 106, 3, EFFECT_HIT, 21, 20}));
    const PlayerAttack& last = g_playerAttacks[13];
    EXPECT_EQ((std::vector<i32>{last.dxRight, last.dxLeft, last.dy, last.w, last.h, last.damage,
                                last.effectType, last.durationTicks, last.delayTicks}),
              (std::vector<i32>{48, -72, 0, 64, 64, 5, 0, 1000, 0}));
    // Left offsets mirror the right ones about the form's box: left = width - right - w.
    EXPECT_EQ(g_playerAttacks[0].dxLeft, 22 - 18 - 30);
    EXPECT_EQ(g_playerAttacks[9].dxLeft, 16 - 24 - 48);
    EXPECT_EQ(g_playerAttacks[12].dxLeft, 40 - 52 - 56);
}

// Attack 1 facing left: 26 px left of the hero, effective once its 5 ticks of delay have run out,
// then about 12 ticks more. At 60/64 ticks a pass the delay ends in pass 6 and the duration
// drops below 0 in pass 18.
TEST_F(HitBoxes, ABoxWaitsForItsDelayThenLastsItsDuration) {
    g_playerFacing = 0;
    StartPlayerAttack(1);
    TestActor* a = PutActor(3, 180, 110);
    std::vector<int> hitPasses;
    for (int pass = 1; pass <= 20; ++pass) {
        a->lastHitter = -99;
        const size_t before = TestActor::s_hits.size();
        ResolvePlayerHitBoxes();
        if (TestActor::s_hits.size() > before) hitPasses.push_back(pass);
        if (pass == 6) {
            EXPECT_EQ(g_playerHitBoxes[0].x, 200 - 26);
            EXPECT_EQ(g_playerHitBoxes[0].y, 107);
        }
    }
    std::vector<int> expected;
    for (int pass = 6; pass <= 18; ++pass) expected.push_back(pass);
    EXPECT_EQ(hitPasses, expected);
    EXPECT_EQ(g_playerHitBoxes[0].active, 0);
    EXPECT_EQ(g_playerHitBoxes[0].damage, 0); // every field cleared
}

TEST_F(HitBoxes, AnAttackHitsAnActorOnce) {
    TestActor* a = PutActor(3, 250, 110);
    StartPlayerAttack(14); // (248, 100) 64 x 64 for 1000 ticks
    for (int pass = 0; pass < 5; ++pass) ResolvePlayerHitBoxes();
    ASSERT_EQ(TestActor::s_hits.size(), 1u);
    EXPECT_EQ(TestActor::s_hits[0], (objects::HitCall{3, 5, SOURCE_PLAYER_ATTACK, 100}));
    EXPECT_EQ(a->lastHitter, 100);
    // Its effect (none for attack 14) at the box centre, and the damage sound.
    EXPECT_EQ(g_effectRequests, (std::vector<SpawnRequest>{{0, 280, 132}}));
    EXPECT_EQ(DamageSounds(), 1);

    // Two boxes over it in one pass: the first in index order hits, once.
    StartPlayerAttack(14);
    a->lastHitter = -99;
    ResolvePlayerHitBoxes();
    ASSERT_EQ(TestActor::s_hits.size(), 2u);
    EXPECT_EQ(a->lastHitter, 100);

    // Ten boxes later the ring's slot 0 holds a new box: it does not hit the actor whose last hit
    // came from that slot until something else hits the actor.
    for (int k = 0; k < 8; ++k) StartPlayerAttack(13);
    StartPlayerAttack(14);
    EXPECT_EQ(g_playerHitBoxCursor, 1u);
    for (int i = 1; i < PLAYER_HIT_BOX_COUNT; ++i) g_playerHitBoxes[i] = PlayerHitBox{};
    ResolvePlayerHitBoxes();
    EXPECT_EQ(TestActor::s_hits.size(), 2u);
    a->lastHitter = 5; // a shot
    ResolvePlayerHitBoxes();
    EXPECT_EQ(TestActor::s_hits.size(), 3u);
}

TEST_F(HitBoxes, AnActorThatTakesNoHarmGetsNoEffectButCountsAsHit) {
    for (HitResult answer : {HIT_SOLID, HIT_REPELLED, HIT_IGNORED}) {
        SCOPED_TRACE(answer);
        ResetStageState();
        TestActor::s_hits.clear();
        g_effectRequests.clear();
        g_sysRecord.Clear();
        TestActor* a = PutActor(3, 250, 110);
        a->answer = answer;
        StartPlayerAttack(14);
        StartPlayerAttack(13);
        ResolvePlayerHitBoxes();
        EXPECT_EQ(TestActor::s_hits.size(), 1u); // the second box passes over it in this pass
        EXPECT_TRUE(g_effectRequests.empty());
        EXPECT_EQ(DamageSounds(), 0);
        EXPECT_EQ(a->lastHitter, 100);
    }
}

TEST_F(HitBoxes, ALongFlatBoxHitsThroughItsMiddleRow) {
    StartPlayerAttack(4);                 // (176, 179) 96 x 16
    TestActor* a = PutActor(3, 208, 170); // no corner of either box in the other
    ResolvePlayerHitBoxes();
    EXPECT_EQ(TestActor::s_hits.size(), 1u);
    // Just outside the middle row's points: x 195, 214, 233, 252 at y 187.
    a->lastHitter = -99;
    a->x = 215;
    a->w = 17; // 215 .. 232
    ResolvePlayerHitBoxes();
    EXPECT_EQ(TestActor::s_hits.size(), 1u);
}

struct ActorBoxCase {
    i32 dx;     // the box's offset from its owner at (300.7, 200.2); 20 x 20
    i32 effect; // shown at the box centre
    u8 faceRight;
};

TEST_F(HitBoxes, AnActorsBoxFollowsItsOwnerAndHurtsTheHero) {
    // The hero at (310, 190), 28 x 45: centre x 324; the box's centre x is 310 + dx.
    const ActorBoxCase cases[] = {{0, EFFECT_HIT, 0}, {14, 0, 0}, {15, EFFECT_SPARK, 1}, {30, EFFECT_HIT, 1}};
    for (const ActorBoxCase& c : cases) {
        SCOPED_TRACE(c.dx);
        ResetStageState();
        g_effectRequests.clear();
        g_damageRequests.clear();
        PlaceHero(310, 190, 28, 45);
        TestActor* owner = PutActor(5, 300.7, 200.2);
        AddActorHitBox(c.dx, 0, 20, 20, 2, c.effect, 10, 0, 5);
        ResolveActorHitBoxes();
        EXPECT_EQ(g_actorHitBoxes[0].x, 300 + c.dx);
        EXPECT_EQ(g_actorHitBoxes[0].y, 200);
        EXPECT_EQ(g_effectRequests, (std::vector<SpawnRequest>{{c.effect, 310 + c.dx, 210}}));
        EXPECT_EQ(g_damageRequests, (std::vector<HeroRequest>{{2, c.faceRight}}));

        // Against the invulnerable hero it does nothing at all, not even its effect.
        owner->x = 302.5;
        g_effectRequests.clear();
        g_damageRequests.clear();
        g_invulnerable = 1;
        ResolveActorHitBoxes();
        EXPECT_EQ(g_actorHitBoxes[0].x, 302 + c.dx);
        EXPECT_TRUE(g_effectRequests.empty());
        EXPECT_TRUE(g_damageRequests.empty());
    }
}

TEST_F(HitBoxes, AnActorsBoxEndsAfterItsDurationOrWithItsOwner) {
    PutActor(5, 300, 200);
    AddActorHitBox(0, 0, 20, 20, 1, 0, 2, 0, 5); // 2 ticks: below 0 in the third pass
    AddActorHitBox(0, 0, 20, 20, 1, 0, 30, 20, 5);
    AddActorHitBox(0, 0, 20, 20, 1, 0, 30, 20, 9); // an owner entry active with no actor
    g_spawnTable[9].active = 1;
    ResolveActorHitBoxes();
    ResolveActorHitBoxes();
    EXPECT_EQ(g_actorHitBoxes[0].ownerSlot, 5);
    EXPECT_EQ(g_actorHitBoxes[2].ownerSlot, -1);
    ResolveActorHitBoxes();
    EXPECT_EQ(g_actorHitBoxes[0].ownerSlot, -1);
    EXPECT_EQ(g_actorHitBoxes[0].active, 0);
    EXPECT_EQ(g_actorHitBoxes[0].durationTicks, 0);

    // The owner is defeated while its box still waits: the box goes with the entry.
    g_spawnTable[5].defeated = 1;
    UpdateSpawnTable();
    EXPECT_EQ(g_actorHitBoxes[1].ownerSlot, -1);
    // An owner slot outside the table is left alone.
    g_actorHitBoxes[3].ownerSlot = 150;
    g_actorHitBoxes[3].active = 1;
    ResolveActorHitBoxes();
    EXPECT_EQ(g_actorHitBoxes[3].ownerSlot, 150);
}

TEST_F(HitBoxes, TwoBlocksBrokenByABoxAdd100WhoeverOwnsIt) {
    for (bool hero : {true, false}) {
        SCOPED_TRACE(hero);
        ResetStageState();
        g_blockLootRequests.clear();
        tile_area::Tile(6, 3) = 154;
        tile_area::Tile(7, 3) = 157;
        g_score = 0;
        if (hero) {
            PlaceHero(190, 100, 22, 30);
            AddPlayerHitBox(2, 0, 40, 8, 1, 0, 10, 0); // (192, 100) to (232, 108): cells 6 and 7
            ResolvePlayerHitBoxes();
        } else {
            PutActor(5, 192, 100);
            AddActorHitBox(0, 0, 40, 8, 1, 0, 10, 0, 5);
            ResolveActorHitBoxes();
        }
        EXPECT_EQ(g_score, 100u);
        EXPECT_EQ(g_blockLootRequests, (std::vector<SpawnRequest>{{154, 208, 112}, {157, 240, 112}}));
        EXPECT_EQ(tile_area::Tile(6, 3), 0);
        EXPECT_EQ(tile_area::Tile(7, 3), 0);
    }
}

} // namespace
