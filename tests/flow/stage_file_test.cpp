// The stage file reader: the layers, the object layer's tables, and files outside the format.
#include <gtest/gtest.h>

#include <string>

#include "flow/markers.h"
#include "flow/stage_file.h"
#include "flow_fixture.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "sys/headless.h"
#include "world/pickup_list.h"
#include "world/spawn_table.h"
#include "world/test_objects.h"
#include "world/tile_layer.h"

namespace {

u8 TileAt(int c, int r) {
    return g_tileLayer[c * LAYER_ROWS + r];
}
u8 FrontAt(int c, int r) {
    return g_frontLayer[c * LAYER_ROWS + r];
}

void Read(const std::string& text) {
    ReadStageText(text.data(), text.size());
}

// The area of width 3 and height 2 of the worked example.
const std::string EXAMPLE = "3,2,\n"
                            "1,2,3,\n"
                            "4,5,6,\n"
                            "\n"
                            "0,0,0,\n"
                            "0,0,0,\n"
                            "\n"
                            "0,226,0,\n"
                            "0,0,5,\n";

std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

void ExpectExampleRead() {
    EXPECT_EQ(g_mapWidth, 3u);
    EXPECT_EQ(g_mapHeight, 2u);
    const u8 tiles[2][3] = {{1, 2, 3}, {4, 5, 6}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(TileAt(c, r), tiles[r][c]) << c << "," << r;
    for (int i = 0; i < MARKER_COUNT; ++i) EXPECT_EQ(g_markers[i].present, i == 2 ? 1 : 0) << i;
    EXPECT_EQ(g_markers[2].x, 32);
    EXPECT_EQ(g_markers[2].y, 0);
    EXPECT_EQ(g_spawnTable[0].code, 5);
    EXPECT_EQ(g_spawnTable[0].x, 64);
    EXPECT_EQ(g_spawnTable[0].y, 32);
    EXPECT_EQ(g_spawnTable[1].code, 0);
    EXPECT_EQ(g_pickupList[0].code, 0);
}

TEST(StageFile, WorkedExampleGivesTheTilesAMarkerAndOneActor) {
    Read(EXAMPLE);
    ExpectExampleRead();
}

TEST(StageFile, CarriageReturnsBeforeLineFeedsAreDropped) {
    std::string crlf;
    for (char c : EXAMPLE) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    Read(crlf);
    ExpectExampleRead();
}

TEST(StageFile, LoadStageFileReadsTheAreaFileOfTheProgramFolder) {
    const std::string folder = flow_fixture::MakeDataFolder("stage-file-load");
    flow_fixture::WriteText(folder + "StageData/MAP03_12.vrk", EXAMPLE);
    LoadStageFile(3, 12);
    ExpectExampleRead();
    EXPECT_EQ(g_quitRequested, 0);
}

TEST(StageFile, MissingFileIsReportedWithItsPathAndEndsTheGame) {
    const std::string folder = flow_fixture::MakeDataFolder("stage-file-missing");
    SysHeadlessClearMessageBoxes();
    g_mapWidth = 7;
    LoadStageFile(4, 2);
    EXPECT_EQ(g_quitRequested, 1);
    ASSERT_EQ(SysHeadlessMessageBoxCount(), 1);
    const std::string text = SysHeadlessMessageBoxText(0);
    EXPECT_NE(text.find(folder + "StageData/MAP04_02.vrk"), std::string::npos) << text;
    EXPECT_NE(text.find("No such file"), std::string::npos) << text;
    EXPECT_EQ(g_mapWidth, 7u); // nothing was read
}

struct HeaderCase {
    const char* header;
    u32 previousWidth, previousHeight;
    u32 width, height;
};

TEST(StageFile, HeaderSizesAreClampedIntoTheGrid) {
    const std::string huge = Repeat("9", 200) + ",";
    const HeaderCase cases[] = {
        {"3,2,", 0, 0, 3, 2},
        {"0,0,", 20, 20, 1, 1},
        {"-4,-9,", 20, 20, 1, 1},
        {"600,600,", 20, 20, 500, 500},
        {"500,500,", 20, 20, 500, 500},
        {"3,2,9,", 20, 20, 3, 9}, // each further value replaces the height
        {"3,", 20, 7, 3, 7},      // no height: the previous area's
        {"3,", 0, 0, 3, 1},       // no height and no previous area
        {"3,2", 20, 7, 3, 7},     // the height is no value without its comma
        {"", 20, 7, 20, 7},       // no values at all
        {"", 0, 0, 1, 1},
        {huge.c_str(), 20, 20, 500, 20},
    };
    for (const HeaderCase& c : cases) {
        g_mapWidth = c.previousWidth;
        g_mapHeight = c.previousHeight;
        Read(std::string(c.header) + "\n");
        EXPECT_EQ(g_mapWidth, c.width) << "'" << c.header << "'";
        EXPECT_EQ(g_mapHeight, c.height) << "'" << c.header << "'";
    }
}

TEST(StageFile, AnEmptyFileKeepsThePreviousSize) {
    g_mapWidth = 30;
    g_mapHeight = 0;
    Read("");
    EXPECT_EQ(g_mapWidth, 30u);
    EXPECT_EQ(g_mapHeight, 1u);
}

TEST(StageFile, ValuesReadLikeAtoiAndStoreModulo256) {
    // 300 stores 44, -1 stores 255, a value that is no number 0; a run with digits after a blank
    // or a sign reads them, digits stop at the first other character.
    Read("6,1,\n300,-1,x, 7,+8q9,12 3,\n");
    const u8 expected[] = {44, 255, 0, 7, 8, 12};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(TileAt(c, 0), expected[c]) << c;
}

TEST(StageFile, TwoHundredDigitValuesSaturate) {
    // Saturating at the limits of i32: 2147483647 stores 255, -2147483648 stores 0. A wrapping
    // conversion would store whatever the low bits of the digits came to.
    Read("2,1,\n" + Repeat("9", 200) + ",-" + Repeat("9", 200) + ",\n");
    EXPECT_EQ(TileAt(0, 0), 255);
    EXPECT_EQ(TileAt(1, 0), 0);
}

TEST(StageFile, TenThousandCharacterLineIsOneRowAndStoresItsFirst500Values) {
    // 5000 values of two characters: one row, so the next line is still row 1 and nothing shifts.
    Read("500,2,\n" + Repeat("7,", 5000) + "\n8,\n\n9,\n");
    EXPECT_EQ(TileAt(0, 0), 7);
    EXPECT_EQ(TileAt(499, 0), 7);
    EXPECT_EQ(TileAt(0, 1), 8);
    EXPECT_EQ(TileAt(1, 1), 0);
    EXPECT_EQ(FrontAt(0, 0), 9);
    EXPECT_EQ(FrontAt(1, 0), 0);
}

TEST(StageFile, RowsOfA600ColumnLineStopAtColumn499) {
    Read("600,1,\n" + Repeat("3,", 600) + "\n\n\n\n" + Repeat("230,", 600) + "\n");
    EXPECT_EQ(g_mapWidth, 500u);
    EXPECT_EQ(TileAt(499, 0), 3);
    // Column 499 of the object layer holds the last marker cell; nothing beyond it was taken.
    EXPECT_EQ(g_markers[6].present, 1);
    EXPECT_EQ(g_markers[6].x, 499 * 32);
}

TEST(StageFile, TruncatedFileKeepsWhatItGave) {
    // Cut in the middle of the object layer's first row.
    const std::string cut = EXAMPLE.substr(0, EXAMPLE.find("226,") + 4);
    Read(cut);
    EXPECT_EQ(TileAt(2, 1), 6);
    EXPECT_EQ(g_markers[2].present, 1);
    EXPECT_EQ(g_spawnTable[0].code, 0);
    // Cut in the middle of a value of the tile layer: the value without its comma is no value.
    Read("3,2,\n1,2,3,\n4,5");
    EXPECT_EQ(TileAt(0, 1), 4);
    EXPECT_EQ(TileAt(1, 1), 0);
    EXPECT_EQ(g_markers[2].present, 0);
}

TEST(StageFile, ShortRowsLeaveNoTilesOfThePreviousArea) {
    Read("3,2,\n1,2,3,\n4,5,6,\n\n7,7,7,\n7,7,7,\n");
    Read("3,2,\n1,\n\n\n");
    EXPECT_EQ(TileAt(0, 0), 1);
    EXPECT_EQ(TileAt(1, 0), 0);
    EXPECT_EQ(TileAt(2, 1), 0);
    EXPECT_EQ(FrontAt(0, 0), 0);
}

TEST(StageFile, LinesAfterTheLastSeparatorOverwriteTheObjectLayer) {
    // Rows 0 and 1 of the object layer, a separator, then row 0 again with the marker moved.
    Read("3,2,\n\n\n\n\n\n\n227,0,0,\n0,0,0,\n\n0,0,227,\n");
    EXPECT_EQ(g_markers[3].present, 1);
    EXPECT_EQ(g_markers[3].x, 64);
    EXPECT_EQ(g_markers[3].y, 0);
}

TEST(StageFile, LastMarkerCellInColumnOrderWins) {
    // Marker 6 at (0, 1) and (1, 0): the further right wins. Marker 7 at (2, 0) and (2, 1): the
    // lower one wins within a column.
    Read("3,2,\n\n\n\n\n\n\n0,230,231,\n230,0,231,\n");
    EXPECT_EQ(g_markers[6].x, 32);
    EXPECT_EQ(g_markers[6].y, 0);
    EXPECT_EQ(g_markers[7].x, 64);
    EXPECT_EQ(g_markers[7].y, 32);
}

TEST(StageFile, The101stActorAndThe301stItemAreIgnored) {
    Read("301,2,\n\n\n\n\n\n\n" + Repeat("1,", 101) + "\n" + Repeat("192,", 301) + "\n");
    // Scanned column by column: the actors of row 0 come first in columns 0..100, the item of
    // row 1 after each; entry 99 is column 99, and column 100's actor is the 101st.
    EXPECT_EQ(g_spawnTable[99].code, 1);
    EXPECT_EQ(g_spawnTable[99].x, 99 * 32);
    EXPECT_EQ(g_spawnTable[100].code, 0); // not in a run-time entry either
    EXPECT_EQ(g_pickupList[299].code, 192);
    EXPECT_EQ(g_pickupList[299].column, 299);
    EXPECT_EQ(g_pickupList[299].row, 1);
    EXPECT_EQ(g_pickupList[300].code, 0);
}

TEST(StageFile, LiveObjectsAreDeletedBeforeTheTablesAreCleared) {
    using flow_fixture::CountedActor;
    using flow_fixture::CountedPickup;
    g_spawnTable[3] = SpawnEntry{21, 96, 64, 1, 1, new CountedActor};
    g_spawnTable[120] = SpawnEntry{48, 0, 0, 1, 0, new CountedActor};
    g_pickupList[310] = PickupEntry{195, 0, 0, new CountedPickup};
    Read(EXAMPLE);
    EXPECT_EQ(CountedActor::alive, 0);
    EXPECT_EQ(CountedPickup::alive, 0);
    EXPECT_EQ(g_spawnTable[120].code, 0);
    EXPECT_EQ(g_spawnTable[120].active, 0);
    EXPECT_EQ(g_pickupList[310].code, 0);
    EXPECT_EQ(g_spawnTable[3].defeated, 1); // the defeated flag keeps its value
}

TEST(StageFile, ItemsNearTheHeroAreCreatedAtTheirCellCentre) {
    // A heart in the hero's cell (5, 2) and one 32 columns further right.
    g_playerX = 5 * 32;
    g_playerY = 2 * 32;
    g_playerWidth = 28;
    g_playerHeight = 45;
    objects::UseTestItem(OBJ_HEART);
    std::string objects;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 40; ++c) objects += (r == 2 && (c == 5 || c == 37)) ? "195," : "0,";
        objects += "\n";
    }
    Read("40,3,\n\n\n\n\n\n\n\n\n" + objects);
    ASSERT_NE(g_pickupList[0].object, nullptr);
    const Pickup* heart = g_pickupList[0].object;
    EXPECT_EQ(heart->x + heart->w / 2, 5 * 32 + 16);
    EXPECT_EQ(heart->y + heart->h / 2, 2 * 32 + 16);
    EXPECT_EQ(g_pickupList[1].column, 37);
    EXPECT_EQ(g_pickupList[1].object, nullptr);
}

} // namespace
