#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

/// Leads the player through one side's steps. Each is an object with an objective, active only in its turn.
class Tutorial : public Component {
public:
    /// Absent outside the tutorial's scene.
    static inline Ref<Tutorial> instance;

    Ref<SceneObject> welcomeText, completeText;
    /// The steps of each side, and the help that shows with each.
    List<Ref<SceneObject>> objectives, mobileHelpTexts;
    List<Ref<SceneObject>> santaObjectives, santaMobileHelpTexts;

    /// Finishes the running step, of whichever side.
    void CompleteObjective();
    int CurrentObjective() const { return currentObjective; }

    void OnCreate() override { instance = this; }
    void OnStart() override;

private:
    Routine StartTutorial();
    void ShowStep(bool shown) const;
    void EndTutorial();
    Routine PromptSantaTutorial();

    bool forSanta = false;
    int currentObjective = 0;
};

} // namespace tolvenar
