/*
 * Builds shader programs from source files and sets their uniforms. Use looks a program up by its
 * file names and defines; on a miss the constructor expands the includes, compiles both stages,
 * links them and binds the uniform blocks. Programs then stay in a cache until their context goes.
 * The Set methods write to whichever program is current, so they must follow Use of the same
 * shader, with no other program made current in between.
 */
#include "engine/render/gl/Shader.h"

#include "engine/core/Assets.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

namespace tolvenar {
namespace {

constexpr std::string_view preamble = "#version 300 es\n"
                                      "precision highp float;\n"
                                      "precision highp int;\n"
                                      "precision highp sampler2D;\n"
                                      "precision highp sampler3D;\n"
                                      "precision highp sampler2DShadow;\n";

// Each directive, from its hash to the closing quote, gives way to the text of the named file,
// already expanded by the recursion. Nothing remembers what was included: a file named twice is
// inserted twice, and one that includes itself would recurse without end.
std::string ReadWithIncludes(const std::string& file) {
    constexpr std::string_view directive = "#include \"";
    std::string source(Assets::Read("shaders/" + file));
    for (std::size_t at = 0; (at = source.find(directive)) != std::string::npos;) {
        const std::size_t start = at + directive.size(), end = source.find('"', start);
        source.replace(at, end + 1 - at, ReadWithIncludes(source.substr(start, end - start)));
    }
    return source;
}

void Attach(GLuint program, GLenum stage, const std::string& file, std::string_view defines) {
    // The version line has to come first in the source, so the defines follow the preamble.
    std::string source(preamble);
    std::istringstream names{std::string(defines)};
    for (std::string name; names >> name;) source += "#define " + name + "\n";
    // Restarting the line count makes the compiler's messages match the file's own lines, up to
    // its first include; the lines below that are shifted by the inserted text.
    source += "#line 1\n" + ReadWithIncludes(file);

    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // it lives on with the program
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    std::array<char, 1024> reason{};
    glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
    // When this leaves the constructor, the `program` member is already complete, so its
    // destructor still deletes the program and the shaders attached to it.
    throw std::runtime_error(fmt::format("the shader {} does not compile: {}", file, reason.data()));
}

} // namespace

Shader::Shader(std::string_view vertex, std::string_view fragment, std::string_view defines) {
    const GLuint name = program.Name();
    Attach(name, GL_VERTEX_SHADER, fmt::format("{}.vert", vertex), defines);
    Attach(name, GL_FRAGMENT_SHADER, fmt::format("{}.frag", fragment), defines);
    glLinkProgram(name);
    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> reason{};
        glGetProgramInfoLog(name, reason.size(), nullptr, reason.data());
        throw std::runtime_error(fmt::format("the shader {} does not link: {}", fragment, reason.data()));
    }
    // This language version cannot state a block's binding in the source, so it is set here, once
    // linking has given the blocks their indices. A program without one of the blocks skips it.
    for (const auto& [block, binding] : {std::pair{"View", View}, {"Lighting", Lighting}}) {
        const GLuint index = glGetUniformBlockIndex(name, block);
        if (index != GL_INVALID_INDEX) glUniformBlockBinding(name, index, binding);
    }
}

Shader& Shader::Use(std::string_view vertex, std::string_view fragment, std::string_view defines) {
    static std::unordered_map<std::string, std::unique_ptr<Shader>> compiled;
    // The key is the plain text, so the same defines in another order make a second program. If
    // compiling throws, the entry stays null and the next call tries again.
    auto& shader = compiled[fmt::format("{} {} {}", vertex, fragment, defines)];
    // A stale program is replaced by one of the current context, and its cached uniform locations
    // go with it.
    if (!shader || shader->program.IsStale()) shader.reset(new Shader(vertex, fragment, defines));
    glUseProgram(shader->program.Name());
    return *shader;
}

int Shader::Locate(std::string_view uniform) {
    // Locations are fixed once a program is linked, so OpenGL is asked once for each name. A
    // missing uniform is remembered as -1, which the glUniform calls ignore.
    if (const auto known = locations.find(uniform); known != locations.end()) return known->second;
    const std::string name(uniform);
    return locations[name] = glGetUniformLocation(program.Name(), name.c_str());
}

void Shader::Set(std::string_view uniform, int value) { glUniform1i(Locate(uniform), value); }

void Shader::Set(std::string_view uniform, std::span<const std::uint32_t> values) {
    glUniform1uiv(Locate(uniform), static_cast<GLsizei>(values.size()), values.data());
}

void Shader::Set(std::string_view uniform, float value) { glUniform1f(Locate(uniform), value); }

void Shader::Set(std::string_view uniform, Vec2 value) { glUniform2f(Locate(uniform), value.x, value.y); }

void Shader::Set(std::string_view uniform, Vec3 value) { glUniform3f(Locate(uniform), value.x, value.y, value.z); }

void Shader::Set(std::string_view uniform, Color value) { Set(uniform, {&value, 1}); }

void Shader::Set(std::string_view uniform, std::span<const Color> values) {
    // The pointer to the first `r` is read as four floats for each colour, so Color must stay four
    // floats in a row without padding. An empty span has no front to point at.
    if (!values.empty()) glUniform4fv(Locate(uniform), static_cast<GLsizei>(values.size()), &values.front().r);
}

void Shader::Set(std::string_view uniform, const Mat4& value) {
    // Nothing is transposed, so `cells` has to hold the matrix column by column.
    glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, value.cells.data());
}

} // namespace tolvenar
