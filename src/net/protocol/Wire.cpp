/*
 * Turns numbers, text and byte runs into a compact byte string and back. The writer appends to a
 * vector the caller owns; the reader takes from the front of a view, and every read ends in `Raw`,
 * whose length check guards them all. No types are written, so values must be read in the order
 * they were written.
 */
#include "net/protocol/Wire.h"

#include <bit>
#include <cmath>

namespace tolvenar {
namespace {

constexpr std::uint8_t moreFollows = 0x80;

} // namespace

void WireWriter::Unsigned(std::uint64_t value) {
    // The flag overwrites bit 7, which the next byte carries again: 300 goes out as 0xAC, 0x02.
    for (; value >= moreFollows; value >>= 7) Byte(static_cast<std::uint8_t>(value) | moreFollows);
    Byte(static_cast<std::uint8_t>(value));
}

void WireWriter::Signed(std::int32_t value) {
    // The right shift gives all ones for a negative value, so -3 becomes 5 and 3 becomes 6.
    Unsigned((static_cast<std::uint32_t>(value) << 1) ^ static_cast<std::uint32_t>(value >> 31));
}

void WireWriter::Fixed32(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(value >> shift));
}

void WireWriter::Float(float value) { Fixed32(std::bit_cast<std::uint32_t>(value)); }

void WireWriter::Raw(ByteView data) { bytes.insert(bytes.end(), data.begin(), data.end()); }

void WireWriter::Blob(ByteView data) {
    Unsigned(data.size());
    Raw(data);
}

void WireWriter::Text(std::string_view text) {
    Blob({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

std::uint8_t WireReader::Byte() { return Raw(1)[0]; }

bool WireReader::Bool() { return Unsigned(1) != 0; }

std::uint64_t WireReader::Unsigned(std::uint64_t most) {
    std::uint64_t value = 0;
    // Ten bytes at most, enough for 64 bits.
    for (int shift = 0; shift < 64; shift += 7) {
        const std::uint8_t byte = Byte();
        value |= static_cast<std::uint64_t>(byte & ~moreFollows) << shift;
        if (byte & moreFollows) continue;
        if (value > most) throw ProtocolError("a size or number is out of range");
        return value;
    }
    throw ProtocolError("a number never ends");
}

std::int32_t WireReader::Signed() {
    const auto zigzag = static_cast<std::uint32_t>(Unsigned(UINT32_MAX));
    // Bit 0 holds the sign: 5 gives 2 ^ -1, which is -3.
    return static_cast<std::int32_t>(zigzag >> 1) ^ -static_cast<std::int32_t>(zigzag & 1);
}

std::uint32_t WireReader::Fixed32() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= static_cast<std::uint32_t>(Byte()) << shift;
    return value;
}

float WireReader::Float() {
    const float value = std::bit_cast<float>(Fixed32());
    if (!std::isfinite(value)) throw ProtocolError("a number is not finite");
    return value;
}

ByteView WireReader::Raw(std::size_t size) {
    // Checked before `rest` moves, so a failed call consumes nothing. The result points into the
    // caller's buffer and must not outlive it.
    if (size > rest.size()) throw ProtocolError("a message is cut short");
    const ByteView data = rest.first(size);
    rest = rest.subspan(size);
    return data;
}

ByteView WireReader::Blob(std::size_t most) { return Raw(Unsigned(most)); }

std::string WireReader::Text(std::size_t most) {
    const ByteView data = Blob(most);
    // A copy, so unlike a blob it outlives the buffer.
    return {data.begin(), data.end()};
}

void WireReader::ExpectEnd() const {
    if (!rest.empty()) throw ProtocolError("a message has bytes left over");
}

} // namespace tolvenar
