#pragma once
// The dialogs every game scene shares: the game menu, sound settings, records, round results, single-play
// settings and the patience games' new-or-same deal question. Records and results are rows in one frame.

#include <string>
#include <utility>
#include <vector>

#include "core/dialogs/common_dialogs.h"
#include "core/widgets/button_switch.h"
#include "engine/controls.h"

namespace Tavirone {

class GameManagerBase;

namespace Term {
inline constexpr const char* ConfirmQuit = "00011";
inline constexpr const char* ConfirmResetRecord = "00036";
}  // namespace Term

// A frame of rows, each a few cells of text: the records, a round's points.
class RowTable {
  public:
    RowTable() = default;
    RowTable(Engine::ControlSet& controls, const std::string& listName, int parentId);
    void Clear();
    // Adds a row; `style` is "header", "total", "highlight" or empty.
    Engine::RowControl Add(const std::vector<std::string>& cells, const std::string& style = {});

  private:
    Engine::ListControl _list;
    std::vector<Engine::RowControl> _rows;
};

class SoundSettingsDialog : public DialogBase {
  public:
    explicit SoundSettingsDialog(std::string rootName = "soundSettingsDialog") : DialogBase(std::move(rootName)) {}
    void Start() override;
    void Open() override;
    void OnClickCloseButton();
    ButtonSwitch* seSwitch = nullptr;

  protected:
    void SetUp() override;

  private:
    void ShowProfile();
    Engine::SliderControl _volumeSlider;
};

class RecordDialogCommon : public DialogBase {
  public:
    RecordDialogCommon() : DialogBase("recordDialog") {}
    virtual void ReflectRecord() = 0;
    virtual void ResetRecord() = 0;
    void OnClickResetButton();
    void OnClickOKButton();

  protected:
    void SetUp() override;
    virtual void SaveRecord() = 0;
    // The records as rows of a name and a value. They are kept, and shown in the table once it is made.
    void ShowRows(const std::vector<std::pair<std::string, std::string>>& rows);
    // The records as rows of a name and several values (one a level, say), under a header row.
    void ShowRowsWithColumns(const std::vector<std::vector<std::string>>& rowsUnderHeader);
    CommonYesNoDialog* _confirmDialog = nullptr;

  private:
    struct Row {
        std::vector<std::string> cells;
        std::string style;
    };
    void Show(std::vector<Row> rows);
    void FillTable();
    std::vector<Row> _rows;
    RowTable _table;
};

template <class T>
class RecordDialogBase : public RecordDialogCommon {
  public:
    void Start() override { _saveData = GetScene().template Get<T>(); }
    // The save data's own reset, where it has one; a dialog whose records live elsewhere gives its own.
    void ResetRecord() override {
        if constexpr (requires(T & t) { t.ResetRecord(); }) {
            if (_saveData) _saveData->ResetRecord();
        }
    }

  protected:
    void SaveRecord() override {
        if (_saveData) _saveData->Save();
    }
    T* _saveData = nullptr;
};

class MainMenuDialog : public DialogBase {
  public:
    MainMenuDialog() : DialogBase("mainMenuDialog") {}
    void Open() override;
    void OnClickBackToLauncherButton();
    void OnClickSoundSettingsButton();
    void OnClickRecordButton();
    void OnClickRuleButton();
    void OnClickCloseButton();
    // The address of this game's rules page.
    std::string RulesUrl() const;

  protected:
    void SetUp() override;

  private:
    SoundSettingsDialog* _soundSettingsDialog = nullptr;
    RecordDialogCommon* _recordDialog = nullptr;
    GameManagerBase* _gameManager = nullptr;
};

class RefreshDialog : public DialogBase {
  public:
    RefreshDialog() : DialogBase("refreshDialog") {}
    using DialogBase::Open;
    // Without a same-deal action its button is hidden.
    void Open(Action newGameCallback, Action sameGameCallback);
    void OnClickNewGameButton();
    void OnClickSameGameButton();
    void OnClickCancelButton();

  protected:
    void SetUp() override;

  private:
    Engine::ButtonControl _sameGameButton;
    Action _newGameCallback, _sameGameCallback;
};

class ProcessDialogBase : public DialogBase {
  public:
    explicit ProcessDialogBase(std::string rootName = "processDialog") : DialogBase(std::move(rootName)) {}
    void Open() override;
    void OnClickNextRoundButton();
    bool IsNext = false;
    bool IsLeaveRoom = false;

  protected:
    void SetUp() override;
    virtual void CreateProcess() = 0;
    Engine::TextControl _titleText, _buttonText, _messageText;
    RowTable _table;
};

template <class T>
class SettingsDialogBase : public DialogBase {
  public:
    explicit SettingsDialogBase(std::string rootName = "singleSettingsDialog") : DialogBase(std::move(rootName)) {}
    void Awake() override {
        DialogBase::Awake();
        _saveData = GetScene().template Get<T>();
    }
    virtual void ReflectSettings() = 0;
    virtual void OnClickInitializeSettingsButton() = 0;

  protected:
    T* _saveData = nullptr;
};

}  // namespace Tavirone
