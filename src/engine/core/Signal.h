#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace tolvenar {

/// Keeps a listener connected for as long as it is held.
using Subscription = std::shared_ptr<void>;

/// An event with any number of listeners, called in the order in which they connected.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    [[nodiscard]] Subscription Connect(Listener listener) {
        if (emitting == 0) std::erase_if(listeners, [](const auto& old) { return old.expired(); });
        auto held = std::make_shared<Listener>(std::move(listener));
        listeners.push_back(held);
        return held;
    }

    /// Listeners may connect and disconnect meanwhile; new ones hear only later events.
    void Emit(Args... args) {
        struct Depth {
            int& depth;
            ~Depth() { --depth; }
        } const depth{++emitting};
        for (std::size_t i = 0, count = listeners.size(); i < count; ++i)
            if (const auto listener = listeners[i].lock()) (*listener)(args...);
    }

private:
    std::vector<std::weak_ptr<Listener>> listeners;
    int emitting = 0;
};

} // namespace tolvenar
