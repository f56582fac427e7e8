#pragma once

#include "net/client/detail/ServiceLink.h"
#include "net/server/RoomService.h"

#include <deque>

namespace tolvenar {

/// Something that passes between a machine and the service.
struct ParcelLabel {
    enum class Kind { Open, Reliable, Unreliable, Close } kind = Kind::Open;
    int line = 0; ///< which of the machine's connections, counted from 1
    DisconnectReason reason = DisconnectReason::Requested;
};
using Parcel = std::pair<ParcelLabel, Bytes>;
using Parcels = std::vector<Parcel>;

/// A machine's end of a `SteppedNetwork`. It must outlive its links.
class SteppedPort {
public:
    std::unique_ptr<ServiceLink> Dial();
    void Deliver(Parcels parcels);
    Parcels Collect() { return std::exchange(outgoing, {}); }
    /// What the machine's link says that a message takes there and back, as a real link measures it.
    int roundTrip = 0; // milliseconds

private:
    class Line;

    int line = 0;
    Parcels outgoing;
    std::deque<Bytes> inbox;
    std::optional<DisconnectReason> closed;
};

/// The real room service, rate limits included, with lines that run on the simulated clock.
class SteppedNetwork : Outlet {
public:
    /// Both apply in each direction. A reliable message that is lost is sent again, and holds up those behind it.
    struct Weather {
        double loss = 0;
        double delay = 0; // seconds
    };

    Weather weather;

    void StartService();
    /// Every connection is lost.
    void StopService();

    void Post(int machine, Parcels parcels);
    void Advance(double seconds);
    Parcels Fetch(int machine) { return TakeDue(routes[machine].down); }
    /// The service finds the machine gone.
    void Cut(int machine) { Post(machine, {{{ParcelLabel::Kind::Close, routes[machine].line}, {}}}); }

private:
    using Lane = std::deque<std::pair<double, Parcel>>; // each after the time when it is due
    struct Route {
        int line = 0;
        bool open = false;
        Lane up, down;
    };

    void Carry(Lane& lane, Parcel parcel);
    Parcels TakeDue(Lane& lane) const;
    void Arrive(int machine, const Parcel& parcel);

    void Send(ConnectionId machine, ByteView message, Delivery delivery) override;
    void Close(ConnectionId machine, DisconnectReason reason) override;
    void Log(const std::string& line) override;

    std::optional<RoomService> service;
    std::map<int, Route> routes; // by machine
    std::mt19937 random;
    double now = 0;
};

} // namespace tolvenar
