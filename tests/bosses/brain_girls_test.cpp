// The brain-girl sisters on a small area: the controller's watch over who is on stage, its spawn
// tries and entrances, the castle switch's 39 cells, the shooter, caster and flyer, the hit rule
// with the wind, the beaten sequence with its backdrop, and the sisters' drawing.
#include "bosses/brain_girls.h"

#include <cmath>

#include "boss_fixture.h"
#include "flow/stage_flow.h"
#include "platform/asset_manifest.h"
#include "sys/random.h"
#include "view/backdrop.h"
#include "world/blit_record.h"
#include "world/map_objects.h"
#include "world/screen_shake.h"
#include "world/tile_layer.h"

using namespace bosses;

namespace {

constexpr int CONTROLLER_SLOT = 3;
constexpr int SISTER_SLOT = 6;

class BrainGirlsTest : public BossTest {
  protected:
    BrainGirls* Controller() {
        g_spawnTable[CONTROLLER_SLOT].code = OBJ_BRAIN_GIRLS;
        return objects::Place(CONTROLLER_SLOT, new BrainGirls(64, 64, CONTACT_NONE, CONTROLLER_SLOT, 0));
    }
    // A sister of the variant on the floor at column 6 (her feet on row 13's top).
    BrainGirlSister* Sister(i32 variant, u8 facing = 1, int slot = SISTER_SLOT) {
        g_spawnTable[slot].code = OBJ_BRAIN_GIRL_SISTER_V0 + variant;
        const ContactKind kind = variant >= 6 ? CONTACT_ENEMY : CONTACT_NONE;
        return objects::Place(slot, new BrainGirlSister(192, 12 * 32, kind, slot, facing, variant));
    }
    // Frees the run-time entries, so that the next spawns find room.
    static void FreeRunTimeEntries() {
        for (int i = STAGE_SPAWN_ENTRIES; i < SPAWN_TABLE_SIZE; ++i) FreeSpawnEntry(i);
    }
    static int CellsHolding(u8 tile) {
        int n = 0;
        for (int c = 0; c < 40; ++c)
            for (int r = 0; r < 15; ++r) n += g_tileLayer[c * LAYER_ROWS + r] == tile;
        return n;
    }
    // Steps a sister until her phase or state changes: the passes taken, or -1.
    static int StepPhase(BrainGirlSister& s, int limit = 1000) {
        const i32 phase = s.phase, state = s.state;
        const u8 leaving = s.leaving, attacked = s.attacked;
        for (int i = 1; i <= limit; ++i) {
            objects::Step(s);
            if (s.phase != phase || s.state != state || s.leaving != leaving || s.attacked != attacked ||
                g_spawnTable[s.spawnSlot].defeated)
                return i;
        }
        return -1;
    }
};

TEST_F(BrainGirlsTest, TheLedgeAndIceTablesAreWhole) {
    const SisterLedge ledges[] = {{1, 9, 10},   {11, 16, 12}, {18, 21, 8},
                                  {23, 30, 12}, {29, 33, 6},  {34, 38, 11}};
    int cells = 0;
    for (int k = 0; k < SISTER_LEDGE_COUNT; ++k) {
        EXPECT_EQ(SISTER_LEDGES[k].firstColumn, ledges[k].firstColumn) << k;
        EXPECT_EQ(SISTER_LEDGES[k].lastColumn, ledges[k].lastColumn) << k;
        EXPECT_EQ(SISTER_LEDGES[k].row, ledges[k].row) << k;
        cells += CASTLE_ICE_CELLS[k].lastColumn - CASTLE_ICE_CELLS[k].firstColumn + 1;
    }
    EXPECT_EQ(cells, CASTLE_ICE_CELL_COUNT);
    EXPECT_EQ(CASTLE_ICE_CELLS[0].row, 11);
    EXPECT_EQ(CASTLE_ICE_CELLS[0].firstColumn, 0);
    EXPECT_EQ(CASTLE_ICE_CELLS[5].row, 12);
    EXPECT_EQ(CASTLE_ICE_CELLS[5].lastColumn, 39);
}

TEST_F(BrainGirlsTest, TheDrawsStayInsideTheirBoundsSoAPickedSisterIsOneOfTheThree) {
    // A seed whose next result is the largest, 32767: the state after one step must have bits 16 to
    // 30 set. The multiplier's inverse modulo 2^32 comes from Newton's iteration.
    const uint32_t a = 214013, c = 2531011;
    uint32_t inverse = a;
    for (int i = 0; i < 5; ++i) inverse *= 2 - a * inverse;
    const uint32_t seed = (0x7FFF0000u - c) * inverse;
    SysSeedRandom(seed);
    EXPECT_EQ(SysRandom(), 32767);
    SysSeedRandom(seed);
    EXPECT_EQ(RandomRange(0, 2), 2);
    SysSeedRandom(seed);
    EXPECT_EQ(RandomRange(0, 5), 5);
    SysSeedRandom(1);
    bool seen[3] = {};
    for (int i = 0; i < 20000; ++i) {
        const i32 r = RandomRange(0, 2);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 2);
        seen[r] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST_F(BrainGirlsTest, TheControllerSeesWhoIsOnStageByTheirCounters) {
    BrainGirls* g = Controller();
    EXPECT_EQ(g->y, 64 + 31);
    EXPECT_GE(g->spawnTicks, 120);
    EXPECT_LE(g->spawnTicks, 210);
    g->spawnTicks = 0;
    g_playerX = 300;
    g_playerY = 10;
    g_sisterWind = 1;
    g_sisterCounter[0] = 3;
    objects::Step(*g);
    EXPECT_EQ(g->x, 298);
    EXPECT_EQ(g->y, 0); // raised to the top
    EXPECT_EQ(g->sisterPresent[0], 1);
    EXPECT_EQ(g->sisterPresent[1], 0);
    EXPECT_EQ(g_sisterWind, 0u); // sister 1 is not there: no wind
    g_playerY = 200;
    objects::Step(*g); // counter 0 stood still
    EXPECT_EQ(g->y, 168);
    EXPECT_EQ(g->sisterPresent[0], 0);
    // A live sister moves her counter on every pass and wraps after 10.
    BrainGirlSister* s = Sister(1);
    g_sisterWind = 2;
    for (int i = 0; i < 12; ++i) {
        objects::Step(*s);
        objects::Step(*g);
        EXPECT_EQ(g->sisterPresent[1], 1) << i;
    }
    EXPECT_EQ(g_sisterCounter[1], 1.0); // 1 .. 10, 0, 1
    EXPECT_EQ(g_sisterWind, 2u);
}

TEST_F(BrainGirlsTest, APresentOrBeatenPickIsTriedAgainTenTicksLater) {
    ProbeActors();
    BrainGirls* g = Controller();
    g_sisterDefeated[0] = g_sisterDefeated[1] = g_sisterDefeated[2] = 0;
    // Sisters 0 and 2 beaten and sister 1 on stage: every try fails.
    g_sisterDefeated[0] = g_sisterDefeated[2] = 1;
    g->spawnTicks = 360;
    int tries = 0;
    for (int i = 0; i < 110; ++i) {
        g_sisterCounter[1] += 1;
        objects::Step(*g);
        if (g->spawnTicks == 350) ++tries;
    }
    EXPECT_TRUE(g_actorsAsked.empty());
    EXPECT_EQ(tries, 10); // the first pass, then every 11 passes (10.3 ticks)
    // Sister 1 gone: the next try spawns her and the timer restarts at 180 .. 270.
    for (int i = 0; i < 400 && g_actorsAsked.empty(); ++i) objects::Step(*g);
    ASSERT_EQ(g_actorsAsked.size(), 1u);
    EXPECT_EQ((g_actorsAsked[0].code - OBJ_BRAIN_GIRL_SISTER_V0) % 3, 1);
    EXPECT_GE(g->spawnTicks, 180);
    EXPECT_LE(g->spawnTicks, 270);
}

TEST_F(BrainGirlsTest, AStandingSisterEntersALedgeInViewAndAwayFromTheHero) {
    ProbeActors();
    BrainGirls* g = Controller();
    // The view over ledges 0 .. 2 (x up to 655); the hero in the middle of it.
    g_cameraX = 319;
    PlaceHero(300, 300);
    for (int i = 0; i < 300; ++i) {
        g->SpawnSister(i % 6);
        FreeRunTimeEntries();
    }
    ASSERT_EQ(g_actorsAsked.size(), 300u);
    for (const ActorAsked& a : g_actorsAsked) {
        const f64 dx = g_playerX + g_playerWidth / 2 - (a.x + 14);
        const f64 dy = g_playerY + g_playerHeight / 2 - (a.y + 24);
        EXPECT_GT(dx * dx + dy * dy, 9216);
        EXPECT_GT(a.x + 14, g_cameraX - 336);
        EXPECT_LT(a.x + 14, g_cameraX + 336);
        EXPECT_EQ(a.x % 32, 0);
        bool onLedge = false;
        for (const SisterLedge& l : SISTER_LEDGES)
            onLedge = onLedge || (a.y == l.row * 32 && a.x >= l.firstColumn * 32 && a.x <= l.lastColumn * 32);
        EXPECT_TRUE(onLedge) << a.x << "," << a.y;
        EXPECT_EQ(a.side, a.x + 10 < g_playerCenterX ? 0 : 1);
    }
    // No entrance can be in view: after 100 tries nothing comes, and the call returns. Each try
    // draws a ledge (up to 30 times) and a column, so 100 tries take 200 to 3100 draws.
    g_actorsAsked.clear();
    g_cameraX = 5000;
    SysSeedRandom(7);
    g->SpawnSister(0);
    EXPECT_TRUE(g_actorsAsked.empty());
    const int next[3] = {SysRandom(), SysRandom(), SysRandom()};
    SysSeedRandom(7);
    int history[4000];
    for (int& h : history) h = SysRandom();
    int draws = -1;
    for (int d = 0; d + 3 < 4000 && draws < 0; ++d)
        if (history[d] == next[0] && history[d + 1] == next[1] && history[d + 2] == next[2]) draws = d;
    EXPECT_GE(draws, 200);
    EXPECT_LE(draws, 3100);
}

TEST_F(BrainGirlsTest, AFlightComesFromTheSideTheHeroRunsToward) {
    ProbeActors();
    BrainGirls* g = Controller();
    g_cameraX = 1000;
    g_cameraY = 239;
    struct Case {
        f64 heroVX;
        u8 side;
        i32 x;
    };
    const Case cases[] = {{-30, 0, 1000 - 360}, {-200, 0, 640}, {30, 1, 1000 + 336}, {300, 1, 1336}};
    for (const Case& c : cases) {
        g_actorsAsked.clear();
        g_playerVX = c.heroVX;
        PlaceHero(g_cameraX, 240); // right beside the entrance of no use: a flight is always accepted
        g->SpawnSister(7);
        FreeRunTimeEntries();
        ASSERT_EQ(g_actorsAsked.size(), 1u);
        EXPECT_EQ(g_actorsAsked[0].code, OBJ_BRAIN_GIRL_SISTER_V7);
        EXPECT_EQ(g_actorsAsked[0].side, c.side) << c.heroVX;
        EXPECT_EQ(g_actorsAsked[0].x, c.x) << c.heroVX;
        EXPECT_GE(g_actorsAsked[0].y, 239 - 240 + 48);
        EXPECT_LE(g_actorsAsked[0].y, 239 - 240 + 64);
    }
    // A standing hero: both sides come up.
    g_playerVX = 0;
    int sides[2] = {};
    for (int i = 0; i < 200; ++i) {
        g_actorsAsked.clear();
        g->SpawnSister(8);
        FreeRunTimeEntries();
        sides[g_actorsAsked.at(0).side] += 1;
    }
    EXPECT_GT(sides[0], 60);
    EXPECT_GT(sides[1], 60);
}

TEST_F(BrainGirlsTest, WhileTheIceIsOnSisterTwoComesToShootInsteadOfCasting) {
    ProbeActors();
    BrainGirls* g = Controller();
    PlaceHero(2000, 300);
    g_cameraX = 700;
    g->SpawnSister(5);
    g_castleSwitch = 1;
    g->SpawnSister(5);
    g->SpawnSister(4); // the others cast as ever
    ASSERT_EQ(g_actorsAsked.size(), 3u);
    EXPECT_EQ(g_actorsAsked[0].code, OBJ_BRAIN_GIRL_SISTER_V5);
    EXPECT_EQ(g_actorsAsked[1].code, OBJ_BRAIN_GIRL_SISTER_V2);
    EXPECT_EQ(g_actorsAsked[2].code, OBJ_BRAIN_GIRL_SISTER_V4);
}

TEST_F(BrainGirlsTest, TheCastleSwitchTurnsThirtyNineCellsToIceFor300Ticks) {
    objects::MakeArea(40, 15);
    for (int c = 0; c < 40; ++c)
        for (int r = 0; r < 15; ++r) g_tileLayer[c * LAYER_ROWS + r] = u8(c % 7 == 0 ? 96 : 0);
    BrainGirls* g = Controller();
    g->spawnTicks = -100000; // no sister comes
    g_castleSwitch = 1;
    objects::Step(*g);
    EXPECT_EQ(CellsHolding(TILE_CASTLE_ICE), 39);
    EXPECT_EQ(g_tileLayer[0 * LAYER_ROWS + 11], TILE_CASTLE_ICE);
    EXPECT_EQ(g_tileLayer[39 * LAYER_ROWS + 12], TILE_CASTLE_ICE);
    EXPECT_EQ(g_tileLayer[10 * LAYER_ROWS + 11], 0); // between ledges 0 and 1
    EXPECT_EQ(Sounds(SND_ICE), 1);
    // 300 ticks: the pass that passes them ends the switch and puts the ledge tiles back.
    for (int i = 2; i < 321; ++i) objects::Step(*g);
    EXPECT_EQ(g_castleSwitch, 1);
    EXPECT_EQ(CellsHolding(TILE_CASTLE_ICE), 39);
    objects::Step(*g);
    EXPECT_EQ(g_castleSwitch, 0);
    EXPECT_EQ(CellsHolding(TILE_CASTLE_ICE), 0);
    EXPECT_EQ(CellsHolding(TILE_CASTLE_LEDGE), 39);
    EXPECT_EQ(Sounds(SND_ICE), 2);
    EXPECT_EQ(CellsHolding(96), 6 * 15 - 6); // columns 0, 7, ... 35 but their ledge cells
}

TEST_F(BrainGirlsTest, AStandingSisterAppearsArmsAfterTwelveTicksAndShootsHerShot) {
    ProbeShots();
    struct Case {
        i32 sister;
        u8 facing;
        i32 type, x, y;
        f64 vx, vy;
        i32 further;
        f64 wait;
    };
    // Her box: 20 x 48 at (192, 368); centre (202, 392).
    const Case cases[] = {
        {0, 1, SHOT_ROLLING_BOMB, 202, 384, -100, 0, 0, 90},
        {0, 0, SHOT_ROLLING_BOMB, 202, 384, 100, 0, 0, 90},
        {1, 1, SHOT_BIG_TORNADO, 184, 384, -200, 0, 0, 24},
        {1, 0, SHOT_BIG_TORNADO, 220, 384, 200, 0, 1, 24},
        {2, 1, SHOT_SNOW_CLOUD, 192, 360, 0, -500, 0, 30},
        {2, 0, SHOT_SNOW_CLOUD, 212, 360, 0, -500, 1, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sister " << c.sister << " facing " << int(c.facing));
        g_shotsAsked.clear();
        PlaceHero(c.facing ? 100 : 400, 390);
        BrainGirlSister* s = Sister(c.sister, 1 - c.facing);
        EXPECT_EQ(s->x, 192);
        EXPECT_EQ(s->y, 368);
        EXPECT_EQ(s->w, 20);
        EXPECT_EQ(s->h, 48);
        EXPECT_EQ(s->score, 2000);
        EXPECT_EQ(s->contactDamage, 0);
        EXPECT_EQ(s->armed, 0);
        objects::Step(*s, 12);
        EXPECT_EQ(s->armed, 0);
        objects::Step(*s, 2); // 13.1 ticks
        EXPECT_EQ(s->armed, 1);
        EXPECT_EQ(s->contactKind, CONTACT_ENEMY);
        EXPECT_EQ(s->contactDamage, 2);
        EXPECT_EQ(s->facing, c.facing);    // she turned to the hero
        EXPECT_EQ(StepPhase(*s), 33 - 14); // 30 ticks of phase 0
        EXPECT_EQ(StepPhase(*s), 43);      // 40 ticks, then the shot
        ASSERT_EQ(g_shotsAsked.size(), 1u);
        const ShotAsked& shot = g_shotsAsked[0];
        EXPECT_EQ(shot.type, c.type);
        EXPECT_EQ(shot.x, c.x);
        EXPECT_EQ(shot.y, c.y);
        EXPECT_EQ(shot.vx, c.vx);
        EXPECT_EQ(shot.vy, c.vy);
        EXPECT_EQ(shot.further, c.further);
        EXPECT_EQ(StepPhase(*s), int(std::floor(c.wait / TICKS_PER_PASS)) + 1);
        EXPECT_EQ(s->phase, 2);
        EXPECT_EQ(StepPhase(*s), 54); // leaving after 50 ticks
        EXPECT_EQ(StepPhase(*s), 161 - 54);
        EXPECT_EQ(g_spawnTable[SISTER_SLOT].defeated, 1);
        EXPECT_EQ(g_shotsAsked.size(), 1u);
    }
    EXPECT_EQ(objects::EffectsOf(EFFECT_WARP_3B), 2);
    EXPECT_EQ(objects::EffectsOf(EFFECT_WARP_1A), 2);
    EXPECT_EQ(objects::EffectsOf(EFFECT_WARP_2A), 2);
    EXPECT_EQ(Sounds(SND_BOOM_B), 12); // an appearance and a departure each
}

TEST_F(BrainGirlsTest, TheCastersRaiseTheRainTheWindAndTheIce) {
    ProbeShots();
    PlaceHero(100, 390);
    // Sister 0: the flash after 30 ticks, then 30 ticks, then ten fireballs 25 ticks apart in 270.
    BrainGirlSister* s = Sister(3);
    EXPECT_EQ(StepPhase(*s), 33);
    EXPECT_EQ(objects::EffectsOf(EFFECT_FLASH), 1);
    EXPECT_EQ(objects::FirstEffectOf(EFFECT_FLASH)->x, 192 - 8);
    EXPECT_EQ(StepPhase(*s), 33);
    EXPECT_EQ(StepPhase(*s), 289); // 270 ticks
    EXPECT_EQ(s->leaving, 1);
    ASSERT_EQ(ShotsAsked(SHOT_FIREBALL), 10);
    for (const ShotAsked& f : g_shotsAsked) {
        EXPECT_EQ(f.y, -8);
        EXPECT_GE(f.x, 319 - 288);
        EXPECT_LE(f.x, 319 + 288);
    }
    EXPECT_EQ(StepPhase(*s), 107); // 100 ticks, then away
    EXPECT_EQ(g_spawnTable[SISTER_SLOT].defeated, 1);

    // Sister 1 facing left: wind to the left for 360 ticks.
    s = Sister(4);
    StepPhase(*s);
    StepPhase(*s);
    EXPECT_EQ(g_sisterWind, 2u);
    EXPECT_EQ(StepPhase(*s), 385);
    EXPECT_EQ(g_sisterWind, 0u);

    // Sister 2 facing right throws the castle switch and leaves after 40 ticks.
    PlaceHero(500, 390);
    s = Sister(5);
    StepPhase(*s);
    EXPECT_EQ(s->facing, 0);
    EXPECT_EQ(g_castleSwitch, 0);
    StepPhase(*s);
    EXPECT_EQ(g_castleSwitch, 1);
    EXPECT_EQ(StepPhase(*s), 43);
}

TEST_F(BrainGirlsTest, TheSisterHitRuleKeepsHerDamageAndStopsTheWind) {
    BrainGirlSister* s = Sister(4);
    s->phase = 2;
    s->phaseTicks = 100;
    g_sisterWind = 1;
    EXPECT_EQ(s->TakeHit(5, SOURCE_ENEMY_SHOT), HIT_IGNORED);
    EXPECT_EQ(g_sisterHp[1], 6);
    EXPECT_EQ(s->TakeHit(4, SOURCE_PLAYER_SHOT), HIT_HURT); // the whole damage
    EXPECT_EQ(g_sisterHp[1], 2);
    EXPECT_EQ(s->phaseTicks, 0);
    EXPECT_EQ(s->state, SISTER_HURT);
    EXPECT_EQ(s->blinkTicks, 50);
    EXPECT_EQ(g_sisterWind, 0u);
    // During the blink: no damage and the wind blows on.
    g_sisterWind = 2;
    s->phaseTicks = 30;
    EXPECT_EQ(s->TakeHit(3, SOURCE_PLAYER_ATTACK), HIT_HURT);
    EXPECT_EQ(g_sisterHp[1], 2);
    EXPECT_EQ(s->phaseTicks, 30);
    EXPECT_EQ(g_sisterWind, 2u);
    // Hurt: away 40 ticks after the hit.
    s->phaseTicks = 0;
    EXPECT_EQ(StepPhase(*s), 43);
    EXPECT_EQ(g_spawnTable[SISTER_SLOT].defeated, 1);
    EXPECT_EQ(objects::EffectsOf(EFFECT_WARP_1A), 1);

    // She comes back as a flyer with her damage; a hit keeps her flying; two more beat her.
    BrainGirlSister* f = Sister(7, 1, SISTER_SLOT + 1);
    const u32 score = g_score;
    EXPECT_EQ(f->TakeHit(1, SOURCE_PLAYER_SHOT), HIT_HURT);
    EXPECT_EQ(f->state, SISTER_FLYER);
    EXPECT_EQ(f->blinkTicks, 50);
    f->blinkTicks = 0;
    EXPECT_EQ(f->TakeHit(1, SOURCE_PLAYER_SHOT), HIT_DESTROYED);
    EXPECT_EQ(f->state, SISTER_BEATEN);
    EXPECT_EQ(f->contactKind, CONTACT_NONE);
    EXPECT_EQ(f->contactDamage, 0);
    EXPECT_EQ(f->vx, 0);
    EXPECT_EQ(g_sisterDefeated[1], 1);
    EXPECT_EQ(g_score, score + 2000);
    EXPECT_EQ(f->TakeHit(1, SOURCE_PLAYER_SHOT), HIT_IGNORED);
    EXPECT_EQ(g_score, score + 2000);
    // A flyer's timer ran since she came: with 120 ticks gone she leaves with a puff at once.
    f->phaseTicks = 121;
    objects::Step(*f);
    EXPECT_EQ(g_spawnTable[SISTER_SLOT + 1].defeated, 1);
    EXPECT_EQ(objects::EffectsOf(EFFECT_PUFF), 1);
    EXPECT_EQ(Sounds(SND_BURST_D), 1);
}

TEST_F(BrainGirlsTest, ABeatenStandingSisterHoldsHerPoseFor120Ticks) {
    BrainGirlSister* s = Sister(0);
    g_sisterHp[0] = 1;
    EXPECT_EQ(s->TakeHit(1, SOURCE_PLAYER_ATTACK), HIT_DESTROYED);
    EXPECT_EQ(s->phaseTicks, 0);
    EXPECT_EQ(StepPhase(*s), 129); // 120 ticks
    EXPECT_EQ(objects::EffectsOf(EFFECT_PUFF), 1);
}

TEST_F(BrainGirlsTest, AFlyerCrossesTheViewDroppingEvery50TicksInsideIt) {
    ProbeActors();
    PlaceHero(600, 300);
    BrainGirlSister* f = Sister(8, 0);
    EXPECT_EQ(f->w, 28);
    EXPECT_EQ(f->armed, 1);
    EXPECT_EQ(f->contactDamage, 2);
    EXPECT_EQ(f->vx, 320);
    EXPECT_EQ(f->vy, 130);
    const auto drops = [] { return int(g_actorsAsked.size()) + objects::DroppedItems(); };
    objects::Step(*f, 32);
    EXPECT_EQ(drops(), 0);
    objects::Step(*f); // 30 ticks
    EXPECT_EQ(drops(), 1);
    for (const ActorAsked& a : g_actorsAsked) {
        EXPECT_EQ(a.code, OBJ_SUMMONED_LITTLE_DOLL_V5);
        EXPECT_EQ(a.side, 0);
    }
    EXPECT_EQ(Sounds(SND_RPG_05), 1);
    EXPECT_EQ(objects::EffectsOf(EFFECT_PUFF), 1);
    EXPECT_EQ(f->summonTicks, 0);
    // The next one 50 ticks later.
    objects::Step(*f, 53);
    EXPECT_EQ(drops(), 1);
    objects::Step(*f);
    EXPECT_EQ(drops(), 2);
    // She dips, then climbs at 200 px/s at most.
    objects::Step(*f, 200);
    EXPECT_EQ(f->vy, -200);
    // Above the view's top (y -1 with the camera at 239) she keeps her summons.
    f->x = f->prevX = 300;
    f->vx = f->vy = 0;
    f->y = f->prevY = -40; // centre -16
    f->summonTicks = 51;
    const int before = drops();
    objects::Step(*f);
    EXPECT_EQ(drops(), before);
    f->y = f->prevY = -20; // centre 4
    objects::Step(*f);
    EXPECT_EQ(drops(), before + 1);
}

TEST_F(BrainGirlsTest, TheDropsOfAFlightAreHeartsOneTimeInTen) {
    ProbeActors();
    PlaceHero(600, 300);
    BrainGirlSister* f = Sister(6, 0);
    int hearts = 0, drops = 0;
    for (int i = 0; i < 3000; ++i) {
        f->x = f->prevX = 300;
        f->y = f->prevY = 200;
        f->summonTicks = 51;
        objects::Step(*f);
        ++drops;
        hearts += objects::DroppedItems();
        DeleteAllPickups();
        FreeRunTimeEntries();
    }
    EXPECT_NEAR(hearts / f64(drops), 0.1, 0.02);
}

TEST_F(BrainGirlsTest, AllThreeBeatenTheBackdropFlickersAndTheStageIsCleared) {
    BrainGirls* g = Controller();
    g_stage = 34;
    g_highestStage = 33;
    g_backdropKind = 22;
    g_sisterWind = 1;
    g_castleSwitch = 1;
    g_sisterDefeated[0] = g_sisterDefeated[1] = 1;
    objects::Step(*g);
    EXPECT_EQ(g_bossDefeated, 0);
    g_sisterDefeated[2] = 1;
    g_sysRecord.Clear();
    objects::Step(*g);
    EXPECT_EQ(g_bossDefeated, 1);
    EXPECT_EQ(g->boss.beaten, 1);
    EXPECT_EQ(g_sisterWind, 0u);
    EXPECT_EQ(g_castleSwitch, 0);
    // Phase 0: each blast flips the backdrop between 22 and 15.
    int flips = 0;
    u32 last = g_backdropKind;
    int passes = 1;
    while (g->boss.defeatPhase == 0 && passes < 1000) {
        objects::Step(*g);
        ++passes;
        if (g_backdropKind != last) ++flips;
        last = g_backdropKind;
    }
    EXPECT_EQ(passes, 257);
    EXPECT_EQ(Sounds(SND_JET3), 23);
    EXPECT_EQ(flips, 23); // the 23rd flip is the phase change to 15 from 22
    EXPECT_EQ(g_backdropKind, 15u);
    EXPECT_EQ(Sounds(SND_WIND1), 1);
    EXPECT_EQ(Sounds(SND_GUN_C), 0);
    EXPECT_EQ(g_currentMusic, u32(MUSIC_NONE));
    // Phase 1: 80 ticks, then the clear.
    while (!g_stageCleared && passes < 1000) {
        objects::Step(*g);
        ++passes;
    }
    EXPECT_EQ(passes, 257 + 86);
    EXPECT_EQ(g_currentMusic, u32(MUSIC_VICTORY));
    EXPECT_EQ(g_highestStage, 34u);
    EXPECT_EQ(g_stage, 35u);
    EXPECT_EQ(g_backdropKind, 15u);
}

class BrainGirlsDrawTest : public BrainGirlsTest {
  protected:
    static std::vector<Blit> Drawn(Actor& a) {
        g_sysRecord.Clear();
        a.Draw();
        return DrawnBlits({PIC_CHARSET_27});
    }
};

TEST_F(BrainGirlsDrawTest, EachStateShowsItsFrame) {
    BrainGirlSister* s = Sister(1, 1);
    EXPECT_TRUE(Drawn(*s).empty()); // not armed yet
    s->armed = 1;
    struct Case {
        i32 state, phase;
        u8 leaving, facing;
        f64 anim, phaseTicks;
        i32 left, top;
    };
    const Case cases[] = {
        {SISTER_SHOOTER, 0, 0, 1, 0, 0, 96, 0},     {SISTER_SHOOTER, 0, 0, 0, 0, 0, 144, 0},
        {SISTER_SHOOTER, 1, 0, 1, 2, 0, 96, 160},   {SISTER_SHOOTER, 1, 0, 1, 5, 0, 96, 240},
        {SISTER_CASTER, 1, 0, 1, 5, 0, 96, 160},    {SISTER_CASTER, 2, 0, 1, 1, 0, 96, 320},
        {SISTER_SHOOTER, 2, 0, 1, 6, 0, 96, 400},   {SISTER_SHOOTER, 2, 1, 1, 6, 0, 96, 0},
        {SISTER_HURT, 0, 0, 1, 0, 0, 96, 80},       {SISTER_BEATEN, 0, 0, 1, 0, 1, 96, 80},
        {SISTER_BEATEN, 0, 0, 1, 0, 2.5, 288, 400}, {SISTER_BEATEN, 0, 0, 0, 0, 3, 336, 400},
    };
    for (const Case& c : cases) {
        s->state = c.state;
        s->phase = c.phase;
        s->leaving = c.leaving;
        s->facing = c.facing;
        s->animTicks = c.anim;
        s->phaseTicks = c.phaseTicks;
        const std::vector<Blit> blits = Drawn(*s);
        ASSERT_EQ(blits.size(), 1u);
        EXPECT_EQ(blits[0], (Blit{PIC_CHARSET_27, c.left, c.top, 48, 80, 192 - 14, 368 - 31}))
            << "state " << c.state << " phase " << c.phase;
    }
    // The blink hides her two ticks in four.
    s->state = SISTER_HURT;
    s->blinkTicks = 9;
    EXPECT_TRUE(Drawn(*s).empty());
    s->blinkTicks = 10;
    EXPECT_EQ(Drawn(*s).size(), 1u);
}

TEST_F(BrainGirlsDrawTest, AFlyerIsDrawnOverHerCloud) {
    BrainGirlSister* f = Sister(2, 1);
    f->state = SISTER_FLYER; // the frames follow her corner only
    f->armed = 1;
    f->phaseTicks = 6;
    std::vector<Blit> blits = Drawn(*f);
    ASSERT_EQ(blits.size(), 2u);
    EXPECT_EQ(blits[0], (Blit{PIC_CHARSET_27, 384, 0, 64, 32, 192 - 14, 368 + 25}));
    EXPECT_EQ(blits[1], (Blit{PIC_CHARSET_27, 336, 256, 48, 64, 192 - 6, 368 - 7}));
    f->facing = 0;
    f->phaseTicks = 2;
    blits = Drawn(*f);
    ASSERT_EQ(blits.size(), 2u);
    EXPECT_EQ(blits[0], (Blit{PIC_CHARSET_27, 384, 32, 64, 32, 192 - 22, 368 + 25}));
    EXPECT_EQ(blits[1], (Blit{PIC_CHARSET_27, 288, 320, 48, 64, 192 - 14, 368 - 7}));
}

} // namespace
