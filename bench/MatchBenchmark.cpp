#include "Benchmarks.h"
#include "StuckBotWatch.h"
#include "VariantTally.h"
#include "app/Game.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "game/Layers.h"
#include "game/characters/Character.h"
#include "game/match/GameManager.h"
#include "game/match/MenuManager.h"
#include "game/match/lobby/CustomLobby.h"
#include "game/match/modes/Map.h"
#include "game/match/network/BixelNetworkManager.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>

namespace tolvenar {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float frameTime = 1 / 60.f;
constexpr int mostLoadingFrames = 3000;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double PeakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Looks over a Bixel bot's shoulder, as a player would, and moves on to another when it dies.
class FollowCamera : public Component {
public:
    void OnAfterFrame() override {
        constexpr Vec3 shoulder{0, 4, 0}, boom{0, 3, -14};
        constexpr float turnRate = 4, wallGap = 1;
        if (!followed || followed->IsOutOfAction()) PickBot();
        if (!followed) return;
        heading = Lerp(heading, Quat::Yaw(followed->object.Euler().y), turnRate * Time::Delta());
        const Vec3 focus = followed->object.Position() + shoulder;
        Vec3 eye = focus + heading * boom;
        if (const auto wall = Physics::Linecast(focus, eye, layers::ground, Triggers::Ignore))
            eye = MoveTowards(wall.point, focus, wallGap);
        object.SetPosition(eye);
        object.LookAt(focus + heading * Vec3::forward);
    }

private:
    void PickBot() {
        for (const Ref<Character>& bot : GameManager::instance->LivingCharacters()) {
            if (bot->IsOutOfAction() || bot->object.GetLayer() == layers::Santa) continue;
            followed = bot;
            return;
        }
    }

    Ref<Character> followed;
    Quat heading;
};

void StepUntil(Game& game, const std::function<bool()>& done, const char* failure) {
    for (int frame = 0; !done(); ++frame) {
        if (frame == mostLoadingFrames) throw std::runtime_error(failure);
        game.Step(frameTime);
    }
}

/// Deals eight bots and starts their match, past the lobby's page.
void StartBotsOnly(const MatchOptions& options) {
    CustomLobby& lobby = *World::Find<CustomLobby>(Search::All);
    if (!lobby.rules.gameMode.HasIndex(options.mode))
        throw std::runtime_error(fmt::format("There is no mode {}.", options.mode));
    GameMode& mode = *lobby.rules.gameMode[options.mode];
    const auto map = std::ranges::find(mode.map, options.map, [](const Ref<Map>& each) { return each->name; });
    if (map == mode.map.end())
        throw std::runtime_error(fmt::format("{} is not played on a map named \"{}\".", mode.name, options.map));

    BixelNetworkManager::instance->StartSinglePlayer();
    BixelNetworkManager::SetPlayerProperty(BixelNetworkManager::PlayerProperties::TEAM, 0);
    lobby.bots.resize(GameManager::SEATS);
    lobby.AssignBotTeams(mode);
    GameManager::instance->watching = true;
    if (options.bixels > 0) GameManager::instance->botAmount = options.bixels;
    GameManager::instance->StartGameMode(mode, **map, lobby);
}

void AddCamera(bool effects) {
    const SharedEffectsProfile profile = GameManager::instance->GetMapEffectsProfile();
    const auto shown = std::make_shared<EffectsProfile>(profile ? *profile : EffectsProfile());
    shown->antiAliasing = shown->motionBlur = shown->ambientOcclusion = false;
    shown->bloom = Renderer::shadows = effects;

    SceneObject& eye = SceneObject::Create("Watcher");
    eye.Add<Camera>();
    eye.Add<ScreenEffects>(shown);
    eye.Add<FollowCamera>();
}

int KillsSoFar() {
    int kills = 0;
    for (const GameLobby::Bot& bot : *GameManager::instance->curBots) kills += bot.kills;
    return kills;
}

/// What the drawn frames cost.
class FrameLog {
public:
    void Note(Clock::time_point frameStart) {
        Renderer::Current()->Finish();
        seconds.Add(SecondsSince(frameStart));
        drawCalls += Renderer::statistics.drawCalls;
    }

    void AddTo(nlohmann::json& figures, double wallSeconds) {
        if (seconds.empty()) return;
        std::ranges::sort(seconds);
        figures["fps"] = seconds.Count() / wallSeconds;
        figures["frame_p95_ms"] = seconds[seconds.Count() * 95 / 100] * 1000;
        figures["draw_calls"] = drawCalls / seconds.Count();
    }

private:
    List<double> seconds;
    std::int64_t drawCalls = 0;
};

} // namespace

nlohmann::json RunMatch(const MatchOptions& options) {
    const bool shoots = !options.shot.empty();
    GameOptions gameOptions;
    gameOptions.engine.seed = options.seed;
    if (options.render || shoots) gameOptions.engine.window = WindowOptions{.offscreen = true};
    Game game(gameOptions);
    Engine::drawsEachFrame = options.render;
    const auto isUp = [](int panel) { return MenuManager::instance && MenuManager::instance->IsShown(panel); };
    StepUntil(game, [&] { return isUp(MenuManager::TITLE); }, "The title did not come up.");

    const Clock::time_point loadStart = Clock::now();
    StartBotsOnly(options);
    StepUntil(game, [&] { return isUp(MenuManager::INGAME); }, "The map did not load.");
    if (options.render || shoots) AddCamera(options.effects);
    game.Step(frameTime); // the first frame uploads the map, which is part of the wait
    const double loadSeconds = SecondsSince(loadStart);

    int winner = -1, frames = 0;
    const Subscription ended = GameManager::instance->gameEnded.Connect([&](int team) { winner = team; });
    StuckBotWatch stuck;
    VariantTally variants;
    FrameLog drawn;
    const Clock::time_point playStart = Clock::now();
    for (; winner == -1 && frames < std::lround(options.seconds / frameTime); ++frames) {
        const Clock::time_point frameStart = Clock::now();
        game.Step(frameTime);
        if (options.render) drawn.Note(frameStart);
        stuck.Look();
        variants.Look();
    }
    const double wallSeconds = SecondsSince(playStart), simSeconds = frames * static_cast<double>(frameTime);
    if (shoots && !Renderer::SaveScreenshot(options.shot)) Log::Error("Could not write {}", options.shot);

    nlohmann::json figures = {{"sim_seconds", simSeconds},   {"speed", simSeconds / wallSeconds},
                              {"load_seconds", loadSeconds}, {"peak_mib", PeakMebibytes()},
                              {"kills", KillsSoFar()},       {"winner", winner},
                              {"stuck_bots", stuck.Count()}, {"errors", Log::ErrorCount()}};
    figures["variants"] = variants.Figures();
    drawn.AddTo(figures, wallSeconds);
    return figures;
}

} // namespace tolvenar
