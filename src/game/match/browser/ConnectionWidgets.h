#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace tolvenar {

class Image;
class Text;
class Toggle;

/// One of a group of toggles that only the host works; outside a room, that is whoever is about to open one.
class DisableOthers : public Component {
public:
    Ref<Toggle> t;
    List<Ref<Toggle>> others;
    /// Shows the name of the chosen toggle's object.
    Ref<Text> gameMode;

    void OnChange() const;
};

/// A button that tries to connect instead, and looks the part, while there is no connection.
class ConnectedOnlyButton : public Component {
public:
    Color orig, notConnected;
    Ref<Image> image;
    std::function<void()> onClickConnected;

    void OnClick() const;
    void OnFrame() override;
};

/// Keeps a label up to date with the number of players online.
class PlayerCountUpdate : public Component {
public:
    Ref<Text> playerCount;

    void OnEnable() override;
    void OnFrame() override;

private:
    void Show() const;

    float timer = 0; // seconds
};

} // namespace tolvenar
