#include "net/client/StateStream.h"

#include "net/protocol/Wire.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace tolvenar {
namespace {

constexpr float stepsPerUnit = 128;
constexpr float largestNumber = 1e6f;

// A rotation is sent as its three smallest parts, ten bits each, and the place of the largest, which follows from them.
constexpr int partBits = 10;
constexpr int partMiddle = (1 << (partBits - 1)) - 1;
constexpr float stepsPerPart = partMiddle * std::numbers::sqrt2_v<float>;

std::uint32_t Pack(Quat rotation) {
    const Quat unit = std::isfinite(Dot(rotation, rotation)) ? rotation.Normalized() : Quat::identity;
    const std::array parts{unit.x, unit.y, unit.z, unit.w};
    const auto largest = std::ranges::max_element(parts, {}, [](float part) { return std::abs(part); });
    auto packed = static_cast<std::uint32_t>(largest - parts.begin());
    for (const float& part : parts) {
        if (&part == &*largest) continue;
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
    parts[largest] = std::sqrt(std::max(0.f, 1 - squares));
    return Quat{parts[0], parts[1], parts[2], parts[3]}.Normalized();
}

float Bounded(float value) { return std::isnan(value) ? 0 : std::clamp(value, -largestNumber, largestNumber); }

} // namespace

void StateStream::Sync(int& value) {
    if (out)
        out->Signed(value);
    else
        value = in->Signed();
}

void StateStream::Sync(bool& value) {
    if (out)
        out->Byte(value);
    else
        value = in->Bool();
}

void StateStream::Sync(float& value) {
    if (out)
        out->Signed(static_cast<std::int32_t>(std::lround(Bounded(value) * stepsPerUnit)));
    else
        value = Bounded(static_cast<float>(in->Signed()) / stepsPerUnit);
}

void StateStream::Sync(Vec3& value) {
    Sync(value.x);
    Sync(value.y);
    Sync(value.z);
}

void StateStream::Sync(Quat& value) {
    if (out)
        out->Fixed32(Pack(value));
    else
        value = Unpack(in->Fixed32());
}

} // namespace tolvenar
