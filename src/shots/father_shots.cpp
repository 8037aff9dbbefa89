/*
 * Runs four kinds of boss shot and picks what the summon orb calls up. The orb and the pillar
 * follow their age through phases and skip the tile sweep, so walls do not stop them; the energy
 * orb and the spear sweep after moving and explode at the first touch. Constructors call InitShot
 * first and then write whatever must differ from what it set.
 */
#include "shots/father_shots.h"

#include "bosses/boss_state.h"
#include "platform/asset_manifest.h"
#include "platform/drawing.h"
#include "platform/sound.h"
#include "shots/shot_rules.h"
#include "world/map_objects.h"
#include "world/pickup_list.h"

namespace {

void Play(int sound) {
    PlaySoundBuffer(g_sounds[sound]);
}

} // namespace

// clang-format off
const FatherSummonRow g_fatherSummons[FATHER_SUMMON_ROWS] = {
    // last roll  what comes
    {9,           OBJ_SUMMONED_DEVIL_KID},
    {17,          OBJ_SUMMONED_SPRING_HOPPER},
    {27,          OBJ_SUMMONED_LIZARD_MAN},
    {35,          OBJ_SUMMONED_OCTO_JELLY},
    {43,          OBJ_SUMMONED_LITTLE_DOLL_V3},
    {51,          OBJ_SUMMONED_LITTLE_DOLL_V4},
    {59,          OBJ_SUMMONED_LITTLE_DOLL_V5},
    {69,          OBJ_SUMMONED_GUARDIAN},
    {79,          OBJ_SUMMONED_OCCULT_ANTENNA},
    {89,          OBJ_SUMMONED_SALAMANDER},
    {91,          OBJ_SUMMONED_GOLDEN_ARMOR},
    {99,          OBJ_HEART},
};
// clang-format on

i32 FatherSummonFor(i32 roll) {
    // The first row that reaches the roll wins, so the rows must stay in ascending order. A roll
    // of 44 passes 43 and stops at 51; the row ending at 91 covers just 90 and 91, two rolls in a
    // hundred.
    for (const FatherSummonRow& row : g_fatherSummons)
        if (roll <= row.lastRoll) return row.code;
    return OBJ_HEART;
}

// --- SummonOrbShot -------------------------------------------------------------------------------

SummonOrbShot::SummonOrbShot(i32 slot, ShotType type, i32 centreX, i32 centreY, f64 startVX, f64 startVY,
                             i32 extra)
    : driftLeft(extra == 0 ? 1 : 0) {
    InitShot(*this, slot, type, centreX, centreY, startVX, startVY);
}

void SummonOrbShot::Update() {
    const f64 dt = FrameDt();
    if (g_bossDefeated) MarkShot(*this);
    animTicks += 60 * dt;
    if (age < 100) {
        // Rising, ever faster up to 145 px/s.
        vx = 0;
        // From rest the cap is reached after one second, well within the 100 ticks of rising.
        vy -= 145 * dt;
        if (vy < -145) vy = -145;
    } else {
        // Drifting away from the father, bobbing up and down.
        summonTicks += 60 * dt;
        // The sideways speed has no cap and grows for as long as the orb drifts.
        vx += driftLeft ? -67 * dt : 67 * dt;
        // With bobRising 0 the speed climbs from the -145 of the rise to 50 in about a second;
        // after that it swings between 50 and -50, half a second each way.
        if (!bobRising) {
            vy += 200 * dt;
            if (vy > 50) bobRising = 1;
        } else {
            vy -= 200 * dt;
            if (vy < -50) bobRising = 0;
        }
    }
    MoveShot(*this);
    ShotBrokeBlocks(*this);
    // The count starts at age 100 and must pass 60, so at one tick a pass the orb summons near
    // ages 161, 222 and 283; a fourth would fall after 300. An orb that has changed owner summons
    // nothing.
    if (summonTicks > 60 && age <= 300 && owner == 0) {
        summonTicks = 0;
        summonRoll = RandomRange(0, 99);
        const i32 cx = i32(x) + 32, cy = i32(y) + 32;
        SpawnEffect(EFFECT_PUFF, cx, cy);
        Play(SND_RPG_05);
        const i32 code = FatherSummonFor(summonRoll);
        if (code == OBJ_HEART) {
            SpawnPickup(OBJ_HEART, cx, cy, 0, -200);
        } else {
            SpawnActor(cx, cy, code, driftLeft);
        }
    }
}

// A hit neither ends the orb nor makes a sound.
void SummonOrbShot::OnHit(HitResult) {}

void SummonOrbShot::Draw() {
    // Skipping the even ages makes the orb flicker.
    if (i32(age) % 2 == 0) return;
    static constexpr i32 CELLS[5][2] = {{96, 256}, {176, 256}, {256, 256}, {336, 256}, {96, 336}};
    // Five cells of four ticks each: 47 ticks give 7 in the loop of 20, which is cell 1.
    const i32* cell = CELLS[(i32(animTicks) % 20) / 4];
    DrawShotFrame(*this, PIC_CHARSET_30, -8, -8, {cell[0], cell[1], cell[0] + 80, cell[1] + 80});
}

// --- BeamPillarShot ------------------------------------------------------------------------------

BeamPillarShot::BeamPillarShot(i32 slot, ShotType type, i32 footX, i32 footY, f64, f64, i32 slidesLeft)
    : slideLeft(slidesLeft ? 1 : 0) {
    // The one-pixel line's centre is its top-left less half of 54 x 1: x - 27, y.
    InitShot(*this, slot, type, footX, footY, 0, 0);
    // The row just below the line. Later heights are measured up from it, so the foot stays put
    // while the box grows.
    baseY = y + 1;
}

void BeamPillarShot::Update() {
    const f64 dt = FrameDt();
    if (g_bossDefeated) MarkShot(*this);
    animTicks += 60 * dt;
    // The limits are total ages, not times within a state, and the states only move forward;
    // sliding has none after it.
    switch (pillarState) {
    case PILLAR_WARNING:
        vx = 0;
        if (age > 45) {
            damage = 1;
            pillarState = PILLAR_RISING;
            Play(SND_JET2);
        }
        break;
    case PILLAR_RISING:
        // It grows from its foot by 9.6 px a tick, to 144 px.
        vx = 0;
        // At age 50 this gives 5 * 9.6 + 1 = 49 px. At age 60 it would give 145, so the next state
        // sets exactly 144.
        h = i32((age - 45) * 9.6 + 1);
        // y must follow h or the pillar would grow downwards; prevY goes along so that the growth
        // does not count as a move.
        y = prevY = baseY - h;
        if (age > 60) {
            h = 144;
            y = prevY = baseY - 144;
            pillarState = PILLAR_STANDING;
        }
        break;
    case PILLAR_STANDING:
        vx = 0;
        if (age > 90) pillarState = PILLAR_SLIDING;
        break;
    default:
        if (slideLeft) {
            vx -= 200 * dt;
            if (vx < -230) vx = -230;
        } else {
            vx += 200 * dt;
            if (vx > 230) vx = 230;
        }
        break;
    }
    vy = 0;
    MoveShot(*this);
    ShotBrokeBlocks(*this);
    // The warning line stops here and lets the hero's shots through.
    if (pillarState == PILLAR_WARNING) return;
    // The standing light cancels every hero shot it touches.
    for (ShotSlot& slot : g_shotRing) {
        Shot* other = slot.shot;
        if (!other || other == this || other->owner != 1) continue;
        // The pillar only reports a repel; what follows is up to the other shot's own OnHit.
        if (BoxesTouch(x, y, w, h, other->x, other->y, other->w, other->h)) other->OnHit(HIT_REPELLED);
    }
}

// The pillar outlives its hits: they only play a sound.
void BeamPillarShot::OnHit(HitResult result) {
    if (result == HIT_IGNORED || result == HIT_REPELLED) return;
    Play(SND_DAMAGE);
}

void BeamPillarShot::Draw() {
    const bool second = i32(animTicks) % 4 >= 2;
    const i32 left = second ? 224 : 160;
    // The source rectangle grows with h, so the picture's top rides on the box's top and more of
    // it is uncovered below.
    DrawShotFrame(*this, PIC_SPRITES_2, -5, -16, {left, 192, left + 64, 192 + h + 16});
    const SpriteRect foot = second ? SpriteRect{176, 400, 272, 416} : SpriteRect{176, 368, 272, 384};
    // The 96 px foot is centred on the 54 px box and ends at baseY, whatever the height.
    DrawSpriteWorld(i32(x) - 21, i32(baseY) - 16, &g_pictures[PIC_SPRITES_2], foot.left, foot.top, foot.right,
                    foot.bottom);
}

// --- PapaOrbShot ---------------------------------------------------------------------------------

PapaOrbShot::PapaOrbShot(i32 slot, ShotType type, i32 centreX, i32 centreY, f64 startVX, f64 startVY) {
    InitShot(*this, slot, type, centreX, centreY, startVX, startVY);
}

void PapaOrbShot::Update() {
    ++animCount;
    MoveShot(*this);
    // A pass that broke blocks skips the wall test.
    if (ShotBrokeBlocks(*this)) return;
    SweepShot(*this);
    if (SweepTouchedAny()) EndShot(*this, EFFECT_EXPLOSION, i32(x) + 12, i32(y) + 12);
}

void PapaOrbShot::OnHit(HitResult result) {
    if (result == HIT_IGNORED) return;
    EndShot(*this, EFFECT_EXPLOSION, i32(x) + 12, i32(y) + 12);
}

void PapaOrbShot::Draw() {
    // The tower's orb cells.
    static constexpr SpriteRect CELLS[4] = {
        {128, 64, 160, 96}, {160, 64, 192, 96}, {128, 96, 160, 128}, {160, 96, 192, 128}};
    DrawShotFrame(*this, PIC_CHARSET_25, -4, -4, CELLS[animCount % 4]);
}

// --- SpearShot -----------------------------------------------------------------------------------

SpearShot::SpearShot(i32 slot, ShotType type, i32 centreX, i32 centreY, f64 startVX, f64 startVY) {
    // The type's row lists both spear sounds; a spear plays only the one of its direction, so it is
    // built from a row without sounds and given its own box, damage and lifetime.
    InitShot(*this, slot, 0, centreX, centreY, startVX, startVY);
    // If no row is found, the box, damage and lifetime of type 0 stay.
    const ShotTypeRow* row = FindShotType(type);
    if (row) {
        w = row->w;
        h = row->h;
        damage = row->damage;
        lifetime = row->lifetime;
    }
    // InitShot centred the box of type 0, so the corner is worked out again from the new size, and
    // the previous position with it.
    x = prevX = centreX - w / 2;
    y = prevY = centreY - h / 2;
    Play(vy > 0 ? SND_FALL : SND_FIRE00);
}

void SpearShot::Update() {
    MoveShot(*this);
    if (ShotBrokeBlocks(*this)) return;
    SweepShot(*this);
    if (SweepTouchedAny()) EndShot(*this, EFFECT_EXPLOSION, i32(x) + 12, i32(y) + 16);
}

void SpearShot::OnHit(HitResult result) {
    if (result == HIT_IGNORED) return;
    EndShot(*this, EFFECT_EXPLOSION, i32(x) + 12, i32(y) + 16);
}

void SpearShot::Draw() {
    // The same test as for the sound. A falling spear's picture starts 64 px above the box, a
    // rising one's at the box's top, so the shaft trails behind the box either way.
    if (vy > 0) {
        DrawShotFrame(*this, PIC_CHARSET_30, -4, -64, {128, 416, 160, 512});
    } else {
        DrawShotFrame(*this, PIC_CHARSET_30, -4, 0, {96, 416, 128, 512});
    }
}
