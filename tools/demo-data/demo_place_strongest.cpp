// Every area from stage 2 on gets two of the six (the two knight variants count as two), taken in
// turn by stage and area so that each stage shows others; the boss-bound kid tank stands in the
// first area of every world's boss stage. Stage 1 and stage 37 keep the courses the scenario
// walks and the camera route expect. Derived from the area alone, so the files come out the same
// on every run.
#include "demo_place_strongest.h"

#include <cstddef>

namespace {

// Object codes, with the rows of air each needs above the floor.
struct Strong {
    int code;
    int rows;
};
constexpr Strong STRONG[] = {
    {58, 1}, // hologram sphere
    {59, 2}, // kid tank
    {60, 3}, // star kid: it hops about 88 px
    {68, 2}, // Persian knight, wakes when the hero comes near
    {69, 2}, // Persian knight, wakes once the hero has passed it
    {70, 5}, // golden armour, 136 px tall
};
constexpr int STRONG_COUNT = int(sizeof STRONG / sizeof STRONG[0]);
constexpr int OBJ_SUMMONED_KID_TANK = 186;
constexpr int FIRST_MARKER_CODE = 224; // signs, goal and doors
// The last stage of each world, where its boss waits.
constexpr int BOSS_STAGES[] = {4, 10, 15, 22, 27, 34, 42, 50};
// Creatures stand clear of the area's start.
constexpr int FIRST_COLUMN = 16;

struct AreaView {
    int width, height;
    const std::vector<int>& tiles;
    std::vector<int>& objects;
    std::vector<bool>& busy;

    int Walk() const { return height - 3; } // the row the hero walks in on the floor
    int Tile(int c, int r) const { return tiles[std::size_t(c) * height + r]; }
    int& Object(int c, int r) { return objects[std::size_t(c) * height + r]; }

    // Columns c - 2 to c + 2 free on the floor, with no door or sign at any height and `rows` rows
    // of air above the floor; claimed.
    bool Claim(int c, int rows) {
        if (c - 2 < 1 || c + 2 >= width - 1 || Walk() - rows + 1 < 0) return false;
        for (int d = -2; d <= 2; ++d) {
            if (busy[std::size_t(c + d)] || Object(c + d, Walk()) != 0) return false;
            for (int r = 0; r < height; ++r)
                if (Object(c + d, r) >= FIRST_MARKER_CODE) return false;
            for (int r = Walk() - rows + 1; r <= Walk(); ++r)
                if (Tile(c + d, r) != 0) return false;
        }
        for (int d = -2; d <= 2; ++d) busy[std::size_t(c + d)] = true;
        return true;
    }
    // Places code at the first column from `from` that it can claim; the column after it, or -1.
    int Place(int from, int code, int rows) {
        for (int c = from; c + 2 < width - 1; ++c)
            if (Claim(c, rows)) {
                Object(c, Walk()) = code;
                return c + 3;
            }
        return -1;
    }
};

bool IsBossStage(int stage) {
    for (int s : BOSS_STAGES)
        if (s == stage) return true;
    return false;
}

} // namespace

void PlaceDemoStrongest(int stage, int area, int width, int height, const std::vector<int>& tiles,
                        std::vector<int>& objects, std::vector<bool>& busy) {
    if (stage == 1 || stage == 37) return;
    AreaView a{width, height, tiles, objects, busy};
    // In the narrow areas the second one follows the first closely; in the wide ones it waits
    // further on.
    const int first = (stage * 2 + area) % STRONG_COUNT;
    const int second = (first + 3) % STRONG_COUNT;
    int from = a.Place(FIRST_COLUMN, STRONG[first].code, STRONG[first].rows);
    if (from < 0) return;
    from = a.Place(width >= 60 ? from + 12 : from, STRONG[second].code, STRONG[second].rows);
    if (from >= 0 && area == 1 && IsBossStage(stage)) a.Place(from, OBJ_SUMMONED_KID_TANK, 2);
}
