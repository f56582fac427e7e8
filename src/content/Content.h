#pragma once

namespace tolvenar {

/// Registers every scene with the engine that has just been made, and shows the first.
void StartGame(bool developerScene = false);

} // namespace tolvenar
