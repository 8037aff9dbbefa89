// The ambushes: creatures and platforms that enter at the edge of the view when the camera first
// reaches a place. Rows are listed per stage in the order they are tested.
#include "flow/event_table_helpers.h"
#include "flow/event_tables.h"

using namespace event_rows;

namespace {

// An actor 64 px beyond the right (or left) edge of the view, at a fixed height in tiles.
constexpr EventSpawn FromRight(i32 code, i32 row) {
    // CAMX ties x to the camera, which sits at the middle of a view 640 px wide, so 384 is the 320
    // px to the edge plus the 64 px beyond it. With the camera at x = 1000 the right edge is at
    // 1320 and the actor enters at 1384. FIX pairs with a position in the map instead, so the
    // height is row * T wherever the camera stands vertically. The values are positional and must
    // keep the order of EventSpawn's members.
    return {code, CAMX, 384, FIX, row * T, 1};
}
// Mirror of FromRight: the offset is -384, which is 320 px to the left edge and 64 px past it, so
// a camera at x = 1000 gives x = 616. The last value changes with the side, 0 here and 1 in
// FromRight. Rows that write out CAMX with 384 or -384 by hand keep the same pairing, so a row
// moved to the other side needs both the sign and the last value changed.
constexpr EventSpawn FromLeft(i32 code, i32 row) {
    return {code, CAMX, -384, FIX, row * T, 0};
}

// The dolls of stage 22, area 2 come in columns of three, at tile rows 4, 8 and 12, so the gap
// between neighbours is 4 * T. The three right-hand constants are used together by the two rows
// with flags 14 and 15, which need no other flag. Editing one of them therefore moves a doll in
// both waves.
constexpr EventSpawn DOLL_RIGHT_4 = FromRight(OBJ_LITTLE_DOLL_V0, 4);
constexpr EventSpawn DOLL_RIGHT_8 = FromRight(OBJ_LITTLE_DOLL_V0, 8);
constexpr EventSpawn DOLL_RIGHT_12 = FromRight(OBJ_LITTLE_DOLL_V0, 12);
// The left-hand column uses the same three heights as the right-hand one. It serves the three rows
// with flags 6, 7 and 13, which also require flag 4. Those rows test CxAtMost with falling limits,
// 180 * T - 1, then 176 * T - 1, then 172 * T - 1, so the waves follow one another as the camera
// moves back to the left, 4 tiles apart.
constexpr EventSpawn DOLL_LEFT_4 = FromLeft(OBJ_LITTLE_DOLL_V0, 4);
constexpr EventSpawn DOLL_LEFT_8 = FromLeft(OBJ_LITTLE_DOLL_V0, 8);
// Spelled out, this is {OBJ_LITTLE_DOLL_V0, CAMX, -384, FIX, 12 * T, 0}. Row 12 is also the height
// of the creatures that enter later in the same area, though those come from the right.
constexpr EventSpawn DOLL_LEFT_12 = FromLeft(OBJ_LITTLE_DOLL_V0, 12);

// Short name that keeps the table's columns narrow. After the camera condition a row holds its own
// flag, a flag that must be set, a flag that must be clear, the number of spawns and the spawns
// themselves; N in the third or fourth place means no such demand. {Cy(32, 37), 32, 12, 13, 1,
// ...} needs flag 12 set and flag 13 clear, while a row with 8, N needs only flag 8. Within a list
// no row's own flag reuses a number that serves as a condition there. The spawn count must match
// the entries in the inner braces.
constexpr i32 N = NO_FLAG;

} // namespace

// clang-format off
const AmbushRow g_ambushRows[AMBUSH_ROW_COUNT] = {
    // Stage 6, any area (rows 0 .. 18).
    {Cx(22, 27),   1,  N, N, 1, {FromRight(OBJ_AIR_FORCE_KID_V1, 3)}},
    {Cx(35, 40),   2,  N, N, 1, {FromRight(OBJ_AIR_FORCE_KID_V1, 9)}},
    {Cx(48, 53),   3,  N, N, 1, {FromRight(OBJ_AIR_FORCE_KID_V1, 10)}},
    {Cx(55, 60),   4,  N, N, 1, {FromRight(OBJ_AIR_FORCE_KID_V1, 4)}},
    {Cx(74, 79),   5,  N, N, 1, {FromRight(OBJ_AIR_FORCE_KID_V1, 8)}},
    {Cx(181, 186), 6,  N, N, 1, {FromRight(OBJ_AIR_FORCE_KID_V1, 8)}},
    {Cx(227, 232), 7,  N, N, 1, {FromRight(OBJ_AIR_FORCE_KID_V1, 8)}},
    {Cx(50, 55),   11, N, N, 1, {FromLeft(OBJ_AIR_FORCE_KID_V1, 6)}},
    {Cx(94, 99),   12, N, N, 1, {FromLeft(OBJ_AIR_FORCE_KID_V1, 8)}},
    {Cx(195, 200), 13, N, N, 1, {FromLeft(OBJ_AIR_FORCE_KID_V1, 3)}},
    {Cx(226, 231), 14, N, N, 1, {FromLeft(OBJ_AIR_FORCE_KID_V1, 4)}},
    {Cx(58, 63),   21, N, N, 1, {FromRight(OBJ_CRUISING_PLATFORM_V0, 9)}},
    {Cx(60, 65),   22, N, N, 1, {FromRight(OBJ_CRUISING_PLATFORM_V0, 7)}},
    {Cx(63, 68),   23, N, N, 1, {FromRight(OBJ_CRUISING_PLATFORM_V0, 10)}},
    {Cx(74, 79),   24, N, N, 1, {FromRight(OBJ_CRUISING_PLATFORM_V0, 10)}},
    {Cx(77, 82),   25, N, N, 1, {FromRight(OBJ_CRUISING_PLATFORM_V0, 9)}},
    {Cx(80, 85),   26, N, N, 1, {FromRight(OBJ_CRUISING_PLATFORM_V0, 8)}},
    {Cx(100, 105), 27, N, N, 1, {FromRight(OBJ_CRUISING_PLATFORM_V0, 8)}},
    {Cx(185, 190), 28, N, N, 1, {FromRight(OBJ_CRUISING_PLATFORM_V0, 12)}},

    // Stage 13, any area (rows 19 .. 34). The chargers come while the route climbs (flag 12 set,
    // flag 13 clear).
    {Cx(25, 30),   21, N,  N,  1, {FromRight(OBJ_OCCULT_ANTENNA, 51)}},
    {Cx(27, 32),   22, N,  N,  1, {FromRight(OBJ_OCCULT_ANTENNA, 50)}},
    {Cx(35, 40),   23, N,  N,  1, {FromRight(OBJ_OCCULT_ANTENNA, 48)}},
    {Cx(57, 62),   25, N,  N,  1, {FromRight(OBJ_OCCULT_ANTENNA, 47)}},
    {Cx(62, 67),   26, N,  N,  1, {FromRight(OBJ_OCCULT_ANTENNA, 53)}},
    {Cx(48, 53),   27, N,  N,  1, {FromRight(OBJ_AIR_FORCE_KID_V1, 57)}},
    {Cx(50, 55),   28, N,  N,  1, {FromRight(OBJ_AIR_FORCE_KID_V1, 57)}},
    {Cx(74, 79),   29, N,  N,  1, {FromRight(OBJ_OCCULT_ANTENNA, 53)}},
    {Cx(78, 83),   30, N,  N,  1, {FromRight(OBJ_OCCULT_ANTENNA, 47)}},
    {Cy(32, 37),   32, 12, 13, 1, {{OBJ_AIR_FORCE_KID_CHARGER_V2, FIX, 92 * T, CAMY, -288, 1}}},
    {Cy(22, 27),   33, 12, 13, 1, {{OBJ_AIR_FORCE_KID_CHARGER_V2, FIX, 93 * T, CAMY, -288, 1}}},
    {Cy(19, 24),   34, 12, 13, 1, {{OBJ_AIR_FORCE_KID_CHARGER_V2, FIX, 92 * T, CAMY, -288, 1}}},
    {Cx(134, 139), 35, N,  N,  3, {FromRight(OBJ_AIR_FORCE_KID_V1, 15), FromRight(OBJ_AIR_FORCE_KID_V1, 17),
                                   FromRight(OBJ_AIR_FORCE_KID_V1, 19)}},
    {Cx(154, 159), 36, N,  N,  1, {FromRight(OBJ_OCCULT_ANTENNA, 59)}},
    {Cx(158, 163), 37, N,  N,  1, {FromRight(OBJ_OCCULT_ANTENNA, 58)}},
    {Cx(165, 170), 38, N,  N,  1, {FromRight(OBJ_OCCULT_ANTENNA, 55)}},

    // Stage 22, area 2 (rows 35 .. 44): dolls on the way out, dolls from the left once the route
    // has turned back (flag 4), creatures once it has turned right again (flag 5).
    {CxAbove(159 * T),       14, N, N, 3, {DOLL_RIGHT_4, DOLL_RIGHT_8, DOLL_RIGHT_12}},
    {CxAbove(164 * T),       15, N, N, 3, {DOLL_RIGHT_4, DOLL_RIGHT_8, DOLL_RIGHT_12}},
    {CxAtMost(180 * T - 1),  6,  4, N, 3, {DOLL_LEFT_4, DOLL_LEFT_8, DOLL_LEFT_12}},
    {CxAtMost(176 * T - 1),  7,  4, N, 3, {DOLL_LEFT_4, DOLL_LEFT_8, DOLL_LEFT_12}},
    {CxAtMost(172 * T - 1),  13, 4, N, 3, {DOLL_LEFT_4, DOLL_LEFT_8, DOLL_LEFT_12}},
    {CxAbove(163 * T),       8,  5, N, 1, {FromRight(OBJ_DEVIL_KID, 12)}},
    {CxAbove(166 * T),       9,  5, N, 1, {FromRight(OBJ_DEVIL_KID, 12)}},
    {CxAbove(170 * T),       10, 5, N, 1, {FromRight(OBJ_DEVIL_KID, 12)}},
    {CxAbove(174 * T),       11, 5, N, 1, {FromRight(OBJ_DEVIL_KID, 12)}},
    {CxAbove(182 * T),       12, 5, N, 1, {FromRight(OBJ_KID_TANK, 12)}},

    // Stage 26, area 1 (rows 45 .. 61).
    {Cx(23, 28),    1,  N, N, 1, {FromRight(OBJ_CRUISING_PLATFORM_V0, 10)}},
    {Cx(26, 31),    2,  N, N, 1, {FromRight(OBJ_CRUISING_PLATFORM_V0, 7)}},
    {Cx(29.5, 35),  3,  N, N, 1, {FromRight(OBJ_CRUISING_PLATFORM_V1, 6)}},
    {Cx(38, 43),    4,  N, N, 1, {FromRight(OBJ_CRUISING_PLATFORM_V0, 6)}},
    {Cx(41, 46),    6,  N, N, 1, {FromRight(OBJ_CRUISING_PLATFORM_V0, 12)}},
    {Cx(70, 75),    7,  N, N, 1, {FromRight(OBJ_CRUISING_PLATFORM_V1, 9)}},
    {Cx(73, 78),    8,  N, N, 1, {FromRight(OBJ_CRUISING_PLATFORM_V1, 10)}},
    {Cx(76, 81),    9,  N, N, 1, {FromRight(OBJ_CRUISING_PLATFORM_V1, 11)}},
    {Cx(84, 89),    10, N, N, 1, {{OBJ_CRUISING_PLATFORM_V4, CAMX, 288, CAMY, 272, 1}}},
    {Cx(87, 92),    11, N, N, 1, {{OBJ_CRUISING_PLATFORM_V4, CAMX, 288, CAMY, 272, 1}}},
    {Cx(91, 96),    12, N, N, 1, {{OBJ_CRUISING_PLATFORM_V4, CAMX, 288, CAMY, 272, 1}}},
    {Cx(106, 111),  14, N, N, 1, {FromRight(OBJ_CRUISING_PLATFORM_V0, 12)}},
    {Cx(109, 114),  15, N, N, 1, {FromRight(OBJ_CRUISING_PLATFORM_V0, 12)}},
    {Cx(143, 148),  19, N, N, 1, {FromRight(OBJ_CRUISING_PLATFORM_V0, 12)}},
    {Cx(146, 151),  20, N, N, 1, {FromRight(OBJ_CRUISING_PLATFORM_V0, 11)}},
    {Cx(159, 164),  21, N, N, 1, {FromRight(OBJ_OCCULT_ANTENNA, 2)}},
    {Cx(173, 178),  22, N, N, 1, {FromRight(OBJ_OCCULT_ANTENNA, 3)}},

    // Stage 26, area 2 (rows 62 .. 74): the climb, then the run to the right.
    {Cy(100, 105), 1,  N, N, 1, {{OBJ_AIR_FORCE_KID_CHARGER_V2, FIX, 16 * T, CAMY, -288, 1}}},
    {Cy(98, 103),  2,  N, N, 1, {{OBJ_AIR_FORCE_KID_CHARGER_V2, FIX, 18 * T, CAMY, -288, 1}}},
    {Cy(91, 96),   3,  N, N, 1, {{OBJ_AIR_FORCE_KID_CHARGER_V2, FIX, 3 * T, CAMY, -288, 1}}},
    {Cy(61, 66),   4,  N, N, 1, {{OBJ_RUNE_PRINCESS_V0, FIX, -2 * T, CAMY, -208, 0}}},
    {Cy(59, 64),   5,  N, N, 1, {{OBJ_RUNE_PRINCESS_V0, FIX, -2 * T, CAMY, -208, 0}}},
    {Cy(37, 42),   6,  N, N, 1, {{OBJ_RUNE_PRINCESS_V0, FIX, -2 * T, CAMY, -208, 0}}},
    {Cy(35, 40),   7,  N, N, 1, {{OBJ_RUNE_PRINCESS_V0, FIX, -2 * T, CAMY, -208, 0}}},
    {Cx(18, 23),   8,  N, N, 1, {{OBJ_RUNE_PRINCESS_V0, CAMX, 384, CAMY, -240, 1}}},
    {Cx(19, 24),   9,  N, N, 1, {{OBJ_RUNE_PRINCESS_V0, CAMX, 384, CAMY, -240, 1}}},
    {Cx(20, 25),   10, N, N, 1, {{OBJ_RUNE_PRINCESS_V0, CAMX, 384, CAMY, -240, 1}}},
    {Cx(34, 39),   11, N, N, 1, {{OBJ_RUNE_PRINCESS_V0, CAMX, -384, CAMY, -240, 0}}},
    {Cx(35, 40),   12, N, N, 1, {{OBJ_RUNE_PRINCESS_V0, CAMX, -384, CAMY, -240, 0}}},
    {Cx(36, 41),   13, N, N, 1, {{OBJ_RUNE_PRINCESS_V0, CAMX, -384, CAMY, -240, 0}}},

    // Stage 33, area 1 (rows 75 .. 82): the route clears these flags on every lap.
    {Cx(16, 21), 3,  N, N, 1, {FromRight(OBJ_AIR_FORCE_KID_V1, 4)}},
    {Cx(17, 22), 4,  N, N, 1, {FromRight(OBJ_AIR_FORCE_KID_V1, 5)}},
    {Cx(18, 23), 5,  N, N, 1, {FromRight(OBJ_AIR_FORCE_KID_V1, 6)}},
    {Cx(25, 30), 6,  N, N, 1, {FromLeft(OBJ_AIR_FORCE_KID_V1, 7)}},
    {Cx(26, 31), 7,  N, N, 1, {FromLeft(OBJ_AIR_FORCE_KID_V1, 8)}},
    {Cx(27, 32), 8,  N, N, 1, {FromLeft(OBJ_AIR_FORCE_KID_V1, 9)}},
    {Cx(37, 42), 9,  N, N, 2, {{OBJ_RUNE_PRINCESS_V0, CAMX, 384, CAMY, -240, 1},
                               {OBJ_RUNE_PRINCESS_V0, CAMX, -384, CAMY, -240, 0}}},
    {Cx(42, 47), 10, N, N, 8, {FromLeft(OBJ_AIR_FORCE_KID_V1, 3), FromRight(OBJ_AIR_FORCE_KID_V1, 4),
                               FromLeft(OBJ_AIR_FORCE_KID_V1, 5), FromRight(OBJ_AIR_FORCE_KID_V1, 6),
                               FromLeft(OBJ_AIR_FORCE_KID_V1, 7), FromRight(OBJ_AIR_FORCE_KID_V1, 8),
                               FromLeft(OBJ_AIR_FORCE_KID_V1, 9), FromRight(OBJ_AIR_FORCE_KID_V1, 10)}},

    // Stage 37, any area (rows 83 .. 110). Flags 34 .. 36 wait for the route's run back after
    // column 175 (flag 8); flags 38 .. 40 and 49 for its last run to the left (flag 18).
    {Cx(22, 27),   21, N,  N, 1, {FromRight(OBJ_OCTO_JELLY, 30)}},
    {Cx(27, 32),   22, N,  N, 1, {FromRight(OBJ_OCTO_JELLY, 30)}},
    {Cx(35, 40),   23, N,  N, 1, {FromRight(OBJ_OCTO_JELLY, 30)}},
    {Cx(95, 100),  41, N,  N, 1, {FromRight(OBJ_OCCULT_ANTENNA, 68)}},
    {Cx(99, 104),  42, N,  N, 1, {FromRight(OBJ_OCCULT_ANTENNA, 69)}},
    {Cx(106, 111), 24, N,  N, 1, {{OBJ_AIR_FORCE_KID_CHARGER_V2, CAMX, 10 * T, CAMY, -272, 1}}},
    {Cx(111, 116), 25, N,  N, 2, {{OBJ_AIR_FORCE_KID_CHARGER_V2, CAMX, -4 * T, CAMY, -272, 1},
                                  FromRight(OBJ_OCCULT_ANTENNA, 68)}},
    {Cx(116, 121), 43, N,  N, 1, {FromRight(OBJ_OCCULT_ANTENNA, 72)}},
    {Cx(118, 123), 45, N,  N, 1, {FromRight(OBJ_OCCULT_ANTENNA, 69)}},
    {Cx(122, 127), 26, N,  N, 1, {{OBJ_AIR_FORCE_KID_CHARGER_V2, CAMX, 10 * T, CAMY, -272, 1}}},
    {Cx(128, 133), 27, N,  N, 2, {{OBJ_AIR_FORCE_KID_CHARGER_V2, CAMX, 10 * T, CAMY, -272, 1},
                                  {OBJ_AIR_FORCE_KID_CHARGER_V2, CAMX, -4 * T, CAMY, -272, 1}}},
    {Cx(136, 141), 46, N,  N, 1, {FromRight(OBJ_OCCULT_ANTENNA, 68)}},
    {Cx(139, 144), 47, N,  N, 1, {FromRight(OBJ_OCCULT_ANTENNA, 73)}},
    {Cx(142, 147), 48, N,  N, 1, {FromRight(OBJ_OCCULT_ANTENNA, 69)}},
    {Cx(158, 163), 28, N,  N, 1, {FromRight(OBJ_LITTLE_DOLL_V0, 76)}},
    {Cx(160, 165), 29, N,  N, 1, {FromRight(OBJ_LITTLE_DOLL_V1, 76)}},
    {Cx(162, 167), 30, N,  N, 1, {FromRight(OBJ_LITTLE_DOLL_V2, 76)}},
    {Cx(164, 169), 31, N,  N, 1, {FromRight(OBJ_LITTLE_DOLL_V0, 76)}},
    {Cx(166, 171), 32, N,  N, 1, {FromRight(OBJ_LITTLE_DOLL_V1, 76)}},
    {Cx(168, 173), 33, N,  N, 1, {FromRight(OBJ_LITTLE_DOLL_V2, 76)}},
    {Cx(169, 174), 34, 8,  N, 1, {FromLeft(OBJ_GOLDEN_ARMOR, 76)}},
    {Cx(167, 172), 35, 8,  N, 1, {FromLeft(OBJ_GOLDEN_ARMOR, 76)}},
    {Cx(165, 170), 36, 8,  N, 1, {FromLeft(OBJ_GOLDEN_ARMOR, 76)}},
    {Cx(184, 189), 37, N,  N, 1, {FromRight(OBJ_GOLDEN_ARMOR, 76)}},
    {Cx(54, 59),   38, 18, N, 1, {FromLeft(OBJ_OCTO_JELLY, 30)}},
    {Cx(46, 51),   39, 18, N, 1, {FromLeft(OBJ_OCTO_JELLY, 30)}},
    {Cx(41, 46),   40, 18, N, 1, {FromLeft(OBJ_OCTO_JELLY, 30)}},
    {Cx(12, 17),   49, 18, N, 1, {FromLeft(OBJ_MUSCLE_BUILDER, 30)}},

    // Stage 48, any area (rows 111 .. 122).
    {Cx(260, 265), 11, N, N, 1, {FromLeft(OBJ_AIR_FORCE_KID_V1, 45)}},
    {Cx(270, 275), 12, N, N, 1, {FromLeft(OBJ_AIR_FORCE_KID_V1, 54)}},
    {Cx(290, 295), 13, N, N, 1, {FromLeft(OBJ_AIR_FORCE_KID_V1, 47)}},
    {Cx(305, 310), 14, N, N, 1, {FromLeft(OBJ_AIR_FORCE_KID_V1, 51)}},
    {Cx(325, 330), 15, N, N, 1, {FromLeft(OBJ_AIR_FORCE_KID_V1, 46)}},
    {Cx(335, 340), 16, N, N, 1, {FromLeft(OBJ_AIR_FORCE_KID_V1, 50)}},
    {Cx(380, 385), 17, N, N, 1, {FromLeft(OBJ_AIR_FORCE_KID_V1, 48)}},
    {Cx(390, 395), 18, N, N, 1, {FromLeft(OBJ_AIR_FORCE_KID_V1, 53)}},
    {Cx(397, 402), 19, N, N, 1, {FromLeft(OBJ_AIR_FORCE_KID_V1, 46)}},
    {Cx(405, 410), 20, N, N, 1, {FromLeft(OBJ_AIR_FORCE_KID_V1, 50)}},
    {Cx(418, 423), 21, N, N, 1, {FromLeft(OBJ_AIR_FORCE_KID_V1, 45)}},
    {Cx(430, 435), 22, N, N, 1, {FromLeft(OBJ_AIR_FORCE_KID_V1, 48)}},
};

// Slices of g_ambushRows as stage, area, first row and row count, with area 0 standing for any
// area. The slices follow on without gaps: 0 + 19 = 19, 19 + 16 = 35, and so on up to 111 + 12 =
// 123. A row added to stage 22 turns its entry into {22, 2, 35, 11} and pushes the first row of
// each later list up by one, so stage 26, area 1 would start at 46; AMBUSH_ROW_COUNT has to grow
// too. Stage 26 has two lists because its areas use the same flag numbers for different rows.
const AmbushList g_ambushLists[AMBUSH_LIST_COUNT] = {
    {6, 0, 0, 19},
    {13, 0, 19, 16},
    {22, 2, 35, 10},
    {26, 1, 45, 17},
    {26, 2, 62, 13},
    {33, 1, 75, 8},
    {37, 0, 83, 28},
    {48, 0, 111, 12},
};
// clang-format on
