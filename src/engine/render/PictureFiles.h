#pragma once

#include "engine/render/Picture.h"

namespace tolvenar {

/// A PNG or JPEG that is built into the program. Throws when there is none.
Picture PictureAsset(const std::string& name);
/// Without its alpha. False when the file could not be written.
bool SaveJpeg(const Pixels& pixels, const std::string& path);

} // namespace tolvenar
