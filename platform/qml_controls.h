#pragma once
// The scene's QML items as engine controls, by id.

#include <QObject>
#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>
#include <functional>
#include <map>

#include "engine/controls.h"

namespace Tavirone::Platform {

class QmlControlBackend;

// Forwards a QML item's signals to the scene's control set, to be handled in the next frame.
class SignalRelay : public QObject {
    Q_OBJECT
  public:
    SignalRelay(QmlControlBackend* backend, int id, QObject* item);
  public slots:
    void OnClicked();
    void OnMoved();
    void OnActivated(int index);

  private:
    QmlControlBackend* _backend;
    int _id;
    QPointer<QObject> _item;
};

class QmlControlBackend : public Engine::IControlBackend {
  public:
    QmlControlBackend(QQuickItem* root, QQmlContext* context, std::function<void(Engine::ControlEvent)> sink);
    ~QmlControlBackend() override;

    int Find(int parent, const std::string& name) override;
    std::string KindOf(int id) const override;
    void Set(int id, const std::string& property, const Engine::ControlValue& value) override;
    Engine::ControlValue Get(int id, const std::string& property) const override;
    int AddRow(int listId) override;
    void RemoveRow(int rowId) override;
    void ScrollIntoView(int id) override;
    bool IsInView(int id) override;

    void Raise(Engine::ControlEvent event) { _sink(std::move(event)); }
    QObject* Object(int id) const;
    int IdOf(QObject* object);

  private:
    QQuickItem* _root;
    QQmlContext* _context;
    std::function<void(Engine::ControlEvent)> _sink;
    std::map<int, QPointer<QObject>> _objects;
    int _nextId = 1;
};

// Searches an item's visual and object children for a name.
QObject* FindDescendant(QObject* root, const QString& name);

// Whether any of the item shows in its window: shown, not wholly transparent, and inside the window and every item
// that clips it, where it stands now.
bool ShowsInWindow(const QQuickItem* item);

}  // namespace Tavirone::Platform
