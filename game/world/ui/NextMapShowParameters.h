#pragma once

namespace game {

// What the next-map panel shows after a clear.
class NextMapShowParameters {
public:
    // completionRate in [0, 1].
    NextMapShowParameters(float completionRate, bool canGoToNextMap)
        : completionRate_(completionRate), canGoToNextMap_(canGoToNextMap) {}
    float CompletionRate() const { return completionRate_; }
    bool CanGoToNextMap() const { return canGoToNextMap_; }

private:
    float completionRate_;
    bool canGoToNextMap_;
};

}  // namespace game
