// Bumpers: the direction they send shots, the spring's bob and the flash.
#include "actors/bumpers.h"

#include <cmath>

#include "machine_fixture.h"
#include "world/shot_ring.h"

using namespace machine_fixture;

namespace {

// A shot that only sits in the ring.
struct InertShot : Shot {
    void Update() override {}
    void OnHit(HitResult) override {}
    void Draw() override {}
};

class Bumpers : public MachineTest {
  protected:
    // A 12 x 12 shot of the side whose centre is (cx, cy), in ring slot `slot`.
    static InertShot* PutShot(int slot, int cx, int cy, f64 vx, f64 vy, u8 owner = 1) {
        auto* s = new InertShot;
        s->ringSlot = slot;
        s->owner = owner;
        s->w = s->h = 12;
        s->x = cx - 6;
        s->y = cy - 6;
        s->vx = vx;
        s->vy = vy;
        s->damage = 1;
        s->lifetime = 240;
        delete g_shotRing[slot].shot;
        g_shotRing[slot].shot = s;
        return s;
    }
};

constexpr i32 SLOT = 9;
// A bumper made at cell (96, 96) has its box at (96, 97): centre (112, 113).
constexpr int CX = 112, CY = 113;

TEST_F(Bumpers, ShotsLeaveAlongTheLineFromTheCentreAtTheirOldSpeed) {
    struct Case {
        int dx, dy;       // the shot's centre from the bumper's centre
        f64 vx, vy;       // its velocity
        f64 outVX, outVY; // and after the hit
    };
    const Case cases[] = {
        {-30, 0, 300, 0, -300, 0},          // straight at the centre from the left: straight back
        {0, -30, 0, 200, 0, -200},          // from above
        {12, 16, -300, -400, 300, 400},     // a 3-4-5 line: 500 px/s out along (0.6, 0.8)
        {-16, 1, 0, 250, -249.513, 15.595}, // grazing the edge, falling: leaves almost sideways
        {0, 0, 120, 80, 0, 0},              // on the dead centre: it stops
    };
    for (const Case& c : cases) {
        Bumper b(96, 96, CONTACT_PLATFORM, SLOT);
        InertShot* s = PutShot(5, CX + c.dx, CY + c.dy, c.vx, c.vy);
        b.lastHitter = 5;
        EXPECT_EQ(b.TakeHit(1, SOURCE_PLAYER_SHOT), HIT_IGNORED);
        EXPECT_NEAR(s->vx, c.outVX, 0.01) << c.dx << "," << c.dy;
        EXPECT_NEAR(s->vy, c.outVY, 0.01) << c.dx << "," << c.dy;
        EXPECT_EQ(b.flashTicks, 10);
        EXPECT_EQ(s->owner, 1);
        EXPECT_EQ(s->damage, 1);
        EXPECT_EQ(s->lifetime, 240);
    }
}

TEST_F(Bumpers, EnemyShotsAreTurnedAndStayEnemyShots) {
    SpringBumper b(96, 96, CONTACT_PLATFORM, SLOT);
    InertShot* s = PutShot(0, CX + 20, CY, -150, 0, 0);
    b.lastHitter = 0;
    EXPECT_EQ(b.TakeHit(1, SOURCE_ENEMY_SHOT), HIT_IGNORED);
    EXPECT_DOUBLE_EQ(s->vx, 150);
    EXPECT_EQ(s->owner, 0);
    EXPECT_EQ(Played(SND_SWORD_G), 1);
}

TEST_F(Bumpers, HeroAttacksAndStaleHittersChangeNothing) {
    InertShot* s = PutShot(5, CX - 30, CY, 300, 0);
    struct Case {
        i32 lastHitter;
        HitSource source;
    };
    // A melee box or the crushing body; a tag that names no ring slot; an empty slot.
    const Case cases[] = {{5, SOURCE_PLAYER_ATTACK},  {-99, SOURCE_PLAYER_SHOT}, {103, SOURCE_PLAYER_SHOT},
                          {100, SOURCE_PLAYER_SHOT},  {-1, SOURCE_PLAYER_SHOT},  {6, SOURCE_PLAYER_SHOT},
                          {120, SOURCE_PLAYER_ATTACK}};
    for (const Case& c : cases) {
        Bumper b(96, 96, CONTACT_PLATFORM, SLOT);
        SpringBumper spring(96, 96, CONTACT_PLATFORM, SLOT);
        for (Actor* a : {static_cast<Actor*>(&b), static_cast<Actor*>(&spring)}) {
            a->lastHitter = c.lastHitter;
            EXPECT_EQ(a->TakeHit(1, c.source), HIT_IGNORED);
        }
        EXPECT_EQ(b.flashTicks, 0) << c.lastHitter;
        EXPECT_EQ(spring.flashTicks, 0) << c.lastHitter;
        EXPECT_EQ(spring.springAmplitude, 0);
        EXPECT_EQ(spring.vy, 0);
    }
    EXPECT_EQ(s->vx, 300);
    EXPECT_EQ(Played(SND_SWORD_G), 0);
}

TEST_F(Bumpers, FlashBlinksEveryPassFor10Ticks) {
    Bumper b(96, 96, CONTACT_PLATFORM, SLOT);
    PutShot(2, CX - 30, CY, 300, 0);
    b.lastHitter = 2;
    b.TakeHit(1, SOURCE_PLAYER_SHOT);
    // Lit on every other pass while the flash lasts: 10 ticks are 10.67 passes.
    for (int i = 0; i < 13; ++i) {
        Pass(b);
        const bool lit = i < 10 && i % 2 == 0;
        EXPECT_EQ(DrawnBy(b)[0].rect.top, lit ? 32 : 0) << i;
    }
    EXPECT_EQ(b.flashTicks, 0);
    b.flashTicks = 5;
    b.flashBlink = 1;
    EXPECT_TRUE(SameRect(DrawnBy(b)[0].rect, 64, 32, 96, 64));
    b.flashBlink = 0;
    EXPECT_TRUE(SameRect(DrawnBy(b)[0].rect, 64, 0, 96, 32));
    SpringBumper spring(96, 96, CONTACT_PLATFORM, SLOT);
    EXPECT_TRUE(SameRect(DrawnBy(spring)[0].rect, 96, 0, 128, 32));
    spring.flashTicks = 5;
    spring.flashBlink = 1;
    EXPECT_TRUE(SameRect(DrawnBy(spring)[0].rect, 64, 32, 96, 64));
    EXPECT_EQ(WorldY(DrawnBy(spring)[0]), 96);
}

TEST_F(Bumpers, SpringBumperBobsAfterAHitFromAboveAndSettlesOnItsRestRow) {
    SpringBumper b(96, 96, CONTACT_PLATFORM, SLOT);
    EXPECT_EQ(b.restY, 97);
    PutShot(1, CX, CY - 20, 0, 300);
    b.lastHitter = 1;
    b.TakeHit(1, SOURCE_PLAYER_SHOT);
    EXPECT_EQ(b.vy, 300); // pushed down at the shot's speed
    EXPECT_EQ(b.springAmplitude, 350);
    Pass(b);
    EXPECT_DOUBLE_EQ(b.y, 97 + 300.0 / 64);
    EXPECT_DOUBLE_EQ(b.vy, 300 - (300.0 / 64) * 200 / 64);
    EXPECT_DOUBLE_EQ(b.springAmplitude, 350 - 150.0 / 64);
    f64 lowest = b.y, highest = b.y;
    for (int i = 0; i < 2000; ++i) {
        Pass(b);
        lowest = std::max(lowest, b.y);
        highest = std::min(highest, b.y);
        EXPECT_LE(std::fabs(b.vy), 350);
    }
    EXPECT_GT(lowest, 97 + 10); // it swung down and back up past its rest row
    EXPECT_LT(highest, 97 - 5);
    EXPECT_EQ(b.springAmplitude, 0); // and came to rest on its rest row
    EXPECT_EQ(i32(b.y), 97);
    EXPECT_EQ(b.vy, 0);
    const f64 rest = b.y;
    Pass(b, 50);
    EXPECT_EQ(b.y, rest);
}

TEST_F(Bumpers, SpringBumperStruckFromTheSideFlashesButDoesNotBob) {
    SpringBumper b(96, 96, CONTACT_PLATFORM, SLOT);
    PutShot(1, CX - 25, CY, 400, 0);
    b.lastHitter = 1;
    b.TakeHit(1, SOURCE_PLAYER_SHOT);
    EXPECT_EQ(b.flashTicks, 10);
    EXPECT_EQ(b.springAmplitude, 0);
    Pass(b, 30);
    EXPECT_EQ(b.y, 97);
    EXPECT_EQ(b.vy, 0);
}

} // namespace
