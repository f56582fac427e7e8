/*
 * Turns a call's key and typed arguments into bytes and back. Encode puts the key in four bytes,
 * then a type byte and a value for each argument; Decode reads the same layout until the bytes run
 * out, so Write and Read must change together. A list carries its length first, and a player
 * travels as an id that is looked up in the roster.
 */
#include "net/client/detail/CallPayload.h"

#include "net/client/detail/RoomRoster.h"

#include <climits>

namespace tolvenar {
namespace {

using Type = CallValue::Type;

constexpr std::size_t mostArguments = 32;
/// Squaring a coordinate must stay finite.
constexpr float largestCoordinate = 1e9f;

float Coordinate(float value) {
    // Written as a negation so that NaN, which fails such a comparison, is turned down too.
    if (!(std::abs(value) <= largestCoordinate)) throw ProtocolError("a coordinate is not finite, or absurd");
    return value;
}

void WriteCoordinates(WireWriter& out, std::initializer_list<float> values) {
    for (const float value : values) out.Float(Coordinate(value));
}

void Write(WireWriter& out, const CallValue& value) {
    out.Byte(static_cast<std::uint8_t>(value.type));
    switch (value.type) {
    case Type::Int: return out.Signed(value.integer);
    case Type::Bool: return out.Byte(value.integer != 0);
    case Type::Float:
        if (!std::isfinite(value.real)) throw ProtocolError("a number is not finite");
        return out.Float(value.real);
    case Type::Text: return out.Text(value.text);
    case Type::Vector: return WriteCoordinates(out, {value.vector.x, value.vector.y, value.vector.z});
    case Type::Rotation:
        return WriteCoordinates(out, {value.rotation.x, value.rotation.y, value.rotation.z, value.rotation.w});
    case Type::IntList:
        out.Unsigned(value.integers.size());
        for (const int item : value.integers) out.Signed(item);
        return;
    case Type::Player: return out.Unsigned(static_cast<unsigned>(value.player.Id()));
    }
}

CallValue Read(WireReader& in, const RoomRoster& roster) {
    const auto coordinate = [&] { return Coordinate(in.Float()); };
    switch (static_cast<Type>(in.Byte())) {
    case Type::Int: return in.Signed();
    case Type::Bool: return in.Bool();
    case Type::Float: return in.Float();
    case Type::Text: return in.Text(limits::callPayload);
    // Braces evaluate their parts from left to right, so the coordinates are read in the order
    // written; a call with parentheses would not promise that.
    case Type::Vector: return Vec3{coordinate(), coordinate(), coordinate()};
    case Type::Rotation: return Quat{coordinate(), coordinate(), coordinate(), coordinate()}.Normalized();
    case Type::IntList: {
        // An item takes at least one byte, so the bytes left bound the count, and a short payload
        // cannot ask for a huge list.
        std::vector<int> items(in.Unsigned(in.Remaining()));
        for (int& item : items) item = in.Signed();
        return items;
    }
    case Type::Player: return roster.FindOrDeparted(static_cast<int>(in.Unsigned(INT_MAX)));
    }
    throw ProtocolError("an argument is of no known type");
}

} // namespace

Bytes CallPayload::Encode(std::uint32_t key, std::span<const CallValue> arguments) {
    constexpr std::size_t usualSize = 64;
    Bytes bytes;
    bytes.reserve(usualSize);
    WireWriter out(bytes);
    out.Fixed32(key);
    for (const CallValue& argument : arguments) Write(out, argument);
    if (bytes.size() > limits::callPayload || arguments.size() > mostArguments) throw ProtocolError("it is too long");
    return bytes;
}

CallPayload CallPayload::Decode(ByteView bytes, const RoomRoster& roster) {
    WireReader in(bytes);
    CallPayload payload{in.Fixed32()};
    // A 33rd argument stays unread, and ExpectEnd then turns down the whole payload.
    while (in.Remaining() > 0 && payload.arguments.size() < mostArguments)
        payload.arguments.push_back(Read(in, roster));
    in.ExpectEnd();
    return payload;
}

} // namespace tolvenar
