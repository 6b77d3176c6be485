#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Vector4.h"

namespace engine {

class ComputeShader;

// A structured buffer of `count` elements of `stride` bytes, filled from the CPU.
class ComputeBuffer {
public:
    ComputeBuffer(int count, int stride);

    int count() const { return count_; }
    int stride() const { return stride_; }
    bool IsValid() const { return !released_; }
    // `elements` must hold trivially copyable values of `stride` bytes each; extra elements are cut.
    template <class T>
    void SetData(const std::vector<T>& elements) {
        static_assert(std::is_trivially_copyable_v<T>);
        SetBytes(elements.data(), elements.size() * sizeof(T));
    }
    const std::vector<std::byte>& bytes() const { return bytes_; }
    // The buffer's storage goes; a released buffer reads as invalid.
    void Release();

private:
    void SetBytes(const void* data, std::size_t size);

    int count_;
    int stride_;
    bool released_ = false;
    std::vector<std::byte> bytes_;
};

enum class RenderTextureFormat { ARGBHalf = 2 };

// A texture kernels write into: `width` x `height` texels of four 16-bit floats (ARGB half), kept on
// the CPU so that tests can read what a kernel wrote. Created cleared to (0, 0, 0, 0).
class RenderTexture : public Asset {
public:
    RenderTexture(int width, int height, int depth, RenderTextureFormat format);

    int width;
    int height;
    int depth;
    RenderTextureFormat format;
    bool enableRandomWrite = false;

    // Storage for the texels; false (and nothing made) for a size of 0 or less.
    bool Create();
    bool IsCreated() const { return !texels_.empty(); }
    void Clear();
    void Release() { texels_.clear(); }
    // Rounded through half precision; outside the texture nothing is written.
    void SetPixel(int x, int y, Vector4 value);
    Vector4 GetPixel(int x, int y) const;

private:
    std::vector<std::uint16_t> texels_;
};

// The inputs a kernel reads by name.
struct ComputeBindings {
    std::vector<std::pair<std::string, int>> ints;
    std::vector<std::pair<std::string, const ComputeBuffer*>> buffers;
    std::vector<std::pair<std::string, RenderTexture*>> textures;

    int GetInt(std::string_view name) const;
    const ComputeBuffer* GetBuffer(std::string_view name) const;
    RenderTexture* GetTexture(std::string_view name) const;
};

// A compute program with named kernels. Headless there is no GPU: each kernel carries a CPU body
// run once per thread of a dispatch, with the thread's global id, so that what a dispatch writes
// is what a GPU would write. A kernel without a body only counts its dispatches.
class ComputeShader : public Asset {
public:
    // (bindings of the kernel, global thread id x, y, z)
    using Body = std::function<void(const ComputeBindings&, int, int, int)>;
    struct Kernel {
        std::string name;
        int threadGroupSizeX = 8;
        int threadGroupSizeY = 8;
        int threadGroupSizeZ = 1;
        Body body;
        ComputeBindings bindings;
        // Dispatches so far, and the group counts of each.
        std::vector<std::array<int, 3>> dispatches;
    };

    std::vector<Kernel> kernels;

    // The kernel's index; -1 (and an error logged) when there is none of that name.
    int FindKernel(std::string_view name) const;
    void GetKernelThreadGroupSizes(int kernelIndex, unsigned& x, unsigned& y, unsigned& z) const;
    // Integers apply to every kernel, as a program's globals do.
    void SetInt(std::string_view name, int value);
    void SetBuffer(int kernelIndex, std::string_view name, const ComputeBuffer* buffer);
    void SetTexture(int kernelIndex, std::string_view name, RenderTexture* texture);
    void Dispatch(int kernelIndex, int groupsX, int groupsY, int groupsZ);

private:
    std::vector<std::pair<std::string, int>> ints_;
};

}  // namespace engine
