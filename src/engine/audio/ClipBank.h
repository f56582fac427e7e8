#pragma once

#include "engine/audio/AudioClip.h"

#include <future>
#include <map>

namespace tolvenar {

/// The sound device's copies of the clips. They are synthesised and handed over in the background, so no frame waits
/// for one.
class ClipBank {
public:
    ClipBank() = default;
    ClipBank(const ClipBank&) = delete;
    ~ClipBank();

    /// The clip's buffer, or 0 while it is still being made. The first call orders it.
    unsigned Buffer(const AudioClip& clip);
    /// Takes in what is finished and starts on the next orders.
    void Update();
    /// Waits until every order is done.
    void Finish();

private:
    using Buffers = std::map<const AudioClip*, unsigned>;

    /// One background job at a time, over all that was ordered when it began.
    struct Queue {
        std::vector<const AudioClip*> waiting;
        std::future<Buffers> job;
    };

    void Advance(Queue& queue);
    void DropOldTune();

    Buffers buffers;
    std::vector<const AudioClip*> tunes; // the one last asked for comes last
    Queue effects, music;                // apart, so that a click never waits behind a tune
};

} // namespace tolvenar
