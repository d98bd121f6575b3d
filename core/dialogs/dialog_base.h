#pragma once
// Every window over a scene is a dialog that lives as long as the scene and is only opened and closed. A dialog
// takes no touch from the moment Close() is called: its handlers run only while it is open, so a second quick
// tap on "yes" does nothing, while an action may still open the dialog again.

#include <functional>
#include <string>

#include "engine/controls.h"
#include "engine/scene.h"

namespace Tavirone {

class DialogBase : public Engine::Component {
  public:
    // `rootName` is the name of the dialog's frame in the scene's layout.
    explicit DialogBase(std::string rootName) : _rootName(std::move(rootName)) {}

    void Awake() override;
    virtual void Open();
    virtual void Close();
    bool IsOpen() const { return _isOpen; }
    const std::string& RootName() const { return _rootName; }

  protected:
    // Finds a control inside this dialog.
    template <class T>
    T Find(const std::string& name) {
        return GetScene().Controls().template Find<T>(name, _root.Id());
    }
    template <class T>
    T FindOptional(const std::string& name) {
        return GetScene().Controls().template FindOptional<T>(name, _root.Id());
    }
    // Binds a button of this dialog to a handler that runs only while the dialog is open.
    Engine::ButtonControl Bind(const std::string& name, std::function<void()> handler);
    // Set up the dialog's own controls; runs after the root is found.
    virtual void SetUp() {}
    Engine::Control& Root() { return _root; }

  private:
    std::string _rootName;
    Engine::Control _root;
    bool _isOpen = false;
};

}  // namespace Tavirone
