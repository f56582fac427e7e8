/*
 * Builds call arguments: a constructor that takes a value sets the type tag and the one field that
 * goes with it. Doubles and C strings pass through the float and text forms and so carry those
 * tags.
 */
#include "net/client/CallValue.h"

namespace tolvenar {

CallValue::CallValue(int value) : type(Type::Int), integer(value) {}
CallValue::CallValue(bool value) : type(Type::Bool), integer(value) {}
CallValue::CallValue(float value) : type(Type::Float), real(value) {}
CallValue::CallValue(double value) : CallValue(static_cast<float>(value)) {}
// The pointer must be non-null and zero-terminated, since string_view measures the length.
CallValue::CallValue(const char* value) : CallValue(std::string_view(value)) {}
CallValue::CallValue(std::string_view value) : type(Type::Text), text(value) {}
CallValue::CallValue(const std::string& value) : CallValue(std::string_view(value)) {}
CallValue::CallValue(Vec3 value) : type(Type::Vector), vector(value) {}
CallValue::CallValue(Quat value) : type(Type::Rotation), rotation(value) {}
CallValue::CallValue(const std::vector<int>& value) : type(Type::IntList), integers(value) {}
CallValue::CallValue(const Player& value) : type(Type::Player), player(value) {}
CallValue::CallValue(const CallValue&) = default;
CallValue& CallValue::operator=(const CallValue&) = default;
CallValue::~CallValue() = default;

} // namespace tolvenar
