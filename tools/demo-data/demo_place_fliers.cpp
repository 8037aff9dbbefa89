// Every area outside stage 1 (whose first area holds the hero's course and the first creatures)
// gets one group of these creatures, the groups taken in turn by stage and area, so that each
// class shows in many stages: the hoppers and lizard men stand on the floor, the fliers start in
// air that is clear of tiles wherever their flight first carries them. Derived from the area alone,
// so the files come out the same on every run.
#include "demo_place_fliers.h"

#include <cstddef>

namespace {

// Object codes.
constexpr int OBJ_SPRING_HOPPER = 22;
constexpr int OBJ_LIZARD_MAN = 23;
constexpr int OBJ_VAMPIRE_KID = 24;
constexpr int OBJ_VAMPIRE_KID_VERTICAL = 25;
constexpr int OBJ_SPRING_HOPPER_HIGH_JUMP = 33;
constexpr int OBJ_VAMPIRE_KID_DROPPER = 35;
constexpr int OBJ_OCCULT_ANTENNA = 39;
constexpr int OBJ_OCCULT_ANTENNA_CASTER = 40;
constexpr int OBJ_VAMPIRE_KID_DIVER = 43;
constexpr int OBJ_AIR_FORCE_KID_V1 = 48;
constexpr int OBJ_AIR_FORCE_KID_V2 = 49;
constexpr int OBJ_AIR_FORCE_KID_V3 = 50;
constexpr int OBJ_AIR_FORCE_KID_V4 = 51;
constexpr int OBJ_AIR_FORCE_KID_V5 = 52;
constexpr int OBJ_AIR_FORCE_KID_CHARGER_V1 = 53;
constexpr int OBJ_AIR_FORCE_KID_CHARGER_V2 = 54;
constexpr int OBJ_SUMMONED_SPRING_HOPPER = 177;
constexpr int OBJ_SUMMONED_LIZARD_MAN = 178;
constexpr int OBJ_SUMMONED_OCCULT_ANTENNA = 187;

// One creature of a group: its code, the row it starts in counted up from the walk row (0 stands
// on the floor), and the clear air it needs: columns left and right of its own, rows above and
// below its own (companions, swings, bobs).
struct Member {
    int code;
    int rowsUp;
    int left, right, above, below;
};
struct Group {
    int count;
    Member members[3];
};

// The squadrons come in from the right and fly left, their companions ahead of them.
const Group GROUPS[] = {
    {2, {{OBJ_SPRING_HOPPER_HIGH_JUMP, 0, 1, 1, 8, 0}, {OBJ_VAMPIRE_KID_VERTICAL, 5, 1, 1, 4, 4}}},
    {2, {{OBJ_VAMPIRE_KID_DROPPER, 8, 4, 1, 1, 1}, {OBJ_VAMPIRE_KID_DIVER, 5, 1, 1, 1, 1}}},
    {2, {{OBJ_AIR_FORCE_KID_V5, 6, 5, 1, 4, 4}, {OBJ_AIR_FORCE_KID_CHARGER_V1, 0, 2, 2, 8, 0}}},
    {2, {{OBJ_OCCULT_ANTENNA, 4, 4, 1, 2, 2}, {OBJ_OCCULT_ANTENNA_CASTER, 3, 1, 1, 1, 1}}},
    {3,
     {{OBJ_AIR_FORCE_KID_V3, 6, 5, 1, 0, 4},
      {OBJ_AIR_FORCE_KID_CHARGER_V2, 9, 2, 2, 0, 8},
      {OBJ_AIR_FORCE_KID_V2, 5, 3, 1, 2, 0}}},
    {3,
     {{OBJ_SPRING_HOPPER, 0, 1, 1, 4, 0}, {OBJ_LIZARD_MAN, 0, 1, 1, 5, 0}, {OBJ_VAMPIRE_KID, 4, 5, 5, 1, 1}}},
    {2, {{OBJ_AIR_FORCE_KID_V4, 6, 3, 1, 2, 4}, {OBJ_AIR_FORCE_KID_V1, 3, 3, 1, 0, 0}}},
    {3,
     {{OBJ_SUMMONED_SPRING_HOPPER, 0, 1, 1, 4, 0},
      {OBJ_SUMMONED_LIZARD_MAN, 0, 1, 1, 5, 0},
      {OBJ_SUMMONED_OCCULT_ANTENNA, 4, 4, 1, 2, 2}}},
};
constexpr int GROUP_COUNT = int(sizeof GROUPS / sizeof GROUPS[0]);

// The first creature of a group stands this far into the area, clear of the arrival and the
// devil kid; the next ones follow with room between them.
constexpr int FIRST_COLUMN = 22;
constexpr int SPACING = 8;

struct Area {
    int width, height;
    const std::vector<int>& tiles;
    std::vector<int>& objects;
    std::vector<bool>& busy;

    int Walk() const { return height - 3; }
    int Tile(int c, int r) const { return tiles[std::size_t(c) * height + r]; }
    int& Object(int c, int r) { return objects[std::size_t(c) * height + r]; }

    // Nothing at all in the cells of the rectangle, and its floor columns are free.
    bool Clear(int c0, int c1, int r0, int r1) {
        if (c0 < 1 || c1 >= width - 1 || r0 < 0 || r1 > Walk()) return false;
        for (int c = c0; c <= c1; ++c) {
            if (busy[std::size_t(c)]) return false;
            for (int r = r0; r <= r1; ++r)
                if (Tile(c, r) != 0 || Object(c, r) != 0) return false;
        }
        return true;
    }
};

// Places the member at the first column from `from` where it fits; the column after its room,
// or -1 when there is none.
int PlaceMember(Area& a, const Member& m, int from) {
    const int row = a.Walk() - m.rowsUp;
    if (row - m.above < 0) return -1;
    for (int c = from; c + m.right < a.width - 1; ++c) {
        if (!a.Clear(c - m.left, c + m.right, row - m.above, m.rowsUp == 0 ? a.Walk() : row + m.below))
            continue;
        a.Object(c, row) = m.code;
        for (int d = -m.left; d <= m.right; ++d) a.busy[std::size_t(c + d)] = true;
        return c + m.right + 1;
    }
    return -1;
}

} // namespace

void PlaceDemoFliers(int stage, int area, int width, int height, const std::vector<int>& tiles,
                     std::vector<int>& objects, std::vector<bool>& busy) {
    if (stage == 1) return;
    Area a{width, height, tiles, objects, busy};
    const Group& g = GROUPS[(stage + area) % GROUP_COUNT];
    int from = FIRST_COLUMN;
    for (int i = 0; i < g.count && from >= 0; ++i) {
        const int next = PlaceMember(a, g.members[i], from + g.members[i].left);
        from = next < 0 ? -1 : next + SPACING;
    }
}
