#pragma once

#include <gtest/gtest.h>

#include "engine/core/Frame.h"
#include "engine/input/InjectInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/EventSystem.h"
#include "support/Testing.h"
#include "support/UiInput.h"

namespace engine {

/// An empty screen with an event system, on which a unit is a pixel.
class ControlsFixture : public testing::Test {
protected:
    ControlsFixture() {
        Screen::Resize(1920, 1080);
        screen = GameObject::Create<RectTransform>("Screen");
        screen->AddComponent<Canvas>();
        events = screen->AddComponent<EventSystem>();
        RunFrame();
    }

    /// A plain image, placed from its parent's lower left corner.
    Handle<GameObject> Box(const std::string& name, Rect place, const Handle<SceneThing>& parent = nullptr) {
        const auto box =
            GameObject::Create<RectTransform>(name, parent ? parent->GetTransform() : screen->GetTransform());
        const auto rectangle = RectTransform::Of(*box);
        rectangle->SetAnchorPreset(AnchorPreset::BottomLeft);
        rectangle->SetAnchoredPosition(place.Min());
        rectangle->SetSizeDelta(place.Size());
        box->AddComponent<Image>();
        return box;
    }

    template <class Control>
    Handle<Control> Add(const std::string& name, Rect place, const Handle<SceneThing>& parent = nullptr) {
        return Box(name, place, parent)->template AddComponent<Control>();
    }

    /// A listener for any event, which adds a word to the notes.
    template <class... Args>
    void Note(Event<Args...>& event, std::string word) {
        event += {kNoOwner, [word](Args...) { notes += word; }};
    }

    std::string TakeNotes() { return std::exchange(notes, ""); }

    Handle<GameObject> screen;
    Handle<EventSystem> events;
    static inline std::string notes;  // listeners may still write to it while the engine shuts down
};

}  // namespace engine
