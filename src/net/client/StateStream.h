#pragma once

#include "engine/math/Quat.h"

#include <cstddef>
#include <cstdint>

namespace tolvenar {

class WireReader;
class WireWriter;

/// A view's continuous state, written by its owner and read by everyone else in the same order. One function does both:
///
///     void OnSerializeState(StateStream& stream) { stream.Sync(object.Position(), targetPosition); }
///
/// Numbers arrive to the nearest 1/32, rotations within a quarter of a degree. A state may be skipped or read again.
class StateStream {
public:
    explicit StateStream(WireWriter& out) : out(&out) {}
    explicit StateStream(WireReader& in) : in(&in) {}

    bool IsWriting() const { return out != nullptr; }

    /// The owner sends `current`; everyone else receives it in `target`.
    template <class T>
    void Sync(T current, T& target) {
        Sync(IsWriting() ? current : target);
    }

    /// Sends the value on the owner, and overwrites it elsewhere.
    void Sync(int& value);
    void Sync(bool& value);
    void Sync(float& value);
    void Sync(Vec3& value);
    void Sync(Quat& value);

private:
    static constexpr int flagsInAByte = 8;

    /// One bit, which mostly says whether a value follows at all. Sends `value` and returns it, or returns what came.
    bool Flag(bool value);

    WireWriter* out = nullptr;
    WireReader* in = nullptr;
    int flagsUsed = flagsInAByte; // of the current byte of flags
    std::size_t flagsAt = 0;      // where the writer has put that byte
    std::uint8_t flags = 0;       // what the reader has found in it
};

} // namespace tolvenar
