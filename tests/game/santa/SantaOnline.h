#pragma once

#include "engine/scene/World.h"
#include "support/OnlineTest.h"

namespace tolvenar {

/// This machine's first one, or absent.
template <class T>
Ref<T> The() {
    const auto all = World::FindAll<T>();
    return all.empty() ? Ref<T>() : all[0];
}

/// The host is a Bixel 35 units ahead of machine 1, a Santa who looks at it.
struct SantaOnlineTest : OnlineTest {
    void Begin(int variant) {
        StartOnline({.mode = ModeId::Classic, .seats = {{.team = 0}, {.team = 1, .variant = variant}}});
        Stand(*Human(), {0, 0, 35});
        On(1, [this] {
            Stand(*Human(), {});
            AimAt({0, 2, 35});
        });
        santa = CharacterOf(1).As<Santa>();
        bixel = Human().As<Bixel>();
    }
    template <auto button>
    void SantaPresses() {
        On(1, [this] { Press(button); });
    }

    Ref<Santa> santa;
    Ref<Bixel> bixel;
};

} // namespace tolvenar
