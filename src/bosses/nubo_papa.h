// The possessed emperor, boss of stage 41: one actor in two bodies. In the armour (56 x 86) he
// picks one attack after another: the charged dash with its swing, the jump slam, hops, the summon
// orb, beam pillars, the hovering orb fan and the spear rain. Seven armour points break it and leave
// him on foot (28 x 45), harmless to touch and hurtable, running from the hero until he climbs into
// a new armour. The rematch (stage 41 cleared before) is faster and tougher; his first defeat leads
// into the father scenes instead of the victory music. His drawing, with his arrival during the
// long entry wipe of his room, is in nubo_papa_draw.
#pragma once
#include "bosses/boss_protocol.h"
#include "world/spawn_table.h"

// The armour's states. The names carry NUBO_ because the father devil's states are PAPA_.
enum NuboArmourState : i32 {
    NUBO_STAND = 0,           // opening pause
    NUBO_ARMOUR_REFORMED = 1, // the new armour settles; hits have no effect
    NUBO_DECIDE = 2,          // pause that picks the next attack
    NUBO_CHARGE = 3,          // gathers for the dash
    NUBO_DASH = 4,            // dashes at the hero
    NUBO_SWING = 5,           // sword swing
    NUBO_JUMP_SLAM = 6,       // high jump, sword slam on landing
    NUBO_HOP_FORWARD = 7,     // short hop towards the hero
    NUBO_HOP_BACK = 8,        // short hop away from the hero
    NUBO_SUMMON = 9,          // releases a summon orb
    NUBO_PILLAR = 10,         // raises a beam pillar
    NUBO_LEAP = 11,           // high leap backwards
    NUBO_ORB_FAN = 12,        // hovers and sprays orbs in a swinging fan
    NUBO_DESCEND = 13,        // falls back to the ground
    NUBO_SPEAR_THROW = 14,    // throws eight spears upwards
    NUBO_SPEAR_RAIN = 15,     // marks eight places where the spears fall
};

// The states on foot.
enum NuboFootState : i32 {
    NUBO_FOOT_RUN_RIGHT = 0,
    NUBO_FOOT_RUN_LEFT = 1,
    NUBO_FOOT_KNOCKED = 2,  // knocked back by a hit
    NUBO_FOOT_REARM = 3,    // climbs into a new armour; hits have no effect
    NUBO_FOOT_CORNERED = 4, // stands at a wall facing the hero
};

constexpr int NUBO_SPEAR_MARKS = 8;

// The values that differ between the first fight and the rematch.
struct NuboFightValues {
    i32 hp;
    f64 decidePause, dashSpeed, swingTicks, slamTicks, summonTicks, pillarTicks, rainEndTicks;
    i32 spearBelowHp; // the spear attack is allowed below this many hit points
    f64 defeatTicks;  // the beaten boss ends the fight after this long
};
// The rematch's values once stage 41 was cleared before, else the first fight's.
const NuboFightValues& NuboValues();

class NuboPapa : public Actor {
  public:
    NuboPapa(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 facing);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    BossState boss; // beaten, blinkTicks, defeatTicks, defeatSoundTicks (defeatPhase unused)
    u8 facing;      // 1 faces left
    u8 onGround = 1;
    f64 vx = 0, vy = 200;
    f64 conveyor = 0;
    i32 state = NUBO_STAND;
    f64 stateTicks = 0;
    i32 stepCount = 0; // per state: the attack-done flag or the shots so far
    u8 inArmour = 1;
    i32 armourPoints = 7;
    u8 introPuffDone = 0;
    f64 climbTicks = 0; // on foot, towards the new armour
    f64 walkTicks = 0;  // the on-foot animation clock
    f64 slamTicks = 0;  // since the jump slam struck
    f64 sphereTicks;    // down to the next hologram sphere
    f64 orbAngle = 0.85;
    u8 orbTurn;
    f64 orbSpin = 0;
    f64 markTicks[NUBO_SPEAR_MARKS] = {};
    i32 markX[NUBO_SPEAR_MARKS] = {};
    u8 markArmed[NUBO_SPEAR_MARKS] = {};
};
