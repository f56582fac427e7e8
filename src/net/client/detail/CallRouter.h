#pragma once

#include "engine/scene/Template.h"
#include "net/client/NetworkView.h"
#include "net/protocol/Messages.h"
#include "net/protocol/RateLimit.h"

#include <deque>
#include <map>
#include <set>

namespace tolvenar {

class Client;

/// Sends calls, and takes arriving ones to their handlers. Networked creation is a buffered call on no view.
class CallRouter {
public:
    explicit CallRouter(Client& client) : client(client) {}

    /// `receiver` overrides `to` unless it is nobody.
    void Send(NetworkView& view, std::string_view name, To to, const Player& receiver,
              std::span<const CallValue> arguments);
    void Receive(messages::Call call);
    /// Runs the buffered calls whose view has appeared since.
    void ReleaseHeld();
    void ForgetHeld() { held.clear(); }
    const Player& Sender() const { return sender; }

    void Register(const Template& recipe) { templates[recipe.Name()] = recipe; }
    SceneObject& Create(std::string_view templateName, Vec3 position, Quat rotation);

private:
    /// False when what the call is meant for does not exist here yet.
    bool TryDeliver(const messages::Call& call);
    /// `name` is empty for a call from another machine, which carries only the key.
    void Run(NetworkView& view, std::uint32_t key, std::string_view name, const CallSender& from,
             std::span<const CallValue> arguments);
    void Refuse(const NetworkView& view, std::string_view name, const CallSender& from);
    bool TryCreate(int creator, std::span<const CallValue> arguments);
    /// True once for each key, so that no peer can fill the log.
    bool IsFirstComplaint(std::uint32_t key);
    /// Whether a handler may answer one more call from that player that it turns down.
    bool MayAnswerRefusal(const Player& player);

    Client& client;
    Player sender;
    std::deque<messages::Call> held;
    int heldAtRevision = 0;
    std::set<std::uint32_t> complaints;
    std::map<int, RateLimit> refusalAnswers; // by sender
    std::map<std::string, Template, std::less<>> templates;
};

} // namespace tolvenar
