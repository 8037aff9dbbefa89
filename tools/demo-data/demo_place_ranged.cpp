// Every area of stages 2 to 50 (but the camera-route stage 37) shows one group of them on free
// stretches of its floor, the group changing from stage to stage and area to area so that every
// class appears in stages 2 to 8: the three salamanders; the snow flower with a plasma bit
// hovering near it; the three army maniacs and the summoned one; the two rune princesses in the
// air; the six little dolls and the three summoned ones. Derived from the area alone, so the files
// come out the same on every run.
#include "demo_place_ranged.h"
#include "demo_place_columns.h"

#include <cstddef>
#include <initializer_list>
#include <iterator>

namespace {

// One creature: its object code and the row above the walk row that its cell lies in.
struct Piece {
    int code;
    int rowsUp;
};

const std::initializer_list<Piece> GROUPS[] = {
    {{34, 0}, {41, 0}, {188, 0}},                                                         // salamanders
    {{44, 0}, {38, 2}},                                                                   // snow, plasma
    {{65, 0}, {66, 0}, {67, 0}, {185, 0}},                                                // army maniacs
    {{57, 4}, {64, 3}},                                                                   // princesses
    {{45, 0}, {46, 0}, {47, 0}, {61, 0}, {62, 0}, {63, 0}, {180, 0}, {181, 0}, {182, 0}}, // dolls
};
constexpr int GROUP_COUNT = int(std::size(GROUPS));
constexpr int CAMERA_ROUTE_STAGE = 37;
constexpr int FIRST_COLUMN = 20; // after the hero's arrival and the first machinery
constexpr int LAST_PASSABLE_TILE = 95;

struct AreaCells {
    int width, height;
    const std::vector<int>& tiles;
    std::vector<int>& objects;
    std::vector<bool>& busy;

    int Walk() const { return height - 3; }
    int Tile(int c, int r) const { return tiles[std::size_t(c) * height + r]; }
    int& Object(int c, int r) { return objects[std::size_t(c) * height + r]; }

    // No block (one-way floors pass) and no object in the cells of columns c0 to c1 from row r0 to
    // the walk row, and a floor under each.
    bool Clear(int c0, int c1, int r0) {
        for (int c = c0; c <= c1; ++c) {
            if (c < 1 || c >= width - 1 || Tile(c, Walk() + 1) == 0) return false;
            for (int r = r0 < 0 ? 0 : r0; r <= Walk(); ++r)
                if (Tile(c, r) > LAST_PASSABLE_TILE || Object(c, r) != 0) return false;
        }
        return true;
    }

    // The first column from `from` with `room` free floor columns each side and clear air up to
    // row r0; claimed, or -1.
    int Claim(int from, int room, int r0) {
        return demo::ClaimColumns(busy, width, from, room, [&](int c0, int c1) { return Clear(c0, c1, r0); });
    }
};

} // namespace

void PlaceDemoRanged(int stage, int area, int width, int height, const std::vector<int>& tiles,
                     std::vector<int>& objects, std::vector<bool>& busy) {
    if (stage < 2 || stage == CAMERA_ROUTE_STAGE || height < 10) return;
    AreaCells a{width, height, tiles, objects, busy};
    const std::initializer_list<Piece>& group = GROUPS[(stage - 2 + area - 1) % GROUP_COUNT];
    int from = FIRST_COLUMN;
    for (const Piece& p : group) {
        const int c = a.Claim(from, 1, a.Walk() - p.rowsUp - 1);
        if (c < 0) continue;
        a.Object(c, a.Walk() - p.rowsUp) = p.code;
        from = c + 3;
    }
}
