#pragma once

#include "core/SerialDisposable.h"
#include "core/Subject.h"
#include "data/state/shop/MailWorkData.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ListView.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "game/panel/PresentPlate.h"

#include <functional>
#include <map>
#include <vector>

namespace zorvan {

namespace Kerzo {
class CommonButton;
}
class Graphic;
class Label;
class UITweenSequence;

/// The present box of the secretary's panel: the presents the server holds for the player, newest first, and on
/// a second page those already received. One present or all of them are received at once; what they grant is
/// applied, listed in the received-items popup and, for a new ship, revealed, and the received row folds away.
class PresentBox : public Component {
public:
    using ePage = PresentPlate::ePage;
    /// What the rows are told to play: `Close` their entry backwards, `SwitchOut` and `SwitchIn` their part of a
    /// page switch. `Open` and `Normal` are never sent.
    enum class eState : int32_t { Open = 0, Normal = 1, Close = 2, SwitchIn = 3, SwitchOut = 4 };

    glm::vec2 popUpSize{1600, 750};
    Ref<UITweenSequence> uiAnimation;
    /// The parts of the top frame, each with its own entry; they come in once the rows are filled.
    std::vector<Ref<UITweenSequence>> topFrameTweener;
    /// Faded in by `uiAnimation`: they start each opening transparent.
    std::vector<Ref<Graphic>> fadeInList;
    Ref<Label> warningText;
    Ref<Label> presentNumText;
    Ref<Label> presentNum;
    Ref<Image> switchPageButtonImage;
    Ref<Label> switchPageLabel;
    /// [0] on the present page, [1] on the history page.
    std::vector<std::shared_ptr<const SpriteAsset>> switchPageButtonSprites;
    Ref<Kerzo::CommonButton> TakeAllButton;
    Ref<Image> takeAllGraphic;
    Ref<ListView> listView;
    Ref<Object> emptyLabel;

    ePage currentPage = ePage::Present;
    bool isAwardItemPopupOn = false;
    /// Set for the first second after opening: the first rows made then play their entry.
    bool needAnimation = false;
    int32_t currentOpenMailId = 0;
    /// The received animation of the row showing a mail, by mail id.
    std::map<int32_t, std::function<void()>> onOpenMailAnimationList;
    /// The shown list.
    std::vector<MailWorkData::Mail> Data;
    Subject<eState> state;

    void InitPresentBox();
    void PreOpenPopup();
    void OnOpen();
    void OnClose(std::function<void()> onComplete);
    void OnClickSwitchPageButton();
    void OnClickOpenAllMailButton();
    void OnOpenMail(int indexId);
    void OnRemoveMail(int indexId);
    void SetForCurrentPage(std::function<void()> onComplete);

    /// The mails that a reply takes out of the presents: for one mail (`single`) that mail, whatever the reply
    /// lists, for all of them the reply's `SuccessIds`.
    static std::vector<int32_t> ReceivedIds(const proto::OpenMailResp& reply, int32_t requestedId, bool single);

    static void Reflect(TypeBuilder<PresentBox>& type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Receive(const proto::OpenMailResp& reply, std::vector<int32_t> received, bool single);
    void AwardStep(std::vector<proto::ItemEntity> items, bool single);
    void AfterAward();
    /// Every part of the top frame plays its entry, forward or backwards.
    void PlayTopFrame(bool forward, bool isInteractable);
    void CreateHolder(ListHolder& holder);
    void UpdateHolder(ListHolder& holder);

    std::map<const ListHolder*, Ref<PresentPlate>> plates;
    SerialDisposable nextFrame;
    SerialDisposable closing;
    SerialDisposable entryWindow;
};

} // namespace zorvan
