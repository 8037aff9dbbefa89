// The hero's motions one step at a time on a small floor, with every shot request recorded by type,
// centre, velocity and extra.
#pragma once
#include <vector>

#include "flow/form_params.h"
#include "hero/player_attacks.h"
#include "hero/player_motion.h"
#include "hero/player_state.h"
#include "platform/buttons.h"
#include "shots/hero_shot_fixture.h"
#include "world/hit_boxes.h"
#include "world/screen_shake.h"
#include "world/shot_factory.h"
#include "world/tile_area.h"

namespace attacks {

using namespace hero_shots;

struct ShotRequest {
    int type;
    int x, y; // the centre
    f64 vx, vy;
    int extra;
};
inline std::vector<ShotRequest> g_shotRequests;

// Stands in for every shot class: it only notes what was asked for.
class RecordedShot : public Shot {
  public:
    RecordedShot(i32 slot, ShotType type, i32 cx, i32 cy, f64 svx, f64 svy, i32 extra) {
        ringSlot = slot;
        lifetime = 9999;
        g_shotRequests.push_back({type, cx, cy, svx, svy, extra});
    }
    void Update() override {}
    void OnHit(HitResult) override {}
    void Draw() override {}
};

constexpr int FLOOR_ROW = 15; // floor top at y 480

class AttackTest : public HeroShotTest {
  protected:
    void SetUp() override {
        HeroShotTest::SetUp();
        for (int i = 0; i < SHOT_FACTORY_ROWS; ++i) {
            saved[i] = g_shotFactory[i];
            g_shotFactory[i].make = Make<RecordedShot>;
            g_shotFactory[i].shape = SHOT_ARGS_EXTRA;
        }
        g_shotRequests.clear();
        tile_area::FillRow(FLOOR_ROW, 100);
    }
    void TearDown() override {
        for (int i = 0; i < SHOT_FACTORY_ROWS; ++i) g_shotFactory[i] = saved[i];
        HeroShotTest::TearDown();
    }

    // Takes the form standing on the floor at x 320, facing right.
    static void Become(u32 form) {
        g_playerForm = form;
        ApplyPlayerForm();
        g_playerX = 320;
        g_playerY = 480 - g_playerHeight;
        g_playerFacing = 1;
        g_playerOnGround = 1;
        g_playerVX = 0;
        g_playerVY = 0;
    }
    static void InTheAir(f64 vy = 0) {
        g_playerOnGround = 0;
        g_playerY = 300;
        g_playerVY = vy;
    }
    // What the attack button's press does to start a motion.
    static void Start(u32 subState = 0) {
        g_playerActing = 1;
        g_actionTicks = 0;
        g_attackActive = 1;
        g_formSubState = subState;
        g_chargeStep = 0;
    }
    static void Pass(int n = 1) {
        for (int i = 0; i < n; ++i) RunPlayerMotion();
    }
    // Runs passes until the motion ends (at most `limit`); the number of passes it ran.
    static int PassesToEnd(int limit = 1000) {
        for (int i = 1; i <= limit; ++i) {
            RunPlayerMotion();
            if (g_playerActing == 0) return i;
        }
        return -1;
    }
    static bool Ended() { return g_playerActing == 0 && g_attackActive == 0 && g_actionTicks == 0; }
    static int ActiveBoxes() {
        int n = 0;
        for (const PlayerHitBox& b : g_playerHitBoxes) n += b.active;
        return n;
    }
    // The box of the latest StartPlayerAttack.
    static const PlayerHitBox& LatestBox() {
        return g_playerHitBoxes[(g_playerHitBoxCursor + PLAYER_HIT_BOX_COUNT - 1) % PLAYER_HIT_BOX_COUNT];
    }

    ShotFactoryRow saved[SHOT_FACTORY_ROWS];
};

} // namespace attacks
