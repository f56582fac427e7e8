#include "game/screens/SceneLoader.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "game/match/GameManager.h"

namespace tolvenar {

void SceneLoader::OnStart() { Start(LoadSceneWithScreen(GameManager::MENU_SCENE)); }

Routine SceneLoader::LoadSceneWithScreen(std::string sceneName) {
    constexpr float creep = 0.05f; // of the bar, each second, so that it never seems stuck
    Scenes::Load(sceneName);
    for (float extra = 0; Scenes::IsLoading(); co_await NextFrame()) {
        extra += Time::Delta() * creep;
        pic->SetFill(Scenes::Progress() + extra);
    }
}

} // namespace tolvenar
