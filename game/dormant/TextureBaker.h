#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/render/ComputeShader.h"
#include "engine/render/Mesh.h"
#include "engine/runtime/Routine.h"

namespace engine {
class Shader;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace game {

// One vertex of one sample as the kernel reads it: nine floats, 36 bytes.
struct VertInfo {
    engine::Vector3 position;
    engine::Vector3 normal;
    // xyz of the mesh tangent; its w is dropped.
    engine::Vector3 tangent;
};
static_assert(sizeof(VertInfo) == 36);

// What both bakers share: the skinned mesh found once, and the bake of one clip into three
// half-float textures through one dispatch of the kernel "CSMain". The textures stay with the
// baker as the GPU would keep them; no game code reads them.
class TextureBakerCore {
public:
    static constexpr float SAMPLE_STEP = 0.05f;  // seconds per row before rounding up

    // Rows for a clip: the smallest power of two not below its whole 0.05-second steps; 0 for a
    // clip shorter than one step.
    static int FramesOf(float clipLength);

    // Finds the skinned mesh among `root`'s children; false (nothing to bake) without one.
    bool Begin(engine::GameObject& root);
    int vertCount() const { return vertCount_; }
    int texWidth() const { return texWidth_; }

    // Creates and clears the clip's three textures named "{object}.{clip}.posTex" and so on, or
    // skips a clip too short for one row with a log line; false when skipped.
    bool StartClip(const std::string& objectName, const std::string& clipName, float clipLength);
    int frames() const { return frames_; }
    // Bakes the skinned mesh as posed now and appends one entry per vertex.
    void AddSample();
    // One buffer of the samples, one dispatch, the buffer released.
    void Dispatch(engine::ComputeShader* infoTexGen);

    std::vector<std::shared_ptr<engine::RenderTexture>> textures;

private:
    engine::SkinnedMeshRenderer* skin_ = nullptr;
    engine::Mesh baked_;
    int vertCount_ = 0;
    int texWidth_ = 0;
    int frames_ = 0;
    std::vector<VertInfo> infos_;
};

// Bakes every state of the object's legacy animation component when the object starts, in one
// frame.
class AnimationTextureBaker : public engine::Behaviour {
public:
    engine::Ref<engine::ComputeShader> infoTexGen;
    // The vertex-animation shader meant to play the result; the baker does not use it.
    const engine::Shader* playShader = nullptr;

    TextureBakerCore core;

    void Start() override;
};

// Bakes every clip of the object's animator controller as a routine, one sample per frame.
class AnimatorTextureBaker : public engine::Behaviour {
public:
    engine::Ref<engine::ComputeShader> infoTexGen;
    const engine::Shader* playShader = nullptr;

    TextureBakerCore core;
    bool isDone = false;

    void Start() override;

private:
    engine::Routine Bake();
};

// A bone's matrix relative to this object, for inspection; nothing reads it.
class BoneTest : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> bone;
    engine::Matrix4x4 bindPose;
    engine::Matrix4x4 pose;

    void Start() override;
    void Update() override;

private:
    engine::Matrix4x4 Current() const;
};

}  // namespace game
