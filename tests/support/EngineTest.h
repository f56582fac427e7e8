#pragma once

#include "engine/Engine.h"
#include "support/SteppedTest.h"

namespace tolvenar {

/// A bare, windowless engine.
class EngineTest : public SteppedTest {
protected:
    void StepOnce() override { engine.Step(frameLength); }

    Engine engine;
};

} // namespace tolvenar
