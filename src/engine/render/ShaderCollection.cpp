#include "engine/render/ShaderCollection.h"

#include <chrono>
#include <deque>
#include <set>

#include "engine/core/Errors.h"
#include "engine/core/Frame.h"
#include "engine/core/Register.h"
#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

constexpr double kSecondsWarmingAheadEachFrame = 0.003;  // a cached shader takes about a millisecond
constexpr std::chrono::milliseconds kLeftForAWarmUp{1};  // before the next frame is due
constexpr int kAfterShowingThePicture = 1;               // the idle time's `ShowWaitingPicture` comes first

struct ShaderAhead {
    Ref<Shader> shader;
    DrawTarget target;
};

std::deque<ShaderAhead>& ShadersAhead() {
    static std::deque<ShaderAhead> ahead;
    return ahead;
}

/// What has been queued ahead since it was last forgotten.
std::set<std::pair<const Shader*, DrawTarget>>& QueuedAhead() {
    static std::set<std::pair<const Shader*, DrawTarget>> queued;
    return queued;
}

/// At least one, since the driver's slowest work cannot be cut short. Not before the helpers that fill the driver's
/// cache are done: what they have not made yet would be made here, in frames that stall for it. Only in the time that a
/// frame leaves before the next is due, once its picture is shown: a warm-up draws into the window, which would show
/// the picture before its moment; a picture whose moment comes in the next frame leaves the warm-ups for a quicker one,
/// and so does one shown too late to leave a cached shader's warm-up the time before the next frame is due, whose
/// start it would put off.
void WarmSomeShadersAhead() {
    if (!Display::Window()) return ShadersAhead().clear();
    if (Display::IsWarmingShadersElsewhere() || Display::IsPictureWaiting()) return;
    const Stopwatch spent = Stopwatch::StartNew();
    do {
        if (ShadersAhead().empty() || std::chrono::steady_clock::now() + kLeftForAWarmUp > NextFrameDue()) return;
        const ShaderAhead next = ShadersAhead().front();
        ShadersAhead().pop_front();
        Display::WarmUp(*next.shader, next.target);
    } while (spent.ElapsedSeconds() < kSecondsWarmingAheadEachFrame);
}

}  // namespace

FRAME_SYSTEM(Phase::Idle, WarmSomeShadersAhead, kAfterShowingThePicture);

REGISTER(ShaderCollection) {
    FIELD(shaders);
    FIELD(targets);
}

void ShaderCollection::OnFieldsRead() {
    for (const std::string& name : shaders) {
        if (!Shader::Find(name)) throw ArgumentError("there is no shader \"" + name + "\"");
    }
}

// What is warmed up here is done with ahead: warmed up again in a later frame, as when a run's loading comes before the
// frames ahead have reached it, it would take a frame of play some 15 ms at 1920 x 1080.
void ShaderCollection::WarmUp() {
    for (DrawTarget target : targets) {
        for (const std::string& name : shaders) {
            const Ref<Shader> shader = Shader::Find(name);
            Display::WarmUp(*shader, target);
            if (!Display::Window() || QueuedAhead().emplace(shader.Get(), target).second) continue;
            std::erase_if(ShadersAhead(), [&](const ShaderAhead& ahead) {
                return ahead.shader.Get() == shader.Get() && ahead.target == target;
            });
        }
    }
}

void ShaderCollection::WarmUpAhead() {
    if (!Display::Window()) return;
    for (DrawTarget target : targets) {
        for (const std::string& name : shaders) {
            const Ref<Shader> shader = Shader::Find(name);
            if (QueuedAhead().emplace(shader.Get(), target).second) ShadersAhead().push_back({shader, target});
        }
    }
}

size_t ShaderCollection::WarmUpsAhead() { return ShadersAhead().size(); }

void ShaderCollection::ForgetAllBut(const std::vector<Ref<ShaderCollection>>& kept) {
    std::set<const Shader*> keep;
    for (const Ref<ShaderCollection>& collection : kept) {
        for (const std::string& name : collection->shaders) keep.insert(Shader::Find(name).Get());
    }
    const auto keeps = [&](const Shader& shader) { return keep.contains(&shader); };
    Display::ForgetShaders(keeps);
    std::erase_if(ShadersAhead(), [&](const ShaderAhead& ahead) { return !keeps(*ahead.shader); });
    std::erase_if(QueuedAhead(), [&](const auto& queued) { return !keeps(*queued.first); });
}

}  // namespace engine
