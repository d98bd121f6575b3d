#pragma once
// Handles on the controls of a scene. QML holds layout and looks; C++ holds these typed handles by name and
// makes every decision. A name that the scene lacks fails the scene's load with a clear message.

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/geometry.h"

namespace Tavirone::Engine {

using ControlValue = std::variant<std::monostate, bool, int, double, std::string, Color, std::vector<std::string>>;

// The platform's side: items of one scene by id.
class IControlBackend {
  public:
    virtual ~IControlBackend() = default;
    static constexpr int Root = 0;
    // The id of the item named `name` under `parent` (searching all descendants), or -1.
    virtual int Find(int parent, const std::string& name) = 0;
    virtual std::string KindOf(int id) const = 0;  // "button", "text", "image", "slider", "field", "dropdown", ...
    virtual void Set(int id, const std::string& property, const ControlValue& value) = 0;
    virtual ControlValue Get(int id, const std::string& property) const = 0;
    // Rows of a list made at run time from the list's row template; answers the row's id.
    virtual int AddRow(int listId) = 0;
    virtual void RemoveRow(int rowId) = 0;
    // Scrolls the item into view.
    virtual void ScrollIntoView(int id) = 0;
    // Whether any of the item shows in the window, inside every list that clips it, with the lists laid out as
    // they stand now.
    virtual bool IsInView(int id) = 0;
};

// An event that a control raised, delivered in the frame after it happened.
struct ControlEvent {
    int id = -1;
    std::string signal;  // "clicked", "moved", "edited", "activated"
    ControlValue value;
};

class ControlSet;

class Control {
  public:
    Control() = default;
    bool Valid() const { return _set != nullptr && _id >= 0; }
    int Id() const { return _id; }
    const std::string& Name() const { return _name; }

    void SetVisible(bool visible) const;
    bool IsVisible() const;
    void SetPosition(Vec2 anchored) const;  // design units on the control's canvas
    void SetOpacity(float opacity) const;
    void SetProperty(const std::string& property, const ControlValue& value) const;
    ControlValue Property(const std::string& property) const;
    std::string StringProperty(const std::string& property) const;
    bool IsInView() const;

  protected:
    friend class ControlSet;
    friend class ListControl;
    ControlSet* _set = nullptr;
    int _id = -1;
    std::string _name;
};

class TextControl : public Control {
  public:
    void SetText(const std::string& text) const;
    std::string Text() const;
    void SetColor(Color color) const;
};

class ButtonControl : public Control {
  public:
    void OnClick(std::function<void()> handler) const;
    void SetInteractable(bool on) const;
    bool IsInteractable() const;
    void SetText(const std::string& text) const;
};

class ImageControl : public Control {
  public:
    void SetImage(const std::string& resourcePath) const;
    void SetColor(Color color) const;
};

class SliderControl : public Control {
  public:
    float Value() const;
    void SetValue(float value) const;
    void OnChanged(std::function<void(float)> handler) const;
};

class FieldControl : public Control {
  public:
    std::string Text() const;
    void SetText(const std::string& text) const;
};

class DropDownControl : public Control {
  public:
    int Index() const;
    void SetIndex(int index) const;
    void SetOptions(const std::vector<std::string>& options) const;
    void OnChanged(std::function<void(int)> handler) const;
};

class ListControl;

// One row of a list: its controls are found by name within it.
class RowControl : public Control {
  public:
    template <class T>
    T Find(const std::string& name) const;
};

class ListControl : public Control {
  public:
    RowControl AddRow() const;
    void RemoveRow(const RowControl& row) const;
};

// The controls of one scene. Handles found through it stay valid while the scene lives.
class ControlSet {
  public:
    explicit ControlSet(std::unique_ptr<IControlBackend> backend);
    ~ControlSet();

    template <class T>
    T Find(const std::string& name, int parent = IControlBackend::Root) {
        T handle;
        Bind(handle, name, parent);
        return handle;
    }
    // Like Find, but a missing name is no error.
    template <class T>
    T FindOptional(const std::string& name, int parent = IControlBackend::Root) {
        T handle;
        Bind(handle, name, parent, true);
        return handle;
    }

    const std::vector<std::string>& Errors() const { return _errors; }
    IControlBackend& Backend() { return *_backend; }

    void On(int id, const std::string& signal, std::function<void(const ControlValue&)> handler);
    void Forget(int id);
    // The platform hands over what the controls raised; Dispatch runs the handlers in the frame.
    void Queue(ControlEvent event);
    void Dispatch();

  private:
    void Bind(Control& handle, const std::string& name, int parent, bool optional = false);
    std::unique_ptr<IControlBackend> _backend;
    std::vector<std::string> _errors;
    struct Handler {
        int id;
        std::string signal;
        std::function<void(const ControlValue&)> fn;
    };
    std::vector<Handler> _handlers;
    std::vector<ControlEvent> _queue;
};

template <class T>
T RowControl::Find(const std::string& name) const {
    return _set->Find<T>(name, _id);
}

}  // namespace Tavirone::Engine
