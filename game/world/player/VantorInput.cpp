/*
 * Builds the game's input actions from an embedded JSON text and forwards their started, performed
 * and canceled events to registered receivers. The constructor parses the text and keeps raw
 * pointers to the map and its two actions, which the asset owns. AddCallbacks subscribes a
 * receiver and stores its six delegate tokens in a Registration, and Unsubscribe later hands those
 * tokens back. Removing, replacing and disposing all work on that same list, so a receiver must
 * stay alive until it has been taken off it.
 */
#include "game/world/player/VantorInput.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace game {

const std::string_view VantorInput::kActionsJson = R"({
    "version": 1,
    "name": "VantorInput",
    "maps": [
        {
            "name": "Player",
            "id": "25d90b29-c570-48a5-b0ef-371fdf9655b9",
            "actions": [
                {
                    "name": "Tap",
                    "type": "Button",
                    "id": "0cfd74a6-0363-43ad-9011-c4deab20c8d8",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "TapPos",
                    "type": "Value",
                    "id": "8e7de8e9-4534-45a3-9a4e-53517b2587d8",
                    "expectedControlType": "Vector2",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": true
                }
            ],
            "bindings": [
                {
                    "name": "",
                    "id": "d7c084e9-8810-4fb2-86d4-ec8744c61699",
                    "path": "<Pointer>/press",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Tap",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "94f13cd2-8c0f-4077-8b7d-c9aba34ed34a",
                    "path": "<Pointer>/position",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "TapPos",
                    "isComposite": false,
                    "isPartOfComposite": false
                }
            ]
        }
    ],
    "controlSchemes": []
})";

// The names looked up here must match those in kActionsJson. If a lookup throws, the destructor
// does not run, but asset_ is already built and still frees the asset.
VantorInput::VantorInput() : asset_(engine::InputActionAsset::FromJson(kActionsJson)) {
    m_Player = asset_->FindActionMap("Player", true);
    m_Player_Tap = m_Player->FindAction("Tap", true);
    m_Player_TapPos = m_Player->FindAction("TapPos", true);
}

VantorInput::~VantorInput() { Dispose(); }

// Receivers are unsubscribed while the actions still exist, since destroying the asset ends them
// too; the borrowed pointers are then nulled. A second call finds no asset and returns, so the
// destructor may follow an explicit Dispose.
void VantorInput::Dispose() {
    if (!asset_) return;
    for (const Registration& r : m_PlayerActionsCallbackInterfaces) Unsubscribe(r);
    m_PlayerActionsCallbackInterfaces.clear();
    asset_->Disable();
    asset_.reset();
    m_Player = nullptr;
    m_Player_Tap = m_Player_TapPos = nullptr;
}

bool VantorInput::Contains(const engine::InputAction* action) const {
    for (const auto& map : asset_->actionMaps())
        for (const auto& a : map->actions())
            if (a.get() == action) return true;
    return false;
}

std::vector<engine::InputAction*> VantorInput::actions() const {
    std::vector<engine::InputAction*> all;
    for (const auto& map : asset_->actionMaps())
        for (const auto& a : map->actions()) all.push_back(a.get());
    return all;
}

// The asset's own lookup comes first and its match wins; otherwise the maps are searched in order
// and the first hit is returned. A miss gives null unless throwIfNotFound is set.
engine::InputAction* VantorInput::FindAction(std::string_view actionNameOrId, bool throwIfNotFound) const {
    if (engine::InputAction* a = asset_->FindAction(actionNameOrId, false)) return a;
    for (const auto& map : asset_->actionMaps())
        if (engine::InputAction* a = map->FindAction(actionNameOrId, false)) return a;
    if (throwIfNotFound)
        throw std::invalid_argument("No action '" + std::string(actionNameOrId) + "' in VantorInput");
    return nullptr;
}

// Token positions are fixed: 0 to 2 belong to Tap and 3 to 5 to TapPos, in the order started,
// performed, canceled. AddCallbacks fills them in the same order, so a change to one needs the
// other changed too.
void VantorInput::Unsubscribe(const Registration& r) {
    m_Player_Tap->started -= r.tokens[0];
    m_Player_Tap->performed -= r.tokens[1];
    m_Player_Tap->canceled -= r.tokens[2];
    m_Player_TapPos->started -= r.tokens[3];
    m_Player_TapPos->performed -= r.tokens[4];
    m_Player_TapPos->canceled -= r.tokens[5];
}

void VantorInput::PlayerActions::AddCallbacks(IPlayerActions* instance) const {
    auto& list = m_Wrapper->m_PlayerActionsCallbackInterfaces;
    if (!instance || std::any_of(list.begin(), list.end(), [instance](const Registration& r) { return r.receiver == instance; }))
        return;
    auto onTap = [instance](const CallbackContext& c) { instance->OnTap(c); };
    auto onTapPos = [instance](const CallbackContext& c) { instance->OnTapPos(c); };
    engine::InputAction& tap = *m_Wrapper->m_Player_Tap;
    engine::InputAction& tapPos = *m_Wrapper->m_Player_TapPos;
    // A braced list is evaluated left to right, so the subscriptions run, and their tokens land,
    // in the order written.
    list.push_back(Registration{instance,
                                {tap.started += onTap, tap.performed += onTap, tap.canceled += onTap,
                                 tapPos.started += onTapPos, tapPos.performed += onTapPos, tapPos.canceled += onTapPos}});
}

void VantorInput::PlayerActions::RemoveCallbacks(IPlayerActions* instance) const {
    auto& list = m_Wrapper->m_PlayerActionsCallbackInterfaces;
    auto it = std::find_if(list.begin(), list.end(), [instance](const Registration& r) { return r.receiver == instance; });
    if (it == list.end()) return;
    m_Wrapper->Unsubscribe(*it);
    list.erase(it);
}

// Passing null leaves no receiver registered, because the list is emptied before AddCallbacks
// ignores the null.
void VantorInput::PlayerActions::SetCallbacks(IPlayerActions* instance) const {
    auto& list = m_Wrapper->m_PlayerActionsCallbackInterfaces;
    for (const Registration& r : list) m_Wrapper->Unsubscribe(r);
    list.clear();
    AddCallbacks(instance);
}

}  // namespace game
