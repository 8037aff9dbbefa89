// The last boss's controller placed in a spawn entry of the boss fixture, with every shot and
// actor it asks for built as a probe and the hero's centre at (100, 400).
#pragma once
#include "bosses/heart_of_fear.h"
#include "fear_fixture.h"
#include "world/map_objects.h"

namespace fear {

class FearControllerTest : public FearTest {
  protected:
    static constexpr int SLOT = 3;
    HeartOfFear* h = nullptr;

    void SetUp() override {
        FearTest::SetUp();
        ProbeShots();
        ProbeActors();
        PlaceHero(100, 400);
        g_spawnTable[SLOT].code = OBJ_HEART_OF_FEAR;
        h = objects::Place(SLOT, new HeartOfFear(320, 0, CONTACT_NONE, SLOT, 0));
    }
};

} // namespace fear
