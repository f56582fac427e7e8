#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "net/client/NetworkListener.h"

namespace tolvenar {

class Button;
class Image;
class Map;
class Text;
class UiRect;

/// One room of the browser's list.
class RoomRow : public Component {
public:
    Ref<Text> title, mode, count, map;
    Ref<Image> picture;
    Ref<Button> join;
};

/// The room browser: lists the public or the private custom games while its page is up.
class OnEnableJoinLobby : public Component, public NetworkListener {
public:
    /// That of the lobby being shown cannot be used.
    Ref<Button> pubButt, privButt;
    /// Hidden when the page closes.
    List<Ref<SceneObject>> objsToControl;
    /// Shown while the lobby has no rooms.
    Ref<SceneObject> emptyNotice;
    /// The password entry, its button, and its line for a wrong guess.
    Ref<SceneObject> passAndJoinButton;
    Ref<Button> joinPass;
    Ref<SceneObject> wrongPassword;
    /// Carries a `RoomRow`.
    Template customTemplate;
    Ref<UiRect> content;
    /// To show a listed map by its picture and its full name.
    List<Ref<Map>> maps;

    void OnEnable() override;
    void OnDisable() override;
    void OnJoinedLobby() override;
    void OnRoomListUpdated() override;
    void OnJoinRoomFailed(JoinFailure reason) override;

private:
    void ClearRows();
    void AddRow(const RoomListing& room);
    void AskPassword(const std::string& room);

    List<Ref<SceneObject>> games; // the rows
    std::string gameToJoin;
};

} // namespace tolvenar
