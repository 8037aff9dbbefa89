// The rules every boss shares: the hit rule and its blink, the defeat sequence's timing, the clear
// step's progress, the defeat pillar, and what a beaten boss changes in the stage.
#include "bosses/boss_protocol.h"

#include "boss_fixture.h"
#include "bosses/giant_jelly.h"
#include "platform/asset_manifest.h"

using namespace bosses;

namespace {

constexpr int SLOT = 5;

class BossProtocol : public BossTest {
  protected:
    GiantJelly* jelly = nullptr;
    void SetUp() override {
        BossTest::SetUp();
        jelly = objects::Place(SLOT, new GiantJelly(6 * 32, 12 * 32, CONTACT_ENEMY, SLOT, 1));
        g_score = 1000;
    }
};

TEST_F(BossProtocol, HitTakesAtMostTwoPointsOutsideTheBlinkAndStartsIt) {
    struct Case {
        i32 damage;
        i32 hpAfter;
    };
    for (const Case c : {Case{1, 14}, Case{2, 13}, Case{5, 13}, Case{0, 15}}) {
        SCOPED_TRACE(c.damage);
        jelly->hp = 15;
        jelly->boss.blinkTicks = 0;
        EXPECT_EQ(jelly->TakeHit(c.damage, SOURCE_PLAYER_SHOT), HIT_HURT);
        EXPECT_EQ(jelly->hp, c.hpAfter);
        EXPECT_EQ(jelly->boss.blinkTicks, GIANT_JELLY_BLINK_TICKS); // a hit of 0 starts it too
    }
}

TEST_F(BossProtocol, HitDuringTheBlinkHurtsButTakesNothingAndLeavesTheBlink) {
    EXPECT_EQ(jelly->TakeHit(1, SOURCE_PLAYER_ATTACK), HIT_HURT);
    objects::Step(*jelly, 4);
    const f64 blink = jelly->boss.blinkTicks;
    EXPECT_DOUBLE_EQ(blink, 30 - 4 * TICKS_PER_PASS);
    EXPECT_EQ(jelly->TakeHit(2, SOURCE_PLAYER_SHOT), HIT_HURT);
    EXPECT_EQ(jelly->hp, 14);
    EXPECT_EQ(jelly->boss.blinkTicks, blink);
}

TEST_F(BossProtocol, CreaturesShotsNeverHurtABoss) {
    EXPECT_EQ(jelly->TakeHit(2, SOURCE_ENEMY_SHOT), HIT_IGNORED);
    EXPECT_EQ(jelly->hp, 15);
    EXPECT_EQ(jelly->boss.blinkTicks, 0);
}

TEST_F(BossProtocol, TheLastHitBeatsItOnceAndEveryLaterHitIsIgnored) {
    jelly->hp = 2;
    EXPECT_EQ(jelly->TakeHit(9, SOURCE_PLAYER_ATTACK), HIT_DESTROYED);
    EXPECT_EQ(jelly->boss.beaten, 1);
    EXPECT_EQ(g_score, 1000u + 5000u);
    EXPECT_EQ(g_bossDefeated, 1);
    EXPECT_EQ(jelly->contactDamage, 0);
    EXPECT_EQ(jelly->contactKind, CONTACT_NONE);
    for (HitSource s : {SOURCE_PLAYER_SHOT, SOURCE_PLAYER_ATTACK, SOURCE_ENEMY_SHOT})
        EXPECT_EQ(jelly->TakeHit(2, s), HIT_IGNORED);
    EXPECT_EQ(g_score, 6000u); // the points come once
}

TEST_F(BossProtocol, TheBlinkCountsDownToZeroAndHidesTwoTicksOfFour) {
    jelly->TakeHit(1, SOURCE_PLAYER_SHOT);
    // 30 ticks at 0.9375 a pass: 32 passes leave 0.
    objects::Step(*jelly, 31);
    EXPECT_GT(jelly->boss.blinkTicks, 0);
    objects::Step(*jelly);
    EXPECT_EQ(jelly->boss.blinkTicks, 0);

    BossState b;
    for (const auto& [ticks, hidden] : {std::pair{0.0, false},
                                        {1.5, true},
                                        {2.5, false},
                                        {3.9, false},
                                        {4.2, true},
                                        {29.0, true},
                                        {30.0, false}}) {
        b.blinkTicks = ticks;
        EXPECT_EQ(BossBlinkHidden(b), hidden) << ticks;
    }
}

TEST_F(BossProtocol, DefeatBlastsFourSecondsThenSilenceThenTheClear) {
    PlayMusic(MUSIC_BOSS1);
    g_stage = 4;
    g_highestStage = 3;
    jelly->hp = 1;
    jelly->TakeHit(1, SOURCE_PLAYER_SHOT);
    const f64 x = jelly->x, y = jelly->y;
    g_sysRecord.Clear();
    // Phase 0 grows by 30 a second: 120 is passed on pass 257; a blast each 11 passes before it.
    objects::Step(*jelly, 256);
    EXPECT_EQ(jelly->boss.defeatPhase, 0);
    EXPECT_EQ(Sounds(SND_JET3), 23);
    EXPECT_EQ(g_currentMusic, u32(MUSIC_BOSS1));
    objects::Step(*jelly);
    EXPECT_EQ(jelly->boss.defeatPhase, 1);
    EXPECT_EQ(jelly->boss.defeatTicks, 0);
    EXPECT_EQ(Sounds(SND_GUN_C), 1);
    EXPECT_EQ(g_currentMusic, u32(MUSIC_NONE));
    // Phase 1: 150 ticks, passed on pass 161.
    objects::Step(*jelly, 160);
    EXPECT_EQ(g_stageCleared, 0);
    objects::Step(*jelly);
    EXPECT_EQ(g_stageCleared, 1);
    EXPECT_EQ(g_clearTicks, 0);
    EXPECT_EQ(g_currentMusic, u32(MUSIC_VICTORY));
    EXPECT_EQ(g_highestStage, 4u);
    EXPECT_EQ(g_stage, 5u);
    // The boss never moved, and the step came once.
    EXPECT_EQ(jelly->x, x);
    EXPECT_EQ(jelly->y, y);
    g_stage = 4;
    g_highestStage = 3;
    objects::Step(*jelly, 10);
    EXPECT_EQ(g_stage, 4u);
    EXPECT_EQ(g_spawnTable[SLOT].defeated, 0); // it stays until the stage is left
}

TEST_F(BossProtocol, ClearStepAdvancesTheProgressOnAFirstClearOnly) {
    struct Case {
        u32 stage, highest, stageAfter, highestAfter;
    };
    const Case cases[] = {
        {4, 3, 5, 4},     // first clear
        {10, 3, 11, 10},  // cleared out of order: still the first time
        {4, 10, 4, 10},   // a replay
        {4, 4, 4, 4},     // the stage just cleared
        {42, 41, 42, 42}, // the map stays at 42
        {50, 49, 50, 50}, // the last stage
        {49, 48, 50, 49},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " highest " << c.highest);
        PlayMusic(MUSIC_NONE);
        g_stageCleared = 0;
        g_clearTicks = 12;
        g_stage = c.stage;
        g_highestStage = c.highest;
        BossClearStep();
        EXPECT_EQ(g_stage, c.stageAfter);
        EXPECT_EQ(g_highestStage, c.highestAfter);
        EXPECT_EQ(g_stageCleared, 1);
        EXPECT_EQ(g_clearTicks, 0);
        EXPECT_EQ(g_currentMusic, u32(MUSIC_VICTORY));
    }
    PlayMusic(MUSIC_NONE);
    BossClearStep(false);
    EXPECT_EQ(g_currentMusic, u32(MUSIC_NONE));
}

TEST_F(BossProtocol, PillarOpensStandsAndClosesWithinEightyTicks) {
    const SysSurface* sheet = g_pictures[PIC_CHARSET_20].surface;
    struct Case {
        f64 t;
        int blits;
        SysRect first; // the first row's left part (or whole strip)
        int firstX;
        SysRect second;
        int secondX;
    };
    // Centre 200.5, rows from y 100 (the camera makes world and screen agree).
    const Case cases[] = {
        {0, 6, {384, 192, 387, 224}, 197, {477, 192, 480, 224}, 199},  // s 0
        {5, 6, {384, 192, 409, 224}, 175, {454, 192, 480, 224}, 199},  // s 22.5
        {15, 3, {384, 192, 480, 224}, 152, {384, 192, 480, 224}, 152}, // the whole strip
        {50, 6, {384, 192, 409, 224}, 175, {454, 192, 480, 224}, 199}, // s 22.5 again, closing
        {80, 0, {}, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        g_sysRecord.Clear();
        DrawDefeatPillar(200.5, 100, 3, c.t);
        ASSERT_EQ(int(g_sysRecord.blits.size()), c.blits);
        if (c.blits == 0) continue;
        const SysBlitRecord& a = g_sysRecord.blits[0];
        const SysBlitRecord& b = g_sysRecord.blits[1];
        EXPECT_EQ(a.src, sheet);
        EXPECT_EQ(a.rect.left, c.first.left);
        EXPECT_EQ(a.rect.right, c.first.right);
        EXPECT_EQ(a.rect.top, 192);
        EXPECT_EQ(a.rect.bottom, 224);
        EXPECT_EQ(a.x, c.firstX);
        EXPECT_EQ(a.y, 100);
        EXPECT_EQ(b.rect.left, c.second.left);
        EXPECT_EQ(b.rect.right, c.second.right);
        EXPECT_EQ(b.x, c.secondX);
        EXPECT_EQ(g_sysRecord.blits.back().y, 164); // the third row
    }
}

TEST_F(BossProtocol, BeatenBossOutlivesTheFarSweepUntilTheStageIsLeft) {
    g_spawnTable[SLOT].code = 161;
    auto* other = objects::Place(SLOT + 1, new GiantJelly(6 * 32, 12 * 32, CONTACT_ENEMY, SLOT + 1, 1));
    g_spawnTable[SLOT + 1].code = 161;
    (void)other;
    jelly->hp = 1;
    jelly->TakeHit(1, SOURCE_PLAYER_SHOT);
    g_cameraX = 319 + 2000; // far to the right
    UpdateSpawnTable();
    EXPECT_EQ(g_spawnTable[SLOT].object, jelly);
    EXPECT_EQ(g_spawnTable[SLOT + 1].object, nullptr); // an unbeaten boss goes like any actor
    ResetStageState();
    EXPECT_EQ(g_defeatedBossSlot, -1);
    EXPECT_EQ(g_bossDefeated, 0);
}

} // namespace
