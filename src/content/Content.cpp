/*
 * Gives the map, menu, tutorial, loading and developer scenes their names and building steps, then
 * loads the first one. The map entries are read once and serve both the scene registry and the
 * managers template.
 */
#include "content/Content.h"

#include "content/maps/MapCatalogue.h"
#include "content/maps/tutorial/TutorialScene.h"
#include "content/match/Managers.h"
#include "content/menus/Menus.h"
#include "content/stage/WinterCove.h"
#include "game/match/GameManager.h"
#include "game/match/ManagerActivator.h"

namespace tolvenar {

void StartGame(bool developerScene) {
    constexpr const char* firstScene = "Loading";
    const List<MapEntry> maps = MapCatalogue();
    for (const MapEntry& map : maps) Scenes::Register(map.scene, map.steps);

    List<SceneStep> menuSteps = MenuSceneSteps();
    // The step keeps the template itself, as it runs when the menu scene is built, after this
    // function's locals are gone.
    menuSteps.Add([managers = ManagersTemplate(maps)](Scene& scene) {
        scene.Add("ManagerActivator").Add<ManagerActivator>().managers = managers;
    });
    Scenes::Register(GameManager::MENU_SCENE, std::move(menuSteps));

    Scenes::Register(GameManager::TUTORIAL_SCENE, tutorial::Steps());
    Scenes::Register(firstScene, LoadingSceneSteps());
    Scenes::Register("Developers", DeveloperSceneSteps());
    Scenes::LoadNow(developerScene ? "Developers" : firstScene);
}

} // namespace tolvenar
