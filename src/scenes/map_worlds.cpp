/*
 * Answers lookups on the world table and the stage names without keeping any state. Stage numbers
 * count from 1 and are checked here, while WorldLastStage indexes the table with its row
 * unchecked, so that row must be 0..7.
 */
#include "scenes/map_worlds.h"

namespace {

constexpr const char* STAGE_NAMES[MAP_LAST_STAGE] = {
    "1-1:はじまりの墓場",   "1-2:墓場の地下",       "1-3:小高い丘へ",       "1-4:墓場の城",
    "2-1:大草原を行く",     "2-2:落石注意！",       "2-3:猿の山",           "2-4:山腹の洞窟",
    "2-5:夕日のスナイパー", "2-6:山頂の城",         "3-1:溶岩洞窟",         "3-2:分岐路",
    "3-3:地底の山",         "3-4:掘り進め！",       "3-5:トゲだらけの城",   "4-1:逆さの大地",
    "4-2:ファンシーゾーン", "4-3:時速リフト",       "4-4:積み木の橋",       "4-5:スカイダイブ！",
    "4-6:小人の館",         "4-7:惑わしの城",       "5-1:冬の使者",         "5-2:氷の山",
    "5-3:雲の上",           "5-4:空の彼方へ",       "5-5:氷の城",           "6-1:浮遊城潜入",
    "6-2:機械回廊",         "6-3:空中戦",           "6-4:逃げろ！",         "6-5:逆スカイダイブ！",
    "6-6:無限ループ",       "6-7:浮遊城制御部",     "7-1:帰って来た故郷",   "7-2:険しい断崖",
    "7-3:試練の洞窟",       "7-4:大迷宮",           "7-5:魔の谷",           "7-6:城門前の攻防",
    "7-7:ヌボ城",           "7-8:ラストバトル！",   "G-1:Ｇの聖地入り口",   "G-2:人形大バーゲン祭",
    "G-3:地底の超特急",     "G-4:夕焼けの塔",       "G-5:もう１つの始まり", "G-6:機械要塞",
    "G-7:聖地のてっぺん",   "G-8:果て無きＧへの夢",
};

} // namespace

MapPlace StageMapPlace(u32 stage) {
    if (stage < 1 || stage > MAP_LAST_STAGE) return {0, 0};
    // Searching from the last row down finds the world that begins at or before the stage; row 0
    // begins at stage 1, so the loop ends in range. Stage 7 stops at row 1, column 7 - 5 = 2.
    i32 row = MAP_WORLD_COUNT - 1;
    while (stage < g_mapWorlds[row].firstStage) --row;
    return {row, i32(stage - g_mapWorlds[row].firstStage)};
}

u32 WorldLastStage(i32 row) {
    return g_mapWorlds[row].firstStage + g_mapWorlds[row].stageCount - 1;
}

f64 WorldRowScroll(i32 row) {
    return -224.0 * row;
}

const char* StageName(u32 stage) {
    if (stage < 1 || stage > MAP_LAST_STAGE) return nullptr;
    return STAGE_NAMES[stage - 1];
}
