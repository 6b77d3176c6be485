/*
 * Runs compute kernels on the CPU and stores their half-float output. A caller finds a kernel
 * index, binds integers, buffers and textures by name, and then calls Dispatch, which hands the
 * bindings to the kernel's body for each thread. Integers are held by the shader and copied into
 * the kernel at dispatch, while buffers and textures are bound per kernel as plain pointers, so
 * they have to outlive the dispatches that use them. Bodies write through SetPixel, which packs
 * each channel to 16 bits, and GetPixel unpacks it.
 */
#include "engine/render/ComputeShader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/Debug.h"

namespace engine {
namespace {

// IEEE 754 binary16, rounded to nearest even; overflow gives infinity.
std::uint16_t ToHalf(float value) {
    std::uint32_t f = 0;
    std::memcpy(&f, &value, sizeof f);
    const std::uint32_t sign = (f >> 16) & 0x8000u;
    const std::uint32_t exponent = (f >> 23) & 0xFFu;
    std::uint32_t mantissa = f & 0x7FFFFFu;
    // Infinity keeps an empty mantissa; a NaN gets one mantissa bit set so that it does not turn
    // into infinity.
    if (exponent == 0xFFu) return static_cast<std::uint16_t>(sign | 0x7C00u | (mantissa ? 0x200u : 0u));
    // Moves the exponent from the float bias of 127 to the half bias of 15, so 1.0 (stored as 127)
    // becomes 15.
    const int e = static_cast<int>(exponent) - 127 + 15;
    if (e >= 31) return static_cast<std::uint16_t>(sign | 0x7C00u);
    if (e <= 0) {
        // Magnitudes below 2^-25 are under half the smallest subnormal step, 2^-24, and round to a
        // zero that keeps its sign.
        if (e < -10) return static_cast<std::uint16_t>(sign);
        mantissa |= 0x800000u;
        // Subnormal halves count in units of 2^-24, so the implicit leading bit is made explicit
        // and shifted down with the rest. For 2^-15, e is 0 and 0x800000 >> 14 is 512, which is
        // 512 * 2^-24.
        const int shift = 14 - e;
        std::uint32_t half = mantissa >> shift;
        const std::uint32_t rest = mantissa & ((1u << shift) - 1u);
        const std::uint32_t midpoint = 1u << (shift - 1);
        if (rest > midpoint || (rest == midpoint && (half & 1u))) ++half;
        return static_cast<std::uint16_t>(sign | half);
    }
    std::uint32_t half = (static_cast<std::uint32_t>(e) << 10) | (mantissa >> 13);
    const std::uint32_t rest = mantissa & 0x1FFFu;
    // A carry out of the mantissa runs into the exponent, which is the correct next value: 65520
    // ties at 0x7BFF and rounds up to 0x7C00, infinity.
    if (rest > 0x1000u || (rest == 0x1000u && (half & 1u))) ++half;
    return static_cast<std::uint16_t>(sign | half);
}

float FromHalf(std::uint16_t h) {
    const float sign = (h & 0x8000u) ? -1.0f : 1.0f;
    const int exponent = (h >> 10) & 0x1F;
    const int mantissa = h & 0x3FF;
    if (exponent == 0) return sign * std::ldexp(static_cast<float>(mantissa), -24);
    if (exponent == 31) return mantissa ? std::nanf("") : sign * INFINITY;
    // Adding 1024 restores the implicit bit, and 25 is the bias of 15 plus 10 mantissa bits:
    // 0x3C00 gives 1024 * 2^-10 = 1.
    return sign * std::ldexp(static_cast<float>(mantissa + 1024), exponent - 25);
}

template <class V>
V Find(const std::vector<std::pair<std::string, V>>& list, std::string_view name, V fallback) {
    for (const auto& [key, value] : list)
        if (key == name) return value;
    return fallback;
}

template <class V>
void Put(std::vector<std::pair<std::string, V>>& list, std::string_view name, V value) {
    // Overwriting in place keeps names unique, so Find's first match is the only one.
    for (auto& [key, old] : list)
        if (key == name) {
            old = value;
            return;
        }
    list.emplace_back(std::string(name), value);
}

}  // namespace

ComputeBuffer::ComputeBuffer(int count, int stride)
    : count_(std::max(count, 0)), stride_(std::max(stride, 0)),
      bytes_(static_cast<std::size_t>(count_) * static_cast<std::size_t>(stride_)) {}

void ComputeBuffer::SetBytes(const void* data, std::size_t size) {
    if (released_) return;
    // Data shorter than the buffer leaves the remaining bytes as they were.
    std::memcpy(bytes_.data(), data, std::min(size, bytes_.size()));
}

void ComputeBuffer::Release() {
    released_ = true;
    // Only the bytes go; count() and stride() still report the original sizes.
    bytes_ = {};
}

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : width(width), height(height), depth(depth), format(format) {}

bool RenderTexture::Create() {
    if (width <= 0 || height <= 0) return false;
    // Four values per texel, row by row: a 4 x 2 texture holds 32. Calling this again discards the
    // old contents.
    texels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u, 0);
    return true;
}

void RenderTexture::Clear() { std::fill(texels_.begin(), texels_.end(), std::uint16_t{0}); }

void RenderTexture::SetPixel(int x, int y, Vector4 value) {
    if (!IsCreated() || x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint16_t* texel = &texels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4u];
    texel[0] = ToHalf(value.x);
    texel[1] = ToHalf(value.y);
    texel[2] = ToHalf(value.z);
    texel[3] = ToHalf(value.w);
}

Vector4 RenderTexture::GetPixel(int x, int y) const {
    if (!IsCreated() || x < 0 || y < 0 || x >= width || y >= height) return Vector4();
    const std::uint16_t* texel =
        &texels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4u];
    return Vector4(FromHalf(texel[0]), FromHalf(texel[1]), FromHalf(texel[2]), FromHalf(texel[3]));
}

int ComputeBindings::GetInt(std::string_view name) const { return Find(ints, name, 0); }
const ComputeBuffer* ComputeBindings::GetBuffer(std::string_view name) const {
    return Find<const ComputeBuffer*>(buffers, name, nullptr);
}
RenderTexture* ComputeBindings::GetTexture(std::string_view name) const {
    return Find<RenderTexture*>(textures, name, nullptr);
}

int ComputeShader::FindKernel(std::string_view name) const {
    for (std::size_t i = 0; i < kernels.size(); ++i)
        if (kernels[i].name == name) return static_cast<int>(i);
    Debug::LogError("Kernel '" + std::string(name) + "' not found.");
    return -1;
}

void ComputeShader::GetKernelThreadGroupSizes(int kernelIndex, unsigned& x, unsigned& y, unsigned& z) const {
    // An index out of range leaves 1 x 1 x 1, and sizes below 1 are raised to 1.
    x = y = z = 1;
    if (kernelIndex < 0 || kernelIndex >= static_cast<int>(kernels.size())) return;
    const Kernel& k = kernels[static_cast<std::size_t>(kernelIndex)];
    x = static_cast<unsigned>(std::max(k.threadGroupSizeX, 1));
    y = static_cast<unsigned>(std::max(k.threadGroupSizeY, 1));
    z = static_cast<unsigned>(std::max(k.threadGroupSizeZ, 1));
}

void ComputeShader::SetInt(std::string_view name, int value) { Put(ints_, name, value); }

void ComputeShader::SetBuffer(int kernelIndex, std::string_view name, const ComputeBuffer* buffer) {
    if (kernelIndex < 0 || kernelIndex >= static_cast<int>(kernels.size())) return;
    Put<const ComputeBuffer*>(kernels[static_cast<std::size_t>(kernelIndex)].bindings.buffers, name, buffer);
}

void ComputeShader::SetTexture(int kernelIndex, std::string_view name, RenderTexture* texture) {
    if (kernelIndex < 0 || kernelIndex >= static_cast<int>(kernels.size())) return;
    Put<RenderTexture*>(kernels[static_cast<std::size_t>(kernelIndex)].bindings.textures, name, texture);
}

void ComputeShader::Dispatch(int kernelIndex, int groupsX, int groupsY, int groupsZ) {
    if (kernelIndex < 0 || kernelIndex >= static_cast<int>(kernels.size())) return;
    Kernel& k = kernels[static_cast<std::size_t>(kernelIndex)];
    // Recorded before the body check, so kernels without a body are counted too.
    k.dispatches.push_back({groupsX, groupsY, groupsZ});
    if (!k.body) return;
    // Takes the integers as they stand now; a later SetInt reaches the kernel only at its next
    // dispatch.
    k.bindings.ints = ints_;
    unsigned sx = 1, sy = 1, sz = 1;
    GetKernelThreadGroupSizes(kernelIndex, sx, sy, sz);
    // Group counts times group size: 2 x 1 x 1 groups of 8 x 8 x 1 give 16 x 8 x 1, or 128 calls,
    // made one after another with x fastest.
    const int nx = groupsX * static_cast<int>(sx), ny = groupsY * static_cast<int>(sy), nz = groupsZ * static_cast<int>(sz);
    for (int z = 0; z < nz; ++z)
        for (int y = 0; y < ny; ++y)
            for (int x = 0; x < nx; ++x) k.body(k.bindings, x, y, z);
}

}  // namespace engine
