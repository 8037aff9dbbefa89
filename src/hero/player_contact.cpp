/*
 * Settles one pass of contact between the hero and the actors. CollidePlayerWithActors first
 * shifts him with the actor he stood on, then sweeps him against each live actor in slot order.
 * The first touching step picks a top, bottom, side or inside handler, which acts by contactKind,
 * moves him and sets the g_actorHit flags. Later slots see him where earlier ones put him. At the
 * end the flags become ground, touch and speed changes.
 */
#include "hero/player_contact.h"

#include <cstdlib>

#include "flow/form_params.h"
#include "hero/player_common.h"
#include "hero/player_damage.h"
#include "hero/player_state.h"
#include "world/spawn_table.h"

using namespace hero;

namespace {

constexpr int MAX_STEPS = 100;

enum ContactClass { CLASS_TOP, CLASS_BOTTOM, CLASS_ACTOR_RIGHT, CLASS_ACTOR_LEFT, CLASS_INSIDE };

struct Box {
    f64 x, y;
    i32 w, h;
};

bool Touch(const Box& a, const Box& b) {
    return BoxesTouch(a.x, a.y, a.w, a.h, b.x, b.y, b.w, b.h);
}

// Floor and ceiling swap roles in this state: he hangs under actors, and g_actorHitCeiling is what
// puts him on the ground.
bool Flipped() {
    return g_playerForm == FORM_PIKO && g_gravityNormal == 0;
}

// Whole-pixel distance on both axes plus 1, so a motionless pair is still tested once and nothing
// divides by zero. From (10.2, 5) to (13.9, 3) it is 3 + 2 + 1 = 6.
i32 Steps(f64 fromX, f64 fromY, f64 toX, f64 toY) {
    return std::abs(i32(fromX) - i32(toX)) + std::abs(i32(fromY) - i32(toY)) + 1;
}

struct Contact {
    i32 slot;
    Actor* actor;
    Box hero;     // the hero's box at the step of the contact
    Box other;    // the actor's box at that step
    i32 previous; // the slot stood on in the last pass
};

// The tag lets one attack hit an actor once: with g_attackCounter 5 the first touch stores 115,
// and later touches return while lastHitter still holds it.
void CrushHit(Actor* actor) {
    const i32 tag = i32(g_attackCounter) + 110;
    if (actor->lastHitter == tag) return;
    actor->lastHitter = tag;
    const HitResult result = actor->TakeHit(g_bodyAttackPower, SOURCE_PLAYER_ATTACK);
    if (result == HIT_DESTROYED || result == HIT_HURT) Sound(SND_DAMAGE);
}

// Centres decide the side, and equal centres count as right. Hero centre 108 against actor centre
// 106 gives faceRight 0.
void Damage(const Contact& c) {
    const u8 faceRight = c.other.x + c.other.w / 2 >= c.hero.x + c.hero.w / 2 ? 1 : 0;
    DamagePlayer(c.actor->contactDamage, faceRight);
}

void CrushOrDamage(const Contact& c) {
    if (g_crushMode == 1)
        CrushHit(c.actor);
    else
        Damage(c);
}

void CrushIfCrushing(const Contact& c) {
    if (g_crushMode == 1) CrushHit(c.actor);
}

// The actor to stand on (or hang under) among this one and the one of the last pass; -1 for none.
i32 ChooseSupport(const Contact& c, bool hanging) {
    // y grows downward, so with the last support's top at 200 this actor wins at 196 but not at
    // 200. When hanging, the lower bottom edge wins. A -1 leaves g_standingOnSlot as it is.
    Actor* previous = LiveActor(c.previous);
    if (c.previous == -1 || !previous) return c.slot;
    if (c.previous == c.slot) return c.slot;
    if (!hanging) return i32(previous->y) > i32(c.actor->y) ? c.slot : -1;
    return i32(previous->y) + previous->h < i32(c.actor->y) + c.actor->h ? c.slot : -1;
}

// Leaves a gap of one pixel: a top at 200 and a height of 24 give y 175. The stored slot makes
// this actor the carrier in the next pass.
void LandOn(i32 slot) {
    Actor* a = g_spawnTable[slot].object;
    g_playerY = a->y - g_playerHeight - 1;
    g_standingOnSlot = slot;
    g_touchedSlot = slot;
}

void HangUnder(i32 slot) {
    Actor* a = g_spawnTable[slot].object;
    g_playerY = a->y + a->h + 1;
    g_standingOnSlot = slot;
    g_touchedSlot = slot;
}

// Lands on this actor or stays on the one of the last pass; the hero met a floor either way.
void StandOnTop(const Contact& c) {
    const i32 chosen = ChooseSupport(c, false);
    if (chosen >= 0) LandOn(chosen);
    g_actorHitFloor = 1;
}

void HangUnderBottom(const Contact& c) {
    Actor* a = c.actor;
    if (a->y - a->prevY < g_playerY - g_playerPrevY) return;
    const i32 chosen = ChooseSupport(c, true);
    if (chosen >= 0) HangUnder(chosen);
    g_actorHitCeiling = 1;
}

bool CrushExempt() {
    return g_playerForm == FORM_MUSCLE_BUILDER && g_formSubState == 0;
}

void HandleTop(const Contact& c) {
    const i32 kind = c.actor->contactKind;
    if (Flipped()) {
        if (kind == CONTACT_PLATFORM || kind == CONTACT_CRUSHER || kind == CONTACT_DAMAGING_BLOCK) {
            g_playerY = c.actor->y - g_playerHeight - 1;
            g_touchedSlot = c.slot;
            g_actorHitFloor = 1;
        } else if (kind == CONTACT_ENEMY || kind == CONTACT_HAZARD) {
            Damage(c);
        }
        return;
    }
    // Outside crush mode an enemy's top holds him without harm. In crush mode the enemy fails this
    // test and is hit further down without stopping him.
    const bool stand = (kind == CONTACT_ENEMY && g_crushMode != 1) || kind == CONTACT_PLATFORM ||
                       kind == CONTACT_DAMAGING_BLOCK;
    if (stand) {
        // An actor that sinks faster than the hero falls does not hold him.
        const Actor* a = c.actor;
        if (a->y - a->prevY > g_playerY - g_playerPrevY) return;
        StandOnTop(c);
        if (g_crushMode == 1 && !CrushExempt()) CrushHit(c.actor);
    } else if (kind == CONTACT_ENEMY || kind == CONTACT_HAZARD) {
        if (g_crushMode == 1) {
            if (!CrushExempt()) CrushHit(c.actor);
        } else {
            Damage(c);
        }
    }
}

void HandleBottom(const Contact& c) {
    const i32 kind = c.actor->contactKind;
    if (Flipped()) {
        if (kind == CONTACT_ENEMY || kind == CONTACT_PLATFORM)
            HangUnderBottom(c);
        else if (kind == CONTACT_HAZARD || kind == CONTACT_DAMAGING_BLOCK)
            Damage(c);
        return;
    }
    if (kind == CONTACT_PLATFORM) {
        g_playerY = c.actor->y + c.actor->h;
        g_touchedSlot = c.slot;
        g_actorHitCeiling = 1;
        CrushIfCrushing(c);
    } else if (kind == CONTACT_ENEMY || kind == CONTACT_HAZARD || kind == CONTACT_DAMAGING_BLOCK) {
        CrushOrDamage(c);
    }
}

void HandleSide(const Contact& c, bool actorOnRight) {
    const i32 kind = c.actor->contactKind;
    if (kind == CONTACT_PLATFORM || kind == CONTACT_DAMAGING_BLOCK) {
        if (actorOnRight) {
            g_playerX = c.actor->x - g_playerWidth;
            g_actorHitRight = 1;
        } else {
            g_playerX = c.actor->x + c.actor->w;
            g_actorHitLeft = 1;
        }
        g_touchedSlot = c.slot;
        CrushIfCrushing(c);
    } else if (kind == CONTACT_ENEMY || kind == CONTACT_HAZARD) {
        CrushOrDamage(c);
    }
}

// Reached when the boxes overlap by more than 2 pixels from every side. A damaging block, which is
// solid from the top and the sides, hurts here.
void HandleInside(const Contact& c) {
    const i32 kind = c.actor->contactKind;
    if (kind == CONTACT_PLATFORM) {
        StandOnTop(c);
        CrushIfCrushing(c);
    } else if (kind == CONTACT_ENEMY || kind == CONTACT_HAZARD || kind == CONTACT_DAMAGING_BLOCK) {
        CrushOrDamage(c);
    }
}

// Walks the hero and one actor together from their old to their new places and handles the first
// step at which they touch.
void CollideWithActor(i32 slot, Actor* actor, i32 heroSteps, i32 previous, bool jumpPressed) {
    const i32 actorSteps = Steps(actor->prevX, actor->prevY, actor->x, actor->y);
    const i32 n = heroSteps > actorSteps ? heroSteps : actorSteps;
    const f64 hx0 = g_playerPrevX, hy0 = g_playerPrevY;
    // Step 0, the old places, is not tested; step n is the current place. The handlers position
    // him by the actor's current place, not by the step's.
    for (i32 k = 1; k <= n && k <= MAX_STEPS; ++k) {
        Contact c;
        c.slot = slot;
        c.actor = actor;
        // Multiplying before dividing keeps this in floating point: 10.0 * 3 / 11 moves 2.7
        // pixels, whereas k / n alone would be integer 0.
        c.hero = {hx0 + (g_playerX - hx0) * k / n, hy0 + (g_playerY - hy0) * k / n, g_playerWidth,
                  g_playerHeight};
        c.other = {actor->prevX + (actor->x - actor->prevX) * k / n,
                   actor->prevY + (actor->y - actor->prevY) * k / n, actor->w, actor->h};
        c.previous = previous;
        if (!Touch(c.hero, c.other)) continue;
        const Box& h = c.hero;
        const Box& a = c.other;
        // Edges may overlap by 2 pixels, and the order settles corners in favour of top, then
        // bottom. With the actor's top at 200, a hero's bottom at 202 still lands and 203 does
        // not. A jump press skips this so he can leave the actor.
        if (h.y + h.h <= a.y + 2 && !jumpPressed) {
            HandleTop(c);
        } else if (a.y + a.h - 2 <= h.y) {
            HandleBottom(c);
        } else if (h.x + h.w <= a.x + 2) {
            HandleSide(c, true);
        } else if (a.x + a.w - 2 <= h.x) {
            HandleSide(c, false);
        } else if (jumpPressed) {
            continue;
        } else {
            HandleInside(c);
        }
        return;
    }
}

} // namespace

void CollidePlayerWithActors() {
    g_actorHitFloor = 0;
    g_actorHitCeiling = 0;
    g_actorHitLeft = 0;
    g_actorHitRight = 0;
    g_playerOnGround = 0;
    g_playerTouchLeft = 0;
    g_playerTouchRight = 0;
    g_playerTouchCeiling = 0;
    g_touchedSlot = -1;
    g_playerContactVX = g_playerVX;

    const bool jumpPressed = Pressed(BUTTON_JUMP) && g_playerActing == 0;
    // The shift counts into g_playerY - g_playerPrevY, so riding an actor that sinks 4 pixels does
    // not by itself fail HandleTop's test for faster sinking.
    if (Actor* carrier = LiveActor(g_standingOnSlot); carrier && !jumpPressed) {
        g_playerX += carrier->x - carrier->prevX;
        g_playerY += carrier->y - carrier->prevY;
    }
    // Support must be earned again in each pass: without a new contact he stands on no actor.
    const i32 previous = g_standingOnSlot;
    g_standingOnSlot = -1;
    const i32 heroSteps = Steps(g_playerPrevX, g_playerPrevY, g_playerX, g_playerY);

    for (i32 slot = 0; slot < SPAWN_TABLE_SIZE; ++slot) {
        Actor* actor = LiveActor(slot);
        if (actor) CollideWithActor(slot, actor, heroSteps, previous, jumpPressed);
    }

    if (Flipped()) {
        if (g_actorHitCeiling) g_playerOnGround = 1;
        if (g_actorHitFloor && g_playerVY > 0) g_playerVY *= -0.3;
    } else {
        if (g_actorHitFloor) {
            // While gliding, a floor stops the fall but does not count as ground.
            if (g_glideActive != 1)
                g_playerOnGround = 1;
            else if (g_playerVY > 0)
                g_playerVY = 0;
        }
        if (g_actorHitCeiling && g_playerVY < 0) g_playerVY *= -0.05;
    }
    if ((g_actorHitLeft || g_actorHitRight) && g_windSpeed == 0 && g_conveyorSpeed == 0) g_playerVX = 0;
    if (g_actorHitLeft) g_playerTouchLeft = 1;
    if (g_actorHitRight) g_playerTouchRight = 1;
    if (g_actorHitCeiling) g_playerTouchCeiling = 1;
}
