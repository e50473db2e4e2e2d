/*
 * Gives physics tests a common way to build a scene, advance it and read back what happened. A
 * test makes boxes with MakeBox, adds a ContactLog to those it wants to listen on, calls Steps,
 * then compares the log's events. The runtime and clock are global, so they are reset both before
 * and after a test.
 */
#pragma once
// A clean world per test, stepped one fixed step per frame, and a component that writes down
// the physics callbacks it hears.

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace mm::test {

// Callbacks as "enter:<other>", "stay:<other>", "exit:<other>", "trigger-enter:<other>",
// "trigger-exit:<other>"; consecutive stays are written once.
class ContactLog : public Component {
public:
    std::vector<std::string> events;
    std::function<void(const Collision&)> onEnter;

    void OnCollisionEnter(const Collision& c) override {
        Write("enter", c.collider);
        // Runs after the entry is written, so the record stands whatever the handler does. Calling
        // an empty std::function would throw, hence the check.
        if (onEnter) onEnter(c);
    }
    void OnCollisionStay(const Collision& c) override { Write("stay", c.collider); }
    void OnCollisionExit(const Collision& c) override { Write("exit", c.collider); }
    void OnTriggerEnter(Collider* other) override { Write("trigger-enter", other); }
    void OnTriggerExit(Collider* other) override { Write("trigger-exit", other); }
    bool WantsUpdate() const override { return false; }

private:
    // Only the last entry is compared: "stay:A", "stay:A" leaves one entry, but "stay:A",
    // "stay:B", "stay:A" leaves three. A repeated enter or exit is kept, so that tests notice it.
    void Write(const char* kind, Collider* other) {
        std::string line = std::string(kind) + ":" + other->GetGameObject()->Name();
        if (events.empty() || events.back() != line || line.rfind("stay", 0) != 0) events.push_back(line);
    }
};

enum class Body { None, Kinematic, Dynamic };

class PhysicsFixture : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    static void Reset() {
        Runtime::Shutdown();
        Time::Reset();
    }
    static void Steps(int count) {
        for (int i = 0; i < count; ++i) Runtime::Step(Time::FixedDeltaTime());
    }

    // A box object, with a body of the given kind.
    static GameObject* MakeBox(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                               Body body = Body::None, bool isTrigger = false, int layer = 0) {
        GameObject* object = GameObject::Create(name);
        object->SetLayer(layer);
        object->GetTransform()->SetPosition(position);
        auto* box = object->AddComponent<BoxCollider>();
        // Full edge lengths: height 1 at y 0 puts the top at 0.5.
        box->SetSize(size);
        box->SetIsTrigger(isTrigger);
        // With Body::None the collider stays static.
        if (body != Body::None) object->AddComponent<RigidBody>()->SetIsKinematic(body == Body::Kinematic);
        return object;
    }
};

}  // namespace mm::test
