#pragma once

/// How view ids are laid out. An id's range says who owns the view until someone takes it over.
namespace tolvenar::viewIds {

/// Stands for the room wherever a player's number is expected. The master acts for what the room owns.
inline constexpr int room = 0;

/// 1 to 999 are fixed ids, chosen by hand. After them every scene has a block, picked by its name.
inline constexpr int firstScene = 1'000;
inline constexpr int perScene = 1'000;

/// Every player has two blocks to allocate from: one for itself, then one for the room while it is the master.
inline constexpr int firstAllocated = 1'000'000;
inline constexpr int perBlock = 5'000;
/// Player numbers are never reused within a room, and their ids must fit an int.
inline constexpr int lastPlayer = 200'000;

constexpr int BlockStart(int player, bool forRoom) { return firstAllocated + (2 * (player - 1) + forRoom) * perBlock; }
inline constexpr int last = BlockStart(lastPlayer + 1, false) - 1;

constexpr bool IsFixed(int id) { return id < firstScene; }
constexpr bool IsAllocated(int id) { return id >= firstAllocated && id <= last; }
/// The player who allocated the id, or `room` for a fixed or scene id.
constexpr int Allocator(int id) { return IsAllocated(id) ? (id - firstAllocated) / (2 * perBlock) + 1 : room; }
constexpr int FirstOwner(int id) {
    return IsAllocated(id) && id < BlockStart(Allocator(id), true) ? Allocator(id) : room;
}
/// Who decides for the view as it is made, before anyone could have seen it: its first owner, or else the master.
constexpr int FirstController(int id, int master) {
    const int first = FirstOwner(id);
    return first == room ? master : first;
}

} // namespace tolvenar::viewIds
