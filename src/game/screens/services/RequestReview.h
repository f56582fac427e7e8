#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

/// Asks for a review, once: the first time that its panel shows after a finished match.
class RequestReview : public Component {
public:
    /// How long the player must leave mouse, keys, gamepad and screen alone before the question comes up, so that it
    /// never lands under a click that was on its way to the page.
    float stillTime = 1; // seconds
    Ref<SceneObject> reviewPrompt;

    void ShowReviewPrompt() const { reviewPrompt->SetActive(true); }
    static void SetClickedYes();

    void OnEnable() override;

private:
    Routine AskOnceStill();
};

/// Keeps the menu's character display away while the question shows.
class ReviewPrompt : public Component {
public:
    Ref<SceneObject> bixelDisplay;

    void OnFrame() override { SetAllActive({bixelDisplay}, false); }
    void OnDisable() override { SetAllActive({bixelDisplay}, true); }
};

} // namespace tolvenar
