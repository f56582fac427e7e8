/*
 * Assembles the managers object: the singletons, the character lists, one child for each map, the
 * spawner, the music and the menus. The game manager is the hub, as the lists and the network view
 * are stored on it first and then handed on to the spawner. ManagersTemplate only wraps this work
 * in a function, which runs when the template is built. The order in BuildManagers matters, since
 * later steps look up what earlier ones added.
 */
#include "content/match/Managers.h"

#include "content/characters/Roster.h"
#include "content/maps/tutorial/TutorialScene.h"
#include "content/match/Modes.h"
#include "content/match/SpawnLists.h"
#include "content/menus/Menus.h"
#include "content/sound/Tunes.h"
#include "engine/core/Assets.h"
#include "engine/render/Photograph.h"
#include "engine/render/PictureFiles.h"
#include "game/match/GameManager.h"
#include "game/match/ManagerActivator.h"
#include "game/match/MenuManager.h"
#include "game/match/WarmUp.h"
#include "game/match/input/Controls.h"
#include "game/match/input/InputManager.h"
#include "game/match/network/BixelNetworkManager.h"
#include "game/match/network/NetworkSpawner.h"
#include "game/match/sync/StandingsSync.h"
#include "net/client/NetworkView.h"

namespace tolvenar {
namespace {

// Fills four parallel lists, so one index stands for the same character in all of them. Add to all
// four or none.
void ListCharacters(const List<RosterEntry>& roster, List<Template>& templates, List<std::string>& names,
                    List<Picture>& icons, List<Color>& backgrounds) {
    for (const RosterEntry& entry : roster) {
        templates.Add(entry.character);
        names.Add(entry.name);
        icons.Add(entry.portrait ? entry.portrait : Photograph(entry.character));
        backgrounds.Add(entry.background);
    }
}

/// Photographing a map means building and baking all of it, so the menus show what `tolvenar-bench postcards` stored.
Picture PostcardOf(const MapEntry& entry) {
    const std::string stored = fmt::format("postcards/{}.jpg", entry.scene);
    return Assets::Exists(stored) ? PictureAsset(stored) : entry.picture;
}

Map& AddMap(SceneObject& holder, const MapEntry& entry) {
    Map& map = holder.Add<Map>();
    map.id = static_cast<int>(entry.id);
    map.name = entry.scene;
    map.displayName = entry.displayName;
    map.picture = PostcardOf(entry);
    map.effects = entry.effects;
    map.mapSoundId = tunes::SoundIdOfMap(map.id);
    // Every mode starts with the map's common spawns, and the next line replaces those of the
    // modes that have their own. The list is indexed by ModeId, so it needs modeCount entries
    // before that.
    map.spawns.assign(modeCount, entry.spawns);
    for (const auto& [mode, spawns] : entry.spawnsByMode) map.spawns[static_cast<int>(mode)] = spawns;
    map.middle = entry.middle;
    map.winnerPositions = entry.winnerPositions;
    map.endGameCamPos = entry.endGameCamPos;
    return map;
}

// The backgrounds are indexed by map id, not by place in the list, so the ids must lie between 0
// and the number of maps minus one. With no maps, the main effects are those of a default
// MapEntry.
void AddMaps(GameManager& game, const List<MapEntry>& maps) {
    game.mainMapEffects = maps.empty() ? MapEntry().effects : maps.front().effects;
    game.loadingBackgrounds.resize(maps.size());
    for (const MapEntry& entry : maps) {
        const Map& map = AddMap(game.object.AddChild(entry.scene), entry);
        game.loadingBackgrounds[map.id] = map.picture;
    }
}

// Copies the view and the character lists from the game manager, so it must run after both are
// set.
void AddSpawner(const GameManager& game) {
    NetworkSpawner& spawner = game.object.Add<NetworkSpawner>();
    spawner.netView = game.netView;
    spawner.bixels = game.bixelChars;
    spawner.santas = game.santaChars;
    spawner.items = SpawnedItems();
    spawner.powerUps = SpawnedPowerUps();
    spawner.aiCharacters = SpawnedCreatures();
}

void BuildManagers(SceneObject& managers, const List<MapEntry>& maps) {
    managers.Add<KeepAcrossScenes>();
    GameManager& game = managers.Add<GameManager>();
    managers.Add<StandingsSync>();
    game.netView = AddFixedView(managers, FixedView::Managers);
    ListCharacters(BixelRoster(), game.bixelChars, game.bixelNames, game.bixelIcons, game.bixelIconBGs);
    ListCharacters(SantaRoster(), game.santaChars, game.santaNames, game.santaIcons, game.santaIconBGs);
    AddMaps(game, maps);
    game.bixelTutorialSpawn = tutorial::bixelSpawn;
    game.santaTutorialSpawn = tutorial::santaSpawn;
    AddSpawner(game);

    managers.Add<MenuManager>();
    // The game manager, the spawner and the network manager share this one view.
    managers.Add<BixelNetworkManager>().netView = game.netView;
    Controls& controls = managers.Add<Controls>();
    managers.Add<InputManager>().myInput = controls;
    AddMusic(managers, maps);
    // A MenuBuilder on this object dereferences the menu, game and network managers, and the
    // lobbies collect the map children, so all of these have to be in place by now.
    BuildMenus(managers);
    managers.Add<WarmUp>();
}

} // namespace

NetworkView& AddFixedView(SceneObject& object, FixedView view, int offset) {
    NetworkView& added = object.Add<NetworkView>();
    added.SetId(static_cast<int>(view) + offset);
    return added;
}

// Looks at direct children only and skips those without a Map, such as the canvas and the holders
// of the modes.
List<Ref<Map>> MapsOf(const SceneObject& managers) {
    List<Ref<Map>> maps;
    for (int i = 0; i < managers.ChildCount(); ++i)
        if (const Ref<Map> map = managers.Child(i).Get<Map>()) maps.Add(map);
    return maps;
}

// The function owns its copy of the maps, so the caller's list need not outlive this call.
Template ManagersTemplate(List<MapEntry> maps) {
    return {"Managers", [maps = std::move(maps)](SceneObject& managers) { BuildManagers(managers, maps); }};
}

} // namespace tolvenar
