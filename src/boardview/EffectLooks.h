#pragma once
// The looks of the board's pooled effects: particles that play each time the pool hands the
// effect out.

#include "src/pool/PoolEnums.h"

namespace mm {

class GameObject;

void DecorateBoardEffect(PoolEnums::PoolId id, GameObject* effect);
void DecorateGoldBurst(GameObject* burst);

}  // namespace mm
