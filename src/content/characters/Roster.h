#pragma once

#include "engine/math/Color.h"
#include "engine/render/Picture.h"
#include "engine/scene/Template.h"

namespace tolvenar {

/// One playable character.
struct RosterEntry {
    std::string name;
    Template character;
    /// Behind its portrait.
    Color background;
    /// When absent, the template is photographed.
    Picture portrait;
};

/// By variant number.
List<RosterEntry> BixelRoster();
List<RosterEntry> SantaRoster();

} // namespace tolvenar
