/*
 * Carries messages between machines and a room service in simulated time. What a `Line` sends
 * gathers in its port's `outgoing`; once posted, it waits in the route's `up` lane until `Advance`
 * hands it to the service. Answers enter the `down` lane through `Send` and `Close`, and after
 * `Fetch` and `Deliver` they reach the port's inbox. Both ends compare line numbers, so leftovers
 * of an earlier connection are dropped.
 */
#include "support/SteppedNetwork.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace tolvenar {
namespace {

using Kind = ParcelLabel::Kind;

Kind KindOf(Delivery delivery) { return delivery == Delivery::Reliable ? Kind::Reliable : Kind::Unreliable; }

} // namespace

class SteppedPort::Line : public ServiceLink {
public:
    explicit Line(SteppedPort& port) : port(port) { port.outgoing.push_back({{Kind::Open, number}, {}}); }
    ~Line() override { port.outgoing.push_back({{Kind::Close, number}, {}}); }

    void Send(Bytes message, Delivery delivery) override {
        port.outgoing.push_back({{KindOf(delivery), number}, std::move(message)});
    }
    std::size_t CountWaiting() const override { return port.inbox.size(); }
    std::optional<DisconnectReason> Closed() const override { return port.closed; }
    double Now() const override { return Time::UnscaledNow(); }
    Measurements Measure() const override { return {.ping = port.roundTrip}; }

    std::optional<Bytes> Take() override {
        if (port.inbox.empty()) return std::nullopt;
        Bytes message = std::move(port.inbox.front());
        port.inbox.pop_front();
        return message;
    }

private:
    SteppedPort& port;
    // Set before the constructor's body runs, so the Open parcel already carries the new number.
    // From then on `Deliver` skips parcels for older lines.
    const int number = ++port.line;
};

std::unique_ptr<ServiceLink> SteppedPort::Dial() {
    inbox.clear();
    closed.reset();
    return std::make_unique<Line>(*this);
}

void SteppedPort::Deliver(Parcels parcels) {
    for (auto& [label, message] : parcels) {
        if (label.line != line) continue;
        if (label.kind == Kind::Close)
            closed = label.reason;
        else
            inbox.push_back(std::move(message));
    }
}

void SteppedNetwork::StartService() { service.emplace(static_cast<Outlet&>(*this), RoomService::Rates::Limited); }

// The service goes first, so closing the routes only queues a Close parcel for each open one.
void SteppedNetwork::StopService() {
    service.reset();
    for (const auto& [machine, route] : routes) Close(machine, DisconnectReason::Lost);
}

void SteppedNetwork::Post(int machine, Parcels parcels) {
    for (Parcel& parcel : parcels) Carry(routes[machine].up, std::move(parcel));
}

void SteppedNetwork::Advance(double seconds) {
    now += seconds;
    // The service's clock moves on before the parcels that are now due reach it.
    if (service) service->Advance(now);
    for (auto& [machine, route] : routes)
        for (const Parcel& parcel : TakeDue(route.up)) Arrive(machine, parcel);
}

// Each loss costs a reliable parcel one more round trip: with a delay of 0.1 s and two losses it
// is due after 0.1 + 0.2 + 0.2 = 0.5 s. An unreliable one is gone at the first loss. Open and
// Close count as reliable, so `loss` must stay below 1 or the loop would not end.
void SteppedNetwork::Carry(Lane& lane, Parcel parcel) {
    double due = now + weather.delay;
    while (std::bernoulli_distribution(weather.loss)(random)) {
        if (parcel.first.kind == Kind::Unreliable) return;
        due += 2 * weather.delay;
    }
    lane.emplace_back(due, std::move(parcel));
}

// An ordered parcel that is not due holds back the ordered ones behind it, while unreliable ones
// overtake. With reliable A due at 0.5 and reliable B and unreliable C both due at 0.2, a call at
// 0.3 gives C alone, and one at 0.5 gives A, then B.
Parcels SteppedNetwork::TakeDue(Lane& lane) const {
    Parcels due;
    bool heldUp = false;
    for (auto next = lane.begin(); next != lane.end();) {
        const bool ordered = next->second.first.kind != Kind::Unreliable;
        if (next->first > now || (ordered && heldUp)) {
            heldUp = heldUp || ordered;
            ++next;
        } else {
            due.push_back(std::move(next->second));
            next = lane.erase(next);
        }
    }
    return due;
}

void SteppedNetwork::Arrive(int machine, const Parcel& parcel) {
    const auto& [label, message] = parcel;
    Route& route = routes[machine];
    const auto hangUp = [&] {
        // The exchange reports each connection's end to the service once, however many Close
        // parcels follow.
        if (std::exchange(route.open, false)) service->OnClosed(machine, DisconnectReason::Requested, nullptr);
    };
    if (label.kind == Kind::Open) {
        hangUp();
        route.line = label.line;
        // Set even when no service runs, because `Close` sends its refusal only on an open route.
        route.open = true;
        if (!service) return Close(machine, DisconnectReason::Unreachable);
        return service->OnConnected(machine, static_cast<std::uint32_t>(machine));
    }
    // A machine that dials again before dropping its old link sends the new Open ahead of the old
    // Close, which must not end the new connection.
    if (label.line != route.line || !route.open) return;
    if (label.kind == Kind::Close) return hangUp();
    service->OnMessage(machine, message);
}

void SteppedNetwork::Send(ConnectionId machine, ByteView message, Delivery delivery) {
    Route& route = routes[machine];
    if (route.open) Carry(route.down, {{KindOf(delivery), route.line}, {message.begin(), message.end()}});
}

void SteppedNetwork::Close(ConnectionId machine, DisconnectReason reason) {
    Route& route = routes[machine];
    if (std::exchange(route.open, false)) Carry(route.down, {{Kind::Close, route.line, reason}, {}});
}

void SteppedNetwork::Log(const std::string& line) { Log::Error("The service: {}", line); }

} // namespace tolvenar
