/*
 * Turns menu actions into requests to the room service and reacts to its callbacks.
 * `connectionStatus`, `startSinglePlayer` and `showPromptOnFail` carry what was intended from the
 * request to OnDisconnectedFromService, which uses them to tell a lost connection, a failed
 * attempt and a wanted switch to offline play apart. The custom lobby's page opens before the
 * service has answered, and OnJoinRoomFailed leads back to the page remembered in
 * `pageBeforeLobby`. A kick leaves the room by the same path as quitting.
 */
#include "game/match/network/BixelNetworkManager.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/match/GameManager.h"
#include "game/match/MenuManager.h"
#include "game/match/Singleton.h"
#include "game/match/chat/ProfanityFilter.h"
#include "game/match/menu/Countdown.h"
#include "net/client/Network.h"

#include <algorithm>
#include <cstdlib>
#include <random>

namespace tolvenar {
namespace {

constexpr const char* nickNameKey = "NickName";
constexpr std::string_view guidPattern = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";

} // namespace

void BixelNetworkManager::DeclareCalls(Calls<BixelNetworkManager>& calls) {
    calls.Add("KickedFromLobby", &BixelNetworkManager::KickedFromLobby, From::Master);
}

void BixelNetworkManager::OnCreate() { ClaimInstance(*this); }

void BixelNetworkManager::OnStart() { nameBox->SetText(Preferences::GetString(nickNameKey)); }

// Properties

void BixelNetworkManager::PlayerProperties::ResetPlayerProperties() {
    // SIDE is not reset here: it holds text rather than a number, and QuitClassicLobby removes it
    // altogether.
    Network::SetPlayerProperties({{TEAM, -1}, {VOTE, -1}, {LOADED, -1}});
}

int BixelNetworkManager::GetNetworkTeam() { return GetOthersNetworkTeam(Network::LocalPlayer()); }

void BixelNetworkManager::SetPlayerProperty(std::string_view key, int value) {
    Network::SetPlayerProperties({{key, value}});
}

void BixelNetworkManager::SetSinglePlayerTeam(std::string_view side) {
    Network::SetPlayerProperties({{PlayerProperties::SIDE, side}});
}

void BixelNetworkManager::ResetScore() {
    Network::SetPlayerProperties({{GameManager::KILLS, 0}, {GameManager::DEATHS, 0}, {GameManager::SCORE, 0}});
}

void BixelNetworkManager::MakeSureSanta() {
    // An absent property reads as -1 and is raised to 1 like a 0; a room that already has a higher
    // number keeps it.
    if (Network::RoomProperties().GetInt(RoomProperties::santa) <= 0)
        Network::SetRoomProperties({{RoomProperties::santa, 1}});
}

// The connection

std::string BixelNetworkManager::TypedNickName() const {
    return nameBox->GetText().empty() ? "Player" : nameBox->GetText();
}

void BixelNetworkManager::Connect(bool promptOnFail) {
    // A `startSinglePlayer` left over from earlier play would make a failure of this attempt open
    // the offline room.
    startSinglePlayer = failedToConnectAtStart = false;
    showPromptOnFail = promptOnFail;
    // Set before the request goes out, so that whatever answers it, and ConnectThenLoad, which
    // waits while this status holds, finds the attempt under way.
    connectionStatus = ConnectionStatus::Connecting;
    Network::Connect(version);
    Network::SetNickName(TypedNickName());
    ResetScore();
    KeepTypedNickName();
    versionText->text = "V" + version;
}

void BixelNetworkManager::KeepTypedNickName() const {
    // An empty box is stored as "Player", and OnStart shows that name in the box next time.
    Preferences::SetString(nickNameKey, TypedNickName());
    Preferences::Save();
}

void BixelNetworkManager::StartSinglePlayer() {
    Network::SetNickName(FilterProfanity(TypedNickName()));
    KeepTypedNickName(); // a name typed for playing alone is there at the next start too
    startSinglePlayer = true;
    // While connected, the offline room has to wait for the disconnect: OnDisconnectedFromService
    // sees `startSinglePlayer` and opens it. Without a connection, the lines below do so at once.
    if (Network::IsConnected()) return Network::Disconnect();
    connectionStatus = ConnectionStatus::None; // going offline drops an attempt that is under way, unreported
    Network::SetOffline(true);
    Network::CreateRoom("Bots");
}

void BixelNetworkManager::PlayBots() {
    Network::CreateRoom("Bots");
    GameManager::instance->gameMode = -1;
}

void BixelNetworkManager::RestartChallenge() { GameManager::instance->RestartChallenge(); }

void BixelNetworkManager::OnConnectedToService() {
    Log::Info("Connected");
    connectionStatus = ConnectionStatus::Connected;
}

void BixelNetworkManager::OnDisconnectedFromService() {
    Log::Info("Disconnected...");
    // The old status is read and cleared in one step, so it can still tell a lost connection from
    // an attempt that never succeeded.
    const bool wasConnected = std::exchange(connectionStatus, ConnectionStatus::None) == ConnectionStatus::Connected;
    const bool prompt = std::exchange(showPromptOnFail, false);
    // A disconnect that StartSinglePlayer asked for is no failure, so it returns before the report
    // and the prompt. The flag stays set until the next Connect.
    if (startSinglePlayer) {
        Network::SetOffline(true);
        Network::CreateRoom("SinglePlayer");
        return;
    }
    if (wasConnected)
        ReportLostConnection();
    else
        Log::Info("Unable to connect...");
    if (prompt) failedToConnectPrompt->SetActive(true);
}

void BixelNetworkManager::ReportLostConnection() {
    MenuManager::instance->LoadStartMenu();
    GameManager::instance->DebugText("You have disconnected server.");
    ResetMe();
    // ConnectThenLoad takes this flag and clears it. It then opens no page over the start menu
    // loaded above.
    failedToConnectAtStart = true;
    if (Network::InRoom()) Log::Info("Still in a room tho");
}

// Rooms

std::string BixelNetworkManager::NewRoomName(std::string_view title) {
    std::random_device entropy; // the game's own stream is seeded, and could give two machines the same name
    std::string name(title);
    // Each x becomes a random hex digit and the dashes stay, so exactly 36 characters follow the
    // title. RoomTitle counts on that length.
    for (const char mark : guidPattern) name += mark == 'x' ? "0123456789abcdef"[entropy() % 16] : mark;
    return name;
}

std::string BixelNetworkManager::RoomTitle(std::string_view roomName) {
    // "My Game" with its GUID has 43 characters, of which the first 7 are returned. The minimum
    // keeps the unsigned subtraction from wrapping: a name shorter than 36 characters gives an
    // empty title.
    return std::string(roomName.substr(0, roomName.size() - std::min(roomName.size(), guidPattern.size())));
}

void BixelNetworkManager::JoinLobbyByName(std::string_view lobby) { Network::JoinLobby(lobby); }

void BixelNetworkManager::CreateCustomGame() {
    // The default goes into the box itself, because the room's name is read from there below.
    if (gameName->GetText().empty()) gameName->SetText(Network::LocalPlayer().NickName() + "'s Game");
    // The capacity is parsed from text: atoi gives 0 for text that is no number, and the clamp
    // raises that to 1. The password alone decides which lobby lists the room.
    const RoomOptions options{
        .lobby = password->GetText().empty() ? PUBLIC_LOBBY : PRIVATE_LOBBY,
        .capacity = std::clamp(std::atoi(maxPlayerText->text.c_str()), 1, GameManager::SEATS),
        .properties = {{RoomProperties::mode, gameMode->text},
                       {RoomProperties::map, gameMap->text},
                       {RoomProperties::inGame, 0},
                       {RoomProperties::bots, 0}},
        .listedKeys = {RoomProperties::mode, RoomProperties::map, RoomProperties::inGame, RoomProperties::bots},
    };
    // The filter sees the title only, so it cannot alter the GUID behind it.
    Network::CreateRoom(NewRoomName(FilterProfanity(gameName->GetText())), options, password->GetText());
    OpenCustomLobby();
}

void BixelNetworkManager::JoinCustomGame(std::string_view room) {
    Network::JoinRoom(room);
    OpenCustomLobby();
}

void BixelNetworkManager::JoinCustomPrivateGame(std::string_view room) {
    Network::JoinRoom(room, privatePassField->GetText());
    OpenCustomLobby();
}

void BixelNetworkManager::OpenCustomLobby() {
    // This must be read before LoadMenu makes the lobby the active page, or a refusal would lead
    // back to the lobby.
    pageBeforeLobby = MenuManager::instance->GetActiveMenuID();
    MenuManager::instance->LoadMenu(MenuManager::CUSTOM);
}

void BixelNetworkManager::OnJoinRoomFailed(JoinFailure reason) {
    MenuManager& menu = *MenuManager::instance;
    // `pageBeforeLobby` is used only while the custom lobby is up; a refusal met on another page
    // leads to the main page.
    menu.LoadMenu(menu.GetActiveMenuID() == MenuManager::CUSTOM ? pageBeforeLobby : MenuManager::MAIN);
    if (reason != JoinFailure::WrongPassword) GameManager::instance->DebugText(Describe(reason));
}

void BixelNetworkManager::OnPlayerJoinedRoom(Player player) {
    if (GameManager::instance->inGame) GameManager::instance->PlayerConnectedMidGame(player);
}

void BixelNetworkManager::OnPlayerLeftRoom(Player player) {
    if (GameManager::instance->inGame) GameManager::instance->PlayerDisconnectedMidGame(player);
}

// Leaving

void BixelNetworkManager::QuitClassicLobby() {
    ResetMe();
    if (!Network::IsOffline()) Network::LeaveRoom();
    Network::RemovePlayerProperty(PlayerProperties::SIDE);
    MenuManager::instance->cd->StopCountdown();
    GameManager::instance->ReturnToMenuScene();
}

void BixelNetworkManager::KickedFromLobby() {
    // OnPutOutOfRoom comes here too, so a player whom the service removes leaves in the same way
    // as one whom the master kicks.
    QuitClassicLobby();
    MenuManager::instance->LoadMenu(MenuManager::MAIN);
    GameManager::instance->DebugText("You have been kicked.");
}

void BixelNetworkManager::ResetMe() const {
    MenuManager::instance->ResetMe();
    if (switchTeam) switchTeam->SetInteractable(true);
    if (allowSwitching) allowSwitching->SetOn(false);
}

void BixelNetworkManager::DisableQuitButtons() const {
    // Quit buttons disappear, while the team buttons stay in view and stop responding.
    for (const Ref<Selectable>& button : quitButtons) button->object.SetActive(false);
    for (const Ref<Selectable>& button : switchTeamButtons) button->SetInteractable(false);
}

} // namespace tolvenar
