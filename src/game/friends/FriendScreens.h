#pragma once

#include "engine/assets/TemplateAsset.h"
#include "game/friends/FriendScreenBase.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace zorvan {

class InputField;
class TutorialPlayer;

/// The player's friends, with their count against the limit of 60; a plate's button ends a friendship.
class FriendListScreen : public FriendScreenBase {
public:
    Ref<Label> _listCount;

    static void Reflect(TypeBuilder<FriendListScreen>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override;
    void SetCount() override;
};

/// The players who asked to become friends, with their count against the limit of 30: each request is accepted or
/// refused on its plate, or all of them at once.
class ConfirmationListScreen : public FriendScreenBase {
public:
    Ref<Label> _listCount;

    /// Takes every request the server could accept, and warns when some could not be.
    void AcceptAll();
    void RefuseAll();
    /// The warning after accepting every request, by the reply's `ErrorType`: none when all were accepted.
    static std::optional<std::string> AcceptAllWarning(int32_t errorType);

    static void Reflect(TypeBuilder<ConfirmationListScreen>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override;
    void SetCount() override;
};

/// Players to befriend: those the server recommends near the player's level, or the one found by id.
class SearchListScreen : public FriendScreenBase {
public:
    /// How long a refresh closes the gate that this list shares with the support list.
    static constexpr int RefreshGateMilliseconds = 5000;

    /// The search button, which the search popup grows out of.
    Ref<RectTransform> _searchIdButtonTr;
    Ref<TutorialPlayer> tutorialPlayer2;
    Ref<TutorialPlayer> tutorialPlayer3;
    Ref<TutorialPlayer> tutorialPlayer4;

    void OpenSearchIdPopup();
    /// Looks one player up by id and shows that player alone; the player's own id is refused here.
    void SearchId(const std::string& id);
    /// New recommendations, at most once per 5 s.
    void OnClickRefresh();

    static void Reflect(TypeBuilder<SearchListScreen>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override;
    void OnSearchListEmptied() override { OnClickRefresh(); }

private:
    std::array<std::shared_ptr<TemplateAsset>, 3> tutorialTemplates;

    void PlayTutorial();
};

/// The content of the search popup: the player's own id to copy, and the id to look for.
class SearchIdPopup : public Component {
public:
    Ref<Label> _selfId;
    Ref<InputField> _input;
    Ref<SearchListScreen> _screen;

    void SetScreen(SearchListScreen& screen) { _screen = Ref<SearchListScreen>(&screen); }
    /// Shows the player's own id; the input keeps what was typed last.
    void SetId();
    void CopyId();
    /// Searches the typed id with its carriage returns taken out; nothing else is changed or checked here.
    void OnClickSearch();

    static void Reflect(TypeBuilder<SearchIdPopup>& type);
};

} // namespace zorvan
