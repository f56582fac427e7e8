/*
 * Keeps a class's network calls and finds the one that fits an incoming key and its arguments.
 * Declare files each call under the hash of its name, and Find compares type tags, so overloads
 * share a key. One map of names serves the tables of all classes, for messages and to notice
 * clashes.
 */
#include "net/client/Calls.h"

#include <algorithm>
#include <map>

namespace tolvenar {
namespace {

// Built on first use, so it is ready whenever the first table is. It holds views, so declared
// names must outlive it, as literals do.
std::map<std::uint32_t, std::string_view>& DeclaredNames() {
    static std::map<std::uint32_t, std::string_view> names;
    return names;
}

} // namespace

const CallDeclaration* CallTable::Find(std::uint32_t key, std::span<const CallValue> arguments) const {
    const CallDeclaration* ignoring = nullptr;
    for (const auto& [entryKey, declaration] : entries) {
        if (entryKey != key) continue;
        // Remembered but not returned yet, since a fitting handler further on takes precedence.
        if (!declaration.invoke)
            ignoring = &declaration;
        else if (std::ranges::equal(declaration.parameters, arguments, {}, {}, &CallValue::type))
            return &declaration;
    }
    return ignoring;
}

List<CallDeclaration> CallTable::Declarations() const {
    List<CallDeclaration> all;
    for (const Entry& entry : entries) all.Add(entry.declaration);
    return all;
}

std::uint32_t CallTable::KeyOf(std::string_view name) {
    std::uint32_t hash = 2166136261u; // FNV-1a
    // Read as unsigned, so bytes above 127 hash alike on every platform; the product wraps at 32
    // bits.
    for (const unsigned char letter : name) hash = (hash ^ letter) * 16777619u;
    return hash;
}

std::string CallTable::NameOf(std::uint32_t key) {
    const auto found = DeclaredNames().find(key);
    return found == DeclaredNames().end() ? fmt::format("#{:08x}", key) : std::string(found->second);
}

void CallTable::Declare(const CallDeclaration& declaration) {
    const std::uint32_t key = KeyOf(declaration.name);
    const std::string_view first = DeclaredNames().try_emplace(key, declaration.name).first->second;
    if (first != declaration.name)
        Log::Error("The network calls \"{}\" and \"{}\" have the same key: rename one", first, declaration.name);
    // Drops an inherited entry before adding the subclass's own, as Find returns the first that
    // fits.
    std::erase_if(entries, [&](const Entry& entry) {
        return entry.key == key && std::ranges::equal(entry.declaration.parameters, declaration.parameters);
    });
    entries.push_back({key, declaration});
}

void CallTable::DeclareAllOf(const CallTable& base) {
    for (const Entry& entry : base.entries) Declare(entry.declaration);
}

} // namespace tolvenar
