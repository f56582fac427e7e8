/*
 * Small settings widgets that show a current choice and change it by button. The list switches
 * share one stepping routine and differ only in how they show an option; the number switch and the
 * stored on/off option stand apart.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tolvenar {

/// The stored "On" or "Off" of the decals.
class EditPlayerPrefOption : public Component {
public:
    Ref<Text> text;
    std::string PlayerPrefToEdit;
    std::string mobileDefault = "Off";

    void Toggle();

    void OnCreate() override;

private:
    void Use(const std::string& value);
};

/// Steps through a list of options.
template <class Option>
class UiSwitch : public Component {
public:
    bool loop = false;
    List<Option> options;
    int curId = 0;

    void Increase() { Step(1); }
    void Decrease() { Step(-1); }

    void OnStart() override { Show(options[curId]); }

private:
    virtual void Show(const Option& option) = 0;

    void Step(int by) {
        // Adding Count keeps the sum from going negative: one back from 0 in a list of 4 gives (0
        // - 1 + 4) % 4 = 3. Without loop, a step past either end changes nothing. The list must
        // not be empty.
        if (loop || options.HasIndex(curId + by)) curId = (curId + by + options.Count()) % options.Count();
        Show(options[curId]);
    }
};

class ImageUiSwitch : public UiSwitch<Picture> {
public:
    Ref<Image> i;

private:
    void Show(const Picture& option) override { i->picture = option; }
};

class TextUiSwitch : public UiSwitch<std::string> {
public:
    Ref<Text> t;

private:
    void Show(const std::string& option) override { t->text = option; }
};

/// Steps a number that stays above 0.
class IntUiSwitch : public Component {
public:
    Ref<Text> t;
    int increment = 1;
    int startAmount = 200; // the current value

    void Increase() { t->SetNumber(startAmount += increment); }
    // A step that would reach 0 is refused: with an increment of 50, 100 goes to 50 and 50 stays.
    void Decrease() { t->SetNumber(increment < startAmount ? startAmount -= increment : startAmount); }
};

} // namespace tolvenar
