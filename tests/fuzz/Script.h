#pragma once

#include "net/protocol/Wire.h"

#include <algorithm>

namespace tolvenar {

/// A fuzzer's input, read as a list of things to do. It gives zeroes once it has run out.
class Script {
public:
    explicit Script(ByteView bytes) : rest(bytes) {}

    bool IsOver() const { return rest.empty(); }
    int Choose(int choices) { return IsOver() ? 0 : Take(1)[0] % choices; }
    Bytes Message() { return Take(static_cast<std::size_t>(Choose(256))); }

private:
    Bytes Take(std::size_t size) {
        const ByteView taken = rest.first(std::min(size, rest.size()));
        rest = rest.subspan(taken.size());
        return {taken.begin(), taken.end()}; // a copy, so that the sanitizer sees a read past its end
    }

    ByteView rest;
};

} // namespace tolvenar
