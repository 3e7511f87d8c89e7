#include "engine/render/sea/SeaSky.h"

#include <algorithm>

#include "engine/core/Frame.h"
#include "engine/core/Register.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/sea/Scatter.h"

namespace engine {
namespace {

constexpr float kPanoramaDistance = 1500;  // sets how slowly it passes

/// Sizes are tangents of angles, as the panorama's are.
struct CloudLayer {
    float distance, width, spacing, lowest, highest, opacity;
};
constexpr CloudLayer kCloudLayers[] = {{900, 0.11f, 0.27f, 0.05f, 0.13f, 0.75f}, {450, 0.2f, 0.45f, 0.11f, 0.22f, 1}};
constexpr float kWindSpeed = 2.5f;
constexpr float kCloudAspect = 2;
const PropertyId kBlendValue = "_BlendValue";  // how far the panorama has gone over to "_NextTex"
constexpr float kHalfway = 0.5f;
/// Of the height that a camera sees. From this near, a shark that rises to the surface takes longer to bring the sky
/// into sight than the frames' spare time takes to put its pictures into the driver, a few milliseconds a frame.
constexpr float kNearSight = 0.5f;
constexpr std::chrono::microseconds kLeftForABand{500};  // before the next frame is due: a band takes under 0.1 ms
constexpr int kAfterTheWarmUps = 2;

std::vector<SeaSky*>& Skies() {
    static std::vector<SeaSky*> skies;
    return skies;
}

void PutTheSkysPicturesInDriverAhead() { SeaSky::PutPicturesInDriverAsItNears(NextFrameDue() - kLeftForABand); }

}  // namespace

FRAME_SYSTEM(Phase::Idle, PutTheSkysPicturesInDriverAhead, kAfterTheWarmUps);

REGISTER(SeaSky) {
    FIELD(m_panoramaSize);
    FIELD(m_clouds);
}

void SeaSky::Submit(DrawList& list) {
    const Viewpoint& view = list.View();
    const float z = FrontOf(view);
    const Rect visible = VisibleAt(view, z);
    const float horizon = Horizon(view);
    if (horizon - kWaveReach > visible.YMax()) return;

    const Rect pane = Rect::FromMinMax({visible.x, horizon - kWaveReach}, visible.Max());
    const Vector2 size = m_panoramaSize * (z - view.position.z);
    const Vector2 passed(view.position.x / kPanoramaDistance / m_panoramaSize.x + 0.5f, 0);
    const Rect uv((pane.Min() - Vector2(view.position.x, horizon)) / size + passed, pane.Size() / size);
    m_panorama.Clear();
    m_panorama.AddQuad(pane, z, {}, uv);
    m_panorama.AddTo(list, ShownMaterial());

    AddClouds(view, Rect::FromMinMax({visible.x, horizon}, visible.Max()), z);
    m_cloudQuads.AddTo(list, *Material::Default("Sea/Clouds"), m_clouds.Get());
}

// From below, the true horizon is hidden behind the water; standing on the water line keeps the islands in sight.
float SeaSky::Horizon(const Viewpoint& view) { return std::max(WaterHeight() - kWaveReach, view.position.y); }

bool SeaSky::IsInSight(const Viewpoint& view) const { return DepthBelowSight(view) <= 0; }

float SeaSky::DepthBelowSight(const Viewpoint& view) const {
    return Horizon(view) - kWaveReach - VisibleAt(view, FrontOf(view)).YMax();
}

bool SeaSky::IsNearSight(const Viewpoint& view) const {
    const float depth = DepthBelowSight(view);
    return depth > 0 && depth <= kNearSight * VisibleAt(view, FrontOf(view)).height;
}

void SeaSky::OnEnable() {
    SeaRenderer::OnEnable();
    Skies().push_back(this);
}

void SeaSky::OnDisable() {
    std::erase(Skies(), this);
    SeaRenderer::OnDisable();
}

// One picture at a time, so that what is put in ahead is whole soonest. One whose painting failed is left to its first
// draw, which meets the fault there.
void SeaSky::PutPicturesInDriverAsItNears(std::chrono::steady_clock::time_point until) {
    if (!Display::IsOpen()) return;
    std::vector<const Texture*> pictures;
    for (const SeaSky* sky : Skies()) {
        const auto nears = [&](const Handle<Camera>& camera) {
            return sky->IsSeenBy(*camera, camera->CalculateFrustum()) && sky->IsNearSight(camera->GetViewpoint());
        };
        const std::vector<Handle<Camera>> cameras = Camera::All();
        if (std::ranges::any_of(cameras, nears)) sky->ListPictures(pictures);
    }
    for (const Texture* picture : pictures) {
        picture->KeepInDriver();
        try {
            while (std::chrono::steady_clock::now() < until && picture->PutBandInDriverAhead()) {
            }
        } catch (...) {
            // left to its first draw
        }
    }
}

void SeaSky::ListPictures(std::vector<const Texture*>& pictures) const {
    SeaRenderer::ListPictures(pictures);
    if (m_clouds) pictures.push_back(m_clouds.Get());
}

// As one period of the day gives way to the next, the sky blends their panoramas with a variant of its own, which
// reads both: the run's first blend would otherwise make it, and the driver's code for reading the panoramas with it,
// in the frame where the sky is first seen blending.
void SeaSky::WarmUp() const {
    SeaRenderer::WarmUp();
    const Ref<Material> blending = ShownMaterial().Copy();
    blending->SetFloat(kBlendValue, kHalfway);
    Display::WarmUp(*blending);
    Display::WarmUp(*Material::Default("Sea/Clouds"), m_clouds.Get());
}

void SeaSky::AddClouds(const Viewpoint& view, const Rect& pane, float z) {
    const float scale = z - view.position.z;
    m_cloudQuads.Clear();
    for (int number = 0; const CloudLayer& layer : kCloudLayers) {
        ++number;
        const float passed = (view.position.x + Time::UnscaledNow() * kWindSpeed) / layer.distance;
        const auto slotAt = [&](float x) {
            return FloorToInt(((x - view.position.x) / scale + passed) / layer.spacing);
        };
        for (int slot = slotAt(pane.XMin()) - 1; slot <= slotAt(pane.XMax()); ++slot) {
            const Vector2 corner((slot + 0.5f * Scatter(slot, number, 0)) * layer.spacing - passed,
                                 Lerp(layer.lowest, layer.highest, Scatter(slot, number, 1)));
            const float width = layer.width * Lerp(0.75f, 1.25f, Scatter(slot, number, 2)) * scale;
            const Vector2 picture((slot + number) & 1, Scatter(slot, number, 3) < 0.5f);
            m_cloudQuads.AddQuad({Vector2(view.position.x, pane.y) + corner * scale, {width, width / kCloudAspect}}, z,
                                 {.color = Color::kWhite.WithAlpha(layer.opacity)}, {picture / 2.0f, kOne2 / 2.0f});
        }
    }
}

}  // namespace engine
