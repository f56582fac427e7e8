#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace tolvenar {

/// For work on the side, started early for a frame that will want it: the calling thread, and those it starts, then
/// take only the cores that the frames and the rasteriser leave free.
void YieldToFrames();

/// Runs `work(i)` for every i below `count` on all cores, and returns when all are done. For loading and for rare
/// bursts, such as the glyphs of a new text, not for what every frame does.
void InParallel(std::size_t count, const auto& work) {
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t i = next++; i < count; i = next++) work(i);
    };
    std::vector<std::future<void>> workers;
    while (workers.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency()))
        workers.push_back(std::async(std::launch::async, drain));
    drain();
    for (auto& worker : workers) worker.get();
}

} // namespace tolvenar
