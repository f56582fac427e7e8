#pragma once

#include "engine/scene/Component.h"
#include "game/match/MenuManager.h"

namespace tolvenar {

class Text;

/// Counts the local player's wait after a death down on the respawn overlay, then has the player spawned again.
class BixelRespawnTimer : public Component {
public:
    static inline Ref<BixelRespawnTimer> instance;

    int respawnMenu = MenuManager::RESPAWN;
    Ref<Text> text, text2; // the seconds left, and their caption
    bool go = false;
    float initTime = 15, timer = 15; // seconds

    void StartCountdown();
    /// Also closes the overlay.
    void StopCountdown();

    void OnStart() override;
    void OnFrame() override;

private:
    void ShowTexts(bool shown);
};

} // namespace tolvenar
