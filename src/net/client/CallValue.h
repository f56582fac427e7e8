/*
 * Carries an argument of a network call as a type tag beside one field for each kind of value. The
 * constructors choose the tag from what the sender passes, and TypeOf chooses it from what a
 * handler's parameter asks for, so the two can be compared before a call is made. As then reads
 * the field for the handler's type.
 */
#pragma once

#include "engine/core/List.h"
#include "engine/math/Quat.h"
#include "net/client/Player.h"

#include <type_traits>

namespace tolvenar {

/// One argument of a network call. Enumerations travel as ints and doubles as floats; nothing else is converted, so
/// a handler that takes a float must be sent 5.f rather than 5.
struct CallValue {
    // Starts at 1, so the empty value that closes the type list in Calls.h equals none of these.
    enum class Type : unsigned char { Int = 1, Bool, Float, Text, Vector, Rotation, IntList, Player };

    Type type;
    int integer = 0; ///< also a bool
    float real = 0;
    Vec3 vector;
    Quat rotation;
    std::string text;
    List<int> integers;
    Player player;

    // Out of line, as hundreds of files would compile them otherwise.
    CallValue(int value);
    CallValue(bool value);
    CallValue(float value);
    CallValue(double value);
    CallValue(const char* value);
    CallValue(std::string_view value);
    CallValue(const std::string& value);
    CallValue(Vec3 value);
    CallValue(Quat value);
    CallValue(const std::vector<int>& value);
    CallValue(const Player& value);
    template <class Enum>
        requires std::is_enum_v<Enum>
    CallValue(Enum value) : CallValue(static_cast<int>(value)) {}
    CallValue(const void*) = delete; // would pass for a bool
    CallValue(const CallValue&);
    CallValue& operator=(const CallValue&);
    ~CallValue();

    // Matches exact types, so const and references must be stripped first, as Signature does. A
    // handler that takes a double does not compile, though a double may be sent, as it arrives as
    // a float.
    template <class T>
    static constexpr Type TypeOf() {
        if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>)
            return Type::Int;
        else if constexpr (std::is_same_v<T, bool>)
            return Type::Bool;
        else if constexpr (std::is_same_v<T, float>)
            return Type::Float;
        else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>)
            return Type::Text;
        else if constexpr (std::is_same_v<T, Vec3>)
            return Type::Vector;
        else if constexpr (std::is_same_v<T, Quat>)
            return Type::Rotation;
        else if constexpr (std::is_same_v<T, List<int>> || std::is_same_v<T, std::vector<int>>)
            return Type::IntList;
        else if constexpr (std::is_same_v<T, Player>)
            return Type::Player;
        else
            static_assert(sizeof(T) == 0, "a network call cannot carry this type");
    }

    // Does not look at the tag: the caller must have matched the types, as CallTable::Find does,
    // or it gets the default of an unused field. Text, lists and players come back as references
    // into this value, because of the parentheses round them, and last no longer than it does; the
    // rest are copies.
    template <class T>
    decltype(auto) As() const {
        constexpr Type wanted = TypeOf<T>();
        // An enumeration is cast back from its int without a range check, so a handler may see a
        // number that names no enumerator.
        if constexpr (wanted == Type::Int || wanted == Type::Bool)
            return static_cast<T>(integer);
        else if constexpr (wanted == Type::Float)
            return real;
        else if constexpr (wanted == Type::Text)
            return (text);
        else if constexpr (wanted == Type::Vector)
            return vector;
        else if constexpr (wanted == Type::Rotation)
            return rotation;
        else if constexpr (wanted == Type::IntList)
            return (integers);
        else
            return (player);
    }
};

} // namespace tolvenar
