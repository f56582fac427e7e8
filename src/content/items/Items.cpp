#include "content/items/Items.h"

namespace tolvenar::items {

List<Template> Found() { return {fireFlower}; }

} // namespace tolvenar::items
