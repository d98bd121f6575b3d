/*
 * Keeps a card's state and its two sprites, the face and the selection frame, in step. The card
 * starts with sprites of its own, and AttachTo replaces them with copies made by a world.
 * Initialize gives the identity that SetSprite needs to choose the images, and SetIsHeads then
 * puts one of them on the renderer. Changes of identity, side, frame or tint end in Describe,
 * which copies them into the renderer's card record.
 */
#include "core/cards/card_base.h"

#include <cmath>
#include <memory>

#include "core/cards/sprite_manager.h"
#include "core/saves/save_data_global.h"
#include "engine/app.h"

namespace Tavirone {

CardBase::CardBase() : _renderer(std::make_shared<Engine::Sprite>()), _frame(std::make_shared<Engine::Sprite>()) {
    _renderer->size = {ImageWidth, ImageHeight};
    _frame->size = {ImageWidth, ImageHeight};
    _frame->image = "Card/frame";
    _frame->parent = _renderer.get();
    _frame->visible = false;
    _frame->hitTest = false;
}

CardBase::~CardBase() = default;

CardGlobals& CardBase::Globals() {
    auto& app = Engine::App::Current();
    // Made on first use and stored in the app, so all cards of one app share one scale.
    if (auto* g = app.Global<CardGlobals>()) return *g;
    return app.SetGlobal(std::make_shared<CardGlobals>());
}

float CardBase::ActualWidth() {
    // At the default scale of 0.6 this gives 86, rounded from 86.4, and the height comes to 120.
    return std::round(CardScale() * ImageWidth);
}
float CardBase::ActualHeight() {
    return std::round(CardScale() * ImageHeight);
}

void CardBase::AttachTo(Engine::SpriteWorld& world) {
    // The world keeps the sprites drawn; the card keeps them alive as long as it lives.
    auto card = world.Create();
    *card = *_renderer;
    // The renderer is replaced before the frame is copied, because the copied frame still names
    // the old sprite as its parent and must be pointed at the new one. A sprite pointer copied
    // from Renderer() earlier no longer belongs to the card.
    _renderer = card;
    auto frame = world.Create();
    *frame = *_frame;
    frame->parent = _renderer.get();
    _frame = frame;
}

void CardBase::Initialize(Tavirone::Suit suit, Tavirone::Rank rank, int uid) {
    Suit = suit;
    Rank = rank;
    Uid = uid;
    CardColor = ColorOf(suit);
    CardID = ConvertSuitRankToID(suit, rank);
    RealNumber = static_cast<int>(rank) + 1;
    // A card starts hidden; the game shows it with SetVisible.
    SetVisible(false);
    _renderer->scale = {CardScale(), CardScale()};
    Describe();
}

void CardBase::Reset() {
    // The target scale is reset along with the current one, so the two agree. Position, side and
    // visibility stay as they were.
    ToScaleX = ToScaleY = CardScale();
    _renderer->scale = {CardScale(), CardScale()};
    SetFrameNormal();
    SetColorSelectable();
    IsNowDraw = IsPointed = IsSelected = false;
    Describe();
}

void CardBase::SetIsHeads(bool heads) {
    _isHeads = heads;
    ShowSide();
    Describe();
}

void CardBase::ShowSide() {
    _renderer->image = _isHeads ? _sprite : _spriteReverse;
}

void CardBase::SetSprite(const SpriteManager& spriteManager) {
    _sprite = spriteManager.GetCardSpriteFromUid(static_cast<int>(CardID));
    _spriteReverse = SaveDataGlobal::Instance().ReverseImageID == SaveDataGlobal::DefaultReverseID
                         ? spriteManager.GetCardSpriteFromUid(BackImageId)
                         : spriteManager.ReverseSprite;
    // The renderer keeps its image until the side is next written.
}

void CardBase::SetSortingLayer(const std::string& layerName) {
    _renderer->layer = Engine::SortingLayers::Index(layerName);
    _frame->layer = _renderer->layer;
}

const std::string& CardBase::SortingLayerName() const {
    return Engine::SortingLayers::Name(_renderer->layer);
}

void CardBase::SetSortingOrder(int order) {
    _renderer->order = order;
    // The frame sits one step above its card: a card at order 10 has its frame at 11.
    _frame->order = order + 1;
}

void CardBase::SetFrameSelected() {
    _frame->visible = true;
    Describe();
}
void CardBase::SetFrameNormal() {
    _frame->visible = false;
    Describe();
}
void CardBase::SetColorSelectable() {
    _renderer->tint = {1, 1, 1, 1};
    Describe();
}
void CardBase::SetColorUnselectable() {
    _renderer->tint = {0.6f, 0.6f, 0.6f, 1};
    Describe();
}

void CardBase::Describe() {
    auto& info = _renderer->card;
    info.uid = Uid;
    info.id = CardName(CardID);
    info.faceUp = _isHeads;
    info.selected = _frame->visible;
    // The tint's red is 1 when selectable and 0.6 when not; a limit between them avoids an exact
    // comparison of floats.
    info.greyed = _renderer->tint.r < 0.99f;
}

}  // namespace Tavirone
