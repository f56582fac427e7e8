#pragma once

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/render/gl/GpuObject.h"

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace tolvenar {

/// A program from assets/shaders. The sources have no version or precision lines, and may `#include "view.glsl"`.
class Shader {
public:
    /// Where the uniform blocks of these names are bound.
    enum Block : unsigned { View, Lighting };

    /// Makes NAME.vert with NAME.frag current, compiling them on first use. `defines` are names, parted by spaces.
    /// Throws when they do not compile.
    static Shader& Use(std::string_view name, std::string_view defines = {}) { return Use(name, name, defines); }
    static Shader& Use(std::string_view vertex, std::string_view fragment, std::string_view defines);

    // Of the current program. A uniform that it lacks is ignored.
    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, std::uint32_t value) { Set(uniform, std::span(&value, 1)); }
    void Set(std::string_view uniform, std::span<const std::uint32_t> values);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, Vec2 value);
    void Set(std::string_view uniform, Vec3 value);
    void Set(std::string_view uniform, Color value);
    void Set(std::string_view uniform, std::span<const Color> values);
    void Set(std::string_view uniform, const Mat4& value);

private:
    Shader(std::string_view vertex, std::string_view fragment, std::string_view defines);
    int Locate(std::string_view uniform);

    GpuObject program{GpuObject::Kind::Program};
    std::map<std::string, int, std::less<>> locations;
};

/// Any four numbers travel to a shader as a colour.
constexpr Color Packed(Vec3 xyz, float w = 0) { return {xyz.x, xyz.y, xyz.z, w}; }

} // namespace tolvenar
