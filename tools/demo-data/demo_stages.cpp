// The placeholder stage files. Every area that a stage start, a checkpoint start, the route of
// stage 41 or a door can lead to gets a file: a solid floor along the bottom, walls at both ends,
// a one-way ledge under every tile where the hero arrives or a door stands, a ladder of one-way
// platforms from each ledge down to the floor below it, stairs between neighbouring ledges, and
// creatures, items, star blocks and signboards along the floor. The area that ends the stage has the
// goal gate near its right end. Everything is derived from the tables, so the files come out the
// same on every run.
#include "demo_stages.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "demo_files.h"
#include "demo_hero_course.h"
#include "demo_place_brawlers.h"
#include "demo_place_bosses.h"
#include "demo_place_creatures.h"
#include "demo_place_events.h"
#include "demo_place_fliers.h"
#include "demo_place_final.h"
#include "demo_place_machinery.h"
#include "demo_place_ranged.h"
#include "demo_place_strongest.h"
#include "demo_place_tower_sisters.h"
#include "flow/door_table.h"
#include "flow/markers.h"
#include "flow/stage_session.h"

namespace {

// Tile codes, as the demo chip sets draw them.
constexpr int TILE_GROUND = 96;       // the floor's top row
constexpr int TILE_GROUND_FILL = 112; // below it
constexpr int TILE_WALL = 97;
constexpr int TILE_LEDGE = 65;   // one-way floor under an arrival or door tile
constexpr int TILE_RUNG = 64;    // one-way ladder platforms and stairs
constexpr int TILE_STAR_A = 153; // breakable blocks that hold an item
constexpr int TILE_STAR_C = 155;

// Object codes.
constexpr int OBJ_G_CHIP = 192;
constexpr int OBJ_HEART = 195;
constexpr int OBJ_SOUL = 197;
constexpr int OBJ_KEY_1 = 198;
const int CREATURES[] = {21, 22, 23, 24, 26, 29, 30, 36}; // the first is the devil kid

constexpr int MAX_SIZE = 500;
// The columns added to the area before a boss's arena for what would stand beyond the arena's wall.
constexpr int ARENA_SHARE_COLUMNS = 40;

// Where a stage can begin: its fresh and checkpoint starts and, for stage 41, the later steps of
// its route from the furthest (step 0 is the fresh start).
std::vector<StageTile> StageStarts(int stage) {
    const StageStart& row = g_stageStarts[stage - 1];
    std::vector<StageTile> starts = {{row.area, row.tileX, row.tileY},
                                     {row.checkpointArea, row.checkpointTileX, row.checkpointTileY}};
    if (stage == 41)
        for (int step = 3; step >= 1; --step) starts.push_back(g_routeStarts[step]);
    return starts;
}

// Areas whose camera routes, rains, wind zones or ambushes reach further than their doors. Stage 26
// area 2 is only as high as the hero's arrival needs: its view starts at the bottom of the map, so
// that he arrives in view beside the rising lift that starts the climb (the view stands still until
// then, and nothing out of view is ever made).
struct Extent {
    int stage, area, width, height;
};
const Extent EXTENTS[] = {
    {5, 1, 365, 0},    {6, 1, 250, 15},  {11, 2, 90, 0},   {13, 1, 185, 67}, {19, 1, 315, 0},
    {20, 1, 70, 0},    {22, 2, 195, 50}, {26, 1, 190, 15}, {26, 2, 60, 122}, {30, 1, 360, 0},
    {31, 1, 230, 15},  {33, 1, 60, 50},  {35, 1, 360, 0},  {37, 1, 200, 80}, {39, 1, 290, 0},
    {41, 20, 120, 15}, {44, 3, 40, 25},  {48, 1, 450, 80}, {49, 2, 280, 0},
};

// Where the view follows a camera route, the way out (the goal gate, or the boss's door) stands on
// the route's floor where the view brings the hero: at the end of stage 22's route, at the top of
// stage 26's climb, on the last floor of stage 48, and in stage 37 where the view first reaches the
// far end of its run along the bottom, rather than after the slow creep that follows. The marker
// and its cell.
struct RouteMarker {
    int stage, area, marker, column, row;
};
const RouteMarker ROUTE_MARKERS[] = {{22, 2, MARKER_DOOR_LAST, 181, 8},
                                     {26, 2, MARKER_GOAL, 50, 17},
                                     {37, 1, MARKER_GOAL, 182, 74},
                                     {48, 1, MARKER_GOAL, 440, 50}};

const RouteMarker* RouteMarkerOf(int stage, int area, int marker) {
    for (const RouteMarker& m : ROUTE_MARKERS)
        if (m.stage == stage && m.area == area && m.marker == marker) return &m;
    return nullptr;
}

struct Sign {
    int stage, area, sign;
};
// The signboards of the areas (the welcome text of stage 1 needs none).
const Sign SIGNS[] = {
    {1, 1, 0},  {1, 1, 1},  {1, 1, 2},  {1, 1, 3},  {1, 1, 4},  {1, 1, 5},  {1, 1, 6},  {2, 1, 0},
    {2, 1, 1},  {2, 1, 2},  {2, 2, 0},  {2, 3, 0},  {3, 1, 0},  {4, 1, 0},  {5, 1, 0},  {5, 2, 0},
    {7, 1, 0},  {8, 1, 0},  {14, 6, 0}, {16, 1, 0}, {18, 1, 0}, {20, 1, 0}, {20, 1, 1}, {20, 1, 2},
    {20, 1, 3}, {39, 3, 0}, {43, 1, 0}, {45, 2, 0}, {50, 1, 0}, {50, 2, 0}, {50, 3, 0}, {50, 4, 0},
    {50, 5, 0}, {50, 6, 0}, {50, 7, 0}, {50, 7, 1},
};

// A tile where the hero stands on arrival or in front of a marker; marker -1 for none.
struct Spot {
    int x, y, marker;
};

struct Area {
    int number = 0;
    int width = 0, height = 0;
    std::vector<Spot> spots;
    std::vector<int> tiles, front, objects; // column by column: cell (c, r) at c * height + r
    std::vector<bool> busy;                 // floor columns already given to a spot or an object

    int& Tile(int c, int r) { return tiles[size_t(c) * height + r]; }
    int& Object(int c, int r) { return objects[size_t(c) * height + r]; }
    int& Front(int c, int r) { return front[size_t(c) * height + r]; }
    int Floor() const { return height - 2; }
    int Walk() const { return height - 3; } // the row the hero stands in on the floor
};

std::vector<int> StageAreas(int stage) {
    std::vector<int> areas;
    const auto add = [&](int a) {
        if (std::find(areas.begin(), areas.end(), a) == areas.end()) areas.push_back(a);
    };
    for (const StageTile& start : StageStarts(stage)) add(int(start.area));
    for (const DoorRow& row : DOOR_TABLE) {
        if (row.stage != stage) continue;
        add(row.area);
        add(row.targetArea);
    }
    std::sort(areas.begin(), areas.end());
    return areas;
}

// The area whose door leads into `target`, or 0.
int AreaBefore(int stage, int target) {
    for (const DoorRow& row : DOOR_TABLE)
        if (row.stage == stage && row.targetArea == target && row.area != target) return row.area;
    return 0;
}

bool HasDoors(int stage, int area) {
    for (const DoorRow& row : DOOR_TABLE)
        if (row.stage == stage && row.area == area) return true;
    return false;
}

bool HasKeyDoor(int stage, int area) {
    for (const DoorRow& row : DOOR_TABLE)
        if (row.stage == stage && row.area == area && row.door == 16) return true;
    return false;
}

// The area that ends the stage: one that no door leads out of (the highest such), else the
// highest-numbered area.
int GoalArea(int stage, const std::vector<int>& areas) {
    int goal = areas.back();
    for (int a : areas)
        if (!HasDoors(stage, a)) goal = a;
    return goal;
}

void AddSpot(Area& area, int x, int y, int marker) {
    for (Spot& s : area.spots)
        if (s.x == x && s.y == y) {
            if (s.marker < 0) s.marker = marker;
            return;
        }
    area.spots.push_back({x, y, marker});
}

bool MarkerNear(const Area& area, int x, int y) {
    for (const Spot& s : area.spots)
        if (s.marker >= 0 && std::abs(s.x - x) <= 2 && std::abs(s.y - y) <= 2) return true;
    return false;
}

// Places every door of the area: in front of the tile where the matching door of its target area
// lets the hero out, so each pair of doors joins the same two places. Doors without a partner,
// and doors into their own area, wait for a free place on the floor.
void PlaceDoors(int stage, Area& area, std::vector<int>& unplaced) {
    std::vector<const DoorRow*> ours;
    for (const DoorRow& row : DOOR_TABLE)
        if (row.stage == stage && row.area == area.number) ours.push_back(&row);
    for (const DoorRow* door : ours) {
        const int marker = door->door == 16 ? MARKER_KEY_DOOR : door->door + 15;
        bool placed = false;
        if (door->targetArea != area.number) {
            // The k-th door from here to the target pairs with the k-th door from there back here.
            int k = 0;
            for (const DoorRow* other : ours) {
                if (other == door) break;
                if (other->targetArea == door->targetArea) ++k;
            }
            for (const DoorRow& back : DOOR_TABLE) {
                if (back.stage != stage || back.area != door->targetArea || back.targetArea != area.number)
                    continue;
                if (k-- > 0) continue;
                if (!MarkerNear(area, back.tileX, back.tileY)) {
                    AddSpot(area, back.tileX, back.tileY, marker);
                    placed = true;
                }
                break;
            }
        }
        if (!placed) unplaced.push_back(marker);
    }
}

// A free column on the floor, searched from `from` in steps of `step`; -1 when there is none.
int FreeFloorColumn(Area& area, int from, int step, int room) {
    for (int c = from; c >= 2 && c + 2 < area.width - 1; c += step) {
        bool free = true;
        for (int d = -room; d <= room && free; ++d) {
            const int cc = c + d;
            if (cc >= 0 && cc < area.width && area.busy[size_t(cc)]) free = false;
        }
        if (!free) continue;
        for (int d = -room; d <= room; ++d) {
            const int cc = c + d;
            if (cc >= 0 && cc < area.width) area.busy[size_t(cc)] = true;
        }
        return c;
    }
    return -1;
}

void BuildLayout(int stage, Area& area) {
    const int w = area.width, h = area.height;
    area.tiles.assign(size_t(w) * h, 0);
    area.front.assign(size_t(w) * h, 0);
    area.objects.assign(size_t(w) * h, 0);
    area.busy.assign(size_t(w), false);

    // Floor and walls.
    for (int c = 0; c < w; ++c) {
        area.Tile(c, area.Floor()) = TILE_GROUND;
        area.Tile(c, h - 1) = TILE_GROUND_FILL;
    }
    for (int r = 0; r < h; ++r) {
        area.Tile(0, r) = TILE_WALL;
        area.Tile(w - 1, r) = TILE_WALL;
    }
    // Stage 31 area 1: the floor of row 13 collapses behind the hero, with nothing beneath it.
    if (stage == 31 && area.number == 1)
        for (int c = 23; c <= 214 && c < w - 1; ++c) area.Tile(c, h - 1) = 0;

    std::vector<Spot> spots = area.spots;
    std::sort(spots.begin(), spots.end(),
              [](const Spot& a, const Spot& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    const auto raised = [&](const Spot& s) { return s.y < area.Walk(); };
    const auto put = [&](int c, int r, int code) {
        if (c >= 1 && c < w - 1 && r >= 0 && r < area.Floor() && area.Tile(c, r) == 0) area.Tile(c, r) = code;
    };

    // Ledges under the raised spots.
    for (const Spot& s : spots)
        if (raised(s))
            for (int c = s.x - 2; c <= s.x + 3; ++c) put(c, s.y + 1, TILE_LEDGE);
    // Stairs between neighbouring spots that lie far enough apart.
    for (size_t i = 0; i + 1 < spots.size(); ++i) {
        const Spot& a = spots[i];
        const Spot& b = spots[i + 1];
        if (!raised(a) && !raised(b)) continue;
        const int rise = std::abs(b.y - a.y);
        if (b.x - a.x < rise + 8) continue;
        const int climbFrom = b.x - 2 - rise;
        for (int c = a.x + 4; c <= b.x - 3; ++c) {
            const int r =
                c < climbFrom ? a.y + 1 : (b.y > a.y ? a.y + 1 + (c - climbFrom) : a.y + 1 - (c - climbFrom));
            put(c, r, TILE_RUNG);
        }
    }
    // A ladder from each raised ledge down to whatever lies below it.
    for (const Spot& s : spots) {
        if (!raised(s)) continue;
        const int left = s.x + 6 < w - 1 ? s.x + 4 : s.x - 5;
        int below = area.Floor();
        for (int c = left; c < left + 3; ++c)
            for (int r = s.y + 2; r < below; ++r)
                if (c >= 0 && c < w && area.Tile(c, r) != 0) {
                    below = r;
                    break;
                }
        for (int r = s.y + 1; r <= below - 2; r += 3)
            for (int c = left; c < left + 3; ++c) put(c, r, TILE_RUNG);
    }

    // Markers, and the floor around the spots kept clear of creatures and blocks.
    for (const Spot& s : spots) {
        if (s.marker >= 0) area.Object(s.x, s.y) = MARKER_OBJECT_CODE + s.marker;
        if (!raised(s))
            for (int c = s.x - 4; c <= s.x + 5; ++c)
                if (c >= 0 && c < w) area.busy[size_t(c)] = true;
    }
}

// Nothing at all stands above the floor in these columns: a solid block there could close the way
// up a ladder or a stair.
bool ColumnsClear(Area& area, int from, int to) {
    for (int c = from; c <= to; ++c) {
        if (c < 1 || c >= area.width - 1) return false;
        for (int r = 0; r < area.Floor(); ++r)
            if (area.Tile(c, r) != 0) return false;
    }
    return true;
}

// What lies along the floor: creatures, souls and hearts, star blocks, a raised platform with a
// soul on it, in a pattern that repeats every five places.
void FurnishFloor(int stage, Area& area) {
    const int walk = area.Walk();
    int k = 0;
    for (int c = 12; c < area.width - 8; c += 9) {
        const int at = FreeFloorColumn(area, c, 1, 2);
        if (at < 0 || at >= c + 9) continue;
        switch (k++ % 5) {
        case 0:
        case 3:
            // The first stage is where a player learns to walk, jump and possess: devil kids only.
            area.Object(at, walk) =
                stage == 1 ? CREATURES[0] : CREATURES[size_t(stage + k) % std::size(CREATURES)];
            break;
        case 1: area.Object(at, walk) = k % 4 == 1 ? OBJ_HEART : OBJ_SOUL; break;
        case 2:
            // Star blocks high enough to walk under, as long as nothing else is there.
            if (walk - 3 > 0 && ColumnsClear(area, at, at + 1)) {
                area.Tile(at, walk - 3) = TILE_STAR_A + (k % 3);
                area.Tile(at + 1, walk - 3) = std::min(TILE_STAR_C, TILE_STAR_A + (k + 1) % 3);
            }
            break;
        case 4:
            if (walk - 4 > 0 && ColumnsClear(area, at - 1, at + 2)) {
                for (int d = -1; d <= 2; ++d) area.Tile(at + d, walk - 3) = TILE_RUNG;
                area.Object(at, walk - 4) = OBJ_SOUL;
            }
            break;
        }
    }
    // In front of the hero near the start: a tuft of swaying grass and a shallow stream, the two
    // animated tiles of the front layer.
    constexpr int FRONT_GRASS = 44, FRONT_WATER = 28;
    for (int c = 3; c <= 8 && c < area.width - 1; ++c)
        if (area.Tile(c, walk) == 0) area.Front(c, walk) = c <= 5 ? FRONT_GRASS : FRONT_WATER;
}

// The creatures, machinery and their items that the placers give area `number` of the stage.
void PlaceCreaturesAndMachinery(int stage, int number, int width, int height, std::vector<int>& tiles,
                                std::vector<int>& front, std::vector<int>& objects, std::vector<bool>& busy) {
    PlaceDemoCreatures(stage, number, width, height, tiles, objects, busy);
    PlaceDemoMachinery(stage, number, width, height, tiles, front, objects, busy);
    PlaceDemoBrawlers(stage, number, width, height, tiles, objects, busy);
    PlaceDemoFliers(stage, number, width, height, tiles, objects, busy);
    PlaceDemoRanged(stage, number, width, height, tiles, objects, busy);
    PlaceDemoStrongest(stage, number, width, height, tiles, objects, busy);
}

// What the placers give the arena `arena`, placed as in an area of its own over the columns of
// `area` from `from` on (the area's last column is that area's wall), so that it stands where the
// hero can reach it.
void PlaceArenaShare(int stage, int arena, Area& area, int from) {
    const int w = area.width - from, h = area.height;
    const size_t cells = size_t(w) * size_t(h), offset = size_t(from) * size_t(h);
    std::vector<int> tiles(area.tiles.begin() + offset, area.tiles.begin() + offset + cells);
    std::vector<int> front(area.front.begin() + offset, area.front.begin() + offset + cells);
    std::vector<int> objects(area.objects.begin() + offset, area.objects.begin() + offset + cells);
    std::vector<bool> busy(size_t(w), false);
    PlaceCreaturesAndMachinery(stage, arena, w, h, tiles, front, objects, busy);
    std::copy(tiles.begin(), tiles.end(), area.tiles.begin() + offset);
    std::copy(front.begin(), front.end(), area.front.begin() + offset);
    std::copy(objects.begin(), objects.end(), area.objects.begin() + offset);
    for (int c = 0; c < w; ++c)
        if (busy[size_t(c)]) area.busy[size_t(from + c)] = true;
}

std::string FormatArea(Area& area) {
    std::string text;
    text.reserve(size_t(area.width) * area.height * 8 + 64);
    text += std::to_string(area.width) + "," + std::to_string(area.height) + ",\n";
    for (const std::vector<int>* layer : {&area.tiles, &area.front, &area.objects}) {
        if (layer != &area.tiles) text += "\n"; // the separator line
        for (int r = 0; r < area.height; ++r) {
            for (int c = 0; c < area.width; ++c) {
                text += std::to_string((*layer)[size_t(c) * area.height + r]);
                text += ',';
            }
            text += '\n';
        }
    }
    return text;
}

} // namespace

bool WriteDemoStages(const std::string& folder) {
    WriteTally tally;
    for (int stage = 1; stage <= 50; ++stage) {
        const std::vector<int> numbers = StageAreas(stage);
        const int goalArea = GoalArea(stage, numbers);
        // Beyond a boss's arena wall the hero never comes: what the placers would put there stands
        // in the area before the arena instead.
        const int beforeArena = HasDemoBoss(stage) ? AreaBefore(stage, goalArea) : 0;
        for (int number : numbers) {
            Area area;
            area.number = number;
            // Where the hero arrives: the starts and the door targets.
            for (const StageTile& start : StageStarts(stage))
                if (int(start.area) == number) AddSpot(area, int(start.tileX), int(start.tileY), -1);
            for (const DoorRow& row : DOOR_TABLE)
                if (row.stage == stage && row.targetArea == number) AddSpot(area, row.tileX, row.tileY, -1);
            std::vector<int> unplaced;
            PlaceDoors(stage, area, unplaced);

            // The size: room for every spot, the floor below them and a stretch to walk on.
            int width = 40, height = 15;
            for (const Spot& s : area.spots) {
                width = std::max(width, s.x + 16);
                height = std::max(height, s.y + 3);
            }
            // The six keys of a key door lie along the way to it.
            if (HasKeyDoor(stage, number)) width = std::max(width, 90);
            for (const Extent& e : EXTENTS)
                if (e.stage == stage && e.area == number) {
                    width = std::max(width, e.width);
                    height = std::max(height, e.height);
                }
            const int ownWidth = std::min(width, MAX_SIZE);
            const bool share = number == beforeArena && ownWidth + ARENA_SHARE_COLUMNS <= MAX_SIZE;
            area.width = share ? ownWidth + ARENA_SHARE_COLUMNS : ownWidth;
            area.height = std::min(height, MAX_SIZE);
            BuildLayout(stage, area);
            PlaceEventFloors(stage, number, area.width, area.height, area.tiles);

            // Doors without a partner, the goal, the keys and the signs stand on the floor.
            const int walk = area.Walk();
            // A marker stands on the floor at `column`, or where the camera route wants it.
            const auto stand = [&](int column, int marker) {
                if (const RouteMarker* m = RouteMarkerOf(stage, number, marker))
                    area.Object(m->column, m->row) = MARKER_OBJECT_CODE + marker;
                else if (column >= 0)
                    area.Object(column, walk) = MARKER_OBJECT_CODE + marker;
            };
            if (HasKeyDoor(stage, number))
                for (int key = 0; key < 6; ++key) {
                    const int c = FreeFloorColumn(area, 10 + key * 6, 1, 1);
                    if (c >= 0) area.Object(c, walk) = OBJ_KEY_1 + key;
                }
            const bool arena =
                number == goalArea &&
                (PlaceDemoBoss(stage, area.width, area.height, area.tiles, area.objects, area.busy) ||
                 PlaceDemoTowerOrSisters(stage, area.width, area.height, area.tiles, area.objects,
                                         area.busy));
            if (number == goalArea && !arena)
                stand(FreeFloorColumn(area, area.width - 8, -1, 3), MARKER_GOAL);
            for (int marker : unplaced) stand(FreeFloorColumn(area, ownWidth - 14, -1, 3), marker);
            for (const Sign& s : SIGNS)
                if (s.stage == stage && s.area == number) stand(FreeFloorColumn(area, 8, 1, 2), s.sign);
            if (number == goalArea) {
                const int c = FreeFloorColumn(area, area.width - 20, -1, 1);
                if (c >= 0) area.Object(c, walk) = OBJ_G_CHIP;
            }
            if (!arena)
                PlaceCreaturesAndMachinery(stage, number, ownWidth, area.height, area.tiles, area.front,
                                           area.objects, area.busy);
            if (share) PlaceArenaShare(stage, goalArea, area, ownWidth - 1);
            if (!arena) FurnishFloor(stage, area);
            AddHeroCourse(stage, number, area.width, area.height, area.tiles, area.objects);
            PlaceDemoFinalArena(stage, number, area.width, area.height, area.tiles, area.front, area.objects);

            char name[32];
            std::snprintf(name, sizeof name, "StageData\\MAP%02d_%02d.vrk", stage, number);
            const std::string text = FormatArea(area);
            WriteNewFile(folder, name, Bytes(text.begin(), text.end()), &tally);
        }
    }
    return tally.failed == 0;
}
