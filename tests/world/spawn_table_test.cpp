// The spawn table: streaming around the camera, the run-time ring, the factory and its table.
#include <gtest/gtest.h>

#include <vector>

#include "bosses/boss_state.h"
#include "world/hit_boxes.h"
#include "world/object_fixture.h"

namespace {

using objects::As;
using objects::TestActor;

// Makes OBJ_DEVIL_KID a TestActor for every test of the fixture; tests that need other codes
// register them with their own UseTestActor calls.
class SpawnTable : public objects::ObjectTables {
  protected:
    void SetUp() override {
        ObjectTables::SetUp();
        objects::UseTestActor(OBJ_DEVIL_KID);
    }
};

// The camera's cell is column 10, row 7: the view shows columns 0 to 20.
constexpr f64 CAM_X = 330, CAM_Y = 239;

// Entry 0 lies in the camera's own cell and entry 1 fifteen columns to its right, where a move to
// the right would create it. With PlaceCamera alone the pass has no movement, so neither is
// created.
TEST_F(SpawnTable, AStillCameraCreatesNothingHoweverNearTheHero) {
    PlaceCamera(CAM_X, CAM_Y);
    PlaceHero(10 * 32, 7 * 32);
    StageEntry(0, OBJ_DEVIL_KID, 10, 7);
    StageEntry(1, OBJ_DEVIL_KID, 25, 7);
    UpdateSpawnTable();
    EXPECT_EQ(g_spawnTable[0].active, 0);
    EXPECT_EQ(g_spawnTable[1].active, 0);
    EXPECT_EQ(TestActor::s_alive, 0);
}

struct BandCase {
    const char* name;
    f64 fromX, fromY; // the camera at the start of the pass; it ends at (CAM_X, CAM_Y)
    int column, row;
    bool created;
    u8 side;
};

// Moving right opens columns 15 to 19 ahead of the camera's (25 to 29), from 7 rows above it to 15
// below (0 to 22); moving down opens rows 11 to 15 below (18 to 22). The moves are 2 px and stay
// inside cell (10, 7), x 328 and 330 both being column 10, so movement alone opens a band, without
// a change of cell.
TEST_F(SpawnTable, AMovingCameraCreatesTheEntriesOfItsBand) {
    // The hero's centre column is 12.
    const BandCase cases[] = {
        {"right: 15 columns ahead", CAM_X - 2, CAM_Y, 25, 7, true, 1},
        {"right: 14 columns ahead is in view already", CAM_X - 2, CAM_Y, 24, 7, false, 0},
        {"right: 19 columns ahead", CAM_X - 2, CAM_Y, 29, 7, true, 1},
        {"right: 20 columns ahead is too far", CAM_X - 2, CAM_Y, 30, 7, false, 0},
        {"right: the band runs from row -7", CAM_X - 2, CAM_Y, 25, 0, true, 1},
        {"right: to row 22", CAM_X - 2, CAM_Y, 25, 22, true, 1},
        {"right: not row 23", CAM_X - 2, CAM_Y, 25, 23, false, 0},
        {"down: row 18 right of the hero", CAM_X, CAM_Y - 2, 13, 18, true, 1},
        {"down: row 18 in the hero's column", CAM_X, CAM_Y - 2, 12, 18, true, 0},
        {"down: row 22", CAM_X, CAM_Y - 2, 3, 22, true, 0},
        {"down: row 17 is in view", CAM_X, CAM_Y - 2, 13, 17, false, 0},
        {"down: a column beyond the band", CAM_X, CAM_Y - 2, 30, 18, false, 0},
        {"up from below: rows above the view only", CAM_X, CAM_Y + 2, 13, 18, false, 0},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.name);
        // An actor created by one case stays in entry 0 and must not answer for the next case.
        ResetStageState();
        PlaceHero(12 * 32, 7 * 32, 28, 45); // centre x 398: column 12
        PlaceCamera(c.fromX, c.fromY);
        // PlaceCamera sets where the pass starts and MoveCamera where it ends, so they have to
        // come in this order for the update to see a direction.
        MoveCamera(CAM_X, CAM_Y);
        StageEntry(0, OBJ_DEVIL_KID, c.column, c.row);
        UpdateSpawnTable();
        const SpawnEntry& e = g_spawnTable[0];
        ASSERT_EQ(e.active, c.created ? 1 : 0);
        ASSERT_EQ(e.object != nullptr, c.created);
        if (!c.created) continue;
        const auto* a = As<TestActor>(e.object);
        // Side 1 means that the entry's column is right of the hero's: column 13 gives 1, while
        // column 12, his own, gives 0.
        EXPECT_EQ(a->side, c.side);
        // Cells are 32 px wide and tall: column 25, row 7 puts the actor at (800, 224).
        EXPECT_EQ(a->x, c.column * 32);
        EXPECT_EQ(a->y, c.row * 32);
        EXPECT_EQ(a->spawnSlot, 0);
        EXPECT_EQ(a->contactKind, CONTACT_ENEMY);
    }
}

// The camera goes from x 968 to 966, both in column 30. The left band covers 14 to 18 columns
// away, here 12 to 16, so it lies one column nearer than the band on the right. Entries 0 and 1
// sit on its two ends, entries 2 and 3 just outside them.
TEST_F(SpawnTable, MovingLeftCreatesTheBandBehindWithSideZero) {
    PlaceCamera(30 * 32 + 8, CAM_Y); // column 30
    MoveCamera(30 * 32 + 6, CAM_Y);
    StageEntry(0, OBJ_DEVIL_KID, 12, 7); // column 30 - 18
    StageEntry(1, OBJ_DEVIL_KID, 16, 7); // 30 - 14
    StageEntry(2, OBJ_DEVIL_KID, 17, 7); // 30 - 13: in view
    StageEntry(3, OBJ_DEVIL_KID, 11, 7); // 30 - 19
    UpdateSpawnTable();
    EXPECT_EQ(As<TestActor>(g_spawnTable[0].object)->side, 0);
    EXPECT_EQ(As<TestActor>(g_spawnTable[1].object)->side, 0);
    EXPECT_EQ(g_spawnTable[2].active, 0);
    EXPECT_EQ(g_spawnTable[3].active, 0);
}

struct FarCase {
    const char* name;
    f64 dx, dy; // from the camera centre
    bool kept;
};

// Being far on one axis is enough for removal: 644 px across, or 484 px up or down. An actor far
// on both axes is judged by the map's margin instead: (700 + 700, 500 + 600) is (1400, 1100),
// inside 1440 and 1120, so it stays.
TEST_F(SpawnTable, ActorsFarFromTheCameraOrOffTheMapAreDeleted) {
    const FarCase cases[] = {
        {"643 right", 643, 0, true},
        {"644 right", 644, 0, false},
        {"644 left", -644, 100, false},
        {"483 below", 0, 483, true},
        {"484 below", 100, 484, false},
        {"484 above", 0, -484, false},
        {"700 right and 600 below: far both ways, inside the map's margin", 700, 600, true},
    };
    for (const FarCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStageState();
        PlaceCamera(700, 500); // the map's margin reaches x 1440, y 1120
        PutActor(100, 700 + c.dx, 500 + c.dy);
        UpdateSpawnTable();
        EXPECT_EQ(g_spawnTable[100].active, c.kept ? 1 : 0);
        EXPECT_EQ(g_spawnTable[100].object != nullptr, c.kept);
    }
    // The one left belongs to the last case. Kept actors of earlier cases went with
    // ResetStageState, and the far ones were really deleted, not just dropped from their entries,
    // or the count would be higher.
    EXPECT_EQ(TestActor::s_alive, 1);
}

TEST_F(SpawnTable, AnActorFarBothWaysGoesOnlyOnceMoreThanFiveCellsOffTheMap) {
    tile_area::Make(30, 20); // 960 x 640 pixels: the margin ends at x 1120, y 800
    PlaceCamera(319, 239);
    TestActor* a = PutActor(5, 319 + 700, 239 + 600); // (1019, 839)
    // At y 800 the actor is still far both ways, 700 px across and 561 px down, so the margin
    // decides. The limit itself still counts as inside; half a pixel more removes the actor.
    a->y = 800;
    UpdateSpawnTable();
    ASSERT_EQ(g_spawnTable[5].object, a); // y 800 is exactly five cells below
    a->y = 800.5;
    UpdateSpawnTable();
    EXPECT_EQ(g_spawnTable[5].active, 0);
    EXPECT_EQ(g_spawnTable[5].object, nullptr);
    EXPECT_EQ(TestActor::s_alive, 0);
}

// An actor asks for its removal by setting defeated in its own entry during UpdateActors. The flag
// is still set after that call; the next UpdateSpawnTable removes the actor and clears it, which
// leaves the entry ready to be streamed in again.
TEST_F(SpawnTable, ADefeatedActorIsRemovedInThePassItAsksAndComesBackWhenTheCameraReturns) {
    TestActor::s_onUpdate = [](TestActor& a) { g_spawnTable[a.spawnSlot].defeated = 1; };
    PlaceHero(0, 0);
    PlaceCamera(CAM_X - 2, CAM_Y);
    MoveCamera(CAM_X, CAM_Y);
    StageEntry(0, OBJ_DEVIL_KID, 25, 7);
    UpdateSpawnTable();
    ASSERT_NE(g_spawnTable[0].object, nullptr);
    AddActorHitBox(0, 0, 10, 10, 1, 0, 30, 0, 0);

    UpdateActors();
    EXPECT_EQ(g_spawnTable[0].defeated, 1);
    UpdateSpawnTable();
    // A reference, so that the checks after the camera's return read the entry as it is then.
    const SpawnEntry& e = g_spawnTable[0];
    EXPECT_EQ(e.active, 0);
    EXPECT_EQ(e.defeated, 0);
    EXPECT_EQ(e.object, nullptr);
    EXPECT_EQ(e.code, OBJ_DEVIL_KID);            // the stage entry keeps its code and cell
    EXPECT_EQ(g_actorHitBoxes[0].ownerSlot, -1); // its boxes go with it
    EXPECT_EQ(TestActor::s_alive, 0);

    // The camera goes away and comes back over the band.
    TestActor::s_onUpdate = nullptr;
    // At x 130 the camera is in column 4, 21 columns from the entry and so beyond the band. Moving
    // right again to column 10 brings column 25 back to 15 ahead.
    MoveCamera(CAM_X - 200, CAM_Y);
    UpdateSpawnTable();
    EXPECT_EQ(e.active, 0);
    MoveCamera(CAM_X, CAM_Y);
    UpdateSpawnTable();
    EXPECT_EQ(e.active, 1);
    EXPECT_NE(e.object, nullptr);
}

TEST_F(SpawnTable, EveryActorPutIntoAnEntryGetsAFillingNumberNoEarlierOneHad) {
    // What tells a creature from a later one of its entry, even one at the same address.
    std::vector<u64> fillings;
    PlaceHero(0, 0);
    StageEntry(0, OBJ_DEVIL_KID, 25, 7);
    // Entry 0 is staged once: FreeSpawnEntry leaves its code and cell, and putting the camera back
    // 2 px to the left opens the band over it again on the second visit.
    for (int visit = 0; visit < 2; ++visit) { // created by streaming, removed, created again
        PlaceCamera(CAM_X - 2, CAM_Y);
        MoveCamera(CAM_X, CAM_Y);
        UpdateSpawnTable();
        ASSERT_NE(g_spawnTable[0].object, nullptr);
        fillings.push_back(g_spawnTable[0].filling);
        FreeSpawnEntry(0);
    }
    for (int spawn = 0; spawn < 2; ++spawn) { // a run-time entry taken, freed and taken again
        // Set again each round, because SpawnActor moves the cursor on from 149 to 100 and the
        // second actor would land in another entry.
        g_spawnCursor = 149;
        SpawnActor(64, 96, OBJ_DEVIL_KID, 1);
        ASSERT_NE(g_spawnTable[149].object, nullptr);
        fillings.push_back(g_spawnTable[149].filling);
        FreeSpawnEntry(149);
    }
    // One rising sequence serves both kinds of entry. Numbers counted per entry would give 1, 2
    // for entry 0 and then 1 again for entry 149, and fail at i = 2.
    for (size_t i = 1; i < fillings.size(); ++i) EXPECT_GT(fillings[i], fillings[i - 1]) << i;
}

TEST_F(SpawnTable, AFreedEntryTakesItsActorsHitBoxesWithIt) {
    PutActor(7, 100, 100);
    PutActor(8, 200, 100);
    AddActorHitBox(0, 0, 10, 10, 1, 0, 30, 0, 7);
    AddActorHitBox(0, 0, 10, 10, 1, 0, 30, 0, 8);
    FreeSpawnEntry(7);
    EXPECT_EQ(g_spawnTable[7].active, 0);
    EXPECT_EQ(g_spawnTable[7].object, nullptr);
    EXPECT_EQ(g_actorHitBoxes[0].ownerSlot, -1);
    EXPECT_EQ(g_actorHitBoxes[0].active, 0);
    EXPECT_EQ(g_actorHitBoxes[1].ownerSlot, 8);
    // A newcomer in entry 7 gets no box of the old actor.
    PutActor(7, 100, 100);
    // A box names its owner by slot number, so one left behind would pass to whichever actor holds
    // the slot next.
    ResolveActorHitBoxes();
    EXPECT_EQ(g_actorHitBoxes[0].ownerSlot, -1);
}

TEST_F(SpawnTable, UpdateAndDrawRunEveryLiveActorInEntryOrder) {
    // Filled in the opposite order to the one expected in s_drawn, so the result shows table order
    // and not order of creation.
    PutActor(120, 0, 0);
    PutActor(3, 0, 0);
    // Both loops have to look at the object pointer and not just at active, or this entry would be
    // a call through null.
    g_spawnTable[50].active = 1; // a failed creation: active without an actor
    UpdateActors();
    DrawActors();
    EXPECT_EQ(As<TestActor>(g_spawnTable[3].object)->updates, 1);
    EXPECT_EQ(As<TestActor>(g_spawnTable[120].object)->updates, 1);
    EXPECT_EQ(TestActor::s_drawn, (std::vector<int>{3, 120}));
}

TEST_F(SpawnTable, TheRunTimeRingSkipsABusyEntryAndWrapsFrom149To100) {
    EXPECT_EQ(g_spawnCursor, 100u);
    g_spawnTable[100].active = 1;
    // A busy entry costs the request: nothing is created, the cursor moves on to 101, and entry
    // 101 is not tried in its place.
    SpawnActor(64, 96, OBJ_DEVIL_KID, 1);
    EXPECT_EQ(g_spawnCursor, 101u);
    EXPECT_EQ(g_spawnTable[100].object, nullptr);
    EXPECT_EQ(TestActor::s_alive, 0);

    g_spawnCursor = 149;
    SpawnActor(64, 96, OBJ_DEVIL_KID, 1);
    EXPECT_EQ(g_spawnCursor, 100u);
    const SpawnEntry& e = g_spawnTable[149];
    EXPECT_EQ(e.code, OBJ_DEVIL_KID);
    EXPECT_EQ(e.x, 64);
    EXPECT_EQ(e.y, 96);
    EXPECT_EQ(e.active, 1);
    ASSERT_NE(e.object, nullptr);
    EXPECT_EQ(As<TestActor>(e.object)->side, 1);
    EXPECT_EQ(e.object->spawnSlot, 149);
}

TEST_F(SpawnTable, AConstructorThatSpawnsKeepsItsOwnEntry) {
    // A leader spawning two companions while it is built: the first meets the leader's own entry,
    // busy already, and is dropped; the second takes the next entry.
    objects::UseTestActor(OBJ_AIR_FORCE_KID_V1);
    objects::UseTestActor(OBJ_AIR_FORCE_KID_V3);
    TestActor::s_onConstruct = [](TestActor& a) {
        // The companions run this hook too; without the check on the variant each of them would
        // spawn two more.
        if (a.variant != 3) return;
        SpawnActor(a.x + 40, a.y, OBJ_AIR_FORCE_KID_V1, 1);
        SpawnActor(a.x + 80, a.y, OBJ_AIR_FORCE_KID_V1, 1);
    };
    // The cursor moves on after the construction, not before it. The leader holds entry 100 with
    // the cursor still there; the first companion finds it busy and moves the cursor to 101, the
    // second fills 101 and moves it to 102, and the leader's own step ends on 103. That is why
    // entry 102 is passed over and stays empty.
    SpawnActor(320, 96, OBJ_AIR_FORCE_KID_V3, 1);
    ASSERT_NE(g_spawnTable[100].object, nullptr);
    EXPECT_EQ(As<TestActor>(g_spawnTable[100].object)->variant, 3);
    ASSERT_NE(g_spawnTable[101].object, nullptr);
    EXPECT_EQ(g_spawnTable[101].code, OBJ_AIR_FORCE_KID_V1);
    EXPECT_EQ(g_spawnTable[101].x, 400);
    EXPECT_EQ(As<TestActor>(g_spawnTable[101].object)->variant, 1);
    EXPECT_EQ(g_spawnTable[102].active, 0);
    EXPECT_EQ(g_spawnCursor, 103u);
    EXPECT_EQ(TestActor::s_alive, 2);
}

// The kind and variant are compared only where created is true; in the other cases they are
// fillers.
struct FactoryCase {
    const char* name;
    i32 code;
    bool created;
    ContactKind kind;
    i32 variant;
};

TEST_F(SpawnTable, TheFactoryCreatesByItsTableAndClearsActiveForNothing) {
    for (i32 code : {OBJ_ROTATING_LASER_V3, OBJ_CRUSHER, OBJ_OCCULT_TOWER_PART_V2, OBJ_SUMMONED_ARMY_MANIAC,
                     OBJ_SUMMONED_KID_TANK, OBJ_PERSIAN_KNIGHT_V1, OBJ_BRAIN_GIRL_SISTER_V7}) {
        objects::UseTestActor(code);
    }
    g_towerPartState[1] = 4;                      // part variant 2 destroyed
    FindActorRow(OBJ_LIZARD_MAN)->make = nullptr; // stands in for a code with no class
    const FactoryCase cases[] = {
        {"a test class with its code", OBJ_DEVIL_KID, true, CONTACT_ENEMY, 0},
        {"code 139: the rotating laser's variant 3", OBJ_ROTATING_LASER_V3, true, CONTACT_PLATFORM, 3},
        {"the crusher is a damaging block", OBJ_CRUSHER, true, CONTACT_DAMAGING_BLOCK, 0},
        {"the knight 68 starts as none, variant 1", OBJ_PERSIAN_KNIGHT_V1, true, CONTACT_NONE, 1},
        {"sister 173 is an enemy, variant 7", OBJ_BRAIN_GIRL_SISTER_V7, true, CONTACT_ENEMY, 7},
        {"185 while the boss stands", OBJ_SUMMONED_ARMY_MANIAC, true, CONTACT_ENEMY, 0},
        {"a destroyed tower part is refused", OBJ_OCCULT_TOWER_PART_V2, false, CONTACT_ENEMY, 0},
        {"a code with no class yet", OBJ_LIZARD_MAN, false, CONTACT_ENEMY, 0},
        {"code 0", 0, false, CONTACT_ENEMY, 0},
        {"code 75 creates nothing", 75, false, CONTACT_ENEMY, 0},
        {"code 175 creates nothing", 175, false, CONTACT_ENEMY, 0},
        {"code 191 creates nothing", 191, false, CONTACT_ENEMY, 0},
        {"an item code", OBJ_HEART, false, CONTACT_ENEMY, 0},
        {"a negative code", -21, false, CONTACT_ENEMY, 0},
    };
    for (const FactoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        SpawnEntry& e = g_spawnTable[4];
        // CreateActor takes the position from the entry, so the entry is written first. It goes in
        // with active set, so a 0 afterwards shows that the factory cleared it when it refused.
        e = SpawnEntry{c.code, 96, 64, 1, 0, nullptr};
        Actor* a = CreateActor(4, c.code, 1);
        EXPECT_EQ(e.active, c.created ? 1 : 0);
        ASSERT_EQ(a != nullptr, c.created);
        if (!a) continue;
        EXPECT_EQ(a->contactKind, c.kind);
        EXPECT_EQ(As<TestActor>(a)->variant, c.variant);
        EXPECT_EQ(a->x, 96);
        EXPECT_EQ(a->y, 64);
        // The next case overwrites the entry whole, which frees nothing, so the test deletes the
        // actor itself.
        delete a;
    }
    // The condition is asked at each creation: code 185, created above, is refused once this flag
    // is set, although its class is still registered.
    g_bossDefeated = 1;
    for (i32 code : {OBJ_SUMMONED_ARMY_MANIAC, OBJ_SUMMONED_KID_TANK}) {
        SCOPED_TRACE(code);
        g_spawnTable[4] = SpawnEntry{code, 96, 64, 1, 0, nullptr};
        EXPECT_EQ(CreateActor(4, code, 1), nullptr);
        EXPECT_EQ(g_spawnTable[4].active, 0);
    }
}

TEST(ActorFactoryTable, IsTheDesignsTableWholeAndInOrder) {
    ASSERT_EQ(ACTOR_FACTORY_ROWS, 97);
    // Ranges that rise without overlapping give a code at most one row, so a lookup cannot depend
    // on which match comes first.
    for (int i = 1; i < ACTOR_FACTORY_ROWS; ++i) {
        EXPECT_GT(g_actorFactory[i].firstCode, g_actorFactory[i - 1].lastCode) << "row " << i;
    }
    struct Row {
        int index;
        ActorFactoryRow row;
    };
    // A code's variant is firstVariant + code - firstCode: 139 in the row 138 to 139 gives 2 + 1 =
    // 3, and 173 in the row 172 to 174 gives 6 + 1 = 7. The two null pointers in these samples are
    // fillers and are not compared.
    const Row rows[] = {
        {0, {1, 1, nullptr, CONTACT_PLATFORM, ACTOR_PLAIN, 0, nullptr}},
        {15, {16, 17, nullptr, CONTACT_PLATFORM, ACTOR_VARIANT, 0, nullptr}},
        {26, {28, 28, nullptr, CONTACT_ENEMY, ACTOR_SIDE_VARIANT, 1, nullptr}},
        {29, {32, 32, nullptr, CONTACT_ENEMY, ACTOR_SIDE_VARIANT, 0, nullptr}},
        {45, {55, 56, nullptr, CONTACT_NONE, ACTOR_VARIANT, 1, nullptr}},
        {56, {101, 101, nullptr, CONTACT_ENEMY, ACTOR_PLAIN, 0, nullptr}},
        {68, {138, 139, nullptr, CONTACT_PLATFORM, ACTOR_VARIANT, 2, nullptr}},
        {69, {144, 149, nullptr, CONTACT_HAZARD, ACTOR_SIDE_VARIANT, 1, nullptr}},
        {83, {172, 174, nullptr, CONTACT_ENEMY, ACTOR_SIDE_VARIANT, 6, nullptr}},
        {96, {190, 190, nullptr, CONTACT_ENEMY, ACTOR_SIDE, 0, nullptr}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.index);
        const ActorFactoryRow& row = g_actorFactory[r.index];
        EXPECT_EQ(row.firstCode, r.row.firstCode);
        EXPECT_EQ(row.lastCode, r.row.lastCode);
        EXPECT_EQ(row.contactKind, r.row.contactKind);
        EXPECT_EQ(row.shape, r.row.shape);
        EXPECT_EQ(row.firstVariant, r.row.firstVariant);
    }
    EXPECT_NE(g_actorFactory[69].allowed, nullptr);
    EXPECT_NE(FindActorRow(185)->allowed, nullptr);
    EXPECT_NE(FindActorRow(186)->allowed, nullptr);
    EXPECT_EQ(FindActorRow(150)->allowed, nullptr);
    // Codes below the first row, in gaps between rows and past the last one: 140 and 143 are the
    // ends of the gap between 139 and 144, and 191 follows the last row's 190.
    for (i32 code : {0, 71, 100, 140, 143, 158, 159, 175, 191, 255})
        EXPECT_EQ(FindActorRow(code), nullptr) << code;
}

// Every class that has joined the table is built for each of its codes with the row's constructor.
TEST(ActorFactoryTable, EveryRowWithAClassCreatesItsActor) {
    ResetStageState();
    for (const ActorFactoryRow& row : g_actorFactory) {
        if (!row.make) continue;
        for (i32 code = row.firstCode; code <= row.lastCode; ++code) {
            SCOPED_TRACE(code);
            g_spawnTable[10] = SpawnEntry{code, 320, 224, 1, 0, nullptr};
            Actor* a = CreateActor(10, code, 1);
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->spawnSlot, 10);
            EXPECT_EQ(a->contactKind, row.contactKind);
            // A shot is passed over when its slot equals lastHitter. Ring slots run from 0 to 99,
            // so a new actor has to start with a number outside them, or the shot in that slot
            // could not hit it first.
            EXPECT_EQ(a->lastHitter, -99);
            // Compared with the actor's own position and not the entry's (320, 224), so a
            // constructor may shift the actor as long as the previous position follows and its
            // first pass shows no movement.
            EXPECT_EQ(a->prevX, a->x);
            EXPECT_EQ(a->prevY, a->y);
            delete a;
            // A constructor can spawn companions or change stage state, so the stage is reset
            // before the next code is built.
            ResetStageState();
        }
    }
}

} // namespace
