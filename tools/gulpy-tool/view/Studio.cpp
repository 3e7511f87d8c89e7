/*
 * Builds one subject in a set of its own, runs it for a moment and captures the picture.
 * TakePicture drives the private steps in a fixed order: the set comes first, then the camera,
 * some frames, the framing, the caption, one more frame and the pose. Everything created on the
 * way hangs under m_set, which the destructor removes. m_camera stays null when the subject brings
 * a camera, and framing is then skipped.
 */
#include "Studio.h"

#include "Subjects.h"
#include "engine/animation/Animation.h"
#include "engine/core/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Frame.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/sea/Sea.h"
#include "engine/render/sea/SeaRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace tool {
namespace {

constexpr float kFrameMargin = 1.12f;
constexpr float kSubjectDepth = 9;  // under the surface of a sea that was added
constexpr float kNoWater = -1e6f;
constexpr float kCaptionSize = 84;
constexpr int kCaptionOrder = 30000;

// The first renderer's box seeds the union, since starting from an empty box would pull the origin
// into it. Disabled renderers and the sea are left out. With nothing to measure, a box round the
// origin gives FrameSubject something to work with.
Bounds BoundsOf(const GameObject& subject) {
    std::optional<Bounds> whole;
    for (const Handle<Renderer>& renderer : subject.GetComponentsInChildren<Renderer>()) {
        if (!renderer->Enabled() || renderer.As<SeaRenderer>()) continue;
        if (!whole) whole = renderer->WorldBounds();
        whole->Encapsulate(renderer->WorldBounds());
    }
    return whole && whole->extents != kZero3 ? *whole : Bounds(kZero3, Vector3(10));
}

// Rounds up to whole frames: 0.05 seconds at 60 frames a second runs 3, and 0 seconds runs none.
void RunFor(float seconds) {
    for (int frame = 0; frame < seconds * Application::TargetFrameRate(); ++frame) RunFrame();
}

}  // namespace

// Only a reference to the options is kept, so they must outlive the studio.
Studio::Studio(const ViewOptions& options, Shot shot) : m_options(options), m_shot(std::move(shot)) {}

// Removed at once, because the next studio's SetUpCamera would otherwise find this one's camera
// and take it for its subject's own.
Studio::~Studio() { DestroyImmediate(m_set); }

Bitmap Studio::TakePicture() {
    RenderSettings::Current() = {.waterHeight = kNoWater};
    BuildSet();
    SetUpCamera();
    RunFor(m_options.seconds);
    if (m_camera && !m_shot.place) FrameSubject();
    if (m_options.captions) AddCaption();
    RunFrame();
    // Posed after the last frame, so that no further frame moves the animation on before the
    // capture.
    if (m_shot.clipPhase) PoseClip();
    return Display::Capture();
}

// Needs the set that TakePicture builds. A mesh shared by two renderers counts twice.
size_t Studio::TriangleCount() const {
    size_t count = 0;
    for (const Handle<MeshRenderer>& renderer : m_set->GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->SharedMesh()) count += renderer->SharedMesh()->TriangleCount();
    }
    return count;
}

bool Studio::IsScreen() const { return static_cast<bool>(m_subject->GetComponent<RectTransform>()); }

void Studio::BuildSet() {
    m_set = GameObject::Create("Set");
    // Inactive while it is put together, so unwanted components can go before their hooks run.
    // Activating the subject below takes effect only once the set itself is activated.
    m_set->SetActive(false);
    m_subject = BuildSubject(m_shot.name, *m_set);
    m_subject->SetActive(true);
    if (IsScreen() && !m_subject->GetComponent<Canvas>()) {
        const Handle<GameObject> canvas = GameObject::Create<RectTransform>("Canvas", m_set->GetTransform());
        canvas->AddComponent<Canvas>();
        m_subject->GetTransform()->SetParent(canvas->GetTransform(), false);
    }
    // Screens keep their scripts whatever the option says.
    if (!IsScreen() && !m_options.scripts) RemoveScripts(*m_subject);
    if (m_options.sea && !m_subject->GetComponentInChildren<Sea>(Inactive::Include)) {
        const auto sea = Instantiate(Resources::Load<GameObject>("Sea/Sea"), m_set->GetTransform());
        // Without a place the subject stays put and the sea is raised 9 above the origin; with
        // one, the sea lies at height 0.
        sea->GetTransform()->SetPosition({0, m_shot.place ? 0 : kSubjectDepth, 0});
    }
    m_set->SetActive(true);
    // Activation runs the subject's hooks, which may destroy it and leave the handle null.
    if (!m_subject) throw StateError(fmt::format("'{}' destroyed itself", m_shot.name));
}

void Studio::SetUpCamera() {
    if (!m_shot.place && !Camera::All().empty()) return;  // the subject brought its own
    for (const Handle<Camera>& camera : Camera::All()) camera->SetEnabled(false);
    const Handle<GameObject> object = GameObject::Create("View camera", m_set->GetTransform());
    object->SetTag("MainCamera");
    m_camera = object->AddComponent<Camera>();
    m_camera->fieldOfView = m_options.fieldOfView;
    m_camera->backgroundColor = Color::Parse(m_options.background);
    const Quaternion turn = Euler(m_options.pitch, m_options.yaw, 0);
    const Vector3 target = ToVector3(m_shot.place.value_or(kZero2));
    // Steps back from the target against the view direction, so the target is in the middle of the
    // picture at any yaw or pitch. Without a place, FrameSubject later replaces this position but
    // keeps the rotation.
    object->GetTransform()->SetPositionAndRotation(target - turn * kForward * m_options.distance, turn);
}

void Studio::FrameSubject() {
    if (IsScreen()) return;
    const Handle<Transform> transform = m_camera->GetTransform();
    const Bounds box = BoundsOf(*m_subject);
    // Undoing the camera's rotation gives the box's half sizes along the picture's width, height
    // and depth.
    const Vector3 half = box.Transformed(TRS(kZero3, Inverse(transform->Rotation()), kOne3)).extents;
    // The tighter of height and width decides. Half sizes of 3 by 2 at an aspect of 16:9 need
    // max(2, 1.69) = 2, or 2.24 with the margin; at 30 degrees that is a distance of about 8.4
    // before the depth is added.
    const float halfHeight = std::max(half.y, half.x / m_camera->Aspect()) * kFrameMargin / m_options.zoom;
    const float distance = halfHeight / std::tan(m_camera->fieldOfView / 2 * kDegToRad) + half.z / 2;
    transform->SetPosition(box.center - transform->Forward() * distance);
    // The clip planes follow the distance, so tiny and huge subjects both fit between them.
    m_camera->nearClipPlane = distance / 50;
    m_camera->farClipPlane = std::max(m_camera->farClipPlane, distance * 3);
}

void Studio::PoseClip() {
    bool found = false;
    for (const Handle<Animation>& player : m_subject->GetComponentsInChildren<Animation>()) {
        const Ref<AnimationClip> clip = m_options.clip.empty() ? player->Clip() : player->GetClip(m_options.clip);
        if (!clip) continue;
        found = player->Play(clip->Name(), PlayMode::StopAll);
        player->State(clip->Name())->SetNormalizedTime(*m_shot.clipPhase);
        player->Sample();
    }
    if (!found) fmt::print(stderr, "{} has no clip '{}'\n", m_shot.name, m_options.clip);
}

void Studio::AddCaption() {
    const Handle<GameObject> canvas = GameObject::Create<RectTransform>("Caption", m_set->GetTransform());
    canvas->AddComponent<Canvas>()->sortingOrder = kCaptionOrder;
    const Handle<GameObject> text = GameObject::Create<RectTransform>("Text", canvas->GetTransform());
    RectTransform::Of(*text)->SetAnchorPreset(AnchorPreset::FillBottom);
    RectTransform::Of(*text)->SetSizeDelta({0, kCaptionSize * 1.5f});
    const Handle<Label> label = text->AddComponent<Label>();
    // Only the last part of the name is shown: "Fish/Crab" at 12.5, -3 reads "Crab 12.5, -3".
    const std::string name = std::filesystem::path(m_shot.name).stem();
    label->SetText(m_shot.place ? fmt::format("{} {}, {}", name, m_shot.place->x, m_shot.place->y) : name);
    label->SetFontSize(kCaptionSize);
    label->SetOutlineWidth(0.08f);
}

}  // namespace tool
