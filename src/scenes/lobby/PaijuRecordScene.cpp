/*
 * Lists the player's saved deals in two tabs, the automatically saved and the kept ones, and lets
 * them replay, keep or delete a deal. The panel first grows into view; when that ends,
 * ScaleFinished() reads both lists into m_model and builds the rows. Each row and its buttons
 * carry the deal's index as their tag, which the button callback uses to find the entry again, so
 * rows have to be rebuilt when the model changes. m_bAutoListShown selects the tab, and m_bEditing
 * decides whether rows offer replay or the edit action.
 */
#include "scenes/lobby/PaijuRecordScene.h"

#include <array>

#include "bridge/CallPictures.h"
#include "bridge/records/QiPuData.h"
#include "bridge/records/SavedDeals.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Text.h"
#include "net/models/PlayerInfoModel.h"
#include "rules/DealRecordText.h"
#include "scenes/lobby/HuiguScene.h"
#include "ui/DialogNewScene.h"
#include "ui/Widgets.h"
#include "ui/popups/PopUpPlacing.h"
#include "util/Utils.h"
#include "util/sound/SoundManager.h"
#include "util/text/StringHelper.h"

using namespace engine;

namespace {

constexpr const char* kLayout = "CardRecordUI/CardRecord.ExportJson";
constexpr const char* kRowLayout = "CardRecordUI/SingleRecord.ExportJson";

constexpr float kOpeningSeconds = 0.3f;
/// The level of an automatically saved deal is drawn smaller.
constexpr float kAutoLevelScale = 0.8f;

// These names serve twice: fillRow() finds the buttons by them, and onListViewBtnEventCallBack()
// picks the action by them.
constexpr const char* kOpenButton = "Button_huigu";
constexpr const char* kKeepButton = "Button_delete1";
constexpr const char* kDeleteButton = "Button_delete2";

// Indexed by compass number: 0 is north, 1 east, 2 south and 3 west.
constexpr std::array<const char*, 4> kCompassNames = {"北", "东", "南", "西"};

/// The plate of the contract; a board that was passed out has none.
std::string contractPlate(int contract) {
    return isBid(contract) ? "bridge_common/jiaoPin_" + std::to_string(contract) + ".png" : "";
}

std::string compassName(int compass) {
    // A number outside 0 to 3, such as -1 for a deal without a declarer, gives an empty label
    // rather than a read past the array.
    return compass >= 0 && compass < static_cast<int>(kCompassNames.size()) ? kCompassNames[compass] : "";
}

/// A text field of the record, cut to its room of 500 bytes with the terminating zero, and never inside a
/// character.
std::string clipped(const std::string& text) {
    return std::string(StringHelper::clipBytes(text, 499));
}

// Counts the node itself as inside. A null ancestor gives false, since the walk stops before it
// would compare null with null.
bool isInside(const Node* node, const Node* ancestor) {
    for (; node; node = node->getParent()) {
        if (node == ancestor) return true;
    }
    return false;
}

}  // namespace

void PaijuRecordScene::open(BaseScene& owner, bool reopening) {
    PaijuRecordScene* list = create();
    if (!list) return;
    list->m_pOwnerScene = &owner;
    owner.addChild(list, kZOrder);
    // init() has already chosen the automatic list; on reopening, the tab that openDeal()
    // remembered takes its place.
    if (reopening) list->setTimeList(PlayerInfoModel::Get()->isAutoSavedListChosen);
}

bool PaijuRecordScene::init() {
    if (!BaseScene::init(kLayout)) return false;
    findWidgets();
    m_bEditing = false;

    if (m_pPanel) {
        centreOnScreen(m_pPanel);
        m_pPanel->setTouchEnabled(true);
        m_pPanel->setScale(0);
        // Reading the lists hangs on the end of this action: ScaleFinished() is called from
        // nowhere else here.
        m_pPanel->runAction(act::sequence(act::scaleTo(kOpeningSeconds, 1, Ease::BackOut),
                                          act::call([this] { ScaleFinished(); })));
    }
    SoundManager::getInstance()->playShow();
    coverScreen(m_pMask);
    if (m_pMask) m_pMask->setTouchEnabled(true);

    for (Widget* button : {m_pClose, m_pAutoTab, m_pKeptTab, m_pEdit, m_pFinish}) {
        if (button) button->setTouchCallback(std::bind_front(&PaijuRecordScene::touchedEvent, this));
    }
    offer(m_pFinish, false);
    // This builds the tab before the lists have been read, so it may have no rows yet; m_bLoaded
    // keeps the empty note away until then.
    setTimeList(true);
    scaleToFitScene(false);
    return true;
}

void PaijuRecordScene::findWidgets() {
    m_pPanel = getNodeByName("Panel_cardRecord");
    m_pMask = getNodeByName("Panel_mengBan");
    m_pClose = getNodeByName("Button_7392");
    m_pAutoTab = getNodeByName("Button_timeSort");
    m_pKeptTab = getNodeByName("Button_saveCards");
    m_pEdit = getNodeByName("Button_edit");
    m_pFinish = getNodeByName("Button_finish");
    m_pEmptyNote = getNodeByName("Label_empty");
    m_pAutoList = getNodeByName<ListView>("lv_replay");
    m_pKeptList = getNodeByName<ListView>("selfsave_replay");
}

void PaijuRecordScene::ScaleFinished() {
    // Must be set before the lists are built, because buildList() ends in showEmptyNote(), which
    // stays hidden while this is false.
    m_bLoaded = true;
    reloadLists();
    updateReplayInfos();
    updateSaveReplayInfos();
}

void PaijuRecordScene::reloadLists() {
    m_model.reLoadAutoSaveData();
    m_model.reLoadSaveData();
}

// The scene's buttons

void PaijuRecordScene::touchedEvent(Ref* sender, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    // The list may be destroyed by its removal, so nothing of it is used afterwards.
    if (sender == m_pClose) return removeFromParent();
    if (sender == m_pAutoTab) return setTimeList(true);
    if (sender == m_pKeptTab) return setTimeList(false);
    if (sender == m_pEdit) return setEditing(true);
    if (sender == m_pFinish) return setEditing(false);
}

void PaijuRecordScene::setTimeList(bool autoList) {
    m_bAutoListShown = autoList;
    if (m_pAutoTab) m_pAutoTab->setFocused(autoList);
    if (m_pKeptTab) m_pKeptTab->setFocused(!autoList);
    offer(m_pAutoList, autoList);
    offer(m_pKeptList, !autoList);
    if (m_pKeptList) m_pKeptList->setScale(autoList ? 0 : 1);
    // Only the list coming into view is rebuilt. That is how the kept tab picks up a deal which
    // keepDeal() has just added.
    autoList ? updateReplayInfos() : updateSaveReplayInfos();
}

void PaijuRecordScene::setEditing(bool editing) {
    m_bEditing = editing;
    offer(m_pFinish, editing);
    offer(m_pEdit, !editing);
    // Which button a row offers is fixed when the row is filled, so both lists are rebuilt;
    // otherwise the hidden tab would come back in the old mode.
    updateReplayInfos();
    updateSaveReplayInfos();
}

int PaijuRecordScene::onKeyBackReleased() {
    removeFromParent();
    return 1;
}

// The rows

void PaijuRecordScene::updateReplayInfos() {
    buildList(m_pAutoList, true);
}

void PaijuRecordScene::updateSaveReplayInfos() {
    buildList(m_pKeptList, false);
}

void PaijuRecordScene::buildList(ListView* list, bool isAuto) {
    if (!list) return;
    // Rows are made anew each time, which also renumbers them: once row 1 of four is gone, the
    // former row 2 gets tag 1.
    list->removeAllChildren();
    const int count = isAuto ? m_model.getAutoSaveCount() : m_model.getSaveCount();
    for (int i = 0; i < count; ++i) {
        Widget* row = loadLayout(kRowLayout);
        if (!row) continue;
        list->addChild(row);
        row->setTag(i);
        // The entry is dereferenced without a check, which relies on i staying below the count
        // taken from the same model, with no reload during the loop.
        fillRow(row, i, *(isAuto ? m_model.getAutoSaveInfoAt(i) : m_model.getSaveInfoAt(i)), isAuto);
    }
    list->scrollToTop();
    // The note follows the tab on show, not the list just built, so building the hidden list
    // cannot bring up a wrong note.
    showEmptyNote();
}

void PaijuRecordScene::fillRow(Widget* row, int index, const TQiJuInfo& deal, bool isAuto) {
    setText(row->seek<Text>("Label_NS_num"), std::to_string(deal.northSouthTricks));
    setText(row->seek<Text>("Label_EW_num"), std::to_string(deal.eastWestTricks));
    setText(row->seek<Text>("Label_time"), Utils::getTimeString(deal.saveTime));
    setText(row->seek<Text>("Label_banker"), compassName(deal.declarerCompass));

    showPicture(row->seek<ImageView>("ImageView_dingYue"), contractPlate(deal.contract));
    showPicture(row->seek<ImageView>("ImageView_huase"), strainPicture(deal.contract));
    auto* level = row->seek<ImageView>("ImageView_dyNum");
    showPicture(level, levelPicture(deal.contract));
    if (level && isAuto) level->setScale(kAutoLevelScale);

    auto* open = row->seek<Widget>(kOpenButton);
    auto* keep = row->seek<Widget>(kKeepButton);
    auto* erase = row->seek<Widget>(kDeleteButton);
    // An automatic row can be kept and a kept row can be deleted; the button of the other kind is
    // switched off for good.
    Widget* editButton = isAuto ? keep : erase;
    offer(isAuto ? erase : keep, false);
    for (Widget* button : {open, keep, erase}) {
        if (button) button->setTag(index);
    }
    // Outside editing the row offers replay, and while editing its edit button instead. Only the
    // one on offer gets a listener.
    offer(open, !m_bEditing);
    offer(editButton, m_bEditing);
    addListViewBtnEventListener(m_bEditing ? editButton : open);
}

void PaijuRecordScene::showEmptyNote() {
    const int shown = m_bAutoListShown ? m_model.getAutoSaveCount() : m_model.getSaveCount();
    // Until the lists are read, they are not known to be empty.
    setShown(m_pEmptyNote, m_bLoaded && shown == 0);
}

void PaijuRecordScene::addListViewBtnEventListener(Widget* widget) {
    if (widget)
        widget->setTouchCallback(std::bind_front(&PaijuRecordScene::onListViewBtnEventCallBack, this));
}

// The rows' buttons

void PaijuRecordScene::onListViewBtnEventCallBack(Ref* sender, TouchEventType type) {
    auto* button = dynamic_cast<Widget*>(sender);
    if (type != TouchEventType::Ended || !button) return;
    // The tag is an index into the list the button sits in, so it means nothing without isAuto:
    // tag 0 exists in both lists.
    const int row = button->getTag();
    const bool isAuto = isInside(button, m_pAutoList);
    const std::string& name = button->getName();
    // Keeping or deleting rebuilds the rows and removes the pressed button, so the index and the
    // list are read beforehand and the button is not used after these calls.
    if (name == kOpenButton) return openDeal(row, isAuto);
    if (name == kKeepButton && isAuto) return keepDeal(row);
    if (name == kDeleteButton && !isAuto) return deleteDeal(row);
}

// Besides checking, this loads the deal into QiPuData, where getFupanRecord() then finds it. The
// order matters: the record is looked at only after a path was found and the file was loaded.
bool PaijuRecordScene::isSound(const TQiJuInfo& deal, bool isAuto) {
    const std::string path = SavedDeals::getRecordPath(deal.fileName, isAuto);
    return !path.empty() && QiPuData::loadDataFile(path) && isReplayable(QiPuData::getFupanRecord());
}

void PaijuRecordScene::openDeal(int index, bool isAuto) {
    const TQiJuInfo* deal = isAuto ? m_model.getAutoSaveInfoAt(index) : m_model.getSaveInfoAt(index);
    if (!deal) return;
    if (!isSound(*deal, isAuto)) {
        showToast(kDamagedRecord, kZOrder, this);
        return;
    }
    // Remembered so that open() can bring the player back to the same tab after the replay.
    PlayerInfoModel::Get()->isAutoSavedListChosen = isAuto;
    HuiguScene* replay = HuiguScene::create();
    if (!replay) return;
    // The running scene, and this list with it, goes only at the next frame.
    Director::getInstance().replaceScene(replay);
    // The entry still belongs to this list's m_model, so the replay has to be given it while the
    // list is alive.
    replay->setFupanInfo(deal, isAuto);
}

// The kept copy is written first; only then does the automatic one go, so that no failure loses the deal.
void PaijuRecordScene::keepDeal(int index) {
    const TQiJuInfo* found = m_model.getAutoSaveInfoAt(index);
    if (found) {
        // A copy is needed because found points into the model, and the entry is removed and the
        // lists are read again before the method ends.
        const TQiJuInfo deal = *found;
        if (!isSound(deal, true)) {
            showToast(kDamagedRecord, kZOrder, this);
            // Returning here leaves both saved lists untouched; the rows are merely built again.
            return updateReplayInfos();
        }
        // This is the record that isSound() loaded just above; loading another deal in between
        // would save the wrong one.
        tagBRIDGERECORDER record = QiPuData::getFupanRecord();
        for (int user = 0; user < 4; ++user) {
            // The names and picture addresses come from the list entry and replace those in the
            // loaded record, each cut to the record's room.
            record.users[user].nickname = clipped(deal.nicks[user]);
            record.users[user].headUrl = clipped(deal.headUrls[user]);
        }
        const DealOwner me = DealOwner::loggedIn();
        const bool kept = FupanListModel::saveBridgeInfo(
            false, static_cast<int64_t>(Utils::getCurrentTime() / 1000), deal.isSingle != 0, me.uin,
            me.platform, record.roundInfo.contract, deal.northSouthTricks, deal.eastWestTricks,
            deal.declarerCompass, deal.resultState, record);
        if (!kept) {
            showToast(kNotKept, kZOrder, this);
        } else {
            // Should the automatic copy stay, the deal is in both lists, and nothing is lost.
            m_model.removeAutoSaveInfo(deal.fileName);
        }
        // Both lists are read again, as the deal may have moved from one to the other. Only the
        // automatic rows are rebuilt below, since keeping is offered on that tab.
        reloadLists();
    }
    updateReplayInfos();
}

void PaijuRecordScene::deleteDeal(int index) {
    const TQiJuInfo* deal = m_model.getSaveInfoAt(index);
    if (!deal) return;
    const std::string name = deal->fileName;  // the entry goes with the deal
    // The rows are rebuilt even when the removal fails, so after the toast the list shows what the
    // model still holds.
    if (!m_model.removeSaveInfo(name)) showToast(kNotDeleted, kZOrder, this);
    m_model.reLoadAutoSaveData();
    updateSaveReplayInfos();
}
