#pragma once
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/common/SelectableReference.h"
#include "game/shop/ShopCategory.h"

namespace engine {
class GameObject;
}

namespace game {

class AShopCategoryDisplayCondition;

// How the shop's categories are shown: the header template and, per category, its name, order,
// container, colour and the condition that hides it.
class ShopDisplayData : public engine::Asset {
public:
    // An extra template shown with a category.
    struct CustomCategoryDisplayData {
        static constexpr bool zxRegisteredStruct = true;
        engine::Ref<engine::GameObject> displayPrefab;
    };

    struct DisplayData {
        static constexpr bool zxRegisteredStruct = true;

        DisplayData();
        DisplayData(const DisplayData& other);
        DisplayData& operator=(const DisplayData& other);
        ~DisplayData();

        ShopCategory category = ShopCategory::Pack;
        std::string categoryName;
        int categoryOrder = 0;
        // Holds the category's entries.
        engine::Ref<engine::GameObject> displayPrefab;
        engine::Color color = engine::Color::white();
        // Satisfied: the whole category (header and entries) is hidden. Empty: always shown.
        SelectableReference<AShopCategoryDisplayCondition> displayCondition;
        std::vector<CustomCategoryDisplayData> customCategoryDisplayDataList;

        AShopCategoryDisplayCondition* DisplayCondition() const;
        const std::vector<CustomCategoryDisplayData>& CustomCategoryDisplayDataList() const {
            return customCategoryDisplayDataList;
        }
    };

    engine::Ref<engine::GameObject> shopCategoryViewPrefab;
    std::vector<DisplayData> displayDataList;

    engine::GameObject* ShopCategoryViewPrefab() const;
    const std::vector<DisplayData>& DisplayDataList() const { return displayDataList; }
    // The display data of the category, or null when it has none (it is then not shown).
    const DisplayData* Find(ShopCategory category) const;
};

}  // namespace game
