// A data folder for stage-flow tests: stage files written by the test, and a save folder.
#pragma once
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/harness.h"
#include "sys/files.h"
#include "world/pickup_list.h"
#include "world/shot_ring.h"
#include "world/spawn_table.h"

namespace flow_fixture {

// A fresh program folder with empty StageData and SaveData folders; the game reads and writes there.
inline std::string MakeDataFolder(const std::string& name) {
    const std::string folder = harness::TempFolder(name);
    std::filesystem::create_directories(folder + "StageData");
    std::filesystem::create_directories(folder + "SaveData");
    SysSetProgramFolder(folder);
    return folder;
}

inline std::string StagePath(const std::string& folder, int stage, int area) {
    char name[64];
    std::snprintf(name, sizeof name, "StageData/MAP%02d_%02d.vrk", stage, area);
    return folder + name;
}

inline void WriteText(const std::string& path, const std::string& text) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return;
    std::fputs(text.c_str(), f);
    std::fclose(f);
}

// An area of 500 x 500 tiles whose file gives only the size: the camera is never held by its edges.
inline void WriteOpenArea(const std::string& folder, int stage, int area) {
    WriteText(StagePath(folder, stage, area), "500,500,\n");
}

// A columns x rows area with a solid floor (tile 100) from floorRow down; no objects.
inline void WriteFloorArea(const std::string& folder, int stage, int area, int columns, int rows,
                           int floorRow) {
    std::string text = std::to_string(columns) + "," + std::to_string(rows) + ",\n";
    auto layer = [&](bool floor) {
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) text += floor && r >= floorRow ? "100," : "0,";
            text += "\n";
        }
    };
    layer(true);
    text += "\n";
    layer(false);
    text += "\n";
    layer(false);
    text += "\n";
    WriteText(StagePath(folder, stage, area), text);
}

// Objects of the three families that count how many of them are alive.
struct CountedActor : Actor {
    static inline int alive = 0;
    CountedActor() { ++alive; }
    ~CountedActor() override { --alive; }
    void Update() override {}
    HitResult TakeHit(i32, HitSource) override { return HIT_IGNORED; }
    void Draw() override {}
};

struct CountedShot : Shot {
    static inline int alive = 0;
    explicit CountedShot(u8 side) {
        owner = side;
        ++alive;
    }
    ~CountedShot() override { --alive; }
    void Update() override {}
    void OnHit(HitResult) override {}
    void Draw() override {}
};

struct CountedPickup : Pickup {
    static inline int alive = 0;
    CountedPickup() { ++alive; }
    ~CountedPickup() override { --alive; }
    void Update() override {}
    void Collect() override {}
    void Draw() override {}
};

} // namespace flow_fixture
