/*
 * Plays a match on several machines by forking the test's process, one copy for each machine, and
 * steering the copies over socket pairs. Code to run elsewhere travels as a function's address and
 * the bytes of its closure, and the answer comes back as text. The test's process is machine 0 and
 * sets the pace: its StepOnce gives each running machine the parcels that have arrived, lets it
 * run one frame and posts what it sends. A machine that needs frames in the middle of an order
 * asks for them and serves orders until it may go on.
 */
#include "support/MachinesTest.h"

#include "net/client/detail/Client.h"
#include "support/SteppedNetwork.h"

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace tolvenar {
namespace {

using packing::Pack;
using packing::Unpack;

enum class Word { Run, GoOn, Done, Threw, WantFrame };

struct Note {
    Word word = Word::Done;
    std::string body;
    std::uintptr_t job = 0; // the processes are copies of each other, so code has the same address in all
};

/// One end of the talk between the test's process and another.
struct Wire {
    pid_t process = 0;
    int socket = -1;

    void Write(const Note& note) const {
        const std::string bytes = Pack(Heading{note.word, note.job, note.body.size()}) + note.body;
        // Without MSG_NOSIGNAL, writing to a machine that has crashed would kill the test's
        // process by a signal instead of throwing.
        if (send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes)) Lost();
    }

    Note Read() const {
        Heading heading{};
        Fill(&heading, sizeof heading);
        Note note{heading.word, std::string(heading.size, '\0'), heading.job};
        Fill(note.body.data(), heading.size);
        return note;
    }

    void End() {
        // Makes a second call harmless. It also matters because kill with process 0 would hit the
        // whole process group.
        if (process == 0) return;
        kill(process, SIGKILL);
        // Waiting for the killed process keeps it from lingering as a zombie.
        waitpid(std::exchange(process, 0), nullptr, 0);
        close(std::exchange(socket, -1));
    }

private:
    struct Heading {
        Word word;
        std::uintptr_t job;
        std::size_t size;
    };

    void Fill(void* buffer, std::size_t size) const {
        // A closed socket gives fewer bytes than asked for, which counts as a crash. An empty body
        // is not read at all.
        if (size > 0 && recv(socket, buffer, size, MSG_WAITALL) != static_cast<ssize_t>(size)) Lost();
    }
    [[noreturn]] static void Lost() { throw std::runtime_error("a machine has crashed, or is not on"); }
};

/// What a lambda has captured by reference stays behind in this process.
bool PointsIntoTheStack(std::string_view closure) {
    // Looks at the closure word by word for an address within 32 KiB above this frame, where the
    // locals of the calling test lie. The subtraction is unsigned, so an address below the frame
    // wraps round to a huge number and one comparison covers both ends.
    constexpr std::uintptr_t depthOfATest = 32 * 1024;
    const auto top = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    for (; closure.size() >= sizeof top; closure.remove_prefix(sizeof top))
        if (Unpack<std::uintptr_t>(closure) - top < depthOfATest) return true;
    return false;
}

} // namespace

struct MachinesTest::Parts {
    SteppedNetwork network;
    SteppedPort port;
    Wire wires[GameManager::SEATS + 1]; // by machine; on the others, the first leads to the test's process
    std::chrono::steady_clock::time_point nextFrame;
};

MachinesTest::MachinesTest() : parts(std::make_unique<Parts>()) { StartService(); }

MachinesTest::~MachinesTest() {
    game.reset(); // its link ends in `parts`
    for (Wire& wire : parts->wires) wire.End();
}

void MachinesTest::SetWeather(double delay, double loss) { parts->network.weather = {loss, delay}; }

void MachinesTest::StopService() { parts->network.StopService(); }

void MachinesTest::StartService() { parts->network.StartService(); }

int MachinesTest::SwitchOn() {
    if (launched == std::ssize(parts->wires)) throw std::runtime_error("there are no more machines");
    // All machines are forked at once before the first launch, so that none inherits a running
    // game.
    if (launched == 0 && parts->wires[1].process == 0) ForkMachines();
    running.Add(launched);
    RunClosure(launched, &LaunchHere, Pack(udpPort));
    return launched++;
}

void MachinesTest::ForkMachines() {
    if (game) throw std::runtime_error("the first machine must be launched by SwitchOn");
    // Output still in the buffers would be copied by fork and printed once by each process.
    std::fflush(nullptr);
    for (int machine = 1; machine < std::ssize(parts->wires); ++machine) {
        int ends[2];
        const pid_t process = socketpair(AF_UNIX, SOCK_STREAM, 0, ends) == 0 ? fork() : -1;
        if (process < 0) throw std::runtime_error("another machine could not be started");
        // Each side keeps one end. Were the other end left open here, the test's process would
        // never see the stream end when that machine dies.
        close(ends[process == 0 ? 0 : 1]);
        if (process > 0) {
            parts->wires[machine] = {process, ends[0]};
            continue;
        }
        // The kernel then kills this machine if the test's process dies without ending it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        here = machine;
        parts->wires[0].socket = ends[1];
        options.engine.window.reset();
        // Every machine starts from the same copied seed, so adding its number gives each its own:
        // 10 becomes 12 on machine 2.
        options.engine.seed += static_cast<std::uint64_t>(machine);
        SCOPED_TRACE(fmt::format("on machine {}", machine));
        try {
            Serve();
        } catch (const std::exception&) { // the test's process has gone
        }
        // Leaves without returning into the test framework, of which this process holds a copy,
        // and without running its exit handlers.
        _exit(EXIT_FAILURE);
    }
}

std::string MachinesTest::LaunchHere(MachinesTest& test, const std::string& port) {
    test.options.network.port = Unpack<std::uint16_t>(port);
    test.options.network.embedding = NetworkSettings::Embedding::None;
    test.LaunchWithArena();
    // Port 0 stands for the stepped network inside the test, so the client's way of dialling is
    // replaced. With any other port the client keeps its own.
    if (test.options.network.port == 0) Client::Get().dial = [&test] { return test.parts->port.Dial(); };
    return {};
}

void MachinesTest::PullPlug(int machine) {
    // Its failures and counters can only be asked for while the machine is still on.
    Inspect(machine);
    running.Remove(machine);
    parts->network.Cut(machine);
    if (machine == 0)
        game.reset();
    else
        parts->wires[machine].End();
}

void MachinesTest::CrashAndRestart(int machine) {
    parts->network.Cut(machine);
    // The port is captured by value. The fixture has the same address in every copy, so `this`
    // leads to the other machine's own one.
    On(machine, [this, port = udpPort] {
        game.reset();
        parts->port.Collect(); // its goodbye is never sent
        LaunchHere(*this, Pack(port));
    });
}

void MachinesTest::CheckCapturedByValue(const std::string& closure) {
    if (PointsIntoTheStack(closure)) throw std::logic_error("code for another machine must capture by value");
}

std::string MachinesTest::RunClosure(int machine, Job job, const std::string& closure) {
    if (machine == here) return job(*this, closure);
    if (here != 0) throw std::logic_error("only the test's own process gives orders to other machines");
    if (!running.Contains(machine)) throw std::logic_error(fmt::format("machine {} is not on", machine));
    // The address of the function is sent as a number, which is valid there because the processes
    // were forked from one another.
    parts->wires[machine].Write({Word::Run, closure, reinterpret_cast<std::uintptr_t>(job)});
    return AwaitResult(machine);
}

std::string MachinesTest::AwaitResult(int machine) {
    const Wire& wire = parts->wires[machine];
    while (true) {
        const Note note = wire.Read();
        if (note.word == Word::Done) return note.body;
        if (note.word == Word::Threw) throw std::runtime_error(fmt::format("machine {}: {}", machine, note.body));
        // The other machine has asked for a frame in the middle of its order. The frame runs on
        // all machines, including that one, before it is told to go on.
        StepOnce();
        wire.Write({Word::GoOn});
    }
}

void MachinesTest::Serve() {
    const Wire& wire = parts->wires[0];
    // Runs nested when StepOnce calls it: the order to run a frame is carried out here, and the
    // GoOn that follows ends the loop and returns into the waiting code.
    for (Note order = wire.Read(); order.word == Word::Run; order = wire.Read()) {
        Note answer;
        try {
            answer.body = reinterpret_cast<Job>(order.job)(*this, order.body);
        } catch (const std::exception& failure) {
            answer = {Word::Threw, failure.what()};
        }
        // The process may be killed at any time after its answer, and what it has printed would be
        // lost.
        std::fflush(nullptr);
        wire.Write(answer);
    }
}

void MachinesTest::StepOnce() {
    if (here != 0) {
        // Another machine must not advance on its own, or its clock would run ahead of the rest.
        parts->wires[0].Write({Word::WantFrame});
        return Serve();
    }
    if (launched == 0) return MatchTest::StepOnce();

    if (udpPort != 0) {
        // With real sockets the frames have to keep to real time. After a delay the next one is
        // counted from now, so that lost time is not made up by a burst of frames.
        std::this_thread::sleep_until(parts->nextFrame);
        const auto frame = std::chrono::microseconds(std::lround(frameLength * 1e6));
        parts->nextFrame = std::max(parts->nextFrame + frame, std::chrono::steady_clock::now());
    }
    SteppedNetwork& network = parts->network;
    network.Advance(frameLength);
    // From seconds one way to milliseconds both ways: 0.15 becomes 300.
    const int roundTrip = static_cast<int>(std::lround(network.weather.delay * 2000));
    // Every machine's frame is as long as this one's.
    const auto arrivals = [&](int machine) {
        return Pack(std::pair{std::pair{roundTrip, frameLength}, network.Fetch(machine)});
    };
    // The others get their orders first and are asked for results afterwards, so their frames run
    // side by side.
    for (const int machine : running)
        if (machine != 0)
            parts->wires[machine].Write({Word::Run, arrivals(machine), reinterpret_cast<std::uintptr_t>(&StepHere)});
    for (const int machine : running)
        network.Post(machine, Unpack<Parcels>(machine == 0 ? StepHere(*this, arrivals(0)) : AwaitResult(machine)));
}

std::string MachinesTest::StepHere(MachinesTest& test, const std::string& packed) {
    auto [pace, arrivals] = Unpack<std::pair<std::pair<int, float>, Parcels>>(packed);
    test.parts->port.roundTrip = pace.first;
    test.frameLength = pace.second;
    test.parts->port.Deliver(std::move(arrivals));
    // Names the base class, since the override would ask for yet another frame.
    test.MatchTest::StepOnce();
    return Pack(test.parts->port.Collect());
}

void MachinesTest::Inspect(int machine) {
    const bool failed = On(machine, [this] {
        const NetworkStats stats = Network::Stats();
        if (expectedRefusals) EXPECT_EQ(stats.refusedCalls + stats.malformedPayloads, *expectedRefusals) << "refused";
        if (!takeOversRefused) EXPECT_EQ(stats.refusedTakeOvers, 0) << "a takeover was refused";
        if (here != 0) MatchTest::TearDown();
        // A failed expectation is only counted in the process where it happens, so the others
        // report it and the test's process fails in their place.
        return here != 0 && HasFailure();
    });
    EXPECT_FALSE(failed) << "machine " << machine << " failed: see above";
}

void MachinesTest::TearDown() {
    // The other machines tear down inside Inspect. Machine 0 does so here, after all have been
    // asked.
    for (const int machine : running) Inspect(machine);
    MatchTest::TearDown();
}

} // namespace tolvenar
