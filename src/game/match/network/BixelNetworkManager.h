#pragma once

#include "engine/scene/Component.h"
#include "net/client/Calls.h"
#include "net/client/NetworkListener.h"

namespace tolvenar {

class InputField;
class NetworkView;
class Selectable;
class Text;
class Toggle;

/// Stands between the game and the room service: goes online or offline, enters and leaves rooms, and names the
/// properties of players and rooms.
class BixelNetworkManager : public Component, public NetworkListener {
public:
    static inline Ref<BixelNetworkManager> instance;

    enum class ConnectionStatus { None, Connecting, Connected };

    /// Each player writes only its own. All three are -1 for none.
    struct PlayerProperties {
        static constexpr const char *TEAM = "t", *VOTE = "v", *LOADED = "l";
        /// The side chosen for single player, as text.
        static constexpr const char* SIDE = "team";

        static void ResetPlayerProperties();
        static void ResetSpecific(std::string_view key) { SetPlayerProperty(key, -1); }
    };

    struct RoomProperties {
        /// Listed for custom rooms.
        static constexpr const char *mode = "mode", *map = "map", *inGame = "i";
        /// Listed for custom rooms: the seats that the host's bots hold, which the service does not count.
        static constexpr const char* bots = "bots";
        /// 1 while a match runs, in any room.
        static constexpr const char* matchRunning = "inGame";
        /// Quick-match rooms only.
        static constexpr const char *santa = "santa", *bixel = "bixel";
    };

    static constexpr const char *PUBLIC_LOBBY = "Public", *PRIVATE_LOBBY = "Private";

    Ref<NetworkView> netView;
    std::string version = "0.0.1";
    ConnectionStatus connectionStatus = ConnectionStatus::None;
    /// A connection that was up has been lost.
    bool failedToConnectAtStart = false;

    // The title page
    Ref<InputField> nameBox;
    Ref<Text> versionText;
    Ref<SceneObject> failedToConnectPrompt;

    // The create page and the room browser
    Ref<InputField> gameName, password, privatePassField;
    Ref<Text> maxPlayerText, gameMode, gameMap;

    // Lobby controls that leaving a room puts back; optional
    Ref<Toggle> allowSwitching;
    Ref<Selectable> switchTeam;
    List<Ref<Selectable>> quitButtons, switchTeamButtons;

    static void DeclareCalls(Calls<BixelNetworkManager>& calls);

    // Properties. An absent one reads as -1.
    static int GetNetworkTeam();
    static int GetOthersNetworkTeam(const Player& player) { return player.GetInt(PlayerProperties::TEAM); }
    static int GetPlayerProperty(const Player& player, std::string_view key) { return player.GetInt(key); }
    /// The local player's.
    static void SetPlayerProperty(std::string_view key, int value);
    static void SetSinglePlayerTeam(std::string_view side);
    /// Sets the local player's kills, deaths and score to 0.
    static void ResetScore();
    static void MakeSureSanta();

    /// A room's name is its title followed by a GUID.
    static std::string NewRoomName(std::string_view title);
    static std::string RoomTitle(std::string_view roomName);

    void Connect(bool promptOnFail);
    void StartSinglePlayer();
    /// Opens a fresh offline room. The custom lobby must be up already, to deal the host a team.
    void PlayBots();
    void RestartChallenge();

    static void JoinLobbyByName(std::string_view lobby);
    /// These three open the custom lobby at once, and go back when the service refuses.
    void CreateCustomGame();
    void JoinCustomGame(std::string_view room);
    /// With the password typed into `privatePassField`.
    void JoinCustomPrivateGame(std::string_view room);

    void QuitClassicLobby();
    void KickedFromLobby();
    void ResetMe() const;
    void DisableQuitButtons() const;

    void OnCreate() override;
    void OnStart() override;
    void OnConnectedToService() override;
    void OnDisconnectedFromService() override;
    void OnJoinRoomFailed(JoinFailure reason) override;
    void OnPlayerJoinedRoom(Player player) override;
    void OnPlayerLeftRoom(Player player) override;
    void OnPutOutOfRoom() override { KickedFromLobby(); }

private:
    std::string TypedNickName() const;
    void KeepTypedNickName() const;
    void OpenCustomLobby();
    void ReportLostConnection();

    bool showPromptOnFail = false;
    /// The next disconnect opens the offline room.
    bool startSinglePlayer = false;
    int pageBeforeLobby = 0;
};

} // namespace tolvenar
