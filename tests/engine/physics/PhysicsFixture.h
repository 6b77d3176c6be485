/*
 * Gives physics tests a running engine, quick ways to build objects with colliders, and a record
 * of the callbacks those objects receive. A test builds with Make, Box or Sphere, passes the
 * objects it wants to hear from to Watch, moves time on with Step and reads the entries with Take.
 * All watched objects write to the one log_ of the fixture, so entries from several receivers
 * stand in the order they arrived.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine::testing {

// Writes every trigger and collision callback it receives as "<kind>:<receiver>:<other>".
class CallbackLog : public Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(Collider& o) override { Note("enter", o); }
    void OnTriggerStay(Collider& o) override { Note("stay", o); }
    void OnTriggerExit(Collider& o) override { Note("exit", o); }
    void OnCollisionEnter(const Collision& c) override {
        Note("center", *c.collider);
        lastCollision = c;
    }
    void OnCollisionStay(const Collision& c) override { Note("cstay", *c.collider); }
    void OnCollisionExit(const Collision& c) override { Note("cexit", *c.collider); }
    // Copied by OnCollisionEnter alone; stay and exit are logged but leave it as it was.
    Collision lastCollision;

private:
    void Note(const char* kind, Collider& other) {
        // With no log set, as when the component is added without Watch, callbacks are dropped.
        if (log) log->push_back(std::string(kind) + ":" + gameObject().name() + ":" + other.gameObject().name());
    }
};

// A fresh runtime with one loaded, empty scene; Step() runs one frame of exactly one fixed step.
class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() {
        // The list must be set before the load, which asks for its entry 0. runtime_ already
        // exists here, since members are built before the constructor's body runs.
        SceneManager::SetBuildList({{"Test", [](Scene&) {}}});
        scene_ = &SceneManager::LoadImmediately(0, LoadSceneMode::Single);
    }

    GameObject& Make(const std::string& name, Vector3 position = {}, Transform* parent = nullptr) {
        GameObject& go = scene_->CreateGameObject(name, parent);
        go.transform().set_position(position);
        return go;
    }
    BoxCollider& Box(const std::string& name, Vector3 position, Vector3 size, bool trigger = false) {
        auto& c = Make(name, position).AddComponent<BoxCollider>();
        c.size = size;
        c.isTrigger = trigger;
        return c;
    }
    SphereCollider& Sphere(const std::string& name, Vector3 position, float radius, bool trigger = false) {
        auto& c = Make(name, position).AddComponent<SphereCollider>();
        c.radius = radius;
        c.isTrigger = trigger;
        return c;
    }
    CallbackLog& Watch(GameObject& go) {
        auto& l = go.AddComponent<CallbackLog>();
        l.log = &log_;
        return l;
    }
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) runtime_.Frame(0.02f);
    }
    // The log since the last call.
    std::vector<std::string> Take() { return std::exchange(log_, {}); }

    Runtime runtime_;
    Scene* scene_ = nullptr;
    std::vector<std::string> log_;
};

}  // namespace engine::testing
