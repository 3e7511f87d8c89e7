#pragma once

namespace engine {

/// Owns one OpenGL object. One that outlives its context is no longer alive, and is not deleted again.
class GlName {
public:
    enum class Kind { Buffer, Texture, Framebuffer, Renderbuffer, Program };

    GlName() = default;
    explicit GlName(Kind kind);
    GlName(GlName&& other) noexcept;
    GlName& operator=(GlName&& other) noexcept;
    ~GlName();

    unsigned Id() const { return m_id; }
    bool IsAlive() const;

    /// Called when the context goes, taking all objects with it.
    static void AbandonAll();

private:
    Kind m_kind = Kind::Buffer;
    unsigned m_id = 0;
    int m_context = 0;
};

}  // namespace engine
