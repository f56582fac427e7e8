#pragma once

#include "engine/core/Signal.h"
#include "engine/math/Color.h"
#include "engine/render/Picture.h"
#include "engine/render/ScreenEffects.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/match/Match.h"
#include "game/match/lobby/GameLobby.h"
#include "game/world/pools/ObjectPool.h"
#include "net/client/Calls.h"

namespace tolvenar {

class Challenge;
class Character;
class CharacterDisplay;
class CharacterSelectScreen;
class GameMode;
class Image;
class Map;
class OnScreenNotification;
class Text;

/// Takes every machine from the menus into a match and back: loading, spawning, the clock, the win check, the end.
class GameManager : public Component, public NetworkListener, public Match {
public:
    static inline Ref<GameManager> instance;

    static constexpr const char* MENU_SCENE = "BixelCoveMENU";
    static constexpr const char* TUTORIAL_SCENE = "Tutorial";
    /// Player properties.
    static constexpr const char *KILLS = "K", *DEATHS = "D", *SCORE = "S";
    /// Players and bots in one match.
    static constexpr int SEATS = 8;
    /// Values of `gameMode`.
    static constexpr int SANTAVSAI = 2, BIXELVSAI = 3;
    /// Challenge ids.
    static constexpr int BATTLEFOE = 0, BATTLEELVES = 1, BATTLETARGETS = 2, BATTLESNOWY = 3, BATTLESELF = 4,
                         DESTINATION = 5, GINGERBREADBATTLE = 6, BIXELBATTLECHALLENGE = 7, MECHAMOUSE = 8, HOOPS = 9,
                         RUDY = 10, CHAOS = 11;

    std::string USEDECALS = "Off";

    // The playable variants of each side, by variant number.
    List<Template> bixelChars, santaChars;
    List<Picture> bixelIcons, santaIcons;
    List<Color> bixelIconBGs, santaIconBGs;
    List<std::string> bixelNames, santaNames;
    int selectedBixel = 0, selectedSanta = 0;
    /// Bixel bots draw their variant from `botMin` up to, not including, `botAmount`.
    int botMin = 0, botAmount = 7;

    Ref<NetworkView> netView;
    /// The menu camera.
    Ref<SceneObject> uiCam;
    Ref<CharacterDisplay> charDisplay;
    Ref<CharacterSelectScreen> bixelScreen, santaScreen;
    Template spectateCam;
    /// For scenes without a map record.
    SharedEffectsProfile mainMapEffects;

    /// By map id; scenes that are not maps show the first.
    List<Picture> loadingBackgrounds;
    Ref<Image> loadingBg;
    Ref<Text> loadMap, loadMode;
    Ref<Text> debugText, challengeText, inGameTimeText, inGameDebug, inGameDebugSmall;
    /// Carries an `OnScreenNotification`.
    Template notifiction;
    Ref<SceneObject> notificationParent;

    bool inGame = false, inEndGameScreen = false;
    /// The local player only looks on and gets no character.
    bool watching = false;
    float inGameTimer = 0; // seconds
    /// The kind of offline game.
    int gameMode = 0;
    /// Holds the dead too, and some more than once.
    List<Ref<Character>> curCharacters;
    /// The lobby's own list, indexed by bot id; null outside lobby matches.
    List<GameLobby::Bot>* curBots = nullptr;

    Vec3 bixelTutorialSpawn, santaTutorialSpawn;
    /// "Bixel" or "Santa".
    std::string tutorialType;
    /// The challenge that runs, or has just ended.
    Ref<Challenge> curChall;
    /// From the start of a challenge to its first result.
    bool timingChallenge = false;
    float challengeTimer = 0; // seconds

    /// The match has ended; carries the winning team.
    Signal<int> gameEnded;

    static void DeclareCalls(Calls<GameManager>& calls);

    // Characters

    void UpdatePreferredCharacters();
    void ChangeSelectedBixel(int variant);
    void ChangeSelectedSanta(int variant);
    int GetSelectedBixel() const { return selectedBixel; }
    int GetSelectedSanta() const { return selectedSanta; }
    const std::string& GetSelectedBixelName() const { return bixelNames[selectedBixel]; }
    const std::string& GetSelectedSantaName() const { return santaNames[selectedSanta]; }
    const Picture& GetSelectedBixelImg() const { return bixelIcons[selectedBixel]; }
    const Picture& GetSelectedSantaImg() const { return santaIcons[selectedSanta]; }
    /// Empties the ultimate bar when the player has changed variant.
    void SetPreviousPlayedBixel();

    void AddCharacter(Ref<Character> character) override { curCharacters.Add(character); }
    void RemoveCharacter(Ref<Character> character) override;
    const List<Ref<Character>>& GetCharacters() const { return curCharacters; }
    List<Ref<Character>> LivingCharacters() const override;
    GameLobby::Bot* FindBot(int botId) const override;

    // The running match

    Ref<GameMode> GetCurrentMode() const override { return currentMode; }
    Ref<Map> GetMap() const override { return _currentMap; }
    void SetMapHard(Ref<Map> map) { _currentMap = map; }
    Ref<GameLobby> GetCurrentLobby() const { return curLobby; }
    SharedEffectsProfile GetMapEffectsProfile() const override;
    bool IsPlaying() const override { return inGame && !inEndGameScreen; }
    bool InEndGameScreen() const override { return inEndGameScreen; }

    // Start and spawning

    /// The lobby's bots play, and its page opens again afterwards.
    void StartGameMode(GameMode& mode, Map& map, GameLobby& lobby);
    Vec3 GetSpawnPos(int team) const;
    void SpawnBixel(int team) override;
    void SpawnSanta(int team) override;
    void SpawnBixelBot(int team, int botId) override;
    void SpawnSantaBot(int team, int botId) override;
    void SpawnBixelBotTimed(int team, int botId) override;
    void RespawnCharacter();
    bool ShouldRespawnBot() const { return LivingCharacters().Count() < SEATS; }
    void MakeSpectateCam() const { spectateCam.Create({}, Quat::identity); }

    // End

    void LoseTeamLife(int team) override;
    /// On the master, ends the match when a team has won.
    void CheckGameOver();
    void GameOver(int winner);
    /// Shows the end screen for `seconds`, then returns to the lobby. Replaces a countdown that is running.
    void EndGameCountdown(float seconds);
    void ResumeGame();
    void QuitGame();
    /// Drops the match on this machine, with any start or end that is under way, and brings the menu scene back.
    /// Which page opens is up to the caller.
    void ReturnToMenuScene();

    // Challenges and tutorials, which are played offline

    /// The page that is open comes back afterwards.
    void NewStartChallenge(Challenge& challenge);
    void RestartChallenge();
    void CompleteChallengeObjective() override;
    void CompleteChallenge(bool won) override;
    /// Fills the result page with a run of `challenge` that earned `stars` in `seconds`, and opens it.
    static void ShowChallengeResult(const Challenge& challenge, int stars, float seconds);
    void ChallengeEndGameButton() { EndGameCountdown(0); }
    void PlayBixelTutorial();
    void PlaySantaTutorial();
    /// Offers the Santa tutorial.
    void CompleteBixelTutorial();
    void CompleteSantaTutorial();

    // Coming and going

    void PlayerConnectedMidGame(Player player);
    void PlayerDisconnectedMidGame(Player player);
    /// The lobby has taken that seat out of `curBots`, so later bots have moved down one id.
    void BotSeatRemoved(int botId);
    bool IsJoining(Player player) const override;
    void WaitForPlayerToLoad(Player joiner, Ref<Component> sender, float delay, std::function<void()> replay) override;

    // Passing text

    void SpawnNotification(Picture icon, Color background, Color foreground, const std::string& message) override;
    /// The oldest notification has finished.
    void RemoveNotification();
    /// The two kill-feed lines, for the local player's own kills and for everybody else's. A line that comes while
    /// another shows is dropped.
    void InGameDebug(const std::string& text, bool ally) override;
    void InGameSmallDebug(const std::string& text, bool ally) override;
    /// A notice that shows for a few seconds.
    void DebugText(const std::string& text);

    void OnCreate() override;
    void OnFrame() override;
    void OnLeftRoom() override;
    void OnMasterChanged() override;

private:
    /// Asks for a winner whenever the running mode's numbers change.
    Subscription modeWatch;
    /// A dead Bixel bot that is about to come back.
    struct BotRespawn {
        int team, botId;
        float due; // on the match clock
    };

    /// Runs one of the long sequences (a start, an end, a way back), of which there is only ever one.
    void BeginTransition(Routine routine);
    void CancelTransition();
    Routine LoadSceneWithScreen(std::string sceneName);
    void DressLoadingScreen(const std::string& sceneName);
    Routine EnterMatch();
    /// Takes the loading screen away once the local player's view and HUD have been drawn.
    Routine RevealMap();
    void StartOfGame();
    void ResetOnGameStart();
    void SpawnBots();
    /// Does nothing when the seat has a body already, as it may have from an earlier master.
    void SpawnMissingBot(int team, int botId);
    void RespawnDueBots();
    bool HasLivingBody(int botId) const;

    void StartAlone(Ref<Map> map, Ref<Challenge> challenge);
    Routine EnterChallenge();
    void StartChallengeTimer();
    void StopChallengeTimer();
    void RunChallengeClock();
    void PlayTutorial(std::string side);
    Routine EnterTutorial();

    void FreezeCharacters() const;
    void PositionWinners(int winner) const;
    void FlyCameraToWinners();
    void LeavePlay();
    void UpdateWinStats(int winner);
    Routine LeaveEndScreen(float seconds);

    void SyncGameMode(List<int> info);
    void SyncTeams(List<int> players);
    void MakeRoomForJoiner();
    void RenumberBotBodies(int removedId) const;
    Routine ReplayOnceLoaded(Player joiner, Ref<Component> sender, float delay, std::function<void()> replay);

    void RunClock();
    Routine SlideNotifications();
    void RunKillFeed();

    Ref<GameMode> currentMode;
    Ref<Map> _currentMap;
    Ref<GameLobby> curLobby;
    int lobbyId = 0;
    int prevBixel = -1;
    int shownSeconds = -1;
    RoutineHandle transition;
    List<BotRespawn> botRespawns;

    ComponentPool<OnScreenNotification> onScreenNotifications;
    List<Ref<OnScreenNotification>> notifications; // oldest first
    RoutineHandle skrt;                            // the slide of the notifications
    float debugKillTime = 0, debugKillTime2 = 0;   // seconds that the two kill-feed lines have left
};

} // namespace tolvenar
