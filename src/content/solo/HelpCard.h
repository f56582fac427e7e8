#pragma once

#include "engine/scene/SceneObject.h"

namespace tolvenar {

/// One control that a lesson introduces. The card names what it is bound to on the device in use.
struct ControlHint {
    /// A button, or the vertical axis of moving or looking.
    const char* action;
    const char* does;
};

struct Help {
    const char* title;
    const char* text;
    List<ControlHint> controls;
};

/// A canvas for the cards that shows only while the HUD does.
void MakeHelpCanvas(SceneObject& canvas);
/// A card at the top of the screen for step `number` of `count`, hidden at first.
SceneObject& AddHelpCard(SceneObject& canvas, const Help& help, int number, int count);
/// An arrow at the side of the screen that shows which way to turn while `goal`, or a bot, is out of view.
void AddWayHint(SceneObject& card, SceneObject& goal);
/// Large words at the top of the screen, hidden at first.
SceneObject& AddAnnouncement(SceneObject& canvas, const std::string& title, const std::string& text);

} // namespace tolvenar
