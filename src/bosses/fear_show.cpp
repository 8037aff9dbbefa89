// The last boss's face in the entry-wipe intro and its defeat show, which ends the stage. Not built
// yet: nothing is drawn during the intro, and after the defeat the controller only waits.
#include "bosses/heart_of_fear.h"

void RunFearDefeatShow(HeartOfFear&) {}

void DrawFearDefeatShow(const HeartOfFear&) {}

void DrawFearIntro(HeartOfFear&) {}
