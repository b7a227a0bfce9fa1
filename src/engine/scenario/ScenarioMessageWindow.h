#pragma once

#include <string>

namespace zorvan {

class Object;
class ScenarioMessageWindowManager;

/// What a message window implements so that the player can show its lines in it. `OnTextChanged` is called each
/// time the line changes; the window reads the speaker, the text and how much of it is already shown from the
/// manager.
class IScenarioMessageWindow {
public:
    virtual ~IScenarioMessageWindow() = default;
    virtual Object& Window() = 0;
    virtual void OnInit(ScenarioMessageWindowManager& manager) = 0;
    virtual void OnReset(ScenarioMessageWindowManager& manager) = 0;
    virtual void OnChangeCurrent(bool isCurrent) = 0;
    virtual void OnChangeActive(bool isActive) = 0;
    virtual void OnTextChanged(ScenarioMessageWindowManager& manager) = 0;
    /// True while the line is still being typed; auto-page waits for it.
    virtual bool IsTyping() const { return false; }
};

/// The line on show and the window that shows it.
class ScenarioMessageWindowManager {
public:
    const std::string& NameText() const { return nameText; }
    const std::string& Text() const { return text; }
    /// How much of `Text` (in characters) was shown before the last change.
    int ShownLength() const { return shownLength; }
    IScenarioMessageWindow* Current() const { return current; }

    void SetCurrent(IScenarioMessageWindow* window);
    /// Shows a new line from its start.
    void SetText(std::string name, std::string line);
    /// Empties the line, as a new chapter starts.
    void Reset();

private:
    IScenarioMessageWindow* current = nullptr;
    std::string nameText;
    std::string text;
    int shownLength = 0;
};

inline void ScenarioMessageWindowManager::SetCurrent(IScenarioMessageWindow* window) {
    if (current) {
        current->OnChangeCurrent(false);
    }
    current = window;
    if (current) {
        current->OnInit(*this);
        current->OnChangeCurrent(true);
    }
}

inline void ScenarioMessageWindowManager::SetText(std::string name, std::string line) {
    nameText = std::move(name);
    text = std::move(line);
    shownLength = 0;
    if (current) {
        current->OnTextChanged(*this);
    }
}

inline void ScenarioMessageWindowManager::Reset() {
    nameText.clear();
    text.clear();
    shownLength = 0;
    if (current) {
        current->OnReset(*this);
    }
}

} // namespace zorvan
