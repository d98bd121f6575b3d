/*
 * Gives a scene its stock message and question windows on top of DialogBase. A caller hands the
 * text and the actions to Open, and the dialog keeps the actions in its fields for the button
 * handlers. The strings under Term are ids in the form that Texts().Text() takes, not text to
 * show.
 */
#pragma once
// The message with an OK button and the question with two buttons that every scene has.

#include <functional>
#include <optional>
#include <string>

#include "core/dialogs/dialog_base.h"

namespace Tavirone {

using Action = std::function<void()>;

namespace Term {
inline constexpr const char* DialogTitle = "00029";
inline constexpr const char* Yes = "00027";
inline constexpr const char* No = "00028";
}  // namespace Term

class CommonSimpleDialog : public DialogBase {
  public:
    explicit CommonSimpleDialog(std::string rootName = "commonSimpleDialog") : DialogBase(std::move(rootName)) {}
    using DialogBase::Open;
    // A title of none shows the default title.
    void Open(const std::string& message, Action okCallback, std::optional<std::string> title = std::nullopt);
    void OnClickOKButton();

  protected:
    // The base calls this from Awake, or from Make at the first opening when the content waits for
    // that.
    void SetUp() override;

  private:
    Engine::TextControl _titleText, _messageText;
    Action _okCallback;
};

class CommonYesNoDialog : public DialogBase {
  public:
    explicit CommonYesNoDialog(std::string rootName = "commonYesNoDialog") : DialogBase(std::move(rootName)) {}
    using DialogBase::Open;
    // Callers may pass nullptr as `noCallback`, as the record reset and the back-to-title question
    // do.
    void Open(const std::string& message, Action yesCallback, Action noCallback,
              std::optional<std::string> title = std::nullopt, std::optional<std::string> yesText = std::nullopt,
              std::optional<std::string> noText = std::nullopt);
    void OnClickYesButton();
    void OnClickNoButton();

  protected:
    void SetUp() override;

  private:
    Engine::TextControl _titleText, _messageText, _yesButtonText, _noButtonText;
    Action _yesCallback, _noCallback;
};

}  // namespace Tavirone
