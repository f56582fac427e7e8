#pragma once

#include "engine/Engine.h"
#include "engine/scene/Component.h"

#include <gtest/gtest.h>

namespace tolvenar {

/// A bare, windowless engine on a stepped clock. An error in the log that the test did not expect fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr float frameTime = 1 / 60.f;

    void TearDown() override { EXPECT_EQ(Log::ErrorCount() - errorsBefore, expectedErrors) << "errors logged"; }

    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(frameTime);
    }
    void RunFor(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / frameTime))); }

    int errorsBefore = Log::ErrorCount();
    int expectedErrors = 0;
    Engine engine;
};

inline void PrintTo(const Vec3& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }

/// For `EXPECT_TRUE(IsNear(a, b))`.
inline testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not within " << tolerance << " of "
                                       << testing::PrintToString(expected);
}

} // namespace tolvenar
