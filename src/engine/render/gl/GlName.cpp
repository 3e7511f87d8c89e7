/*
 * Ties each OpenGL object to the context it was made in, by stamping it with the value of a
 * counter. Abandoning the context raises the counter, so older names stop being alive and their
 * destructors leave the driver alone.
 */
#include "engine/render/gl/GlName.h"

#include <GLES3/gl3.h>

#include <utility>

namespace engine {
namespace {
int currentContext = 1;
}

GlName::GlName(Kind kind) : m_kind(kind), m_context(currentContext) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &m_id); break;
        case Kind::Texture: glGenTextures(1, &m_id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &m_id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &m_id); break;
        case Kind::Program: m_id = glCreateProgram(); break;
    }
}

// The swap leaves `other` with the defaults, whose context 0 is not alive, so its destructor
// deletes nothing.
GlName::GlName(GlName&& other) noexcept { *this = std::move(other); }

// What this held passes to `other` and is deleted when that is destroyed.
GlName& GlName::operator=(GlName&& other) noexcept {
    std::swap(m_kind, other.m_kind);
    std::swap(m_id, other.m_id);
    std::swap(m_context, other.m_context);
    return *this;
}

GlName::~GlName() {
    if (!IsAlive()) return;
    switch (m_kind) {
        case Kind::Buffer: glDeleteBuffers(1, &m_id); break;
        case Kind::Texture: glDeleteTextures(1, &m_id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &m_id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &m_id); break;
        case Kind::Program: glDeleteProgram(m_id); break;
    }
}

bool GlName::IsAlive() const { return m_context == currentContext; }

void GlName::AbandonAll() { ++currentContext; }

}  // namespace engine
