#pragma once

#include "engine/scene/Component.h"
#include "net/client/Calls.h"
#include "net/client/NetworkListener.h"
#include "net/protocol/RateLimit.h"

#include <map>

namespace tolvenar {

class InputField;
class NetworkView;
class Text;
class Toggle;

/// One-line messages between the players of a room, in its lobby and in its matches.
class RoomChat : public Component, public NetworkListener {
public:
    /// Characters that can be typed into one message.
    static constexpr int longestMessage = 100;

    Ref<NetworkView> netView;
    /// The panel. Its parent is the chat area, which is hidden while chat is switched off.
    Ref<SceneObject> chatBox;
    Ref<InputField> chatInput;
    /// The latest messages, one a line.
    Ref<Text> chatText;
    Ref<Toggle> chatDisable, filterChatToggle;

    static void DeclareCalls(Calls<RoomChat>& calls);

    /// Opens the input, as the chat key does.
    void Open();
    /// Sends what has been typed, if anything, and closes the input. For the field's own controls: unlike the chat
    /// key it neither counts towards the spam limit nor gives the controls back at once.
    void DisableChat();
    /// For the two toggles: follows them, and stores them.
    void SettingsChanged();

    void OnStart() override;
    void OnFrame() override;
    void OnLeftRoom() override;

private:
    bool IsSwitchedOn() const { return chatBox->Parent()->IsActive(); }
    void WatchTyping(bool keyPressed);
    void Send() const;
    void CloseInput();
    void CountForSpam();
    void ShowForAWhile();
    void SendChat(const std::string& message);

    bool chatting = false;     // the input is open
    bool chatCooldown = false; // it cannot be opened
    bool frozeInput = false;
    bool menuHadTheKeys = false; // a frame ago, so that the chat key was meant for a selected control
    int chatCount = 0;           // messages since the spam window opened
    RoutineHandle hideTimer, spamWindow;
    std::map<int, RateLimit> linesHeard; // by sender
};

} // namespace tolvenar
