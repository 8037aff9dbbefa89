// Where the scenes place the pieces of their pictures: header tables, so that the placeholder data
// tool paints every rectangle the scenes draw.
#pragma once
#include "platform/asset_manifest.h"
#include "platform/types.h"
#include "scenes/map_worlds.h"

// A picture on the strip: a rectangle of a sheet drawn at strip position (x, y).
struct StoryPicture {
    // The strip's offset is added to x only, so y is already the height on the screen.
    i32 x, y;
    i32 sheet; // PictureId
    // The right and bottom edges are exclusive: 176..304 by 0..80 is a piece of 128 x 80 px.
    i32 left, top, right, bottom;
};

// ---- The title ----

// The 25 creatures on the title picture, by form 1..25: where they stand and their coloured
// picture; the unseen version lies 256 px to the right.
struct TitleCreature {
    i32 x, y;
    // No entry's right edge passes 256, so the copy 256 px further right never overlaps the
    // coloured half: 224..256 becomes 480..512.
    i32 left, top, right, bottom;
};

// Entry 0 is form 1, so readers index by form - 1. Entries are drawn in this order, so where two
// creatures overlap the later one is on top.
inline constexpr TitleCreature g_titleCreatures[25] = {
    {484, 376, 0, 0, 32, 40},       {160, 192, 0, 48, 32, 120},     {356, 304, 0, 120, 64, 192},
    {296, 218, 32, 0, 80, 40},      {234, 312, 0, 400, 80, 512},    {104, 296, 88, 200, 136, 320},
    {200, 266, 0, 344, 80, 384},    {438, 390, 88, 80, 136, 104},   {380, 174, 136, 8, 216, 48},
    {432, 288, 64, 128, 120, 176},  {158, 376, 32, 64, 80, 104},    {290, 286, 80, 0, 128, 48},
    {90, 168, 136, 128, 200, 192},  {162, 284, 168, 360, 232, 424}, {190, 360, 0, 192, 48, 248},
    {470, 178, 0, 264, 72, 328},    {420, 368, 176, 448, 240, 496}, {220, 384, 152, 200, 216, 232},
    {372, 360, 152, 264, 224, 320}, {32, 272, 88, 360, 160, 512},   {360, 242, 152, 64, 192, 104},
    {336, 368, 224, 64, 256, 112},  {302, 368, 224, 128, 256, 176}, {268, 360, 224, 192, 256, 240},
    {138, 368, 224, 0, 256, 48},
};

// ---- The world map ----

struct MapPiece {
    i32 left, top, right, bottom;
    i32 x, y; // relative to the row's top edge for y
};

struct WorldDecor {
    MapPiece label;
    // How many places of landmarks are filled; the rest are zero rectangles.
    i32 landmarkCount;
    MapPiece landmarks[3];
};

// Indexed by world row, like g_mapWorlds. The label pieces lie side by side on their sheet, left =
// 192 + 40 x row, so row 3 starts at 312. Only the last row fills all three landmark places.
inline constexpr WorldDecor g_worldDecor[MAP_WORLD_COUNT] = {
    {{192, 0, 232, 40, 480, 200}, 2, {{200, 48, 288, 120, 360, 184}, {312, 64, 400, 112, 180, 80}}},
    {{232, 0, 272, 40, 480, 200}, 2, {{200, 136, 344, 192, 140, 184}, {376, 136, 424, 216, 410, 152}}},
    {{272, 0, 312, 40, 480, 200}, 2, {{208, 232, 344, 256, 160, 210}, {376, 232, 432, 272, 380, 180}}},
    {{312, 0, 352, 40, 480, 200}, 2, {{208, 280, 336, 384, 350, 120}, {360, 312, 448, 368, 150, 180}}},
    {{352, 0, 392, 40, 480, 200}, 2, {{208, 400, 360, 456, 150, 70}, {376, 392, 456, 472, 390, 94}}},
    {{392, 0, 432, 40, 480, 200}, 2, {{8, 208, 96, 288, 420, 60}, {104, 224, 160, 288, 180, 180}}},
    {{432, 0, 472, 40, 480, 200}, 2, {{8, 344, 56, 432, 156, 160}, {72, 296, 184, 440, 360, 80}}},
    {{472, 0, 512, 40, 480, 200},
     3,
     {{32, 464, 64, 504, 144, 180}, {88, 464, 120, 504, 250, 100}, {136, 464, 168, 504, 350, 190}}},
};

// ---- The story strips (strip positions) ----

inline constexpr StoryPicture g_openingPictures[23] = {
    {752, 172, PIC_OPENING, 176, 0, 304, 80},     {864, 200, PIC_OPENING, 32, 8, 160, 64},
    {1028, 160, PIC_OPENING, 320, 0, 464, 100},   {896, 100, PIC_OPENING, 16, 64, 168, 136},
    {1412, 180, PIC_OPENING, 32, 144, 184, 216},  {1580, 128, PIC_OPENING, 216, 112, 288, 216},
    {1668, 140, PIC_OPENING, 328, 96, 448, 232},  {2040, 172, PIC_OPENING, 32, 256, 80, 352},
    {2100, 140, PIC_OPENING, 104, 240, 184, 368}, {2170, 140, PIC_OPENING, 200, 240, 280, 368},
    {2240, 140, PIC_OPENING, 288, 240, 368, 368}, {2310, 140, PIC_OPENING, 376, 240, 464, 368},
    {2726, 194, PIC_OPENING, 24, 392, 80, 464},   {2840, 172, PIC_OPENING, 32, 256, 80, 352},
    {2900, 140, PIC_OPENING, 104, 240, 184, 368}, {2970, 140, PIC_OPENING, 200, 240, 280, 368},
    {3340, 170, PIC_OPENING, 120, 400, 168, 472}, {3410, 190, PIC_OPENING, 184, 408, 272, 456},
    {3530, 120, PIC_OPENING, 328, 376, 472, 504}, {3960, 160, PIC_OPENING, 320, 0, 464, 100},
    {4066, 100, PIC_OPENING, 16, 64, 168, 136},   {4100, 200, PIC_OPENING, 32, 8, 160, 64},
    {4260, 180, PIC_OPENING, 24, 392, 80, 464},
};

// Frame k covers strip x 736 + 640k to 1184 + 640k, and each picture must lie within one frame:
// four are in frame 0, five in frame 1 (1376..1824) and one in frame 2. With the strip at -640,
// the picture at x 852 stands at screen x 212. All three variants of the talk use this table, so a
// change here shows in each of them.
inline constexpr StoryPicture g_fatherTalkPictures[10] = {
    {852, 194, PIC_OPENING, 24, 392, 80, 464},  {1016, 172, PIC_OPENING, 32, 256, 80, 352},
    {780, 100, PIC_EVENT, 160, 0, 224, 192},    {1060, 100, PIC_EVENT, 160, 0, 224, 192},
    {1576, 172, PIC_OPENING, 32, 256, 80, 352}, {1390, 100, PIC_EVENT, 160, 0, 224, 192},
    {1730, 100, PIC_EVENT, 160, 0, 224, 192},   {1470, 100, PIC_EVENT, 160, 0, 224, 192},
    {1650, 100, PIC_EVENT, 160, 0, 224, 192},   {2192, 98, PIC_EVENT, 32, 0, 128, 190},
};

// The first four entries equal those of g_fatherTalkPictures, so frame 0 looks the same in both
// scenes. Frames 1 and 2 hold one centred picture each: 1488 - 1280 = 208, and a width of 224
// leaves 208 px on the right as well.
inline constexpr StoryPicture g_fatherWakesPictures[6] = {
    {852, 194, PIC_OPENING, 24, 392, 80, 464}, {1016, 172, PIC_OPENING, 32, 256, 80, 352},
    {780, 100, PIC_EVENT, 160, 0, 224, 192},   {1060, 100, PIC_EVENT, 160, 0, 224, 192},
    {1488, 140, PIC_EVENT, 16, 240, 240, 368}, {2144, 164, PIC_EVENT, 16, 416, 208, 496},
};
