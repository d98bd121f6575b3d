#pragma once
// The one-line message bar of a game scene. The bar of the scene loaded last serves the shared access.

#include <deque>
#include <string>

#include "engine/controls.h"
#include "engine/geometry.h"
#include "engine/scene.h"

namespace Tavirone {

class InformationWindow : public Engine::Component {
  public:
    struct TextInfo {
        std::string text;
        Engine::Color color;
        float dispSec = 0;
    };

    explicit InformationWindow(std::string textName = "informationText") : _textName(std::move(textName)) {}
    ~InformationWindow() override;
    void Awake() override;
    void Update() override;

    // The bar of the scene loaded last, or null.
    static InformationWindow* Instance();

    void Set(const std::string& text);
    void Set(int id);
    void SetLimitedTime(const std::string& text, float dispSec);
    void SetLimitedTime(int id, float dispSec);
    void Clear();
    void SetInterruptText(const std::string& text, Engine::Color color, float dispSec);
    std::string Shown() const { return _informationText.Text(); }

  private:
    void Show(const std::string& text, Engine::Color color);
    void StartQueue();
    std::string _textName;
    Engine::TextControl _informationText;
    float _dispSecond = -1;
    double _dispStartTime = 0;
    std::string _currentText;
    std::deque<TextInfo> _interruptTextQueue;
    bool _isActiveInterrupt = false;
    float _interruptSecond = 0;
    double _interruptStartTime = 0;
};

}  // namespace Tavirone
