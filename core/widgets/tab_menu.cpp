/*
 * Gathers the scene's tab controllers that point at a menu and repaints the whole group when the
 * choice changes. A click reaches a controller, which passes itself to its menu, and the menu
 * selects that one and unselects the others. Pages are not hidden: the chosen one gets the next
 * number of the menu's counter as its z.
 */
#include "core/widgets/tab_menu.h"

#include <algorithm>

#include "core/sound/sound_manager.h"

namespace Tavirone {

void TabMenu::Awake() {
    _tabPanes.clear();
    for (const auto& c : GetScene().Components())
        if (auto* tab = dynamic_cast<TabPaneController*>(c.get()); tab && tab->tabMenu == this)
            _tabPanes.push_back(tab);
}

void TabMenu::Start() {
    if (_tabPanes.empty()) return;
    const bool anyMarked = std::any_of(_tabPanes.begin(), _tabPanes.end(), [](auto* t) { return t->isSelected; });
    for (size_t i = 0; i < _tabPanes.size(); ++i) {
        // With tabs 0 and 2 marked both are selected, and page 2 lies in front because it takes z
        // 2 after page 0 took 1.
        const bool selected = anyMarked ? _tabPanes[i]->isSelected : i == 0;
        selected ? _tabPanes[i]->SetSelected() : _tabPanes[i]->SetUnSelected();
    }
}

void TabMenu::SetSelected(TabPaneController& selectedPane) {
    for (auto* tab : _tabPanes)
        tab == &selectedPane ? tab->SetSelected() : tab->SetUnSelected();
}

void TabPaneController::Awake() {
    auto& controls = GetScene().Controls();
    _tab = controls.Find<Engine::ButtonControl>(_tabName);
    _tabPane = controls.Find<Engine::Control>(_pageName);
    _tab.OnClick([this] { OnTabSelected(); });
}

void TabPaneController::SetSelected() {
    // In front of its sibling pages: drawn after every page brought forward before it.
    _tabPane.SetProperty("z", static_cast<double>(tabMenu->NextPageOrder()));
    _tab.SetProperty("ink", tabMenu->selectedTextColor);
    _tab.SetProperty("selected", true);
    _shownSelected = true;
}

// Leaves the page's z as it was.
void TabPaneController::SetUnSelected() {
    _tab.SetProperty("ink", tabMenu->notSelectedTextColor);
    _tab.SetProperty("selected", false);
    _shownSelected = false;
}

void TabPaneController::OnTabSelected() {
    tabMenu->SetSelected(*this);
    SoundManager::Instance().Play("button3");
}

}  // namespace Tavirone
