/*
 * Compares tag lists pair by pair on their text rather than by pointer, so separate assets with
 * equal text match; null entries on either side are skipped.
 */
#include "game/dormant/ResObjTagUtility.h"

#include "game/dormant/ResObjID.h"
#include "game/dormant/ResObjTag.h"

namespace game {

bool ResObjTagUtility::Overlaps(const std::vector<ResObjTag*>& a, const std::vector<ResObjTag*>& b) {
    for (const ResObjTag* x : a) {
        if (!x) continue;
        for (const ResObjTag* y : b)
            if (y && x->tagID == y->tagID) return true;
    }
    return false;
}

bool ResObjTagUtility::Overlaps(const std::vector<ResObjTag*>& a, const ResObjID* id) {
    return id && Overlaps(a, id->tags);
}

}  // namespace game
