#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace tolvenar {

class Wave;

/// 16-bit samples, with the channels interleaved. They are kept in the memory of the first channel's floats, which
/// is just as large, so that a long tune is not held three times over while it is made.
class Samples {
public:
    explicit Samples(std::size_t count = 0) : storage((count + 1) / 2), count(count) {}
    Samples(std::vector<float> storage, std::size_t count) : storage(std::move(storage)), count(count) {}

    [[nodiscard]] const void* Data() const { return storage.data(); }
    [[nodiscard]] std::size_t Bytes() const { return count * sizeof(std::int16_t); }
    /// A copy, to look at.
    [[nodiscard]] std::vector<std::int16_t> Copy() const;
    /// Hands the samples to `take` in order, in pieces of at most `pieceBytes`, and lets the memory of each piece go
    /// once it has been taken, so that a long sound is never held twice while it is copied. What was handed over
    /// reads as silence afterwards.
    void HandOver(std::size_t pieceBytes, const std::function<void(std::span<const std::byte> piece)>& take);

private:
    std::vector<float> storage;
    std::size_t count;
};

/// A sound as a recipe. Clips are constants, known by their address; one is synthesised only once a sound device
/// wants it, away from the main thread, so a recipe touches nothing but its wave.
struct AudioClip {
    enum class Kind {
        Effect, ///< plays once
        Loop,   ///< joins up with itself
        Music,  ///< a loop in stereo, with a hall round it
    };

    float length = 0; // seconds
    /// Every clip is brought to one loudness and then scaled by this.
    float level = 1;
    /// Fills a silent wave of `length`.
    void (*recipe)(Wave&) = nullptr;
    Kind kind = Kind::Effect;

    [[nodiscard]] int Channels() const { return kind == Kind::Music ? 2 : 1; }
    [[nodiscard]] Samples Synthesise() const;
};

} // namespace tolvenar
