/*
 * Subscribes each outline to the select and deselect events of the control that shares its object.
 */
#include "game/screens/widgets/ButtonOutline.h"

#include "engine/ui/Selectable.h"

namespace tolvenar {

void ActivateButtonOutline::ActivateImage(bool shown) const {
    const auto myButton = object.Get<Selectable>();
    // Hiding works whatever state the control is in; only showing depends on IsUsable, asked at
    // the moment of the call.
    if (image && myButton) image->SetActive(shown && myButton->IsUsable());
}

void EditOutliners::OnCreate() {
    for (const auto& outline : object.GetAllInChildren<ActivateButtonOutline>(Search::All)) {
        const auto trigger = outline->object.Get<EventTrigger>();
        if (!trigger) continue;
        trigger->onSelect.Add([outline] { outline->ActivateImage(true); });
        trigger->onDeselect.Add([outline] { outline->ActivateImage(false); });
    }
}

} // namespace tolvenar
