/*
 * Controller and parts work together through shared globals. The parts write g_towerPartState and
 * lower g_towerPartHp at index variant - 1, and the controller's Draw reads the states. Each
 * part's Update counts cycleTicks past CYCLE_END, then an Advance function loads the next step; a
 * hit on a weak point sets its cycle back. When the core falls, g_bossDefeated silences the parts,
 * and the controller stops sending antennas and runs the defeat.
 */
#include "bosses/occult_tower.h"

#include <cmath>

#include "actors/creature_rules.h"
#include "bosses/boss_controller.h"
#include "bosses/boss_state.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "platform/sound.h"
#include "hero/player_move.h"
#include "flow/stage_flow.h"
#include "world/effects.h"
#include "world/map_objects.h"
#include "world/shot_ring.h"
#include "world/tile_layer.h"

namespace {

constexpr i32 BOSS_HP = 9999;
constexpr i32 PART_SIZE = 64;
constexpr i32 PART_CONTACT_DAMAGE = 2;
constexpr i32 WEAK_POINT_SCORE = 500, CORE_SCORE = 3000;
constexpr f64 WEAK_POINT_BLINK = 18, CORE_BLINK = 35;
// A step loads cycleTicks with a start value and ends above 360, so its length is 360 minus that
// value: a start of 310 gives 50 ticks.
constexpr f64 CYCLE_END = 360;
constexpr f64 ORB_SPEED = 720;
constexpr f64 SIGNAL_SPEED = -200;
// The antennas come from beyond the right of the tower.
constexpr i32 ANTENNA_X = 700;
constexpr f64 ANTENNA_TICKS = 480;
// The core charges only while the hero's feet are above this tile row.
constexpr i32 CHARGE_ROW = 17;

f64 Dt() {
    return g_frameSeconds;
}

void Play(int sound) {
    PlaySoundBuffer(g_sounds[sound]);
}

i32 TileX(i32 column) {
    return column * i32(g_tileWidth);
}
i32 TileY(i32 row) {
    return row * i32(g_tileHeight);
}

// The tile row of segment p (1 lowest, 6 highest).
i32 SegmentRow(i32 p) {
    // Segment 6 starts at row 11 and segment 1 at row 46. Seven rows each put the base, drawn at
    // row 53, right under segment 1.
    return (6 - p) * 7 + 11;
}

void Blit(int picture, i32 x, i32 y, i32 left, i32 top, i32 right, i32 bottom) {
    DrawSpriteWorld(x, y, &g_pictures[picture], left, top, right, bottom);
}

// The water that falls from a destroyed window: two 96-row copies of the texture, each scrolled
// down 3 px a tick with a 32-tick period.
void DrawStream(i32 p) {
    const i32 x = TileX(12) + 8;
    const i32 v = i32(g_clockTicks) % 32;
    for (int copy = 0; copy < 2; ++copy) {
        const i32 top = TileY(SegmentRow(p) + 3) + 96 * copy;
        // What scrolls out at the bottom comes back at the top: at v = 10 the last 30 texture rows
        // fill the first 30 px and the other 66 follow below. After 32 ticks the shift would be
        // 96, a whole copy, so the wrap shows no seam.
        Blit(PIC_CHARSET_25, x, top, 0, 512 - 3 * v, 160, 512);
        Blit(PIC_CHARSET_25, x, top + 3 * v, 0, 416, 160, 512 - 3 * v);
    }
}

void DrawWindow(i32 p, i32 state) {
    const i32 x = TileX(12) + 8, y = TileY(SegmentRow(p) + 2);
    switch (state) {
    case TOWER_PART_OPEN: Blit(PIC_CHARSET_25, x, y, 0, 224, 160, 320); break;
    case TOWER_PART_HALF: Blit(PIC_CHARSET_25, x, y, 160, 224, 320, 320); break;
    case TOWER_PART_SHUT: Blit(PIC_CHARSET_25, x, y, 320, 224, 480, 320); break;
    case TOWER_PART_FLASH: Blit(PIC_CHARSET_25, x, y, 0, 320, 160, 416); break;
    case TOWER_PART_DESTROYED:
        DrawStream(p);
        // Drawn after the stream, so the shut window covers the water where the two overlap.
        Blit(PIC_CHARSET_25, x, y, 320, 224, 480, 320);
        break;
    default: break;
    }
}

// The core with its eye and, while it charges, the energy column climbing one strip a frame step.
void DrawCore(i32 s) {
    Blit(PIC_CHARSET_25, TileX(13), TileY(4), 0, 0, 128, 224);
    if (s == TOWER_PART_FLASH || (s >= TOWER_CORE_CHARGE_FIRST && s % 2 == 1))
        Blit(PIC_CHARSET_25, TileX(14), TileY(4), 128, 0, 192, 64);
    if (s < TOWER_CORE_CHARGE_FIRST || s > TOWER_CORE_CHARGE_LAST) return;
    static constexpr i32 FRAME_LEFT[8] = {160, 160, 160, 160, 288, 288, 288, 288};
    static constexpr i32 FRAME_TOP[8] = {320, 352, 384, 416, 320, 352, 384, 416};
    for (i32 j = 0; j < 8; ++j) {
        // Strip 0 is the lowest. Each state moves a frame one strip up: frame 0 is on strip 2 at
        // state 7 and on strip 3 at state 8. Adding 8 keeps the index from going negative.
        const i32 f = ((j - (s - TOWER_CORE_CHARGE_FIRST)) % 8 + 8) % 8;
        Blit(PIC_CHARSET_25, TileX(13), (19 - j) * i32(g_tileHeight) / 2, FRAME_LEFT[f], FRAME_TOP[f],
             FRAME_LEFT[f] + 128, FRAME_TOP[f] + 32);
    }
}

// The whole tower from one sheet, each window open and no eye: the lit frames of the defeat flicker.
void DrawPlainTower(int sheet, i32 left, i32 right, bool windows) {
    Blit(sheet, TileX(11), TileY(53), left, 0, right, 96);
    for (i32 p = 1; p <= 6; ++p) {
        Blit(sheet, TileX(11), TileY(SegmentRow(p)), left, 0, right, 224);
        if (windows) Blit(sheet, TileX(12) + 8, TileY(SegmentRow(p) + 2), 0, 224, 160, 320);
    }
    Blit(sheet, TileX(13), TileY(4), 0, 0, 128, 224);
}

bool InView(f64 x, f64 y) {
    return x >= g_cameraX - 336 && x <= g_cameraX + 336 && y >= g_cameraY - 256 && y <= g_cameraY + 256;
}

} // namespace

OccultTower::OccultTower(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8) {
    InitBossController(*this, cellX, cellY, kind, slot);
}

void OccultTower::Update() {
    FollowHero(*this, 2);
    if (g_bossDefeated) boss.beaten = 1;
    if (boss.beaten) {
        RunBossDefeat(boss);
        return;
    }
    antennaTicks += 60 * Dt();
    if (antennaTicks > ANTENNA_TICKS) {
        // The random restart makes the later gaps about 360 to 480 ticks; the first antenna takes
        // the full 480.
        antennaTicks = RandomRange(0, 120);
        SpawnActor(ANTENNA_X, i32(g_cameraY) + RandomRange(40, 400) - 240, OBJ_SUMMONED_OCCULT_ANTENNA, 1);
    }
}

HitResult OccultTower::TakeHit(i32, HitSource) {
    return HIT_IGNORED;
}

void OccultTower::Draw() {
    if (boss.beaten && boss.defeatPhase == 1) {
        DrawDefeatPillar(TileX(15), 0, 56, boss.defeatTicks);
        return;
    }
    if (boss.beaten) {
        if (i32(boss.defeatTicks) % 2 == 1) {
            DrawPlainTower(PIC_CHARSET_25, 192, 448, true);
        } else {
            DrawPlainTower(PIC_CHARSET_26, 128, 384, false);
        }
        return;
    }
    Blit(PIC_CHARSET_25, TileX(11), TileY(53), 192, 0, 448, 96);
    for (i32 p = 1; p <= 6; ++p) {
        Blit(PIC_CHARSET_25, TileX(11), TileY(SegmentRow(p)), 192, 0, 448, 224);
        DrawWindow(p, g_towerPartState[p - 1]);
    }
    DrawCore(g_towerPartState[TOWER_CORE_VARIANT - 1]);
}

OccultTowerPart::OccultTowerPart(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8, i32 v) : variant(v) {
    contactKind = kind;
    spawnSlot = slot;
    const bool core = v == TOWER_CORE_VARIANT;
    score = core ? CORE_SCORE : WEAK_POINT_SCORE;
    hp = BOSS_HP; // the real ones are in g_towerPartHp
    lastHitter = -99;
    w = h = PART_SIZE;
    // On a 32 px cell the 16 px shift centres the 64 px box. The core keeps its x and moves up 32
    // px.
    x = prevX = core ? cellX : cellX - 16;
    y = prevY = core ? cellY - 32 : cellY - 16;
    contactDamage = PART_CONTACT_DAMAGE;
    // The first step is left with 10 to 80 ticks, drawn per part, so the windows don't all move in
    // step.
    cycleTicks = RandomRange(280, 350);
    g_towerPartState[v - 1] = TOWER_PART_OPEN;
}

namespace {

// The weak point's cycle: open, the warning flicker, the signal with the window open, shutting,
// shut, opening.
void AdvanceWeakPoint(OccultTowerPart& p, i32& state) {
    // cycleState is the step that has just ended; its case starts the next one. The warning lasts
    // 50 ticks, the open window after the signal 30, each half-shut step 12, the shut one 100 to
    // 220 and the open rest 20 to 60.
    switch (p.cycleState) {
    case 0:
        p.cycleState = 1;
        p.cycleTicks = 310;
        break;
    case 1:
        p.cycleState = 2;
        p.cycleTicks = 330;
        state = TOWER_PART_OPEN;
        p.blinkLit = 0;
        // Only the sound depends on the view; the signal is fired off screen as well.
        if (InView(p.x + 24, p.y + 32)) Play(SND_FLASH_D);
        SpawnShot(SHOT_TOWER_SIGNAL, i32(p.x) + 24, i32(p.y) + 32, SIGNAL_SPEED, 0, 0, 0);
        break;
    case 2:
        p.cycleState = 3;
        p.cycleTicks = 348;
        state = TOWER_PART_HALF;
        break;
    case 3:
        p.cycleState = 4;
        p.cycleTicks = RandomRange(140, 260);
        state = TOWER_PART_SHUT;
        break;
    case 4:
        p.cycleState = 5;
        p.cycleTicks = 348;
        state = TOWER_PART_HALF;
        break;
    default:
        p.cycleState = 0;
        p.cycleTicks = RandomRange(300, 340);
        state = TOWER_PART_OPEN;
        break;
    }
}

// The core's cycle: rest (until the hero climbs above row 17), charge, aim, fire.
void AdvanceCore(OccultTowerPart& p, i32& state) {
    switch (p.cycleState) {
    case 0:
        // While the hero is lower nothing is reset, so cycleTicks stays above 360 and this test
        // repeats on each Update. The charge starts as soon as his feet are high enough.
        if (g_playerY + g_playerHeight < CHARGE_ROW * i32(g_tileHeight)) {
            p.cycleState = 1;
            p.cycleTicks = 280;
        }
        break;
    case 1:
        p.cycleState = 2;
        p.cycleTicks = 280;
        // The target is fixed here, 80 ticks before the volley step, and the orbs fly to this
        // point even if the hero has moved on.
        p.aimX = g_playerCenterX;
        p.aimY = g_playerCenterY;
        SpawnEffect(EFFECT_TOWER_PART, i32(p.aimX), i32(p.aimY)); // the target mark
        break;
    case 2:
        p.cycleState = 3;
        p.cycleTicks = 270;
        p.orbCount = 0;
        break;
    default:
        p.cycleState = 0;
        p.cycleTicks = RandomRange(180, 240);
        state = TOWER_PART_OPEN;
        break;
    }
}

void FireOrb(OccultTowerPart& p) {
    f64 dx = p.aimX - (p.x + p.w / 2);
    f64 dy = p.aimY - (p.y + p.h / 2);
    // A zero offset becomes a tiny one, so atan2 never gets two zeros and the direction hardly
    // changes.
    if (dx == 0) dx = 0.00001;
    if (dy == 0) dy = 0.00001;
    const f64 a = std::atan2(dy, dx);
    SpawnShot(SHOT_TOWER_ORB, i32(p.x + p.w / 2), i32(p.y + p.h / 2), ORB_SPEED * std::cos(a),
              ORB_SPEED * std::sin(a), 0, 0);
    p.orbCount += 1;
}

} // namespace

void OccultTowerPart::Update() {
    i32& state = g_towerPartState[variant - 1];
    if (g_bossDefeated || state == TOWER_PART_DESTROYED) {
        contactKind = CONTACT_NONE;
        contactDamage = 0;
        return;
    }
    const bool core = variant == TOWER_CORE_VARIANT;
    // The blink; the core keeps its charge frames.
    if (blinkTicks > 0) {
        blinkTicks -= 60 * Dt();
        // The charge frames lie above TOWER_PART_FLASH, so a core hit while charging runs its
        // blink timer down without overwriting them.
        const bool writes = !core || state <= TOWER_PART_FLASH;
        if (blinkTicks >= 0) {
            blinkLit ^= 1;
            if (writes) state = blinkLit ? TOWER_PART_FLASH : TOWER_PART_OPEN;
        } else {
            if (writes) state = TOWER_PART_OPEN;
            blinkTicks = 0;
            blinkLit = 0;
        }
    }
    if (!core) {
        if (cycleState == 1) {
            blinkLit ^= 1;
            state = blinkLit ? TOWER_PART_FLASH : TOWER_PART_OPEN;
        }
        cycleTicks += 60 * Dt();
        if (cycleTicks > CYCLE_END) AdvanceWeakPoint(*this, state);
        return;
    }
    if (cycleState == 1) {
        // Six ticks a frame in a 48 tick loop. The charge starts at 280: 280 % 48 = 40 and 40 / 6
        // = 6, so state 11 comes first.
        state = TOWER_CORE_CHARGE_FIRST + (i32(cycleTicks) % 48) / 6;
    } else if (cycleState == 2 || cycleState == 3) {
        state = i32(cycleTicks) % 4 < 2 ? TOWER_PART_OPEN : TOWER_PART_FLASH;
    }
    // Orb n waits until 4n ticks after 270, with at most one orb per Update. The step ends above
    // 360, so a volley has up to 23 orbs.
    if (cycleState == 3 && orbCount * 4 < cycleTicks - 270) FireOrb(*this);
    cycleTicks += 60 * Dt();
    if (cycleTicks > CYCLE_END) AdvanceCore(*this, state);
}

HitResult OccultTowerPart::TakeHit(i32 damage, HitSource source) {
    i32& state = g_towerPartState[variant - 1];
    if (source == SOURCE_ENEMY_SHOT || g_bossDefeated || state == TOWER_PART_DESTROYED) return HIT_IGNORED;
    const bool core = variant == TOWER_CORE_VARIANT;
    if (!core && (state == TOWER_PART_HALF || state == TOWER_PART_SHUT)) return HIT_REPELLED;
    i32& partHp = g_towerPartHp[variant - 1];
    // A blinking part loses no points, though the hit still returns HIT_HURT. The blink is not
    // renewed while it runs, so steady fire cannot keep a part immune.
    if (blinkTicks <= 0) partHp -= damage;
    if (partHp < 1) {
        g_score += u32(score);
        contactDamage = 0;
        contactKind = CONTACT_NONE;
        MarkActorDefeated(*this);
        if (core) {
            // The core's slot is not set to TOWER_PART_DESTROYED; this flag alone ends it, and
            // Update and TakeHit of the other parts test it too.
            g_bossDefeated = 1;
        } else {
            state = TOWER_PART_DESTROYED;
            Play(SND_BURST_D);
        }
        return HIT_DESTROYED;
    }
    if (blinkTicks <= 0) blinkTicks = core ? CORE_BLINK : WEAK_POINT_BLINK;
    if (core) return HIT_HURT;
    if (cycleState == 1) {
        // The warning is broken off: no signal, and it starts again 10 ticks later.
        cycleState = 0;
        cycleTicks = 350;
        state = TOWER_PART_OPEN;
    } else {
        // Going back 20 ticks outlasts the 18 tick blink, so the window cannot start to shut while
        // the blink still writes its state.
        cycleTicks -= 20;
    }
    return HIT_HURT;
}

void OccultTowerPart::Draw() {
    // The controller draws the whole tower.
}
