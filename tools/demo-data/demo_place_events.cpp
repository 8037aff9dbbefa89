// Riding floors along the camera routes. The camera is traced through the route of the game's own
// table, from where the area's camera starts at its start speed, clamped to the area like the game's
// camera; under every point of the way, a few tiles below the view's centre, lies a one-way floor.
// The floors keep to every third row, so a climb becomes a ladder and a slant a stair; a one-way
// floor is only left over its end, so the rungs of a straight descent alternate sides.
#include "demo_place_events.h"

#include <cstddef>

#include "flow/camera_routes.h"

namespace {

constexpr int TILE_RUNG = 64; // a one-way floor, as the demo chip sets draw it
constexpr double T = 32;
constexpr double DT = 1.0 / 60;

// Where the camera of a route's area starts and its speed there (a rising lift starts the climb of
// stage 26 area 2).
struct RouteStart {
    u32 stage;
    double x, y, vx, vy;
};
const RouteStart STARTS[] = {
    {13, 9 * T, 52 * T + 15, 50, 0}, {22, 0, 100 * T + 15, 60, 0},     {26, 9 * T, 200 * T + 15, 0, -50},
    {33, 12 * T, 9 * T + 15, 60, 0}, {37, 19 * T, 26 * T + 15, 80, 0}, {48, 0, 200 * T + 15, 65, -65},
};

struct Camera {
    double x, y, vx, vy;
    double maxX, maxY;

    void Clamp() {
        if (x < 319) x = 319;
        if (x > maxX + 1) x = maxX;
        if (y < 239) y = 239;
        if (y > maxY + 1) y = maxY;
    }
};

// One pass of the route as the events run it; true when a step that ends a lap fired.
bool StepRoute(const CameraRoute& route, Camera& cam, unsigned char* flags, double& waited) {
    for (int i = route.first; i < route.first + route.count; ++i) {
        const RouteStep& s = g_routeSteps[i];
        if (s.flag != ROUTE_NO_FLAG && flags[s.flag]) continue;
        if (s.trigger == TRIGGER_TIMED) {
            waited += 60 * DT;
            if (waited <= TIMED_DROP_END) return false;
        } else {
            const double v = s.axis == AXIS_X ? cam.x : cam.y;
            const double at =
                s.waypoint == ROUTE_MAP_END ? (s.axis == AXIS_X ? cam.maxX : cam.maxY) : s.waypoint;
            if (s.trigger == TRIGGER_AT_LEAST ? v < at : v > at) return false;
            if (s.setX) cam.x = s.cameraX == ROUTE_MAP_END ? cam.maxX : s.cameraX;
            if (s.setY) cam.y = s.cameraY == ROUTE_MAP_END ? cam.maxY : s.cameraY;
        }
        cam.vx = s.speedX;
        cam.vy = s.speedY;
        if (s.flag != ROUTE_NO_FLAG) flags[s.flag] = 1;
        return s.clearFlagsTo >= 0;
    }
    return false;
}

} // namespace

void PlaceEventFloors(int stage, int area, int width, int height, std::vector<int>& tiles) {
    const CameraRoute* route = nullptr;
    for (const CameraRoute& r : g_cameraRoutes)
        if (int(r.stage) == stage && (r.area == 0 || int(r.area) == area)) {
            route = &r;
            break;
        }
    if (!route) return;
    const RouteStart* start = nullptr;
    for (const RouteStart& s : STARTS)
        if (int(s.stage) == stage) start = &s;
    if (!start) return;

    Camera cam{start->x, start->y, start->vx, start->vy, width * T - 321, height * T - 241};
    cam.Clamp();
    unsigned char flags[50] = {};
    double waited = 0;
    int still = 0;
    // Until the camera has rested for longer than any stop of a route (it has come to an edge after
    // the route's last step), or a loop has come round.
    for (int pass = 0; pass < 60 * 900 && still < 60 * 20; ++pass) {
        const double x = cam.x, y = cam.y;
        cam.x += cam.vx * DT;
        cam.y += cam.vy * DT;
        cam.Clamp();
        const bool lapDone = StepRoute(*route, cam, flags, waited);
        still = cam.x == x && cam.y == y ? still + 1 : 0;

        const int column = int(cam.x / T);
        int row = int(cam.y / T) + 3;
        row -= row % 3;
        if (row <= 0 || row >= height - 2) continue;
        // Straight down, the rungs of the ladder stand alternately left and right of the view's
        // centre column, so that walking off the end of one lands on the next.
        const bool down = cam.vx == 0 && cam.vy > 0;
        const int first = !down ? column - 3 : row / 3 % 2 ? column + 1 : column - 6;
        for (int c = first; c <= first + 6; ++c) {
            if (c < 1 || c >= width - 1) continue;
            int& cell = tiles[size_t(c) * height + row];
            if (cell == 0) cell = TILE_RUNG;
        }
        if (lapDone) break;
    }
}
