#pragma once
// Transform: position, rotation and scale relative to a parent, with a cached world matrix.
// Euler angles are in degrees, applied Z, then X, then Y (Y up).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string_view>
#include <vector>

namespace mm {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : _Owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform();

    GameObject* GetGameObject() const { return _Owner; }

    // Hierarchy
    Transform* GetParent() const { return _Parent; }
    // With worldPositionStays the object keeps its world pose; otherwise its local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(_Children.size()); }
    Transform* GetChild(int index) const { return _Children.at(index); }
    const std::vector<Transform*>& Children() const { return _Children; }
    Transform* Find(std::string_view name) const;  // direct child by name, or "a/b" path
    Transform* Root();
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Local pose
    const glm::vec3& LocalPosition() const { return _LocalPosition; }
    void SetLocalPosition(const glm::vec3& p);
    const glm::quat& LocalRotation() const { return _LocalRotation; }
    void SetLocalRotation(const glm::quat& q);
    glm::vec3 LocalEulerAngles() const { return ToEuler(_LocalRotation); }
    void SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }
    const glm::vec3& LocalScale() const { return _LocalScale; }
    void SetLocalScale(const glm::vec3& s);

    // World pose
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& q);
    glm::vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(FromEuler(degrees)); }
    glm::vec3 LossyScale() const;

    const glm::mat4& LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const { return Rotation() * d; }

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

    void Translate(const glm::vec3& delta) { SetPosition(Position() + delta); }
    void Rotate(const glm::vec3& eulerDegrees) { SetLocalRotation(_LocalRotation * FromEuler(eulerDegrees)); }
    void LookAt(const glm::vec3& target, const glm::vec3& up = {0, 1, 0});

    // Bumped on every change of this transform or an ancestor; renderers use it to cache.
    uint64_t Version() const { return _Version; }
    // Moves on with every change of the hierarchy (parents, sibling order) and with anything
    // else that layout derived from transforms depends on (NoteChange); a cache keyed by it and
    // by the Version of its transform stays valid while both hold.
    static uint64_t ChangeStamp() { return _ChangeStamp; }
    static void NoteChange() { ++_ChangeStamp; }

    static glm::quat FromEuler(const glm::vec3& degrees);
    static glm::vec3 ToEuler(const glm::quat& q);

private:
    friend class World;
    void MarkDirty();
    void DetachFromParent();

    GameObject* _Owner;
    Transform* _Parent = nullptr;
    std::vector<Transform*> _Children;
    glm::vec3 _LocalPosition{0};
    glm::quat _LocalRotation{1, 0, 0, 0};
    glm::vec3 _LocalScale{1};
    mutable glm::mat4 _World{1};
    mutable bool _IsDirty = true;
    uint64_t _Version = 0;
    static inline uint64_t _ChangeStamp = 0;
};

}  // namespace mm
