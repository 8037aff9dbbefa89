/*
 * Sets a controller up on its cell, then lets its position follow the hero; following leaves prevX
 * and prevY as they were.
 */
#include "bosses/boss_controller.h"

#include "hero/player_state.h"

void InitBossController(Actor& a, i32 x, i32 y, ContactKind contactKind, i32 spawnSlot) {
    a.contactKind = contactKind;
    a.spawnSlot = spawnSlot;
    a.hp = 9999;
    a.lastHitter = -99;
    a.x = a.prevX = x;
    a.y = a.prevY = y + 31;
    a.w = a.h = 1;
}

void FollowHero(Actor& a, f64 heroAbove) {
    a.x = g_playerX - 2;
    a.y = g_playerY - heroAbove;
    if (a.y < 0) a.y = 0;
}
