/*
 * Fills, opens and answers the message dialog and the yes/no dialog. SetUp finds the texts and
 * ties the buttons to their handlers; Open calls Make before it writes any text, then stores the
 * actions for the later click. A click plays its sound, closes the dialog and runs the stored
 * action last.
 */
#include "core/dialogs/common_dialogs.h"

#include "core/sound/sound_manager.h"
#include "engine/app.h"

namespace Tavirone {

void CommonSimpleDialog::SetUp() {
    _titleText = Find<Engine::TextControl>("titleText");
    _messageText = Find<Engine::TextControl>("messageText");
    Bind("okButton", [this] { OnClickOKButton(); });
}

void CommonSimpleDialog::Open(const std::string& message, Action okCallback, std::optional<std::string> title) {
    Make();
    _messageText.SetText(message);
    _okCallback = std::move(okCallback);
    // Only a missing title takes the standard one; an empty string is shown as given.
    _titleText.SetText(title ? *title : GetApp().Texts().Text(Term::DialogTitle));
    DialogBase::Open();
}

void CommonSimpleDialog::OnClickOKButton() {
    SoundManager::Instance().Play("button3");
    Close();
    // A copy: the action may open this dialog again with another one.
    if (Action ok = _okCallback) ok();
}

void CommonYesNoDialog::SetUp() {
    _titleText = Find<Engine::TextControl>("titleText");
    _messageText = Find<Engine::TextControl>("messageText");
    _yesButtonText = Find<Engine::TextControl>("yesButtonText");
    _noButtonText = Find<Engine::TextControl>("noButtonText");
    Bind("yesButton", [this] { OnClickYesButton(); });
    Bind("noButton", [this] { OnClickNoButton(); });
}

void CommonYesNoDialog::Open(const std::string& message, Action yesCallback, Action noCallback,
                             std::optional<std::string> title, std::optional<std::string> yesText,
                             std::optional<std::string> noText) {
    Make();
    auto& texts = GetApp().Texts();
    _messageText.SetText(message);
    _yesCallback = std::move(yesCallback);
    // Both actions are replaced on each opening, so none is left from an earlier question.
    _noCallback = std::move(noCallback);
    _titleText.SetText(title ? *title : texts.Text(Term::DialogTitle));
    _yesButtonText.SetText(yesText ? *yesText : texts.Text(Term::Yes));
    _noButtonText.SetText(noText ? *noText : texts.Text(Term::No));
    DialogBase::Open();
}

void CommonYesNoDialog::OnClickYesButton() {
    SoundManager::Instance().Play("button3");
    // Closed before the action runs, so a dialog the action opens again stays open.
    Close();
    if (Action yes = _yesCallback) yes();
}

void CommonYesNoDialog::OnClickNoButton() {
    SoundManager::Instance().Play("button_cancel");
    Close();
    // With no action stored, the button just closes the dialog.
    if (Action no = _noCallback) no();
}

}  // namespace Tavirone
