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
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

namespace tolvenar {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float frameTime = 1 / 60.f;
constexpr int mostLoadingFrames = 3000;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// Since the system started this process, so loading the libraries counts too. Good to a hundredth of a second.
double ProcessAge() {
    constexpr int fieldsBeforeStartTime = 19; // after the program's name, which ends at the bracket
    std::ifstream status("/proc/self/stat");
    std::string skipped;
    std::getline(status, skipped, ')');
    for (int i = 0; i < fieldsBeforeStartTime; ++i) status >> skipped;
    double startTicks = 0, uptime = 0;
    status >> startTicks;
    std::ifstream("/proc/uptime") >> uptime;
    return uptime - startTicks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// Of all the process's threads together, the rasteriser's included: on a busy machine it varies far less than the
/// time on the clock, which waits for the cores that others hold.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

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
    if (options.endless)
        for (GameMode::Team& team : GameManager::instance->GetCurrentMode()->teams)
            if (!team.IsSanta()) team.lives = std::numeric_limits<int>::max() / 2;
}

/// One frame, and the wait until it is on the screen.
void ShowFrame(Game& game) {
    game.Step(frameTime);
    game.ShowDrawnFrame();
}

void SetEffects(EffectsProfile& profile, bool on) { profile.bloom = Renderer::shadows = on; }

SharedEffectsProfile AddCamera(bool effects) {
    const SharedEffectsProfile profile = GameManager::instance->GetMapEffectsProfile();
    const auto shown = std::make_shared<EffectsProfile>(profile ? *profile : EffectsProfile());
    shown->antiAliasing = shown->motionBlur = shown->ambientOcclusion = false;
    SetEffects(*shown, effects);

    SceneObject& eye = SceneObject::Create("Watcher");
    eye.Add<Camera>();
    eye.Add<ScreenEffects>(shown);
    eye.Add<FollowCamera>();
    return shown;
}

int KillsSoFar() {
    int kills = 0;
    for (const GameLobby::Bot& bot : *GameManager::instance->curBots) kills += bot.kills;
    return kills;
}

/// What the drawn frames cost, simulation included.
class FrameLog {
public:
    void Measure(Game& game) {
        const Clock::time_point start = Clock::now();
        const double processorStart = ProcessorSeconds();
        // The step waits for the frame before it to be finished and shown, as the rasteriser finishes each frame while
        // the next is simulated; so the time of a step is the time between two frames on the screen.
        game.Step(frameTime);
        total += seconds.emplace_back(SecondsSince(start));
        processor.emplace_back(ProcessorSeconds() - processorStart);
        drawCalls += Renderer::statistics.drawCalls;
    }

    void AddTo(nlohmann::json& figures, const std::string& prefix = "") {
        if (seconds.empty()) return;
        std::ranges::sort(seconds);
        figures[prefix + "fps"] = seconds.Count() / total;
        figures[prefix + "frame_median_ms"] = seconds[seconds.Count() / 2] * 1000;
        figures[prefix + "frame_p95_ms"] = seconds[seconds.Count() * 95 / 100] * 1000;
        figures[prefix + "draw_calls"] = drawCalls / seconds.Count();
        std::ranges::sort(processor);
        figures[prefix + "frame_cpu_median_ms"] = processor[processor.Count() / 2] * 1000;
    }

private:
    List<double> seconds, processor;
    double total = 0;
    std::int64_t drawCalls = 0;
};

/// Ends every stretch of the match with a burst of drawn frames without effects and one with them, which covers much
/// of a map in little time.
class Sampler {
public:
    void Step(Game& game, EffectsProfile& profile) {
        constexpr int stretch = 600, plainFrames = 24, effectsFrames = 10;
        const int left = stretch - frames++ % stretch;
        const bool effects = left <= effectsFrames;
        SetEffects(profile, effects);
        Engine::drawsEachFrame = left <= plainFrames + effectsFrames;
        // A burst's first frame catches up on all that was not drawn before it, and the first frame after it shows the
        // last that was.
        if (!Engine::drawsEachFrame)
            ShowFrame(game);
        else if (left == effectsFrames || left == plainFrames + effectsFrames)
            game.Step(frameTime);
        else
            (effects ? withEffects : plain).Measure(game);
    }

    void AddTo(nlohmann::json& figures) {
        plain.AddTo(figures);
        withEffects.AddTo(figures, "effects_");
    }

private:
    int frames = 0;
    FrameLog plain, withEffects;
};

} // namespace

nlohmann::json RunMatch(const MatchOptions& options) {
    const bool shoots = !options.shot.empty(), draws = options.render || options.sample;
    GameOptions gameOptions;
    gameOptions.engine.seed = options.seed;
    if (draws || shoots) gameOptions.engine.window = WindowOptions{.offscreen = true};
    if (draws) gameOptions.engine.sound = SoundOutput::Loopback; // the sounds take memory and time too
    Game game(gameOptions);
    Engine::drawsEachFrame = draws;
    const auto isUp = [](int panel) { return MenuManager::instance && MenuManager::instance->IsShown(panel); };
    StepUntil(game, [&] { return isUp(MenuManager::TITLE); }, "The title did not come up.");
    game.ShowDrawnFrame(); // the step that put the title up drew it
    const double titleSeconds = ProcessAge();
    const int earlierBakes = Renderer::bakes;

    const Clock::time_point loadStart = Clock::now();
    StartBotsOnly(options);
    StepUntil(game, [&] { return isUp(MenuManager::INGAME); }, "The map did not load.");
    const SharedEffectsProfile profile = draws || shoots ? AddCamera(options.effects) : nullptr;
    ShowFrame(game); // the first picture is part of the wait
    const double loadSeconds = SecondsSince(loadStart);

    int winner = -1, frames = 0;
    const Subscription ended = GameManager::instance->gameEnded.Connect([&](int team) { winner = team; });
    StuckBotWatch stuck;
    VariantTally variants;
    FrameLog drawn;
    Sampler sampler;
    const Clock::time_point playStart = Clock::now();
    for (; winner == -1 && frames < std::lround(options.seconds / frameTime); ++frames) {
        if (options.sample)
            sampler.Step(game, *profile);
        else if (options.render)
            drawn.Measure(game);
        else
            game.Step(frameTime);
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
    figures["title_seconds"] = titleSeconds;
    if (draws) figures["bakes"] = Renderer::bakes - earlierBakes;
    drawn.AddTo(figures);
    sampler.AddTo(figures);
    return figures;
}

} // namespace tolvenar
