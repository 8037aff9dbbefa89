#include "world/camera_bands.h"

#include "hero/player_move.h"

int CameraBands(CellBand bands[4]) {
    // The camera centre's cell; the view shows columns cc - 10 to cc + 10 and rows about cr - 7 to cr + 7.
    const i32 cc = i32(g_cameraX) / 32;
    const i32 cr = i32(g_cameraY) / 32;
    int n = 0;
    if (g_cameraX > g_prevCameraX) bands[n++] = {cc + 15, cc + 19, cr - 14, cr + 15, false, 1};
    if (g_cameraX < g_prevCameraX) bands[n++] = {cc - 18, cc - 14, cr - 14, cr + 15, false, 0};
    if (g_cameraY > g_prevCameraY) bands[n++] = {cc - 18, cc + 19, cr + 11, cr + 15, true, 0};
    if (g_cameraY < g_prevCameraY) bands[n++] = {cc - 18, cc + 19, cr - 14, cr - 10, true, 0};
    return n;
}
