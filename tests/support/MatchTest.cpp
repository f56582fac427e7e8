/*
 * Takes the real game from launch to a running match, on an arena registered as one more scene.
 * The starters build on each other: a match start opens the lobby, launching the game if there is
 * none, then locks the lobby and waits until the player is in play. Lookups go through the manager
 * singletons, so the launch has to come first. Waiting runs the game, and throws on a timeout.
 */
#include "support/MatchTest.h"

#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/ui/Dropdown.h"
#include "game/bots/playable/AIPlayableCharacter.h"
#include "game/match/network/BixelNetworkManager.h"
#include "game/match/sync/RigidbodyMovementSync.h"

namespace tolvenar {
namespace {

Map& AddArena(const char* scene, const SceneStep& furnish) {
    // The box is 10 high and centred at -5, so its top lies at height 0. The furnishing step is
    // listed ahead of both bakes, so that what it adds is there to be baked.
    Scenes::Register(scene,
                     {[](Scene& built) { built.Add("Floor", {0, -5, 0}).Add<BoxCollider>(Vec3{240, 10, 240}); },
                      furnish, Navigation::BakeStep(NavSettings::Small()), Navigation::BakeStep(NavSettings::Large())});
    Map::Spawns spawns;
    for (const int x : {-75, -45, -15, 15, 45, 75}) {
        spawns.blueSpawns.Add({x, 3, -80});
        spawns.redSpawns.Add({x, 9, 80});
    }
    Map& map = GameManager::instance->object.AddChild(scene).Add<Map>();
    map.name = map.displayName = scene;
    // One copy of the same spawns for each mode.
    map.spawns.assign(modeCount, spawns);
    map.winnerPositions = {{{-5, 0, 0}}, {{5, 0, 0}}};
    map.endGameCamPos = {{0, 8, 25}, Quat::Yaw(180)};
    return map;
}

Ref<Character> FirstLiving(const std::function<bool(const Character&)>& wanted) {
    for (const Ref<Character>& character : GameManager::instance->LivingCharacters())
        if (wanted(*character)) return character;
    // An empty Ref, as when the wanted character is dead; test it before use.
    return {};
}

} // namespace

CustomLobby& MatchTest::Lobby() { return *Menu().Panel(MenuManager::CUSTOM)->Get<CustomLobby>(); }

GameLobby& MatchTest::QuickLobby() { return *Menu().Panel(MenuManager::CLASSIC)->Get<GameLobby>(); }

Ref<Character> MatchTest::Human() {
    return FirstLiving([](const Character& character) { return character.IsLocalHuman(); });
}

Ref<Character> MatchTest::Bot(int botId) {
    return FirstLiving([&](const Character& character) { return character.isBot && character.botId == botId; });
}

void MatchTest::LaunchWithArena() {
    LaunchToTitle();
    // `furnishArena` is read when the scene loads, not here, so the fixture must live until then.
    Map& map = AddArena(arena, [this](Scene& scene) { furnishArena(scene); });
    Lobby().rules.maps.Add(map);
    Lobby().mapRule->options.Add(arena);
    for (const Ref<CustomGameMode>& mode : Lobby().rules.gameMode) mode->map.Add(map);
    if (Menu().Panel(MenuManager::CLASSIC))
        for (const Ref<GameMode>& mode : QuickLobby().gameMode) mode->map = {map};
}

void MatchTest::OpenBotLobby(ModeId mode, int bots, int team) {
    if (!game) LaunchWithArena();
    BixelNetworkManager::instance->StartSinglePlayer();
    Menu().LoadMenu(MenuManager::CUSTOM);
    BixelNetworkManager::instance->PlayBots();
    // The launch added the arena last: with 8 maps in the list, that is index 7.
    Lobby().ChangeMap(Lobby().rules.maps.Count() - 1);
    Lobby().SelectMode(static_cast<int>(mode));
    for (int moves = 0; moves < team; ++moves) Lobby().RequestNewTeam();
    for (int added = 0; added < bots; ++added) Lobby().AddBot();
}

void MatchTest::StartFromLobby() {
    Lobby().LockGame();
    AwaitMatch();
}

void MatchTest::StartMatch(ModeId mode, int bots, int team) {
    OpenBotLobby(mode, bots, team);
    StartFromLobby();
}

void MatchTest::AwaitMatch() {
    constexpr float patience = 60; // seconds; enough for a vote
    Await([] { return Menu().IsShown(MenuManager::INGAME) && Human(); }, "the match to start", patience);
    RunFrames(2);
}

void MatchTest::Await(const std::function<bool()>& done, std::string_view what, float limit) {
    // An exception leaves nested helpers too, where a fatal assertion would only return from its
    // own function.
    if (!RunUntil(done, limit)) throw std::runtime_error(fmt::format("waited in vain for {}", what));
}

void MatchTest::HaltBots() {
    for (const Ref<AIPlayableCharacter>& driver : World::FindAll<AIPlayableCharacter>()) {
        // A driver can belong to a character that is no bot; that one is left running.
        if (!driver->myChar->isBot) continue;
        driver->Stop();
        // A leap pauses the pose stream, and one that is cut short here would never resume it.
        if (!driver->myChar->IsOutOfAction()) driver->myChar->rbSync->SetEnabled(true);
    }
}

void MatchTest::Kill(Character& victim, int attacker) {
    // The damage is exactly the health left, so 70 at a health of 70.
    victim.SendHit(victim.health, victim.object.Position(), {}, attacker);
}

} // namespace tolvenar
