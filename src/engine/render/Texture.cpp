#include "engine/render/Texture.h"

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <future>
#include <mutex>
#include <semaphore>
#include <unordered_set>

#include "engine/core/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Frame.h"
#include "engine/core/Register.h"
#include "engine/core/Timeline.h"
#include "engine/core/Workers.h"
#include "engine/platform/Compression.h"
#include "engine/platform/Memory.h"
#include "engine/render/Display.h"
#include "engine/render/PictureShrinking.h"
#include "engine/render/gl/GpuTexture.h"

namespace engine {
namespace {

/// Pictures are painted ahead two at a time: each needs several times its own size while it is painted, and a level
/// asks for all its skies at once.
class PainterAhead {
public:
    explicit PainterAhead(bool ahead) : m_ahead(ahead) {
        if (m_ahead) Painters().acquire();
    }
    ~PainterAhead() {
        if (m_ahead) Painters().release();
    }
    PainterAhead(const PainterAhead&) = delete;
    PainterAhead& operator=(const PainterAhead&) = delete;

private:
    static std::counting_semaphore<>& Painters() {
        constexpr int kPainters = 2;
        static std::counting_semaphore<> painters(kPainters);
        return painters;
    }

    bool m_ahead;
};

/// What PaintAhead was given, painted one picture at a time on one background thread, whichever call it came from:
/// pictures asked for in later frames would otherwise paint beside those still painting, each on a core of its own.
/// While that thread is at work, a later call only adds to its line: handed to the background as a call of its own,
/// it would find the thread kept for it busy and start another, which may take the game's core for a tick as it
/// starts, as in the frame that first shows the main menu.
class PaintingLine {
public:
    static PaintingLine& Shared() {
        static auto* line = new PaintingLine;  // never ends: its thread may end after the statics do
        return *line;
    }

    void Add(std::vector<std::function<void()>> jobs) {
        {
            const std::scoped_lock lock(m_mutex);
            std::ranges::move(jobs, std::back_inserter(m_jobs));
            if (std::exchange(m_working, true)) return;
        }
        Workers::InBackground({[this] { Work(); }}, {}, Workers::Priority::Low, /*mostThreads=*/1);
    }

private:
    void Work() {
        for (;;) {
            std::function<void()> job;
            {
                const std::scoped_lock lock(m_mutex);
                if (m_jobs.empty()) {
                    m_working = false;
                    return;
                }
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            job();
        }
    }

    std::mutex m_mutex;
    std::deque<std::function<void()>> m_jobs;
    bool m_working = false;
};

/// Set on this thread while a `Texture::PaintedInTurn` lives.
thread_local bool paintedInTurn = false;
/// Set on the line's thread while it paints a picture that waited its turn there: a reader that paints one instead
/// does it at once, as a picture not painted ahead.
thread_local bool paintingItsTurn = false;

/// The pictures painted ahead, each on a thread of its own, which the game waits for as it quits.
class PaintingsAhead {
public:
    static PaintingsAhead& Them() {
        static auto* them = new PaintingsAhead;  // never ends: the last painting may end after the statics do
        return *them;
    }

    void Begin() {
        static const bool finishedOnQuit = (Application::Quitting() += [] { Texture::FinishPaintingAhead(); }, true);
        (void)finishedOnQuit;
        const std::scoped_lock lock(m_mutex);
        ++m_painting;
    }

    void End() {
        const std::scoped_lock lock(m_mutex);
        if (--m_painting == 0) m_none.notify_all();
    }

    void WaitForAll() {
        std::unique_lock lock(m_mutex);
        m_none.wait(lock, [this] { return m_painting == 0; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_none;
    int m_painting = 0;
};

// Rows of a packed picture that unpack at once. Each worker that averages a large picture down to the density shown
// holds one band of it unpacked; for the 2692 pixels of the widest, 64 rows came to some 5 MB for eight workers.
constexpr int kRowsABand = 16;

/// Band after band of rows, each packed apart behind its packed size, so that one band at a time can be unpacked.
Bytes Pack(const Bitmap& picture) {
    const size_t rowBytes = static_cast<size_t>(picture.width) * picture.BytesPerPixel();
    Bytes bytes;
    for (int row = 0; row < picture.height; row += kRowsABand) {
        const size_t rows = std::min(kRowsABand, picture.height - row);
        const Bytes band = Compression::LzfCompress(
            {reinterpret_cast<const char*>(picture.bytes.data()) + row * rowBytes, rows * rowBytes});
        const auto size = static_cast<uint32_t>(band.size());
        bytes.append(reinterpret_cast<const char*>(&size), sizeof(size));
        bytes += band;
    }
    bytes.shrink_to_fit();
    return bytes;
}

/// Unpacks the bands in turn, each into the rows it is given: as many as it holds.
class Unpacker {
public:
    explicit Unpacker(const Bytes& packed, size_t from = 0) : m_packed(packed), m_read(from) {}

    void Next(std::span<uint8_t> rows) {
        uint32_t size = 0;
        if (m_packed.size() - m_read < sizeof(size)) throw FormatError("A packed picture ends too soon");
        std::memcpy(&size, m_packed.data() + m_read, sizeof(size));
        m_read += sizeof(size);
        if (m_packed.size() - m_read < size) throw FormatError("A packed picture ends too soon");
        Compression::LzfDecompressInto(BytesView(m_packed).substr(m_read, size), rows);
        m_read += size;
    }

private:
    const Bytes& m_packed;
    size_t m_read;
};

/// Any row of a packed picture, from the band that holds it, which is unpacked when a row of it is first asked for.
class BandReader {
public:
    BandReader(const Bytes& packed, Vector2Int size)
        : m_packed(packed), m_rowBytes(static_cast<size_t>(size.x) * 4), m_height(size.y) {
        for (size_t read = 0; read < packed.size();) {
            uint32_t bandSize = 0;
            if (packed.size() - read < sizeof(bandSize)) throw FormatError("A packed picture ends too soon");
            std::memcpy(&bandSize, packed.data() + read, sizeof(bandSize));
            m_bands.push_back(read);
            read += sizeof(bandSize) + bandSize;
        }
    }

    std::span<const uint8_t> Row(int row) {
        const int band = row / kRowsABand;
        if (band != m_unpacked) {
            if (static_cast<size_t>(band) >= m_bands.size()) throw FormatError("A packed picture ends too soon");
            const size_t rows = std::min(kRowsABand, m_height - band * kRowsABand);
            m_rows.resize(rows * m_rowBytes);
            Unpacker(m_packed, m_bands[band]).Next(m_rows);
            m_unpacked = band;
        }
        return std::span(m_rows).subspan((row - band * kRowsABand) * m_rowBytes, m_rowBytes);
    }

private:
    const Bytes& m_packed;
    size_t m_rowBytes;
    int m_height;
    std::vector<size_t> m_bands;  // where each begins
    std::vector<uint8_t> m_rows;
    int m_unpacked = -1;
};

constexpr int kDensityStepsADoubling = 4;
constexpr int kMostDensitySteps = 3 * kDensityStepsADoubling;  // down to an eighth
constexpr int kRowsShrunkAPart = 32;                           // by one worker
/// Rows of a copy averaged ahead that are held at once, a whole number of bands, so that the copy packs as if whole.
constexpr int kRowsShrunkAheadAtOnce = 8 * kRowsABand;

/// Rows `firstRow` on of a picture of `to` pixels, averaged from a packed one of `from`, into `band`, split among the
/// workers by rows, each of which reads only the bands that its rows cover.
void ShrinkRows(const Bytes& packed, Vector2Int from, Vector2Int to, Bitmap& band, int firstRow) {
    const PictureShrinking shrinking(from, to);
    const int parts = (band.height + kRowsShrunkAPart - 1) / kRowsShrunkAPart;
    std::vector<Bitmap> pieces(parts);
    Workers::ForEach(parts, [&](size_t part) {
        Bitmap& piece = pieces[part];
        const int first = static_cast<int>(part) * kRowsShrunkAPart;
        piece.width = to.x;
        piece.height = std::min(kRowsShrunkAPart, band.height - first);
        BandReader reader(packed, from);
        shrinking.Rows(firstRow + first, piece, [&](int row) { return reader.Row(row); });
    });
    band.bytes.clear();
    for (const Bitmap& piece : pieces) band.bytes.insert(band.bytes.end(), piece.bytes.begin(), piece.bytes.end());
}

/// Rows `firstRow` on of a picture packed by Pack, into `band`, its bands unpacked on the workers.
void UnpackRows(const Bytes& packed, const std::vector<size_t>& bands, Bitmap& band, int firstRow) {
    const size_t rowBytes = static_cast<size_t>(band.width) * band.BytesPerPixel();
    const int count = (band.height + kRowsABand - 1) / kRowsABand;
    Workers::ForEach(count, [&](size_t part) {
        const int first = static_cast<int>(part) * kRowsABand;
        const size_t rows = std::min(kRowsABand, band.height - first);
        Unpacker(packed, bands.at((firstRow + first) / kRowsABand))
            .Next(std::span(band.bytes).subspan(first * rowBytes, rows * rowBytes));
    });
}

/// Where each band of a picture packed by Pack begins.
std::vector<size_t> BandsOf(const Bytes& packed) {
    std::vector<size_t> bands;
    for (size_t read = 0; read < packed.size();) {
        uint32_t bandSize = 0;
        if (packed.size() - read < sizeof(bandSize)) throw FormatError("A packed picture ends too soon");
        std::memcpy(&bandSize, packed.data() + read, sizeof(bandSize));
        bands.push_back(read);
        read += sizeof(bandSize) + bandSize;
    }
    return bands;
}

/// The large packed pictures, whose driver copies go once they are unseen for a while.
std::unordered_set<Texture*>& LargePacked() {
    static auto* pictures = new std::unordered_set<Texture*>;
    return *pictures;
}

}  // namespace

REGISTER(Texture) {}

PackedRows::PackedRows(int width, int height) : m_width(width), m_height(height), m_waiting(width, 0) {}

// Each whole band is packed as Pack packs it, so that the bytes are those of the whole picture packed.
void PackedRows::Add(const Bitmap& rows) {
    if (rows.width != m_width || rows.format != PixelFormat::Rgba || m_added + rows.height > m_height) {
        throw FormatError("Rows that do not belong to the picture");
    }
    m_added += rows.height;
    m_waiting.bytes.insert(m_waiting.bytes.end(), rows.bytes.begin(), rows.bytes.end());
    m_waiting.height += rows.height;
    const int whole = m_added == m_height ? m_waiting.height : m_waiting.height / kRowsABand * kRowsABand;
    if (whole == 0) return;
    const size_t bytes = static_cast<size_t>(whole) * m_width * 4;
    Bitmap bands(m_width, 0);
    bands.height = whole;
    bands.bytes.assign(m_waiting.bytes.begin(), m_waiting.bytes.begin() + static_cast<std::ptrdiff_t>(bytes));
    m_packed += Pack(bands);
    m_waiting.bytes.erase(m_waiting.bytes.begin(), m_waiting.bytes.begin() + static_cast<std::ptrdiff_t>(bytes));
    m_waiting.height -= whole;
}

std::string PackedRows::Take() {
    if (m_added != m_height) throw FormatError("A picture is not of its stated size");
    m_packed.shrink_to_fit();
    return std::move(m_packed);
}

/// A copy at a lower density averaged ahead on the background thread, packed, for its first upload to unpack.
struct Texture::ShrunkAhead {
    std::atomic<bool> done = false;
    Bytes packed;               // once done
    std::vector<size_t> bands;  // where each band of `packed` begins
};

/// A driver's copy that is filled in a band at a time, from the bottom, as `Gpu` fills one at once.
struct Texture::InDriverAhead {
    std::unique_ptr<GpuTexture> gpu;
    Unpacker unpacker;
    int nextRow = 0;
};

Texture::Texture() = default;
Texture::Texture(Bitmap pixels) { SetPixels(std::move(pixels)); }
Texture::~Texture() {
    if (m_watchedUnseen) LargePacked().erase(this);
}

Ref<Texture> Texture::CreateRenderTarget(int width, int height, bool antialiased) {
    Ref<Texture> target = New<Texture>();
    target->m_size = glm::max(Vector2Int(width, height), 1);
    target->m_isRenderTarget = true;
    target->m_antialiased = antialiased;
    return target;
}

Ref<Texture> Texture::White() {
    static const Ref<Texture> white = [] {
        Bitmap pixel(1, 1);
        pixel.SetPixel(0, 0, Color::kWhite);
        return New<Texture>(std::move(pixel));
    }();
    return white;
}

Ref<Texture> Texture::CreatePackedFromRows(Vector2Int size, std::function<std::string()> paintPacked, bool ahead,
                                           bool anyThread) {
    return CreatePacked(size, {}, ahead, anyThread, {}, std::move(paintPacked));
}

Ref<Texture> Texture::CreatePacked(Vector2Int size, std::function<Bitmap()> paint, bool ahead, bool anyThread,
                                   std::function<bool()> begin) {
    return CreatePacked(size, std::move(paint), ahead, anyThread, std::move(begin), {});
}

Ref<Texture> Texture::CreatePacked(Vector2Int size, std::function<Bitmap()> paint, bool ahead, bool anyThread,
                                   std::function<bool()> begin, std::function<std::string()> paintPacked) {
    const auto painted = std::make_shared<std::atomic<bool>>(false);
    const auto begun = std::make_shared<std::atomic<bool>>(false);
    if (ahead) PaintingsAhead::Them().Begin();
    const bool inTurn = ahead && paintedInTurn;
    auto painting = [size, ahead, inTurn, painted, begun, paint = std::move(paint),
                     paintPacked = std::move(paintPacked)] {
        *begun = true;
        struct Ended {
            bool ahead;
            ~Ended() {
                if (ahead) PaintingsAhead::Them().End();
            }
        } const ended{ahead};
        // One that waits its turn and that a reader needs first is painted by that reader at once.
        const bool byItsReader = inTurn && !paintingItsTurn;
        const PainterAhead turn(ahead && !byItsReader);
        // Work ahead of a need: a sky or a popup's backdrop painted while the frames are drawn would otherwise take
        // the cores from the driver's threads that fill the frames in, with the workers among which it splits its
        // rows.
        if (ahead && !byItsReader) Workers::YieldToOthers();
        // One that fails is done with too: each later reader is told of its fault without painting it again.
        struct Done {
            std::atomic<bool>& done;
            ~Done() { done = true; }
        } const done{*painted};
        if (paintPacked) return paintPacked();
        const Bitmap picture = paint();
        if (Vector2Int(picture.width, picture.height) != size) throw FormatError("A picture is not of its stated size");
        return Pack(picture);
    };
    // Ahead, on a thread kept for the background; else, or in turn on the line of those painted ahead, by the first
    // reader: the line's job then finds it painted, or waits for its reader's painting.
    const std::shared_future<Bytes> packed = ahead && !inTurn
                                                 ? Workers::Soon(std::move(painting)).share()
                                                 : std::async(std::launch::deferred, std::move(painting)).share();
    if (inTurn) {
        PaintingLine::Shared().Add({[packed] {
            const Workers::OnThisThreadOnly alone;
            paintingItsTurn = true;
            try {
                packed.get();
            } catch (...) {
                // thrown again to whoever reads the picture next
            }
            paintingItsTurn = false;
        }});
    }
    Ref<Texture> texture = FromPacked(size, [packed, painted, begun]() -> const Bytes& {
        if (!*begun || *painted) return packed.get();
        const Timeline::Span waited(Timeline::Kind::Tasks, "a picture painted elsewhere waited for");
        return packed.get();
    });
    if (anyThread && !ahead && size.x * size.y < kLeastPixelsLetGoOfUnseen) {
        texture->m_waitsForPainting = [painted] { return !*painted; };
    }
    texture->m_painted = painted;
    texture->m_paintsAnywhere = !ahead && (anyThread || begin);
    texture->m_beginPainting = std::move(begin);
    return texture;
}

void Texture::FinishPaintingAhead() { PaintingsAhead::Them().WaitForAll(); }

Texture::PaintedInTurn::PaintedInTurn() : m_before(std::exchange(paintedInTurn, true)) {}
Texture::PaintedInTurn::~PaintedInTurn() { paintedInTurn = m_before; }

// Each picture is painted by a job of its own, which holds its painting, not the picture, and goes in line behind the
// paintings from this call and the earlier ones (`PaintingLine`). A picture that its first draw is painting meanwhile
// is painted once: the job waits for that painting. A painting that splits its rows among the workers does them all on
// the job's thread: the driver fills the frames' pictures on the other cores.
std::vector<Ref<Texture>> Texture::PaintAhead(const std::vector<Ref<Texture>>& pictures, size_t mostBegun) {
    std::vector<const Texture*> asked;
    std::vector<Ref<Texture>> later;
    std::vector<std::function<void()>> jobs;
    size_t begun = 0;
    for (const Ref<Texture>& picture : pictures) {
        if (picture && picture->m_packedSize != Vector2Int(0)) {
            if (!picture->m_shrunkAhead && !picture->IsInDriver()) jobs.push_back(picture->ShrinkingAhead());
            continue;
        }
        if (!picture || !picture->IsUnpainted() || !picture->m_paintsAnywhere) continue;
        if (std::ranges::find(asked, picture.Get()) != asked.end()) continue;
        asked.push_back(picture.Get());
        if (picture->m_beginPainting) {
            if (begun == mostBegun) {
                later.push_back(picture);
                continue;
            }
            ++begun;
            bool ready = false;
            try {
                ready = picture->m_beginPainting();
            } catch (...) {
                picture->m_beginPainting = nullptr;
                continue;  // its first draw paints it, and meets the fault there
            }
            if (!ready) {
                later.push_back(picture);
                continue;
            }
            picture->m_beginPainting = nullptr;
        }
        jobs.push_back([packed = picture->m_packed] {
            const Workers::OnThisThreadOnly alone;
            try {
                packed();
            } catch (...) {
                // thrown again to whoever reads the picture next
            }
        });
    }
    if (!jobs.empty()) PaintingLine::Shared().Add(std::move(jobs));
    return later;
}

// One that fails is left to its first upload, which shrinks it again and meets the fault there.
std::function<void()> Texture::ShrinkingAhead() {
    auto ahead = std::make_shared<ShrunkAhead>();
    m_shrunkAhead = ahead;
    // A few rows at a time, and once the picture is painted: a large picture, as a popup's backdrop, is painted whole,
    // and a whole copy waiting beside it, then held again in the parts that its rows are averaged in, would add twice
    // its own size to the painting's memory.
    return [ahead, packed = m_packed, from = m_packedSize, to = m_size] {
        const Workers::OnThisThreadOnly alone;
        try {
            const Bytes& source = packed();
            Bytes copy;
            for (int row = 0; row < to.y; row += kRowsShrunkAheadAtOnce) {
                Bitmap rows(to.x, std::min(kRowsShrunkAheadAtOnce, to.y - row));
                ShrinkRows(source, from, to, rows, row);
                copy += Pack(rows);
            }
            copy.shrink_to_fit();
            ahead->packed = std::move(copy);
            ahead->bands = BandsOf(ahead->packed);
            ahead->done = true;
        } catch (...) {
            // shrunk again as it is first drawn
        }
    };
}

// Each picture is painted by one worker, which the others do not wait for; one that fails stores its fault for the
// next reader. A list with a single picture still waiting is painted too, on this thread: left, it would be painted
// by its first draw, which may come frames later, in a frame with less to spare.
void Texture::PaintTogether(const std::vector<Texture*>& pictures) {
    std::vector<Texture*> waiting;
    for (Texture* picture : pictures) {
        if (picture && picture->WaitsForPainting()) waiting.push_back(picture);
    }
    std::ranges::sort(waiting);
    waiting.erase(std::ranges::unique(waiting).begin(), waiting.end());
    if (waiting.empty()) return;
    Workers::ForEach(waiting.size(), [&](size_t index) {
        try {
            waiting[index]->m_packed();
        } catch (...) {
            // thrown again to whoever reads the picture next
        }
    });
}

Ref<Texture> Texture::CreatePacked(const Bitmap& picture) {
    const auto packed = std::make_shared<const Bytes>(Pack(picture));
    return FromPacked({picture.width, picture.height}, [packed]() -> const Bytes& { return *packed; });
}

Ref<Texture> Texture::FromPacked(Vector2Int size, std::function<const Bytes&()> packed) {
    Ref<Texture> texture = New<Texture>();
    texture->m_size = size;
    texture->m_packed = std::move(packed);
    // One on show keeps its copy, which it would otherwise make again at once.
    Memory::Releasing() += {texture.Get(), [raw = texture.Get()] {
                                if (!(raw->m_gpu && raw->m_gpu->WasKeptWithin(1))) raw->m_gpu.reset();
                                if (!(raw->m_inDriverAhead && raw->m_inDriverAhead->gpu->WasKeptWithin(1))) {
                                    raw->m_inDriverAhead.reset();
                                }
                            }};
    if (size.x * size.y >= kLeastPixelsLetGoOfUnseen) {
        texture->m_watchedUnseen = true;
        LargePacked().insert(texture.Get());
    }
    return texture;
}

Ref<Texture> Texture::AtDensity(float density) {
    constexpr float kSlack = 1e-3f;  // so that a density that is a step itself is not taken for one just above it
    const int steps = static_cast<int>(std::floor(-std::log2(density) * kDensityStepsADoubling + kSlack));
    m_onScreens = true;
    if (!m_packed || m_packedSize != Vector2Int(0) || steps <= 0 || m_size.x * m_size.y < kLeastPixelsLetGoOfUnseen) {
        return Ref<Texture>(this);
    }
    Ref<Texture>& shrunk = m_atDensity[std::min(steps, kMostDensitySteps)];
    if (!shrunk) {
        const float scale = std::exp2(-float(std::min(steps, kMostDensitySteps)) / kDensityStepsADoubling);
        const Vector2Int size = glm::max(Vector2Int(glm::ceil(Vector2(m_size) * scale)), 1);
        shrunk = FromPacked(size, m_packed);
        shrunk->m_packedSize = m_size;
        shrunk->m_onScreens = true;
        shrunk->wrap = wrap;
        shrunk->filter = filter;
    }
    return shrunk;
}

// Split among the workers by rows, each of which reads only the bands that its rows cover.
void Texture::ShrinkInto(Bitmap& band, int firstRow) const {
    ShrinkRows(m_packed(), m_packedSize, m_size, band, firstRow);
}

void Texture::LetGoOfPicturesUnseen() {
    for (Texture* picture : LargePacked()) {
        if (picture->m_inDriverAhead && picture->m_inDriverAhead->gpu->FramesUnused() > kFramesUnseenBeforeLettingGo) {
            picture->m_inDriverAhead.reset();
        }
        if (!picture->m_packed || !picture->m_gpu) continue;
        const bool onScreens = picture->m_onScreens && picture->m_gpu->WasEverDrawn();
        const int framesKept = onScreens ? kFramesUnseenOnScreensBeforeLettingGo : kFramesUnseenBeforeLettingGo;
        if (picture->m_gpu->FramesUnused() > framesKept) picture->m_gpu.reset();
    }
}

FRAME_SYSTEM(Phase::FrameEnd, Texture::LetGoOfPicturesUnseen);

// With a display open, straight into the driver, with no copy in main memory even for a moment.
Ref<Texture> Texture::CreateCanvas(Vector2Int size) {
    if (!Display::IsOpen()) {
        Ref<Texture> canvas = New<Texture>(Bitmap(size.x, size.y));
        canvas->m_isCanvas = true;
        return canvas;
    }
    Ref<Texture> canvas = New<Texture>();
    canvas->m_size = size;
    canvas->m_isCanvas = true;
    canvas->m_gpu = std::make_unique<GpuTexture>(size);
    return canvas;
}

void Texture::SetPixels(Bitmap pixels) {
    m_packed = {};
    m_isCanvas = false;
    m_isLost = false;
    m_pixels = std::move(pixels);
    m_size = {m_pixels.width, m_pixels.height};
    m_isRenderTarget = false;
    m_gpu.reset();
    m_inDriverAhead.reset();
}

void Texture::Paste(const Bitmap& source, int x, int y) {
    if (m_isCanvas && m_pixels.bytes.empty()) {
        if (m_gpu && m_gpu->IsAlive()) {
            m_gpu->Paste(source, x, y);
        } else {
            m_isLost = true;
        }
        return;
    }
    if (m_packed) SetPixels(ReadBack());
    m_pixels.Paste(source, x, y);
    const int firstRow = std::max(y, 0);
    const int rowCount = std::min(y + source.height, m_pixels.height) - firstRow;
    if (m_gpu && m_gpu->IsAlive() && rowCount > 0) m_gpu->UpdateRows(m_pixels, firstRow, rowCount);
}

void Texture::LetGoOfCanvas() {
    if (!m_isCanvas) return;
    m_gpu.reset();
    std::vector<uint8_t>().swap(m_pixels.bytes);
    m_isLost = true;
}

Bitmap Texture::ReadBack() const {
    if (m_packed && m_packedSize != Vector2Int(0)) {
        Bitmap picture(m_size.x, m_size.y);
        if (m_shrunkAhead && m_shrunkAhead->done) {
            UnpackRows(m_shrunkAhead->packed, m_shrunkAhead->bands, picture, 0);
        } else {
            ShrinkInto(picture, 0);
        }
        return picture;
    }
    if (m_packed) {
        Bitmap picture(m_size.x, m_size.y);
        Unpacker unpacker(m_packed());
        const size_t rowBytes = static_cast<size_t>(picture.width) * picture.BytesPerPixel();
        for (int row = 0; row < picture.height; row += kRowsABand) {
            const size_t rows = std::min(kRowsABand, picture.height - row);
            unpacker.Next(std::span(picture.bytes).subspan(row * rowBytes, rows * rowBytes));
        }
        return picture;
    }
    if (!m_isRenderTarget && !(m_isCanvas && m_pixels.bytes.empty())) return m_pixels;
    return m_gpu && m_gpu->IsAlive() ? m_gpu->Read() : Bitmap(m_size.x, m_size.y);
}

bool Texture::IsShrunkAhead() const { return m_shrunkAhead && m_shrunkAhead->done; }

bool Texture::IsInDriver() const { return m_gpu && m_gpu->IsAlive(); }

void Texture::LetGoOfDriverCopy() const {
    if (!m_packed) return;
    m_gpu.reset();
    m_inDriverAhead.reset();
}

// In the same bands as `Gpu`, so that the driver's copy is the same.
bool Texture::PutBandInDriverAhead() const {
    if (IsInDriver() || !m_packed || m_packedSize != Vector2Int(0) || IsUnpainted()) return false;
    const Timeline::Span part(Timeline::Kind::Upload, "rows ahead");
    if (!m_inDriverAhead || !m_inDriverAhead->gpu->IsAlive()) {
        m_inDriverAhead.reset(new InDriverAhead{GpuTexture::ToBeFilled(m_size), Unpacker(m_packed())});
    }
    FillBandAhead();
    return true;
}

bool Texture::FillBandAhead() const {
    InDriverAhead& ahead = *m_inDriverAhead;
    Bitmap band(m_size.x, std::min(kRowsABand, m_size.y - ahead.nextRow));
    ahead.unpacker.Next(band.bytes);
    ahead.gpu->FillRows(band, ahead.nextRow);
    ahead.nextRow += band.height;
    if (ahead.nextRow < m_size.y) return false;
    m_gpu = std::move(ahead.gpu);
    m_inDriverAhead.reset();
    return true;
}

void Texture::KeepInDriver() const {
    if (m_gpu) m_gpu->KeepThisFrame();
    if (m_inDriverAhead) m_inDriverAhead->gpu->KeepThisFrame();
}

GpuTexture& Texture::Gpu() const {
    if (m_gpu && m_gpu->IsAlive()) return *m_gpu;
    const Timeline::Span part(Timeline::Kind::Upload, m_isRenderTarget ? "target" : "picture");
    if (m_inDriverAhead && m_inDriverAhead->gpu->IsAlive()) {
        while (!FillBandAhead()) {
        }
        return *m_gpu;
    }
    const bool wasInDriver = m_isCanvas && m_pixels.bytes.empty();
    m_gpu = m_isRenderTarget                            ? std::make_unique<GpuTexture>(m_size, m_antialiased)
            : m_packed && m_packedSize != Vector2Int(0) ? ShrunkInDriver()
            : m_packed                                  ? std::make_unique<GpuTexture>(m_size, kRowsABand,
                                                                                       [unpacker = std::make_shared<Unpacker>(m_packed())](
                                                          Bitmap& band, int) { unpacker->Next(band.bytes); })
            : wasInDriver                               ? std::make_unique<GpuTexture>(m_size)
                                                        : std::make_unique<GpuTexture>(m_pixels);
    m_inDriverAhead.reset();  // begun for a display that has closed since
    m_isLost = m_isLost || wasInDriver;
    if (m_isCanvas) std::vector<uint8_t>().swap(m_pixels.bytes);
    return *m_gpu;
}

// A copy shrunk ahead is unpacked once, and goes with its first upload: should the driver let go of it, it is shrunk
// again as it is next drawn.
std::unique_ptr<GpuTexture> Texture::ShrunkInDriver() const {
    const int workers = static_cast<int>(Workers::Count());
    if (const std::shared_ptr<const ShrunkAhead> ahead = std::exchange(m_shrunkAhead, nullptr); ahead && ahead->done) {
        return std::make_unique<GpuTexture>(m_size, kRowsABand * workers, [ahead](Bitmap& band, int firstRow) {
            UnpackRows(ahead->packed, ahead->bands, band, firstRow);
        });
    }
    return std::make_unique<GpuTexture>(m_size, kRowsShrunkAPart * workers,
                                        [this](Bitmap& band, int firstRow) { ShrinkInto(band, firstRow); });
}

}  // namespace engine
