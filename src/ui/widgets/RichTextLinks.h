#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/ui/events/EventHandlers.h"
#include "foundation/Prelude.h"

namespace engine {
class Label;
}

/// Turns the "<LINK key>...</LINK>" passages of its object's label into yellow links to the legal site's pages. A plain
/// label only shows them in yellow.
class RichTextLinks : public Component, public ClickHandler {
public:
    RichTextLinks();

    void UpdateTextLinks();
    void OnPointerClick(const PointerEvent& event) override;

protected:
    virtual const std::string& LinkId(const std::string& key, const std::string& address) const = 0;
    virtual void OnLinkClicked(const std::string& id) = 0;

private:
    void Start() override;

    Handle<Label> tmpText;
    Handle<Label> uiText;
    OrderedMap<std::string, std::string> mURLS;

    REGISTERED(RichTextLinks, Component);
};

/// Hands a clicked link's key to its owner.
class RichTextLinkOnClick : public RichTextLinks {
public:
    Action<std::string> OnClickCallback;

private:
    const std::string& LinkId(const std::string& key, const std::string&) const override { return key; }
    void OnLinkClicked(const std::string& key) override { OnClickCallback(key); }

    REGISTERED(RichTextLinkOnClick, RichTextLinks);
};

/// Opens a clicked link in the browser, which takes only http and https addresses.
class RichTextOpenLink : public RichTextLinks {
    const std::string& LinkId(const std::string&, const std::string& address) const override { return address; }
    void OnLinkClicked(const std::string& address) override;

    REGISTERED(RichTextOpenLink, RichTextLinks);
};
