#include "content/characters/Roster.h"

namespace tolvenar {

List<RosterEntry> BixelRoster() { return {}; }

List<RosterEntry> SantaRoster() { return {}; }

} // namespace tolvenar
