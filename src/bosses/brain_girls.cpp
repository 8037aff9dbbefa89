/*
 * Runs the fight with one controller and sister actors that come and go, the two sides speaking
 * through globals. The controller's Update works the ledge switch, checks for the defeat, then
 * reads from g_sisterCounter who is on stage and lets SpawnSister look for an entrance. A sister's
 * variant packs her number (variant % 3) with her mode (variant / 3), and her Update hands the
 * pass to the routine of her state. Her damage and beaten flag outlive her in g_sisterHp and
 * g_sisterDefeated. Clocks count ticks, 60 to the second, by adding 60 * Dt().
 */
#include "bosses/brain_girls.h"

#include "actors/creature_rules.h"
#include "bosses/boss_controller.h"
#include "bosses/boss_state.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "platform/sound.h"
#include "view/backdrop.h"
#include "world/effects.h"
#include "world/map_objects.h"
#include "world/pickup_list.h"
#include "world/shot_ring.h"
#include "world/tile_layer.h"

namespace {

constexpr i32 BOSS_HP = 9999;
constexpr i32 SISTER_SCORE = 2000;
constexpr i32 SISTER_HEIGHT = 48;
constexpr i32 STANDING_WIDTH = 20, FLYER_WIDTH = 28;
constexpr i32 SISTER_CONTACT_DAMAGE = 2;
constexpr f64 ARM_TICKS = 12;
constexpr f64 SISTER_BLINK = 50;
// The controller's clock starts at 120 to 210 and goes back to 180 to 270 after an entrance, so
// the first try comes 150 to 240 ticks in and the next 90 to 180 ticks after an entrance.
constexpr f64 SPAWN_TRY = 360;
constexpr f64 SWITCH_TICKS = 300;
constexpr u32 DEFEAT_BACKDROP = 15, CASTLE_BACKDROP = 22;
constexpr int ENTRANCE_TRIES = 100;
constexpr int LEDGE_DRAWS = 30;
constexpr f64 NEAREST_ENTRANCE_SQUARED = 9216; // 96 px from the hero
constexpr DefeatRule SISTERS_DEFEAT = {1, SND_WIND1, 80};

constexpr int APPEAR_EFFECT[3] = {EFFECT_WARP_3B, EFFECT_WARP_1B, EFFECT_WARP_2B};
constexpr int VANISH_EFFECT[3] = {EFFECT_WARP_3A, EFFECT_WARP_1A, EFFECT_WARP_2A};
constexpr f64 SHOOTER_WAIT[3] = {90, 24, 30};
constexpr f64 CAST_TICKS[3] = {270, 360, 40};

f64 Dt() {
    return g_frameSeconds;
}

void Play(int sound) {
    PlaySoundBuffer(g_sounds[sound]);
}

// Writes one tile into every cell of the castle's ledges.
void SetLedgeTiles(u8 tile) {
    // The layer is stored column by column, so a cell's index is its column times LAYER_ROWS plus
    // its row.
    for (const IceCells& c : CASTLE_ICE_CELLS)
        for (i32 col = c.firstColumn; col <= c.lastColumn; ++col)
            g_tileLayer[col * LAYER_ROWS + c.row] = tile;
}

void FaceHero(BrainGirlSister& s) {
    s.facing = s.x + s.w / 2 < g_playerCenterX ? 0 : 1;
}

void NextPhase(BrainGirlSister& s) {
    s.phase += 1;
    s.phaseTicks = 0;
}

// The sister leaves: the disappearing effect, the sound and her entry marked (once).
void Vanish(BrainGirlSister& s) {
    if (!MarkActorDefeated(s)) return;
    SpawnEffect(EffectType(VANISH_EFFECT[s.sister]), CreatureCenterX(s), CreatureCenterY(s));
    Play(SND_BOOM_B);
}

void FireShot(BrainGirlSister& s) {
    const i32 cx = CreatureCenterX(s), cy = CreatureCenterY(s);
    const bool left = s.facing == 1;
    switch (s.sister) {
    case 0: SpawnShot(SHOT_ROLLING_BOMB, cx, cy - 8, left ? -100 : 100, 0, 0, 0); break;
    case 1:
        if (left) {
            SpawnShot(SHOT_BIG_TORNADO, i32(s.x) - 8, cy - 8, -200, 0, 0, 0);
        } else {
            SpawnShot(SHOT_BIG_TORNADO, i32(s.x) + s.w + 8, cy - 8, 200, 0, 0, 1);
        }
        break;
    default:
        if (left) {
            SpawnShot(SHOT_SNOW_CLOUD, i32(s.x), i32(s.y) - 8, 0, -500, 0, 0);
        } else {
            SpawnShot(SHOT_SNOW_CLOUD, i32(s.x) + s.w, i32(s.y) - 8, 0, -500, 0, 1);
        }
        break;
    }
}

// Turns to the hero for 30 ticks, aims for 40 more, fires once, waits SHOOTER_WAIT and stands
// another 150 before vanishing. Sister 0, with a wait of 90, stays about 310 ticks if nothing hits
// her.
void RunShooter(BrainGirlSister& s) {
    if (s.phase == 0) {
        FaceHero(s);
        if (s.phaseTicks > 30) NextPhase(s);
    } else if (s.phase == 1 && !s.attacked) {
        FaceHero(s);
        if (s.phaseTicks > 40) {
            // Splits phase 1 in two: the clock restarts at the shot, so the same phase now counts
            // the wait and cannot fire again.
            s.attacked = 1;
            s.phaseTicks = 0;
            FireShot(s);
        }
    } else if (s.phase == 1) {
        if (s.phaseTicks > SHOOTER_WAIT[s.sister]) NextPhase(s);
    } else {
        if (s.phaseTicks > 50) s.leaving = 1;
        if (s.phaseTicks > 150) Vanish(s);
    }
}

// Sister 0's caster phase: ten fireballs 25 ticks apart from the top of the area across the view.
void RainFireballs(BrainGirlSister& s) {
    // Ball n is due after tick 25 * n, the tenth after 225, which fits inside sister 0's 270 cast
    // ticks. At most one ball falls per pass, so after a long frame the next passes catch up.
    if (s.fireballCount < 10 && s.fireballCount * 25 < s.phaseTicks) {
        SpawnShot(SHOT_FIREBALL, i32(g_cameraX - 288 + RandomRange(0, 576)), -8, 0, 0, 0, 0);
        s.fireballCount += 1;
    }
}

// Phase 0 turns to the hero and ends in a flash, phase 1 holds for 30 ticks, and the effect begins
// with phase 2. Once leaving is set the clock starts over, and she stands 100 more ticks.
void RunCaster(BrainGirlSister& s) {
    const bool left = s.facing == 1;
    if (s.phase == 0) {
        FaceHero(s);
        if (s.phaseTicks > 30) {
            NextPhase(s);
            SpawnEffect(EFFECT_FLASH, left ? i32(s.x) - 8 : i32(s.x) + s.w + 8, i32(s.y) - 8);
        }
    } else if (s.phase == 1) {
        if (s.phaseTicks > 30) {
            NextPhase(s);
            if (s.sister == 1) g_sisterWind = left ? 2 : 1;
            // She only sets the flag; the controller changes the tiles and counts the 300 ticks,
            // so the ice outlasts her 40 ticks of casting.
            if (s.sister == 2) g_castleSwitch = 1;
        }
    } else if (!s.leaving) {
        if (s.sister == 0) RainFireballs(s);
        if (s.phaseTicks > CAST_TICKS[s.sister]) {
            s.leaving = 1;
            s.phaseTicks = 0;
            if (s.sister == 1) g_sisterWind = 0;
        }
    } else if (s.phaseTicks > 100) {
        Vanish(s);
    }
}

// Every 50 ticks inside the view from its top: a heart one time in ten, else a doll of her colour.
void RunFlyer(BrainGirlSister& s) {
    // The clock starts at 20, so the first drop is due after 30 ticks. At 320 px/s she has then
    // flown 160 px: entering from the left, from 360 px beside the camera's x to about 200.
    s.summonTicks += 60 * Dt();
    const i32 cx = CreatureCenterX(s), cy = CreatureCenterY(s);
    if (s.summonTicks <= 50 || !(cy > g_cameraY - 240)) return;
    SpawnEffect(EFFECT_PUFF, cx, cy);
    Play(SND_RPG_05);
    if (RandomRange(0, 99) < 10) {
        SpawnPickup(OBJ_HEART, cx, cy, 0, -200);
    } else {
        SpawnActor(cx, cy, OBJ_SUMMONED_LITTLE_DOLL_V3 + s.sister, cx < g_playerCenterX ? 0 : 1);
    }
    s.summonTicks = 0;
}

} // namespace

BrainGirls::BrainGirls(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8) {
    InitBossController(*this, cellX, cellY, kind, slot);
    spawnTicks = RandomRange(120, 210);
    for (int k = 0; k < SISTER_LEDGE_COUNT; ++k) ledges[k] = SISTER_LEDGES[k];
}

void BrainGirls::Update() {
    FollowHero(*this, 32);

    // The castle switch: the ledges turn to ice for 300 ticks.
    if (g_castleSwitch == 1 && !switchWasOn) {
        switchTicks = 0;
        Play(SND_ICE);
        SetLedgeTiles(TILE_CASTLE_ICE);
    }
    if (g_castleSwitch == 1) {
        switchTicks += 60 * Dt();
        if (switchTicks > SWITCH_TICKS) g_castleSwitch = 0;
    }
    // This test has to stay ahead of the defeat branch, which returns early. That branch clears
    // g_castleSwitch, and the next pass still gets here, sees switchWasOn and puts the ledge tiles
    // back.
    if (g_castleSwitch == 0 && switchWasOn) {
        switchTicks = 0;
        Play(SND_ICE);
        SetLedgeTiles(TILE_CASTLE_LEDGE);
    }
    switchWasOn = g_castleSwitch;

    // A beaten flag is set by the last hit, not when the sister vanishes, so the defeat sequence
    // can start while she still holds her pose.
    if (g_sisterDefeated[0] && g_sisterDefeated[1] && g_sisterDefeated[2]) g_bossDefeated = 1;
    if (g_bossDefeated) boss.beaten = 1;

    if (boss.beaten) {
        g_sisterWind = 0;
        g_castleSwitch = 0;
        switch (RunDefeatSequence(boss, SISTERS_DEFEAT)) {
        case DEFEAT_BLAST:
            // Successive blasts swap the two backdrops, so the scene flashes until the phase
            // change settles on the defeat one.
            g_backdropKind = g_backdropKind != CASTLE_BACKDROP ? CASTLE_BACKDROP : DEFEAT_BACKDROP;
            break;
        case DEFEAT_PHASE_CHANGE: g_backdropKind = DEFEAT_BACKDROP; break;
        case DEFEAT_ENDED: BossClearStep(); break;
        default: break;
        }
        return;
    }

    // A live sister moves her counter every pass; one whose counter stands still is gone.
    for (int s = 0; s < SISTER_COUNT; ++s) sisterPresent[s] = lastCounter[s] != g_sisterCounter[s];
    // Sister 1's wind cannot outlast her, however she left the stage. The counters are copied only
    // after the comparison, which needs the values of the pass before.
    if (!sisterPresent[1]) g_sisterWind = 0;
    for (int s = 0; s < SISTER_COUNT; ++s) lastCounter[s] = g_sisterCounter[s];

    spawnTicks += 60 * Dt();
    if (spawnTicks > SPAWN_TRY) {
        pickedSister = RandomRange(0, 2);
        if (sisterPresent[pickedSister] || g_sisterDefeated[pickedSister]) {
            spawnTicks = 350; // another try 10 ticks later
        } else {
            // Mode times 3 plus sister gives the variant: mode 1 with sister 2 is 5, which her
            // constructor splits into 5 / 3 = 1, a caster, and 5 % 3 = 2.
            SpawnSister(RandomRange(0, 2) * 3 + pickedSister);
            spawnTicks = RandomRange(180, 270);
        }
    }
}

void BrainGirls::SpawnSister(i32 variant) {
    const i32 mode = variant / 3;
    for (int attempt = 0; attempt < ENTRANCE_TRIES; ++attempt) {
        if (mode < 2) {
            // A ledge other than the two latest, as far as 30 draws can find one.
            i32 k = RandomRange(0, 5);
            for (int draw = 1; draw < LEDGE_DRAWS && (k == lastLedge || k == prevLedge); ++draw)
                k = RandomRange(0, 5);
            // The history moves on with each draw, also one rejected below, so that retries turn
            // to other ledges. With two of the six excluded, four are left to choose from.
            prevLedge = lastLedge;
            lastLedge = k;
            spawnX = RandomRange(ledges[k].firstColumn, ledges[k].lastColumn) * i32(g_tileWidth);
            spawnY = ledges[k].row * i32(g_tileHeight);
            spawnSide = spawnX + 10 < g_playerCenterX ? 0 : 1;
            const f64 dx = g_playerX + g_playerWidth / 2 - (spawnX + 14);
            const f64 dy = g_playerY + g_playerHeight / 2 - (spawnY + 24);
            const bool farEnough = dx * dx + dy * dy > NEAREST_ENTRANCE_SQUARED;
            const bool inView = g_cameraX - 336 < spawnX + 14 && spawnX + 14 < g_cameraX + 336;
            // A refused spot costs one attempt. After 100 of them nobody enters, and the caller
            // restarts its wait all the same.
            if (!farEnough || !inView) continue;
        } else {
            // A flight comes in from the side the hero runs towards.
            if (g_playerVX <= -30) {
                spawnSide = 0;
            } else if (g_playerVX >= 30) {
                spawnSide = 1;
            } else {
                spawnSide = RandomRange(0, 1) == 0 ? 1 : 0;
            }
            spawnX = spawnSide ? i32(g_cameraX) + 336 : i32(g_cameraX) - 360;
            spawnY = i32(g_cameraY) - 240 + RandomRange(48, 64);
        }
        // While the ledges are ice, sister 2 comes to shoot instead of throwing the switch again.
        const i32 shown = variant == 5 && g_castleSwitch ? 2 : variant;
        SpawnActor(spawnX, spawnY, OBJ_BRAIN_GIRL_SISTER_V0 + shown, spawnSide);
        return;
    }
}

HitResult BrainGirls::TakeHit(i32, HitSource) {
    return HIT_IGNORED;
}

void BrainGirls::Draw() {
    // The controller is invisible.
}

BrainGirlSister::BrainGirlSister(i32 cellX, i32 cellY, ContactKind kind, i32 slot, u8 side, i32 variant)
    : sister(variant % 3), state(variant / 3), facing(side) {
    contactKind = kind;
    spawnSlot = slot;
    score = SISTER_SCORE;
    hp = BOSS_HP; // the real ones are in g_sisterHp
    lastHitter = -99;
    h = SISTER_HEIGHT;
    x = prevX = cellX;
    // The 48 px box runs from cellY - 16 to cellY + 32. SISTER_LEDGES names the row above the
    // ledge's own tiles, such as row 10 over ice row 11 for the first ledge.
    y = prevY = cellY - 16;
    if (state == SISTER_FLYER) {
        w = FLYER_WIDTH;
        contactDamage = SISTER_CONTACT_DAMAGE;
        // A flyer is visible and harmful at once, while a standing sister stays hidden for 12
        // ticks behind her effect. Starting down at 130 px/s against 110 px/s² of lift, a flyer
        // sinks about 77 px before she climbs.
        armed = 1;
        vx = facing ? -320 : 320;
        vy = 130;
        return;
    }
    w = STANDING_WIDTH;
    Play(SND_BOOM_B);
    SpawnEffect(EffectType(APPEAR_EFFECT[sister]), CreatureCenterX(*this), CreatureCenterY(*this));
}

void BrainGirlSister::Update() {
    // Runs round the eleven values 0 to 10, so it differs from one pass to the next; that change
    // is the sign of life the controller looks for.
    g_sisterCounter[sister] += 1;
    if (g_sisterCounter[sister] > 10) g_sisterCounter[sister] = 0;
    animTicks += 60 * Dt();
    blinkTicks -= 60 * Dt();
    if (blinkTicks < 0) blinkTicks = 0;
    if (!armed) {
        armTicks += 60 * Dt();
        if (armTicks > ARM_TICKS) {
            contactKind = CONTACT_ENEMY;
            contactDamage = SISTER_CONTACT_DAMAGE;
            armed = 1;
        }
    }
    phaseTicks += 60 * Dt();

    switch (state) {
    case SISTER_SHOOTER: RunShooter(*this); break;
    case SISTER_CASTER: RunCaster(*this); break;
    case SISTER_FLYER: RunFlyer(*this); break;
    case SISTER_BEATEN:
        if (phaseTicks > 120 && MarkActorDefeated(*this)) {
            SpawnEffect(EFFECT_PUFF, CreatureCenterX(*this), CreatureCenterY(*this));
            Play(SND_BURST_D);
        }
        break;
    default:
        if (phaseTicks > 40) Vanish(*this);
        break;
    }

    if (state == SISTER_FLYER) {
        vy -= 110 * Dt(); // she dips, then climbs
        if (vy < -200) vy = -200;
    }
    x += vx * Dt();
    y += vy * Dt();
    SweepCreature(*this);
}

HitResult BrainGirlSister::TakeHit(i32 damage, HitSource source) {
    if (source == SOURCE_ENEMY_SHOT || state == SISTER_BEATEN) return HIT_IGNORED;
    i32& sisterHp = g_sisterHp[sister];
    const bool blinking = blinkTicks > 0;
    // The 50 ticks of blinking outlast the 40 ticks of the hurt state, so a standing sister loses
    // hit points only once per visit. A hit during the blink still returns HIT_HURT.
    if (!blinking) {
        sisterHp -= damage;
        // For a standing sister the 40 hurt ticks or 120 beaten ticks count from this hit.
        if (state == SISTER_SHOOTER || state == SISTER_CASTER) phaseTicks = 0;
        if (sister == 1) g_sisterWind = 0;
    }
    if (sisterHp < 1) {
        g_score += SISTER_SCORE;
        state = SISTER_BEATEN;
        contactKind = CONTACT_NONE;
        contactDamage = 0;
        vx = vy = 0;
        g_sisterDefeated[sister] = 1;
        return HIT_DESTROYED;
    }
    if (state != SISTER_FLYER) state = SISTER_HURT;
    if (!blinking) blinkTicks = SISTER_BLINK;
    return HIT_HURT;
}

void BrainGirlSister::Draw() {
    if (!armed) return;
    if (blinkTicks > 0 && i32(blinkTicks) % 4 < 2) return;
    PictureSlot* sheet = &g_pictures[PIC_CHARSET_27];
    const bool left = facing == 1;
    const i32 ix = i32(x), iy = i32(y);
    if (state == SISTER_FLYER) {
        // Each sister has a block 128 px high, facing left above facing right: sister 1 facing
        // right reads from 128 + 64 = 192. The smaller picture is drawn first and so lies under
        // the body.
        const i32 r = 128 * sister;
        if (left) {
            DrawSpriteWorld(ix - 14, iy + 25, sheet, 384, 0, 448, 32);
        } else {
            DrawSpriteWorld(ix - 22, iy + 25, sheet, 384, 32, 448, 64);
        }
        const i32 col = i32(phaseTicks) % 10 < 5 ? 288 : 336;
        const i32 top = left ? r : r + 64;
        DrawSpriteWorld(left ? ix - 6 : ix - 14, iy - 7, sheet, col, top, col + 48, top + 64);
        return;
    }
    // Standing cells are 48 by 80 px. Sister 2 facing right takes column 96 * 2 + 48 = 240, and
    // the state and phase choose the row below.
    const i32 c = 96 * sister + (left ? 0 : 48);
    const bool flicker = i32(animTicks) % 8 < 4;
    i32 top = 0;
    if (state == SISTER_HURT) {
        top = 80;
    } else if (state == SISTER_BEATEN) {
        if (i32(phaseTicks) % 4 >= 2) {
            const i32 fallen = left ? 288 : 336;
            DrawSpriteWorld(ix - 14, iy - 31, sheet, fallen, 400, fallen + 48, 480);
            return;
        }
        top = 80;
    } else if (phase == 0 || leaving) {
        // A leaving sister is in phase 2, so this test must come before those on the phase to give
        // her the resting row.
        top = 0;
    } else if (phase == 1) {
        top = state == SISTER_SHOOTER && !flicker ? 240 : 160;
    } else {
        top = flicker ? 320 : 400;
    }
    DrawSpriteWorld(ix - 14, iy - 31, sheet, c, top, c + 48, top + 80);
}
