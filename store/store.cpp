/*
 * Runs the store screen, where items are bought with coins and put to use, and the card viewer
 * that opens over it. The saved profile is the shared state: StoreManager builds its rows from it,
 * and buying or choosing an item changes the profile and the matching rows together before saving.
 * A click on a row leads to a purchase question or, for an owned item, to the selection dialog.
 * That dialog records what to preview in the app-wide ViewerSelection before the viewer scene
 * loads, and the viewer reads it once as it wakes.
 */
#include "store/store.h"

#include <algorithm>

#include "core/flow/scene_change.h"
#include "core/saves/save_data_global.h"
#include "core/sound/sound_manager.h"
#include "core/util/blanks.h"
#include "engine/app.h"

namespace Tavirone::Store {

namespace {
inline constexpr const char* ViewerScene = "CardViewer";
inline constexpr const char* HomeScene = "Launcher";

bool IsChosen(const SaveDataGlobal& profile, const StoreItem& item) {
    return item.itemID == (item.itemClass == ItemClass::Reverse ? profile.ReverseImageID : profile.CardImageID);
}
// Ownership is membership in the inventory and nothing else: an item in use that is missing from
// the inventory would still be offered at its price.
bool Owns(const SaveDataGlobal& profile, const std::string& id) {
    return std::find(profile.Inventory.begin(), profile.Inventory.end(), id) != profile.Inventory.end();
}
}  // namespace

// Made on first use from the profile's choices and then kept by the app, so it outlives the
// scenes. It does not follow later changes to the profile; CardSelectDialog::Open writes what it
// needs each time.
ViewerSelection& Viewer() {
    auto& app = Engine::App::Current();
    if (auto* v = app.Global<ViewerSelection>()) return *v;
    auto& profile = SaveDataGlobal::Instance();
    return app.SetGlobal(std::make_shared<ViewerSelection>(
        ViewerSelection{profile.CardImageID, profile.ReverseImageID, ItemClass::Card}));
}

// --- CardSelectDialog

void CardSelectDialog::SetUp() {
    selectButton = Bind("selectButton", [this] { OnClickCardSelectButton(); });
    Bind("cardViewerButton", [this] { OnClickCardViewerButton(); });
    Bind("cancelButton", [this] { OnClickCancelButton(); });
    _itemImage = Find<Engine::ImageControl>("itemImage");
}

void CardSelectDialog::Open(const StoreItem& item, Action selectCallback) {
    DialogBase::Open();
    _selectCallback = std::move(selectCallback);
    auto& profile = SaveDataGlobal::Instance();
    // An item already in use can be previewed but not selected again. SetItemSelected relies on
    // this.
    selectButton.SetInteractable(!IsChosen(profile, item));
    _itemImage.SetImage(item.shopImage);
    auto& viewer = Viewer();
    viewer.itemClass = item.itemClass;
    if (item.itemClass == ItemClass::Reverse) {
        // The default reverse is drawn from a card set's own back picture, so the viewer needs the
        // set in use here and not one left over from an earlier preview. The other branch leaves
        // the reverse id alone, as the viewer does not read it when showing cards.
        viewer.CardImageID = profile.CardImageID;
        viewer.ReverseImageID = item.itemID;
    } else {
        viewer.CardImageID = item.itemID;
    }
}

void CardSelectDialog::OnClickCardSelectButton() {
    if (!selectButton.IsInteractable()) return;
    // Runs a copy, so a callback that opens this dialog again, and so replaces the member, does
    // not destroy the function being executed. An empty callback is skipped.
    if (Action select = _selectCallback) select();
    SoundManager::Instance().Play("button3");
    Close();
}

void CardSelectDialog::OnClickCardViewerButton() {
    SoundManager::Instance().Play("button3");
    Close();
    // Loads on top of the store, which stays as it is underneath. Open has already written the
    // selection that the viewer reads.
    GetApp().Scenes().LoadAdditive(ViewerScene);
}

void CardSelectDialog::OnClickCancelButton() {
    SoundManager::Instance().Play("button_cancel");
    Close();
}

// --- StoreExplanationDialog

void StoreExplanationDialog::SetUp() {
    Bind("okButton", [this] { OnClickOKButton(); });
}

void StoreExplanationDialog::OnClickOKButton() {
    auto& profile = SaveDataGlobal::Instance();
    // Set on OK alone, so until then the explanation comes up each time the store opens.
    profile.IsCheckStoreExplanation = true;
    profile.Save();
    SoundManager::Instance().Play("button3");
    Close();
}

// --- StoreManager

void StoreManager::Awake() {
    AdvertsScript::Instance();  // when the app starts here, the rewarded advert starts loading now
    auto& controls = GetScene().Controls();
    _cardSetScrollView = controls.Find<Engine::Control>("cardSetScrollView");
    _cardSetListContent = controls.Find<Engine::ListControl>("cardSetListContent");
    _reverseScrollView = controls.Find<Engine::Control>("reverseScrollView");
    _reverseListContent = controls.Find<Engine::ListControl>("reverseListContent");
    _coinText = controls.Find<Engine::TextControl>("coinText");
    _rewardAdButton = controls.Find<Engine::ButtonControl>("rewardAdButton");
    _rewardAdButton.OnClick([this] { OnClickShowRewardedAdButton(); });
    controls.Find<Engine::ButtonControl>("homeButton").OnClick([this] { OnClickHomeButton(); });
    // Awake uses this pointer, so StoreScene::Build must have set it by then. Index 0 stands for
    // the card sets, any other for the reverses.
    classChangeSwitch->onChanged = [this](int index) { OnChangeItemClass(index == 0); };
}

void StoreManager::Start() {
    OpenStore();
}

void StoreManager::OpenStore() {
    auto& profile = SaveDataGlobal::Instance();
    UpdateCoinText();
    // Takes down the rows of an earlier opening first. The vectors hold the handles needed for
    // that, so they are cleared only after their rows are removed.
    for (auto* windows : {&_cardItemWindows, &_reverseItemWindows}) {
        for (auto& w : *windows)
            (windows == &_cardItemWindows ? _cardSetListContent : _reverseListContent).RemoveRow(w.row);
        windows->clear();
    }
    for (const StoreItem& item : profile.Items().storeItems) {
        const bool isCard = item.itemClass == ItemClass::Card;
        ItemWindow w;
        w.row = (isCard ? _cardSetListContent : _reverseListContent).AddRow();
        w.itemImage = w.row.Find<Engine::ImageControl>("itemImage");
        w.button = w.row.Find<Engine::ButtonControl>("button");
        w.buttonText = w.row.Find<Engine::TextControl>("buttonText");
        w.coinIcon = w.row.Find<Engine::Control>("coinIcon");
        w.ItemID = item.itemID;
        w.row.SetProperty("objectName", "itemWindow_" + item.itemID);
        w.button.SetProperty("objectName", "purchaseButton_" + item.itemID);
        // A row starts in one of three states: for sale, showing its price; in use; or owned but
        // not in use. Purchases and selections later move it between them without a rebuild.
        if (!Owns(profile, item.itemID)) {
            w.IsSelected = false;
            w.buttonText.SetText(std::to_string(item.price));
            w.coinIcon.SetVisible(true);
        } else if (item.itemID == profile.CardImageID || item.itemID == profile.ReverseImageID) {
            w.IsSelected = true;
            SetItemWindowSelected(w);
        } else {
            w.IsSelected = false;
            SetItemWindowPurchased(w);
        }
        w.itemImage.SetImage(item.shopImage);
        // The handler keeps its own copy of the item, so it does not depend on the loop's
        // reference. It looks up ownership when clicked, and so stays right after a purchase.
        w.button.OnClick([this, item] { OnClickPurchaseButton(item); });
        WindowsOf(item.itemClass).push_back(w);
    }
    classChangeSwitch->SetIsOn(true);
    // Sets the visible list directly, so the first view does not hinge on the switch reporting a
    // change.
    OnChangeItemClass(true);
    if (!profile.IsCheckStoreExplanation) storeExplanationDialog->Open();
    const auto today = GetApp().Date().Now();
    // Compares calendar days, not elapsed hours: after an advert at 23:50 the button is available
    // again at 00:10, but one watched at 08:00 blocks it until midnight. The check is made when
    // the store opens, so midnight passing on an open screen changes nothing.
    _rewardAdButton.SetInteractable(profile.WatchAdDateTime.DayNumber() < today.DayNumber());
    SoundManager::Instance().SetVolume(profile.Volume / 100.0f);
}

std::vector<ItemWindow>& StoreManager::WindowsOf(ItemClass itemClass) {
    return itemClass == ItemClass::Card ? _cardItemWindows : _reverseItemWindows;
}

void StoreManager::UpdateCoinText() {
    _coinText.SetText(std::to_string(SaveDataGlobal::Instance().Coin));
}

// Changes just the look of the row. IsSelected is left to the caller, and the two must be kept in
// step because SetItemSelected finds the old choice by that flag.
void StoreManager::SetItemWindowSelected(ItemWindow& window) {
    window.buttonText.SetText(GetApp().Texts().Text(Term::InUse));
    window.coinIcon.SetVisible(false);
    window.button.SetProperty("selected", true);
}

void StoreManager::SetItemWindowPurchased(ItemWindow& window) {
    window.buttonText.SetText(GetApp().Texts().Text(Term::Owned));
    window.coinIcon.SetVisible(false);
    window.button.SetProperty("selected", false);
}

void StoreManager::OnChangeItemClass(bool isCardSet) {
    _cardSetScrollView.SetVisible(isCardSet);
    _reverseScrollView.SetVisible(!isCardSet);
}

void StoreManager::OnClickPurchaseButton(const StoreItem& item) {
    SoundManager::Instance().Play("button3");
    auto& texts = GetApp().Texts();
    if (Owns(SaveDataGlobal::Instance(), item.itemID)) {
        cardSelectDialog->Open(item, [this, item] { SetItemSelected(item); });
        return;
    }
    const std::string question =
        FillBlanks(texts.Text(Term::ConfirmPurchase),
                   {texts.Text(Term::ItemNamePrefix + item.itemID), std::to_string(item.price)});
    // A dialog of its own, because the yes callback runs Purchase, which opens yesNoDialog for the
    // next question.
    purchaseDialog->Open(
        question, [this, item] { Purchase(item); }, nullptr);
}

void StoreManager::Purchase(const StoreItem& item) {
    auto& texts = GetApp().Texts();
    if (SaveDataGlobal::Instance().Coin < item.price) {
        simpleDialog->Open(texts.Text(Term::NotEnoughCoins), nullptr);
        return;
    }
    // The item is paid for and saved before the question about using it, so answering no leaves it
    // owned.
    SetItemPurchased(item);
    yesNoDialog->Open(
        texts.Text(Term::UseNow), [this, item] { SetItemSelected(item); }, nullptr, texts.Text(Term::Purchased));
}

void StoreManager::SetItemPurchased(const StoreItem& item) {
    auto& profile = SaveDataGlobal::Instance();
    // Checks again so that a repeated call neither charges twice nor adds a second entry, and the
    // coins cannot fall below zero. A price equal to the balance is accepted: 100 coins for an
    // item at 100 leaves 0.
    if (Owns(profile, item.itemID) || profile.Coin < item.price) return;
    profile.Coin -= item.price;
    profile.Inventory.push_back(item.itemID);
    UpdateCoinText();
    for (auto& w : WindowsOf(item.itemClass))
        if (w.ItemID == item.itemID) SetItemWindowPurchased(w);
    // Saved once, after both the coins and the inventory have changed, so the file does not get
    // one without the other.
    profile.Save();
}

// Expects an item not yet in use, which holds for one just bought and for the dialog, whose button
// is off otherwise. The old and the new choice are then different rows, and one pass can release
// the first and mark the second. Cards and reverses are chosen independently, so the other class
// is not touched.
void StoreManager::SetItemSelected(const StoreItem& item) {
    auto& profile = SaveDataGlobal::Instance();
    (item.itemClass == ItemClass::Card ? profile.CardImageID : profile.ReverseImageID) = item.itemID;
    for (auto& w : WindowsOf(item.itemClass)) {
        if (w.IsSelected) {
            w.IsSelected = false;
            SetItemWindowPurchased(w);
        } else if (w.ItemID == item.itemID) {
            w.IsSelected = true;
            SetItemWindowSelected(w);
        }
    }
    profile.Save();
}

void StoreManager::OnClickHomeButton() {
    FadeToSceneByButton(GetApp(), HomeScene);
}

void StoreManager::OnClickShowRewardedAdButton() {
    SoundManager::Instance().Play("button3");
    yesNoDialog->Open(
        GetApp().Texts().Text(Term::ConfirmAdvert),
        [this] {
            AdvertsScript::Instance().ShowRewardedAd(this);
            // OpenStore compares this date with today's, so the button stays off when the store is
            // opened again on the same day.
            SaveDataGlobal::Instance().WatchAdDateTime = GetApp().Date().Now();
            _rewardAdButton.SetInteractable(false);
        },
        nullptr);
}

void StoreScene::Build() {
    auto& classSwitch = Add<ButtonSwitch>("classChangeSwitch");
    // Named, to tell it from the second dialog of the same type added next.
    auto& purchase = Add<CommonYesNoDialog>("purchaseDialog");
    auto& yesNo = Add<CommonYesNoDialog>();
    auto& simple = Add<CommonSimpleDialog>();
    auto& select = Add<CardSelectDialog>();
    auto& explanation = Add<StoreExplanationDialog>();
    auto& manager = Add<StoreManager>();
    // The manager only borrows these pointers. All of them have to be set before it wakes, since
    // Awake and OpenStore use them without checking.
    manager.classChangeSwitch = &classSwitch;
    manager.purchaseDialog = &purchase;
    manager.yesNoDialog = &yesNo;
    manager.simpleDialog = &simple;
    manager.cardSelectDialog = &select;
    manager.storeExplanationDialog = &explanation;
    describeState = [] { return std::string("Store"); };
}

// --- ViewerManager

void ViewerManager::Awake() {
    auto& controls = GetScene().Controls();
    _closeButton = controls.Find<Engine::ButtonControl>("closeButton");
    _prevButton = controls.Find<Engine::ButtonControl>("prevButton");
    _nextButton = controls.Find<Engine::ButtonControl>("nextButton");
    _cardImage = controls.Find<Engine::ImageControl>("cardImage");
    _closeButton.OnClick([this] { OnClickCloseButton(); });
    _prevButton.OnClick([this] { OnClickPrevButton(); });
    _nextButton.OnClick([this] { OnClickNextButton(); });

    const ViewerSelection& viewer = Viewer();
    auto& items = SaveDataGlobal::Instance().Items();
    // The store writes listed ids only; anything else shows the defaults rather than becoming a path.
    const std::string cardId =
        items.Lists(viewer.CardImageID, ItemClass::Card) ? viewer.CardImageID : SaveDataGlobal::DefaultCardID;
    _currentUid = 0;
    if (viewer.itemClass == ItemClass::Reverse) {
        const bool listed = items.Lists(viewer.ReverseImageID, ItemClass::Reverse);
        // The default reverse has no picture under "CardReverse/"; it is the back from the card
        // set. An unlisted id is shown the same way.
        if (!listed || viewer.ReverseImageID == SaveDataGlobal::DefaultReverseID) {
            LoadSet(cardId);
            _cardImage.SetImage(GetCardSprite(BackUid));
        } else {
            _reverseSprite = "CardReverse/" + viewer.ReverseImageID;
            _cardImage.SetImage(_reverseSprite);
        }
        // A reverse is a single picture, so there is nothing to page through.
        _prevButton.SetVisible(false);
        _nextButton.SetVisible(false);
    } else {
        LoadSet(cardId);
        Show(0);
        _prevButton.SetVisible(true);
        _nextButton.SetVisible(true);
    }
}

void ViewerManager::LoadSet(const std::string& id) {
    _cardImageId = id;
    _sprites.clear();
    const std::string folder = "CardSet/" + id;
    for (const auto& name : GetApp().Resources().List(folder))
        _sprites.push_back(folder + "/" + name);
}

// Looks for an exact name, so for set "x" number 1 finds "CardSet/x/x_1" and not "x_10". The
// resource list must give names without anything after the number. A picture the set does not have
// gives an empty name.
std::string ViewerManager::GetCardSprite(int uid) const {
    const std::string wanted = "CardSet/" + _cardImageId + "/" + _cardImageId + "_" + std::to_string(uid);
    auto it = std::find(_sprites.begin(), _sprites.end(), wanted);
    return it == _sprites.end() ? std::string() : *it;
}

void ViewerManager::Show(int uid) {
    _currentUid = uid;
    _cardImage.SetImage(GetCardSprite(uid));
}

void ViewerManager::OnClickNextButton() {
    Show((_currentUid + 1) % ImageCount);
    SoundManager::Instance().Play("button3");
}

void ViewerManager::OnClickPrevButton() {
    // Adds ImageCount before the remainder because in C++ -1 % n is -1: from picture 0 this gives
    // ImageCount - 1, the last one.
    Show((_currentUid + ImageCount - 1) % ImageCount);
    SoundManager::Instance().Play("button3");
}

void ViewerManager::OnClickCloseButton() {
    SoundManager::Instance().Play("button_cancel");
    // Unloads just the viewer's own scene, which brings the store below back into view.
    GetApp().Scenes().Unload(GetScene().Name());
}

void CardViewerScene::Build() {
    Add<ViewerManager>();
    describeState = [] { return std::string("Viewer"); };
}

}  // namespace Tavirone::Store
