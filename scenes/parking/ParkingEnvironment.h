#pragma once
// The parking field's scenery for an environment skin: ground strips, kerbs, the four roads with
// their triggers and end points, lawns with trees and houses, tappable props, the floor the win's
// coins land on, and the start and win panels. The EnvironmentController on the root lays it out.

namespace mm {

class EnvironmentSkinProduct;
class GameObject;
class Transform;

GameObject* BuildParkingEnvironment(const EnvironmentSkinProduct& skin, Transform* parent);

}  // namespace mm
