// A small world for the hero tests: a tile area made in code, the buttons set pass by pass, test
// actors in the spawn table, and the hero's part of a logic pass.
#pragma once
#include <gtest/gtest.h>

#include "flow/form_params.h"
#include "flow/stage_flow.h"
#include "flow/stage_session.h"
#include "hero/player_contact.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "hero/player_update.h"
#include "platform/app_shell.h"
#include "platform/buttons.h"
#include "world/spawn_table.h"
#include "world/tile_area.h"
#include "world/tile_layer.h"

namespace hero_fixture {

// The frame time of the worked examples: 1/60 s as the float the shell measures.
constexpr float DT = float(1.0 / 60.0);

using tile_area::Tile;

// An empty area of columns x rows cells.
inline void MakeArea(u32 columns, u32 rows) {
    tile_area::Make(columns, rows);
}

inline void FillRow(int row, u8 code, int from = 0, int to = -1) {
    if (to < 0) to = int(g_mapWidth) - 1;
    for (int c = from; c <= to; ++c) Tile(c, row) = code;
}

constexpr u8 SOLID = 100;

// The buttons as a player holds them: a button down in this pass and not in the last is pressed,
// down in both is held.
struct Pad {
    bool down[BUTTON_COUNT] = {};
    bool was[BUTTON_COUNT] = {};
    void Apply() {
        for (int b = 0; b < BUTTON_COUNT; ++b) {
            g_buttonPressed[b] = down[b] && !was[b];
            g_buttonHeld[b] = down[b] && was[b];
            was[b] = down[b];
        }
    }
    void Set(Button b, bool on) { down[b] = on; }
    void ReleaseAll() {
        for (bool& d : down) d = false;
    }
};

// An actor that only stands where the test puts it and counts the hits it takes.
class TestActor : public Actor {
  public:
    TestActor(ContactKind kind, f64 ax, f64 ay, i32 aw, i32 ah) {
        contactKind = kind;
        x = prevX = ax;
        y = prevY = ay;
        w = aw;
        h = ah;
    }
    void Update() override {}
    HitResult TakeHit(i32 damage, HitSource source) override {
        hits += 1;
        lastDamage = damage;
        lastSource = source;
        return HIT_HURT;
    }
    void Draw() override {}
    int hits = 0;
    i32 lastDamage = 0;
    HitSource lastSource = SOURCE_ENEMY_SHOT;
};

inline TestActor* PlaceActor(int slot, ContactKind kind, f64 x, f64 y, i32 w, i32 h) {
    auto* actor = new TestActor(kind, x, y, w, h);
    actor->spawnSlot = slot;
    g_spawnTable[slot].active = 1;
    g_spawnTable[slot].object = actor;
    return actor;
}

// Moves an actor for the coming pass: its previous position is where it stood.
inline void MoveActor(Actor* a, f64 dx, f64 dy) {
    a->x += dx;
    a->y += dy;
}

class HeroTest : public ::testing::Test {
  public:
    void SetUp() override {
        g_frameSeconds = DT;
        MakeArea(60, 15);
        FillRow(12, SOLID);
        g_lives = 3;
        g_playerForm = FORM_HERO;
        ResetStageVisit();
        ApplyPlayerForm();
        g_stageFrozen = 0;
        g_cameraOffsetX = g_cameraOffsetY = 0;
        g_cameraTargetOffsetX = g_cameraTargetOffsetY = 0;
        g_autoScroll = 0;
        g_windSpeed = 0;
        pad = Pad{};
    }
    void TearDown() override { DeleteAllActors(); }

    // Takes a form and stands it on row `floorRow` with its left edge at x.
    void Become(u32 form) {
        g_playerForm = form;
        ApplyPlayerForm();
    }
    void StandAt(f64 x, int floorRow = 12) {
        g_playerX = g_playerPrevX = x;
        g_playerY = g_playerPrevY = floorRow * 32.0 - g_playerHeight;
        g_playerVX = g_playerVY = 0;
        g_playerOnGround = 1;
        g_playerCenterX = g_playerX + g_playerWidth / 2;
        g_playerCenterY = g_playerY + g_playerHeight / 2;
    }
    // Puts the hero in the open air at (x, y), falling at vy.
    void FloatAt(f64 x, f64 y, f64 vy = 0) {
        g_playerX = g_playerPrevX = x;
        g_playerY = g_playerPrevY = y;
        g_playerVX = 0;
        g_playerVY = vy;
        g_playerOnGround = 0;
        g_jumpHeld = 0;
    }
    // The hero's part of one logic pass, with the pad's buttons.
    void Pass() {
        UpdateStageTimers();
        pad.Apply();
        UpdatePlayer();
        UpdateActors();
        CollidePlayerWithActors();
        ResolvePlayerMove();
    }
    void Passes(int n) {
        for (int i = 0; i < n; ++i) Pass();
    }

    Pad pad;
};

} // namespace hero_fixture
