#pragma once

#include "engine/scene/Component.h"
#include "net/client/CallValue.h"

#include <span>

namespace tolvenar {

/// Who may send a call. The master counts as the owner of the views that belong to the room.
enum class From { Anyone, Owner, Master, OwnerOrMaster };

/// The sender of a call, and its standing when the call was sent.
struct CallSender {
    Player player;
    bool isMaster = false;
    bool isOwner = false;
};

/// One network call of a class.
struct CallDeclaration {
    using Method = void (Component::*)(); ///< stands for a method of any signature
    using Invoker = void (*)(Component&, Method, const CallValue*);
    using Rule = bool (Component::*)(const CallSender&) const;

    std::string_view name;
    std::span<const CallValue::Type> parameters;
    Method method = nullptr;
    Invoker invoke = nullptr; ///< null for an ignored call
    From from = From::Anyone;
    Rule rule = nullptr;
    Method whenRefused = nullptr; ///< takes the arguments of a call that `from` turns down; the call counts as refused
};

/// The calls of one class, with those that it inherits.
class CallTable {
public:
    /// The declaration that takes these arguments, or ignores the name; null when there is none.
    const CallDeclaration* Find(std::uint32_t key, std::span<const CallValue> arguments) const;
    List<CallDeclaration> Declarations() const;

    /// A name travels as this hash, so nothing has to be agreed on beforehand, not even with a late joiner.
    static std::uint32_t KeyOf(std::string_view name);
    /// For messages: the name, if any class has declared it.
    static std::string NameOf(std::uint32_t key);

protected:
    /// Replaces an earlier declaration with the same name and parameters.
    void Declare(const CallDeclaration& declaration);
    void DeclareAllOf(const CallTable& base);

    /// Instantiated once for each signature, whatever the class.
    template <class Result, class... Parameters>
    struct Signature {
        using Method = Result (Component::*)(Parameters...);
        static constexpr CallValue::Type types[] = {CallValue::TypeOf<std::remove_cvref_t<Parameters>>()..., {}};

        static CallDeclaration Of(std::string_view name, Method method, From from, CallDeclaration::Rule rule,
                                  Method whenRefused = nullptr) {
            const auto erase = [](Method typed) { return __builtin_bit_cast(CallDeclaration::Method, typed); };
            return {name, {types, sizeof...(Parameters)}, erase(method), &Invoke, from, rule, erase(whenRefused)};
        }
        static void Invoke(Component& target, CallDeclaration::Method erased, const CallValue* arguments) {
            Unpack(target, __builtin_bit_cast(Method, erased), arguments, std::index_sequence_for<Parameters...>());
        }
        template <std::size_t... at>
        static void Unpack(Component& target, Method method, [[maybe_unused]] const CallValue* arguments,
                           std::index_sequence<at...>) {
            if constexpr (std::is_same_v<Result, Routine>)
                target.Start((target.*method)(arguments[at].template As<std::remove_cvref_t<Parameters>>()...));
            else
                (target.*method)(arguments[at].template As<std::remove_cvref_t<Parameters>>()...);
        }
    };

private:
    struct Entry {
        std::uint32_t key;
        CallDeclaration declaration;
    };
    std::vector<Entry> entries;
};

/// What a component's `static void DeclareCalls(Calls<Bell>& calls)` fills in. A subclass without one takes its
/// base's calls; one with its own starts with `calls.Inherit<Base>()`. Virtual handlers reach their overrides.
template <class T>
class Calls : public CallTable {
public:
    /// `name` is a literal. A handler that returns a Routine is started on its component.
    template <class Result, class Class, class... Parameters>
    void Add(std::string_view name, Result (Class::*handler)(Parameters...), From from) {
        using Typed = Signature<Result, Parameters...>;
        static_assert(std::is_base_of_v<Class, T>);
        Declare(Typed::Of(name, static_cast<typename Typed::Method>(handler), from, nullptr));
    }
    /// With a second handler for the calls that `from` turns down, which are refused all the same: for a sender who
    /// lost a race that the service's order has settled, and may have to hear what became of it.
    template <class Result, class Class, class... Parameters>
    void Add(std::string_view name, Result (Class::*handler)(Parameters...), From from,
             Result (Class::*whenRefused)(Parameters...)) {
        using Typed = Signature<Result, Parameters...>;
        static_assert(std::is_base_of_v<Class, T>);
        Declare(Typed::Of(name, static_cast<typename Typed::Method>(handler), from, nullptr,
                          static_cast<typename Typed::Method>(whenRefused)));
    }
    /// With a rule of the class's own. One that depends on the arguments belongs in the handler: see Network::Sender.
    template <class Result, class Class, class... Parameters>
    void Add(std::string_view name, Result (Class::*handler)(Parameters...),
             bool (T::*accepts)(const CallSender&) const) {
        using Typed = Signature<Result, Parameters...>;
        static_assert(std::is_base_of_v<Class, T>);
        Declare(Typed::Of(name, static_cast<typename Typed::Method>(handler), From::Anyone,
                          static_cast<CallDeclaration::Rule>(accepts)));
    }

    /// Calls of that name that no handler takes are no error on this object.
    void Ignore(std::string_view name) { Declare({.name = name}); }

    template <class Base>
    void Inherit() {
        static_assert(std::is_base_of_v<Base, T>);
        DeclareAllOf(*CallsDeclaredBy(&Base::DeclareCalls));
    }
};

template <class... Parameters>
struct OverloadPicker {
    template <class Result, class Class>
    constexpr auto operator()(Result (Class::*method)(Parameters...)) const {
        return method;
    }
};

/// Picks one of several methods of a name: `calls.Add("Ring", Overload<int, int>(&Bell::Ring), From::Owner)`.
template <class... Parameters>
inline constexpr OverloadPicker<Parameters...> Overload;

/// Builds a class's table on first use; `SceneObject::Add` asks for it.
template <class T>
const CallTable* CallsDeclaredBy(void (*declare)(Calls<T>&)) {
    static Calls<T> calls;
    [[maybe_unused]] static const bool declared = (declare(calls), true);
    return &calls;
}

} // namespace tolvenar
