#pragma once

#include "engine/math/Color.h"
#include "engine/render/Picture.h"
#include "engine/scene/Template.h"

namespace tolvenar {

/// What the select screen says of one attack or move.
struct AbilityText {
    const char* name = "";
    const char* description = ""; // one sentence
};

/// What the select screen says of a character. The abilities' pictures are the template's own `images`.
struct CharacterTexts {
    /// One line, in the character's own voice: the screen quotes it.
    const char* description = "";
    AbilityText left, right, shift;
};

/// One playable character.
struct RosterEntry {
    std::string name;
    Template character;
    CharacterTexts texts;
    /// Behind its portrait.
    Color background;
    /// When absent, the template is photographed.
    Picture portrait;
};

/// By variant number.
List<RosterEntry> BixelRoster();
List<RosterEntry> SantaRoster();

} // namespace tolvenar
