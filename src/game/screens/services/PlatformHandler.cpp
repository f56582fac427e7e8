/*
 * Connects the player panel to the games service and holds a small text table that can be written
 * out and read back line by line. On mobile the service is activated on creation and asked to sign
 * in at start; success makes PlayerManager load the stored level and starts a routine that fills
 * in name and avatar. The base handler answers with an empty name and picture and logs an error.
 */
#include "game/screens/services/PlatformHandler.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/services/GamesService.h"
#include "game/screens/services/PlayerManager.h"

namespace tolvenar {

void PlayerInfo::Initialize(const std::string& name, Picture pic) const {
    playerName->text = name;
    playerAvatar->picture = std::move(pic);
    playerAvatar->object.SetActive(true);
}

void PlayerInfo::OnEnable() {
    if (GamesService::instance && GamesService::instance->SignedIn()) playerName->text = GamesService::UserName();
}

void PlatformHandler::CloudSave::Initialize(std::string_view data) {
    // Only text that ends in a line break is taken as a line. GetWriteData ends each pair with
    // one, so its last pair is read back too.
    for (auto end = data.find_first_of("\r\n"); end != data.npos; end = data.find_first_of("\r\n")) {
        const std::string_view line = data.substr(0, end);
        // The first colon splits the line, so "a:b:c" gives the key "a" and the value "b:c".
        const auto colon = line.find(':');
        if (colon == line.npos || !map.emplace(line.substr(0, colon), line.substr(colon + 1)).second)
            throw std::invalid_argument(fmt::format("the save {} has a malformed line", name));
        data.remove_prefix(end + (data.substr(end).starts_with("\r\n") ? 2 : 1));
    }
}

std::string PlatformHandler::CloudSave::GetValue(const std::string& key) const {
    return map.contains(key) ? map.at(key) : "0";
}

std::string PlatformHandler::CloudSave::GetWriteData() const {
    std::string data;
    for (const auto& [key, value] : map) data += fmt::format("{}:{}\n", key, value);
    return data;
}

Picture PlatformHandler::GetPlayerAvatar() const {
    Log::Error("not implemented m8");
    return {};
}

std::string PlatformHandler::GetPlayerName() const {
    Log::Error("not implemented m8");
    return {};
}

Picture MobileHandler::GetPlayerAvatar() const { return GamesService::instance->UserImage(); }

std::string MobileHandler::GetPlayerName() const { return GamesService::UserName(); }

void MobileHandler::OnCreate() { GamesService::instance->Activate(); }

void MobileHandler::OnStart() {
    GamesService::instance->Authenticate([this](bool success) {
        if (!success) return Log::Warning("failed to authenticate");
        PlayerManager::instance->OnAuthentication();
        Start(LoadImageAndName());
    });
}

Routine MobileHandler::LoadImageAndName() {
    constexpr float patience = 5; // seconds
    // The name goes up before the wait, so it shows even when no avatar arrives in time.
    playerInfo->playerName->text = GetPlayerName();
    for (float timer = 0; !GetPlayerAvatar(); co_await NextFrame()) {
        timer += Time::Delta();
        if (timer > patience) co_return;
    }
    playerInfo->Initialize(GetPlayerName(), GetPlayerAvatar());
}

} // namespace tolvenar
