#pragma once

#include <string>

#include "net/proto/ContestProto.h"
#include "ui/BaseScene.h"

/// The mail with the player's result in the contest that ended last, as the contest model keeps it: the rank,
/// the coins, the contest points and the reward of a finished contest, or what was won at a table that ended
/// early. From it the player goes on to the next round or shows the result off.
class EmailPopScene : public BaseScene {
public:
    /// Reported to the owner by "Button_next"; the contest table goes on to the next round on it.
    static constexpr int kEventNextRound = 551;
    /// What the buttons offer; see `setType`.
    enum ButtonSet : int {
        BUTTONS_NEXT_AND_SHARE = 1,
        BUTTONS_NEXT_ONLY = 2,
        BUTTONS_SHARE_ONLY = 3,
        BUTTONS_CLOSE = 4,
        BUTTONS_NONE = 5,
    };
    static constexpr int kShareZOrder = 220;

    /// Null for a result of a kind that has no mail.
    static EmailPopScene* create() { return engine::create<EmailPopScene>(); }
    /// Adds the mail to its owner at `kMailZOrder`, unless the result has none.
    static EmailPopScene* open(BaseScene& owner, const std::string& nick, const std::string& headUrl,
                               unsigned int uin, const std::string& date);
    static constexpr int kMailZOrder = 1200;

    bool init() override;
    void onBtnEventCallBack(engine::Ref* sender, engine::TouchEventType type) override;

    /// What the share pop-up shows under the result.
    void getMyInfo(const std::string& nick, const std::string& headUrl, unsigned int uin,
                   const std::string& date);
    /// One of `ButtonSet`; any other value changes nothing.
    void setType(int kind);
    /// The result that the mail shows.
    const TarenContestProto::TContestRoundRecord& result() const { return m_result; }

    // What nothing uses: legacy/EmailPopSceneSpares.cpp.

    /// Null when the layout cannot be loaded; the number is kept and never read.
    static EmailPopScene* create(int number);
    void showPopView() {}

private:
    bool showFinished();
    bool showEndedEarly();
    /// The button set that fits the reward and how the mail was opened.
    int buttonSetFor() const;
    void openShare();

    engine::Widget* m_pNext = nullptr;
    engine::Widget* m_pShare = nullptr;
    engine::Widget* m_pClose = nullptr;
    engine::Widget* m_pSecondClose = nullptr;
    engine::Widget* m_pMask = nullptr;
    engine::Widget* m_pRewardCaption = nullptr;
    engine::Widget* m_pRewardNumber = nullptr;
    // Where the layout puts the two buttons that a set may move.
    float m_fNextX = 0;
    float m_fShareX = 0;

    TarenContestProto::TContestRoundRecord m_result;
    std::string m_sNick;
    std::string m_sHeadUrl;
    unsigned int m_uUin = 0;
    std::string m_sDate;
    int m_nNumber = 0;
};
