/*
 * Keeps the state and its mark in step; Submit alone notifies listeners, SetOn stays silent.
 */
#include "engine/ui/Toggle.h"

namespace tolvenar {

void Toggle::SetOn(bool value) {
    on = value;
    if (mark) mark->SetActive(on);
}

void Toggle::Submit() {
    if (on && radio) return;
    SetOn(!on);
    onUsed.Invoke();
    onChanged.Invoke(on);
}

} // namespace tolvenar
