// The last boss: an invisible 1 x 1 controller in the final battle area of stage 42 that runs the
// whole fight. It attacks with four rings, opens eyes (FearCore) that fire sparks, and from time to
// time runs one of four special attacks. Thirteen hits on real eyes beat it; then its defeat show
// runs and ends the stage.
#pragma once
#include "bosses/boss_state.h"
#include "bosses/heart_rings.h"
#include "world/spawn_table.h"

// The special attacks, the values of `special` and `pendingSpecial`.
enum FearSpecial : i32 {
    FEAR_SPECIAL_NONE = 0,
    FEAR_SPECIAL_DECOYS = 1,   // decoy eyes open all over the screen
    FEAR_SPECIAL_DARKNESS = 2, // the backdrop goes dark and flames fly at the hero
    FEAR_SPECIAL_FLOWER = 3,   // the rings form two counter-rotating double circles and burst
    FEAR_SPECIAL_DEPTH = 4,    // the face leaves and objects fly out of the depth view
};
constexpr int FEAR_SPECIAL_COUNT = 5;
// How long each special runs, in ticks (index FearSpecial).
constexpr f64 FEAR_SPECIAL_TICKS[FEAR_SPECIAL_COUNT] = {0, 840, 840, 600, 2050};

constexpr i32 FEAR_CORE_HITS = 13;
constexpr int FEAR_VAR_COUNT = 32;

class HeartOfFear : public Actor {
  public:
    HeartOfFear(i32 x, i32 y, ContactKind contactKind, i32 spawnSlot, u8 facing);
    void Update() override;
    HitResult TakeHit(i32 damage, HitSource source) override;
    void Draw() override;

    FearRings rings{};
    i32 corePattern{};                // the running core pattern 1 to 7, 0 none
    f64 coreTicks{};                  // ticks since the last PlaceCores
    f64 coreVar[FEAR_VAR_COUNT]{};    // scratch of PlaceCores
    i32 pendingSpecial{};             // the special chosen next; stays set while it runs
    i32 activeCount{};                // running rings plus 1 while a core pattern runs
    u8 midSpecialDone{};              // the first special at 4 to 7 hits left was chosen
    u8 lowSpecialDone{};              // the first special at 3 or fewer was chosen
    f64 specialTicks{};               // the special clock
    i32 special{};                    // the running special
    f64 specialVar[FEAR_VAR_COUNT]{}; // the running special's variables
    // The defeat show's state.
    u8 showStarted{};
    f64 showTicks{};
    i32 blastCount{};
    f64 blastTicks{};
    f64 swayAmplitude{};
    f64 swayPhase{};
    f64 heroOffsetX{}, heroOffsetY{};
    f64 heroAngle{};
    f64 eyeDriftX{}, eyeDriftY{};
    f64 introDrop{}; // the face's descent in the entry-wipe intro, 0 to 280 px
    f64 faceLift{};  // the face's vertical offset in the depth special, 0 or negative
    // The depth special's objects: velocities and accelerations of the nine.
    f64 depthVelX[DEPTH_OBJECT_COUNT]{}, depthVelY[DEPTH_OBJECT_COUNT]{}, depthVelZ[DEPTH_OBJECT_COUNT]{};
    f64 depthAccX[DEPTH_OBJECT_COUNT]{}, depthAccY[DEPTH_OBJECT_COUNT]{}, depthAccZ[DEPTH_OBJECT_COUNT]{};
};

// Starts core pattern 1 to 7 (eyes opened at searched spots), or ends the running one with 0; the
// eyes already open are left to close by themselves.
void PlaceCores(HeartOfFear& h, i32 pattern);
// The nine depth objects made inactive with every value 0, in the globals and in the controller.
void ClearDepthObjects(HeartOfFear& h);

// The face sheet (PIC_CHARSET_31), shared by the controller, its eyes and its shows.
// The face in cycle step 0 to 3 (frames A, B, C, B) with frames A and B at (x, y); frame C is
// taller and drawn 16 px higher.
void DrawFearFace(i32 step, i32 x, i32 y);
// One face frame: 0 A, 1 B, 2 C, each at its own top-left.
void DrawFearFaceFrame(i32 frame, i32 x, i32 y);
void DrawFearSocket(i32 x, i32 y);
// Pupil frame 0 to 3, from the charged row when charged.
void DrawFearPupil(i32 x, i32 y, i32 frame, bool charged);
// Lid frame 0 open to 4 shut; any other value draws the shut lid.
void DrawFearLid(i32 x, i32 y, i32 k);

// The parts of the fight built on their own (the depth special, the intro and the defeat show).
// One logic pass of the depth special, while `special` is FEAR_SPECIAL_DEPTH.
void RunDepthSpecial(HeartOfFear& h);
// The face during the depth special, drawn before the ring parts.
void DrawDepthSpecialFace(const HeartOfFear& h);
// One logic pass of the defeat show, the only thing Update does once g_bossDefeated is set.
void RunFearDefeatShow(HeartOfFear& h);
// The drawing while g_bossDefeated is set (no ring parts).
void DrawFearDefeatShow(const HeartOfFear& h);
// The drawing while the entry wipe runs; it writes introDrop.
void DrawFearIntro(HeartOfFear& h);
