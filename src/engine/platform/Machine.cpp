#include "engine/platform/Machine.h"

#include "engine/input/Input.h"
#include "engine/platform/Cursor.h"
#include "engine/platform/Screen.h"

namespace tolvenar {

Machine::Machine(const std::optional<WindowOptions>& windowOptions) {
    Input::Reset();
    Screen::Reset();
    Cursor::Unlock();
    if (windowOptions) window.emplace(*windowOptions);
}

} // namespace tolvenar
