// The hologram sphere on small tile fixtures: its vanishing and reappearing, its teleport
// candidates with a seeded generator, leaving far from home, charging and firing the laser, hits
// and frames; the summoned copy's ends.
#include "actors/hologram_sphere.h"

#include <functional>

#include "actors/object_fixture.h"
#include "bosses/boss_state.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "shots/cosmo_laser.h"
#include "sys/random.h"

using namespace objects;

namespace {

constexpr int SLOT = 3;

// A teleport candidate: the box's corner as the rule draws it from the hero's corner.
struct Candidate {
    f64 x, y;
};

class HologramSphereTest : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        MakeArea(40, 30); // 1280 x 960 px, all open
        PlaceHero(600, 400);
        g_cameraX = 600;
        g_cameraY = 400;
    }
    static void PlaceHero(f64 x, f64 y) {
        g_playerX = x;
        g_playerY = y;
        g_playerWidth = 20;
        g_playerHeight = 40;
        g_playerCenterX = x + 10;
        g_playerCenterY = y + 20;
    }
    HologramSphere* Sphere(i32 x, i32 y, u8 side = 1) {
        return Place(SLOT, new HologramSphere(x, y, CONTACT_ENEMY, SLOT, side));
    }
    // The candidates that `seed` draws, in order.
    static std::vector<Candidate> Candidates(u32 seed, int n = 40) {
        SysSeedRandom(seed);
        std::vector<Candidate> out;
        for (int i = 0; i < n; ++i) {
            const i32 rx = RandomRange(0, 400);
            const i32 ry = RandomRange(0, 300);
            out.push_back({rx + g_playerX - 200, ry + g_playerY - 150});
        }
        return out;
    }
    // The squared distance from the hero's centre (integer halves) to a candidate's centre.
    static f64 HeroDistanceSquared(const Candidate& c) {
        const f64 dx = g_playerX + g_playerWidth / 2 - (c.x + 15);
        const f64 dy = g_playerY + g_playerHeight / 2 - (c.y + 15);
        return dx * dx + dy * dy;
    }
    // The first seed from 1 whose first two candidates satisfy the test; seeded with it.
    static u32 SeedWhere(const std::function<bool(const Candidate&, const Candidate&)>& ok) {
        for (u32 seed = 1; seed < 5000000; ++seed) {
            const std::vector<Candidate> c = Candidates(seed, 2);
            if (ok(c[0], c[1])) {
                SysSeedRandom(seed);
                return seed;
            }
        }
        ADD_FAILURE() << "no seed found";
        return 0;
    }
    static bool FarFromHero(const Candidate& c) { return HeroDistanceSquared(c) > 16384; }
    // Steps until the sphere is in state s, at most `limit` passes; the passes taken.
    static int StepUntil(Actor& a, const i32& state, i32 s, int limit = 1000) {
        int n = 0;
        while (state != s && n < limit) {
            Step(a);
            ++n;
        }
        return n;
    }
};

TEST_F(HologramSphereTest, FloatsOnItsCellWithItsValues) {
    HologramSphere* s = Sphere(96, 64);
    EXPECT_EQ(s->x, 96);
    EXPECT_EQ(s->y, 64 + 2);
    EXPECT_EQ(s->w, 30);
    EXPECT_EQ(s->h, 30);
    EXPECT_EQ(s->formId, 21);
    EXPECT_EQ(s->score, 800);
    EXPECT_EQ(s->hp, 1);
    EXPECT_EQ(s->contactDamage, 0);
    EXPECT_EQ(s->homeX, 96);
    EXPECT_EQ(s->homeY, 66);
    EXPECT_EQ(s->state, SPHERE_IDLE);
    EXPECT_EQ(s->timer, 0);
}

TEST_F(HologramSphereTest, VanishesInItsFirstPassAndIsAwayFor24Ticks) {
    DrawRecorder rec({PIC_CHARSET_10});
    HologramSphere* s = Sphere(500, 300, 1);
    Step(*s);
    EXPECT_EQ(s->state, SPHERE_VANISHING);
    EXPECT_EQ(s->timer, 12);
    ASSERT_EQ(EffectsOf(EFFECT_WARP_1A), 1);
    EXPECT_EQ(FirstEffectOf(EFFECT_WARP_1A)->x, 500 + 15);
    EXPECT_EQ(FirstEffectOf(EFFECT_WARP_1A)->y, 302 + 17);
    // 13 passes of 0.9375 ticks vanishing, 13 appearing: drawn nowhere, touched and hit by nothing.
    for (int pass = 1; pass <= 26; ++pass) {
        EXPECT_EQ(s->contactKind, CONTACT_NONE) << pass;
        g_sysRecord.Clear();
        s->Draw();
        EXPECT_TRUE(g_sysRecord.blits.empty()) << pass;
        s->lastHitter = pass;
        EXPECT_EQ(s->TakeHit(1, SOURCE_PLAYER_ATTACK), HIT_IGNORED) << pass;
        Step(*s);
    }
    EXPECT_NE(s->state, SPHERE_APPEARING);
    EXPECT_EQ(s->contactKind, CONTACT_ENEMY);
    g_sysRecord.Clear();
    s->Draw();
    EXPECT_EQ(g_sysRecord.blits.size(), 3u);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 0);
    EXPECT_EQ(g_score, 0u);
}

TEST_F(HologramSphereTest, TakesTheFirstFreeCandidateAndReappearsThere) {
    HologramSphere* s = Sphere(500, 300);
    const u32 seed = SeedWhere([](const Candidate& a, const Candidate&) { return FarFromHero(a); });
    const Candidate c = Candidates(seed, 1)[0];
    SysSeedRandom(seed);
    TeleportSphere(*s);
    EXPECT_EQ(s->x, c.x);
    EXPECT_EQ(s->y, c.y);
}

TEST_F(HologramSphereTest, RefusesACandidateWithin128PixelsOfTheHero) {
    HologramSphere* s = Sphere(500, 300);
    const u32 seed = SeedWhere([](const Candidate& a, const Candidate& b) {
        return HeroDistanceSquared(a) < 100 * 100 && FarFromHero(b);
    });
    const Candidate second = Candidates(seed, 2)[1];
    SysSeedRandom(seed);
    TeleportSphere(*s);
    EXPECT_EQ(s->x, second.x);
    EXPECT_EQ(s->y, second.y);
}

TEST_F(HologramSphereTest, RefusesACandidateExactly128PixelsFromTheHero) {
    HologramSphere* s = Sphere(500, 300);
    // A candidate centre straight across, above or below the hero's (610, 420) at exactly 128 px.
    const u32 seed = SeedWhere([](const Candidate& a, const Candidate& b) {
        return HeroDistanceSquared(a) == 16384 && FarFromHero(b);
    });
    const std::vector<Candidate> c = Candidates(seed, 2);
    SysSeedRandom(seed);
    TeleportSphere(*s);
    EXPECT_EQ(s->x, c[1].x);
    EXPECT_EQ(s->y, c[1].y);
}

TEST_F(HologramSphereTest, RefusesACandidateWithOneSolidCorner) {
    HologramSphere* s = Sphere(500, 300);
    // Both candidates free of the hero, far enough apart that a tile under the first's lower right
    // corner leaves the second open.
    const u32 seed = SeedWhere([](const Candidate& a, const Candidate& b) {
        return FarFromHero(a) && FarFromHero(b) && (std::abs(a.x - b.x) > 80 || std::abs(a.y - b.y) > 80);
    });
    const std::vector<Candidate> c = Candidates(seed, 2);
    tile_area::Tile((i32(c[0].x) + 30) / 32, (i32(c[0].y) + 30) / 32) = 100;
    SysSeedRandom(seed);
    TeleportSphere(*s);
    EXPECT_EQ(s->x, c[1].x);
    EXPECT_EQ(s->y, c[1].y);
}

TEST_F(HologramSphereTest, RefusesACandidateWhoseCentreIsOnOrBeyondTheAreasEdge) {
    // The hero near the top-left corner: candidates may fall left of or above the area.
    PlaceHero(40, 30);
    HologramSphere* s = Sphere(100, 100);
    const u32 seed = SeedWhere([](const Candidate& a, const Candidate& b) {
        return FarFromHero(a) && a.x + 15 <= 0 && FarFromHero(b) && b.x + 15 > 0 && b.y + 15 > 0;
    });
    const std::vector<Candidate> c = Candidates(seed, 2);
    SysSeedRandom(seed);
    TeleportSphere(*s);
    EXPECT_EQ(s->x, c[1].x);
    EXPECT_EQ(s->y, c[1].y);
    // And at the far edges: a centre on the last pixel line or beyond is refused.
    MakeArea(20, 15); // 640 x 480
    PlaceHero(600, 440);
    const u32 far = SeedWhere([](const Candidate& a, const Candidate& b) {
        return FarFromHero(a) && a.y + 15 >= 480 && FarFromHero(b) && b.x + 15 < 640 && b.y + 15 < 480;
    });
    const std::vector<Candidate> d = Candidates(far, 2);
    SysSeedRandom(far);
    TeleportSphere(*s);
    EXPECT_EQ(s->x, d[1].x);
    EXPECT_EQ(s->y, d[1].y);
}

TEST_F(HologramSphereTest, WithNoFreePlaceInFortyTriesItStaysAtTheFortiethEvenInAWall) {
    for (int r = 0; r < 30; ++r) tile_area::FillRow(r, 100);
    HologramSphere* s = Sphere(500, 300);
    const std::vector<Candidate> c = Candidates(77);
    SysSeedRandom(77);
    TeleportSphere(*s);
    EXPECT_EQ(s->x, c[39].x);
    EXPECT_EQ(s->y, c[39].y);
    // Reappearing there it shows itself inside the wall.
    s->state = SPHERE_VANISHING;
    s->timer = 0.5;
    Step(*s);
    EXPECT_EQ(s->state, SPHERE_APPEARING);
    EXPECT_EQ(EffectsOf(EFFECT_WARP_1B), 1);
}

TEST_F(HologramSphereTest, ATeleportMoreThan1200PixelsFromHomeRemovesItWithoutPoints) {
    MakeArea(120, 30);
    PlaceHero(2000, 400); // every candidate lies over 1200 px right of the home at x 100
    HologramSphere* s = Sphere(100, 398);
    s->state = SPHERE_VANISHING;
    s->timer = 0.5;
    Step(*s);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_EQ(g_score, 0u);
    EXPECT_EQ(EffectsOf(EFFECT_WARP_1B), 0);
    EXPECT_EQ(EffectsOf(EFFECT_DEFEAT), 0);
    EXPECT_EQ(DroppedItems(), 0);
    // Within range it shows its arrival.
    DeleteAllActors();
    PlaceHero(900, 400);
    HologramSphere* n = Sphere(100, 398);
    n->state = SPHERE_VANISHING;
    n->timer = 0.5;
    Step(*n);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 0);
    ASSERT_EQ(EffectsOf(EFFECT_WARP_1B), 1);
    EXPECT_EQ(FirstEffectOf(EFFECT_WARP_1B)->x, i32(n->x) + (n->facing ? 15 : 14));
    EXPECT_EQ(FirstEffectOf(EFFECT_WARP_1B)->y, i32(n->y) + 17);
}

TEST_F(HologramSphereTest, FacesTheHeroOnlyAtTheEndOfEachTeleport) {
    HologramSphere* s = Sphere(700, 300, 0);
    s->state = SPHERE_APPEARING;
    s->timer = 0.5;
    s->x = 700; // centre right of the hero's 610
    Step(*s);
    EXPECT_EQ(s->facing, 1);
    ASSERT_TRUE(s->state == SPHERE_IDLE || s->state == SPHERE_CHARGING);
    PlaceHero(900, 400); // the hero moves round it: it does not turn while waiting
    Step(*s);
    EXPECT_EQ(s->facing, 1);
}

TEST_F(HologramSphereTest, OneAppearanceInFiveChargesAndFiresTheLaser) {
    HologramSphere* s = Sphere(600, 300);
    // A draw below 20 at the end of the appearance.
    u32 seed = 1;
    for (;; ++seed) {
        SysSeedRandom(seed);
        if (RandomRange(0, 99) < 20) break;
    }
    SysSeedRandom(seed);
    s->state = SPHERE_APPEARING;
    s->timer = 0.5;
    s->x = 700;
    s->y = 300;
    Step(*s);
    ASSERT_EQ(s->state, SPHERE_CHARGING);
    EXPECT_EQ(s->timer, 90);
    // 90 ticks: the 97th pass of 0.9375 goes below 0.
    EXPECT_EQ(StepUntil(*s, s->state, SPHERE_FIRED), 97);
    EXPECT_EQ(s->timer, 60);
    ASSERT_EQ(EffectsOf(EFFECT_BUBBLE), 1);
    EXPECT_EQ(FirstEffectOf(EFFECT_BUBBLE)->x, 700 + 12);
    EXPECT_EQ(FirstEffectOf(EFFECT_BUBBLE)->y, 300 + 6);
    const auto* laser = dynamic_cast<CosmoLaserShot*>(g_shotRing[g_shotCursor].shot);
    ASSERT_NE(laser, nullptr);
    EXPECT_EQ(laser->vx, -740);
    EXPECT_EQ(laser->vy, 740);
    EXPECT_EQ(laser->x + 8, 712);
    EXPECT_EQ(laser->y + 8, 306);
    EXPECT_EQ(laser->owner, 0);
    // 60 ticks later it vanishes again.
    EXPECT_EQ(StepUntil(*s, s->state, SPHERE_VANISHING), 65);
    EXPECT_EQ(EffectsOf(EFFECT_WARP_1A), 1);

    // Facing right it fires from the other side of its crown.
    HologramSphere* r = Sphere(500, 300, 0);
    r->state = SPHERE_CHARGING;
    r->timer = 0.5;
    r->facing = 0;
    Step(*r);
    const auto* right = dynamic_cast<CosmoLaserShot*>(g_shotRing[g_shotCursor].shot);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->vx, 740);
    EXPECT_EQ(right->x + 8, 500 + 18);
}

TEST_F(HologramSphereTest, AboutOneAppearanceInFiveLeadsToACharge) {
    HologramSphere* s = Sphere(600, 300);
    SysSeedRandom(12345);
    int appearances = 0, charges = 0;
    for (int pass = 0; pass < 60000; ++pass) {
        const i32 before = s->state;
        Step(*s);
        if (before == SPHERE_APPEARING && s->state != SPHERE_APPEARING) {
            ++appearances;
            if (s->state == SPHERE_CHARGING) ++charges;
            // Its wait after an appearance without a charge is 5 to 60 ticks.
            if (s->state == SPHERE_IDLE) {
                EXPECT_GE(s->timer, 5);
                EXPECT_LE(s->timer, 60);
            }
        }
    }
    ASSERT_GT(appearances, 400);
    EXPECT_NEAR(f64(charges) / appearances, 0.2, 0.04);
}

TEST_F(HologramSphereTest, AnyHitOfTheHerosSideDefeatsItWhileShown) {
    HologramSphere* s = Sphere(500, 300);
    EXPECT_EQ(s->TakeHit(1, SOURCE_ENEMY_SHOT), HIT_IGNORED);
    s->x = 500.6;
    EXPECT_EQ(s->TakeHit(0, SOURCE_PLAYER_SHOT), HIT_DESTROYED);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_EQ(g_score, 800u);
    ASSERT_EQ(EffectsOf(EFFECT_DEFEAT), 1);
    EXPECT_EQ(FirstEffectOf(EFFECT_DEFEAT)->x, 500 + 15);
    EXPECT_EQ(FirstEffectOf(EFFECT_DEFEAT)->y, 302 + 15);
}

TEST_F(HologramSphereTest, DrawsBodyBaseAndCrown) {
    DrawRecorder rec({PIC_CHARSET_10});
    HologramSphere* s = Sphere(200, 100, 1);
    s->x = 200.9;
    s->y = 100.9;
    const struct {
        i32 state;
        f64 anim;
        u8 facing;
        i32 left, dx, body, crown;
    } rows[] = {
        {SPHERE_IDLE, 7.9, 1, 288, -8, 72, 352},    {SPHERE_IDLE, 8, 0, 336, -10, 112, 352},
        {SPHERE_FIRED, 23, 1, 288, -8, 152, 352},   {SPHERE_CHARGING, 1, 1, 288, -8, 72, 432},
        {SPHERE_CHARGING, 2, 0, 336, -10, 72, 352}, {SPHERE_CHARGING, 24, 1, 288, -8, 72, 432},
    };
    for (const auto& r : rows) {
        s->state = r.state;
        s->animTicks = r.anim;
        s->facing = r.facing;
        g_sysRecord.Clear();
        s->Draw();
        ASSERT_EQ(g_sysRecord.blits.size(), 3u);
        const SysBlitRecord& body = g_sysRecord.blits[0];
        const SysBlitRecord& base = g_sysRecord.blits[1];
        const SysBlitRecord& crown = g_sysRecord.blits[2];
        for (const SysBlitRecord* b : {&body, &base, &crown}) {
            EXPECT_EQ(b->rect.left, r.left);
            EXPECT_EQ(b->rect.right, r.left + 48);
            EXPECT_EQ(b->x, 200 + r.dx);
        }
        EXPECT_EQ(body.rect.top, r.body) << r.state << " " << r.anim;
        EXPECT_EQ(body.rect.bottom, r.body + 40);
        EXPECT_EQ(body.y, 100 - 9);
        EXPECT_EQ(base.rect.top, 320);
        EXPECT_EQ(base.rect.bottom, 352);
        EXPECT_EQ(base.y, 100 - 1);
        EXPECT_EQ(crown.rect.top, r.crown) << r.state << " " << r.anim;
        EXPECT_EQ(crown.rect.bottom, r.crown + 40);
        EXPECT_EQ(crown.y, 100 - 17);
    }
}

// --- the summoned copy ---------------------------------------------------------------------------

TEST_F(HologramSphereTest, TheSummonedSphereLeavesAtItsFirstTeleportAfter500Ticks) {
    SummonedHologramSphere* s = Place(SLOT, new SummonedHologramSphere(500, 300, CONTACT_ENEMY, SLOT, 1));
    for (int pass = 0; pass < 600 && !g_spawnTable[SLOT].defeated; ++pass) {
        const i32 before = s->state;
        Step(*s);
        if (before == SPHERE_VANISHING && s->state == SPHERE_APPEARING) {
            EXPECT_EQ(g_spawnTable[SLOT].defeated != 0, s->lifeTicks > 500) << s->lifeTicks;
        }
    }
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    EXPECT_GT(s->lifeTicks, 500);
    EXPECT_EQ(g_score, 0u);
    EXPECT_EQ(EffectsOf(EFFECT_DEFEAT), 0);
}

TEST_F(HologramSphereTest, TheSummonedSphereVanishesAtOnceWhenTheBossIsBeaten) {
    SummonedHologramSphere* s = Place(SLOT, new SummonedHologramSphere(500, 300, CONTACT_ENEMY, SLOT, 1));
    s->x = 500.5;
    g_bossDefeated = 1;
    Step(*s);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 1);
    ASSERT_EQ(EffectsOf(EFFECT_DEFEAT), 1);
    EXPECT_EQ(FirstEffectOf(EFFECT_DEFEAT)->x, 500 + 15);
    EXPECT_EQ(g_score, 0u);
}

} // namespace
