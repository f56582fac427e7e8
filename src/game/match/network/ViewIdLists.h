#pragma once

#include "engine/scene/SceneObject.h"
#include "net/client/Player.h"

namespace tolvenar {

/// Whom new views belong to: the local player, or the room, for which the master acts.
enum class ViewHolder { LocalPlayer, Room };

// A spawned object's view ids travel as a list, in the order of its hierarchy.

List<int> ViewIdsOf(SceneObject& spawned);
/// Gives each view, or only the first `most`, a new id, and returns the ids.
List<int> AllocateViewIds(SceneObject& spawned, ViewHolder holder, int most = -1);
/// Surplus ids, or views, are left alone.
void AssignViewIds(SceneObject& spawned, const List<int>& ids);
/// Whether a received list can name a new object: it has ids, and none is in use or listed twice.
bool AreFreeViewIds(const List<int>& ids);
/// Whether the player makes views of every id of a received list: its own, or as the master the room's and a leaver's,
/// as the sender of a call that names new ids for a character or a creature must be. Views made with someone else's
/// ids would be that player's, or the master's, everywhere, and its own next ones would clash with them.
bool MakesAll(const Player& player, const List<int>& ids);
/// The same, or the player has taken those views over, as whoever picks an item up has before it brings the item to a
/// joiner.
bool DecidesFor(const Player& player, const List<int>& ids);

} // namespace tolvenar
