// Small actor, shot and item classes for the tests of the object tables, where the game's own
// classes are not needed or not built yet.
#pragma once
#include <functional>
#include <vector>

#include "platform/app_shell.h"
#include "world/actor_factory.h"
#include "world/item_factory.h"
#include "world/shot_factory.h"

namespace objects {

struct HitCall {
    int slot; // the actor's spawn slot
    i32 damage;
    HitSource source;
    i32 lastHitter; // as the actor saw it during the call
    bool operator==(const HitCall&) const = default;
};

// A 32 x 32 box. Creatures ignore enemy shots, platforms answer every hit as solid; `answer`
// overrides both.
class TestActor : public Actor {
  public:
    // The four constructor shapes of the factory.
    TestActor(i32 x0, i32 y0, ContactKind kind, i32 slot) : TestActor(x0, y0, kind, slot, 0, 0) {}
    TestActor(i32 x0, i32 y0, ContactKind kind, i32 slot, u8 side0)
        : TestActor(x0, y0, kind, slot, side0, 0) {}
    TestActor(i32 x0, i32 y0, ContactKind kind, i32 slot, i32 variant0)
        : TestActor(x0, y0, kind, slot, 0, variant0) {}
    TestActor(i32 x0, i32 y0, ContactKind kind, i32 slot, u8 side0, i32 variant0)
        : side(side0), variant(variant0) {
        contactKind = kind;
        spawnSlot = slot;
        lastHitter = -99;
        x = x0;
        y = y0;
        prevX = x;
        prevY = y;
        w = 32;
        h = 32;
        ++s_alive;
        if (s_onConstruct) s_onConstruct(*this);
    }
    ~TestActor() override { --s_alive; }
    void Update() override {
        ++updates;
        if (s_onUpdate) s_onUpdate(*this);
    }
    HitResult TakeHit(i32 damage, HitSource source) override {
        s_hits.push_back({spawnSlot, damage, source, lastHitter});
        if (s_onHit) s_onHit(*this);
        if (answer != HIT_IGNORED - 1) return answer;
        if (contactKind == CONTACT_PLATFORM) return HIT_SOLID;
        return source == SOURCE_ENEMY_SHOT ? HIT_IGNORED : HIT_HURT;
    }
    void Draw() override { s_drawn.push_back(spawnSlot); }

    u8 side;
    i32 variant;
    int updates = 0;
    HitResult answer = HitResult(HIT_IGNORED - 1); // none: answer by kind and source

    static inline int s_alive = 0;
    static inline std::vector<HitCall> s_hits;
    static inline std::vector<int> s_drawn;
    static inline std::function<void(TestActor&)> s_onConstruct;
    static inline std::function<void(TestActor&)> s_onUpdate;
    static inline std::function<void(TestActor&)> s_onHit;
};

struct ShotHitCall {
    int ringSlot;
    HitResult result;
    bool operator==(const ShotHitCall&) const = default;
};

// An 8 x 8 box (s_w x s_h) flying straight; its update moves it, then breaks the blocks on its
// path. It marks itself on every answer but HIT_IGNORED, unless it pierces.
class TestShot : public Shot {
  public:
    TestShot(i32 slot, ShotType type0, i32 cx, i32 cy, f64 vx0, f64 vy0, i32 further0 = -1)
        : type(type0), further(further0) {
        ringSlot = slot;
        w = s_w;
        h = s_h;
        x = cx - w / 2;
        y = cy - h / 2;
        prevX = x;
        prevY = y;
        vx = vx0;
        vy = vy0;
        damage = 1;
        hitKind = SOURCE_PLAYER_SHOT;
        lifetime = s_lifetime;
        age = 0;
        ++s_alive;
    }
    ~TestShot() override { --s_alive; }
    void Update() override {
        x += vx * g_frameSeconds;
        y += vy * g_frameSeconds;
        blocksBroken = BreakBlocksAlongShot(ringSlot);
        if (s_onUpdate) s_onUpdate(*this);
    }
    void OnHit(HitResult result) override {
        s_hits.push_back({ringSlot, result});
        if (s_onHit) s_onHit(*this, result);
        if (result != HIT_IGNORED && !pierces) g_shotRing[ringSlot].removeMark = 1;
    }
    void Draw() override { s_drawn.push_back(ringSlot); }

    ShotType type;
    i32 further;
    u8 blocksBroken = 0;
    bool pierces = false;

    static inline int s_alive = 0;
    static inline i32 s_w = 8, s_h = 8;
    static inline i32 s_lifetime = 9999;
    static inline std::vector<ShotHitCall> s_hits;
    static inline std::vector<int> s_drawn;
    static inline std::function<void(TestShot&)> s_onUpdate;
    static inline std::function<void(TestShot&, HitResult)> s_onHit;
};

// A 16 x 16 box at rest; hearts and souls vanish after 360 ticks once dropped.
class TestItem : public Pickup {
  public:
    TestItem(i32 index, MapObjectCode code0, i32 cx, i32 cy, f64 vx0, f64 vy0, i32 variant0 = -1)
        : code(code0), variant(variant0) {
        listIndex = index;
        w = 16;
        h = 16;
        x = cx - w / 2;
        y = cy - h / 2;
        prevX = x;
        prevY = y;
        vx = vx0;
        vy = vy0;
        lifetime = code == OBJ_HEART || code == OBJ_BIG_HEART || code == OBJ_SOUL ? 360 : 9999999;
        age = 0;
        ++s_alive;
    }
    ~TestItem() override { --s_alive; }
    void Update() override { ++updates; }
    void Collect() override { s_collected.push_back(listIndex); }
    void Draw() override { s_drawn.push_back(listIndex); }

    MapObjectCode code;
    i32 variant;
    int updates = 0;

    static inline int s_alive = 0;
    static inline std::vector<int> s_collected;
    static inline std::vector<int> s_drawn;
};

// Clears what the test classes recorded and the hooks and sizes a test gave them.
inline void ForgetTestObjects() {
    TestActor::s_hits.clear();
    TestActor::s_drawn.clear();
    TestActor::s_onConstruct = nullptr;
    TestActor::s_onUpdate = nullptr;
    TestActor::s_onHit = nullptr;
    TestShot::s_w = 8;
    TestShot::s_h = 8;
    TestShot::s_lifetime = 9999;
    TestShot::s_hits.clear();
    TestShot::s_drawn.clear();
    TestShot::s_onUpdate = nullptr;
    TestShot::s_onHit = nullptr;
    TestItem::s_collected.clear();
    TestItem::s_drawn.clear();
}

inline void UseTestActor(i32 code) {
    FindActorRow(code)->make = Make<TestActor>;
}
inline void UseTestShot(ShotType type) {
    g_shotFactory[type - 1].make = Make<TestShot>;
}
inline void UseTestItem(i32 code) {
    FindPickupRow(code)->make = Make<TestItem>;
}

template <class T> T* As(Actor* a) {
    return dynamic_cast<T*>(a);
}

} // namespace objects
