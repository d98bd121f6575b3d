#pragma once
// Every window over a scene is a dialog that lives as long as the scene and is only opened and closed. A dialog
// takes no touch from the moment Close() is called: its handlers run only while it is open, so a second quick
// tap on "yes" does nothing, while an action may still open the dialog again.
//
// A dialog whose layout gives its content as a body (see DialogFrame.qml) has no controls until it first opens:
// its content is made then, and SetUp runs at that moment, before it is shown. An Open of a subclass that fills
// controls before it shows the dialog calls Make() first.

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
    // Set up the dialog's own controls: when the scene starts, or, for content made on opening, when it is made.
    virtual void SetUp() {}
    // Makes the content that waits for the first opening, and sets it up; once.
    void Make();
    // Whether the content waits for the first opening; it stays true once made.
    bool IsMadeOnOpen() const { return _madeOnOpen; }
    // Whether the content is there: from the start, or since it was made.
    bool IsMade() const { return _isMade; }
    Engine::Control& Root() { return _root; }

  private:
    std::string _rootName;
    Engine::Control _root;
    bool _isOpen = false;
    bool _madeOnOpen = false;
    bool _isMade = false;
};

}  // namespace Tavirone
