// The table from map object codes to actor classes. A class joins the game by its row: the row
// of its codes gets Make<TheClass> in place of null.
#pragma once
#include <new>
#include <type_traits>

#include "world/spawn_table.h"

// Which arguments a class's constructor takes after (x, y, contactKind, spawnSlot).
enum ActorShape : u8 {
    ACTOR_PLAIN,        // none
    ACTOR_SIDE,         // u8 side (1: comes in on the right, faces left)
    ACTOR_VARIANT,      // i32 variant
    ACTOR_SIDE_VARIANT, // u8 side, i32 variant
};

struct ActorArgs {
    i32 x, y; // the entry's point
    ContactKind contactKind;
    i32 spawnSlot;
    u8 side;
    i32 variant;
    ActorShape shape;
};

using ActorMaker = Actor* (*)(const ActorArgs& args);
// A condition under which a code creates its actor; null always.
using ActorCondition = bool (*)(i32 variant);

struct ActorFactoryRow {
    i32 firstCode, lastCode;
    ActorMaker make; // null: no class yet, the codes create nothing
    ContactKind contactKind;
    ActorShape shape;
    i32 firstVariant; // the variant of firstCode; each further code adds one
    ActorCondition allowed;
};

constexpr int ACTOR_FACTORY_ROWS = 97;
extern ActorFactoryRow g_actorFactory[ACTOR_FACTORY_ROWS];

// The row holding the code, or null for codes that create nothing.
ActorFactoryRow* FindActorRow(i32 code);

// Creates T with the constructor the row's shape names; null when T has no such constructor or
// memory runs out.
template <class T> Actor* Make(const ActorArgs& a) {
    static_assert(std::is_base_of_v<Actor, T>);
    switch (a.shape) {
    case ACTOR_PLAIN:
        if constexpr (std::is_constructible_v<T, i32, i32, ContactKind, i32>) {
            return new (std::nothrow) T(a.x, a.y, a.contactKind, a.spawnSlot);
        }
        break;
    case ACTOR_SIDE:
        if constexpr (std::is_constructible_v<T, i32, i32, ContactKind, i32, u8>) {
            return new (std::nothrow) T(a.x, a.y, a.contactKind, a.spawnSlot, a.side);
        }
        break;
    case ACTOR_VARIANT:
        if constexpr (std::is_constructible_v<T, i32, i32, ContactKind, i32, i32>) {
            return new (std::nothrow) T(a.x, a.y, a.contactKind, a.spawnSlot, a.variant);
        }
        break;
    case ACTOR_SIDE_VARIANT:
        if constexpr (std::is_constructible_v<T, i32, i32, ContactKind, i32, u8, i32>) {
            return new (std::nothrow) T(a.x, a.y, a.contactKind, a.spawnSlot, a.side, a.variant);
        }
        break;
    }
    return nullptr;
}
