#pragma once

#include "engine/render/Material.h"

namespace tolvenar {

/// A seamless tile. Red is light and dark round a half, green where the pattern colour goes, and blue glitter; for
/// water, red is the height and the others are slopes.
const Picture& PatternTile(Pattern pattern);
/// Seamless billows, in red.
const Picture& CloudTile();

} // namespace tolvenar
