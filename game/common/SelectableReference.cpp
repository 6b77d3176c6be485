/*
 * Validates an authored selectable reference in two steps around the codec's reading of the item.
 * The members are checked first and the item's node is handed back unread; once the item's class
 * is known, an authored class name is compared with it.
 */
#include "game/common/SelectableReference.h"

#include <nlohmann/json.hpp>

namespace game::detail {

void ReadSelectableReference(const engine::Json& node, engine::LoadContext& ctx, std::string& className,
                             bool& classNamed, const engine::Json*& item) {
    className.clear();
    classNamed = false;
    item = nullptr;
    if (node.is_null()) return;
    if (!node.is_object()) ctx.Fail("an object with \"className\" and \"item\", or null", node);
    for (auto it = node.begin(); it != node.end(); ++it) {
        ctx.Push(it.key());
        if (it.key() == "className") {
            if (!it->is_string()) ctx.Fail("a string", *it);
            className = it->get<std::string>();
            // Recorded apart from the text, so an authored empty name is still compared with the
            // item's class and not taken as left out.
            classNamed = true;
        } else if (it.key() == "item") {
            // Points into the caller's JSON, which must outlive its use.
            if (!it->is_null()) item = &*it;
        } else {
            ctx.Fail("no member \"" + it.key() + "\" in a selectable reference (\"className\", \"item\")");
        }
        ctx.Pop();
    }
}

void CheckSelectableClass(const engine::Json& node, engine::LoadContext& ctx, const std::string& className,
                          const std::string& itemClass) {
    if (className == itemClass) return;
    ctx.Push("className");
    ctx.Fail("the class of \"item\", \"" + itemClass + "\"", node.at("className"));
}

}  // namespace game::detail
