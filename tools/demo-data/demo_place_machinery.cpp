// Every area of stages 2 to 50 (but the camera-route stage 37) shows one set of the stage
// machinery along its floor, the set changing from stage to stage and area to area so that every
// class appears in stages 2 to 9: ridden platforms; the steered lift and cruising platforms; the
// switch block with switch tiles and the bumpers; the crusher, spear traps, fountain and orbiting
// fireballs; darts and wall turrets; lasers and sparks; the gate, the circling shooter and the
// generators; boulders and sideways spears. The rising lift waits where the hero arrives in the area whose
// scroll it starts. Derived from the area alone, so the files come out the same on every run.
#include "demo_place_machinery.h"
#include "demo_place_columns.h"

#include <cstddef>
#include <initializer_list>

namespace {

constexpr int TILE_SOLID = 97; // the demo chip set's wall tile
constexpr int TILE_SWITCH_ON = 176;
constexpr int TILE_SWITCH_OFF = 177;
constexpr int MARK_SPEED_30 = 56; // the steered lift's speed marks in the front layer
constexpr int MARK_SPEED_60 = 59;

// One piece of machinery: its object code, the row above the walk row it stands in, and the
// solid cells it needs, relative to its own cell.
struct Cell {
    int dc, dr;
};
struct Piece {
    int code;
    int rowsUp;
    std::initializer_list<Cell> solid;
};

const std::initializer_list<Piece> SETS[] = {
    // Ridden platforms, a jump above the floor.
    {{1, 2, {}}, {6, 2, {}}, {7, 2, {}}, {8, 2, {}}, {9, 2, {}}, {15, 2, {}}},
    // The steered lift and cruising platforms.
    {{18, 1, {}}, {130, 3, {}}, {128, 3, {}}, {134, 4, {}}, {131, 3, {}}},
    // The aimed cannon, the bumpers and the switch block beside a row of switch tiles.
    {{20, 4, {}}, {11, 3, {}}, {10, 3, {}}, {12, 3, {}}},
    // The crusher under its ceiling, spear traps from a ceiling block and from the floor, the
    // fountain and the orbiting fireballs.
    {{14, 3, {{0, -3}, {1, -3}}},
     {124, 1, {{0, -1}}},
     {126, 0, {}},
     {121, 0, {}},
     {122, 3, {}},
     {123, 3, {}}},
    // Darts on the floor and in the air, wall turrets on short walls.
    {{103, 0, {}},
     {105, 4, {}},
     {111, 2, {{1, 0}, {1, -1}}},
     {106, 0, {}},
     {114, 2, {{-1, 0}, {-1, -1}}},
     {108, 0, {}}},
    // Rotating lasers and bouncing sparks.
    {{16, 4, {}}, {119, 4, {}}, {17, 4, {}}, {120, 5, {}}, {138, 4, {}}, {139, 4, {}}},
    // The devil-kid gate, the circling shooter and an air-force-kid generator.
    {{13, 0, {}}, {42, 3, {}}, {55, 7, {}}},
    // Boulders, the other generator and the sideways spear traps on short walls.
    {{102, 0, {}}, {101, 6, {}}, {56, 2, {}}, {125, 2, {{-1, 0}}}, {127, 2, {{1, 0}}}},
};
constexpr int SET_COUNT = int(std::size(SETS));

constexpr int OBJ_AUTO_SCROLL_LIFT = 19;
constexpr int RISING_LIFT_STAGE = 26; // its area 2 scrolls up once the lift starts
constexpr int RISING_LIFT_AREA = 2;

struct AreaCells {
    int width, height;
    std::vector<int>& tiles;
    std::vector<int>& front;
    std::vector<int>& objects;
    std::vector<bool>& busy;

    int Walk() const { return height - 3; }
    bool Inside(int c, int r) const { return c >= 1 && c < width - 1 && r >= 0 && r < height - 2; }
    int& Tile(int c, int r) { return tiles[std::size_t(c) * height + r]; }
    int& Object(int c, int r) { return objects[std::size_t(c) * height + r]; }

    // Nothing in the cells of columns c0 to c1, rows r0 to the walk row.
    bool Clear(int c0, int c1, int r0) {
        for (int c = c0; c <= c1; ++c)
            for (int r = r0; r <= Walk(); ++r)
                if (!Inside(c, r) || Tile(c, r) != 0 || Object(c, r) != 0) return false;
        return true;
    }

    // The first column from `from` whose floor is free `room` columns on each side, with the air
    // above clear up to row r0; claimed, or -1.
    int Claim(int from, int room, int r0) {
        return demo::ClaimColumns(busy, width, from, room, [&](int c0, int c1) { return Clear(c0, c1, r0); });
    }
};

void PlacePiece(AreaCells& a, int c, const Piece& p) {
    const int r = a.Walk() - p.rowsUp;
    a.Object(c, r) = p.code;
    for (const Cell& s : p.solid) a.Tile(c + s.dc, r + s.dr) = TILE_SOLID;
    if (p.code == 10) {
        // Switch tiles beside it: one kind open, the other closed.
        for (int d = 1; d <= 3; ++d) a.Tile(c + d, r) = d % 2 ? TILE_SWITCH_ON : TILE_SWITCH_OFF;
    }
    if (p.code == 18) {
        // Speed marks ahead of the lift, in the sky where the front layer shows them.
        const int markRow = r - 5 >= 0 ? r - 5 : 0;
        if (c + 12 < a.width) a.front[std::size_t(c + 12) * a.height + markRow] = MARK_SPEED_60;
        if (c + 30 < a.width) a.front[std::size_t(c + 30) * a.height + markRow] = MARK_SPEED_30;
    }
}

} // namespace

void PlaceDemoMachinery(int stage, int area, int width, int height, std::vector<int>& tiles,
                        std::vector<int>& front, std::vector<int>& objects, std::vector<bool>& busy) {
    if (stage < 2 || stage == 37 || height < 10) return;
    AreaCells a{width, height, tiles, front, objects, busy};
    if (stage == RISING_LIFT_STAGE && area == RISING_LIFT_AREA) {
        // Room for the hero standing on it; the ledge he arrives on may hang above.
        const int c = a.Claim(4, 2, a.Walk() - 1);
        if (c >= 0) a.Object(c, a.Walk()) = OBJ_AUTO_SCROLL_LIFT;
    }
    const std::initializer_list<Piece>& set = SETS[(stage - 2 + area - 1) % SET_COUNT];
    int from = 14;
    for (const Piece& p : set) {
        // Room for its solid cells and its reach; the switch block's tiles lie to its right.
        const int room = p.code == 10 ? 3 : p.code == 18 ? 2 : 1;
        const int top = a.Walk() - p.rowsUp - 3;
        const int c = a.Claim(from, room, top > 0 ? top : 0);
        if (c < 0) continue;
        PlacePiece(a, c, p);
        from = c + room + 2;
    }
}
