#pragma once
// A pluggable behaviour inside a data asset, picked by class: `className` names the class the
// designer chose and `item` holds its instance, or nothing. Run-time code reads only `item` and
// passes over an empty one. Authored as
//   {"className": "Class", "item": {"type": "Class", ...fields}}
// where either member may be left out (a missing class name is the item's class) and null is an
// empty reference. A class name that disagrees with the item's class is refused.
#include <string>

#include "engine/core/TypeRegistry.h"

namespace game {

template <class T = void>
struct SelectableReference;

// The untyped form, all that is known of a reference whose base class is not.
template <>
struct SelectableReference<void> {
    std::string className;
};

template <class T>
struct SelectableReference : SelectableReference<void> {
    engine::Poly<T> item;
};

namespace detail {
// Checks the members of an authored reference and reads its class name; `item` is the item's
// node, or nullptr when there is none (left out or null).
void ReadSelectableReference(const engine::Json& node, engine::LoadContext& ctx, std::string& className,
                             bool& classNamed, const engine::Json*& item);
// Fails unless a class name given in content is the item's class.
void CheckSelectableClass(const engine::Json& node, engine::LoadContext& ctx, const std::string& className,
                          const std::string& itemClass);
}  // namespace detail

}  // namespace game

namespace engine {

template <class T>
struct FieldCodec<game::SelectableReference<T>> {
    static void Read(game::SelectableReference<T>& r, const Json& j, LoadContext& ctx) {
        std::string className;
        bool classNamed = false;
        const Json* itemNode = nullptr;
        game::detail::ReadSelectableReference(j, ctx, className, classNamed, itemNode);
        Poly<T> item;
        if (itemNode) {
            ctx.Push("item");
            ReadValue(item, *itemNode, ctx);
            ctx.Pop();
            const std::string& itemClass = item.info()->name;
            if (classNamed)
                game::detail::CheckSelectableClass(j, ctx, className, itemClass);
            else
                className = itemClass;
        }
        r.className = std::move(className);
        r.item = std::move(item);
    }
    static void Visit(game::SelectableReference<T>& r, RefVisitor& v) { VisitValue(r.item, v); }
};

}  // namespace engine
