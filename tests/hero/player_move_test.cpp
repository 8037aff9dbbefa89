// The hero's sweep through the tiles: floors, belts, ice and spikes, the edges of the view, falling
// out of it, and the camera.
#include "hero_fixture.h"

#include "world/effects.h"

namespace {

using namespace hero_fixture;

class MoveResolution : public HeroTest {};

int Sparks() {
    int n = 0;
    for (const Effect& e : g_effects) n += e.type == EFFECT_SPARK;
    return n;
}

TEST_F(MoveResolution, ABeltCarriesTheHeroAndTheLastSpecialTileOfTheRowWins) {
    FillRow(12, 173, 0, 59); // belts to the right at 90 px/s
    StandAt(100);
    Pass();
    EXPECT_EQ(g_conveyorSpeed, 90.0);
    const f64 x = g_playerX;
    Pass();
    EXPECT_NEAR(g_playerX, x + 90 * f64(DT), 1e-9);

    // Under the box (x 100..127): a left belt in column 3, ice in column 4 (x 128, the sample one
    // pixel right of the box).
    FillRow(12, SOLID);
    Tile(3, 12) = 170; // -90
    Tile(4, 12) = 192; // ice
    StandAt(100);
    Passes(2);
    EXPECT_EQ(g_conveyorSpeed, -90.0);
    EXPECT_EQ(g_groundAccelFactor, 0.38);
    EXPECT_EQ(g_groundBrakeFactor, 0.12);
    // Off the floor everything is reset.
    g_playerY -= 100;
    g_playerPrevY = g_playerY;
    g_playerVY = -100;
    g_playerOnGround = 0;
    Pass();
    EXPECT_EQ(g_conveyorSpeed, 0.0);
    EXPECT_EQ(g_groundAccelFactor, 1.0);
}

TEST_F(MoveResolution, AWallStopsTheHeroUnlessWindOrABeltPushes) {
    for (int r = 0; r < 12; ++r) Tile(10, r) = SOLID;
    for (const f64 wind : {0.0, 30.0}) {
        StandAt(320 - 28);
        g_windSpeed = wind;
        g_playerVX = 200;
        Pass();
        EXPECT_EQ(g_sweepHitRight, 1);
        EXPECT_EQ(g_playerTouchRight, 1);
        // The wind keeps the speed that the braking of this pass left.
        EXPECT_EQ(g_playerVX, wind == 0 ? 0.0 : 200 - 1950 * 0.5 * f64(DT)) << wind;
    }
}

TEST_F(MoveResolution, SpikesHurtEveryPassUnlessTheHeroIsInvulnerable) {
    FillRow(12, 240);
    StandAt(100);
    Pass();
    EXPECT_EQ(g_soulPower, 7);
    EXPECT_EQ(g_invulnerable, 1);
    EXPECT_EQ(Sparks(), 1);
    Passes(20);
    EXPECT_EQ(g_soulPower, 7);
    EXPECT_EQ(Sparks(), 1); // no spark while invulnerable
    // The invulnerability ends after 80 ticks; then the spikes hurt again.
    for (int i = 0; i < 100 && g_soulPower == 7; ++i) Pass();
    EXPECT_EQ(g_soulPower, 6);
}

TEST_F(MoveResolution, ASpikedWallHurtsOnContactFacingTheWall) {
    for (int r = 0; r < 12; ++r) Tile(10, r) = 241;
    StandAt(320 - 28);
    g_playerFacing = 0;
    g_playerVX = 200;
    pad.Set(BUTTON_RIGHT, true);
    Passes(2);
    EXPECT_EQ(g_soulPower, 7);
    EXPECT_EQ(g_playerHurt, 1);
    EXPECT_EQ(g_playerFacing, 1u);
}

TEST_F(MoveResolution, FallingBelowTheViewKillsTheHeroOnlyOncePastIt) {
    MakeArea(20, 15); // no floor; the camera rests at y 239, the view ends at 479
    for (const auto& [y, dies] : {std::pair{511.9, false}, std::pair{512.0, true}}) {
        g_playerFell = 0;
        FloatAt(100, y, 0);
        g_playerCenterY = y + 22;
        CollidePlayerWithActors();
        ResolvePlayerMove();
        EXPECT_EQ(g_cameraY, 239.0);
        EXPECT_EQ(g_playerFell, dies ? 1 : 0) << y;
    }
    EXPECT_EQ(g_stageFrozen, 1);
    EXPECT_EQ(g_playerForm, u32(FORM_HERO));
    EXPECT_EQ(g_soulPower, 0); // the meters are seen to empty
    EXPECT_EQ(g_soulGauge, 48.0);
}

TEST_F(MoveResolution, TheHeroMayRiseFifteenTilesAboveTheViewAndNoFurther) {
    MakeArea(20, 15);
    FloatAt(100, -500, -400);
    CollidePlayerWithActors();
    ResolvePlayerMove();
    EXPECT_EQ(g_playerY, 239.0 - 239 - 15 * 32);
    EXPECT_DOUBLE_EQ(g_playerVY, 20.0);
}

TEST_F(MoveResolution, TheViewsSideEdgesStopTheHero) {
    MakeArea(20, 15);
    FloatAt(-5, 100, 0);
    g_playerVX = -100;
    CollidePlayerWithActors();
    ResolvePlayerMove();
    EXPECT_EQ(g_playerX, 0.0);
    EXPECT_EQ(g_playerVX, 0.0);
    FloatAt(640 - 27, 100, 0);
    g_playerVX = 100;
    CollidePlayerWithActors();
    ResolvePlayerMove();
    EXPECT_EQ(g_playerX, 319.0 + 320 - 28); // the box ends at the view's last column
    EXPECT_EQ(g_playerVX, 0.0);
    EXPECT_EQ(g_playerKilled, 0);
}

TEST_F(MoveResolution, InAnAutoScrollingAreaTheLeftEdgePushingIntoAWallKills) {
    MakeArea(100, 15);
    FillRow(12, SOLID);
    g_autoScroll = 1;
    g_autoScrollVX = 0;
    g_cameraY = 239;
    // The view's left edge at x 710 pushes a hero standing at 700 along; nothing is in his way.
    StandAt(700);
    g_cameraX = 710 + 319;
    Pass();
    EXPECT_EQ(g_playerX, 710.0);
    EXPECT_EQ(g_playerKilled, 0);
    // With a wall at x 736..767 his right side is pushed into it.
    for (int r = 0; r < 12; ++r) Tile(23, r) = SOLID;
    StandAt(700);
    Pass();
    EXPECT_EQ(g_playerKilled, 1);
    EXPECT_EQ(g_stageFrozen, 1);
}

TEST_F(MoveResolution, InAnAutoScrollingAreaTheRightEdgePushingIntoAWallKills) {
    MakeArea(100, 15);
    FillRow(12, SOLID);
    for (int r = 0; r < 12; ++r) Tile(20, r) = SOLID; // wall x 640..671
    g_autoScroll = 1;
    g_autoScrollVX = 0;
    g_cameraY = 239;
    // The right edge at x 698 + 320 - 28 = 990 lets a hero at 682 be.
    StandAt(682);
    g_cameraX = 698;
    Pass();
    EXPECT_EQ(g_playerKilled, 0);
    // The edge pulled in to put his left side at 670, inside the wall.
    StandAt(682);
    g_cameraX = 670 + 28 - 320;
    Pass();
    EXPECT_EQ(g_playerX, 670.0);
    EXPECT_EQ(g_playerKilled, 1);
}

TEST_F(MoveResolution, WithoutAutoScrollTheEdgesOnlyStopTheHero) {
    MakeArea(100, 15);
    FillRow(12, SOLID);
    for (int r = 0; r < 12; ++r) Tile(23, r) = SOLID;
    StandAt(700);
    g_cameraX = 710 + 319;
    g_cameraOffsetX = 710 + 319 - 714; // the camera keeps its place: the hero's centre plus this
    Pass();
    EXPECT_EQ(g_playerKilled, 0);
}

struct CameraCase {
    u32 mapWidth, mapHeight;
    f64 centerX, centerY;
    f64 cameraX, cameraY;
};

TEST_F(MoveResolution, TheCameraFollowsTheCentreAndIsClampedToTheMap) {
    const CameraCase cases[] = {
        {100, 100, 1000, 1000, 1000, 1000},
        {100, 100, 100, 100, 319, 239},
        {100, 100, 3200 - 320, 3200 - 240, 3200 - 320, 3200 - 240}, // exactly at the bound: stays
        {100, 100, 3200 - 319, 3200 - 239, 3200 - 321, 3200 - 241}, // above: one further in
        {20, 15, 320, 240, 320, 240},                               // a one-screen map: 320 stays
        {20, 15, 321, 241, 319, 239},
        {5, 5, 80, 80, -161, -81}, // smaller than the screen: the upper bound wins
    };
    for (const CameraCase& c : cases) {
        MakeArea(c.mapWidth, c.mapHeight);
        // A 28 x 45 box whose integer centre is the wanted point.
        g_playerX = g_playerPrevX = c.centerX - 14;
        g_playerY = g_playerPrevY = c.centerY - 22;
        g_playerVY = 0;
        CollidePlayerWithActors();
        ResolvePlayerMove();
        EXPECT_EQ(g_cameraX, c.cameraX) << c.mapWidth << " " << c.centerX;
        EXPECT_EQ(g_cameraY, c.cameraY) << c.mapHeight << " " << c.centerY;
    }
}

TEST_F(MoveResolution, TheLookAheadOffsetAndTheAutoScrollMoveTheCamera) {
    MakeArea(100, 100);
    g_playerX = g_playerPrevX = 1000 - 14;
    g_playerY = g_playerPrevY = 1000 - 22;
    g_cameraOffsetX = 40;
    g_cameraOffsetY = -30;
    CollidePlayerWithActors();
    ResolvePlayerMove();
    EXPECT_EQ(g_cameraX, 1040.0);
    EXPECT_EQ(g_cameraY, 970.0);
    g_autoScroll = 1;
    g_autoScrollVX = 60;
    g_autoScrollVY = -30;
    CollidePlayerWithActors();
    ResolvePlayerMove();
    EXPECT_DOUBLE_EQ(g_cameraX, 1040 + 60 * f64(DT));
    EXPECT_DOUBLE_EQ(g_cameraY, 970 - 30 * f64(DT));
}

TEST_F(MoveResolution, ACeilingTurnsARiseIntoASmallRebound) {
    FillRow(5, SOLID); // ceiling bottom at y 192
    FloatAt(100, 195, -500);
    Pass();
    EXPECT_EQ(g_sweepHitCeiling, 1);
    EXPECT_EQ(g_playerTouchCeiling, 1);
    EXPECT_GT(g_playerVY, 0.0);
    EXPECT_LT(g_playerVY, 30.0);
}

TEST_F(MoveResolution, MapCellsLeftOfOrAboveTheMapAreNeverRead) {
    // A hero partly left of and above the map sees only the outside there (passable), never a
    // wrapped cell of the far side.
    MakeArea(20, 15);
    Tile(19, 14) = SOLID;
    Tile(0, 0) = 0;
    FloatAt(-10, -10, 0);
    PushPlayerOutOfTiles();
    EXPECT_EQ(g_playerX, -10.0);
    EXPECT_EQ(g_playerY, -10.0);
}

} // namespace
