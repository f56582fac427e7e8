/*
 * Opens the chat input on the chat key and, while it is open, lets WatchTyping decide each frame
 * whether to go on, send or drop the text. A sent line goes out as the SendChat call, and only
 * there, once checked, limited and filtered, does it join the history, so each player's own
 * toggles decide what he sees. The active state of chatBox's parent doubles as the on/off switch.
 */
#include "game/match/chat/RoomChat.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/match/GameManager.h"
#include "game/match/MenuManager.h"
#include "game/match/chat/ProfanityFilter.h"
#include "game/match/input/Controls.h"
#include "game/match/input/InputManager.h"
#include "net/client/Network.h"
#include "net/client/NetworkView.h"
#include "net/protocol/Limits.h"
#include "net/protocol/PlainText.h"

#include <algorithm>

namespace tolvenar {
namespace {

constexpr const char *disabledKey = "DisableChat", *filteredKey = "FilterChat";
constexpr float showTime = 4, spamTime = 3, blockTime = 4; // seconds
constexpr int spamCount = 5;
constexpr int keptLines = 12;
// Above what the spam block lets anyone type, so that only a machine that ignores the block loses lines; its flood
// would push everyone else's lines out of the panel.
constexpr double linesHeardPerSecond = 1, linesHeardAtOnce = 10;
constexpr std::size_t bytesOfACharacter = 4;
// The 2 is for the colon and space of Signature; 100 characters of up to 4 bytes take 400 more.
constexpr std::size_t longestLine = limits::nickName + 2 + RoomChat::longestMessage * bytesOfACharacter;

Controls& PlayerInput() { return *InputManager::instance->myInput; }

std::string Signature(const Player& player) { return player.NickName() + ": "; }

} // namespace

void RoomChat::DeclareCalls(Calls<RoomChat>& calls) { calls.Add("SendChat", &RoomChat::SendChat, From::Anyone); }

void RoomChat::OnStart() {
    chatDisable->SetOn(Preferences::GetString(disabledKey, "false") == "true");
    filterChatToggle->SetOn(Preferences::GetString(filteredKey, "true") == "true");
    chatBox->Parent()->SetActive(!chatDisable->IsOn());
}

void RoomChat::SettingsChanged() {
    chatBox->Parent()->SetActive(!chatDisable->IsOn());
    Preferences::SetString(disabledKey, chatDisable->IsOn() ? "true" : "false");
    Preferences::SetString(filteredKey, filterChatToggle->IsOn() ? "true" : "false");
    Preferences::Save();
}

void RoomChat::OnFrame() {
    const bool keyPressed = PlayerInput().chatButton && !menuHadTheKeys;
    if (chatting)
        WatchTyping(keyPressed);
    else if (keyPressed)
        Open();
    // Stays false while chatting, so that the chat key can still send.
    menuHadTheKeys = !chatting && EventSystem::Selected();
}

void RoomChat::Open() {
    if (chatCooldown || !Network::InRoom() || !IsSwitchedOn()) return;
    chatting = true;
    SetAllActive({chatBox, chatInput->object}, true);
    chatInput->BeginEditing();
    // Freezes the controls of a running match in this same frame. It gets false because the press
    // that opened the input must not also send.
    WatchTyping(false);
}

void RoomChat::WatchTyping(bool keyPressed) {
    // Every frame, as a match may begin in the middle of a sentence.
    if (GameManager::instance->inGame) {
        PlayerInput().FreezeInput(true);
        frozeInput = true;
    }
    const bool sentByKey = keyPressed && Input::TypedText().empty(); // the key may have been set to a letter
    if (!sentByKey && chatInput->IsEditing()) return;
    // Drops the text unsent.
    if (Input::Pressed(Key::Escape) || Input::Pressed(GamepadButton::B)) return CloseInput();
    if (!sentByKey) return DisableChat(); // the field has ended the edit itself
    if (!chatInput->GetText().empty()) CountForSpam();
    Send();
    CloseInput();
}

void RoomChat::DisableChat() {
    if (!chatting) return;
    Send();
    // The input manager lets go of the controls once nothing is being typed.
    frozeInput = false;
    CloseInput();
}

void RoomChat::Send() const {
    if (!chatInput->GetText().empty())
        netView->Call("SendChat", To::All, Signature(Network::LocalPlayer()) + chatInput->GetText());
}

void RoomChat::CloseInput() {
    chatting = false;
    chatInput->SetText("");
    chatInput->object.SetActive(false);
    // Only a freeze that the chat made is lifted, and not during a pause.
    if (std::exchange(frozeInput, false) && !MenuManager::instance->paused) PlayerInput().FreezeInput(false);
    ShowForAWhile();
}

void RoomChat::CountForSpam() {
    // The first message opens a window of 3 seconds. The fifth within it still goes out, as
    // WatchTyping sends after counting, but then the input cannot be opened for 4 seconds.
    if (chatCount++ == 0) spamWindow = After(spamTime, [this] { chatCount = 0; });
    if (chatCount < spamCount) return;
    spamWindow.Stop();
    chatCount = 0;
    chatCooldown = true;
    GameManager::instance->DebugText("Chat has been temporarily disabled.");
    After(blockTime, [this] { chatCooldown = false; });
}

void RoomChat::ShowForAWhile() {
    chatBox->SetActive(true);
    // Each new line restarts the wait. An input that is open when the wait ends keeps the panel up
    // until CloseInput starts another.
    hideTimer.Stop();
    hideTimer = After(showTime, [this] { chatBox->SetActive(chatting); });
}

void RoomChat::SendChat(const std::string& message) {
    const Player sender = Network::Sender();
    // Anyone may call this, so a line must begin with its sender's own name: from Ann, only "Ann:
    // " and what follows it passes.
    if (!message.starts_with(Signature(sender))) return Network::RefuseCall();
    RateLimit& heard = linesHeard.try_emplace(sender.Id(), linesHeardPerSecond, linesHeardAtOnce).first->second;
    // Spent before the switch is looked at, so that a flood is refused even where chat is off.
    if (!heard.Spend(Time::UnscaledNow())) return Network::RefuseCall();
    if (!IsSwitchedOn()) return;
    const std::string line = PlainText(message, longestLine);
    std::string& history = chatText->text;
    if (!history.empty()) history += '\n';
    history += filterChatToggle->IsOn() ? FilterProfanity(line) : line;
    // Twelve newlines mean thirteen lines; erasing through the first newline leaves twelve.
    if (std::ranges::count(history, '\n') >= keptLines) history.erase(0, history.find('\n') + 1);
    ShowForAWhile();
}

void RoomChat::OnLeftRoom() {
    // Comes before the hiding below, because CloseInput shows the panel again.
    if (chatting) CloseInput();
    chatText->text.clear();
    chatBox->SetActive(false);
    linesHeard.clear();
}

} // namespace tolvenar
