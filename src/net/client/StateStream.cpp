/*
 * Writes or reads a view's state through one set of Sync calls, so reader and writer must make the
 * same calls in the same order. A value first spends a bit in Flag: whether a number is other than
 * zero, what a bool is, whether a rotation is upright. Where more is needed, bytes follow. Eight
 * such bits share a byte, which stands in the stream ahead of the data of the values it describes.
 */
#include "net/client/StateStream.h"

#include "net/protocol/Wire.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace tolvenar {
namespace {

constexpr float stepsPerUnit = 32; // so that any place on a map takes two bytes a coordinate
constexpr float largestNumber = 1e6f;

// A rotation is sent as its three smallest parts, ten bits each, and the place of the largest, which follows from them.
constexpr int partBits = 10;
constexpr int partMiddle = (1 << (partBits - 1)) - 1;
// A part that is not the largest is at most 1/sqrt(2) in size, so it comes to -511 to 511 steps,
// and adding partMiddle makes that 0 to 1022, which fits ten bits.
constexpr float stepsPerPart = partMiddle * std::numbers::sqrt2_v<float>;

std::uint32_t Pack(Quat rotation) {
    const Quat unit = std::isfinite(Dot(rotation, rotation)) ? rotation.Normalized() : Quat::identity;
    const std::array parts{unit.x, unit.y, unit.z, unit.w};
    const auto largest = std::ranges::max_element(parts, {}, [](float part) { return std::abs(part); });
    auto packed = static_cast<std::uint32_t>(largest - parts.begin());
    for (const float& part : parts) {
        if (&part == &*largest) continue;
        // Negating all four parts leaves the rotation as it is, so the signs are turned to make
        // the largest positive, and Unpack can take the positive root.
        const long steps = std::lround((*largest < 0 ? -part : part) * stepsPerPart);
        packed = packed << partBits | static_cast<std::uint32_t>(steps + partMiddle);
    }
    return packed;
}

Quat Unpack(std::uint32_t packed) {
    const int largest = static_cast<int>(packed >> 3 * partBits);
    std::array<float, 4> parts{};
    float squares = 0;
    for (int at = 3; at >= 0; --at) {
        if (at == largest) continue;
        parts[at] = static_cast<float>(static_cast<int>(packed % (1u << partBits)) - partMiddle) / stepsPerPart;
        squares += parts[at] * parts[at];
        packed >>= partBits;
    }
    // Rounding can bring the squares above 1, and the root of a negative number would be NaN.
    parts[largest] = std::sqrt(std::max(0.f, 1 - squares));
    return Quat{parts[0], parts[1], parts[2], parts[3]}.Normalized();
}

float Bounded(float value) { return std::isnan(value) ? 0 : std::clamp(value, -largestNumber, largestNumber); }

// A rotation about the vertical alone, as most are, is sent as its heading in two bytes.
constexpr float stepsPerDegree = 65536 / 360.f;

bool IsUpright(Quat rotation) {
    constexpr float slightest = 0.0005f;
    return std::abs(rotation.x) < slightest && std::abs(rotation.z) < slightest &&
           std::isfinite(rotation.y + rotation.w);
}

} // namespace

bool StateStream::Flag(bool value) {
    if (flagsUsed == flagsInAByte) {
        flagsUsed = 0;
        if (out) {
            flagsAt = out->Size();
            // The byte goes out as zero, and SetBit fills it in later, when data may already stand
            // behind it.
            out->Byte(0);
        } else {
            flags = in->Byte();
        }
    }
    const int bit = flagsUsed++;
    if (!out) return (flags >> bit & 1) != 0;
    if (value) out->SetBit(flagsAt, bit);
    return value;
}

void StateStream::Sync(int& value) {
    const bool follows = Flag(value != 0);
    if (in)
        value = follows ? in->Signed() : 0;
    else if (follows)
        out->Signed(value);
}

void StateStream::Sync(bool& value) { value = Flag(value); }

void StateStream::Sync(float& value) {
    // 2.5 goes as 80 steps, and what rounds to 0 costs one bit. The bound of 1e6 makes 32 million
    // steps, well inside an int.
    int steps = static_cast<int>(std::lround(Bounded(value) * stepsPerUnit));
    Sync(steps);
    if (in) value = Bounded(static_cast<float>(steps) / stepsPerUnit);
}

void StateStream::Sync(Vec3& value) {
    Sync(value.x);
    Sync(value.y);
    Sync(value.z);
}

void StateStream::Sync(Quat& value) {
    if (!Flag(IsUpright(value))) {
        if (out)
            out->Fixed32(Pack(value));
        else
            value = Unpack(in->Fixed32());
    } else if (out) {
        // A yaw of -90 degrees gives -16384 steps, whose low sixteen bits are 49152, read back as
        // 270 degrees: the same heading.
        const long heading = std::lround(2 * Degrees(std::atan2(value.y, value.w)) * stepsPerDegree);
        out->Byte(static_cast<std::uint8_t>(heading));
        out->Byte(static_cast<std::uint8_t>(heading >> 8));
    } else {
        // Read in a statement of its own, as C++ does not fix which operand of an "or" of bits is
        // evaluated first.
        const int low = in->Byte();
        value = Quat::Yaw(static_cast<float>(low | in->Byte() << 8) / stepsPerDegree);
    }
}

} // namespace tolvenar
