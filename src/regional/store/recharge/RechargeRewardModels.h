#pragma once

#include "foundation/Prelude.h"

enum class SharkType : int;

namespace QRV {

struct RechargeRewardInfo;

/// The still copies of a recharge reward that its row and its claim popup show: a shark, a pet or an item whose
/// behaviour is switched off, placed and scaled as the row says. A copy is drawn by the screens' own camera, which sees
/// the UI layer alone; a template that does not exist gives no copy.
namespace RechargeRewardModels {

/// The particles' sizes, speeds and turns shrink by the factor that the row's laser takes.
inline constexpr float kLaserParticleScale = 0.3f;

Handle<GameObject> CreatePlayerShark(SharkType shark, const RechargeRewardInfo& reward,
                                     const Handle<Transform>& parent);
/// The popup shows the shark as the carousel does, `scale` times as large as the row's.
Handle<GameObject> CreateMenuShark(SharkType shark, const RechargeRewardInfo& reward, float scale,
                                   const Handle<Transform>& parent);
/// A pet keeps its own turn; an item takes the row's.
Handle<GameObject> CreateAccessory(const RechargeRewardInfo& reward, bool isPet, float scale,
                                   const Handle<Transform>& parent);
/// The accessory template of a key: "Prefabs/Accessories/PF_" and the key without its spaces.
std::string AccessoryPath(std::string_view key);
/// Shrinks every particle system below the object, inactive ones too, and, when there was one, sets the object's own
/// scale to the factor.
void ScaleParticles(const Handle<GameObject>& object, float factor);

}  // namespace RechargeRewardModels

}  // namespace QRV
