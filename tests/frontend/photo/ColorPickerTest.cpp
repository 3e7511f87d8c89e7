/*
 * Tests the colour picker on a small prefab built from text, with three swatches, three bars and a
 * selector. Moving a bar recolours the current swatch, writes to the matching colour of the bound
 * material and raises OnColorChanged, which the fixture counts. Setting a colour, binding a
 * material or choosing another swatch moves the bars as well, but must leave that count alone.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/resources/Content.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Slider.h"
#include "frontend/photo/ColorPicker.h"
#include "support/Testing.h"

namespace {

// The channels are chosen so that hue, saturation and brightness come out as simple fractions:
// teal has hue 0.5 and brightness 0.5, gold has hue 0.125.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kTeal{0, 0.5f, 0.5f, 1};
constexpr Color kNavy{0, 0, 0.25f, 1};
constexpr Color kGold{1, 0.75f, 0, 1};

// Colours that pass through hue, saturation and brightness pick up rounding errors, so the
// channels are compared with a small tolerance.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

class ColorPickerTest : public testing::Test {
protected:
    ColorPickerTest() {
        // The text has to be provided before the load below asks for it. The ColorPicker fields
        // refer to children by name, so a renamed child must be renamed in both places.
        Content::Provide("resources/PickerTest/Picker.yaml", R"(
RectTransform: {size: [600, 400]}
Canvas: {}
ColorPicker: {m_colorPart1: Part1, m_colorPart2: Part2, m_colorPart3: Part3, m_hueSlider: Hue,
              m_saturationSlider: Saturation, m_brightnessSlider: Brightness, m_selector: Selector}
children:
  Part1: {RectTransform: {position: [-100, 100], size: 60}, Image: {}}
  Part2: {RectTransform: {position: [0, 100], size: 60}, Image: {}}
  Part3: {RectTransform: {position: [100, 100], size: 60}, Image: {}}
  Hue: {RectTransform: {position: [0, 0], size: [400, 30]}, Slider: {}}
  Saturation: {RectTransform: {position: [0, -50], size: [400, 30]}, Slider: {}}
  Brightness: {RectTransform: {position: [0, -100], size: [400, 30]}, Slider: {}}
  Selector: {RectTransform: {size: 70}}
)");
        root = Instantiate(Resources::Load<GameObject>("PickerTest/Picker"));
        picker = root->GetComponent<ColorPicker>();
        picker->OnColorChanged += {kNoOwner, [this] { ++changes; }};
        // Looks up a child by name and uses it without a check, so the name must be one of the
        // children in the prefab text.
        slider = [this](const char* name) { return root->GetTransform()->Find(name)->GetComponent<Slider>(); };
        part = [this](const char* name) { return root->GetTransform()->Find(name)->GetComponent<Image>(); };
    }

    // The three colours belong to Part1, Part2 and Part3 in this order, through _ColorR, _ColorG
    // and _ColorB.
    Handle<MeshRenderer> SkinWith(Color r, Color g, Color b) {
        const Handle<MeshRenderer> skin = GameObject::Create("Skin")->AddComponent<MeshRenderer>();
        const Ref<Material> material = skin->OwnMaterial();
        material->SetColor("_ColorR", r);
        material->SetColor("_ColorG", g);
        material->SetColor("_ColorB", b);
        return skin;
    }

    Handle<GameObject> root;
    Handle<ColorPicker> picker;
    std::function<Handle<Slider>(const char*)> slider;
    std::function<Handle<Image>(const char*)> part;
    // Counts the reported moves. The tests compare the running total, so an unexpected report
    // anywhere earlier shows up too.
    int changes = 0;
};

TEST_F(ColorPickerTest, SettingTheColourShowsItOnTheBarsWithoutReportingAMove) {
    picker->SetCurrentColor(kRed);
    EXPECT_EQ(slider("Hue")->GetValue(), 0);
    EXPECT_EQ(slider("Saturation")->GetValue(), 1);
    EXPECT_EQ(slider("Brightness")->GetValue(), 1);
    EXPECT_EQ(picker->S(), 1);
    ExpectColor(part("Part1")->GetColor(), kRed);
    EXPECT_EQ(changes, 0) << "setting the bars is no movement of them";

    picker->SetCurrentColor(kTeal);
    // Teal's largest channel is 0.5, which is its brightness. Its green and blue are equal, which
    // puts the hue halfway between green at 1/3 and blue at 2/3, so at 0.5.
    EXPECT_NEAR(slider("Hue")->GetValue(), 0.5f, 1e-4f);
    EXPECT_NEAR(slider("Brightness")->GetValue(), 0.5f, 1e-4f);
    EXPECT_EQ(changes, 0);
}

TEST_F(ColorPickerTest, ABarMovedBeforeAnyMaterialIsBoundChangesOnlyTheSwatch) {
    slider("Saturation")->SetValue(1);
    slider("Brightness")->SetValue(1);
    // Hue 1/3 at full saturation and brightness is pure green. With no material bound, the three
    // moves are still reported, one for each bar.
    slider("Hue")->SetValue(1.0f / 3);
    ExpectColor(picker->CurrentColor(), {0, 1, 0, 1});
    EXPECT_EQ(changes, 3);
}

TEST_F(ColorPickerTest, TheBarsPaintTheBoundMaterialSwatchBySwatchAndResetPutsItBack) {
    const Handle<MeshRenderer> skin = SkinWith(kTeal, kNavy, kGold);
    picker->SetMaterialToChange(skin);
    ExpectColor(part("Part2")->GetColor(), kNavy);
    EXPECT_NEAR(slider("Hue")->GetValue(), 0.5f, 1e-4f) << "the first swatch is current";
    EXPECT_EQ(changes, 0);

    // Teal keeps hue 0.5 and saturation 1, so full brightness turns {0, 0.5, 0.5} into {0, 1, 1}.
    // The first swatch is current, so _ColorG must stay navy.
    slider("Brightness")->SetValue(1);
    const Material& material = *skin->OwnMaterial();
    ExpectColor(material.GetColor("_ColorR"), {0, 1, 1, 1});
    ExpectColor(material.GetColor("_ColorG"), kNavy);

    picker->OnPartChanged(part("Part3"));
    // The bars now follow gold: red is its largest channel, blue is 0 and green is 0.75, so the
    // hue is 0.75 / 6 = 0.125.
    EXPECT_NEAR(slider("Hue")->GetValue(), 0.125f, 1e-4f);
    // Gold has brightness 1, so taking away all saturation leaves white.
    slider("Saturation")->SetValue(0);
    ExpectColor(material.GetColor("_ColorB"), {1, 1, 1, 1});
    ExpectColor(part("Part3")->GetColor(), {1, 1, 1, 1});
    // One brightness move and one saturation move; choosing Part3 in between is not counted.
    EXPECT_EQ(changes, 2);

    picker->OnPartChanged(part("Part3"));
    EXPECT_EQ(slider("Saturation")->GetValue(), 0) << "the current swatch again changes nothing";

    // The material goes back to the colours it had when it was bound, including _ColorR, whose
    // swatch is no longer current.
    picker->ResetColors();
    ExpectColor(material.GetColor("_ColorR"), kTeal);
    ExpectColor(material.GetColor("_ColorB"), kGold);
    ExpectColor(part("Part3")->GetColor(), {1, 1, 1, 1});  // the swatches stay
}

}  // namespace
