#include "flow/stage_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "flow/game_lifecycle.h"
#include "flow/markers.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "sys/files.h"
#include "sys/window.h"
#include "world/pickup_list.h"
#include "world/spawn_table.h"
#include "world/tile_layer.h"

namespace {

constexpr i32 MAX_MAP_SIZE = 500;
constexpr int STAGE_ACTOR_ENTRIES = 100;
constexpr int STAGE_PICKUP_ENTRIES = 300;

enum StageLayer { LAYER_TILE, LAYER_FRONT, LAYER_OBJECT };

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A value as the C library's atoi reads it (blanks, a sign, digits up to the first non-digit),
// taken in place from [p, end). Too many digits saturate at the limits of i32.
i32 ParseValue(const char* p, const char* end) {
    while (p < end && IsBlank(*p)) ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    constexpr long long LIMIT = 2147483648LL;
    long long magnitude = 0;
    for (; p < end && *p >= '0' && *p <= '9'; ++p) magnitude = std::min(LIMIT, magnitude * 10 + (*p - '0'));
    if (negative) return i32(-magnitude);
    return i32(std::min(magnitude, LIMIT - 1));
}

// Calls take(column, value) for the comma-terminated values of the line [p, end), at most
// maxValues of them; what follows the last comma is no value.
template <typename Take> void ForEachValue(const char* p, const char* end, i32 maxValues, Take take) {
    const char* start = p;
    for (i32 column = 0; column < maxValues; ++column) {
        const char* comma = static_cast<const char*>(std::memchr(start, ',', size_t(end - start)));
        if (!comma) return;
        take(column, ParseValue(start, comma));
        start = comma + 1;
    }
}

// A width or height from the header: clamped into the grid, or the previous area's value when the
// header gives none (1 for the first area).
u32 HeaderSize(bool given, i32 value, u32 previous) {
    if (given) return u32(std::clamp(value, 1, MAX_MAP_SIZE));
    return previous >= 1 && previous <= u32(MAX_MAP_SIZE) ? previous : 1u;
}

void ClearObjectTables() {
    for (SpawnEntry& e : g_spawnTable) {
        delete e.object;
        e.object = nullptr;
        e.code = 0;
        e.x = 0;
        e.y = 0;
        e.active = 0; // the defeated flag keeps its value
    }
    for (PickupEntry& e : g_pickupList) {
        delete e.object;
        e = PickupEntry{};
    }
    for (Marker& m : g_markers) m = Marker{};
}

// Turns the object layer into markers, stage actor entries and stage item entries, scanning
// column by column.
void TakeObjects(const std::vector<u8>& objects) {
    int actors = 0;
    int items = 0;
    const i32 tw = i32(g_tileWidth);
    const i32 th = i32(g_tileHeight);
    for (i32 c = 0; c < i32(g_mapWidth); ++c) {
        for (i32 r = 0; r < i32(g_mapHeight); ++r) {
            const u8 v = objects[size_t(c) * LAYER_ROWS + size_t(r)];
            if (v >= MARKER_OBJECT_CODE) {
                Marker& m = g_markers[v - MARKER_OBJECT_CODE];
                m.present = 1;
                m.x = c * tw;
                m.y = r * th;
            } else if (v >= 192) {
                if (items == STAGE_PICKUP_ENTRIES) continue;
                PickupEntry& e = g_pickupList[items++];
                e.code = v;
                e.column = c;
                e.row = r;
            } else if (v >= 1) {
                if (actors == STAGE_ACTOR_ENTRIES) continue;
                SpawnEntry& e = g_spawnTable[actors++];
                e.code = v;
                e.x = c * tw;
                e.y = r * th;
            }
        }
    }
}

// Creates the actors and items that lie around the hero's cell at once; the spawn passes bring
// the rest as the camera moves.
void CreateObjectsNearHero() {
    const i32 tw = i32(g_tileWidth);
    const i32 th = i32(g_tileHeight);
    const i32 cx = (g_playerWidth / 2 + i32(g_playerX)) / tw;
    const i32 cy = (g_playerHeight / 2 + i32(g_playerY)) / th;
    const auto near = [&](i32 column, i32 row) {
        return column >= cx - 30 && column <= cx + 31 && row >= cy - 34 && row <= cy + 35;
    };
    for (int i = 0; i < STAGE_ACTOR_ENTRIES; ++i) {
        SpawnEntry& e = g_spawnTable[i];
        if (!near(e.x / tw, e.y / th)) continue;
        e.active = 1;
        FillSpawnEntry(i, CreateActor(i, e.code, 1));
    }
    for (int i = 0; i < STAGE_PICKUP_ENTRIES; ++i) {
        PickupEntry& e = g_pickupList[i];
        if (!near(e.column, e.row)) continue;
        e.object = CreatePickup(i, e.code, i32((e.column + 0.5) * tw), i32((e.row + 0.5) * th), 0.0, 0.0);
    }
}

} // namespace

void ReadStageText(const char* text, size_t size) {
    // Both layers start empty, so a short row never shows the previous area's tiles.
    std::fill(std::begin(g_tileLayer), std::end(g_tileLayer), u8(0));
    std::fill(std::begin(g_frontLayer), std::end(g_frontLayer), u8(0));
    std::vector<u8> objects(size_t(LAYER_COLUMNS) * LAYER_ROWS, 0);

    bool header = true;
    bool separator = false;
    int layer = LAYER_TILE;
    i32 row = 0;
    const char* p = text;
    const char* const end = text + size;
    while (p < end) {
        const char* lineFeed = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
        const char* lineEnd = lineFeed ? lineFeed : end;
        // Text mode: a carriage return before the line end is no part of the line.
        if (lineEnd > p && lineEnd[-1] == '\r') --lineEnd;

        if (header) {
            header = false;
            long long count = 0;
            i32 width = 0, height = 0;
            ForEachValue(p, lineEnd, INT32_MAX, [&](i32, i32 value) {
                if (count++ == 0)
                    width = value;
                else
                    height = value; // each further value replaces the height
            });
            g_mapWidth = HeaderSize(count >= 1, width, g_mapWidth);
            g_mapHeight = HeaderSize(count >= 2, height, g_mapHeight);
        } else if (separator) {
            separator = false;
            // After the object layer the next rows are the object layer again.
            layer = std::min(layer + 1, int(LAYER_OBJECT));
            row = 0;
        } else {
            u8* grid = layer == LAYER_TILE    ? g_tileLayer
                       : layer == LAYER_FRONT ? g_frontLayer
                                              : objects.data();
            // Values beyond column 499 are not stored.
            ForEachValue(p, lineEnd, LAYER_COLUMNS, [&](i32 column, i32 value) {
                grid[size_t(column) * LAYER_ROWS + size_t(row)] = u8(value);
            });
            if (++row >= i32(g_mapHeight)) separator = true;
        }
        p = lineFeed ? lineFeed + 1 : end;
    }
    if (header) {
        // An empty file: no header at all.
        g_mapWidth = HeaderSize(false, 0, g_mapWidth);
        g_mapHeight = HeaderSize(false, 0, g_mapHeight);
    }

    ClearObjectTables();
    TakeObjects(objects);
    CreateObjectsNearHero();
}

bool ReadStageFile(const char* path) {
    std::FILE* file = SysOpenFile(path, "rb");
    if (!file) {
        const std::string text = std::string("ステージファイルを開けませんでした。\n") +
                                 SysResolvePath(path) + "\n" + std::strerror(errno);
        SysShowMessageBox(text.c_str(), "エラー発生");
        QuitGame();
        return false;
    }
    std::vector<char> data;
    char chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) data.insert(data.end(), chunk, chunk + n);
    std::fclose(file);
    ReadStageText(data.data(), data.size());
    return true;
}

void LoadStageFile(i32 stage, i32 area) {
    char name[64];
    std::snprintf(name, sizeof name, "StageData\\MAP%02d_%02d.vrk", int(stage), int(area));
    ReadStageFile(DataPath(name).c_str());
}
