// The settling items: the stage's G chip, the silver and the great reverse cross (one and three
// extra lives, with two sparkles each) and the six keys of the key door.
#pragma once
#include "world/pickup_list.h"

class GChip : public Pickup {
  public:
    GChip(i32 listIndex, MapObjectCode code, i32 centreX, i32 centreY, f64 vx, f64 vy);
    void Update() override;
    void Collect() override;
    void Draw() override;
    f64 animTicks = 0;
    f64 conveyorSpeed = 0;
};

// The two reverse crosses: the silver one gives a life, the great one three. Each shows two
// sparkles around it.
template <bool Great> class ReverseCross : public Pickup {
  public:
    ReverseCross(i32 listIndex, MapObjectCode code, i32 centreX, i32 centreY, f64 vx, f64 vy);
    void Update() override;
    void Collect() override;
    void Draw() override;
    f64 animTicks = 0;
    f64 conveyorSpeed = 0;
    i32 sparkle1X, sparkle1Y, sparkle2X, sparkle2Y; // world centres of the two sparkles
    f64 sparkle1Ticks = 0, sparkle2Ticks = 8;       // 100 a second, half a cycle apart
};
using SilverCross = ReverseCross<false>;
using GreatCross = ReverseCross<true>;
extern template class ReverseCross<false>;
extern template class ReverseCross<true>;

class Key : public Pickup {
  public:
    Key(i32 listIndex, MapObjectCode code, i32 centreX, i32 centreY, f64 vx, f64 vy, i32 keyNumber);
    void Update() override;
    void Collect() override;
    void Draw() override;
    f64 animTicks = 0;
    f64 conveyorSpeed = 0;
    i32 keyNumber; // which of the six flags of g_keyTaken it sets
};
