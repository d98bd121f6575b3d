#pragma once
// Small helpers for tests that play the app through the harness.

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <string>
#include <vector>

#include "core/saves/save_data_global.h"
#include "platform/host.h"
#include "tests/harness.h"

namespace Tavirone::Testing {

// The profile of the harness's app.
inline SaveDataGlobal& Profile(Harness& h) {
    Engine::App::Scope scope(h.App());
    return SaveDataGlobal::Instance();
}

// The scene's component of type T, or null.
template <class T>
T* Find(Harness& h, const std::string& scene) {
    Engine::Scene* s = h.App().Scenes().Find(scene);
    return s ? s->Get<T>() : nullptr;
}

// The centre of a control on the window, or (-1, -1).
inline Engine::Vec2 CentreOf(Harness& h, const std::string& name) {
    const Look look = h.TakeLook();
    const LookControl* c = look.Control(name);
    if (!c) return {-1, -1};
    return {static_cast<float>(c->rect[0] + c->rect[2] / 2), static_cast<float>(c->rect[1] + c->rect[3] / 2)};
}

// Two taps at one place quicker than a frame: both reach the controls before the app handles either.
inline void DoubleTapWithinAFrame(Harness& h, Engine::Vec2 p) {
    QQuickWindow* w = h.Host().Window();
    const QPointF at(p.x, p.y);
    for (int i = 0; i < 2; ++i) {
        QMouseEvent down(QEvent::MouseButtonPress, at, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(w, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QCoreApplication::sendEvent(w, &up);
    }
    h.Frame();
}

// Steps until the named scene is the top one and no fade runs, and then one frame more: a player's first touch
// comes at the earliest in the frame after the scene first shows.
inline bool ReachScene(Harness& h, const std::string& name, double seconds = 3) {
    const bool reached = h.StepUntil(
        [&] {
            auto* top = h.App().Scenes().Top();
            return top && top->Name() == name && !h.App().Scenes().IsFading();
        },
        seconds);
    if (reached) h.Frame();
    return reached;
}

inline bool HasDialog(const Look& look, const std::string& name) {
    return std::find(look.dialogs.begin(), look.dialogs.end(), name) != look.dialogs.end();
}

inline bool DialogOpen(Harness& h, const std::string& name) {
    return HasDialog(h.TakeLook(), name);
}

// A game against the computer from its title: the single-play button, the settings' `choices` pressed, the
// start button, and the first turn under way (the state `turnState`).
inline bool StartSingleGame(Harness& h, std::vector<std::string> choices, const std::string& turnState = "Select") {
    if (!h.StepUntil([&] { return h.TakeLook().state == "Title"; })) return false;
    choices.insert(choices.begin(), "singleButton");
    choices.push_back("singleSettingsGameStartButton");
    for (const auto& b : choices) {
        if (!h.Press(b).empty()) return false;
        h.Step(0.3);
    }
    return h.StepUntil([&] { return h.TakeLook().state == turnState; }, 20);
}

// The human's own cards in a game against the computer: face up, full size, low on the table and inside the
// window (the cards a seat took lie below it). Found through ToWindow, so one test plays at every size.
inline std::vector<LookCard> OwnCardsOf(Harness& h, const Look& look) {
    const double bottom = 2 * h.ToWindow({0, 0}).y, low = h.ToWindow({0, -200}).y;
    const double fullWidth = h.ToWindow({80, 0}).x - h.ToWindow({0, 0}).x;
    std::vector<LookCard> own;
    for (const auto& c : look.cards)
        if (c.faceUp && c.rect[2] > fullWidth && c.rect[1] > low && c.rect[1] + c.rect[3] <= bottom) own.push_back(c);
    return own;
}

// A tap on a card, near its top where no other card of the hand covers it.
inline void TapCardTop(Harness& h, const LookCard& c) {
    h.Tap(c.rect[0] + c.rect[2] / 2, c.rect[1] + 20);
}

}  // namespace Tavirone::Testing
