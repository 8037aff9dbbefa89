// Stage 2, the first a player reaches after stage 1, shows the classes in turn along the floor of
// its areas, the first area beginning with the summoned copies (placed nowhere else: they drop in,
// live their 420 ticks and come back when their cell enters the view again), each further area
// starting further on the list. Every later stage but 37 (whose camera route a test follows) gets
// two creatures per area, taken in turn so that each class turns up in many places. Derived from
// the area alone, so the files come out the same on every run.
#include "demo_place_brawlers.h"
#include "demo_place_columns.h"

#include <cstddef>
#include <iterator>

namespace {

// Object codes.
constexpr int OBJ_MUSCLE_BUILDER = 26;
constexpr int OBJ_GUARDIAN = 27;
constexpr int OBJ_TORCH_FLOWER_STANDING = 28;
constexpr int OBJ_OCTO_JELLY = 29;
constexpr int OBJ_YANKEE_MONKEY_LEAPER = 30;
constexpr int OBJ_YANKEE_MONKEY_DASHER = 31;
constexpr int OBJ_TORCH_FLOWER_WALKING = 32;
constexpr int OBJ_PIKO = 36;
constexpr int OBJ_PIKO_CEILING = 37;
constexpr int OBJ_SUMMONED_OCTO_JELLY = 179;
constexpr int OBJ_SUMMONED_GUARDIAN = 183;
constexpr int OBJ_SUMMONED_OCTO_JELLY_RAIN = 184;

constexpr int TILE_CEILING = 97; // the demo wall tile

const int BRAWLERS[] = {
    OBJ_MUSCLE_BUILDER,        OBJ_GUARDIAN,
    OBJ_TORCH_FLOWER_STANDING, OBJ_OCTO_JELLY,
    OBJ_YANKEE_MONKEY_LEAPER,  OBJ_YANKEE_MONKEY_DASHER,
    OBJ_TORCH_FLOWER_WALKING,  OBJ_PIKO,
    OBJ_PIKO_CEILING,
};
const int COPIES[] = {OBJ_SUMMONED_OCTO_JELLY, OBJ_SUMMONED_GUARDIAN, OBJ_SUMMONED_OCTO_JELLY_RAIN};

constexpr int SHOWCASE_STAGE = 2;
constexpr int SKIPPED_STAGE = 37;
constexpr int PER_AREA = 2;
constexpr int FIRST_COLUMN = 6; // clear of the wall at the area's left end
constexpr int ROOM = 1;         // free floor columns kept on each side of a creature
constexpr int SPACING = 6;      // columns from one creature to the search for the next

struct Floor {
    int width, height;
    std::vector<int>& tiles;
    std::vector<int>& objects;
    std::vector<bool>& busy;

    int Walk() const { return height - 3; } // the row a creature stands in on the floor
    int& Tile(int c, int r) { return tiles[std::size_t(c) * height + r]; }
    int& Object(int c, int r) { return objects[std::size_t(c) * height + r]; }

    // No tile in the columns from row `top` down to the walk row, no object on the walk row (the
    // platforms above may pass over a creature), and floor under it.
    bool Clear(int c0, int c1, int top) {
        for (int c = c0; c <= c1; ++c) {
            if (c < 1 || c >= width - 1 || top < 0) return false;
            for (int r = top; r <= Walk(); ++r)
                if (Tile(c, r) != 0) return false;
            if (Object(c, Walk()) != 0 || Tile(c, Walk() + 1) == 0) return false;
        }
        return true;
    }

    // The first column from `from` whose floor and ROOM columns each side are free and whose air
    // is clear `rows` rows up, claimed; -1 when there is none.
    int Claim(int from, int rows) {
        return demo::ClaimColumns(busy, width, from, ROOM,
                                  [&](int c0, int c1) { return Clear(c0, c1, Walk() - rows); });
    }

    // A creature on the floor; a ceiling Piko hangs under a five-cell ceiling four rows up.
    bool Place(int& from, int code) {
        const bool ceiling = code == OBJ_PIKO_CEILING;
        int c = Claim(from, ceiling ? 7 : 4);
        // The ceiling Piko's cell must be free of the platforms as well.
        while (ceiling && c >= 0 && Object(c, Walk() - 3) != 0) c = Claim(c + 1, 7);
        if (c < 0) return false;
        if (ceiling) {
            for (int d = -ROOM; d <= ROOM; ++d) Tile(c + d, Walk() - 4) = TILE_CEILING;
            Object(c, Walk() - 3) = code;
        } else {
            Object(c, Walk()) = code;
        }
        from = c + SPACING;
        return true;
    }
};

} // namespace

void PlaceDemoBrawlers(int stage, int area, int width, int height, std::vector<int>& tiles,
                       std::vector<int>& objects, std::vector<bool>& busy) {
    if (stage == SKIPPED_STAGE || stage < SHOWCASE_STAGE || height < 12) return;
    Floor floor{width, height, tiles, objects, busy};
    int from = FIRST_COLUMN;
    if (stage == SHOWCASE_STAGE) {
        // Every class in turn as far as the area reaches, each area starting further on the list.
        const std::size_t count = std::size(BRAWLERS) + std::size(COPIES);
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t pick = (std::size_t(area - 1) * 4 + k) % count;
            const int code = pick < std::size(COPIES) ? COPIES[pick] : BRAWLERS[pick - std::size(COPIES)];
            floor.Place(from, code); // a class that finds no room is skipped
        }
        return;
    }
    // The area's turn on the list; a class that finds no room gives way to the next one.
    int placed = 0;
    for (std::size_t k = 0; k < std::size(BRAWLERS) && placed < PER_AREA; ++k) {
        const std::size_t pick = (std::size_t(stage * 2 + (area - 1) * 2) + k) % std::size(BRAWLERS);
        if (floor.Place(from, BRAWLERS[pick])) ++placed;
    }
}
