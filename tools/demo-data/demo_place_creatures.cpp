// Every area gets a devil kid soon after its first free stretch of floor; the wider areas also get
// the four shuttle platforms and the two hazard shuttles in the air above the floor, where the hero
// walks beneath them, and one of each item that the rest of the data does not place (the crosses,
// the big heart, the fixed soul). Derived from the area alone, so the files come out the same on
// every run.
#include "demo_place_creatures.h"
#include "demo_place_columns.h"

#include <cstddef>

namespace {

// Object codes.
constexpr int OBJ_SHUTTLE_PLATFORM_H1 = 2;
constexpr int OBJ_SHUTTLE_PLATFORM_H2 = 3;
constexpr int OBJ_SHUTTLE_PLATFORM_V1 = 4;
constexpr int OBJ_SHUTTLE_PLATFORM_V2 = 5;
constexpr int OBJ_DEVIL_KID = 21;
constexpr int OBJ_HAZARD_SHUTTLE_H1 = 136;
constexpr int OBJ_HAZARD_SHUTTLE_H2 = 137;
constexpr int OBJ_SILVER_CROSS = 193;
constexpr int OBJ_GREAT_CROSS = 194;
constexpr int OBJ_BIG_HEART = 196;
constexpr int OBJ_FIXED_SOUL = 204;

// Areas narrower than this get only their devil kid.
constexpr int WIDE_AREA = 60;
// Stage 1's first area keeps columns 44 to 72 for the hero's course; ours begin after it.
constexpr int STAGE_ONE_FIRST_COLUMN = 74;

struct AreaView {
    int width, height;
    const std::vector<int>& tiles;
    std::vector<int>& objects;
    std::vector<bool>& busy;

    int Walk() const { return height - 3; } // the row the hero walks in on the floor
    int Tile(int c, int r) const { return tiles[std::size_t(c) * height + r]; }
    int& Object(int c, int r) { return objects[std::size_t(c) * height + r]; }

    // The first column from `from` whose floor and `room` columns each side are free, claimed;
    // -1 when there is none.
    int Claim(int from, int room) {
        if (from - room < 1) return -1;
        return demo::ClaimColumns(busy, width, from, room, [](int, int) { return true; });
    }

    // Nothing in the cells of columns c0 to c1 from row `top` to the walk row.
    bool AirClear(int c0, int c1, int top) const {
        for (int cc = c0; cc <= c1; ++cc) {
            if (cc < 1 || cc >= width - 1) return false;
            for (int r = top; r <= Walk(); ++r)
                if (r < 0 || Tile(cc, r) != 0) return false;
        }
        return true;
    }
};

// A shuttle `rowsUp` rows above the walk row, at the first place from `from` where the air is
// clear over its whole travel (about four cells either way of its 64-pixel box).
void PlaceShuttle(AreaView& a, int& from, int code, int rowsUp) {
    const int top = a.Walk() - rowsUp - 5;
    for (int c = from; c + 6 < a.width - 1; ++c) {
        if (!a.AirClear(c - 4, c + 6, top > 0 ? top : 0)) continue;
        const int claimed = a.Claim(c, 5);
        if (claimed != c) {
            if (claimed >= 0) // taken further on: give those columns back and look on
                for (int d = -5; d <= 5; ++d) a.busy[std::size_t(claimed + d)] = false;
            continue;
        }
        a.Object(c, a.Walk() - rowsUp) = code;
        from = c + 6;
        return;
    }
}

} // namespace

void PlaceDemoCreatures(int stage, int area, int width, int height, const std::vector<int>& tiles,
                        std::vector<int>& objects, std::vector<bool>& busy) {
    AreaView a{width, height, tiles, objects, busy};
    const int kid = a.Claim(stage == 1 && area == 1 ? STAGE_ONE_FIRST_COLUMN : 10, 1);
    if (kid < 0) return;
    a.Object(kid, a.Walk()) = OBJ_DEVIL_KID;
    if (width < WIDE_AREA || a.Walk() < 12) return;

    int from = kid + 4;
    for (int code : {OBJ_SILVER_CROSS, OBJ_BIG_HEART, OBJ_GREAT_CROSS, OBJ_FIXED_SOUL}) {
        const int c = a.Claim(from, 1);
        if (c < 0) return;
        a.Object(c, a.Walk()) = code;
        from = c + 3;
    }
    // The platforms stand high enough to walk under; the vertical ones travel 150 px up and
    // 100 px down from there.
    PlaceShuttle(a, from, OBJ_SHUTTLE_PLATFORM_H1, 3);
    PlaceShuttle(a, from, OBJ_SHUTTLE_PLATFORM_V1, 6);
    PlaceShuttle(a, from, OBJ_HAZARD_SHUTTLE_H1, 4);
    PlaceShuttle(a, from, OBJ_SHUTTLE_PLATFORM_H2, 3);
    PlaceShuttle(a, from, OBJ_SHUTTLE_PLATFORM_V2, 6);
    PlaceShuttle(a, from, OBJ_HAZARD_SHUTTLE_H2, 4);
}
