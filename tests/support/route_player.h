// A player who plays an area by pressing keys. He knows the stage as one who has played it (where
// it ends, where its doors lead, where its keys lie); each pass he looks at what the game shows (the
// area's tiles and markers, the solid actors in view, the scrolling view) and decides which keys to
// hold, and holds them through the harness. He reads the game's state as a player's eyes would and
// never writes it: the hero goes only where the keys take him.
#pragma once
#include <string>
#include <vector>

#include "platform/types.h"

namespace route {

// Where a run through a stage ends.
struct StageEnd {
    u32 area = 0;       // the area that holds the goal gate, or the boss's arena
    bool arena = false; // the run ends on entering the area, not at a goal gate
};
// The area of the stage whose stage file (in the program folder) holds the goal gate; else the area
// that door 15, the boss's door, leads into. Area 0 when the stage has neither.
StageEnd FindStageEnd(u32 stage);

// One step of a way through an area, from one place to the next. A place is a column and the row
// the hero stands in (his feet on the bottom of that row).
enum class Move { Walk, Drop, Jump, Use };
struct Step {
    Move move = Move::Walk;
    int fromColumn = 0, fromRow = 0;
    int column = 0, row = 0;
    double peak = 0;    // Jump: the height his feet rise to (their y)
    bool boost = false; // Jump: pressed with the direction held, which makes it stronger
    int marker = -1;    // Use: the marker to press up at
};

// How a player gets through an area: he walks, drops off edges, jumps onto ledges, over gaps and up
// the one-way ladders, steps onto platforms, collects the keys when the six-key door is the way on,
// and presses up at the door that leads toward the stage's end or at its goal gate. Where the view
// scrolls by itself he keeps to the floors near the middle of the view until the way on is in it.
class RoutePlayer {
  public:
    explicit RoutePlayer(StageEnd end) : end_(end) {}
    ~RoutePlayer() { ReleaseAll(); }
    RoutePlayer(const RoutePlayer&) = delete;
    RoutePlayer& operator=(const RoutePlayer&) = delete;

    // Decides the keys of the coming pass of stage play and holds them. Call before every pass.
    void Steer();
    // Lets go of every key.
    void ReleaseAll();
    // Where the hero is and what the player is after, for a report when he gets nowhere.
    std::string Describe() const;

  private:
    struct Keys {
        bool left = false, right = false, up = false, jump = false;
    };
    enum { LEFT, RIGHT, UP, JUMP, KEYS_HELD };

    void Plan();
    void Follow(Keys& keys);
    void NextStep();
    void Hold(int key, bool down);

    StageEnd end_;
    u32 stage_ = 0, area_ = 0;
    std::vector<Step> steps_;
    size_t at_ = 0;            // the step being taken
    bool airborne_ = false;    // the hero has left the ground during this step
    bool jumpPressed_ = false; // this step's jump has been pressed
    int passesOnStep_ = 0, passesSincePlan_ = 0;
    std::string aim_ = "nothing yet";
    bool held_[KEYS_HELD] = {};
};

} // namespace route
