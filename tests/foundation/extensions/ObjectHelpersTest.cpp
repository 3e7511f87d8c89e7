/*
 * Checks helpers for colours, rich text tags and game objects. The colour and tag tests compare
 * plain values, while the object tests build small hierarchies and run a frame where destruction
 * has to take effect.
 */
#include <gtest/gtest.h>

#include "engine/core/Frame.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/extensions/ColorExtensions.h"
#include "foundation/extensions/GameObjectExtensions.h"
#include "foundation/extensions/RichTextExtensions.h"

using namespace Tarvo::GameObjectExtensions;

TEST(ColorExtensions, ConvertsAndComparesHexadecimalText) {
    using namespace ColorExtensions;
    EXPECT_EQ(ToHtmlColor(FromRgb255(255, 128, 0)), "FF8000");
    EXPECT_EQ(FromHtmlColor("#00ff00"), Color::kGreen);
    // Unreadable text yields opaque magenta instead of an error.
    EXPECT_EQ(FromHtmlColor("no colour"), Color(1, 0, 1, 1));
    // The hash sign, letter case and the colour's alpha do not affect the match, but text with
    // eight digits is refused even for an opaque colour.
    for (const char* same : {"#FF0000", "ff0000"}) EXPECT_TRUE(IsHtmlColor({1, 0, 0, 0.5f}, same));
    for (const char* other : {"#FF0000FF", ""}) EXPECT_FALSE(IsHtmlColor(Color::kRed, other));
    // Green contributes 0.59 to the brightness, and alpha is carried over unchanged.
    EXPECT_EQ(ToGrayscale({0, 1, 0, 0.5f}), Color(0.59f, 0.59f, 0.59f, 0.5f));
}

TEST(RichTextExtensions, BuildsTags) {
    using namespace RichTextExtensions;
    EXPECT_EQ(FormatColor(FormatBold("x"), {1, 0, 0, 0.5f}), "<color=#FF0000><b>x</b></color>");
    EXPECT_EQ(FormatSprite("Icons", "coin", true), R"(<sprite="Icons" name="coin" tint=1>)");
    EXPECT_EQ(FormatSprite("coin"), R"(<sprite name="coin">)");
}

TEST(GameObjectExtensions, OnlyTheSettersAddACanvasGroup) {
    const Handle<GameObject> panel = GameObject::Create<RectTransform>("Panel");
    // A panel without a canvas group counts as interactable, and asking must not add one.
    EXPECT_TRUE(IsInteractable(panel));
    EXPECT_FALSE(GetOptionalComponent<CanvasGroup>(panel));

    SetAlpha(panel, 0.5f);
    SetIntaractableAndBlocksRaycasts(panel, false);
    EXPECT_TRUE(HasComponent(panel, CanvasGroup::StaticType()));
    // The first setter adds the group and the second finds and reuses it.
    EXPECT_EQ(panel->GetComponents<CanvasGroup>().size(), 1u);
    EXPECT_FALSE(IsInteractable(panel));
    EXPECT_FALSE(panel->GetComponent<CanvasGroup>()->BlocksRaycasts());
}

TEST(GameObjectExtensions, ReparentsAndDestroys) {
    const Handle<GameObject> parent = GameObject::Create("Parent");
    parent->GetTransform()->SetPosition({5, 0, 0});
    const Handle<GameObject> child = GameObject::Create("Child");
    // False means the world position is not kept: the child's local zero now lies at the parent's
    // x of 5.
    SetParent(child, parent, false);
    EXPECT_EQ(child->GetTransform()->Position().x, 5);

    RemoveParentAndDestroyGameObject(child);
    EXPECT_EQ(parent->GetTransform()->ChildCount(), 0);
    // Detaching takes effect at once and keeps the world position. The object itself lives until
    // the frame has run, so it can still be read here.
    EXPECT_EQ(child->GetTransform()->Position().x, 5);
    RunFrame();
    EXPECT_FALSE(child);
    // A handle whose object is already gone is accepted.
    RemoveParentAndDestroyGameObject(child);
}
