/*
 * Puts up the short texts of a run. ShowMessage finds a slot for the style, looks up an icon and a
 * rank, fills the slot, and hands all but floating texts to PlaceInTurn so that they are kept
 * clear of one another. Slots are either single presets or members of two pools, which can be
 * filled ahead of time or on demand. Invader names have a pool of their own, keyed by spawner, and
 * the gold rush banner is a single object that is switched on and off.
 */
#include "ui/hud/ScreenMessage.h"

#include "app/utilities/MyUtils.h"
#include "engine/core/Register.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Label.h"
#include "foundation/logging/Debug.h"
#include "foundation/slicing/TimeSlicing.h"
#include "ui/hud/MessageIcons.h"
#include "ui/hud/TextPreset.h"

REGISTER(ScreenMessage) {
    FIELD(m_maxPointsColorBlend);
    FIELD(m_presetInfo);
    FIELD(m_presetInfoBlink);
    FIELD(m_presetInfoMiddle);
    FIELD(m_presetMultiplier);
    FIELD(m_presetPointsTemplate);
    FIELD(m_presetBigInfoTemplate);
    FIELD(m_presetInvaderName);
    FIELD(m_presetBigGoldRush);
    FIELD(m_maxFloatingPresets);
    FIELD(m_maxBigInfoPresets);
    FIELD(m_startPointsColor);
    FIELD(m_endPointsColor);
    FIELD(m_dangerColor);
    FIELD(m_missionColor);
    FIELD(m_waterColor);
    FIELD(m_multiplierColor);
    FIELD(m_defaultColor);
    FIELD(m_maxLevelColor);
    FIELD(m_explodeColor);
    FIELD(m_ghoulRuchColor);
    FIELD(m_pointsMaterial);
    FIELD(m_dangerMaterial);
    FIELD(m_missionMaterial);
    FIELD(m_waterMaterial);
    FIELD(m_multiplierMaterial);
    FIELD(m_defaultMaterial);
    FIELD(m_explodeMaterial);
    FIELD(m_ghoulRushMaterial);
    // Either icon field may be null: IconFor and IconPictures test m_icons before using it, and
    // IconPictures skips a null sprite.
    OPTIONAL_FIELD(m_icons);
    OPTIONAL_FIELD(m_missionIcon);
}

// The preset itself becomes the first free entry, so the first invader name uses it and copies are
// made only when more names show at once.
void ScreenMessage::Start() { m_invaderNamePool.insert(m_invaderNamePool.begin(), {nullptr, m_presetInvaderName}); }

void ScreenMessage::ShowMessage(EPresetStyle style, std::string_view message, Color color,
                                const Ref<Material>& material, Vector3 velocity, Vector3 position) {
    if (message.empty()) return;
    // A null slot means that the pool is used up or the preset is not set, and the message is then
    // dropped without a report.
    const Handle<TextPreset> preset = GetPreset(style);
    if (!preset) return;
    int rank = 0;
    const Ref<Sprite> icon = IconFor(message, material, rank);
    const bool waitsItsTurn =
        style == EPresetStyle::Info || style == EPresetStyle::InfoBlink || style == EPresetStyle::InfoMiddle;
    if (waitsItsTurn) {
        int& shownRank = m_shownRanks[style];
        // A busy slot yields only to a strictly higher rank: while a text of rank 1 shows, another
        // of rank 1 is dropped and one of rank 2 replaces it. The stored rank is left over once
        // the slot goes idle, which does no harm because the activity test comes first.
        if (preset->IsActive() && shownRank >= rank) return;
        shownRank = rank;
    }
    if (style == EPresetStyle::Floating) {
        preset->m_startPosition = position;
        preset->m_velocity = velocity;
        preset->m_inWorld = true;  // also without a velocity, as over a spot that says it needs more seeds
    }
    preset->Show(MyUtils::GetUpperCase(message), color, material, icon);
    // Floating texts drift, so they take no part in the arrangement. The others join it after
    // Show, because ArrangeTexts discards slots that are not active.
    if (style != EPresetStyle::Floating) PlaceInTurn(preset, rank);
}

// The lookup uses the message as the caller passed it, before ShowMessage turns it to upper case.
// A table entry wins even if its icon is null; otherwise the mission material alone earns the
// mission icon, and the rank is 0.
Ref<Sprite> ScreenMessage::IconFor(std::string_view message, const Ref<Material>& material, int& rank) const {
    if (const MessageIcons::Entry* entry = m_icons ? m_icons->Find(message) : nullptr) {
        rank = entry->rank;
        return entry->icon;
    }
    rank = 0;
    return material == m_missionMaterial ? m_missionIcon : nullptr;
}

std::vector<Ref<Texture>> ScreenMessage::IconPictures() const {
    std::vector<Ref<Texture>> pictures;
    const auto add = [&](const Ref<Sprite>& icon) {
        // Sprites that share a texture add it once, so the result holds no duplicates.
        if (icon && icon->texture && std::ranges::find(pictures, icon->texture) == pictures.end()) {
            pictures.push_back(icon->texture);
        }
    };
    if (m_icons) {
        for (const MessageIcons::Entry& entry : m_icons->m_entries) add(entry.icon);
    }
    add(m_missionIcon);
    return pictures;
}

Handle<TextPreset> ScreenMessage::GetPreset(EPresetStyle style) {
    switch (style) {
        case EPresetStyle::Info: return m_presetInfo;
        case EPresetStyle::InfoBlink: return m_presetInfoBlink;
        case EPresetStyle::InfoMiddle: return m_presetInfoMiddle;
        case EPresetStyle::Multiplier: return m_presetMultiplier;
        case EPresetStyle::Floating:
            return GetPresetFromArray(m_presetsFloating, m_maxFloatingPresets, m_presetPointsTemplate);
        case EPresetStyle::BigInfo:
            return GetPresetFromArray(m_presetsBigInfo, m_maxBigInfoPresets, m_presetBigInfoTemplate);
    }
    return nullptr;
}

Handle<TextPreset> ScreenMessage::GetPresetFromArray(Presets& presets, int maximum, const Handle<TextPreset>& source) {
    if (!source) return nullptr;
    // The pool starts as empty slots that are filled one by one when needed. A negative maximum is
    // raised to 0, as it would otherwise turn into a huge unsigned size. A pool that already has
    // members is not resized, so its length is its limit.
    if (presets.empty()) presets.resize(std::max(maximum, 0));
    for (Handle<TextPreset>& preset : presets) {
        if (preset && preset->IsActive()) continue;
        if (preset) return preset;
        preset = Instantiate(source, GetTransform());
        // The slot stays empty after a failure, so a later message tries again.
        if (!preset) {
            Debug::LogError("Tried to instantiate presset for prefab " + source->Name() + ", but instance was null");
            return nullptr;
        }
        preset->GetGameObject()->SetActive(true);
        return preset;
    }
    return nullptr;
}

Task<> ScreenMessage::PrewarmPresetsAsync() {
    m_presetsBigInfo = co_await CreatePresetsAsync(m_presetBigInfoTemplate, m_maxBigInfoPresets);
    // Half the maximum is made ahead: 20 copies for the default of 40.
    m_presetsFloating = co_await CreatePresetsAsync(m_presetPointsTemplate, m_maxFloatingPresets / 2);
}

// The source handle is taken by value because the coroutine outlives the call's arguments while it
// is suspended.
Task<ScreenMessage::Presets> ScreenMessage::CreatePresetsAsync(Handle<TextPreset> source, int count) {
    const auto slicer = Tarvo::TimeSlicingAwaiter::FromStarted(Tarvo::TimeSlicingConstants::TargetMsFor30Fps);
    Presets presets;
    // The component may be destroyed while this waits between slices, so that is tested before
    // each new copy.
    while (std::ssize(presets) < count && !IsDestroyed()) {
        presets.push_back(Instantiate(source, GetTransform()));
        presets.back()->StopPreset();
        co_await slicer->TryTimeSlice();
    }
    co_return presets;
}

// With the default blend of 500, 499 points give a quotient of 0 and the start colour, while 500
// give 1 and the end colour. A blend of 0 is tested first to avoid dividing by it, and gives the
// start colour.
Color ScreenMessage::GetPointsColor(int64_t points) const {
    // The blend is a whole-number quotient, so the colour jumps.
    return m_maxPointsColorBlend != 0 && points / m_maxPointsColorBlend >= 1 ? m_endPointsColor : m_startPointsColor;
}

void ScreenMessage::DesactivateAllTexts() {
    const Presets singles{m_presetInfo, m_presetInfoBlink, m_presetMultiplier, m_presetInfoMiddle};
    for (const Presets& presets : {singles, m_presetsFloating, m_presetsBigInfo}) {
        for (const Handle<TextPreset>& preset : presets) {
            // Pool slots that have not been filled yet are null. Invader names are not in these
            // lists and stay up.
            if (preset) preset->StopPreset();
        }
    }
    HideBigGoldRush();
}

void ScreenMessage::ShowBigGoldRush(std::string text, const Ref<Material>& material) {
    m_presetBigGoldRush->GetGameObject()->SetActive(true);
    if (const Handle<Label> label = m_presetBigGoldRush->GetComponent<Label>()) {
        const bool isGhoulRush = material == m_ghoulRushMaterial;
        label->SetMaterial(material);
        label->SetText(std::move(text));
        // A ghoul rush is recognised by its material and gets one flat colour, so the gradient is
        // turned off for it and back on for any other rush, as both share this label.
        label->SetGradient(!isGhoulRush);
        if (isGhoulRush) label->SetColor(m_ghoulRuchColor);
    }
    m_presetBigGoldRush->Restart();
}

void ScreenMessage::HideBigGoldRush() { m_presetBigGoldRush->GetGameObject()->SetActive(false); }

void ScreenMessage::ShowInvaderName(const Handle<Transform>& target, std::string invaderName,
                                    const Handle<ReduvIvudiroDpawner>& sp) {
    auto slot = std::ranges::find_if(m_invaderNamePool, [](const auto& entry) { return !entry.m_spawner; });
    if (slot == m_invaderNamePool.end()) {
        // The copy goes beside the original, under the same parent. The iterator that insert
        // returns has to be kept, since growing the vector invalidates the old one.
        slot = m_invaderNamePool.insert(
            slot, {nullptr, Instantiate(m_presetInvaderName, m_presetInvaderName->GetTransform()->Parent())});
    }
    slot->m_presetInvaderName->m_target = target;
    slot->m_presetInvaderName->Show(std::move(invaderName), m_defaultColor, m_defaultMaterial);
    // Storing the spawner is what marks the entry as taken and lets HideInvaderName find it.
    slot->m_spawner = sp;
}

void ScreenMessage::HideInvaderName(const Handle<ReduvIvudiroDpawner>& sp) {
    const auto slot = std::ranges::find(m_invaderNamePool, sp, &InvaderNamePoolObject::m_spawner);
    if (slot == m_invaderNamePool.end()) return;
    slot->m_presetInvaderName->m_target = nullptr;
    slot->m_presetInvaderName->StopPreset();
    // Clearing the spawner frees the entry, and its preset stays in the pool for the next name.
    slot->m_spawner = nullptr;
}
