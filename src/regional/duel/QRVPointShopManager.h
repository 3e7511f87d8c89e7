#pragma once

#include "engine/core/Value.h"
#include "foundation/Prelude.h"
#include "regional/shell/QRVMonoSingleton.h"

namespace QRV {

class PointShopItem;

/// The point shop's two built-in catalogues of eight offers each. The current one is used until a shop reply names an
/// offer that it lacks; the older one then takes its place for the rest of the run. Prices come from the server.
class QRVPointShopManager : public QRVMonoSingleton<QRVPointShopManager> {
public:
    QRVPointShopManager();

    /// Calls back whether a balance is known, asking the server once when none is.
    void checkPoint(Action<bool> callBack);
    /// Calls back whether every offer has its key, asking the server when one has not.
    void requestShopInfo(Action<bool> callBack);
    bool isReady() const;
    /// Whether the current catalogue offers this shop item id or shark type name.
    bool isItem(std::string_view id) const;
    /// Offered before unoffered, unowned before owned, then cheaper first.
    void resortItems();
    Ref<PointShopItem> getItemAt(int index) const;
    /// Takes the offers of a shop reply's "data".
    void parseShopInfo(const Value& data);

    const std::vector<Ref<PointShopItem>>& currentItems() const { return *m_current; }
    bool usesOlderCatalogue() const { return m_current == &OldTtems; }

    std::vector<Ref<PointShopItem>> items;
    std::vector<Ref<PointShopItem>> OldTtems;

private:
    void OnShopInfoAnswered(const Value& response, const Action<bool>& callBack);
    void ChooseCatalogue(const Value& offers);

    std::vector<Ref<PointShopItem>>* m_current = &items;

    REGISTERED(QRVPointShopManager, QRVMonoSingleton);
};

}  // namespace QRV
