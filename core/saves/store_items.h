#pragma once
// The card designs the store sells, in the order it lists them (data file "store/items.json").

#include <string>
#include <vector>

#include "engine/services.h"

namespace Tavirone {

enum class ItemClass : int32_t { Card = 0, Reverse = 1 };

struct StoreItem {
    std::string itemID;
    ItemClass itemClass = ItemClass::Card;
    std::string shopImage;
    int price = 0;
};

struct StoreItems {
    std::vector<StoreItem> storeItems;

    static StoreItems Load(const Engine::IResources& resources);
    const StoreItem* Find(const std::string& id) const;
    bool Lists(const std::string& id, ItemClass itemClass) const;
};

}  // namespace Tavirone
