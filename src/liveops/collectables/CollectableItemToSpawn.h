#pragma once

#include "foundation/Prelude.h"

// The scene's side of a collectable: spawn gating, objects that live only while it runs, and a show of what was found.

/// On a spawner: it spawns only while this item is ready to be found.
class CollectableItemToSpawn : public Component {
public:
    std::string collectableName;
    std::string collectableItemSku;

    REGISTERED(CollectableItemToSpawn, Component);
};

/// Removes its object unless the collectable runs.
class IsCollectableEnabled : public Component {
public:
    std::string collectableName;

private:
    void Start() override;

    REGISTERED(IsCollectableEnabled, Component);
};

/// Shows its children only while the item has been found, and looks again every two seconds or so.
class IsCollectableItemEarned : public Component {
public:
    static constexpr int kFramesBetweenChecks = 121;

    std::string collectableName;
    std::string collectableItemSku;
    bool mEarned = false;
    int ticks = 0;

private:
    void Start() override;
    void Update() override;
    void ShowChildren(bool show);

    REGISTERED(IsCollectableItemEarned, Component);
};

/// Names an item for the level's designers; the game reads nothing of it.
class CollectableItemData : public Component {
public:
    CLASS_ENUM(CollectableItemID, Teddy_bear, Dart_board, Clockwork_robot_gibbon, Toy_robot, False_Teeth, Bog_Brush,
               Old_50s_style_Radio, Framed_picture_of_an_egg, Horse_Shoe, Leaning_Tower_Of_Pisa_tat, Lost_ark,
               Moon_on_Stick_the_return, Jade_Dragon, Electric_guitar, Wakaba);

    CollectableItemID ID = CollectableItemID::Teddy_bear;

    REGISTERED(CollectableItemData, Component);
};
