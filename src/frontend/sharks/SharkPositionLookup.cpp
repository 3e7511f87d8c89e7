/*
 * Looks up and changes shark positions in a table indexed by the numeric value of the shark type.
 */
#include "frontend/sharks/SharkPositionLookup.h"

#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "regional/shell/debug/ShowLogManager.h"
#include "sharks/SharkType.h"

namespace {

// Tables of this size or smaller are logged at each read.
constexpr size_t kSuspiciouslyFew = 34;

}  // namespace

REGISTER(SharkPositionLookup) { FIELD(m_sharkPositions); }

size_t SharkPositionLookup::IndexOf(SharkType sharkType) const {
    // A negative type becomes a huge unsigned number, so the single comparison below rejects both
    // ends.
    const auto index = static_cast<size_t>(sharkType);
    if (index >= m_sharkPositions.size()) throw RangeError(Concat(Name(), " has no position for ", sharkType));
    return index;
}

Vector3 SharkPositionLookup::GetPosition(SharkType sharkType) const {
    // The log entry does not stop the lookup; only IndexOf decides whether it fails.
    if (m_sharkPositions.size() <= kSuspiciouslyFew) {
        ShowLogManager::AddTextLog(Format("这里鲨鱼位置数组长度 ：{0} 变化了，导致index:{1} 超出范围  {2}",
                                          m_sharkPositions.size(), sharkType, Name()));
    }
    return m_sharkPositions[IndexOf(sharkType)];
}

void SharkPositionLookup::SetPosition(SharkType sharkType, const Vector3& position) {
    m_sharkPositions[IndexOf(sharkType)] = position;
}
