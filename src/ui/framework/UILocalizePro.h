#pragma once

#include "engine/core/Value.h"
#include "foundation/Prelude.h"

namespace engine {
class Label;
}  // namespace engine

/// Fills its label from a text key, and again when the language changes. Without a key it takes its
/// object's name as one. In a template: `textKey: FE_OK`.
class UILocalizePro : public Component {
public:
    void SetKey(std::string newKey);
    /// The parameters replace {0}, {1} ... in the text.
    void SetKey(std::string newKey, std::vector<Value> params);
    void setParams(std::vector<Value> params);

    std::string key;

private:
    void Awake() override;
    void OnEnable() override;

    void OnLocalize();
    void Localize();

    Handle<Label> m_label;
    std::string mLanguage;
    bool mStarted = false;
    std::vector<Value> m_Params;

    REGISTERED(UILocalizePro, Component);
};
