// The boss of world 6 on the placeholder data: the hero, as a devil kid, comes into the sisters'
// castle of stage 34 through its last door, hits each sister with a thrown bone whenever one shows
// herself (six damaging hits each, over many appearances: a standing sister teleports away after
// every one), and after the three are beaten the backdrop flickers, the stage is cleared and saved.
#include <gtest/gtest.h>

#include <string>

#include "bosses/boss_state.h"
#include "bosses/brain_girls.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "tower_sisters_steps.h"
#include "view/backdrop.h"
#include "world/tile_layer.h"

namespace {

using scenario::Playing;
using scenario::PutHero;
using scenario::StepUntil;
using tower_sisters::Find;
using tower_sisters::HeroBoneInFlight;
using tower_sisters::ThrowBone;

// A sister who can be hit now: armed, not beaten, not blinking.
BrainGirlSister* Target() {
    return Find<BrainGirlSister>(
        [](const BrainGirlSister& s) { return s.armed && s.state != SISTER_BEATEN && s.blinkTicks <= 0; });
}

TEST(SistersBoss, TheHeroBeatsTheThreeSistersAndTheStageIsClearedAndSaved) {
    const std::string folder = harness::DemoFolderWithOwnSave("sisters-boss");
    tower_sisters::EnterBossArea(folder, 34, 3, 4); // the last door leads into the castle
    if (HasFatalFailure()) return;
    EXPECT_EQ(g_backdropKind, 22u);
    ASSERT_TRUE(StepUntil([] { return Find<BrainGirls>() != nullptr; }, 10));
    EXPECT_EQ(g_tileLayer[0 * LAYER_ROWS + 11], TILE_CASTLE_LEDGE);

    EXPECT_EQ(g_sisterHp[0] + g_sisterHp[1] + g_sisterHp[2], 18);

    // Whenever a sister can be hit, the hero stands 60 px from her on her level, facing her, and
    // throws a bone. He is kept invulnerable, as after a hit.
    const u32 scoreBefore = g_score;
    const std::string pictures = harness::TempFolder("sisters-boss-png"); // for a person to look at
    int throws = 0;
    for (int pass = 0; pass < 20000 && !g_bossDefeated; ++pass) {
        g_invulnerable = 1;
        g_invulnerableTicks = 0;
        BrainGirlSister* s = Target();
        if (!Playing() || !s || HeroBoneInFlight()) {
            harness::StepPasses(1);
            continue;
        }
        const bool fromLeft = s->x > 200;
        PutHero(fromLeft ? s->x - 60 - g_playerWidth : s->x + s->w + 60, s->y + s->h);
        ThrowBone(fromLeft);
        ++throws;
        if (throws == 1) harness::SavePng(pictures + "sister.png");
    }
    ASSERT_EQ(g_bossDefeated, 1) << "after " << throws << " throws; beaten " << int(g_sisterDefeated[0])
                                 << int(g_sisterDefeated[1]) << int(g_sisterDefeated[2]);
    EXPECT_GE(g_score, scoreBefore + 3 * 2000);

    // The backdrop flickers between the castle's and the beaten sky's, then the clear.
    int flips = 0;
    u32 last = g_backdropKind;
    ASSERT_TRUE(StepUntil(
        [&] {
            flips += g_backdropKind != last;
            last = g_backdropKind;
            return Find<BrainGirls>()->boss.defeatPhase == 1;
        },
        400));
    EXPECT_GE(flips, 20);
    EXPECT_EQ(g_backdropKind, 15u);
    harness::SavePng(pictures + "beaten.png");
    EXPECT_EQ(g_tileLayer[0 * LAYER_ROWS + 11], TILE_CASTLE_LEDGE); // no ice is left
    tower_sisters::ExpectClearedAndSaved(folder, 34, 200);          // the map moves on to world 7
}

} // namespace
