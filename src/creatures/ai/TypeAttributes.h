#pragma once

#include <array>

#include "analytics/facade/AnalyticsEnums.h"
#include "app/sound/SoundEffect.h"
#include "foundation/Prelude.h"

/// Names what an object is: its type id, its species, and a few flags for kills, missions and analytics.
class TypeAttributes : public Component {
public:
    CLASS_ENUM(Species, undefined, fish, human, bonus, boss, boat, bird, hazard, shark, machine, sharkcage, projectile,
               spaceship, submarine, jellyfish, crab, cocktail, noSpecies, sharkInvader, dazGarbage);

    static constexpr const char* ID_UNASSIGNED = "unassigned";
    static constexpr const char* ID_COLLECTIBLE1 = "collectableItem1";

    /// The enemy sharks, most dangerous first.
    static const std::array<std::string, 15> SharkPriority;
    static const std::array<std::string, 15> collectiblesIdOrder;

    /// Lower is more dangerous; what is not an enemy shark comes after them all.
    static int GetTypeDanger(std::string_view id);
    /// -1 for what is not a collectable.
    static int GetCollectibleIndex(std::string_view id);
    static bool IsCollectable(std::string_view id) { return GetCollectibleIndex(id) >= 0; }

    bool OwnsToSpecie(Species species) const;
    /// Whether it belongs to any of them.
    bool OwnsToSpecies(const std::vector<Species>& species) const;
    bool IsSpecialShark() const { return m_isSpecialShark; }

    std::string m_ID = ID_UNASSIGNED;
    std::vector<Species> m_species;
    bool m_isSpecialShark = false;
    SoundEffect m_sfxOnKilled = SoundEffect::sfx_Illegal;
    TarvoAnalytics::Boss m_bossType = TarvoAnalytics::Boss::None;
    bool m_GoToBPHud = false;  // its capture effect flies to the battle pass's display
    float m_edibleVisualizerScaleTo = 50;

private:
    void Start() override;

    REGISTERED(TypeAttributes, Component);
};
