#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Enlisted.h"

#include <algorithm>

namespace tolvenar {

/// The light and the weather of a scene. The defaults are a clear winter afternoon.
/// Sun and sky light add up: together they should come to about 1.1 by day, and stay above 0.6 by night.
struct Climate {
    Vec3 toSun{-0.62f, 0.66f, -0.42f}; // or to the moon; of any length
    Color sunColor{0.54f, 0.43f, 0.23f};
    Color skyLight{0.58f, 0.65f, 0.82f};    // from above; the colour of the shadows
    Color groundLight{0.62f, 0.52f, 0.54f}; // from below
    Color rimColor{0.6f, 0.56f, 0.52f};

    Color zenith = Color::Hex(0x4a8fe0);
    Color horizon = Color::Hex(0xb8e0fa);
    float sunDisc = 1;   // its brightness; 0 indoors
    float stars = 0;     // their brightness
    float clouds = 0.4f; // their cover, from 0 to 1
    Color cloudColor = Color::Hex(0xfffaf2);
    Color aurora = Color::clear;

    Color fogColor = Color::Hex(0xcfe3f8); // also of the sky below the horizon
    float fogStart = 60;
    float fogEnd = 800;
};

/// Gives its scene a climate. Of several, the newest holds.
class Atmosphere : public Enlisted<Atmosphere> {
public:
    Climate climate;

    explicit Atmosphere(const Climate& climate = {}) : climate(climate) {}

    static Climate Current() {
        const auto newest = std::ranges::max_element(Live(), {}, [](Atmosphere* one) { return Ref(one).Serial(); });
        return newest == Live().end() ? Climate{} : (*newest)->climate;
    }
};

} // namespace tolvenar
