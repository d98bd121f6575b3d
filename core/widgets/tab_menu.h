#pragma once
// A set of tabs over pages: choosing a tab brings its page to the front and colours the tab's label.

#include <string>
#include <vector>

#include "engine/controls.h"
#include "engine/geometry.h"
#include "engine/scene.h"

namespace Tavirone {

class TabPaneController;

class TabMenu : public Engine::Component {
  public:
    Engine::Color selectedTextColor = Engine::Color::Rgb(0xF4F1E6);
    Engine::Color notSelectedTextColor = Engine::Color::Rgb(0x1E2A26);

    // Its tabs are the scene's TabPaneControllers that name this menu.
    void Awake() override;
    // With no tab marked, the first is selected; otherwise every marked tab is selected and the rest are not.
    void Start() override;
    void SetSelected(TabPaneController& selectedPane);
    const std::vector<TabPaneController*>& Tabs() const { return _tabPanes; }

  private:
    friend class TabPaneController;
    int NextPageOrder() { return ++_pageOrder; }
    std::vector<TabPaneController*> _tabPanes;
    int _pageOrder = 0;
};

class TabPaneController : public Engine::Component {
  public:
    // `tabName` is the tab's button, whose label is the tab's text; `pageName` the page it brings forward.
    TabPaneController(TabMenu& menu, std::string tabName, std::string pageName, bool selected = false)
        : isSelected(selected), tabMenu(&menu), _tabName(std::move(tabName)), _pageName(std::move(pageName)) {}

    bool isSelected = false;
    TabMenu* tabMenu = nullptr;

    void Awake() override;
    void SetSelected();
    void SetUnSelected();
    void OnTabSelected();
    bool IsShownSelected() const { return _shownSelected; }
    const Engine::Control& Page() const { return _tabPane; }

  private:
    std::string _tabName, _pageName;
    Engine::ButtonControl _tab;
    Engine::Control _tabPane;
    bool _shownSelected = false;
};

}  // namespace Tavirone
