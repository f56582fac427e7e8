/*
 * Sends the states of this machine's views in numbered rounds and hands arriving states to the
 * local copies of other players' views. When a round is due, Advance serializes our active views
 * into two batches, changing and settling, and then repeats the settled states received from
 * others. Receive unpacks a message and passes each state to Accept, which drops outdated ones
 * before Apply. `sent` holds what went out last and `newest` what came in last, both by view id.
 */
#include "net/client/detail/StateSync.h"

#include "net/client/detail/Client.h"
#include "net/protocol/ViewIds.h"

#include <climits>

namespace tolvenar {
namespace {

constexpr float roundInterval = 0.1f; // seconds
/// Keeps a game on a fast stepped clock from flooding the service.
constexpr double shortestRealInterval = 0.01; // seconds
constexpr std::size_t longestState = 255;
constexpr std::size_t mostRemembered = 4096;
/// No datagram is overtaken by this many rounds, so a number further back means that the count began anew.
constexpr int reorderingWindow = 1000;

} // namespace

/// The states of one round, in rising order of view id, split into messages that each fit a datagram.
class StateSync::Batch {
public:
    Batch(Client& client, int round, bool settled) : client(client), round(round), settled(settled) {}

    // Each id is written as the difference from the one before, so ids must rise: 1001 and 1004 go
    // out as 1001 and 3. Send resets `lastId`, because the receiver counts from 0 again in every
    // message.
    void Add(int id, const Bytes& state) {
        constexpr std::size_t longestHeading = 7;
        if (payload.size() + longestHeading + state.size() > limits::statePayload) Send();
        WireWriter out(payload);
        if (payload.empty()) out.Unsigned(static_cast<unsigned>(round));
        out.Unsigned(static_cast<unsigned>(id - std::exchange(lastId, id)));
        out.Blob(state);
    }

    void Send() {
        if (payload.empty()) return;
        client.Send(messages::SendStates{settled, std::exchange(payload, {})},
                    settled ? Delivery::Reliable : Delivery::Unreliable);
        lastId = 0;
    }

private:
    Client& client;
    const int round;
    const bool settled;
    Bytes payload;
    int lastId = 0;
};

void StateSync::Advance() {
    if (client.roster.Players().Count() < 2 || !IsRoundDue()) return;
    SendRound();
    if (!client.paused) RepeatSettled();
}

void StateSync::Receive(const messages::States& states) {
    try {
        WireReader in(states.batch.payload);
        const int sentIn = static_cast<int>(in.Unsigned(INT_MAX));
        for (int id = 0; in.Remaining() > 0;) {
            // The bound keeps the sum from passing `viewIds::last`. States read before a malformed
            // part have already been accepted and stay so.
            id += static_cast<int>(in.Unsigned(static_cast<unsigned>(viewIds::last - id)));
            const ByteView state = in.Blob(longestState);
            Accept(id, {states.sender, sentIn, states.batch.settled, {state.begin(), state.end()}});
        }
    } catch (const ProtocolError&) {
        ++client.stats.malformedPayloads;
    }
}

void StateSync::Forget() {
    sent.clear();
    newest.clear();
}

bool StateSync::IsRoundDue() {
    sinceRound += Time::UnscaledDelta();
    if (sinceRound < roundInterval) return false;
    const double now = client.LinkTime();
    if (now - lastRound < shortestRealInterval) return false;
    // Missed rounds are dropped, not caught up on: after 0.25 s one round goes out and about 0.05
    // s counts towards the next.
    sinceRound = std::fmod(sinceRound, roundInterval);
    lastRound = now;
    return true;
}

void StateSync::SendRound() {
    ++round;
    Batch changing(client, round, false), settling(client, round, true);
    std::erase_if(sent, [](const auto& entry) { return !entry.second.view || !entry.second.view->IsMine(); });
    for (const Ref<NetworkView>& view : client.views.All()) {
        if (!view || view->observed.empty() || !view->IsMine() || !view->object.IsActiveInScene()) continue;
        Bytes state;
        WireWriter out(state);
        StateStream stream(out);
        view->Guarded("OnSerializeState", [&] {
            view->Serialize(stream);
            if (state.size() > longestState) throw std::length_error("the state is too long");
            Sent& last = sent[view->Id()];
            // A state that stays the same for three rounds goes out unreliably, then reliably as
            // settled, then not at all. The view is compared too, as the id may have passed to
            // another one.
            const bool same = last.view == view && last.state == state;
            if (same && last.settled) return;
            (same ? settling : changing).Add(view->Id(), state);
            last = {view, std::move(state), same};
        });
    }
    changing.Send();
    settling.Send();
}

void StateSync::RepeatSettled() {
    std::erase_if(newest,
                  [&](const auto& entry) { return entry.second.sender != client.views.ControllerOf(entry.first); });
    for (const auto& [id, received] : std::map(newest)) // a copy: a component may do anything
        if (received.settled) Apply(id, received.state);
}

void StateSync::Accept(int id, Received received) {
    if (received.sender != client.views.ControllerOf(id) || received.sender == client.roster.Local().Id()) return;
    const auto last = newest.find(id);
    if (last != newest.end() && last->second.sender == received.sender) {
        // With round 500 remembered, 500 and 498 are dropped. With 2000 remembered, 5 is 1995
        // behind and passes as a new count. A different sender has its own count, so its rounds
        // are not compared.
        const int behind = last->second.round - received.round;
        if (behind >= 0 && behind < reorderingWindow) return;
    }
    // Once the map is full, a new id gets in only if its view exists here, so states for unknown
    // ids cannot grow it further.
    if (newest.size() < mostRemembered || last != newest.end() || client.views.Find(id)) newest[id] = received;
    Apply(id, received.state);
}

void StateSync::Apply(int id, const Bytes& state) {
    const Ref<NetworkView> view = client.views.Find(id);
    // An inactive view misses this state, but RepeatSettled offers it again each round if it was
    // settled.
    if (!view || !view->object.IsActiveInScene()) return;
    view->Guarded("OnSerializeState", [&] {
        try {
            WireReader in(state);
            StateStream stream(in);
            view->Serialize(stream);
            in.ExpectEnd();
        } catch (const ProtocolError&) {
            ++client.stats.malformedPayloads;
        }
    });
}

} // namespace tolvenar
