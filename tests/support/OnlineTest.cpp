#include "support/OnlineTest.h"

#include "content/items/places/ItemPlaces.h"
#include "content/vehicles/Rides.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/characters/bixel/Bixel.h"
#include "game/items/Item.h"
#include "game/match/modes/Map.h"
#include "game/match/network/BixelNetworkManager.h"
#include "game/vehicles/air/Planes.h"
#include "game/vehicles/ground/Train.h"
#include "game/world/movers/Pads.h"
#include "game/world/movers/Platforms.h"

#include <fmt/ranges.h>

#include <limits>

namespace tolvenar {
namespace {

/// The time that a joiner's objects may take to be replayed, after its map has loaded.
constexpr float catchUpTime = 2.5f; // seconds

/// What one machine believes: a line for each thing, and the thing's place where that must agree too.
using Beliefs = std::vector<std::pair<std::string, Vec3>>;

/// The place of what is not compared by place: a machine that sees a thing by a deck or over a trampoline leaves it
/// out, and so does the other, which may see it a step further off.
constexpr Vec3 anywhere{std::numeric_limits<float>::max(), 0, 0};

std::string Describe(const Health& thing) {
    std::string line = fmt::format("{} (view {}): team {}, health {}/{}", thing.object.name, thing.ViewId(), thing.team,
                                   thing.health, thing.maxHealth);
    if (const auto* character = dynamic_cast<const Character*>(&thing); character && character->isBot)
        line += fmt::format(", bot {}", character->botId);
    if (const auto* bixel = dynamic_cast<const Bixel*>(&thing))
        line += fmt::format(", skin {}, holds {}", bixel->skinId, bixel->heldItem ? bixel->heldItem->ViewId() : 0);
    return line;
}

/// Whether it is aboard a moving deck, or by one. A deck never rests, and each machine's copy of it trails its
/// owner's, while a rider's copy trails too or runs ahead: only on their owner's machine do the two keep together.
bool IsByADeck(const SceneObject& body) {
    constexpr float astray = 6; // as far as a rider's copy gets from the deck's on a bad line
    return std::ranges::any_of(World::FindAll<ChildBixel>(), [&](const Ref<ChildBixel>& deck) {
        const Ref<Collider> volume = deck->object.Get<Collider>();
        if (!volume) return false;
        const Bounds reach = volume->WorldBounds();
        return Bounds{reach.min - Vec3::one * astray, reach.max + Vec3::one * astray}.Contains(body.Position());
    });
}

/// Whether it is over a trampoline, which throws whoever lands on it up again and again, a halted bot too: each
/// machine's copy of him trails his owner's by the line's delay, which is a good many units at the speed of a bounce.
bool IsOverATrampoline(const SceneObject& body) {
    constexpr float reach = 8, highest = 100;
    return std::ranges::any_of(World::FindAll<Trampoline>(), [&](const Ref<Trampoline>& pad) {
        const Vec3 from = pad->object.Position(), at = body.Position();
        return (at - from).Flat().Length() < reach && at.y > from.y - 1 && at.y < from.y + highest;
    });
}

/// Whether its place must agree too. A wagon's gunner goes round with the track, which never rests, and each machine
/// turns the track from when it last heard of it; a deck's riders go with the deck, a plane flies on through a rest,
/// its copies a line behind it, and a trampoline bounces whoever is on it.
bool IsPlaceShared(const Health& thing) {
    const auto* character = dynamic_cast<const Character*>(&thing);
    const auto* bixel = dynamic_cast<const Bixel*>(&thing);
    const Ref<Item> ride = bixel ? bixel->heldItem : nullptr;
    return character && !(ride && (ride.As<BixelTrainFollower>() || ride.As<Airplane>())) && !IsByADeck(thing.object) &&
           !IsOverATrampoline(thing.object);
}

Beliefs Survey() {
    Beliefs beliefs;
    const GameManager& game = *GameManager::instance;
    for (const Ref<Health>& thing : World::FindAll<Health>()) {
        const Ref<Item> item = thing.As<Item>();
        if (thing->dead || (item && item->destroyed) || !thing->netView || thing->ViewId() == 0) continue;
        beliefs.emplace_back(Describe(*thing), IsPlaceShared(*thing) ? thing->object.Position() : anywhere);
    }
    const auto note = [&](std::string line) { beliefs.emplace_back(std::move(line), anywhere); };
    note(fmt::format("lives, kills, points: {}", fmt::join(game.GetCurrentMode()->GetCurrentGameInfo(), " ")));
    note(fmt::format("team sizes: {}", fmt::join(game.GetCurrentMode()->GetTeams(), " ")));
    for (const Player& player : Network::Players())
        note(fmt::format("{}: {} kills, {} deaths, score {}", player.NickName(), player.GetInt(GameManager::KILLS),
                         player.GetInt(GameManager::DEATHS), player.GetInt(GameManager::SCORE)));
    for (int id = 0; const GameLobby::Bot* bot = game.FindBot(id); ++id)
        note(fmt::format("bot {}: team {}, {} kills, {} deaths, score {}", id, bot->team, bot->kills, bot->deaths,
                         bot->score));
    return beliefs;
}

/// The lines of `ours` that `theirs` lacks, or has somewhere else.
std::string Unshared(int machine, const Beliefs& ours, const Beliefs& theirs, float tolerance) {
    std::string lines;
    for (const auto& [line, place] : ours) {
        const auto found = std::ranges::find(theirs, line, &Beliefs::value_type::first);
        const bool placed = place != anywhere && found != theirs.end() && found->second != anywhere;
        if (found == theirs.end() || (placed && !(Distance(place, found->second) <= tolerance)))
            lines += fmt::format("  machine {}: {} {}\n", machine, line,
                                 place == anywhere ? "" : testing::PrintToString(place));
    }
    return lines;
}

} // namespace

int OnlineTest::GoOnline(int variant) {
    const int machine = SwitchOn();
    On(machine, [variant] {
        Manager().ChangeSelectedBixel(variant);
        Manager().ChangeSelectedSanta(variant);
    });
    OpenMainMenu(machine);
    return machine;
}

void OnlineTest::OpenMainMenu(int machine) {
    static constexpr const char* names[] = {"Ann", "Ben", "Cleo", "Dev", "Eli", "Fay", "Gus", "Hana", "Ivo"};
    On(machine, [=, this] {
        BixelNetworkManager::instance->nameBox->SetText(names[machine]);
        Menu().PlayButton();
        Await([] { return Network::InLobby() && Menu().IsShown(MenuManager::MAIN); }, "the main menu");
    });
}

void OnlineTest::CreateCustomRoom(const Setting& setting) {
    BixelNetworkManager& network = *BixelNetworkManager::instance;
    network.password->SetText(setting.password);
    network.maxPlayerText->SetNumber(GameManager::SEATS);
    network.gameMode->text = Lobby().rules.gameMode[static_cast<int>(setting.mode)]->name;
    network.gameMap->text = setting.map;
    network.CreateCustomGame();
    Await(Network::InRoom, "the room");
    if (Lobby().rules.GetSelectedMap().name != setting.map) throw std::logic_error("that map is not on offer");
}

void OnlineTest::JoinCustomRoom(const std::string& password) {
    BixelNetworkManager& network = *BixelNetworkManager::instance;
    network.JoinLobbyByName(password.empty() ? network.PUBLIC_LOBBY : network.PRIVATE_LOBBY);
    Await([] { return !Network::RoomList().empty(); }, "a listed room");
    const std::string room = Network::RoomList()[0].name;
    if (password.empty()) return network.JoinCustomGame(room);
    network.privatePassField->SetText(password);
    network.JoinCustomPrivateGame(room);
}

void OnlineTest::GatherInLobby(const Setting& setting) {
    for (const Seat& seat : setting.seats) {
        if (const int machine = GoOnline(seat.variant); machine == 0) {
            CreateCustomRoom(setting);
        } else {
            On(machine, [this, password = setting.password] { JoinCustomRoom(password); });
            Await([&] { return Network::Players().Count() > machine; }, "a guest");
        }
    }
    DealTeams(setting.seats);
    for (int added = 0; added < setting.bots; ++added) Lobby().AddBot();
}

void OnlineTest::DealTeams(const List<Seat>& seats) {
    const auto isSeated = [&](int at) { return Lobby().TeamOf(Network::Players()[at]) == seats[at].team; };
    // Round after round, as someone else may have to leave a full team first.
    for (int round = 0; round < GameManager::SEATS; ++round)
        for (int at = 0; at < seats.Count(); ++at)
            if (!isSeated(at)) Lobby().SwitchOther(Network::Players()[at]);
    for (int at = 0; at < seats.Count(); ++at)
        if (!isSeated(at)) throw std::logic_error("the mode has no room for those teams");
}

void OnlineTest::StartTogether() {
    const int characters = Network::Players().Count() + Lobby().bots.Count();
    Lobby().LockGame();
    const auto plays = [characters] {
        return Menu().IsShown(MenuManager::INGAME) && Manager().LivingCharacters().Count() == characters;
    };
    AwaitAll(plays, "the match to start", 3 * GameLobby::LOCK_TIME);
    RunFor(0.25f); // for the teams and skins to get round
}

void OnlineTest::StartOnline(const Setting& setting) {
    GatherInLobby(setting);
    StartTogether();
}

int OnlineTest::JoinLate(int variant) {
    const int machine = GoOnline(variant);
    On(machine, [this] {
        JoinCustomRoom();
        AwaitMatch();
    });
    RunFor(catchUpTime);
    return machine;
}

int OnlineTest::JoinUntilItsMapIsUp() {
    const int machine = GoOnline();
    const int before = Network::Players().Count();
    On(machine, [this] { JoinCustomRoom(); });
    const auto loaded = [before] {
        const List<Player>& players = Network::Players();
        return players.Count() > before && players.back().GetInt(BixelNetworkManager::PlayerProperties::LOADED) != -1;
    };
    Await(loaded, "the joiner's map", 30);
    return machine;
}

void OnlineTest::GiveEndlessLives() {
    OnAll([] {
        for (GameMode::Team& team : Mode().teams) team.lives = 100'000;
    });
}

int OnlineTest::IdOf(int machine) {
    return On(machine, [] { return Human()->ViewId(); });
}

Ref<Character> OnlineTest::CharacterOf(int machine) { return NetworkView::Find<Character>(IdOf(machine)); }

std::string OnlineTest::Disagreements(float tolerance) {
    List<int> playing = Machines();
    playing.RemoveIf(
        [this](int machine) { return uncompared.Contains(machine) || !On(machine, [] { return Manager().inGame; }); });
    if (playing.Count() < 2) return "fewer than two machines are in a match";
    const auto beliefsOf = [this](int machine) { return On(machine, [] { return Survey(); }); };
    const Beliefs first = beliefsOf(playing[0]);
    std::string lines;
    for (const int machine : std::span(playing).subspan(1)) {
        const Beliefs other = beliefsOf(machine);
        lines += Unshared(playing[0], first, other, tolerance) + Unshared(machine, other, first, tolerance);
    }
    return lines;
}

void OnlineTest::ExpectAgreement(float tolerance) {
    constexpr float lookEvery = 0.1f; // seconds
    // Before every look, as the dead come back running.
    const auto haltBots = [this] {
        for (const int machine : Machines())
            On(machine, [] {
                if (Network::InRoom() && Network::IsMaster()) HaltBots();
            });
    };
    haltBots();
    std::string lines = Disagreements(tolerance);
    for (float waited = 0; !lines.empty() && waited < timeToAgree; waited += lookEvery) {
        RunFor(lookEvery);
        haltBots();
        lines = Disagreements(tolerance);
    }
    if (!lines.empty()) ADD_FAILURE() << "the machines disagree:\n" << lines;
}

List<Ref<SceneObject>> OnlineTest::PlaceInARow(Scene& scene, std::span<const Template* const> things, float fromX,
                                               float gap) {
    const List<Template> ridden = rides::All();
    List<Ref<SceneObject>> laid;
    float x = fromX;
    for (const Template* thing : things) {
        const Vec3 spot{x += gap, 0, 30};
        const bool isRide =
            std::ranges::any_of(ridden, [&](const Template& ride) { return ride.Name() == thing->Name(); });
        laid.Add(isRide ? PlaceRide(scene, *thing, spot) : PlaceItem(scene, *thing, spot));
    }
    return laid;
}

} // namespace tolvenar
