/*
 * Keeps a tree of parent and child links and turns each node's local position, rotation and scale
 * into a world matrix on demand. Setters store local values and call MarkDirty, which flags the
 * whole subtree; LocalToWorldMatrix rebuilds a flagged matrix from the parent's and caches it.
 * World-space setters convert through the parent first, so the local values stay the single source
 * of the pose. A new parent or sibling order also calls NoteChange.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include <algorithm>

namespace mm {

Transform::~Transform() {
    DetachFromParent();
    // Children are orphaned, not freed; clearing their link keeps them from pointing at this
    // object once it is gone.
    for (Transform* child : _Children) child->_Parent = nullptr;
}

void Transform::DetachFromParent() {
    if (!_Parent) return;
    auto& siblings = _Parent->_Children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _Parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _Parent || parent == this) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    // The world pose, active state and scene all depend on the old parent, so they are read before
    // the links change.
    glm::vec3 position = Position();
    glm::quat rotation = Rotation();
    glm::vec3 scale = LossyScale();
    bool wasActive = _Owner && _Owner->ActiveInHierarchy();
    int oldScene = _Owner ? World::SceneOf(_Owner) : 0;
    DetachFromParent();
    _Parent = parent;
    if (parent) parent->_Children.push_back(this);
    if (worldPositionStays) {
        // Example: under an unrotated parent at x = 10 with scale 2, world x = 14 becomes local x
        // = (14 - 10) / 2 = 2.
        glm::mat4 parentInverse = parent ? glm::inverse(parent->LocalToWorldMatrix()) : glm::mat4(1);
        _LocalPosition = glm::vec3(parentInverse * glm::vec4(position, 1));
        glm::quat parentRotation = parent ? parent->Rotation() : glm::quat(1, 0, 0, 0);
        _LocalRotation = glm::inverse(parentRotation) * rotation;
        glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1);
        // The floor of 1e-6 keeps the division finite, and the sign is applied apart from it:
        // world scale 3 under a parent scale of -2 gives 3 / 2 * -1 = -1.5.
        _LocalScale = scale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale);
    }
    MarkDirty();
    NoteChange();  // the rectangle a UI element lays out in may be another one now
    if (_Owner) _Owner->OnParentChanged(wasActive, oldScene);
}

Transform* Transform::Find(std::string_view name) const {
    size_t slash = name.find('/');
    std::string_view head = name.substr(0, slash);
    for (Transform* child : _Children) {
        if (child->_Owner && child->_Owner->Name() == head) {
            if (slash == std::string_view::npos) return child;
            // When the rest of the path is not under this child, the loop goes on, so a later
            // sibling of the same name can still match.
            if (Transform* found = child->Find(name.substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->_Parent) t = t->_Parent;
    return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // The walk starts at this transform, so it counts as its own child; a null ancestor gives
    // false.
    for (const Transform* t = this; t; t = t->_Parent)
        if (t == ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!_Parent) return 0;
    auto& siblings = _Parent->_Children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_Parent) return;
    auto& siblings = _Parent->_Children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The index counts the siblings without this one. In A, B, C, moving A to 1 gives B, A, C, and
    // 3 is clamped to 2, the end; SetAsLastSibling relies on that clamp.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    MarkDirty();
    NoteChange();
}

void Transform::SetAsLastSibling() {
    if (_Parent) SetSiblingIndex(static_cast<int>(_Parent->_Children.size()));
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    _LocalPosition = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& q) {
    _LocalRotation = glm::normalize(q);
    MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& s) {
    _LocalScale = s;
    MarkDirty();
}

glm::vec3 Transform::Position() const {
    return glm::vec3(LocalToWorldMatrix()[3]);
}

void Transform::SetPosition(const glm::vec3& p) {
    if (_Parent)
        _LocalPosition = glm::vec3(glm::inverse(_Parent->LocalToWorldMatrix()) * glm::vec4(p, 1));
    else
        _LocalPosition = p;
    MarkDirty();
}

glm::quat Transform::Rotation() const {
    glm::quat q = _LocalRotation;
    // Each ancestor's rotation goes on the left, so the innermost one acts first.
    for (const Transform* t = _Parent; t; t = t->_Parent) q = t->_LocalRotation * q;
    return q;
}

void Transform::SetRotation(const glm::quat& q) {
    _LocalRotation = glm::normalize(_Parent ? glm::inverse(_Parent->Rotation()) * q : q);
    MarkDirty();
}

glm::vec3 Transform::LossyScale() const {
    glm::vec3 s = _LocalScale;
    // Multiplies axis by axis and ignores rotation between levels, so under rotated, unevenly
    // scaled parents it only approximates the matrix's scale.
    for (const Transform* t = _Parent; t; t = t->_Parent) s *= t->_LocalScale;
    return s;
}

const glm::mat4& Transform::LocalToWorldMatrix() const {
    if (_IsDirty) {
        glm::mat4 local = glm::translate(glm::mat4(1), _LocalPosition) * glm::mat4_cast(_LocalRotation) *
                          glm::scale(glm::mat4(1), _LocalScale);
        // The recursion refreshes stale ancestors first, up to the nearest one with a valid cache.
        _World = _Parent ? _Parent->LocalToWorldMatrix() * local : local;
        _IsDirty = false;
    }
    return _World;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(p, 1));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(p, 1));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
    glm::vec3 direction = target - Position();
    // A target at this very position has no direction, and normalizing it would divide by zero.
    if (glm::length(direction) < 1e-6f) return;
    SetRotation(glm::quatLookAtLH(glm::normalize(direction), up));
}

void Transform::MarkDirty() {
    // Does not stop at transforms that are already dirty: their Version must still rise on each
    // change.
    ++_Version;
    _IsDirty = true;
    for (Transform* child : _Children) child->MarkDirty();
}

glm::quat Transform::FromEuler(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
    // Inverse of FromEuler (Y * X * Z), angles wrapped to [0, 360).
    glm::mat3 m = glm::mat3_cast(q);
    // For Y * X * Z this element is -sin(x). Rounding can push it just past 1, where asin would
    // return NaN.
    float sx = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = 90 or -90 degrees, Y and Z turn about the same axis and cannot be told apart,
        // so z is set to 0 and y takes the whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        // fmod keeps the sign, so -90 stays -90 and becomes 270 below; a value such as 359.9997 is
        // rounding noise around zero and reads as 0.
        degrees[i] = std::fmod(degrees[i], 360.0f);
        if (degrees[i] < 0) degrees[i] += 360.0f;
        if (degrees[i] >= 359.9995f) degrees[i] = 0;
    }
    return degrees;
}

}  // namespace mm
