/*
 * Looks properties up by a linear search and merges sets of changes into them. The constructors
 * take entries as given, apart from cleaning a text value; keys are checked in `Apply`.
 */
#include "net/protocol/Properties.h"

#include "net/protocol/Limits.h"
#include "net/protocol/PlainText.h"
#include "net/protocol/Wire.h"

#include <algorithm>

namespace tolvenar {

Property::Property(std::string_view key) : key(key) {}

Property::Property(std::string_view key, int number) : key(key), kind(Kind::Int), number(number) {}

Property::Property(std::string_view key, std::string_view text)
    : key(key), kind(Kind::Text), text(PlainText(text, limits::propertyText)) {}

Properties::Properties(std::initializer_list<Property> entries) : entries(entries) {}

Properties::Properties(std::vector<Property> entries) : entries(std::move(entries)) {}

int Properties::GetInt(std::string_view key, int fallback) const {
    const Property* property = Find(key);
    return property && property->kind == Property::Kind::Int ? property->number : fallback;
}

std::string Properties::GetText(std::string_view key) const {
    const Property* property = Find(key);
    return property ? property->text : std::string();
}

const Property* Properties::Find(std::string_view key) const {
    const auto found = std::ranges::find(entries, key, &Property::key);
    return found == entries.end() ? nullptr : &*found;
}

// Works on a copy that replaces `entries` only at the end, so a throw leaves them untouched. A
// changed key moves to the back: {K: 1} applied to {K: 0, team} gives {team, K: 1}, and equality
// heeds that order.
void Properties::Apply(const Properties& changes) {
    std::vector<Property> result = entries;
    for (const Property& change : changes.entries) {
        if (!IsPlainText(change.key, limits::propertyKey))
            throw ProtocolError("a property key is not short plain text");
        std::erase_if(result, [&](const Property& entry) { return entry.key == change.key; });
        if (change.kind != Property::Kind::Absent) result.push_back(change);
    }
    // Counted after the removals, so a full set can swap one key for another; the changes
    // themselves are held to the same limit.
    if (std::max(result.size(), changes.entries.size()) > limits::properties)
        throw ProtocolError("too many properties");
    entries = std::move(result);
}

} // namespace tolvenar
