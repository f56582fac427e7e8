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

/// One range of /proc/self/smaps.
struct Mapping {
    std::uintptr_t start = 0, end = 0;
    bool fromFile = false, readOnly = false, privateCopy = false;
    bool changed = false; // some page was copied on writing, or relocated

    bool Releasable() const { return fromFile && readOnly && privateCopy && !changed; }
};

} // namespace

std::size_t Machine::ReleaseUnchangedFilePages() {
    std::ifstream report("/proc/self/smaps");
    std::size_t released = 0;
    Mapping mapping;
    const auto release = [&] {
        const auto length = mapping.end - mapping.start;
        if (mapping.Releasable() && madvise(reinterpret_cast<void*>(mapping.start), length, MADV_DONTNEED) == 0)
            released += length;
    };
    for (std::string line; std::getline(report, line);) {
        std::istringstream fields(line);
        std::string first, second;
        fields >> first >> second;
        if (first.ends_with(':')) { // a figure of the range above
            if ((first == "Anonymous:" || first == "Private_Dirty:" || first == "Shared_Dirty:") && second != "0")
                mapping.changed = true;
            continue;
        }
        release();
        std::string offset, device, inode, path;
        fields >> offset >> device >> inode >> path;
        const auto dash = first.find('-');
        if (dash == std::string::npos || second.size() != 4) {
            mapping = {};
            continue;
        }
        mapping = {.start = std::stoull(first.substr(0, dash), nullptr, 16),
                   .end = std::stoull(first.substr(dash + 1), nullptr, 16),
                   .fromFile = path.starts_with('/'),
                   .readOnly = second[1] == '-',
                   .privateCopy = second[3] == 'p'};
    }
    release();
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
