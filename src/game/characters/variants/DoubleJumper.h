#pragma once

#include "game/characters/bixel/Bixel.h"

namespace tolvenar {

/// A Bixel that can jump once more each time it is in the air.
class DoubleJumper : public Bixel {
public:
    float jumpHeight = 5; // the second jump's impulse
    Ref<AudioSource> flip;

    bool canDoubleJump = true;

    static void DeclareCalls(Calls<DoubleJumper>& calls);

    void JumpMove() override;
    void OnFrame() override;

protected:
    virtual void ShowDoubleJump() = 0;
    /// Stops the fall, then pushes up.
    void Hop(float impulse) const;

private:
    void DoubleJump();
};

} // namespace tolvenar
