/*
 * Turns a shader and its variant bits into a linked program, then feeds it from draw calls.
 * Building joins the defines, the common source and the shader's own file into each stage, links
 * them and lists the active uniforms. At each draw, `Use` makes the program current and walks that
 * list: shared uniforms read the values passed in, the others look through the call, its material
 * and the globals. Numbers and matrices the program already holds are skipped, which relies on
 * nothing else setting its uniforms.
 */
#include "engine/render/gl/GpuProgram.h"

#include <GLES3/gl3.h>

#include <regex>

#include "engine/core/Errors.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/resources/Content.h"

namespace engine {
namespace {

constexpr const char* kCommonFile = "shaders/common.glsl";
constexpr int kSourceLineBase = 10000;  // tells a shader's own lines from the common ones in the driver's messages
constexpr int kLogLength = 4096;
const PropertyId kMainTex = "_MainTex";

// Bit n picks the nth variant, so 5 defines the first and the third. A name with a leading
// underscore gets HAS before it: _MainTex becomes HAS_MainTex.
std::string Defines(const Shader& shader, unsigned variant) {
    std::string lines;
    for (const std::string& name : shader.defines) lines += fmt::format("#define {}\n", name);
    for (size_t bit = 0; bit < shader.variants.size(); ++bit) {
        const std::string& name = shader.variants[bit].Name();
        if (variant >> bit & 1) lines += fmt::format("#define {}{}\n", name.starts_with('_') ? "HAS" : "", name);
    }
    return lines;
}

std::string Locate(const std::string& log, const std::string& file) {
    std::smatch found;
    if (!std::regex_search(log, found, std::regex(R"(\d[:(](\d+))"))) return file;
    const int line = std::stoi(found[1]);
    return line > kSourceLineBase ? fmt::format("{}:{}", file, line - kSourceLineBase)
                                  : fmt::format("{}:{}", kCommonFile, line);
}

void AttachStage(GLuint program, GLenum stage, const std::string& defines, const std::string& file) {
    const std::string source = fmt::format(
        "#version 300 es\n{}{}#line 1\n{}\n#line {}\n{}", stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "", defines,
        Content::ReadFile(kCommonFile), kSourceLineBase + 1, Content::ReadFile(file));
    const GLuint compiled = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(compiled, 1, &text, nullptr);
    glCompileShader(compiled);
    GLint succeeded = GL_FALSE;
    glGetShaderiv(compiled, GL_COMPILE_STATUS, &succeeded);
    char log[kLogLength] = "";
    glGetShaderInfoLog(compiled, sizeof(log), nullptr, log);
    glAttachShader(program, compiled);
    // Only marks the stage: the driver keeps it while it is attached, and frees it once it is
    // detached or the program is deleted, also when this throws.
    glDeleteShader(compiled);
    if (!succeeded) throw ContentError(fmt::format("{}: {}", Locate(log, file), log));
}

/// A linked program no longer needs its stages, and the driver frees each compiled stage once it is detached.
void DetachStages(GLuint program) {
    constexpr int kStages = 2;
    GLuint stages[kStages] = {};
    GLsizei count = 0;
    glGetAttachedShaders(program, kStages, &count, stages);
    for (GLsizei index = 0; index < count; ++index) glDetachShader(program, stages[index]);
}

// The call's overrides win over its material, and the globals answer last.
Vector4 NumbersFor(PropertyId id, const DrawCall& call) {
    const Vector4* value = call.overrides ? call.overrides->FindNumbers(id) : nullptr;
    if (!value) value = call.material->FindNumbers(id);
    return value ? *value : Shader::Globals().GetVector(id);
}

const Texture* TextureFor(PropertyId id, const DrawCall& call) {
    // The call's own texture stands in for _MainTex alone, ahead of overrides and material.
    if (call.texture && id == kMainTex) return call.texture;
    const Texture* texture = call.overrides ? call.overrides->FindTexture(id) : nullptr;
    if (!texture) texture = call.material->FindTexture(id);
    return texture ? texture : Shader::Globals().FindTexture(id);
}

void BindTexture(int unit, const Texture* texture) {
    if (!texture) texture = Texture::White().Get();
    // Chosen first, because `Bind` acts on whichever unit is active.
    glActiveTexture(GL_TEXTURE0 + unit);
    texture->Gpu().Bind(texture->wrap, texture->filter);
}

}  // namespace

GpuProgram::GpuProgram(const Shader& shader, unsigned variant) {
    const std::string file = "shaders/" + shader.source;
    const std::string defines = Defines(shader, variant);
    for (GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) AttachStage(m_program.Id(), stage, defines, file);
    glLinkProgram(m_program.Id());
    DetachStages(m_program.Id());
    GLint succeeded = GL_FALSE;
    glGetProgramiv(m_program.Id(), GL_LINK_STATUS, &succeeded);
    if (!succeeded) {
        char log[kLogLength] = "";
        glGetProgramInfoLog(m_program.Id(), sizeof(log), nullptr, log);
        // Throwing here still destroys `m_program`, which deletes the failed program.
        throw ContentError(fmt::format("{}: {}", file, log));
    }
    FindUniforms();
}

void GpuProgram::FindUniforms() {
    const GLuint program = m_program.Id();
    // The sampler units set below go to the program in use.
    glUseProgram(program);
    m_toWorld.location = glGetUniformLocation(program, "u_toWorld");
    m_worldToClip.location = glGetUniformLocation(program, "u_worldToClip");
    m_normalToWorld = glGetUniformLocation(program, "u_normalToWorld");

    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    int textureUnits = 0;
    for (GLint index = 0; index < count; ++index) {
        char name[128] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, sizeof(name), nullptr, &size, &type, name);
        // Matrices do not fit a Vector4; `SendMatrices` handles the three looked up above.
        if (type == GL_FLOAT_MAT3 || type == GL_FLOAT_MAT4) continue;
        // Linking sets uniforms to zero, as `sent` starts, so one whose first value is zero needs
        // no call.
        Uniform uniform{name, glGetUniformLocation(program, name), type, std::string_view(name).starts_with("u_")};
        if (type == GL_SAMPLER_2D) {
            // A sampler keeps its unit for the life of the program, so draws only have to bind
            // textures to it.
            uniform.textureUnit = textureUnits++;
            glUniform1i(uniform.location, uniform.textureUnit);
        }
        m_uniforms.push_back(uniform);
    }
}

// A variant is on when its property finds a texture, or numbers whose x is not zero. Bits run in
// the order that `Defines` reads them: the first and third of three give 1 + 4 = 5.
unsigned GpuProgram::VariantFor(const DrawCall& call) {
    unsigned variant = 0;
    unsigned bit = 1;
    for (PropertyId id : call.material->GetShader()->variants) {
        if (TextureFor(id, call) || NumbersFor(id, call).x != 0) variant |= bit;
        bit <<= 1;
    }
    return variant;
}

std::string GpuProgram::Signature(const Shader& shader, unsigned variant) {
    return Defines(shader, variant) + shader.source;
}

// The location is -1 when the linked program has no active a_normal, even if the source declares
// it.
bool GpuProgram::ReadsNormals() const { return glGetAttribLocation(m_program.Id(), "a_normal") >= 0; }

void GpuProgram::Use(const DrawCall& call, const ShaderValues& shared, const Matrix4& worldToClip) {
    glUseProgram(m_program.Id());
    SendMatrices(call.toWorld, worldToClip);
    for (Uniform& uniform : m_uniforms) {
        const PropertyId id = uniform.id;
        // Textures are bound at each use, since the units belong to the context and other programs
        // change them; numbers stay with the program.
        if (uniform.type == GL_SAMPLER_2D) {
            BindTexture(uniform.textureUnit, uniform.isShared ? shared.FindTexture(id) : TextureFor(id, call));
        } else {
            Send(uniform, uniform.isShared ? shared.GetVector(id) : NumbersFor(id, call));
        }
    }
}

// Stores the new matrix while comparing the old. `sent` starts empty, so the first matrix counts
// as a change.
bool GpuProgram::MatrixUniform::ChangesTo(const Matrix4& matrix) { return std::exchange(sent, matrix) != matrix; }

void GpuProgram::SendMatrices(const Matrix4& toWorld, const Matrix4& worldToClip) {
    if (m_worldToClip.ChangesTo(worldToClip)) {
        glUniformMatrix4fv(m_worldToClip.location, 1, GL_FALSE, &worldToClip[0].x);
    }
    if (!m_toWorld.ChangesTo(toWorld)) return;
    glUniformMatrix4fv(m_toWorld.location, 1, GL_FALSE, &toWorld[0].x);
    // The inverse transpose keeps normals at right angles to stretched surfaces: a scale of (2, 1,
    // 1) scales normals by (0.5, 1, 1). It depends on `toWorld` alone, hence the early return
    // above.
    const glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(toWorld)));
    glUniformMatrix3fv(m_normalToWorld, 1, GL_FALSE, &normalToWorld[0].x);
}

void GpuProgram::Send(Uniform& uniform, Vector4 value) {
    // Compares all four components, even where the uniform takes fewer.
    if (std::exchange(uniform.sent, value) == value) return;
    switch (uniform.type) {
        case GL_FLOAT: glUniform1fv(uniform.location, 1, &value.x); break;
        case GL_FLOAT_VEC2: glUniform2fv(uniform.location, 1, &value.x); break;
        case GL_FLOAT_VEC3: glUniform3fv(uniform.location, 1, &value.x); break;
        case GL_FLOAT_VEC4: glUniform4fv(uniform.location, 1, &value.x); break;
        default: glUniform1i(uniform.location, ToInt(value.x)); break;
    }
}

}  // namespace engine
