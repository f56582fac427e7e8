#include "engine/platform/Machine.h"

#include "engine/input/Input.h"
#include "engine/platform/Cursor.h"
#include "engine/platform/Screen.h"

#include <malloc.h>
#include <sys/mman.h>

#include <fstream>
#include <sstream>

namespace tolvenar {
namespace {

/// A software rasteriser frees and takes back megabytes every frame. Handing them to the system each time trebles the
/// cost of a triangle. All threads share one heap, or each would keep its own leftovers from loading. This comes before
/// the window, whose drawing threads would otherwise each take a heap of their own.
void KeepFreedMemory() {
    constexpr int mebibyte = 1 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_TRIM_THRESHOLD, 96 * mebibyte);
    mallopt(M_MMAP_THRESHOLD, 4 * mebibyte);
}

} // namespace

std::size_t Machine::ReleaseUnchangedCodePages() {
    // The list of ranges alone is cheap to read; the figures per range would cost tens of milliseconds.
    std::ifstream report("/proc/self/maps");
    std::size_t released = 0;
    for (std::string line; std::getline(report, line);) {
        std::istringstream fields(line);
        std::string range, permissions, offset, device, inode, path;
        fields >> range >> permissions >> offset >> device >> inode >> path;
        // Code from a file is never written to, unlike the tables that the loader fixes up, which are not executable.
        const auto dash = range.find('-');
        if (permissions != "r-xp" || !path.starts_with('/') || dash == std::string::npos) continue;
        const std::uintptr_t start = std::stoull(range.substr(0, dash), nullptr, 16);
        const std::uintptr_t end = std::stoull(range.substr(dash + 1), nullptr, 16);
        if (madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED) == 0) released += end - start;
    }
    return released;
}

Machine::Machine(const std::optional<WindowOptions>& windowOptions) {
    Input::Reset();
    Screen::Reset();
    Cursor::Unlock();
    if (!windowOptions) return;
    KeepFreedMemory();
    window.emplace(*windowOptions);
}

} // namespace tolvenar
