/*
 * Remembers what each piece of a broken object looked like and is built from, so that the split
 * and shrink phases can work on it every frame without looking components up again. Show and Hide
 * keep a flag beside the object's active state, and the push and the shrink use it to pass over
 * hidden pieces.
 */
#include "game/machines/SplitFragsComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "game/framework/EntityComponent.h"
#include "game/machines/SplitFragsState.h"

namespace game {

// The pose is the local one, so a reused piece can be put back wherever its parent now stands.
// Build this before the piece has moved, since whatever pose it finds becomes the one restored
// later.
SplitFragsComponent::FragCache::FragCache(engine::Transform* transform)
    : transform_(transform),
      initialPos_(transform->localPosition()),
      initialRot_(transform->localRotation()),
      initialScale_(transform->localScale()) {
    engine::GameObject& go = transform->gameObject();
    rigidbody_ = go.GetComponent<engine::Rigidbody>();
    collider_ = go.GetComponent<engine::Collider>();
    meshRenderer_ = go.GetComponent<engine::MeshRenderer>();
    meshFilter_ = go.GetComponent<engine::MeshFilter>();
}

void SplitFragsComponent::FragCache::Show() {
    // The flag starts as true, so a piece is taken to be active when it is cached.
    if (isShowing_) return;
    if (engine::Transform* t = transform_.get()) t->gameObject().SetActive(true);
    isShowing_ = true;
}

void SplitFragsComponent::FragCache::Hide() {
    if (!isShowing_) return;
    if (engine::Transform* t = transform_.get()) t->gameObject().SetActive(false);
    isShowing_ = false;
}

ZX_REGISTER(SplitFragsComponent, ZX_BASES(game::IComponent), fragsParent, splitDuration, shrinkDuration,
            shrinkScaleCurve, force, forceDuration, otherECsToSpawn, spawnDynamicResDropCount);
ZX_NON_NEGATIVE(SplitFragsComponent, splitDuration, shrinkDuration, forceDuration, spawnDynamicResDropCount);

}  // namespace game
