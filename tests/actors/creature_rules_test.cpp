// The rules every creature class builds on: hitter tags, the summoned copy's life and blink, the
// belt probe and the defeat guard.
#include "actors/creature_rules.h"

#include "actors/object_fixture.h"
#include "bosses/boss_state.h"
#include "hero/player_state.h"

using namespace objects;

namespace {

// A multi-hit creature built only from the helpers, as a later class would be.
class TaggedDummy : public Actor {
  public:
    TaggedDummy(i32 cellX, i32 cellY, i32 slot) {
        InitCreature(*this, {0, 300, 3, 32, 48, 2}, cellX, cellY, CONTACT_ENEMY, slot);
        ClearHitterTags(tags);
    }
    void Update() override { AgeHitterTags(tags); }
    HitResult TakeHit(i32 damage, HitSource source) override {
        const HitResult r = TakeTaggedHit(*this, tags, damage, source);
        return r == HIT_DESTROYED ? DefeatCreature(*this) : r;
    }
    void Draw() override {}
    HitterTags tags;
};

using CreatureRulesTest = ObjectTest;

TEST_F(CreatureRulesTest, ACreatureStandsOnTheBottomEdgeOfItsCell) {
    TaggedDummy d(64, 96, 3);
    EXPECT_EQ(d.x, 64);
    EXPECT_EQ(d.y, 96 + 32 - 48);
    EXPECT_EQ(d.prevX, 64);
    EXPECT_EQ(d.prevY, 80);
    EXPECT_EQ(d.lastHitter, -99);
    EXPECT_EQ(d.score, 300);
    EXPECT_EQ(d.hp, 3);
    for (int i = 0; i < HITTER_TAG_COUNT; ++i) EXPECT_EQ(d.tags.tags[i], HITTER_TAG_NONE);
}

// Melee box 3, then a shot, then box 3 again within 60 ticks: only the first two hurt.
TEST_F(CreatureRulesTest, OneHitterHurtsATaggedCreatureOnceIn60Ticks) {
    TaggedDummy* d = Place(4, new TaggedDummy(64, 96, 4));
    d->lastHitter = 3 + 100;
    EXPECT_EQ(d->TakeHit(1, SOURCE_PLAYER_ATTACK), HIT_HURT);
    d->lastHitter = 17;
    EXPECT_EQ(d->TakeHit(1, SOURCE_PLAYER_SHOT), HIT_HURT);
    EXPECT_EQ(d->hp, 1);
    Step(*d, 60); // 56.25 ticks
    d->lastHitter = 3 + 100;
    EXPECT_EQ(d->TakeHit(1, SOURCE_PLAYER_ATTACK), HIT_IGNORED);
    EXPECT_EQ(d->hp, 1);
    Step(*d, 5); // past 60 ticks: the tag is free again
    EXPECT_EQ(d->TakeHit(5, SOURCE_PLAYER_ATTACK), HIT_DESTROYED);
    EXPECT_EQ(g_spawnTable[4].defeated, 1);
    EXPECT_EQ(g_score, 300u);
}

TEST_F(CreatureRulesTest, ATaggedCreatureIgnoresCreatureShotsAndRemembersEightHitters) {
    TaggedDummy* d = Place(4, new TaggedDummy(64, 96, 4));
    d->hp = 100;
    d->lastHitter = 1;
    EXPECT_EQ(d->TakeHit(1, SOURCE_ENEMY_SHOT), HIT_IGNORED);
    EXPECT_EQ(d->hp, 100);
    for (int tag = 0; tag < 9; ++tag) {
        d->lastHitter = tag;
        EXPECT_EQ(d->TakeHit(1, SOURCE_PLAYER_SHOT), HIT_HURT);
    }
    // The ninth hitter took the first one's place: tag 0 hurts again, tag 8 does not.
    d->lastHitter = 0;
    EXPECT_EQ(d->TakeHit(1, SOURCE_PLAYER_SHOT), HIT_HURT);
    d->lastHitter = 8;
    EXPECT_EQ(d->TakeHit(1, SOURCE_PLAYER_SHOT), HIT_IGNORED);
}

TEST_F(CreatureRulesTest, TheDefeatAndTheVanishingHappenOncePerCreature) {
    TaggedDummy* d = Place(4, new TaggedDummy(64, 96, 4));
    d->hp = 1;
    d->lastHitter = 5;
    EXPECT_EQ(d->TakeHit(1, SOURCE_PLAYER_SHOT), HIT_DESTROYED);
    d->lastHitter = 105;
    EXPECT_EQ(d->TakeHit(1, SOURCE_PLAYER_ATTACK), HIT_DESTROYED);
    EXPECT_EQ(g_score, 300u);
    TaggedDummy* v = Place(5, new TaggedDummy(64, 96, 5));
    VanishCreature(*v);
    EXPECT_EQ(g_spawnTable[5].defeated, 1);
    EXPECT_EQ(TakeOneHit(*v, SOURCE_PLAYER_ATTACK), HIT_DESTROYED);
    EXPECT_EQ(g_score, 300u);
}

TEST_F(CreatureRulesTest, ASummonedCopyVanishesAfterItsLifeOrWhenTheBossIsBeaten) {
    TaggedDummy* d = Place(4, new TaggedDummy(64, 96, 4));
    f64 life = 419.5;
    AgeSummonedCopy(*d, life); // 420.4375
    EXPECT_EQ(g_spawnTable[4].defeated, 1);
    TaggedDummy* e = Place(5, new TaggedDummy(64, 96, 5));
    life = 0;
    AgeSummonedCopy(*e, life);
    EXPECT_EQ(g_spawnTable[5].defeated, 0);
    g_bossDefeated = 1;
    AgeSummonedCopy(*e, life);
    EXPECT_EQ(g_spawnTable[5].defeated, 1);
    EXPECT_EQ(g_score, 0u);
    EXPECT_DOUBLE_EQ(life, 2 * TICKS_PER_PASS); // the life goes on counting in that pass
}

TEST_F(CreatureRulesTest, ASummonedCopyBlinksTwoTicksOfFourAfter360) {
    const struct {
        f64 life;
        bool hidden;
    } cases[] = {{100, false}, {360, false},  {360.5, true}, {361, true}, {362.9, false},
                 {363, false}, {364.5, true}, {367, false},  {419, false}};
    for (const auto& c : cases) EXPECT_EQ(SummonedCopyHidden(c.life), c.hidden) << c.life;
}

TEST_F(CreatureRulesTest, TheBeltProbeLooksUnderTheLeftEdgeThenPastTheRightEdge) {
    tile_area::Tile(3, 5) = 175; // +90
    tile_area::Tile(4, 5) = 209; // -135
    // A 16 x 30 box whose feet are 3 px above row 5 (y + 30 + 3 = 160).
    EXPECT_EQ(ConveyorUnderBox(96, 127, 16, 30), 90);
    EXPECT_EQ(ConveyorUnderBox(120, 127, 16, 30), 90); // left edge over column 3 wins
    EXPECT_EQ(ConveyorUnderBox(80, 127, 16, 30), 90);  // no belt under x 80; x + 16 = 96 is column 3
    EXPECT_EQ(ConveyorUnderBox(140, 127, 16, 30), -135);
    EXPECT_EQ(ConveyorUnderBox(96, 120, 16, 30), 0); // 10 px above: no belt
}

} // namespace
