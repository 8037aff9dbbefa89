// The encyclopedia's entries against the design: rows, line counts, positions and quoted texts.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "view/encyclopedia_table.h"

namespace {

// Holds the encyclopedia's table to literal expectations: the order and lookup of its forms, line
// counts and heights, texts, names, pictures and line widths. The tests only read the table,
// directly or through FindEncyclopediaEntry, so they may run in any order. DrawnYs turns an
// entry's lines into heights on the page and Steps builds the same run without gaps, so comparing
// the two checks the count and the spacing at once. Characters measures a line's width in
// characters, since the Japanese texts take several bytes for each.
int Characters(const char* text) {
    int n = 0;
    // A UTF-8 continuation byte has the top bits 10, so the mask yields 0x80 and it adds nothing:
    // "ピコ" is six bytes but counts as 2.
    for (const char* p = text; *p; ++p) n += (static_cast<unsigned char>(*p) & 0xC0) != 0x80;
    return n;
}

// The lines that draw something, and their ys.
std::vector<int> DrawnYs(const char* const* lines, int count) {
    std::vector<int> ys;
    for (int k = 0; k < count; ++k)
        if (lines[k][0]) ys.push_back(170 + 18 * k);
    return ys;
}

// Three lines give 170, 188, 206; a count of 0 gives an empty list, which matches an entry without
// alternative text.
std::vector<int> Steps(int count) {
    std::vector<int> ys;
    for (int k = 0; k < count; ++k) ys.push_back(170 + 18 * k);
    return ys;
}

TEST(EncyclopediaTable, HoldsThirtyFiveEntriesInFormOrder) {
    // Forms 0 to 25 make 26 entries and forms 31 to 39 make 9, together 35.
    ASSERT_EQ(std::size(g_encyclopediaEntries), 35u);
    std::vector<u32> forms;
    for (const EncyclopediaEntry& e : g_encyclopediaEntries) forms.push_back(e.form);
    std::vector<u32> expected;
    for (u32 f = 0; f <= 25; ++f) expected.push_back(f);
    for (u32 f = 31; f <= 39; ++f) expected.push_back(f);
    EXPECT_EQ(forms, expected);
    // Both the gap between the two runs of forms and the values past 39 must give null.
    for (u32 f : {26u, 27u, 28u, 29u, 30u, 40u, 255u}) EXPECT_EQ(FindEncyclopediaEntry(f), nullptr) << f;
    // Forms 0 to 25 fill indices 0 to 25, then 31 and 32 take 26 and 27, so form 33 is at 28.
    // Comparing addresses shows that the lookup returns the table's own element.
    EXPECT_EQ(FindEncyclopediaEntry(33), &g_encyclopediaEntries[28]);
}

TEST(EncyclopediaTable, LineCountsAndAbilitiesFollowTheDesign) {
    struct Ability {
        int y, lines;
    };
    // The two counts are of lines without gaps; entries whose description has empty lines are
    // listed under Spaced instead.
    struct Row {
        u32 form;
        int normal, alternative;
        std::vector<Ability> abilities;
    };
    // The heights follow from the line counts. The first ability stands at 220 + 18 x normal: 310
    // after five lines, 292 after four, 274 after three. Each further one stands 34 + 18 x lines
    // below the one before: form 6 with single lines goes 292, 344, 396, and form 8 with two lines
    // goes 292, 362. A changed line count therefore moves the abilities below it.
    const Row rows[] = {
        {0, 5, 5, {{310, 5}}},
        {1, 5, 5, {{310, 3}}},
        {2, 5, 5, {{310, 2}, {380, 2}}},
        {3, 5, 5, {{310, 4}}},
        {4, 5, 5, {{310, 2}, {380, 2}}},
        {5, 5, 5, {{310, 2}, {380, 2}}},
        {6, 4, 4, {{292, 1}, {344, 1}, {396, 1}}},
        {7, 5, 5, {{310, 2}, {380, 2}}},
        {8, 4, 4, {{292, 2}, {362, 3}}},
        {9, 4, 4, {{292, 2}, {362, 3}}},
        {10, 5, 5, {{310, 4}}},
        {11, 5, 5, {{310, 2}, {380, 3}}},
        {12, 5, 5, {{310, 2}, {380, 3}}},
        {13, 5, 5, {{310, 2}, {380, 2}}},
        {14, 5, 5, {{310, 3}}},
        {15, 5, 5, {{310, 4}}},
        {16, 3, 3, {{274, 2}, {344, 4}}},
        {17, 5, 5, {{310, 2}, {380, 2}}},
        {18, 5, 5, {{310, 2}, {380, 2}}},
        {19, 5, 5, {{310, 4}}},
        {20, 5, 5, {{310, 2}, {380, 2}}},
        {21, 5, 5, {{310, 2}, {380, 2}}},
        {22, 5, 5, {{310, 3}}},
        {23, 5, 5, {{310, 3}}},
        {24, 5, 5, {{310, 3}}},
        {25, 7, 5, {}},
        {31, 7, 0, {}},
        {32, 5, 0, {}},
        {33, 5, 0, {}},
        {35, 6, 0, {}},
        {38, 8, 0, {}},
    };
    for (const Row& row : rows) {
        const EncyclopediaEntry* e = FindEncyclopediaEntry(row.form);
        ASSERT_NE(e, nullptr) << row.form;
        EXPECT_EQ(DrawnYs(e->description, e->descriptionCount), Steps(row.normal)) << row.form;
        EXPECT_EQ(DrawnYs(e->alternative, e->alternativeCount), Steps(row.alternative)) << row.form;
        // This must stop the test on a mismatch, because the loop below indexes the entry's
        // abilities by the row's count.
        ASSERT_EQ(e->abilityCount, int(row.abilities.size())) << row.form;
        for (size_t a = 0; a < row.abilities.size(); ++a) {
            EXPECT_EQ(e->abilities[a].y, row.abilities[a].y) << row.form << " " << a;
            EXPECT_EQ(e->abilities[a].explanationCount, row.abilities[a].lines) << row.form << " " << a;
        }
    }
    // The bosses whose paragraphs leave empty lines.
    struct Spaced {
        u32 form;
        std::vector<int> ys;
    };
    // Each jump of 36 instead of 18 is one empty line. Form 39 has two, at 260 and 368, so its 13
    // drawn lines end at index 14: 170 + 18 x 14 = 422.
    const Spaced spaced[] = {
        {34, {170, 188, 206, 224, 260, 278, 296, 314, 332}},
        {36, {170, 188, 206, 224, 242, 278, 296, 314}},
        {37, {170, 188, 206, 242, 260, 278, 296, 314}},
        {39, {170, 188, 206, 224, 242, 278, 296, 314, 332, 350, 386, 404, 422}},
    };
    for (const Spaced& s : spaced) {
        const EncyclopediaEntry* e = FindEncyclopediaEntry(s.form);
        EXPECT_EQ(DrawnYs(e->description, e->descriptionCount), s.ys) << s.form;
        EXPECT_EQ(e->alternativeCount, 0);
    }
}

TEST(EncyclopediaTable, QuotedTextsStandAsWritten) {
    EXPECT_STREQ(FindEncyclopediaEntry(0)->description[0], "ヌボ帝国皇帝・ヌボパパの一人息子。");
    EXPECT_STREQ(FindEncyclopediaEntry(1)->abilities[0].explanation[0],
                 "斜め上方に骨を投げる。骨は放物線を描いて飛び、壁に当たると消滅する。");
    const EncyclopediaEntry* star = FindEncyclopediaEntry(25);
    EXPECT_STREQ(star->description[6], "なお、この憑依能力を他のステージに持ち越すことは出来ない。");
    // The ability index counts from 0, so 1 is the entry's second ability.
    struct Line {
        u32 form;
        int ability;
        const char* text;
    };
    // The comparison is byte for byte, so a full-width letter, bracket or space replaced by its
    // ASCII form fails, though it looks much the same.
    const Line lines[] = {
        {0, 0, "＜憑依＞････敵の上にのって'Ｚ'または'↓'"},
        {5, 1, "＜デッドリープレス＞････空中で'↓' ＋ 'Ｚ'"},
        {6, 1, "＜対空突き＞････地上で'↑' ＋'Ｚ'"},
        {6, 2, "＜衝撃波＞････'Ｚ'ため（地上で離す）"},
        {8, 1, "＜張り付き＞････壁に向かって'→'または'←'"},
        {16, 0, "＜ルーンセイバー＞････'Ｚ'ため（飛行時以外）"},
        {20, 0, "＜Ｇ・バスター(ガトリング)＞････地上で'Ｚ'"},
        {20, 1, "＜Ｇ・バスター(チャージ)＞････地上で'Ｚ'ため"},
        {24, 0, "＜プチフリーズ＞････'Ｚ'を押し続ける"},
    };
    for (const Line& l : lines)
        EXPECT_STREQ(FindEncyclopediaEntry(l.form)->abilities[l.ability].line, l.text);
}

TEST(EncyclopediaTable, NamesAndPicturesFollowTheDesign) {
    struct Row {
        u32 form;
        const char* name;
        int nameX, pictures;
    };
    // A name's x can't be worked out from its length: the four-character names of forms 0, 37 and
    // 39 stand at 260, 270 and 280.
    const Row rows[] = {{0, "ミルダン", 260, 2},
                        {6, "ガーディアン", 260, 4},
                        {11, "ピコ", 300, 2},
                        {16, "ルーンプリンセス", 242, 3},
                        {22, "リトルドール(赤)", 242, 2},
                        {32, "ジャイアントジェリー", 220, 1},
                        {37, "ヌボパパ", 270, 4},
                        {39, "恐怖の心", 280, 4}};
    for (const Row& r : rows) {
        const EncyclopediaEntry* e = FindEncyclopediaEntry(r.form);
        EXPECT_STREQ(e->name, r.name);
        EXPECT_EQ(e->nameX, r.nameX) << r.form;
        EXPECT_EQ(e->pictureCount, r.pictures) << r.form;
    }
    const EntryPicture& guardian = FindEncyclopediaEntry(6)->pictures[2];
    EXPECT_EQ(guardian.pic, PIC_CHARSET_13);
    // The order is the source rectangle, then the position: a piece 64 wide and 112 high at (450,
    // -17). A negative y is valid here, as it is for form 38 below.
    EXPECT_EQ((std::vector<int>{guardian.left, guardian.top, guardian.right, guardian.bottom, guardian.x,
                                guardian.y}),
              (std::vector<int>{0, 0, 64, 112, 450, -17}));
    const EntryPicture& sphere = FindEncyclopediaEntry(21)->pictures[3];
    EXPECT_EQ(sphere.pic, PIC_SPRITES_2);
    EXPECT_EQ((std::vector<int>{sphere.left, sphere.top, sphere.right, sphere.bottom, sphere.x, sphere.y}),
              (std::vector<int>{0, 208, 48, 312, 500, 26}));
    const EntryPicture& kaiser = FindEncyclopediaEntry(38)->pictures[1];
    EXPECT_EQ(kaiser.pic, PIC_CHARSET_29);
    EXPECT_EQ(kaiser.y, -64);
}

TEST(EncyclopediaTable, EveryLineFitsThePage) {
    for (const EncyclopediaEntry& e : g_encyclopediaEntries) {
        // The counts are checked against the limit before they bound the loops over the lines.
        ASSERT_LE(e.descriptionCount, DESCRIPTION_MAX_LINES);
        ASSERT_LE(e.alternativeCount, DESCRIPTION_MAX_LINES);
        // The limit is in characters, not bytes: 35 kana take 105 bytes in UTF-8.
        for (int k = 0; k < e.descriptionCount; ++k) EXPECT_LE(Characters(e.description[k]), 35) << e.form;
        for (int k = 0; k < e.alternativeCount; ++k) EXPECT_LE(Characters(e.alternative[k]), 35) << e.form;
        for (int a = 0; a < e.abilityCount; ++a) {
            ASSERT_LE(e.abilities[a].explanationCount, 6);
            for (int k = 0; k < e.abilities[a].explanationCount; ++k) {
                const char* line = e.abilities[a].explanation[k];
                // The null check has to come first and stop the test, since strlen and Characters
                // both read through the pointer.
                ASSERT_NE(line, nullptr);
                // Explanations may not hold empty lines, unlike descriptions, where an empty line
                // makes a gap between paragraphs.
                EXPECT_GT(std::strlen(line), 0u);
                EXPECT_LE(Characters(line), 35) << line;
            }
        }
    }
}

} // namespace
