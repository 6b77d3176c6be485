#pragma once
#include <cstddef>
#include <string_view>

namespace game {

// A build version major.minor.patch. Parsing keeps only the decimal digits of each dot-separated
// piece, so "2.0.0-beta" reads as 2.0.0 and an empty text as 0.0.0; pieces after the third are
// ignored. Versions order by major, then minor, then patch.
class VersionName {
public:
    VersionName() = default;
    explicit VersionName(std::string_view text);
    VersionName(int major, int minor, int patch) : Major(major), Minor(minor), Patch(patch) {}

    int Major = 0;
    int Minor = 0;
    int Patch = 0;

    bool Equals(const VersionName& other) const { return *this == other; }
    std::size_t GetHashCode() const;

    friend bool operator==(const VersionName& a, const VersionName& b) {
        return a.Major == b.Major && a.Minor == b.Minor && a.Patch == b.Patch;
    }
    friend auto operator<=>(const VersionName& a, const VersionName& b) {
        if (a.Major != b.Major) return a.Major <=> b.Major;
        if (a.Minor != b.Minor) return a.Minor <=> b.Minor;
        return a.Patch <=> b.Patch;
    }
};

}  // namespace game
