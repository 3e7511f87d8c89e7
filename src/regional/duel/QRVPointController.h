#pragma once

#include "engine/core/Value.h"
#include "foundation/Prelude.h"

namespace QRV {

/// The game's copy of the duel point balance, which the duel server keeps: -1 until the server has told it. Points are
/// never taken off here; the balance only changes through `parsePoint`.
class QRVPointController : public Object {
public:
    static constexpr int INVALID_POINT = -1;

    /// Asks the server for the balance. While a request is under way it calls back false at once and sends nothing.
    void requestPoint(Action<bool> callBack = nullptr);
    /// Takes the balance from the number at `key`; false, and no change, when there is none. A fall is reported to the
    /// celebrations as points spent.
    bool parsePoint(const Value& node, std::string_view key);
    /// Whether the balance changed since the last call.
    bool makeClean();

    double pointAmount() const { return point; }
    /// With group separators and no decimals.
    std::string Point() const;
    bool hasPoint() const { return point != INVALID_POINT; }

    double point = INVALID_POINT;
    bool isRequesting = false;
    bool isDirty = false;

private:
    void OnPointAnswered(const Value& request, const Value& response, const Action<bool>& callBack);
};

}  // namespace QRV
