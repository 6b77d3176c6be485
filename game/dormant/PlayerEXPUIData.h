/*
 * Carries one bar refresh as a plain value: what to show, and how many balls fly before it is
 * shown. The system copies it into its delayed callback, so a later refresh cannot alter one that
 * is still waiting.
 */
#pragma once
#include <cstdint>

#include "engine/math/Vector3.h"

namespace game {

// A refresh holds one value, so a level-up is played instead of a beat, not on top of it.
enum class PlayerEXPUIAnimation : std::int32_t { None = 0, Beat = 1, LevelUp = 2 };

// One refresh of the experience bar.
class PlayerEXPUIData {
public:
    PlayerEXPUIData() = default;
    PlayerEXPUIData(int level, float fillAmount, PlayerEXPUIAnimation animation, int expBallCount,
                    engine::Vector3 expBallInitialPos)
        : level_(level), fillAmount_(fillAmount), animation_(animation), expBallCount_(expBallCount),
          expBallInitialPos_(expBallInitialPos) {}

    int Level() const { return level_; }
    void SetLevel(int v) { level_ = v; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float v) { fillAmount_ = v; }
    PlayerEXPUIAnimation Animation() const { return animation_; }
    void SetAnimation(PlayerEXPUIAnimation v) { animation_ = v; }
    int EXPBallCount() const { return expBallCount_; }
    void SetEXPBallCount(int v) { expBallCount_ = v; }
    // World position the balls fly from.
    engine::Vector3 EXPBallInitialPos() const { return expBallInitialPos_; }
    void SetEXPBallInitialPos(engine::Vector3 v) { expBallInitialPos_ = v; }

private:
    // 0-based: the bar prints level_ + 1, so the default 0 reads as level 1.
    int level_ = 0;
    float fillAmount_ = 0.0f;
    PlayerEXPUIAnimation animation_ = PlayerEXPUIAnimation::None;
    // Zero or less means no flight: the refresh is shown at once and the start position is not
    // read.
    int expBallCount_ = 0;
    engine::Vector3 expBallInitialPos_;
};

}  // namespace game
