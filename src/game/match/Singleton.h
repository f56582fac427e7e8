#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

/// Makes `manager` its class's `instance`. A second copy destroys its own object instead, and gets false.
template <class T>
bool ClaimInstance(T& manager) {
    if (T::instance && T::instance != &manager) {
        manager.object.Destroy();
        return false;
    }
    T::instance = manager;
    return true;
}

} // namespace tolvenar
