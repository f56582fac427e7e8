#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

/// What a control tells its listeners. Assigning a function replaces all earlier ones.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiEvent& operator=(Listener listener) {
        listeners = {std::move(listener)};
        return *this;
    }
    void Add(Listener listener) { listeners.push_back(std::move(listener)); }
    void Clear() { listeners.clear(); }
    void Invoke(Args... args) const {
        for (const auto copy = listeners; const Listener& listener : copy) listener(args...); // they may rebind
    }

private:
    std::vector<Listener> listeners;
};

/// The mouse or one finger, in screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position, delta;
};

/// A component that hears the pointer over its object's rectangle, and the selection of that object. Whatever is
/// drawn topmost gets the pointer; images and texts alone let it through.
class UiHandler : public Component {
public:
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the press ends.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The press ended where it began.
    virtual void OnPointerClick() {}
    /// Without this, a drag goes to the scroll list around the object, if any.
    virtual bool TakesDrags() const { return false; }
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

/// Hands an object's pointer and selection events to listeners.
class EventTrigger : public UiHandler {
public:
    UiEvent<> onEnter, onExit, onDown, onUp, onSelect, onDeselect;

    void OnPointerEnter() override { onEnter.Invoke(); }
    void OnPointerExit() override { onExit.Invoke(); }
    void OnPointerDown(const PointerEvent&) override { onDown.Invoke(); }
    void OnPointerUp(const PointerEvent&) override { onUp.Invoke(); }
    void OnSelect() override { onSelect.Invoke(); }
    void OnDeselect() override { onDeselect.Invoke(); }
};

} // namespace tolvenar
