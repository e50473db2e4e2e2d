#pragma once
// ObjectPool: a named pool of copies of one object template. Copies wait inactive under the
// pool's container; Get hands one out (making more when none waits), ReturnAll takes back every
// copy it made. Pools are registered by name; creating a second pool of a name replaces the
// first, whose copies are destroyed.

#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mm {

class GameObject;
class Transform;

class ObjectPool {
public:
    // Builds one copy under `parent` (inactive or active: the pool switches it off).
    using Template = std::function<GameObject*(Transform* parent)>;

    static ObjectPool* Create(const std::string& name, Template factory, int initialSize = 5);
    static ObjectPool* Find(const std::string& name);
    // Destroys the pool's copies and forgets it.
    static void Destroy(const std::string& name);
    static void DestroyAll();

    const std::string& Name() const { return _Name; }
    // An inactive copy switched active; null when the template makes nothing.
    GameObject* Get();
    void ReturnAll();
    int CopyCount() const { return static_cast<int>(_Copies.size()); }

    ~ObjectPool();

private:
    ObjectPool(std::string name, Template factory);
    GameObject* MakeCopy();
    void DropDeadCopies();

    std::string _Name;
    Template _Template;
    Ref<GameObject> _Container;
    std::vector<Ref<GameObject>> _Copies;
};

}  // namespace mm
