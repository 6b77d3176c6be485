#pragma once
#include <vector>

namespace game {

class ResObjID;
class ResObjTag;

class ResObjTagUtility {
public:
    // True when some tag of `a` has the text of some tag of `b`; false when either is empty.
    static bool Overlaps(const std::vector<ResObjTag*>& a, const std::vector<ResObjTag*>& b);
    // False without an id; otherwise the lists' test with the id's tags.
    static bool Overlaps(const std::vector<ResObjTag*>& a, const ResObjID* id);
};

}  // namespace game
