#include "engine/platform/Machine.h"

#include "engine/input/Input.h"
#include "engine/platform/Cursor.h"
#include "engine/platform/Screen.h"

#include <malloc.h>

namespace tolvenar {
namespace {

/// A software rasteriser frees and takes back megabytes every frame. Handing them to the system each time trebles the
/// cost of a triangle. All threads share one heap, or each would keep its own leftovers from loading. This comes before
/// the window, whose drawing threads would otherwise each take a heap of their own.
void KeepFreedMemory() {
    constexpr int mebibyte = 1 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_TRIM_THRESHOLD, 96 * mebibyte);
    // Blocks from a mebibyte up, such as pictures, buffers and sounds, get pages of their own that go back when freed.
    // In the heap, those of loading left holes that the frames of a match could not fill, some 30 MiB of them.
    mallopt(M_MMAP_THRESHOLD, mebibyte);
}

} // namespace

DrawingHeap::DrawingHeap(bool drawing) {
    if (drawing) KeepFreedMemory();
}

Machine::Machine(const std::optional<WindowOptions>& windowOptions) {
    Input::Reset();
    Screen::Reset();
    Cursor::Unlock();
    if (windowOptions) window.emplace(*windowOptions);
}

} // namespace tolvenar
