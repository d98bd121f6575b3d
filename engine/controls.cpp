/*
 * Turns typed calls on control handles into named properties and signals of a backend. A handle is
 * only a set pointer and an id, so copies act on the same control and the values live in the
 * backend. Events travel the other way: the platform queues them, and Dispatch runs the handlers
 * that match both id and signal. On an unbound handle writes do nothing and reads give a default.
 */
#include "engine/controls.h"

namespace Tavirone::Engine {

namespace {
// Converts nothing: a property holding int 1 but asked for as bool gives the fallback.
template <class T>
T As(const ControlValue& v, T fallback) {
    if (auto p = std::get_if<T>(&v)) return *p;
    return fallback;
}
// Takes int or double, since the backend may hold either, and answers 0 for anything else, a bool
// included.
double AsNumber(const ControlValue& v) {
    if (auto d = std::get_if<double>(&v)) return *d;
    if (auto i = std::get_if<int>(&v)) return *i;
    return 0;
}
}  // namespace

void Control::SetVisible(bool visible) const {
    SetProperty("visible", visible);
}
bool Control::IsVisible() const {
    return As<bool>(Property("visible"), false);
}
void Control::SetPosition(Vec2 p) const {
    SetProperty("anchoredX", static_cast<double>(p.x));
    SetProperty("anchoredY", static_cast<double>(p.y));
}
void Control::SetOpacity(float opacity) const {
    SetProperty("opacity", static_cast<double>(opacity));
}
void Control::SetProperty(const std::string& property, const ControlValue& value) const {
    if (Valid()) _set->Backend().Set(_id, property, value);
}
ControlValue Control::Property(const std::string& property) const {
    // An unbound handle answers the empty alternative, which the typed readers turn into false, 0
    // or an empty string.
    return Valid() ? _set->Backend().Get(_id, property) : ControlValue{};
}
std::string Control::StringProperty(const std::string& property) const {
    return As<std::string>(Property(property), {});
}
bool Control::IsInView() const {
    return Valid() && _set->Backend().IsInView(_id);
}

void TextControl::SetText(const std::string& text) const {
    SetProperty("text", text);
}
std::string TextControl::Text() const {
    return StringProperty("text");
}
void TextControl::SetColor(Color color) const {
    SetProperty("color", color);
}

// Adds a handler and replaces none, so calling it twice runs both on one click. On an unbound
// handle the handler is dropped.
void ButtonControl::OnClick(std::function<void()> handler) const {
    if (Valid()) _set->On(_id, "clicked", [h = std::move(handler)](const ControlValue&) { h(); });
}
void ButtonControl::SetInteractable(bool on) const {
    SetProperty("enabled", on);
}
bool ButtonControl::IsInteractable() const {
    return As<bool>(Property("enabled"), false);
}
void ButtonControl::SetText(const std::string& text) const {
    SetProperty("text", text);
}

void ImageControl::SetImage(const std::string& path) const {
    SetProperty("image", path);
}
void ImageControl::SetColor(Color color) const {
    SetProperty("color", color);
}

float SliderControl::Value() const {
    return static_cast<float>(AsNumber(Property("value")));
}
void SliderControl::SetValue(float value) const {
    SetProperty("value", static_cast<double>(value));
}
void SliderControl::OnChanged(std::function<void(float)> handler) const {
    if (Valid())
        _set->On(_id, "moved", [h = std::move(handler)](const ControlValue& v) { h(static_cast<float>(AsNumber(v))); });
}

std::string FieldControl::Text() const {
    return StringProperty("text");
}
void FieldControl::SetText(const std::string& text) const {
    SetProperty("text", text);
}

int DropDownControl::Index() const {
    // The cast cuts off any fraction, so 2.9 would give 2.
    return static_cast<int>(AsNumber(Property("currentIndex")));
}
void DropDownControl::SetIndex(int index) const {
    SetProperty("currentIndex", index);
}
void DropDownControl::SetOptions(const std::vector<std::string>& options) const {
    SetProperty("model", options);
}
void DropDownControl::OnChanged(std::function<void(int)> handler) const {
    if (Valid())
        _set->On(_id, "activated",
                 [h = std::move(handler)](const ControlValue& v) { h(static_cast<int>(AsNumber(v))); });
}

RowControl ListControl::AddRow() const {
    RowControl row;
    if (!Valid()) return row;
    // The row is bound by hand because the backend answers its id directly, with no name to look
    // up. Its set pointer is what lets RowControl::Find search within the row.
    row._set = _set;
    row._id = _set->Backend().AddRow(_id);
    row._name = _name + "[row]";
    return row;
}

// Forgets the handlers on the row's own id before the item goes. The caller's handle is not reset
// and still answers Valid, so it must not be used afterwards.
void ListControl::RemoveRow(const RowControl& row) const {
    if (!Valid() || !row.Valid()) return;
    _set->Forget(row.Id());
    _set->Backend().RemoveRow(row.Id());
}

ControlSet::ControlSet(std::unique_ptr<IControlBackend> backend) : _backend(std::move(backend)) {}
ControlSet::~ControlSet() = default;

void ControlSet::Bind(Control& handle, const std::string& name, int parent, bool optional) {
    int id = _backend->Find(parent, name);
    // Id 0 is the root and counts as found; only negative ids mean missing.
    if (id < 0) {
        // Recorded rather than thrown, so one load can gather every missing name while the handle
        // stays unbound.
        if (!optional) _errors.push_back("the scene has no control named \"" + name + "\"");
        return;
    }
    handle._set = this;
    handle._id = id;
    handle._name = name;
}

void ControlSet::On(int id, const std::string& signal, std::function<void(const ControlValue&)> handler) {
    // Handlers for the same id and signal run in the order they were added here.
    _handlers.push_back({id, signal, std::move(handler)});
}

void ControlSet::Forget(int id) {
    std::erase_if(_handlers, [id](const Handler& h) { return h.id == id; });
}

void ControlSet::Queue(ControlEvent event) {
    _queue.push_back(std::move(event));
}

void ControlSet::Dispatch() {
    // Takes the whole queue first, so an event queued by a handler waits for the next Dispatch
    // instead of growing the list being walked.
    auto events = std::move(_queue);
    // A moved-from vector has no promised content, so it is emptied explicitly.
    _queue.clear();
    for (const auto& e : events) {
        // Copy the matching handlers first: a handler may bind or forget others.
        std::vector<std::function<void(const ControlValue&)>> run;
        // The copy is made anew for each event: a handler bound during the first event can already
        // see the second, while one forgotten midway still finishes the current event.
        for (const auto& h : _handlers)
            if (h.id == e.id && h.signal == e.signal) run.push_back(h.fn);
        for (auto& fn : run)
            fn(e.value);
    }
}

}  // namespace Tavirone::Engine
