// The shot ring: the factory and its window, replacing, ageing and reach, the hits on the hero
// and on actors, and the blocks broken along a shot's path.
#include <gtest/gtest.h>

#include <cmath>

#include <vector>

#include "flow/form_params.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "sys/record.h"
#include "sys/sound.h"
#include "world/effects.h"
#include "world/object_fixture.h"

namespace {

using objects::ShotHitCall;
using objects::TestActor;
using objects::TestShot;

class ShotRing : public objects::ObjectTables {
  protected:
    void SetUp() override {
        ObjectTables::SetUp();
        objects::UseTestShot(SHOT_BONE);
        objects::UseTestShot(SHOT_SNOW_CLOUD);
        objects::UseTestShot(SHOT_BEAM_PILLAR);
        g_playerForm = FORM_HERO;
    }
    static TestShot* ShotIn(int slot) { return dynamic_cast<TestShot*>(g_shotRing[slot].shot); }
    // A shot of the side centred at (cx, cy) at rest; returns its slot.
    static int Fire(i32 cx, i32 cy, u8 owner, f64 vx = 0, f64 vy = 0) {
        SpawnShot(SHOT_BONE, cx, cy, vx, vy, owner, 0);
        return int(g_shotCursor);
    }
    static int Count(u8 owner) {
        int n = 0;
        for (const ShotSlot& s : g_shotRing) n += s.shot && s.shot->owner == owner;
        return n;
    }
};

struct WindowCase {
    const char* name;
    i32 dx, dy; // from the camera centre
    u8 owner;
    bool created;
};

TEST_F(ShotRing, EnemyShotsAreCreatedOnlyNearTheView) {
    const WindowCase cases[] = {
        {"336 left", -336, 0, 0, true}, {"337 left", -337, 0, 0, false},
        {"336 right", 336, 0, 0, true}, {"337 right", 337, 0, 0, false},
        {"256 up", 0, -256, 0, true},   {"257 up", 0, -257, 0, false},
        {"257 down", 0, 257, 0, false}, {"a hero shot far away", 5000, -3000, 1, true},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStageState();
        PlaceCamera(700, 500);
        SpawnShot(SHOT_BONE, 700 + c.dx, 500 + c.dy, 0, 0, c.owner, 0);
        EXPECT_EQ(TestShot::s_alive, c.created ? 1 : 0);
        EXPECT_EQ(g_shotCursor, c.created ? 1u : 0u); // the first shot of a stage goes to slot 1
        if (!c.created) continue;
        ASSERT_NE(ShotIn(1), nullptr);
        EXPECT_EQ(ShotIn(1)->owner, c.owner);
        EXPECT_EQ(ShotIn(1)->ringSlot, 1);
        EXPECT_EQ(g_playerShotCount, c.owner);
    }
}

TEST_F(ShotRing, TheFactoryPassesTheFurtherArgumentOfTheType) {
    SpawnShot(SHOT_BONE, 300, 200, 40, -20, 1, 7);
    SpawnShot(SHOT_SNOW_CLOUD, 300, 200, 0, 0, 1, 7);
    SpawnShot(SHOT_BEAM_PILLAR, 300, 200, 0, 0, 1, 0);
    SpawnShot(SHOT_BEAM_PILLAR, 300, 200, 0, 0, 1, 5);
    EXPECT_EQ(ShotIn(1)->further, -1); // no further argument
    EXPECT_EQ(ShotIn(1)->type, SHOT_BONE);
    EXPECT_EQ(ShotIn(1)->vx, 40);
    EXPECT_EQ(ShotIn(1)->x, 296);
    EXPECT_EQ(ShotIn(2)->further, 7);
    EXPECT_EQ(ShotIn(3)->further, 1);
    EXPECT_EQ(ShotIn(4)->further, 0);

    // Types without a class (and numbers of no type) take their slot's turn and leave it empty; the
    // count stays.
    for (i32 type : {9, 0, 40, -1}) SpawnShot(ShotType(type), 300, 200, 0, 0, 1, 0);
    EXPECT_EQ(g_shotCursor, 8u);
    for (int slot = 5; slot <= 8; ++slot) EXPECT_EQ(g_shotRing[slot].shot, nullptr);
    EXPECT_EQ(g_playerShotCount, 4);
}

TEST_F(ShotRing, TheHundredthRequestReplacesAShotStillFlying) {
    const int first = Fire(300, 200, 1);
    ASSERT_EQ(first, 1);
    for (int k = 0; k < 98; ++k) Fire(300, 200, 0);
    EXPECT_EQ(TestShot::s_alive, 99);
    EXPECT_EQ(g_playerShotCount, 1);
    EXPECT_EQ(Fire(300, 200, 0), 0);
    EXPECT_EQ(TestShot::s_alive, 100);
    // The hundredth request after the hero's shot takes its slot: the count drops, the new one counts.
    EXPECT_EQ(Fire(300, 200, 1), 1);
    EXPECT_EQ(TestShot::s_alive, 100);
    EXPECT_EQ(g_playerShotCount, 1);
    EXPECT_EQ(Fire(300, 200, 0), 2);
    EXPECT_EQ(g_playerShotCount, 1);
}

TEST_F(ShotRing, AShotIsRemovedOnceItsAgePassesItsLifetime) {
    TestShot::s_lifetime = 15;
    const int slot = Fire(300, 200, 1);
    // 60/64 ticks a pass: 16 passes make exactly 15.
    for (int pass = 0; pass < 16; ++pass) UpdateShots();
    ASSERT_NE(ShotIn(slot), nullptr);
    EXPECT_EQ(ShotIn(slot)->age, 15.0);
    UpdateShots();
    EXPECT_EQ(g_shotRing[slot].shot, nullptr);
    EXPECT_EQ(g_shotRing[slot].removeMark, 0);
    EXPECT_EQ(g_playerShotCount, 0);
}

struct ReachCase {
    const char* name;
    f64 x, y; // the 8 x 8 box
    bool kept;
};

TEST_F(ShotRing, AShotFarOutsideTheAreaOrFromTheCameraIsRemoved) {
    const ReachCase cases[] = {
        {"right edge exactly 5 tiles left of the area", -160 - 8, 100, true},
        {"a pixel further", -160 - 8.5, 100, false},
        {"12 tiles right of the camera", 319 + 384, 239, true},
        {"further", 319 + 384.5, 239, false},
        {"bottom edge 12 tiles above the camera", 319, 239 - 384 - 8, true},
        {"further", 319, 239 - 384.5 - 8, false},
    };
    for (const ReachCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStageState();
        PlaceCamera(c.x < 0 ? 0 : 319, c.x < 0 ? 100 : 239);
        const int slot = Fire(0, 0, 1);
        TestShot::s_onUpdate = [&](TestShot& s) {
            s.x = c.x;
            s.y = c.y;
        };
        UpdateShots();
        EXPECT_EQ(g_shotRing[slot].shot != nullptr, c.kept);
        TestShot::s_onUpdate = nullptr;
    }
}

TEST_F(ShotRing, UpdatesStartFromThePassesStartAndDrawingSeesMarkedShots) {
    const int slot = Fire(300, 200, 1, 64, 0);
    UpdateShots();
    EXPECT_EQ(ShotIn(slot)->prevX, 296);
    EXPECT_EQ(ShotIn(slot)->x, 297);
    g_shotRing[slot].removeMark = 1;
    DrawShots();
    EXPECT_EQ(TestShot::s_drawn, (std::vector<int>{slot}));
    UpdateShots(); // runs the marked shot once more, then deletes it
    EXPECT_EQ(TestShot::s_alive, 0);
}

// Each shot of a full ring spawns three more in its update, then marks itself spent: the spawns
// replace shots whose code is still running, the spawning shot itself among them.
TEST_F(ShotRing, AFullRingInWhichShotsSpawnShotsStaysWhole) {
    for (int k = 0; k < 100; ++k) Fire(300, 200, k % 2);
    ASSERT_EQ(TestShot::s_alive, 100);
    int spawned = 0;
    TestShot::s_onUpdate = [&](TestShot& s) {
        if (s.further == 42) return; // the shards themselves do not burst
        for (int k = 0; k < 3; ++k) SpawnShot(SHOT_SNOW_CLOUD, 300, 200, 0, 0, s.owner, 42);
        spawned += 3;
        g_shotRing[s.ringSlot].removeMark = 1;
    };
    UpdateShots();
    EXPECT_GT(spawned, 0);
    EXPECT_LE(TestShot::s_alive, 100);
    int held = 0;
    for (int i = 0; i < SHOT_RING_SIZE; ++i) {
        if (!g_shotRing[i].shot) continue;
        ++held;
        EXPECT_EQ(g_shotRing[i].shot->ringSlot, i);
    }
    EXPECT_EQ(held, TestShot::s_alive); // every shot replaced in the pass has been freed
    EXPECT_EQ(g_playerShotCount, Count(1));
}

TEST_F(ShotRing, AShotThatLostItsSlotDoesNotMarkTheNewShot) {
    const int first = Fire(300, 200, 1);
    for (int k = 0; k < 99; ++k) Fire(300, 200, 1);
    ASSERT_EQ(g_shotCursor, 0u);
    // The shot in slot 1 spawns into its own slot while it runs, then marks "its" slot.
    TestShot* runner = ShotIn(first);
    TestShot::s_onUpdate = [&](TestShot& s) {
        if (&s != runner) return;
        SpawnShot(SHOT_SNOW_CLOUD, 300, 200, 0, 0, 1, 42);
        g_shotRing[s.ringSlot].removeMark = 1;
    };
    UpdateShots();
    ASSERT_NE(ShotIn(first), nullptr);
    EXPECT_EQ(ShotIn(first)->further, 42);
    EXPECT_EQ(g_shotRing[first].removeMark, 0);
    EXPECT_EQ(TestShot::s_alive, 100);
    EXPECT_EQ(g_playerShotCount, 100);
}

TEST_F(ShotRing, AShotReplacedWhileAnActorAnswersItsHitGetsNoAnswer) {
    for (int k = 0; k < 100; ++k) Fire(300, 200, 1);
    g_shotCursor = 99;
    PutActor(3, 296, 196);
    // Hit by the shot in slot 0, the actor fires back once, into slot 0.
    bool fired = false;
    TestActor::s_onHit = [&](TestActor&) {
        if (!fired) SpawnShot(SHOT_SNOW_CLOUD, 300, 200, 0, 0, 0, 42);
        fired = true;
    };
    ResolveShotHits();
    ASSERT_FALSE(TestShot::s_hits.empty());
    EXPECT_EQ(TestShot::s_hits.front(), (ShotHitCall{1, HIT_HURT}));
    for (const ShotHitCall& hit : TestShot::s_hits) EXPECT_NE(hit.ringSlot, 0);
    EXPECT_EQ(ShotIn(0)->further, 42);
    EXPECT_EQ(TestShot::s_alive, 100);
    EXPECT_EQ(g_playerShotCount, 99);
}

TEST_F(ShotRing, OneShotHitsAnActorOnceUntilSomethingElseHitsIt) {
    PutActor(3, 280, 180);
    const int a = Fire(300, 200, 1);
    ShotIn(a)->pierces = true;
    ResolveShotHits();
    ResolveShotHits();
    EXPECT_EQ(TestActor::s_hits.size(), 1u);
    EXPECT_EQ(TestActor::s_hits[0], (objects::HitCall{3, 1, SOURCE_PLAYER_SHOT, a}));
    EXPECT_EQ(g_spawnTable[3].object->lastHitter, a);

    const int b = Fire(290, 190, 1);
    ShotIn(b)->pierces = true;
    ResolveShotHits(); // a is passed over, b hits
    ASSERT_EQ(TestActor::s_hits.size(), 2u);
    EXPECT_EQ(TestActor::s_hits[1].lastHitter, b);
    ResolveShotHits(); // now a hits once more, and then b
    ASSERT_EQ(TestActor::s_hits.size(), 4u);
    EXPECT_EQ(TestActor::s_hits[2].lastHitter, a);
    EXPECT_EQ(TestActor::s_hits[3].lastHitter, b);

    // A new shot in the slot of the last hitter cannot hit until something else does.
    delete g_shotRing[b].shot;
    g_shotRing[b].shot = new TestShot(b, SHOT_BONE, 300, 200, 0, 0);
    g_shotRing[b].shot->owner = 1;
    delete g_shotRing[a].shot;
    g_shotRing[a].shot = nullptr;
    ResolveShotHits();
    EXPECT_EQ(TestActor::s_hits.size(), 4u);
}

// The actors after one that answers a hit are seen as that answer left them: one it moved onto the
// shot is hit, one it moved away is not, one it brought to life in a later slot is hit, and one it
// removed is not, all in the same pass of the same shot, in table order.
TEST_F(ShotRing, AnActorsAnswerChangesWhatTheRestOfTheShotsPassMeets) {
    PutActor(3, 296, 196);
    TestActor* far = PutActor(7, 600, 400);
    TestActor* near = PutActor(9, 290, 190);
    PutActor(11, 300, 200);
    const int slot = Fire(300, 200, 1);
    ShotIn(slot)->pierces = true;
    TestActor::s_onHit = [&](TestActor& a) {
        if (a.spawnSlot != 3) return;
        far->x = 298;
        far->y = 198;
        near->x = 700;
        FreeSpawnEntry(11);
        PutActor(120, 302, 202);
    };
    ResolveShotHits();
    std::vector<int> hit;
    for (const objects::HitCall& c : TestActor::s_hits) hit.push_back(c.slot);
    EXPECT_EQ(hit, (std::vector<int>{3, 7, 120}));
}

TEST_F(ShotRing, EnemyShotsStopOnPlatformsAndPassThroughCreatures) {
    PutActor(3, 280, 180, CONTACT_ENEMY);
    PutActor(4, 290, 190, CONTACT_PLATFORM);
    const int slot = Fire(300, 200, 0);
    ResolveShotHits();
    const std::vector<objects::HitCall> hits = {{3, 1, SOURCE_ENEMY_SHOT, slot},
                                                {4, 1, SOURCE_ENEMY_SHOT, slot}};
    EXPECT_EQ(TestActor::s_hits, hits);
    EXPECT_EQ(TestShot::s_hits, (std::vector<ShotHitCall>{{slot, HIT_IGNORED}, {slot, HIT_SOLID}}));
    EXPECT_EQ(g_shotRing[slot].removeMark, 1);
    UpdateShots();
    EXPECT_EQ(g_shotRing[slot].shot, nullptr);
}

TEST_F(ShotRing, BoxesTouchOnlyWhenACornerOfOneLiesInTheOther) {
    // A shot 8 wide and 100 tall through the middle of the hero's 28 x 45 box, over and under it.
    PlaceHero(300, 200, 28, 45);
    TestShot::s_w = 8;
    TestShot::s_h = 100;
    const int tall = Fire(314, 222, 0);
    ResolveShotHits();
    EXPECT_TRUE(TestShot::s_hits.empty());
    EXPECT_TRUE(g_damageRequests.empty());
    // Its top-left corner on the hero's bottom-right corner: touching.
    ShotIn(tall)->x = 328;
    ShotIn(tall)->y = 245;
    ResolveShotHits();
    EXPECT_EQ(TestShot::s_hits, (std::vector<ShotHitCall>{{tall, HIT_HURT}}));
    EXPECT_EQ(g_damageRequests, (std::vector<HeroRequest>{{1, 1}}));

    EXPECT_TRUE(BoxesTouch(0, 0, 10, 10, 10, 10, 5, 5));
    EXPECT_FALSE(BoxesTouch(0, 0, 10, 10, 10.5, 10, 5, 5));
    EXPECT_FALSE(BoxesTouch(0, 40, 100, 8, 40, 0, 8, 100)); // a cross
}

// The corner rule itself, corner by corner, against BoxesTouch over many pairs of boxes: near and
// far, sharing edges and corners, of fractional, zero and negative sizes, and with a coordinate that
// is not a number.
TEST(BoxesTouch, AnswersAsTheCornerRuleForEveryPairOfBoxes) {
    auto cornerRule = [](f64 ax, f64 ay, f64 aw, f64 ah, f64 bx, f64 by, f64 bw, f64 bh) {
        auto in = [](f64 px, f64 py, f64 x, f64 y, f64 w, f64 h) {
            return x <= px && px <= x + w && y <= py && py <= y + h;
        };
        for (f64 cx : {ax, ax + aw})
            for (f64 cy : {ay, ay + ah})
                if (in(cx, cy, bx, by, bw, bh)) return true;
        for (f64 cx : {bx, bx + bw})
            for (f64 cy : {by, by + bh})
                if (in(cx, cy, ax, ay, aw, ah)) return true;
        return false;
    };
    uint32_t r = 99;
    auto next = [&r](int n) {
        r = r * 214013 + 2531011;
        return int((r >> 8) % uint32_t(n));
    };
    const f64 sizes[] = {0, 1, 8, 16, 32, 45, 10.5, -4, -32};
    int touching = 0;
    for (int k = 0; k < 200000; ++k) {
        // Coordinates on a coarse grid, so that edges and corners meet exactly, with a fraction now and then.
        auto coordinate = [&] { return f64(next(24) * 4) + (next(4) == 0 ? 0.25 * next(4) : 0); };
        const f64 ax = coordinate(), ay = coordinate(), bx = coordinate(), by = coordinate();
        const f64 aw = sizes[next(9)], ah = sizes[next(9)], bw = sizes[next(9)], bh = sizes[next(9)];
        const f64 nan = k % 1000 == 0 ? std::nan("") : 0;
        const bool expected = cornerRule(ax + nan, ay, aw, ah, bx, by, bw, bh);
        ASSERT_EQ(BoxesTouch(ax + nan, ay, aw, ah, bx, by, bw, bh), expected)
            << ax << "," << ay << " " << aw << "x" << ah << " and " << bx << "," << by << " " << bw << "x"
            << bh;
        touching += expected;
    }
    EXPECT_GT(touching, 5000); // the pairs are not all apart
}

TEST_F(ShotRing, AnEnemyShotHittingTheHeroHurtsHimFromItsSide) {
    // The hero's centre x is 314; a shot whose centre lies right of it turns him to the right.
    for (i32 cx : {310, 314, 315}) {
        SCOPED_TRACE(cx);
        ResetStageState();
        TestShot::s_hits.clear();
        g_damageRequests.clear();
        PlaceHero(300, 200, 28, 45);
        const int slot = Fire(cx, 220, 0);
        Fire(cx, 220, 1); // a hero shot never hits him
        ResolveShotHits();
        EXPECT_EQ(TestShot::s_hits, (std::vector<ShotHitCall>{{slot, HIT_HURT}}));
        EXPECT_EQ(g_damageRequests, (std::vector<HeroRequest>{{1, u8(cx > 314 ? 1 : 0)}}));
    }
    // The star form repels enemy shots; the damage is DamagePlayer's to refuse.
    ResetStageState();
    PlaceHero(300, 200, 28, 45);
    TestShot::s_hits.clear();
    g_damageRequests.clear();
    g_playerForm = FORM_STAR_KID;
    const int star = Fire(314, 220, 0);
    ResolveShotHits();
    EXPECT_EQ(TestShot::s_hits, (std::vector<ShotHitCall>{{star, HIT_REPELLED}}));
    EXPECT_EQ(g_damageRequests.size(), 1u);
}

TEST_F(ShotRing, WhileTheHeroIsInvulnerableEnemyShotsPassHimButStillHitActors) {
    PlaceHero(300, 200, 28, 45);
    g_invulnerable = 1;
    g_plasmaField = 1;
    PutActor(3, 300, 200, CONTACT_PLATFORM);
    const int slot = Fire(314, 222, 0);
    ResolveShotHits();
    EXPECT_TRUE(g_damageRequests.empty());
    EXPECT_EQ(ShotIn(slot)->owner, 0); // not turned back
    EXPECT_EQ(TestShot::s_hits, (std::vector<ShotHitCall>{{slot, HIT_SOLID}}));
}

struct PlasmaCase {
    const char* name;
    i32 dx; // shot centre from the hero's centre
    bool turned;
};

TEST_F(ShotRing, ThePlasmaFieldTurnsBackNearEnemyShotsAndShieldsFromTheRest) {
    const PlasmaCase cases[] = {{"34 px: squared 1156", 34, true}, {"35 px: squared 1225", 35, false}};
    for (const PlasmaCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStageState();
        TestShot::s_hits.clear();
        TestActor::s_hits.clear();
        g_damageRequests.clear();
        PlaceHero(300, 200, 28, 44); // centre (314, 222)
        g_plasmaField = 1;
        TestShot::s_w = 40; // touching the hero either way
        TestShot::s_h = 8;
        PutActor(3, 314 + c.dx - 4, 218, CONTACT_ENEMY);
        const int slot = Fire(314 + c.dx, 222, 0, 30, -10);
        ResolveShotHits();
        TestShot* s = ShotIn(slot);
        EXPECT_TRUE(g_damageRequests.empty());
        EXPECT_EQ(s->owner, c.turned ? 1 : 0);
        EXPECT_EQ(s->vx, c.turned ? -30 : 30);
        EXPECT_EQ(s->vy, c.turned ? 10 : -10);
        EXPECT_EQ(g_playerShotCount, c.turned ? 1 : 0);
        // Turned back, it counts as the hero's against the actors in the same pass.
        ASSERT_EQ(TestActor::s_hits.size(), 1u);
        EXPECT_EQ(TestActor::s_hits[0].source, c.turned ? SOURCE_PLAYER_SHOT : SOURCE_ENEMY_SHOT);
        const bool spark = g_effects[0].type == EFFECT_SPARK;
        EXPECT_EQ(spark, c.turned);
        if (c.turned) {
            EXPECT_EQ(g_effects[0].x, 314 + c.dx);
            EXPECT_EQ(g_effects[0].y, 222);
        }
    }
}

TEST_F(ShotRing, ThePlasmaFieldsTurnPlaysTheSwordThenTheFlash) {
    SysSoundBuffer* sounds[2];
    const u8 pcm[2] = {128, 128};
    for (SysSoundBuffer*& b : sounds) b = SysCreateSoundBuffer({1, 8000, 8}, pcm, 2);
    g_sounds[SND_SWORD_G] = sounds[0];
    g_sounds[SND_FLASH_B] = sounds[1];
    g_sysRecord.enabled = true;
    PlaceHero(300, 200, 28, 44);
    g_plasmaField = 1;
    Fire(320, 222, 0);
    ResolveShotHits();
    g_sysRecord.enabled = false;
    EXPECT_EQ(g_sysRecord.sounds, (std::vector<const void*>{sounds[0], sounds[1]}));
    g_sounds[SND_SWORD_G] = nullptr;
    g_sounds[SND_FLASH_B] = nullptr;
    for (SysSoundBuffer* b : sounds) SysReleaseSoundBuffer(b);
}

struct SweepCase {
    const char* name;
    u8 owner;
    i32 w;          // the shot's width, 8 tall
    f64 fromX, toX; // the box's left edge, at y 100
    int broken;     // blocks of the row 3 (y 96 .. 127), columns 4 and 5
    u32 score;
};

TEST_F(ShotRing, AShotBreaksEveryBlockOnItsPath) {
    const SweepCase cases[] = {
        {"a hero shot across two blocks", 1, 8, 100, 180, 2, 100},
        {"an enemy shot gives no score", 0, 8, 100, 180, 2, 0},
        {"a narrow shot's right edge reaches the block", 1, 8, 120, 120, 1, 50},
        {"a shot short of the blocks", 1, 8, 100, 119, 0, 0},
    };
    for (const SweepCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStageState();
        PlaceCamera(319, 239);
        tile_area::Tile(4, 3) = 153;
        tile_area::Tile(5, 3) = 159;
        g_score = 0;
        g_blockLootRequests.clear();
        TestShot::s_hits.clear();
        TestShot::s_w = c.w;
        const int slot = Fire(i32(c.fromX) + 4, 104, c.owner);
        TestShot* s = ShotIn(slot);
        s->pierces = true;
        s->x = c.toX;
        EXPECT_EQ(BreakBlocksAlongShot(slot), c.broken > 0 ? 1 : 0);
        EXPECT_EQ(int(g_blockLootRequests.size()), c.broken);
        EXPECT_EQ(g_score, c.score);
        EXPECT_EQ(int(TestShot::s_hits.size()), c.broken);
        for (const ShotHitCall& hit : TestShot::s_hits) EXPECT_EQ(hit.result, HIT_BLOCK_BROKEN);
        if (c.broken == 2) {
            EXPECT_EQ(g_blockLootRequests, (std::vector<SpawnRequest>{{153, 144, 112}, {159, 176, 112}}));
            EXPECT_EQ(tile_area::Tile(4, 3), 0);
            EXPECT_EQ(tile_area::Tile(5, 3), 0);
            EXPECT_EQ(g_effects[1].type, EFFECT_BLOCK_BREAK);
            EXPECT_EQ(g_effects[1].x, 176);
        }
    }
    EXPECT_EQ(BreakBlocksAlongShot(50), 0); // an empty slot
    EXPECT_EQ(BreakBlocksAlongShot(-1), 0);
}

TEST_F(ShotRing, AShotsUpdateBreaksTheBlocksItMovedThrough) {
    tile_area::Tile(4, 3) = 156;
    const int slot = Fire(100, 104, 1, 64 * 40, 0); // 40 px this pass
    ShotIn(slot)->pierces = true;
    UpdateShots();
    EXPECT_EQ(tile_area::Tile(4, 3), 0);
    EXPECT_EQ(ShotIn(slot)->blocksBroken, 1);
}

} // namespace
