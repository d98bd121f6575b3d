/*
 * Loads the store's designs from a JSON resource and looks them up by id with a linear search. A
 * missing resource is logged and leaves the list empty, so every lookup then fails.
 */
#include "core/saves/store_items.h"

#include "engine/json.h"
#include "engine/log.h"

namespace Tavirone {

StoreItems StoreItems::Load(const Engine::IResources& resources) {
    StoreItems items;
    std::string text;
    if (!resources.ReadText("Store/items.json", text)) {
        Engine::Log::Error("Store/items.json is missing");
        return items;
    }
    Engine::Json json = Engine::Json::Parse(text);
    // The list itself, or an object that holds it as "storeItems".
    if (json.IsObject()) json = json["storeItems"];
    for (size_t i = 0; i < json.Size(); ++i) {
        Engine::Json e = json[i];
        // Class 1 is a reverse and any other number a card; a negative price becomes 0.
        StoreItem item{e["itemID"].AsString(), e["itemClass"].AsInt() == 1 ? ItemClass::Reverse : ItemClass::Card,
                       e["shopImage"].AsString(), std::max(0, e["price"].AsInt())};
        // Ids become resource paths: only plain names are taken.
        bool plain = !item.itemID.empty() && item.itemID.size() <= 16;
        // For example "c011" passes, while "C011" and "a/b" are dropped without a log line.
        for (char c : item.itemID)
            plain = plain && ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
        if (plain) items.storeItems.push_back(std::move(item));
    }
    return items;
}

// The pointer leads into the list, so it holds only while the list is unchanged. Among duplicate
// ids the first wins.
const StoreItem* StoreItems::Find(const std::string& id) const {
    for (const auto& item : storeItems)
        if (item.itemID == id) return &item;
    return nullptr;
}

bool StoreItems::Lists(const std::string& id, ItemClass itemClass) const {
    const StoreItem* item = Find(id);
    return item && item->itemClass == itemClass;
}

}  // namespace Tavirone
