#pragma once

#include "content/maps/MapKit.h"

namespace tolvenar {

/// A living room and a kitchen on Christmas night, as a biscuit sees them.
MapEntry ChristmasHome();

/// The room reaches from -160 to 160 along x and from -120 to 120 along z. The tree stands on the origin, the hearth is
/// to the north (+z), and the kitchen takes the east (+x).
namespace home {

inline constexpr float halfWidth = 160, halfDepth = 120, ceiling = 84;
inline constexpr float kitchenEdge = 66;
inline constexpr Vec3 hearth{-50, 0, 110}, freezer{146, 0, -2};

void BuildRoom(Scene& scene);
void BuildLounge(Scene& scene);
void BuildTreeAndToys(Scene& scene);
void BuildKitchen(Scene& scene);

// Shared by several corners of the house.
inline const Material timber{.gloss = 0.3f, .pattern = Pattern::Planks, .patternSize = 22, .relief = 0.5f};
inline const Material china{.gloss = 0.9f};
/// A closed book, lying down.
Shape Book(Vec3 size, Color cover);
/// A table whose top is `height` up. Bixels fit below.
void Table(const Site& site, Vec2 size, float height, Color color);
void Mug(const Site& site, Color color);
void Candle(const Site& site, float height);

} // namespace home
} // namespace tolvenar
