#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

#include <map>

namespace tolvenar {

class Image;
class Text;

/// Shows the signed-in player's name and avatar.
class PlayerInfo : public Component {
public:
    Ref<Image> playerAvatar;
    Ref<Text> playerName;

    void Initialize(const std::string& name, Picture pic) const;
    /// The name can change after sign-in, when the player types one.
    void OnEnable() override;
};

/// Hides from the game which games service is present. On its own it stands for none.
class PlatformHandler : public Component {
public:
    /// A named table of texts, as the service would store it: one "key:value" to a line.
    class CloudSave {
    public:
        std::string name;

        explicit CloudSave(std::string name) : name(std::move(name)) {}

        /// Throws at a repeated key or a line without a colon; the pairs before it are kept.
        void Initialize(std::string_view data);
        /// "0" for an unknown key.
        std::string GetValue(const std::string& key) const;
        void EditValue(const std::string& key, std::string value) { map[key] = std::move(value); }
        const std::map<std::string, std::string>& GetCloudMapping() const { return map; }
        std::string GetWriteData() const;

    private:
        std::map<std::string, std::string> map;
    };

    Ref<PlayerInfo> playerInfo;

    virtual Picture GetPlayerAvatar() const;
    virtual std::string GetPlayerName() const;
};

/// The back end of a build without a games service.
using DesktopHandler = PlatformHandler;

/// Signs the player in to the games service, then has their level, name and avatar shown.
class MobileHandler : public PlatformHandler {
public:
    Picture GetPlayerAvatar() const override;
    std::string GetPlayerName() const override;
    Routine LoadImageAndName();

    void OnCreate() override;
    void OnStart() override;
};

} // namespace tolvenar
