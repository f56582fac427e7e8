/*
 * Starts the server as a child process with its standard output on a pipe, learns the port from
 * the first line, and asks the system for its processor time and peak memory while it runs.
 * Destruction tells it to stop, passes on what it still prints and collects its exit status.
 */
#include "ServerProcess.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace tolvenar {

ServerProcess::ServerProcess() {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tolvenar-server");
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (process = fork()) < 0) throw std::runtime_error("cannot start a process");
    if (process == 0) {
        // The kernel sends this signal when the thread that forked the child ends, so a crash here
        // leaves no server behind.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(ends[1], STDOUT_FILENO);
        execl(program.c_str(), program.c_str(), "--listen", "127.0.0.1", "--port", "0", nullptr);
        _exit(EXIT_FAILURE);
    }
    // With this copy of the write end open, the destructor's read loop would never reach the end
    // of the output.
    close(ends[1]);
    output = fdopen(ends[0], "r");

    char line[256] = "";
    if (!std::fgets(line, sizeof line, output) || !std::strstr(line, "Listening on"))
        throw std::runtime_error(fmt::format("{} did not start. {}", program, line));
    port = static_cast<std::uint16_t>(std::atoi(std::strrchr(line, ':') + 1));
}

ServerProcess::~ServerProcess() {
    kill(process, SIGTERM);
    for (char line[256]; std::fgets(line, sizeof line, output);) std::fputs(line, stderr);
    std::fclose(output);
    int status = 0;
    if (waitpid(process, &status, 0) < 0 || status != 0) Log::Error("The server did not stop cleanly");
}

double ServerProcess::CpuSeconds() const {
    clockid_t clock;
    timespec used;
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0)
        throw std::runtime_error("cannot read the server's processor time");
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

double ServerProcess::PeakMebibytes() const {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    double kibibytes = 0;
    for (std::string word; status >> word;)
        if (word == "VmHWM:" && status >> kibibytes) return kibibytes / 1024;
    throw std::runtime_error("cannot read the server's memory");
}

} // namespace tolvenar
