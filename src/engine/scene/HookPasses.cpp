/*
 * Keeps a list of components for each per-frame pass and a queue of those that still owe their
 * start hook. Join puts a component in one or the other, and Leave blanks its slots. Run empties
 * the start queue, then closes the gaps in its list and calls the members in order.
 */
#include "engine/scene/HookPasses.h"

#include "engine/core/Timeline.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

struct PassList {
    std::vector<Component*> members;  // one that has left is null until the next pass
    bool hasGaps = false;
};

struct Lists {
    std::array<PassList, kPassCount> passes;
    std::vector<Handle<Component>> unstarted;
};

Lists& TheLists() {
    static auto* lists = new Lists;
    return *lists;
}

}  // namespace

void LogHookFailure(const Component& component, const char* hook) {
    std::string where = std::string(component.GetType().name) + "::" + hook;
    // A hook may have destroyed its own component before it threw; the path is then left out.
    if (!component.IsDestroyed()) where += " on " + component.GetTransform()->Path();
    LogCurrentException(where.c_str());
}

void HookPasses::Join(Component& component) {
    if (!component.m_started && component.HasHook(Hook::Start)) {
        TheLists().unstarted.emplace_back(&component);
        return;
    }
    for (int pass = 0; pass < kPassCount; ++pass) {
        // A pass number is also the value of its hook, so the per-frame hooks must be the first
        // kPassCount values of Hook. A slot of 0 or more means already listed.
        if (!component.HasHook(static_cast<Hook>(pass)) || component.m_passSlots[pass] >= 0) continue;
        std::vector<Component*>& members = TheLists().passes[pass].members;
        component.m_passSlots[pass] = static_cast<int>(members.size());
        members.push_back(&component);
    }
}

void HookPasses::Leave(Component& component) {
    for (int pass = 0; pass < kPassCount; ++pass) {
        const int slot = std::exchange(component.m_passSlots[pass], -1);
        if (slot < 0) continue;
        // Erasing here would shift the members under a pass that is running, so the slot is only
        // blanked.
        TheLists().passes[pass].members[slot] = nullptr;
        TheLists().passes[pass].hasGaps = true;
    }
}

void HookPasses::RunStartHooks() {
    std::vector<Handle<Component>>& unstarted = TheLists().unstarted;
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        // One that was disabled is dropped here and queued again when enabled. One queued twice is
        // caught by m_started.
        if (!component || !component->m_live || component->m_started) continue;
        // Set before Join, which would otherwise queue the component again instead of listing it.
        component->m_started = true;
        Join(*component);
        RunTimedHook(*component, "Start", [component] { component->Start(); });
    }
    unstarted.clear();
}

template <void (Component::*Method)()>
void HookPasses::RunList(Hook pass, const char* name) {
    const auto index = static_cast<size_t>(pass);
    PassList& list = TheLists().passes[index];
    if (std::exchange(list.hasGaps, false)) {
        std::erase(list.members, nullptr);
        // Closing gaps moves members, so slots are renumbered: [A, null, C] becomes [A, C], and
        // C's slot goes from 2 to 1.
        for (int slot = 0; Component * component : list.members) component->m_passSlots[index] = slot++;
    }
    for (size_t i = 0, count = list.members.size(); i < count; ++i) {
        if (Component* component = list.members[i]) {
            RunTimedHook(*component, name, [component] { (component->*Method)(); });
        }
    }
}

void HookPasses::Run(Hook pass) {
    RunStartHooks();
    switch (pass) {
        case Hook::Update: return RunList<&Component::Update>(pass, "Update");
        case Hook::LateUpdate: return RunList<&Component::LateUpdate>(pass, "LateUpdate");
        case Hook::FixedUpdate: return RunList<&Component::FixedUpdate>(pass, "FixedUpdate");
        default: return RunList<&Component::OnEndOfFrame>(pass, "OnEndOfFrame");
    }
}

}  // namespace engine
