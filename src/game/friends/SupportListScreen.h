#pragma once

#include "engine/assets/TemplateAsset.h"
#include "game/friends/FriendScreenBase.h"

#include <memory>

namespace zorvan {

class TutorialPlayer;

/// The choice of a support ship before a sortie: the ships that friends, and the players the server adds, lend
/// for this run. The candidates are asked for on the first visit of a run, after a retreat and on a refresh; other
/// visits show the last answer again. A tap borrows the ship and opens the formation at the start point.
class SupportListScreen : public FriendScreenBase {
public:
    /// How long a refresh closes the gate that this list shares with the friend search.
    static constexpr int RefreshGateMilliseconds = 5000;

    Ref<TutorialPlayer> tutorialPlayer;

    /// To the map screen of the harbour kind, whatever is open.
    void OnPressBackKey() override;
    /// A new draw of the support lottery, at most once per 5 s.
    void OnClickRefresh();
    /// Writes the choice into the sortie request and opens the formation at the start point.
    void SelectSupport(const std::shared_ptr<FriendWorkData::FriendShip>& entry);

    static void Reflect(TypeBuilder<SupportListScreen>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override;

private:
    std::shared_ptr<TemplateAsset> tutorialTemplate;
};

} // namespace zorvan
