#pragma once

#include "engine/widgets/ListView.h"
#include "scenes/lobby/FupanListModel.h"
#include "ui/BaseScene.h"

/// The saved deals, laid over the lobby: a tab of the boards saved automatically and a tab of those the
/// player keeps. A row opens its deal in the replay; in edit mode a row of the first tab is kept, and a row
/// of the second deleted. It reports nothing to the lobby, and goes at its close button or the back key.
class PaijuRecordScene : public BaseScene {
public:
    /// Over the lobby, as its dialogs are.
    static constexpr int kZOrder = 10;
    static constexpr const char* kDamagedRecord = kDamagedDealText;
    static constexpr const char* kNotKept = "收藏失败，请稍后再试";
    static constexpr const char* kNotDeleted = "删除失败，请稍后再试";

    /// Null when the layout cannot be loaded.
    static PaijuRecordScene* create() { return engine::create<PaijuRecordScene>(); }
    /// Lays the list over the owner; when `reopening` after a replay, on the tab that the deal came from.
    static void open(BaseScene& owner, bool reopening);

    bool init() override;
    int onKeyBackReleased() override;

    /// Shows the tab of the automatically saved deals, or that of the kept ones.
    void setTimeList(bool autoList);
    /// Rebuild the rows of the automatically saved and of the kept deals from the model.
    void updateReplayInfos();
    void updateSaveReplayInfos();

    /// The close, tab, edit and finish buttons.
    void touchedEvent(engine::Ref* sender, engine::TouchEventType type);
    /// The rows' buttons. A button's tag is its row; its name says what it does.
    void onListViewBtnEventCallBack(engine::Ref* sender, engine::TouchEventType type);
    void addListViewBtnEventListener(engine::Widget* widget);

    const FupanListModel& model() const { return m_model; }

    // What nothing calls.

    void updateInfo(float) {}
    void refreshUI() {}
    void showBtnselect(engine::Widget*) {}
    void onListViewItemEvent(engine::Ref*, engine::ListViewEventType) {}

private:
    void findWidgets();
    /// The panel has grown: the lists are read from disk.
    void ScaleFinished();
    void reloadLists();
    void setEditing(bool editing);
    void buildList(engine::ListView* list, bool isAuto);
    void fillRow(engine::Widget* row, int index, const TQiJuInfo& deal, bool isAuto);
    void showEmptyNote();

    void openDeal(int index, bool isAuto);
    void keepDeal(int index);
    void deleteDeal(int index);
    /// Whether the deal's record can be read and holds a board that can be shown.
    static bool isSound(const TQiJuInfo& deal, bool isAuto);

    FupanListModel m_model;
    bool m_bEditing = false;
    bool m_bAutoListShown = true;
    bool m_bLoaded = false;

    engine::Widget* m_pPanel = nullptr;
    engine::Widget* m_pMask = nullptr;
    engine::Widget* m_pClose = nullptr;
    engine::Widget* m_pAutoTab = nullptr;
    engine::Widget* m_pKeptTab = nullptr;
    engine::Widget* m_pEdit = nullptr;
    engine::Widget* m_pFinish = nullptr;
    engine::Widget* m_pEmptyNote = nullptr;
    engine::ListView* m_pAutoList = nullptr;
    engine::ListView* m_pKeptList = nullptr;
};
