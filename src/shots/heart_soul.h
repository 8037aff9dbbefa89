// The hearts, which refill the ghost's soul power through the heal sequence (twice as much when
// one lies upside down), and the souls, of which every hundredth gives a life.
#pragma once
#include "world/pickup_list.h"

// A soul collected, floating or fixed: its effect, one more soul, 100 points, and at 100 souls
// the count starts again with an extra life.
void CollectSoul();

// How far a heart has rolled and which quarter turn it shows.
struct HeartRoll {
    f64 rollDistance = 0;
    f64 rollPhase = 0; // rollDistance modulo the roll length at the end of the last Update
    i32 rollFrame = 0; // 0 upright, 2 upside down
    u8 rollStep = 0;
    u8 visible = 1;
    f64 conveyorSpeed = 0;
};

class Heart : public Pickup {
  public:
    Heart(i32 listIndex, MapObjectCode code, i32 centreX, i32 centreY, f64 vx, f64 vy);
    void Update() override;
    void Collect() override;
    void Draw() override;
    HeartRoll roll;
};

class BigHeart : public Pickup {
  public:
    BigHeart(i32 listIndex, MapObjectCode code, i32 centreX, i32 centreY, f64 vx, f64 vy);
    void Update() override;
    void Collect() override;
    void Draw() override;
    HeartRoll roll;
};

class Soul : public Pickup {
  public:
    Soul(i32 listIndex, MapObjectCode code, i32 centreX, i32 centreY, f64 vx, f64 vy);
    void Update() override;
    void Collect() override;
    void Draw() override;
    u8 visible = 1;
    u8 swayRight; // accelerates to the right while 1
    f64 animTicks = 0;
};

class FixedSoul : public Pickup {
  public:
    FixedSoul(i32 listIndex, MapObjectCode code, i32 centreX, i32 centreY, f64 vx, f64 vy);
    void Update() override;
    void Collect() override;
    void Draw() override;
};
