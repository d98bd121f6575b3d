#pragma once
// The card-design store: coins buy face sets (all 53 cards and a back of their own) and card backs; owned designs
// are previewed and chosen; once a calendar day a rewarded advert pays coins. A first visit explains the store
// until the player acknowledges it. Coins are the only currency. The preview is the scene "CardViewer", loaded
// on top of the store.

#include <string>
#include <vector>

#include "core/ads/adverts.h"
#include "core/dialogs/common_dialogs.h"
#include "core/saves/store_items.h"
#include "core/widgets/button_switch.h"
#include "engine/controls.h"
#include "engine/scene.h"

namespace Tavirone::Store {

namespace Term {
inline constexpr const char* Owned = "30002";
inline constexpr const char* InUse = "30003";
inline constexpr const char* Explanation = "30004";
inline constexpr const char* ConfirmPurchase = "30005";
inline constexpr const char* NotEnoughCoins = "30006";
inline constexpr const char* UseDesign = "30007";
inline constexpr const char* Preview = "30008";
inline constexpr const char* UseNow = "30009";
inline constexpr const char* WatchAdvert = "30010";
inline constexpr const char* ConfirmAdvert = "30011";
inline constexpr const char* Purchased = "30012";
// A design's name is the term of this prefix and its id.
inline constexpr const char* ItemNamePrefix = "StoreItem_";
}  // namespace Term

// One tile of the store: the design's picture and a button showing its price, or that it is owned or in use.
struct ItemWindow {
    Engine::RowControl row;
    Engine::ImageControl itemImage;
    Engine::ButtonControl button;
    Engine::TextControl buttonText;
    Engine::Control coinIcon;
    std::string ItemID;
    bool IsSelected = false;
};

// The designs the viewer shows; the store writes them before it loads the viewer.
struct ViewerSelection {
    std::string CardImageID;
    std::string ReverseImageID;
    ItemClass itemClass = ItemClass::Card;
};
// The current app's selection, made from the profile's chosen designs the first time.
ViewerSelection& Viewer();

class CardSelectDialog : public DialogBase {
  public:
    CardSelectDialog() : DialogBase("cardSelectDialog") {}
    using DialogBase::Open;
    void Open(const StoreItem& item, Action selectCallback);
    void OnClickCardSelectButton();
    void OnClickCardViewerButton();
    void OnClickCancelButton();
    bool IsSelectable() const { return selectButton.IsInteractable(); }

    Engine::ButtonControl selectButton;

  protected:
    void SetUp() override;

  private:
    Engine::ImageControl _itemImage;
    Action _selectCallback;
};

class StoreExplanationDialog : public DialogBase {
  public:
    StoreExplanationDialog() : DialogBase("storeExplanationDialog") {}
    void OnClickOKButton();

  protected:
    void SetUp() override;
};

class StoreManager : public Engine::Component, public ICoinView {
  public:
    void Awake() override;
    void Start() override;

    void UpdateCoinText() override;
    const Engine::Lifetime& Life() const override { return Component::Life(); }

    void OnChangeItemClass(bool isCardSet);
    void OnClickPurchaseButton(const StoreItem& item);
    void SetItemPurchased(const StoreItem& item);
    void SetItemSelected(const StoreItem& item);
    void OnClickHomeButton();
    void OnClickShowRewardedAdButton();

    const std::vector<ItemWindow>& CardItemWindows() const { return _cardItemWindows; }
    const std::vector<ItemWindow>& ReverseItemWindows() const { return _reverseItemWindows; }

    ButtonSwitch* classChangeSwitch = nullptr;
    CommonYesNoDialog* purchaseDialog = nullptr;
    CardSelectDialog* cardSelectDialog = nullptr;
    CommonYesNoDialog* yesNoDialog = nullptr;
    CommonSimpleDialog* simpleDialog = nullptr;
    StoreExplanationDialog* storeExplanationDialog = nullptr;

  private:
    void OpenStore();
    void Purchase(const StoreItem& item);
    void SetItemWindowSelected(ItemWindow& window);
    void SetItemWindowPurchased(ItemWindow& window);
    std::vector<ItemWindow>& WindowsOf(ItemClass itemClass);

    Engine::ListControl _cardSetListContent, _reverseListContent;
    Engine::Control _cardSetScrollView, _reverseScrollView;
    Engine::TextControl _coinText;
    Engine::ButtonControl _rewardAdButton;
    std::vector<ItemWindow> _cardItemWindows, _reverseItemWindows;
};

class StoreScene : public Engine::Scene {
  public:
    explicit StoreScene(Engine::App& app) : Scene(app, "Store") {}
    void Build() override;
};

// The preview of one design: the 54 images of a face set in a ring (the 52 cards and the joker by card id, the
// set's own back at 53), or a single back.
class ViewerManager : public Engine::Component {
  public:
    static constexpr int BackUid = 53;
    static constexpr int ImageCount = 54;

    void Awake() override;
    std::string GetCardSprite(int uid) const;
    void OnClickNextButton();
    void OnClickPrevButton();
    void OnClickCloseButton();
    int CurrentUid() const { return _currentUid; }
    std::string Shown() const { return _cardImage.StringProperty("image"); }

  private:
    void LoadSet(const std::string& id);
    void Show(int uid);
    Engine::ButtonControl _closeButton, _prevButton, _nextButton;
    Engine::ImageControl _cardImage;
    std::vector<std::string> _sprites;
    std::string _reverseSprite;
    std::string _cardImageId;
    int _currentUid = 0;
};

class CardViewerScene : public Engine::Scene {
  public:
    explicit CardViewerScene(Engine::App& app) : Scene(app, "CardViewer") {}
    void Build() override;
};

}  // namespace Tavirone::Store
