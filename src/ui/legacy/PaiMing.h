#pragma once

#include "engine/widgets/Widget.h"
#include "ui/legacy/Effects.h"

class PaiMing;

/// Hears that the ranking animation has ended.
class PaiMingDelegate {
public:
    virtual ~PaiMingDelegate() = default;
    virtual void onPaiMingFinished(PaiMing* animation) = 0;
};

/// The player overtakes another in the ranking. No screen shows it.
class PaiMing : public SoleEffect<PaiMing> {
public:
    using SoleEffect::SoleEffect;

    /// The URLs are those of the heads. The delegate may be null.
    static void showPaiMing(engine::Node* parent, PaiMingDelegate* delegate, engine::Point at, int rank,
                            const std::string& url, const std::string& name, const std::string& content,
                            int otherRank, const std::string& otherUrl, const std::string& otherName,
                            const std::string& otherContent);
    static void delPaiMing() { remove(); }

private:
    void animationFrameCallBack(const std::string& event);
    /// Null when the bone or the layout is missing.
    engine::Widget* putOnBone(const char* bone, const char* layout);

    PaiMingDelegate* m_delegate = nullptr;
    int m_rank = 0;
};
