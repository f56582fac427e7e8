/*
 * Loads a server with simulated clients and reports message delays, losses, traffic and the
 * server's use of the processor. RunLoad() gathers the crowd, lets it play for the measured time,
 * then only receives for two seconds more before Tally() reads the counts. The worker threads live
 * only inside Run(), so between its calls the crowd belongs to the calling thread and needs no
 * lock.
 */
#include "Benchmarks.h"
#include "engine/core/Log.h"
#include "load/LoadClient.h"
#include "load/ServerProcess.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <deque>
#include <thread>

namespace tolvenar {
namespace {

using namespace std::chrono_literals;
using Clock = LoadClient::Clock;
using Crowd = std::deque<LoadClient>;

/// The delays include the time that a thread takes to get round its share of the clients.
constexpr std::size_t threads = 3;

// Raises the soft limit to the hard one, which takes no privilege. If that fails, the old limit
// simply stays.
void AllowManySockets() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

// Thread 0 serves clients 0, 3, 6 and so on, thread 1 serves 1, 4, 7, so no client is shared. A
// pass that takes longer than 2 ms is followed by the next at once.
void Run(Crowd& crowd, std::chrono::duration<double> length, bool playing) {
    const auto end = Clock::now() + length;
    const auto runShare = [&](std::size_t first) {
        for (auto start = Clock::now(); start < end; start = Clock::now()) {
            for (std::size_t i = first; i < crowd.size(); i += threads) {
                crowd[i].Receive();
                if (playing) crowd[i].Play(Clock::now());
            }
            std::this_thread::sleep_until(start + 2ms);
        }
    };
    // Declared last: its destructor joins the threads while the things they refer to still exist,
    // which also makes Run() block until the time is up.
    std::vector<std::jthread> workers;
    for (std::size_t first = 0; first < threads; ++first) workers.emplace_back(runShare, first);
}

void Gather(Crowd& crowd, int clients, std::uint16_t port) {
    for (int index = 0; index < clients; ++index) {
        // The last room may be short. With rooms of eight and 20 clients, index 17 gets 20 - 17 +
        // 1 = 4 in its room, hence 3 roommates.
        const int inRoom = std::min(LoadClient::roomSize, clients - index + index % LoadClient::roomSize);
        crowd.emplace_back(index, inRoom - 1, port);
    }
    for (const auto deadline = Clock::now() + 30s; !std::ranges::all_of(crowd, &LoadClient::IsReady);) {
        if (Clock::now() > deadline) throw std::runtime_error("the rooms did not fill");
        Run(crowd, 1s, false);
    }
}

nlohmann::json Tally(const Crowd& crowd) {
    std::vector<float> delays;
    long lost = 0;
    for (const LoadClient& client : crowd) {
        delays.insert(delays.end(), client.delays.begin(), client.delays.end());
        // Only the sum over the crowd means anything, as one client's sent calls are received by
        // others.
        lost += client.callsSent * client.roommates - client.callsReceived;
    }
    if (lost != 0) Log::Error("{} reliable messages were lost", lost);
    std::ranges::sort(delays);
    // With 200 delays, p99 is the one at index 198. Without a single delay, at() throws.
    return {{"clients", crowd.size()},
            {"p50_ms", delays.at(delays.size() / 2)},
            {"p99_ms", delays.at(delays.size() * 99 / 100)},
            {"reliable_lost", lost}};
}

} // namespace

nlohmann::json RunLoad(int clients, double seconds) {
    AllowManySockets();
    const ServerProcess server;
    Crowd crowd;
    Gather(crowd, clients, server.Port());

    // Read after the rooms have filled, so that joining is left out. Fifteen processor seconds
    // over a run of ten give 1.5 cores.
    const double cpuBefore = server.CpuSeconds();
    Run(crowd, std::chrono::duration<double>(seconds), true);
    const double cores = (server.CpuSeconds() - cpuBefore) / seconds;
    const LoadClient& sample = crowd.front();
    const auto kibPerSecond = [&](std::uint64_t bytes) { return static_cast<double>(bytes) / 1024 / seconds; };
    const double up = kibPerSecond(sample.transport.BytesSent()), down = kibPerSecond(sample.transport.BytesReceived());
    Run(crowd, 2s, false); // for what is still under way

    nlohmann::json figures = Tally(crowd);
    figures.update({{"server_cpu", cores},
                    {"server_mib", server.PeakMebibytes()},
                    {"client_up_kib_s", up},
                    {"client_down_kib_s", down}});
    return figures;
}

} // namespace tolvenar
