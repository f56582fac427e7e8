#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

/// A component that is in `T::Live()` while it is enabled on an active object, so that the renderer or a portal can go
/// through all of its kind at once. Joining and leaving are all that it costs.
template <class T>
class Enlisted : public Component {
public:
    /// In no particular order.
    static const std::vector<T*>& Live() { return all; }

    void OnEnable() override {
        place = all.size();
        all.push_back(static_cast<T*>(this));
    }
    void OnDisable() override {
        static_cast<Enlisted*>(all.back())->place = place;
        all[place] = all.back();
        all.pop_back();
    }

private:
    static inline std::vector<T*> all;
    std::size_t place = 0;
};

} // namespace tolvenar
