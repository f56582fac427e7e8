#pragma once

#include "engine/math/Color.h"

#include <initializer_list>
#include <vector>

namespace tolvenar {

/// A value that runs straight from key to key, and holds before the first and after the last.
template <class T>
struct Ramp {
    struct Key {
        float time;
        T value;
    };
    std::vector<Key> keys; // in order of time; never empty

    Ramp(T constant = {}) : keys{Key{0, constant}} {}
    Ramp(std::initializer_list<Key> keys) : keys(keys) {}
    static Ramp Between(T from, T to) { return {Key{0, from}, Key{1, to}}; }

    T At(float time) const {
        for (std::size_t i = 1; i < keys.size(); ++i) {
            const Key &from = keys[i - 1], &to = keys[i];
            if (time < to.time) return Lerp(from.value, to.value, InverseLerp(from.time, to.time, time));
        }
        return keys.back().value;
    }
};

using Curve = Ramp<float>;
using Gradient = Ramp<Color>;

} // namespace tolvenar
