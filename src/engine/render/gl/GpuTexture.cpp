#include "engine/render/gl/GpuTexture.h"

#include <GLES3/gl3.h>
// after the core names, which it uses
#include <GLES2/gl2ext.h>

#include <array>
#include <sstream>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/Timeline.h"

namespace engine {
namespace {

constexpr int kSamples = 4;  // what every OpenGL ES 3 driver offers
constexpr int kRowsClearedAtOnce = 64;
constexpr size_t kMostBytesPasted = size_t{8} << 20;

GLenum LayoutOf(const Bitmap& pixels) { return pixels.format == PixelFormat::Rgba ? GL_RGBA : GL_RED; }

bool DriverOffers(std::string_view extension) {
    const auto* names = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    std::istringstream words(names ? names : "");
    for (std::string word; words >> word;) {
        if (word == extension) return true;
    }
    return false;
}

// Its pixels are left to ClearToTransparent.
void Store(Vector2Int size, bool blueFirst) {
    const GLenum layout = blueFirst ? GL_BGRA_EXT : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, blueFirst ? GL_BGRA_EXT : GL_RGBA8, size.x, size.y, 0, layout, GL_UNSIGNED_BYTE,
                 nullptr);
}

/// Clears the colour of the bound framebuffer, leaving the settings of the clears and draws after it as they were. A
/// software driver clears on its own threads, where a transparent picture of the whole size made in main memory and
/// handed over cost the frame that made a target of 1920 x 1080 some 6 ms of the game's thread.
void ClearToTransparent() {
    std::array<GLfloat, 4> colour{};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, colour.data());
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(colour[0], colour[1], colour[2], colour[3]);
    if (scissored) glEnable(GL_SCISSOR_TEST);
}

GlName AttachBuffer(GLenum attachment, GLenum format, Vector2Int size, int samples) {
    GlName buffer(GlName::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    return buffer;
}

GlName BindNewFramebuffer() {
    GlName framebuffer(GlName::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    return framebuffer;
}

}  // namespace

GpuTexture::GpuTexture(const Bitmap& pixels) : m_size(pixels.width, pixels.height), m_madeFrame(Time::FrameCount()) {
    glBindTexture(GL_TEXTURE_2D, m_texture.Id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, pixels.format == PixelFormat::Rgba ? GL_RGBA8 : GL_R8, m_size.x, m_size.y, 0,
                 LayoutOf(pixels), GL_UNSIGNED_BYTE, pixels.bytes.data());
}

// Cleared a band at a time, so that main memory never holds a picture of the whole size beside the driver's.
GpuTexture::GpuTexture(Vector2Int size) : GpuTexture(size, kRowsClearedAtOnce, nullptr) {}

GpuTexture::GpuTexture(Vector2Int size, Unfilled) : m_size(size), m_madeFrame(Time::FrameCount()) {
    glBindTexture(GL_TEXTURE_2D, m_texture.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_size.x, m_size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

GpuTexture::GpuTexture(Vector2Int size, int rowsABand, const std::function<void(Bitmap&, int)>& fill)
    : GpuTexture(size, Unfilled{}) {
    Bitmap band(m_size.x, std::min(m_size.y, rowsABand));
    for (int row = 0; row < m_size.y; row += rowsABand) {
        band.height = std::min(rowsABand, m_size.y - row);
        band.bytes.resize(static_cast<size_t>(band.width) * band.height * band.BytesPerPixel());
        if (fill) fill(band, row);
        FillRows(band, row);
    }
}

std::unique_ptr<GpuTexture> GpuTexture::ToBeFilled(Vector2Int size) {
    return std::unique_ptr<GpuTexture>(new GpuTexture(size, Unfilled{}));
}

void GpuTexture::FillRows(const Bitmap& band, int firstRow) {
    if (band.height <= 0) return;
    glBindTexture(GL_TEXTURE_2D, m_texture.Id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, band.width, band.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    band.bytes.data());
    m_mipmapsFresh = false;
}

// A target may be first sampled in the middle of a pass, so this leaves the bound framebuffer as it was.
//
// A software driver lays its pictures out blue first, as the window is, and a pass that reads the world's picture from
// a target laid out that way costs it much less. A target that is resolved from an antialiased one keeps the usual
// order, which a resolve needs on both sides; so does one that the driver cannot draw into in that order.
GpuTexture::GpuTexture(Vector2Int size, bool antialiased) : m_size(size), m_madeFrame(Time::FrameCount()) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    const bool blueFirst = !antialiased && DriverOffers("GL_EXT_texture_format_BGRA8888");
    glBindTexture(GL_TEXTURE_2D, m_texture.Id());
    Store(size, blueFirst);
    m_framebuffer = BindNewFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture.Id(), 0);
    if (antialiased) {
        m_sampledFramebuffer = BindNewFramebuffer();
        m_sampledColor = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, kSamples);
    }
    m_depth = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, antialiased ? kSamples : 0);
    if (blueFirst && glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glBindTexture(GL_TEXTURE_2D, m_texture.Id());
        Store(size, false);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.Id());
    ClearToTransparent();
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

void GpuTexture::Bind(TextureWrap wrap, TextureFilter filter) {
    HandOverPasted();
    m_drawnFrame = Time::FrameCount();
    glBindTexture(GL_TEXTURE_2D, m_texture.Id());
    const bool mipmapped = filter == TextureFilter::Mipmapped;
    if (mipmapped && !std::exchange(m_mipmapsFresh, true)) glGenerateMipmap(GL_TEXTURE_2D);
    if (m_sampling == std::pair(wrap, filter)) return;
    m_sampling = {wrap, filter};
    const GLint edge = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint magnify = filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : magnify);
}

bool GpuTexture::WasDrawnWithin(int frames) const {
    return m_drawnFrame && Time::FrameCount() - *m_drawnFrame <= frames;
}

int GpuTexture::FramesUnused() const {
    return Time::FrameCount() - std::max(m_drawnFrame.value_or(m_madeFrame), m_keptFrame);
}

void GpuTexture::KeepThisFrame() { m_keptFrame = Time::FrameCount(); }

bool GpuTexture::WasKeptWithin(int frames) const {
    return WasDrawnWithin(frames) || (m_keptFrame > 0 && Time::FrameCount() - m_keptFrame <= frames);
}

void GpuTexture::UpdateRows(const Bitmap& pixels, int firstRow, int rowCount) {
    HandOverPasted();
    const Timeline::Span part(Timeline::Kind::Upload, "rows");
    const size_t offset = static_cast<size_t>(firstRow) * pixels.width * pixels.BytesPerPixel();
    glBindTexture(GL_TEXTURE_2D, m_texture.Id());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, pixels.width, rowCount, LayoutOf(pixels), GL_UNSIGNED_BYTE,
                    pixels.bytes.data() + offset);
    m_mipmapsFresh = false;
}

void GpuTexture::Paste(const Bitmap& source, int x, int y) {
    const Vector2Int low = glm::max(Vector2Int(x, y), 0);
    const Vector2Int high = glm::min(Vector2Int(x + source.width, y + source.height), m_size);
    if (glm::any(glm::lessThanEqual(high, low))) return;
    m_pasted.push_back({source, {x, y}});
    m_pastedBytes += source.bytes.size();
    m_mipmapsFresh = false;
    // A texture that is pasted into again and again but not drawn keeps no more than this in main memory.
    if (m_pastedBytes > kMostBytesPasted) HandOverPasted();
}

void GpuTexture::HandOverPasted() const {
    if (m_pasted.empty()) return;
    const Timeline::Span part(Timeline::Kind::Upload, "pasted");
    for (const Pasted& pasted : m_pasted) PasteNow(pasted.picture, pasted.corner);
    m_pasted.clear();
    m_pastedBytes = 0;
}

void GpuTexture::PasteNow(const Bitmap& source, Vector2Int corner) const {
    const int x = corner.x;
    const int y = corner.y;
    const Vector2Int low = glm::max(corner, 0);
    const Vector2Int high = glm::min(Vector2Int(x + source.width, y + source.height), m_size);
    glBindTexture(GL_TEXTURE_2D, m_texture.Id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, source.width);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, low.x - x);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, low.y - y);
    glTexSubImage2D(GL_TEXTURE_2D, 0, low.x, low.y, high.x - low.x, high.y - low.y, LayoutOf(source), GL_UNSIGNED_BYTE,
                    source.bytes.data());
    for (GLenum setting : {GL_UNPACK_ROW_LENGTH, GL_UNPACK_SKIP_PIXELS, GL_UNPACK_SKIP_ROWS}) glPixelStorei(setting, 0);
}

void GpuTexture::BindAsTarget() const {
    HandOverPasted();
    glBindFramebuffer(GL_FRAMEBUFFER, (m_sampledFramebuffer.IsAlive() ? m_sampledFramebuffer : m_framebuffer).Id());
}

void GpuTexture::Resolve() {
    m_mipmapsFresh = false;
    if (!m_sampledFramebuffer.IsAlive()) return;
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_sampledFramebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_framebuffer.Id());
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap GpuTexture::Read() const {
    HandOverPasted();
    const Timeline::Span part(Timeline::Kind::Driver, "read back");
    Bitmap pixels(m_size.x, m_size.y);
    GlName reader;
    if (!m_framebuffer.IsAlive()) {
        reader = BindNewFramebuffer();
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture.Id(), 0);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, (reader.IsAlive() ? reader : m_framebuffer).Id());
    glReadPixels(0, 0, m_size.x, m_size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
    return pixels;
}

}  // namespace engine
