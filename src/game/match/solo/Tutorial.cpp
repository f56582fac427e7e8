/*
 * Leads the player through one side's steps, one active at a time. The first follows the welcome
 * text; from then on the running step's objective calls CompleteObjective, which shows the next
 * step or, after the last, ends the tutorial. currentObjective indexes steps and help texts alike,
 * so each step needs a help text at the same index.
 */
#include "game/match/solo/Tutorial.h"

#include "game/characters/Character.h"
#include "game/match/GameManager.h"
#include "game/match/Match.h"
#include "game/match/input/MouseLook.h"

namespace tolvenar {
namespace {

constexpr float readingTime = 3; // seconds

// Throws unless the local player is among the living characters.
Character& Learner() {
    for (const Ref<Character>& character : Match::Get().LivingCharacters())
        if (character->IsLocalHuman()) return *character;
    throw std::logic_error("nobody plays the tutorial");
}

} // namespace

void Tutorial::OnStart() {
    forSanta = GameManager::instance->tutorialType == "Santa";
    Start(StartTutorial());
}

Routine Tutorial::StartTutorial() {
    welcomeText->SetActive(true);
    co_await Seconds(readingTime);
    welcomeText->SetActive(false);
    ShowStep(true);
}

void Tutorial::ShowStep(bool shown) const {
    (forSanta ? santaObjectives : objectives)[currentObjective]->SetActive(shown);
    (forSanta ? santaMobileHelpTexts : mobileHelpTexts)[currentObjective]->SetActive(shown);
}

void Tutorial::CompleteObjective() {
    // Hides the old step while currentObjective still points at it. With four steps, the call that
    // raises it from 3 to 4 ends the tutorial.
    ShowStep(false);
    if (++currentObjective == (forSanta ? santaObjectives : objectives).Count()) return EndTutorial();
    ShowStep(true);
}

void Tutorial::EndTutorial() {
    completeText->SetActive(true);
    if (forSanta) {
        Learner().mouseL->SetEnabled(false);
        GameManager::instance->CompleteSantaTutorial();
    } else {
        Start(PromptSantaTutorial());
    }
}

Routine Tutorial::PromptSantaTutorial() {
    co_await Seconds(readingTime);
    if (!GameManager::instance->inGame) co_return; // the player has left meanwhile
    GameManager::instance->inGame = false;
    Learner().FreezeForEndScreen();
    GameManager::instance->CompleteBixelTutorial();
}

} // namespace tolvenar
