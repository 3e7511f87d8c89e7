#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/ShaderValues.h"
#include "engine/render/gl/GlName.h"

namespace engine {

class Shader;
struct DrawCall;

/// One variant of a shader, compiled. It remembers what its uniforms hold and sends only what changes.
class GpuProgram {
public:
    /// Bit n of `variant` stands for the shader's nth variant. Throws, naming file and line, when it does not compile.
    GpuProgram(const Shader& shader, unsigned variant);

    static unsigned VariantFor(const DrawCall& call);
    /// Equal for variants that compile to the same program.
    static std::string Signature(const Shader& shader, unsigned variant);

    bool ReadsNormals() const;

    /// Makes it current, with each uniform from the call or else from `shared`.
    void Use(const DrawCall& call, const ShaderValues& shared, const Matrix4& worldToClip);

private:
    struct Uniform {
        PropertyId id;
        int location;
        unsigned type;
        bool isShared;  // named u_...: it never comes from a material
        int textureUnit = 0;
        Vector4 sent{0};
    };

    struct MatrixUniform {
        int location = -1;
        std::optional<Matrix4> sent;

        bool ChangesTo(const Matrix4& matrix);
    };

    void FindUniforms();
    void SendMatrices(const Matrix4& toWorld, const Matrix4& worldToClip);
    static void Send(Uniform& uniform, Vector4 value);

    GlName m_program{GlName::Kind::Program};
    std::vector<Uniform> m_uniforms;
    MatrixUniform m_toWorld;
    MatrixUniform m_worldToClip;
    int m_normalToWorld = -1;
};

}  // namespace engine
