/*
 * Drives a sword fighter through a state machine. Update ages the timers, turns a wall met in the
 * last pass into a jump, lets Transition make its choice, then moves, falls, rides the belt and
 * sweeps, leaving footing and wall flags for the next pass. State changes go through SetState,
 * which restarts the clocks and sets the speeds from the current facing and footing, so its order
 * relative to FaceHero matters. TakeHit enters the flinch the same way, and contactKind decides
 * whether hits count.
 */
#include "actors/persian_knight.h"

#include "flow/form_params.h"
#include "flow/stage_flow.h"
#include "hero/player_state.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "world/box_move.h"
#include "world/effects.h"
#include "world/hit_boxes.h"

namespace {

constexpr CreatureStats KNIGHT_STATS = {FORM_PERSIAN_KNIGHT, 1000, 3, 16, 44, 2};
constexpr f64 GRAVITY = 1300;
constexpr f64 FALL_CAP = 1200;
constexpr f64 WANDER_RANGE = 800; // from homeX, then it vanishes
constexpr f64 SPECIAL_DUE_TICKS = 320;

i32 R(i32 lo, i32 hi) {
    return RandomRange(lo, hi);
}

void Play(int sound) {
    PlaySoundBuffer(g_sounds[sound]);
}

// Braking toward 0 at `rate` px/s^2, never past it.
void Brake(f64& vx, f64 rate) {
    const f64 step = rate * FrameDt();
    if (vx > 0) {
        vx -= step;
        if (vx < 0) vx = 0;
    } else if (vx < 0) {
        vx += step;
        if (vx > 0) vx = 0;
    }
}

} // namespace

PersianKnight::PersianKnight(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side, i32 knightVariant)
    : facing(side), variant(u8(knightVariant)) {
    InitCreature(*this, KNIGHT_STATS, cellX, cellY, kind, slot);
    homeX = x;
    specialTicks = R(0, 80);
    jumpFromX = x;
    ClearHitterTags(hitters);
}

// vx is fixed here from the facing of this moment. The take-off needs footing; without it a hop
// still gets its vx but no upward speed.
void PersianKnight::SetState(i32 s) {
    state = s;
    stateTicks = 0;
    animTicks = 0;
    if (onGround &&
        (s == KNIGHT_HOP_FORWARD || s == KNIGHT_HOP_BACK || s == KNIGHT_WALL_JUMP || s == KNIGHT_LEAP)) {
        // With gravity 1300 the rise is about 158 px for the wall jump, 246 for the leap and 12 to
        // 17 for a hop.
        vy = s == KNIGHT_WALL_JUMP ? -640 : s == KNIGHT_LEAP ? -800 : -R(180, 210);
        y -= 1;
        onGround = 0;
    }
    // Toward the hero is the way it faces.
    const f64 toward = facing ? -1 : 1;
    switch (s) {
    case KNIGHT_GUARD: vx = R(-120, 120); break;
    case KNIGHT_HOP_FORWARD: vx = toward * R(180, 210); break;
    case KNIGHT_HOP_BACK: vx = -toward * R(180, 210); break;
    case KNIGHT_RUN: vx = toward * 360; break;
    // Keeps the direction of an interrupted hop back, so resumeState must be set before the call.
    case KNIGHT_WALL_JUMP: vx = (resumeState == KNIGHT_HOP_BACK ? -toward : toward) * 140; break;
    case KNIGHT_DASH: vx = toward * 800; break;
    case KNIGHT_DASH_BRAKE: vx = toward * 400; break;
    case KNIGHT_CHARGE: vx = toward * 310; break;
    case KNIGHT_SLASH: vx = toward * 330; break;
    case KNIGHT_FLINCH: vx = -toward * 45; break;
    case KNIGHT_LEAP: vx = toward * 420; break;
    default: vx = 0; break;
    }
    // The flash above the front of its head announces the sword attack.
    if (s == KNIGHT_SPECIAL_READY)
        SpawnEffect(EFFECT_FLASH, facing ? i32(x) - 5 : i32(x) + w + 5, i32(y) - 9);
}

// The clock restarts at 0 to 80, so the next sword attack comes due 240 to 320 ticks later and
// then waits for a decision on the ground. Returns 1 when it has changed the state, and the caller
// must then choose nothing else.
u8 PersianKnight::TrySpecialAttack() {
    if (specialTicks <= SPECIAL_DUE_TICKS || !onGround) return 0;
    specialTicks = R(0, 80);
    SetState(KNIGHT_SPECIAL_READY);
    return 1;
}

namespace {

f64 CenterX(const PersianKnight& k) {
    return k.x + k.w / 2;
}

void FaceHero(PersianKnight& k) {
    k.facing = CenterX(k) >= g_playerCenterX ? 1 : 0;
}

// The sword attack when it is due, else a guard period (draw below guardShare) or a dash.
void Decide(PersianKnight& k, i32 guardShare) {
    if (k.TrySpecialAttack()) return;
    k.SetState(R(0, 99) < guardShare ? KNIGHT_GUARD : KNIGHT_DASH_READY);
}

// For its first 10 ticks a guard reacts to the distance on each pass: beyond 256 px it runs or
// leaps, beyond 192 it hops closer, below 128 it hops away, and from 128 to 192 it holds. After
// that, chance picks the next action without regard to distance.
void GuardTransition(PersianKnight& k, f64 d) {
    const f64 dist = d < 0 ? -d : d;
    if (k.stateTicks <= 10) {
        if (dist > 256) {
            const bool heroBackTurned = (g_playerFacing == 0 && CenterX(k) >= g_playerCenterX) ||
                                        (g_playerFacing == 1 && CenterX(k) < g_playerCenterX);
            const bool leap = R(0, 99) < 50 && heroBackTurned;
            FaceHero(k);
            k.SetState(leap ? KNIGHT_LEAP : KNIGHT_RUN);
        } else if (dist > 192) {
            FaceHero(k);
            k.SetState(KNIGHT_HOP_FORWARD);
        } else if (dist < 128) {
            FaceHero(k);
            k.SetState(KNIGHT_HOP_BACK);
        }
        return;
    }
    const f64 fromHome = k.x - k.homeX;
    if (fromHome > WANDER_RANGE || fromHome < -WANDER_RANGE) {
        // Strayed too far: gone without points, loot or the defeat effect.
        SpawnEffect(EFFECT_SLASH_B, CreatureCenterX(k), CreatureCenterY(k));
        MarkActorDefeated(k);
        return;
    }
    if (k.TrySpecialAttack()) return;
    // A new number is drawn at each step, so the shares multiply: 87 % guard, then about 4 % hop
    // forward, 3 % hop back and 6 % dash.
    if (R(0, 99) < 87) {
        k.SetState(KNIGHT_GUARD); // a fresh guard period with a new drift
    } else if (R(0, 99) < 32) {
        k.SetState(KNIGHT_HOP_FORWARD);
    } else if (R(0, 99) < 36) {
        k.SetState(KNIGHT_HOP_BACK);
    } else {
        k.SetState(KNIGHT_DASH_READY);
    }
}

// At most one transition per pass, out of the current state.
void Transition(PersianKnight& k) {
    const f64 d = CenterX(k) - g_playerCenterX;
    switch (k.state) {
    case KNIGHT_HIDDEN:
        // With its centre at 1000, variant 1 appears once the hero's is past 744, variant 0 once
        // it is past 1128, after he has gone by.
        if ((k.variant == 1 && d < 256) || (k.variant == 0 && d < -128)) {
            k.SetState(KNIGHT_APPEARING);
            SpawnEffect(EFFECT_SLASH_A, CreatureCenterX(k), CreatureCenterY(k));
            FaceHero(k);
        }
        break;
    case KNIGHT_APPEARING:
        if (k.stateTicks > 30) {
            k.SetState(KNIGHT_GUARD);
            // TakeHit refuses hits without this kind, so it can be hurt from here until a dash
            // takes the kind away.
            k.contactKind = CONTACT_ENEMY;
            FaceHero(k);
        }
        break;
    case KNIGHT_GUARD: GuardTransition(k, d); break;
    case KNIGHT_HOP_FORWARD:
    case KNIGHT_HOP_BACK:
    case KNIGHT_LEAP:
        if (k.onGround) Decide(k, 90);
        break;
    case KNIGHT_RUN:
        if ((-144 < d && d < 144) || k.stateTicks > 30) Decide(k, 90);
        break;
    case KNIGHT_WALL_JUMP:
        // Landing picks the follow-up: an interrupted hop turns into a guard, while a run or
        // charge resumes if the jump carried it at least 4 px from where it began.
        if (!k.onGround) break;
        if (k.resumeState == KNIGHT_HOP_FORWARD || k.resumeState == KNIGHT_HOP_BACK) {
            k.SetState(KNIGHT_GUARD);
        } else if (-4 < k.jumpFromX - k.x && k.jumpFromX - k.x < 4) {
            // The jump did not get past the wall: back off instead.
            if (k.resumeState == KNIGHT_CHARGE) k.specialTicks = R(40, 120);
            k.SetState(KNIGHT_HOP_BACK);
        } else {
            k.SetState(k.resumeState);
        }
        break;
    case KNIGHT_DASH_READY:
        if (k.stateTicks > 8) {
            k.SetState(KNIGHT_DASH);
            // No hits count during the dash; the change to KNIGHT_DASH_BRAKE has to restore the
            // kind.
            k.contactKind = CONTACT_NONE;
            Play(SND_SWORD_B);
        }
        break;
    case KNIGHT_DASH: {
        const bool wall = k.wallLeft || k.wallRight;
        // Facing stays fixed during the dash, so it goes on until it is 144 px past the hero or
        // meets a wall, with no time limit.
        if ((k.facing == 1 && (d < -144 || wall)) || (k.facing == 0 && (d > 144 || wall))) {
            k.SetState(KNIGHT_DASH_BRAKE); // skids on in the dash's direction
            k.contactKind = CONTACT_ENEMY;
            FaceHero(k);
        }
        break;
    }
    case KNIGHT_DASH_BRAKE:
        if (k.stateTicks > 25) Decide(k, 70);
        break;
    case KNIGHT_SPECIAL_READY:
        if (k.stateTicks > 50) {
            k.SetState(KNIGHT_CHARGE);
            FaceHero(k);
        }
        break;
    case KNIGHT_CHARGE:
        if ((k.facing == 1 && CenterX(k) < g_playerCenterX + 48) ||
            (k.facing == 0 && CenterX(k) > g_playerCenterX - 48)) {
            k.SetState(KNIGHT_SLASH);
            Play(SND_SWORD_A);
            // The blade: 48 x 50 centred 40 px in front of its centre, after 3 ticks, for 9.
            AddActorHitBox(k.facing ? -56 : 24, -4, 48, 50, 1, EFFECT_HIT, 9, 3, k.spawnSlot);
        }
        break;
    case KNIGHT_SLASH:
        if (k.stateTicks > 15) k.SetState(KNIGHT_RECOVER);
        break;
    case KNIGHT_RECOVER:
        if (k.stateTicks > 50) {
            FaceHero(k);
            k.SetState(KNIGHT_HOP_BACK);
        }
        break;
    case KNIGHT_FLINCH:
        if (k.stateTicks > 30) {
            // A hit it survives is answered with a sword attack, due or not; the fresh draw keeps
            // a second one from following directly.
            k.specialTicks = R(0, 80);
            k.SetState(KNIGHT_SPECIAL_READY);
            FaceHero(k);
        }
        break;
    }
}

} // namespace

void PersianKnight::Update() {
    const f64 dt = FrameDt();
    AgeHitterTags(hitters);
    stateTicks += 60 * dt;
    specialTicks += 60 * dt;
    // Running, charging or hopping into a wall: a jump over it, even in mid-air.
    if ((wallRight || wallLeft) && (state == KNIGHT_HOP_FORWARD || state == KNIGHT_HOP_BACK ||
                                    state == KNIGHT_RUN || state == KNIGHT_CHARGE)) {
        if (state == KNIGHT_RUN || state == KNIGHT_CHARGE) jumpFromX = x;
        resumeState = state;
        // Set even in mid-air, because SetState gives the take-off speed only with footing.
        // resumeState is stored first because SetState reads it.
        onGround = 1;
        SetState(KNIGHT_WALL_JUMP);
    }
    Transition(*this);
    switch (state) {
    case KNIGHT_GUARD:
        animTicks += 60 * dt;
        FaceHero(*this);
        Brake(vx, 550);
        break;
    case KNIGHT_RUN:
    case KNIGHT_CHARGE: animTicks += 60 * dt; break;
    case KNIGHT_DASH_READY:
    case KNIGHT_SPECIAL_READY: FaceHero(*this); break;
    // From 400 px/s this takes 15 ticks and 50 px; the state lasts 25, so it stands for the rest.
    case KNIGHT_DASH_BRAKE: Brake(vx, 1600); break;
    case KNIGHT_SLASH: Brake(vx, 2000); break;
    default: break;
    }
    x += vx * dt;
    // Waiting unseen and dashing in a straight line it does not fall.
    if (state != KNIGHT_HIDDEN && state != KNIGHT_APPEARING && state != KNIGHT_DASH)
        WalkerFall(y, vy, onGround, GRAVITY, FALL_CAP);
    conveyorSpeed = ConveyorUnderBox(x, y, w, h);
    x += conveyorSpeed * dt; // the full belt speed
    SweepCreature(*this);
    onGround = g_moveHitFloor ? 1 : 0;
    // A jump at -640 that meets a ceiling turns to +32, so it drops at once.
    if (g_moveHitCeiling && vy < 0 && (state == KNIGHT_WALL_JUMP || state == KNIGHT_LEAP)) vy *= -0.05;
    wallRight = g_moveHitRight ? 1 : 0;
    wallLeft = g_moveHitLeft ? 1 : 0;
}

HitResult PersianKnight::TakeHit(i32 damage, HitSource source) {
    if (source == SOURCE_ENEMY_SHOT || contactKind != CONTACT_ENEMY) return HIT_IGNORED;
    const HitResult r = TakeTaggedHit(*this, hitters, damage, source);
    if (r == HIT_DESTROYED) return DefeatCreature(*this);
    if (r == HIT_HURT) {
        // Faces the hero first, so the flinch's 45 px/s carries it away from him.
        FaceHero(*this);
        SetState(KNIGHT_FLINCH);
    }
    return r;
}

void PersianKnight::Draw() {
    if ((state == KNIGHT_DASH_BRAKE || state == KNIGHT_FLINCH) && g_framePhase == 1) return;
    if (state == KNIGHT_HIDDEN || state == KNIGHT_APPEARING) return;
    const f64 t = stateTicks;
    const i32 a = i32(animTicks);
    int pic = PIC_CHARSET_17;
    i32 left = 96, top = 0; // the air frame
    switch (state) {
    case KNIGHT_GUARD:
        if (onGround) {
            if (a % 20 < 10) {
                top = 400;
            } else {
                pic = PIC_CHARSET_18;
                top = 320;
            }
        }
        break;
    case KNIGHT_HOP_FORWARD:
        pic = PIC_CHARSET_18;
        left = 0;
        top = 160;
        break;
    case KNIGHT_HOP_BACK:
    case KNIGHT_DASH_BRAKE:
        pic = PIC_CHARSET_18;
        left = 0;
        top = 400;
        break;
    case KNIGHT_RUN:
    case KNIGHT_CHARGE:
        if (onGround) {
            const i32 p = a % 24;
            left = 0;
            // A 24-tick stride: 160, 80, 240, 80, six ticks each; in the air the default frame
            // stays.
            top = p < 6 ? 160 : p >= 12 && p < 18 ? 240 : 80;
        }
        break;
    case KNIGHT_DASH_READY:
    case KNIGHT_SPECIAL_READY:
        pic = PIC_CHARSET_18;
        left = 0;
        top = 320;
        break;
    case KNIGHT_DASH:
        pic = PIC_CHARSET_18;
        top = 160;
        break;
    case KNIGHT_SLASH: top = t <= 3 ? 160 : t <= 6 ? 240 : 320; break;
    case KNIGHT_RECOVER: top = t <= 44 ? 320 : 400; break;
    case KNIGHT_FLINCH: top = 80; break;
    default: break; // the wall jump and the leap: the air frame
    }
    if (!facing) left += 192;
    const i32 dx = facing ? -64 : -16;
    DrawCreatureFrame(*this, pic, dx, -27, {left, top, left + 96, top + 80});
    if (state == KNIGHT_SLASH && t > 6 && t <= 9) {
        const i32 trailTop = facing ? 320 : 400;
        DrawCreatureFrame(*this, PIC_CHARSET_17, dx, -27, {384, trailTop, 480, trailTop + 80});
    }
}
