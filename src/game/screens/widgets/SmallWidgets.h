#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace tolvenar {

class Animator;
class AudioSource;
class Button;
class Canvas;
class Text;

/// Cycles its object's text through none to three trailing dots.
class Dots : public Component {
public:
    void OnFrame() override;

private:
    int dots = 0;
    float timer = 0; // seconds
};

/// A slideshow of groups of objects. It ends for good when its own object is hidden.
class AdShot : public Component {
public:
    struct Ad {
        List<Ref<SceneObject>> toActivate;
    };

    List<Ad> ads;
    float timeInterval = 5; // seconds

    void OnStart() override { Start(Cycle()); }

private:
    Routine Cycle();

    int curAd = 0;
};

/// For a button that opens a web page.
class LoadUrl : public Component {
public:
    static void OpenSpecificURl(std::string_view toOpen);
};

/// Gives the system's pointer the game's own picture.
class CursorChanger : public Component {
public:
    Picture cursor;

    void OnStart() override;
};

/// Shows the local player's name each time it appears.
class SetToPlayerName : public Component {
public:
    Ref<Text> toSet;

    void OnEnable() override;
};

/// Tells the player, once its page is in sight, of a settings file that was damaged or could not be written; once
/// each.
class TellStorageTrouble : public Component {
public:
    /// How long the page must have been on screen, with nothing loading, so that the line is not lost to a load.
    float settleTime = 1; // seconds

    void OnEnable() override { inSight = 0; }
    void OnFrame() override;

private:
    float inSight = 0;
};

/// A button that works once: it clears its canvas away and sets an animation going.
class play_anim_on_ui_button : public Component {
public:
    Ref<Button> button;
    Ref<AudioSource> sound;
    Ref<Animator> ani;
    Ref<Canvas> yourcanvas;

    void Press();

    void OnStart() override;
};

} // namespace tolvenar
