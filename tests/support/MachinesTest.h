#pragma once

#include "support/Packing.h"
#include "support/PlayTest.h"

namespace tolvenar {

/// Several machines round one service. The managers are singletons, so each machine is a process: number 0 is the
/// test's own, and the others are copies of it, made at the first `SwitchOn`, that do what `On` sends them.
/// Every frame that is run, on whichever machine, is run on all of them. An error in the log, or a refused call, on any
/// machine fails the test.
class MachinesTest : public PlayTest {
protected:
    MachinesTest();
    ~MachinesTest() override;

    /// Runs `code` there, and returns its result: plain data, a string, or a list of those. It may use the whole
    /// fixture, `EXPECT`, `Press` and `RunFor` included. It can capture `this`, and plain data by value; name a thing
    /// by its view id.
    template <class Code>
    auto On(int machine, const Code& code) {
        static_assert(std::is_trivially_copyable_v<Code>, "another process can only be sent plain data");
        using Result = decltype(code());
        const Job job = [](MachinesTest&, const std::string& closure) {
            alignas(Code) char copy[sizeof(Code)];
            closure.copy(copy, sizeof copy);
            const Code& run = *reinterpret_cast<const Code*>(copy);
            if constexpr (std::is_void_v<Result>)
                return run(), std::string();
            else
                return packing::Pack(run());
        };
        const std::string closure = packing::Pack(code);
        // Padding holds whatever was on the stack before, which may well look like a reference.
        if (std::has_unique_object_representations_v<Code> && machine != here) CheckCapturedByValue(closure);
        const std::string result = RunClosure(machine, job, closure);
        if constexpr (!std::is_void_v<Result>) return packing::Unpack<Result>(result);
    }
    void OnAll(const auto& code) {
        for (const int machine : Machines()) On(machine, code);
    }
    /// Runs until `holds` is true on every machine; throws when it does not come to that.
    void AwaitAll(const auto& holds, std::string_view what, float limit = 10) {
        const auto holdsOn = [&](int machine) { return On(machine, [holds] { return static_cast<bool>(holds()); }); };
        Await([&] { return std::ranges::all_of(Machines(), holdsOn); }, what, limit);
    }

    /// Launches the next machine, as far as the title, and returns its number.
    int SwitchOn();
    /// Ends the machine without a word. Without machine 0, the test goes on through `On`.
    void PullPlug(int machine);
    /// The same, after which the machine launches the game again, as far as the title.
    void CrashAndRestart(int machine);
    /// Those that are on.
    List<int> Machines() const { return running; }

    /// A one-way delay in seconds, and the share of messages lost, between every machine and the service.
    void SetWeather(double delay, double loss);
    void StopService();
    void StartService();

    /// Makes the copies now, for a test that is about to start threads.
    void ForkMachines();
    /// Machines switched on from now on use the service at that loopback port instead, and all run in real time.
    void UseUdp(std::uint16_t port) { udpPort = port; }

    void StepOnce() override;
    void TearDown() override;

    /// Each machine has its own, as with `expectedErrors`. Without a value, any number will do.
    std::optional<int> expectedRefusals = 0;
    /// Of kept views. An honest taker takes only what nobody keeps, as far as it knows, so only a hostile machine or
    /// one that has yet to hear of a holder is refused.
    bool takeOversRefused = false;

private:
    using Job = std::string (*)(MachinesTest&, const std::string& argument);
    struct Parts;

    static void CheckCapturedByValue(const std::string& closure);
    std::string RunClosure(int machine, Job job, const std::string& closure);
    std::string AwaitResult(int machine);
    /// On the other machines: does jobs until told to go on with the one that is waiting for a frame.
    void Serve();
    static std::string LaunchHere(MachinesTest& test, const std::string& port);
    static std::string StepHere(MachinesTest& test, const std::string& packed);
    void Inspect(int machine);

    std::unique_ptr<Parts> parts;
    List<int> running;
    int launched = 0;
    int here = 0;
    std::uint16_t udpPort = 0;
};

} // namespace tolvenar
