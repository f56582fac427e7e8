#pragma once

#include "content/maps/pole/NorthPole.h"
#include "content/secrets/SecretKit.h"

/// The North Pole has more secrets than fit one file.
namespace tolvenar::pole {

void PlaceIgloo(Scene& scene);
void PlaceNarwhalShrine(Scene& scene);
void PlaceYeti(Scene& scene);

} // namespace tolvenar::pole
