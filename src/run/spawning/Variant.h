#pragma once

#include "foundation/Prelude.h"

class AutoDeleter;

/// Gives one template several looks: on its first frame it places one of its variants under itself.
class Variant : public Component {
public:
    CLASS_ENUM(PickType, random, fromSpawner);

    int SpecialSpawnVariant() const { return m_specialSpawnVariant; }
    void SetSpecialSpawnVariant(int index) { m_specialSpawnVariant = index; }
    float OverrideScale() const { return m_overrideScale; }
    void SetOverrideScale(float scale) { m_overrideScale = scale; }
    void InitHyperSpace() { m_pickType = PickType::random; }

    std::vector<Handle<GameObject>> m_variants;

private:
    void Start() override;
    int PickIndex() const;
    void Show(const Handle<GameObject>& variant);

    int m_specialSpawnVariant = -1;
    float m_overrideScale = 1;
    PickType m_pickType = PickType::random;
    Handle<AutoDeleter> m_autoDeleter;

    REGISTERED(Variant, Component);
};
