#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tolvenar {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// A peer broke the protocol. The text is ours, never the peer's, so it is safe to log.
class ProtocolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Appends values to a byte string.
class WireWriter {
public:
    explicit WireWriter(Bytes& bytes) : bytes(bytes) {}

    void Byte(std::uint8_t value) { bytes.push_back(value); }
    /// Seven bits a byte, lowest first.
    void Unsigned(std::uint64_t value);
    /// Zigzag coded, so that small negative numbers stay short.
    void Signed(std::int32_t value);
    void Fixed32(std::uint32_t value);
    void Float(float value);
    void Raw(ByteView data);
    /// The length, then the data.
    void Blob(ByteView data);
    void Text(std::string_view text);

    std::size_t Size() const { return bytes.size(); }
    /// Sets a bit of a byte that has been written already.
    void SetBit(std::size_t at, int bit) { bytes[at] |= static_cast<std::uint8_t>(1 << bit); }

private:
    Bytes& bytes;
};

/// Reads what a WireWriter wrote. Throws ProtocolError rather than read past the end or exceed a bound.
class WireReader {
public:
    explicit WireReader(ByteView bytes) : rest(bytes) {}

    std::uint8_t Byte();
    bool Bool();
    std::uint64_t Unsigned(std::uint64_t most = UINT64_MAX);
    std::int32_t Signed();
    std::uint32_t Fixed32();
    /// Always finite.
    float Float();
    ByteView Raw(std::size_t size);
    ByteView Blob(std::size_t most);
    std::string Text(std::size_t most);

    std::size_t Remaining() const { return rest.size(); }
    void ExpectEnd() const;

private:
    ByteView rest;
};

} // namespace tolvenar
