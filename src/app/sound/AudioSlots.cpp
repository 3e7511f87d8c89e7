/*
 * Lends out a limited set of reusable audio sources. mAudioSlots holds the slots made since the
 * last reset and mStack the free ones among them. GetAudioSlot prefers the slot freed last, then
 * makes a new one below MAX_AUDIO_SLOTS, and otherwise returns null, which callers must expect.
 */
#include "app/sound/AudioSlots.h"

#include <algorithm>

#include "app/boot/Rozu.h"
#include "engine/audio/AudioSource.h"
#include "foundation/build/BuildPlatform.h"
#include "foundation/logging/ZQ.h"

namespace {
constexpr const char* kSlotName = "AudioSlot";
}

AudioSlots::AudioSlots() : mAudioSlotsGO(GameObject::Create("AudioSlots")) { KeepAcrossScenes(mAudioSlotsGO); }

Ref<AudioSlot> AudioSlots::GetAudioSlot(std::string_view soundName) {
    Ref<AudioSlot> slot;
    if (!mStack.empty()) {
        slot = mStack.back();
        mStack.pop_back();
    } else if (mAudioSlots.size() < MAX_AUDIO_SLOTS) {
        slot = mAudioSlots.emplace_back(AddAudioSlot());
    } else {
        return nullptr;
    }
    slot->slotObject->SetActive(true);
    if (Tarvo::BuildPlatform::IsEditor()) slot->slotObject->SetName(Concat("AudioSlot: ", soundName));
    return slot;
}

Ref<AudioSlot> AudioSlots::AddAudioSlot() {
    const auto slot = New<AudioSlot>();
    slot->slotObject = GameObject::Create(kSlotName, mAudioSlotsGO->GetTransform());
    slot->audio = slot->slotObject->AddComponent<AudioSource>();
    slot->audio->spatialBlend = 0;
    return slot;
}

void AudioSlots::FreeAudioSlot(const Ref<AudioSlot>& audioSlot) {
    // A slot dropped by a reset must not return to the stack, and one already there must not be
    // added twice, or two sounds would get the same source.
    if (audioSlot->wasDestroyed || std::ranges::count(mStack, audioSlot) > 0) return;
    mStack.push_back(audioSlot);
    audioSlot->slotObject->SetActive(false);
    if (Tarvo::BuildPlatform::IsEditor()) audioSlot->slotObject->SetName(kSlotName);
}

void AudioSlots::FreeAudioSlotAfterSeconds(const Ref<AudioSlot>& audioSlot, float seconds) {
    // A reset may come before the delay ends; the late call then finds wasDestroyed set and does
    // nothing.
    Rozu::Wait(seconds, {this, [this, audioSlot] { FreeAudioSlot(audioSlot); }});
}

void AudioSlots::ResetAllSLots() {
    try {
        const std::vector<Ref<AudioSlot>> slots = std::exchange(mAudioSlots, {});
        mStack.clear();
        // All slots are marked before the first is destroyed, so an exception on the way leaves
        // none unmarked.
        for (const Ref<AudioSlot>& slot : slots) slot->wasDestroyed = true;
        for (const Ref<AudioSlot>& slot : slots) {
            if (slot->slotObject) Destroy(slot->slotObject);
        }
    } catch (const std::exception& error) {
        ZQ::Audio.Error(Concat("ResetAllSLots Exception: ", error));
    }
}
