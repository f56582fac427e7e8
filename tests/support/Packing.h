/*
 * Flattens a value into a string and rebuilds it, recursing through pairs and containers down to
 * plain bytes. Writer and reader pick their branch by the same tests in the same order, and the
 * bytes don't name their type, so both sides must use the same one.
 */
#pragma once

#include <cstring>
#include <string>
#include <type_traits>

/// Values as bytes, between two processes of one program: plain data, strings, pairs, and containers of those.
namespace tolvenar::packing {

template <class T>
void Append(std::string& bytes, const T& value) {
    // A pointer passes here too, as a bare address.
    if constexpr (std::is_trivially_copyable_v<T>) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    } else if constexpr (requires { value.second; }) {
        Append(bytes, value.first);
        Append(bytes, value.second);
    } else {
        // The count goes first: on a 64-bit build "ab" becomes 8 bytes holding 2, then the 2
        // characters.
        Append(bytes, value.size());
        for (const auto& item : value) Append(bytes, item);
    }
}

template <class T>
void Take(std::string_view& bytes, T& value) {
    if constexpr (std::is_trivially_copyable_v<T>) {
        std::memcpy(&value, bytes.data(), sizeof value);
        bytes.remove_prefix(sizeof value);
    } else if constexpr (requires { value.second; }) {
        Take(bytes, value.first);
        Take(bytes, value.second);
    } else {
        std::size_t size = 0;
        Take(bytes, size);
        value.resize(size);
        for (auto& item : value) Take(bytes, item);
    }
}

std::string Pack(const auto& value) {
    std::string bytes;
    Append(bytes, value);
    return bytes;
}

template <class T>
T Unpack(std::string_view bytes) {
    T value{};
    Take(bytes, value);
    return value;
}

} // namespace tolvenar::packing
