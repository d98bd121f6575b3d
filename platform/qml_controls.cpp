/*
 * Lets the engine work on QML objects through integer ids. Find and AddRow get an object and pass
 * it to IdOf, which gives it an id and, the first time, a SignalRelay; the other calls turn the id
 * back into the object with Object. In the other direction, a signal of the item reaches its
 * relay, which sends an event with the same id through Raise to the sink. Ids outlive their
 * objects: the map holds guarded pointers, so an id whose object has been destroyed acts like an
 * unknown one, and the calls then do nothing or return an empty result.
 */
#include "platform/qml_controls.h"

#include <QColor>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QStringList>

#include "engine/log.h"
#include "platform/line_breaks.h"

namespace Tavirone::Platform {

// Looks at the direct children, visual ones first, before going deeper, so a near match wins over
// a deeper one in an earlier branch. Below that it goes depth first, one branch after the other.
// The root's own name is not compared. Both kinds of children are needed: a visual child may have
// another QObject parent, and a non-visual object is not among childItems.
QObject* FindDescendant(QObject* root, const QString& name) {
    if (!root) return nullptr;
    if (auto* item = qobject_cast<QQuickItem*>(root)) {
        for (QQuickItem* child : item->childItems()) {
            if (child->objectName() == name) return child;
        }
    }
    for (QObject* child : root->children())
        if (child->objectName() == name) return child;
    if (auto* item = qobject_cast<QQuickItem*>(root))
        for (QQuickItem* child : item->childItems())
            if (QObject* found = FindDescendant(child, name)) return found;
    // Items are passed over here because the visual search above goes into them; otherwise most
    // subtrees would be walked twice.
    for (QObject* child : root->children())
        if (!qobject_cast<QQuickItem*>(child))
            if (QObject* found = FindDescendant(child, name)) return found;
    return nullptr;
}

// Starts with the item's rectangle in scene coordinates, cut to the window, and cuts it further at
// each clipping ancestor; the item shows if something is left.
bool ShowsInWindow(const QQuickItem* item) {
    if (!item || !item->window() || !item->isVisible()) return false;
    QRectF shown = item->mapRectToScene(item->boundingRect()) & QRectF(QPointF(0, 0), item->window()->size());
    for (const QQuickItem* p = item; p && !shown.isEmpty(); p = p->parentItem()) {
        // isVisible() already takes the ancestors into account, but opacity() is the item's own
        // value, so the whole chain has to be asked.
        if (p->opacity() <= 0) return false;
        if (p != item && p->clip()) shown &= p->mapRectToScene(p->boundingRect());
    }
    return !shown.isEmpty();
}

// The item is the relay's QObject parent, so the relay goes when the item does. The item's type is
// known only at run time, hence the connections by signature, each made only if the item has that
// signal.
SignalRelay::SignalRelay(QmlControlBackend* backend, int id, QObject* item)
    : QObject(item), _backend(backend), _id(id), _item(item) {
    const QMetaObject* mo = item->metaObject();
    if (mo->indexOfSignal("clicked()") >= 0) connect(item, SIGNAL(clicked()), this, SLOT(OnClicked()));
    if (mo->indexOfSignal("moved()") >= 0) connect(item, SIGNAL(moved()), this, SLOT(OnMoved()));
    if (mo->indexOfSignal("activated(int)") >= 0) connect(item, SIGNAL(activated(int)), this, SLOT(OnActivated(int)));
}

void SignalRelay::OnClicked() {
    _backend->Raise({_id, "clicked", {}});
}
// The signal carries no value, so the item's "value" property is read at the moment of the signal.
void SignalRelay::OnMoved() {
    _backend->Raise({_id, "moved", _item ? _item->property("value").toDouble() : 0.0});
}
void SignalRelay::OnActivated(int index) {
    _backend->Raise({_id, "activated", index});
}

QmlControlBackend::QmlControlBackend(QQuickItem* root, QQmlContext* context,
                                     std::function<void(Engine::ControlEvent)> sink)
    : _root(root), _context(context), _sink(std::move(sink)) {
    // The root is entered directly and not through IdOf, so it has no relay and its own signals
    // are not forwarded.
    _objects[Root] = root;
}

QmlControlBackend::~QmlControlBackend() = default;

QObject* QmlControlBackend::Object(int id) const {
    auto it = _objects.find(id);
    return it == _objects.end() ? nullptr : it->second.data();
}

// An object already known keeps its id. This also keeps it to one relay; a second one would raise
// each click twice. Numbers are not used again, so an old id can't come to mean a new object.
int QmlControlBackend::IdOf(QObject* object) {
    for (auto& [id, obj] : _objects)
        if (obj == object) return id;
    int id = _nextId++;
    _objects[id] = object;
    new SignalRelay(this, id, object);
    return id;
}

int QmlControlBackend::Find(int parent, const std::string& name) {
    QObject* found = FindDescendant(Object(parent), QString::fromStdString(name));
    return found ? IdOf(found) : -1;
}

std::string QmlControlBackend::KindOf(int id) const {
    QObject* o = Object(id);
    return o ? o->property("controlKind").toString().toStdString() : std::string();
}

void QmlControlBackend::Set(int id, const std::string& property, const Engine::ControlValue& value) {
    QObject* o = Object(id);
    if (!o) return;
    auto* item = qobject_cast<QQuickItem*>(o);
    if ((property == "anchoredX" || property == "anchoredY") && item && item->parentItem()) {
        // Positions are centres on the parent, y upward, like the table's.
        const double v = std::holds_alternative<double>(value) ? std::get<double>(value) : 0.0;
        // In a parent of 800 by 600, an item of 100 by 40 set to anchoredX 50 gets x = 400 + 50 -
        // 50 = 400, and set to anchoredY 100 gets y = 300 - 100 - 20 = 180. The sizes are read
        // now: this is no binding, so a later resize does not move the item.
        QQuickItem* p = item->parentItem();
        if (property == "anchoredX")
            item->setX(p->width() / 2 + v - item->width() / 2);
        else
            item->setY(p->height() / 2 - v - item->height() / 2);
        return;
    }
    // What is shown keeps its Japanese phrases whole across lines; what a player types is left as typed.
    const bool shown = o->property("controlKind").toString() != "field";
    auto text = [shown](const std::string& s) {
        return shown ? KeepPhrasesWhole(QString::fromStdString(s)) : QString::fromStdString(s);
    };
    QVariant v;
    std::visit(
        [&v, &text](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            // No value leaves v an invalid QVariant, which is what setProperty then receives.
            if constexpr (std::is_same_v<T, std::monostate>) {
            } else if constexpr (std::is_same_v<T, std::string>) {
                v = text(x);
            } else if constexpr (std::is_same_v<T, Engine::Color>) {
                v = QColor::fromRgbF(x.r, x.g, x.b, x.a);
            } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                QStringList list;
                for (const auto& s : x)
                    list << text(s);
                v = list;
            } else {
                v = x;
            }
        },
        value);
    // For a name the object does not declare, Qt returns false but still stores the value as a
    // dynamic property, so a later Get can read it back.
    if (!o->setProperty(property.c_str(), v))
        Engine::Log::Warning("control " + o->objectName().toStdString() + " has no property " + property);
}

// Joiners put in by Set are taken out again, so the engine can compare text with what it set.
// Types without a case, string lists among them, come back as an empty value.
Engine::ControlValue QmlControlBackend::Get(int id, const std::string& property) const {
    QObject* o = Object(id);
    if (!o) return {};
    QVariant v = o->property(property.c_str());
    switch (v.typeId()) {
        case QMetaType::Bool:
            return v.toBool();
        case QMetaType::Int:
            return v.toInt();
        case QMetaType::Double:
        case QMetaType::Float:
            return v.toDouble();
        case QMetaType::QString:
            return WithoutJoiners(v.toString()).toStdString();
        case QMetaType::QColor: {
            QColor c = v.value<QColor>();
            return Engine::Color{static_cast<float>(c.redF()), static_cast<float>(c.greenF()),
                                 static_cast<float>(c.blueF()), static_cast<float>(c.alphaF())};
        }
        default:
            return {};
    }
}

int QmlControlBackend::AddRow(int listId) {
    QObject* list = Object(listId);
    if (!list) return -1;
    auto* component = qvariant_cast<QQmlComponent*>(list->property("rowTemplate"));
    auto* content = qvariant_cast<QQuickItem*>(list->property("rowParent"));
    if (!component || !content) {
        Engine::Log::Error("list " + list->objectName().toStdString() + " has no row template");
        return -1;
    }
    // In the context where the template was written, so that it sees the ids around it (its list, its grid).
    QQmlContext* context = component->creationContext() ? component->creationContext() : _context;
    // In its list before its bindings run, so that what it shows is made once, for the window it shows in.
    QObject* row = component->beginCreate(context);
    if (!row) {
        Engine::Log::Error(component->errorString().toStdString());
        return -1;
    }
    // Two parents with two roles: the QObject parent owns the row and deletes it with the list's
    // content, the visual parent makes it appear there.
    row->setParent(content);
    if (auto* rowItem = qobject_cast<QQuickItem*>(row)) rowItem->setParentItem(content);
    component->completeCreate();
    // The relay is attached only now, so signals the row emits while it is being completed raise
    // no events.
    return IdOf(row);
}

// The id is dropped at once and the row leaves its layout at once, but the object itself lives
// until the event loop deletes it, so that code of the row still running can finish.
void QmlControlBackend::RemoveRow(int rowId) {
    QObject* row = Object(rowId);
    _objects.erase(rowId);
    if (row) {
        if (auto* item = qobject_cast<QQuickItem*>(row)) item->setParentItem(nullptr);
        row->deleteLater();
    }
}

// Scrolls the nearest ancestor that has contentY and contentHeight, as a Flickable does, by the
// least that brings the item in; views further out stay as they are.
void QmlControlBackend::ScrollIntoView(int id) {
    auto* item = qobject_cast<QQuickItem*>(Object(id));
    if (!item) return;
    for (QQuickItem* p = item->parentItem(); p; p = p->parentItem()) {
        if (!p->property("contentY").isValid() || !p->property("contentHeight").isValid()) continue;
        auto* content = qvariant_cast<QQuickItem*>(p->property("contentItem"));
        if (!content) continue;
        const QPointF top = item->mapToItem(content, QPointF(0, 0));
        const double view = p->height(), contentY = p->property("contentY").toDouble();
        const double contentH = p->property("contentHeight").toDouble();
        double target = contentY;
        // With a view 300 high at contentY 100, an item at 450 that is 40 high ends at 490, past
        // 400, so the target is 490 - 300 = 190. An item at 60 gives 60, and one already inside
        // changes nothing.
        if (top.y() < contentY)
            target = top.y();
        else if (top.y() + item->height() > contentY + view)
            target = top.y() + item->height() - view;
        // When the content is shorter than the view, the inner max makes the upper limit 0;
        // std::clamp must not be given a limit below its lower one.
        target = std::clamp(target, 0.0, std::max(0.0, contentH - view));
        p->setProperty("contentY", target);
        return;
    }
}

bool QmlControlBackend::IsInView(int id) {
    auto* item = qobject_cast<QQuickItem*>(Object(id));
    if (!item) return false;
    // Rows, columns and flows place what they hold when the window next draws: place it now, from the innermost
    // out, so that a row just made stands where it will be drawn.
    for (QQuickItem* p = item->parentItem(); p; p = p->parentItem())
        if (p->metaObject()->indexOfMethod("forceLayout()") >= 0) QMetaObject::invokeMethod(p, "forceLayout");
    return ShowsInWindow(item);
}

}  // namespace Tavirone::Platform
