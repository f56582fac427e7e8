#pragma once

#include "net/client/NetworkView.h"
#include "net/protocol/Messages.h"

#include <map>

namespace tolvenar {

class Client;

/// Streams the state of this machine's views ten times a second, and applies what the others stream.
///
/// A changing state travels unreliably, as the next will replace it anyway. Once it stops changing it is sent one last
/// time, reliably, and from then on costs nothing: each receiver repeats it to its own copy instead.
class StateSync {
public:
    explicit StateSync(Client& client) : client(client) {}

    /// Every frame.
    void Advance();
    void Receive(const messages::States& states);
    /// For a player who has just joined.
    void SendEverythingAgain() { sent.clear(); }
    void Forget();

private:
    class Batch;

    struct Sent {
        Ref<NetworkView> view;
        Bytes state;
        bool settled = false;
    };
    struct Received {
        int sender = 0;
        int round = 0;
        bool settled = false;
        Bytes state;
    };

    bool IsRoundDue();
    void SendRound();
    void RepeatSettled();
    void Accept(int id, Received received);
    void Apply(int id, const Bytes& state);

    Client& client;
    std::map<int, Sent> sent;       // by view id
    std::map<int, Received> newest; // by view id, also of views that do not exist here yet
    int round = 0;
    float sinceRound = 0;
    double lastRound = 0; // on the link's clock
};

} // namespace tolvenar
