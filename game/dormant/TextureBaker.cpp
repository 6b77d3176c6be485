/*
 * Turns skinned animation into textures: a clip's poses are sampled over time, gathered as one
 * flat list of vertices and handed to a compute kernel with three textures as outputs. The core
 * must be driven in order: Begin once, then for a clip StartClip, one AddSample for each of its
 * frames() rows, and Dispatch. Both bakers follow this path, one within Start by moving the clip's
 * time, the other in a coroutine that lets a frame pass before each sample. The bone probe at the
 * end is independent of them.
 */
#include "game/dormant/TextureBaker.h"

#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"

namespace game {

int TextureBakerCore::FramesOf(float clipLength) {
    // A 1.02 s clip has 20 whole steps, which round up to 32 rows; the bakers then spread those 32
    // samples over the full length, about 0.032 s apart.
    return engine::Mathf::NextPowerOfTwo(static_cast<int>(clipLength / SAMPLE_STEP));
}

bool TextureBakerCore::Begin(engine::GameObject& root) {
    skin_ = root.GetComponentInChildren<engine::SkinnedMeshRenderer>();
    if (!skin_ || !skin_->sharedMesh) return false;
    vertCount_ = skin_->sharedMesh->vertexCount();
    // For 100 vertices the textures are 128 wide, while the sample list keeps a stride of 100.
    texWidth_ = engine::Mathf::NextPowerOfTwo(vertCount_);
    return vertCount_ > 0;
}

bool TextureBakerCore::StartClip(const std::string& objectName, const std::string& clipName, float clipLength) {
    frames_ = FramesOf(clipLength);
    infos_.clear();
    if (frames_ <= 0) {
        // A texture of height 0 cannot be made.
        engine::Debug::LogWarning("Skipped baking clip " + clipName + " of " + objectName +
                                  ": shorter than one 0.05 s sample");
        return false;
    }
    infos_.reserve(static_cast<std::size_t>(frames_) * static_cast<std::size_t>(vertCount_));
    for (const char* kind : {"posTex", "normTex", "tangentTex"}) {
        auto texture = std::make_shared<engine::RenderTexture>(texWidth_, frames_, 0, engine::RenderTextureFormat::ARGBHalf);
        texture->set_name(objectName + "." + clipName + "." + kind);
        texture->enableRandomWrite = true;
        texture->Create();
        texture->Clear();
        textures.push_back(std::move(texture));
    }
    return true;
}

void TextureBakerCore::AddSample() {
    skin_->BakeMesh(baked_);
    for (int v = 0; v < vertCount_; ++v) {
        const auto i = static_cast<std::size_t>(v);
        VertInfo info;
        if (i < baked_.vertices.size()) info.position = baked_.vertices[i];
        if (i < baked_.normals.size()) info.normal = baked_.normals[i];
        if (i < baked_.tangents.size()) {
            const engine::Vector4 t = baked_.tangents[i];
            info.tangent = engine::Vector3(t.x, t.y, t.z);
        }
        // Appended even when the mesh has no normals or tangents, so that vertex v of sample s
        // stays at index s * vertCount_ + v: with 100 vertices, vertex 5 of sample 2 is entry 205.
        infos_.push_back(info);
    }
}

void TextureBakerCore::Dispatch(engine::ComputeShader* infoTexGen) {
    engine::ComputeBuffer buffer(static_cast<int>(infos_.size()), static_cast<int>(sizeof(VertInfo)));
    buffer.SetData(infos_);
    // Without a shader the textures stay as StartClip cleared them.
    if (infoTexGen) {
        const int kernel = infoTexGen->FindKernel("CSMain");
        unsigned gx = 1, gy = 1, gz = 1;
        infoTexGen->GetKernelThreadGroupSizes(kernel, gx, gy, gz);
        infoTexGen->SetInt("VertCount", vertCount_);
        infoTexGen->SetBuffer(kernel, "Info", &buffer);
        // The clip's textures are the last three made.
        const std::size_t n = textures.size();
        infoTexGen->SetTexture(kernel, "OutPosition", textures[n - 3].get());
        infoTexGen->SetTexture(kernel, "OutNormal", textures[n - 2].get());
        infoTexGen->SetTexture(kernel, "OutTangent", textures[n - 1].get());
        // The added group covers the remainder of the division: 100 vertices in groups of 8 give
        // 12 + 1 = 13 groups, enough for 104. An exact multiple gets one group more than it needs.
        infoTexGen->Dispatch(kernel, vertCount_ / static_cast<int>(gx) + 1, frames_ / static_cast<int>(gy) + 1, 1);
        infoTexGen->SetBuffer(kernel, "Info", nullptr);
    }
    buffer.Release();
}

void AnimationTextureBaker::Start() {
    engine::Animation* animation = gameObject().GetComponent<engine::Animation>();
    if (!animation || !core.Begin(gameObject())) return;
    for (std::size_t s = 0; s < animation->states.size(); ++s) {
        const std::string name = animation->states[s].name;
        const float length = animation->states[s].length();
        if (!core.StartClip(gameObject().name(), name, length)) continue;
        animation->Play(name);
        const int frames = core.frames();
        const float step = length / static_cast<float>(frames);
        for (int i = 0; i < frames; ++i) {
            // Times stop one step short of the end: with 32 rows the last sample lies at 31/32 of
            // the length.
            animation->current()->time = static_cast<float>(i) * step;
            animation->Sample();
            core.AddSample();
        }
        core.Dispatch(infoTexGen.get());
    }
}

void AnimatorTextureBaker::Start() { StartCoroutine(Bake()); }

engine::Routine AnimatorTextureBaker::Bake() {
    engine::Animator* animator = gameObject().GetComponent<engine::Animator>();
    const engine::AnimatorController* controller = animator ? animator->runtimeAnimatorController : nullptr;
    if (!controller || !core.Begin(gameObject())) {
        isDone = true;
        co_return;
    }
    // The controller's clips in layer and state order, each state baked by its clip.
    std::vector<const engine::AnimatorState*> states;
    for (const engine::AnimatorControllerLayer& layer : controller->layers)
        for (const engine::AnimatorState& state : layer.states)
            if (state.motion) states.push_back(&state);
    for (const engine::AnimatorState* state : states) {
        const engine::AnimationClip* clip = state->motion;
        if (!core.StartClip(gameObject().name(), clip->name(), clip->length)) continue;
        animator->Play(state->nameHash);
        animator->speed = 0.0f;
        co_await engine::NextFrame{};
        const int frames = core.frames();
        for (int i = 0; i < frames; ++i) {
            // The position is a fraction of the state's length, and with the speed at 0 time moves
            // only through these calls. The pose is read a frame later, once the animator has
            // applied it.
            animator->Play(state->nameHash, 0, static_cast<float>(i) / static_cast<float>(frames));
            co_await engine::NextFrame{};
            core.AddSample();
        }
        core.Dispatch(infoTexGen.get());
    }
    isDone = true;
}

engine::Matrix4x4 BoneTest::Current() const {
    if (!bone) return engine::Matrix4x4::identity();
    // Takes a point from this object's space through the world into the bone's: with the object at
    // the origin and an unrotated, unscaled bone at (0, 2, 0), the point (0, 2, 0) maps to (0, 0,
    // 0).
    return bone->worldToLocalMatrix() * transform().localToWorldMatrix();
}

void BoneTest::Start() { bindPose = Current(); }
void BoneTest::Update() { pose = Current(); }

ZX_REGISTER(AnimationTextureBaker, ZX_BASES(engine::Behaviour), infoTexGen);
ZX_REGISTER(AnimatorTextureBaker, ZX_BASES(engine::Behaviour), infoTexGen);
ZX_REGISTER(BoneTest, ZX_BASES(engine::Behaviour), bone);

}  // namespace game
