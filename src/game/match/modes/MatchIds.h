#pragma once

namespace tolvenar {

/// The numbers of the maps that rules name. A map's number is its place in the catalogue, which checks these.
enum class MapId { ChristmasHome, NorthPole, BixelCove, CCTF, EasterLand, SantaShip };
/// The modes' numbers, in the order of the mode table, which counts them.
enum class ModeId { Classic, BixelBattle, FreeForAll, CaptureTheFlag, EggHunt, BixelEggHunt, SantaShip };

} // namespace tolvenar
