#include "support/route_player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <queue>
#include <sstream>

#include "flow/door_table.h"
#include "flow/markers.h"
#include "flow/stage_session.h"
#include "hero/player_move.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "support/harness.h"
#include "sys/files.h"
#include "sys/keyboard.h"
#include "world/pickup_list.h"
#include "world/spawn_table.h"
#include "world/tile_layer.h"

namespace route {

namespace {

constexpr int T = 32; // the tile size of every area
constexpr int KEY_JUMP = 'X';
constexpr int BOSS_DOOR = 15;
constexpr int SIX_KEY_DOOR = 16;
constexpr int FIRST_KEY_ITEM = 198, LAST_KEY_ITEM = 203;

// How high the bare hero's jump takes his feet, in px: let go at once or held to the top, pressed
// without or with a direction held. Letting go makes gravity pull 2.6 times as hard on the rise.
constexpr double PLAIN_RISE_MIN = 83, PLAIN_RISE_MAX = 201;
constexpr double BOOSTED_RISE_MIN = 97, BOOSTED_RISE_MAX = 239;
constexpr double RISE_MARGIN = 8;
constexpr double LET_GO_GRAVITY = 2.6;
// Where a jump may lead, in tiles.
constexpr int MOST_ROWS_UP = 6, MOST_ROWS_DOWN = 12;
constexpr int MOST_COLUMNS_UP = 4, MOST_COLUMNS_ACROSS = 5;

// Rough costs in passes, for choosing among ways; the ways on come first by how many doors remain.
constexpr double WALK_COST = 8;  // a column at full speed
constexpr double JUMP_COST = 30; // the time in the air
constexpr double DOOR_COST = 1e5;
constexpr double WAIT_COST = 1e6; // waiting on the view comes after any way on in view
constexpr double STEP_ON_BONUS = 1000;
constexpr double NO_WAY = -1e9;

// How often a way is looked for again while the hero stands, in passes.
constexpr int REPLAN_PASSES = 120, REPLAN_PASSES_SCROLLING = 10;

// --- what the player knows of the stage -------------------------------------------------------

// Whether the object layer of an area's stage file holds the goal gate.
bool AreaHoldsGoal(u32 stage, u32 area) {
    char name[40];
    std::snprintf(name, sizeof name, "StageData\\MAP%02u_%02u.vrk", stage, area);
    std::FILE* f = SysOpenFile(DataPath(name).c_str(), "rb");
    if (!f) return false;
    std::vector<std::string> lines(1);
    for (int c; (c = std::getc(f)) != EOF;) {
        if (c == '\n')
            lines.emplace_back();
        else if (c != '\r')
            lines.back() += char(c);
    }
    std::fclose(f);
    // The header (width, height), the tile rows, a separator, the front rows, a separator, then
    // the object rows.
    const size_t comma = lines[0].find(',');
    const int height = comma == std::string::npos ? 0 : std::atoi(lines[0].c_str() + comma + 1);
    for (size_t r = 2 * size_t(height) + 3; r < 3 * size_t(height) + 3 && r < lines.size(); ++r) {
        std::stringstream row(lines[r]);
        for (std::string value; std::getline(row, value, ',');)
            if (std::atoi(value.c_str()) == MARKER_OBJECT_CODE + MARKER_GOAL) return true;
    }
    return false;
}

// The areas a stage's doors join, and its start area.
std::vector<u32> AreasOf(u32 stage) {
    std::vector<u32> areas = {g_stageStarts[stage - 1].area};
    for (const DoorRow& row : DOOR_TABLE) {
        if (row.stage != stage) continue;
        for (u32 a : {u32(row.area), u32(row.targetArea)})
            if (std::find(areas.begin(), areas.end(), a) == areas.end()) areas.push_back(a);
    }
    return areas;
}

// How many doors lie between each area of the stage and `end`: -1 where it can't be reached.
std::vector<int> DoorsToEnd(u32 stage, u32 end) {
    std::vector<int> doors(100, -1);
    doors[end] = 0;
    for (bool changed = true; changed;) {
        changed = false;
        for (const DoorRow& row : DOOR_TABLE) {
            if (row.stage != stage || doors[row.targetArea] < 0 || row.area == row.targetArea) continue;
            const int via = doors[row.targetArea] + 1;
            if (doors[row.area] < 0 || via < doors[row.area]) {
                doors[row.area] = via;
                changed = true;
            }
        }
    }
    return doors;
}

// --- the area as the hero meets it -----------------------------------------------------------

// The cells filled by the solid actors that exist (those near the view), sorted: the hero meets
// them as he meets solid tiles.
std::vector<long> s_actorCells;

int Columns() {
    return int(g_mapWidth);
}
int Rows() {
    return int(g_mapHeight);
}
long CellKey(int c, int r) {
    return long(c + 1) * 100000 + long(r + 1000);
}
bool ActorCell(int c, int r) {
    return std::binary_search(s_actorCells.begin(), s_actorCells.end(), CellKey(c, r));
}
void NoteActorCells() {
    s_actorCells.clear();
    for (const SpawnEntry& e : g_spawnTable) {
        const Actor* a = e.object;
        if (!a || (a->contactKind != CONTACT_PLATFORM && a->contactKind != CONTACT_DAMAGING_BLOCK)) continue;
        // A cell counts when the box covers more than a sliver of it.
        for (int c = int(std::floor((a->x + 4) / T)); c * T < a->x + a->w - 4; ++c)
            for (int r = int(std::floor((a->y + 4) / T)); r * T < a->y + a->h - 4; ++r)
                s_actorCells.push_back(CellKey(c, r));
    }
    std::sort(s_actorCells.begin(), s_actorCells.end());
}
// The hero's box may be in the cell.
bool Open(int c, int r) {
    return IsPassableTile(GetTileAtPixel(c * T, r * T)) != 0 && !ActorCell(c, r);
}
// A one-way floor: passed from below and from the sides, stood on from above.
bool OneWay(int c, int r) {
    return IsOneWayTile(GetTileAtPixel(c * T, r * T)) != 0 && !ActorCell(c, r);
}
// Something to stand on: a solid cell or a one-way floor.
bool Floor(int c, int r) {
    if (c < 0 || c >= Columns() || r < 0 || r >= Rows()) return false;
    return !Open(c, r) || OneWay(c, r);
}
// Open from row `top` down to row `bottom`, in column c.
bool ColumnOpen(int c, int top, int bottom) {
    for (int r = top; r <= bottom; ++r)
        if (!Open(c, r)) return false;
    return true;
}
// The hero fits with his feet on the bottom of row r.
bool BodyOpen(int c, int r) {
    return ColumnOpen(c, r - (g_playerHeight - 1) / T, r);
}
bool Stand(int c, int r) {
    return c >= 0 && c < Columns() && r >= -1 && r + 1 < Rows() && BodyOpen(c, r) && Floor(c, r + 1);
}

// A jump from (c, r) to (c2, r2), with or without a direction held at the press. His feet rise to
// a peak, which he chooses by letting go of the jump in time: at least a row above the higher floor
// when he goes across (higher still the further across, for the time in the air), just above the
// landing when he goes straight up. The way up the take-off column to the peak, across at that
// height and down onto the landing must be open, with no one-way floor below the peak in the landing
// column to catch him above it. He does all three at once, so a way open for this is open for him.
// The peak's height (the y of his feet), or NO_WAY.
double JumpPeak(int c, int r, int c2, int r2, bool boost) {
    const int across = std::abs(c2 - c);
    const double start = (r + 1) * T, landing = (r2 + 1) * T;
    const double riseMin = boost ? BOOSTED_RISE_MIN : PLAIN_RISE_MIN;
    const double riseMax = (boost ? BOOSTED_RISE_MAX : PLAIN_RISE_MAX) - RISE_MARGIN;
    double peak = std::min(start, landing) - (across == 0 ? 10 : T) - T * std::max(0, across - 2);
    peak = std::min(std::max(peak, start - riseMax), start - riseMin);
    if (peak > landing - 10 || (across > 0 && peak > std::min(start, landing) - T)) return NO_WAY;
    const int top = int(std::floor((peak - g_playerHeight) / T));
    const int bottom = int(std::floor((peak - 1) / T));
    if (!ColumnOpen(c, top, r) || !ColumnOpen(c2, top, r2)) return NO_WAY;
    const int step = c2 > c ? 1 : -1;
    for (int x = c + step; across > 0 && x != c2; x += step)
        if (!ColumnOpen(x, top, bottom)) return NO_WAY;
    for (int q = int(std::ceil(peak / T)); q <= r2; ++q)
        if (OneWay(c2, q)) return NO_WAY;
    return peak;
}

struct Way {
    Step step;
    double cost;
};

// Every way on from standing at (c, r): a walk to the next column, a drop over an edge, a jump.
template <typename Visit> void ForEachWay(int c, int r, Visit visit) {
    const auto way = [&](Move move, int c2, int r2, double cost, double peak = 0, bool boost = false) {
        visit(Way{Step{move, c, r, c2, r2, peak, boost, -1}, cost});
    };
    for (int d : {-1, 1}) {
        const int x = c + d;
        if (Stand(x, r)) {
            way(Move::Walk, x, r, WALK_COST);
        } else if (BodyOpen(x, r) && !Floor(x, r + 1)) {
            int below = r + 1;
            while (below + 1 < Rows() && !Floor(x, below + 1)) ++below;
            if (below + 1 < Rows() && Stand(x, below))
                way(Move::Drop, x, below, WALK_COST + 2.0 * (below - r));
        }
    }
    for (int dc = -MOST_COLUMNS_ACROSS; dc <= MOST_COLUMNS_ACROSS; ++dc) {
        const int x = c + dc;
        if (x < 0 || x >= Columns()) continue;
        for (int r2 = r - MOST_ROWS_UP; r2 <= r + MOST_ROWS_DOWN; ++r2) {
            if ((r2 == r && std::abs(dc) <= 1) || (dc == 0 && r2 >= r)) continue;
            if ((r2 < r && std::abs(dc) > MOST_COLUMNS_UP) || !Stand(x, r2)) continue;
            // Close by without a direction, so that the jump can be short; else with one.
            bool boost = std::abs(dc) > 1;
            double peak = JumpPeak(c, r, x, r2, boost);
            if (peak == NO_WAY && !boost) peak = JumpPeak(c, r, x, r2, boost = true);
            if (peak == NO_WAY) continue;
            way(Move::Jump, x, r2,
                JUMP_COST + WALK_COST * std::abs(dc) + 2.0 * std::abs(r2 - r) + ((r + 1) * T - peak) / 16,
                peak, boost);
        }
    }
}

int HeroColumn() {
    return int(std::floor(g_playerCenterX / T));
}
int HeroRow() {
    return int(std::floor((g_playerY + g_playerHeight - 1) / T));
}
// The box's left edge that centres the hero in column c.
double LeftInColumn(int c) {
    return c * T + (T - g_playerWidth) / 2.0;
}

// The keys that bring the hero's left edge to targetLeft and stop him there: toward it, and the
// other way in time to brake.
void SteerTo(double targetLeft, bool& left, bool& right) {
    const bool grounded = g_playerOnGround != 0;
    const double e = targetLeft - g_playerX, v = g_playerVX;
    const double brake = grounded ? g_groundBrake * g_groundBrakeFactor : g_airBrake;
    left = right = false;
    if (std::abs(e) < 2 && std::abs(v) < 60) return;
    const bool toward = e > 0;
    if (v != 0 && (v > 0) == toward && v * v / (2 * brake) >= std::abs(e) - 1) {
        // Below 60 px/s he stops of himself once the keys are let go.
        if (std::abs(v) >= 60 || !grounded) {
            left = v > 0;
            right = v < 0;
        }
        return;
    }
    left = !toward;
    right = toward;
}

} // namespace

StageEnd FindStageEnd(u32 stage) {
    for (u32 area : AreasOf(stage))
        if (AreaHoldsGoal(stage, area)) return {area, false};
    for (const DoorRow& row : DOOR_TABLE)
        if (row.stage == stage && row.door == BOSS_DOOR) return {row.targetArea, true};
    return {};
}

void RoutePlayer::Hold(int key, bool down) {
    static const int KEYS[KEYS_HELD] = {VK_LEFT_KEY, VK_RIGHT_KEY, VK_UP_KEY, KEY_JUMP};
    if (down && !held_[key]) harness::PressKey(KEYS[key]);
    if (!down && held_[key]) harness::ReleaseKey(KEYS[key]);
    held_[key] = down;
}

void RoutePlayer::ReleaseAll() {
    for (int key = 0; key < KEYS_HELD; ++key) Hold(key, false);
}

void RoutePlayer::NextStep() {
    ++at_;
    airborne_ = jumpPressed_ = false;
    passesOnStep_ = 0;
}

void RoutePlayer::Plan() {
    steps_.clear();
    at_ = 0;
    airborne_ = jumpPressed_ = false;
    passesOnStep_ = passesSincePlan_ = 0;
    const int w = Columns(), h = Rows();
    const int startC = HeroColumn(), startR = HeroRow();
    if (startC < 0 || startC >= w || startR < -1 || startR + 1 >= h) return;
    NoteActorCells();

    // Where a way may end: in front of the goal gate, of a door that leads on, at a key.
    struct Target {
        int column, row;
        double cost;
        int marker;
    };
    std::vector<Target> targets;
    const auto inFront = [&](int marker, double cost) {
        const Marker& m = g_markers[marker];
        for (int c = m.x / T; c <= m.x / T + 1; ++c)
            for (int r = m.y / T - 1; r <= m.y / T + 1; ++r)
                if (Stand(c, r)) targets.push_back({c, r, cost, marker});
    };
    std::ostringstream aim;
    if (g_area == end_.area && !end_.arena && g_markers[MARKER_GOAL].present) {
        inFront(MARKER_GOAL, 0);
        aim << "the goal gate";
    } else {
        const std::vector<int> doors = DoorsToEnd(g_stage, end_.area);
        for (int marker = MARKER_DOOR_FIRST; marker <= MARKER_KEY_DOOR; ++marker) {
            if (!g_markers[marker].present) continue;
            const int number = marker == MARKER_KEY_DOOR ? SIX_KEY_DOOR : marker - 15;
            const DoorRow* row = FindDoorRow(g_stage, g_area, u32(number));
            if (!row) continue;
            const int left = doors[row->targetArea];
            if (left < 0 || (doors[g_area] >= 0 && left >= doors[g_area])) continue;
            aim << (aim.tellp() > 0 ? ", " : "")
                << (number == SIX_KEY_DOOR && g_keyCount < KEY_COUNT ? "the keys of " : "") << "door "
                << number;
            if (number != SIX_KEY_DOOR || g_keyCount >= KEY_COUNT) {
                inFront(marker, DOOR_COST * left);
                continue;
            }
            for (int i = 0; i < FIRST_DROPPED_PICKUP; ++i) {
                const PickupEntry& e = g_pickupList[i];
                if (e.code < FIRST_KEY_ITEM || e.code > LAST_KEY_ITEM) continue;
                int r = e.row;
                while (r + 1 < h && !Stand(e.column, r)) ++r;
                if (Stand(e.column, r)) targets.push_back({e.column, r, DOOR_COST * left + 1, -1});
            }
        }
    }
    // Where the view scrolls by itself, a way on counts only once it is in view; until then the
    // player waits on the floors a little below the middle of the view, where it is heading.
    const bool scrolling = g_autoScroll != 0;
    const double viewLeft = g_cameraX - 319, viewTop = g_cameraY - 239;
    const auto inView = [&](int c, int r, bool waiting) {
        const double x = c * T, feet = (r + 1) * T;
        return x >= viewLeft + 8 && x + T <= viewLeft + 640 - 8 && feet - g_playerHeight >= viewTop - 64 &&
               (waiting ? feet <= viewTop + 480 - 48 : feet - g_playerHeight <= viewTop + 480 - 16);
    };
    if (scrolling) {
        std::erase_if(targets, [&](const Target& t) { return !inView(t.column, t.row, false); });
        const double aimX = g_cameraX + g_autoScrollVX * 0.5, aimFeet = g_cameraY + 64 + g_autoScrollVY * 0.5;
        // While the view stands still, what may set it going is a platform to step onto.
        const bool still = g_autoScrollVX == 0 && g_autoScrollVY == 0;
        for (int c = std::max(0, int(viewLeft / T)); c <= std::min(w - 1, int((viewLeft + 640) / T)); ++c)
            for (int r = std::max(-1, int(viewTop / T) - 2); r <= std::min(h - 2, int((viewTop + 480) / T));
                 ++r)
                if (Stand(c, r) && inView(c, r, true))
                    targets.push_back(
                        {c, r,
                         WAIT_COST - (still && ActorCell(c, r + 1) ? STEP_ON_BONUS : 0) +
                             0.5 * (std::abs(c * T + T / 2 - aimX) + 2 * std::abs((r + 1) * T - aimFeet)),
                         -1});
        aim << (aim.tellp() > 0 ? ", " : "") << "keeping up with the view";
    }
    aim_ = aim.str();
    if (targets.empty()) return;

    // The cheapest way from where the hero stands to any of them.
    const auto id = [h](int c, int r) { return size_t(c) * size_t(h + 1) + size_t(r + 1); };
    const size_t cells = size_t(w) * size_t(h + 1);
    std::vector<double> cost(cells, 1e18);
    std::vector<Step> came(cells);
    std::vector<bool> reached(cells, false);
    using Item = std::pair<double, size_t>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    cost[id(startC, startR)] = 0;
    open.push({0, id(startC, startR)});
    while (!open.empty()) {
        const auto [d, at] = open.top();
        open.pop();
        if (d > cost[at]) continue;
        const int c = int(at / size_t(h + 1)), r = int(at % size_t(h + 1)) - 1;
        ForEachWay(c, r, [&](const Way& way) {
            if (scrolling && !inView(way.step.column, way.step.row, false)) return;
            const size_t to = id(way.step.column, way.step.row);
            if (d + way.cost >= cost[to]) return;
            cost[to] = d + way.cost;
            came[to] = way.step;
            reached[to] = true;
            open.push({cost[to], to});
        });
    }
    const Target* best = nullptr;
    for (const Target& t : targets)
        if (cost[id(t.column, t.row)] < 1e17 &&
            (!best || cost[id(t.column, t.row)] + t.cost < cost[id(best->column, best->row)] + best->cost))
            best = &t;
    if (!best) return;

    // The way back from the target, then in order, with the walks along one floor made one.
    std::vector<Step> way;
    for (size_t at = id(best->column, best->row); reached[at]; at = id(came[at].fromColumn, came[at].fromRow))
        way.push_back(came[at]);
    std::reverse(way.begin(), way.end());
    for (const Step& s : way) {
        if (!steps_.empty() && steps_.back().move == Move::Walk && s.move == Move::Walk &&
            (s.column - s.fromColumn) * (steps_.back().column - steps_.back().fromColumn) > 0)
            steps_.back().column = s.column;
        else
            steps_.push_back(s);
    }
    if (best->marker >= 0)
        steps_.push_back(
            Step{Move::Use, best->column, best->row, best->column, best->row, 0, false, best->marker});
}

void RoutePlayer::Follow(Keys& keys) {
    const bool grounded = g_playerOnGround != 0;
    if (!grounded) airborne_ = true;
    const Step& s = steps_[at_];
    const double targetLeft = LeftInColumn(s.column);
    switch (s.move) {
    case Move::Walk: {
        if (airborne_ && grounded) {
            steps_.clear(); // he went off somewhere: look again
            return;
        }
        // Into a jump the same way he runs on; else he stops in the column.
        const Step* next = at_ + 1 < steps_.size() ? &steps_[at_ + 1] : nullptr;
        const bool runOn = next && next->move != Move::Use && next->column != s.column &&
                           (next->column > s.column) == (s.column > s.fromColumn);
        if (grounded && HeroColumn() == s.column &&
            (runOn || (std::abs(g_playerX - targetLeft) < 4 && std::abs(g_playerVX) < 60))) {
            NextStep();
            return;
        }
        SteerTo(targetLeft, keys.left, keys.right);
        if (runOn && HeroColumn() != s.column) {
            keys.left = s.column < s.fromColumn;
            keys.right = s.column > s.fromColumn;
        }
        break;
    }
    case Move::Drop:
        if (airborne_ && grounded) {
            NextStep();
            return;
        }
        SteerTo(targetLeft, keys.left, keys.right);
        if (grounded) {
            // On over the edge.
            keys.left = s.column < s.fromColumn;
            keys.right = s.column > s.fromColumn;
        }
        break;
    case Move::Jump: {
        const int dc = s.column - s.fromColumn;
        if (!jumpPressed_) {
            const double fromLeft = LeftInColumn(s.fromColumn);
            const bool ready = dc == 0 ? std::abs(g_playerX - fromLeft) < 6 && std::abs(g_playerVX) < 60
                                       : HeroColumn() == s.fromColumn;
            if (!grounded || !ready) {
                if (grounded) SteerTo(fromLeft, keys.left, keys.right);
                return;
            }
            if (held_[JUMP]) return; // let go first, so that the press is a fresh one
            keys.jump = true;
            keys.left = s.boost && dc < 0;
            keys.right = s.boost && dc > 0;
            jumpPressed_ = true;
            airborne_ = false;
            passesOnStep_ = 0;
            return;
        }
        if (airborne_ && grounded) {
            NextStep();
            return;
        }
        if (!airborne_ && passesOnStep_ > 10) {
            steps_.clear(); // he never left the ground
            return;
        }
        // Held until, let go, he would rise to the peak.
        const double feet = g_playerY + g_playerHeight;
        const double rise = g_playerVY < 0 ? g_playerVY * g_playerVY / (2 * g_gravity * LET_GO_GRAVITY) : 0;
        keys.jump = g_playerVY < 0 && feet - rise > s.peak;
        SteerTo(targetLeft, keys.left, keys.right);
        break;
    }
    case Move::Use: {
        const Marker& m = g_markers[s.marker];
        if (!m.present) {
            steps_.clear();
            return;
        }
        // Up, pressed afresh now and then, while he stands in front of it.
        if (grounded && g_playerCenterX >= m.x + 12 && g_playerCenterX <= m.x + 52) {
            keys.up = !held_[UP] && passesOnStep_ % 8 == 0;
            return;
        }
        SteerTo(m.x + 32 - g_playerWidth / 2.0, keys.left, keys.right);
        break;
    }
    }
}

void RoutePlayer::Steer() {
    if (g_stage != stage_ || g_area != area_) {
        stage_ = g_stage;
        area_ = g_area;
        steps_.clear();
    }
    ++passesOnStep_;
    ++passesSincePlan_;
    const bool grounded = g_playerOnGround != 0;
    const bool midJump = at_ < steps_.size() && steps_[at_].move == Move::Jump && jumpPressed_;
    const int every = g_autoScroll ? REPLAN_PASSES_SCROLLING : REPLAN_PASSES;
    if (grounded && !midJump && (at_ >= steps_.size() || passesSincePlan_ > every)) Plan();
    Keys keys;
    if (at_ < steps_.size()) Follow(keys);
    Hold(LEFT, keys.left);
    Hold(RIGHT, keys.right && !keys.left);
    Hold(UP, keys.up);
    Hold(JUMP, keys.jump);
}

std::string RoutePlayer::Describe() const {
    std::ostringstream out;
    out << "stage " << g_stage << " area " << g_area << ": the hero at (" << g_playerX << ", " << g_playerY
        << "), tile (" << HeroColumn() << ", " << HeroRow() << "), "
        << (g_playerOnGround ? "on the ground" : "in the air") << ", the view at (" << g_cameraX << ", "
        << g_cameraY << "); after " << aim_;
    if (at_ < steps_.size()) {
        static const char* const MOVES[] = {"walk", "drop", "jump", "use"};
        const Step& s = steps_[at_];
        out << "; " << MOVES[int(s.move)] << " from (" << s.fromColumn << ", " << s.fromRow << ") to ("
            << s.column << ", " << s.row << "), step " << at_ + 1 << " of " << steps_.size();
    } else {
        out << "; no way";
    }
    return out.str();
}

} // namespace route
