#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ManageMsg.h"
#include "engine/scene/Events.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageView.h"
#include "util/NetDataLoaderDelegate.h"

class TouchLayer;

/// The size that layouts are designed for. A phone's screen is wider than this, and a tablet's is higher.
inline constexpr engine::Size kDesignSize{960, 640};

/// Base of every screen, which the director runs, and of every pop-up, which is a child of the screen that
/// opened it. From construction to destruction it is offered the app messages, unless it is hidden.
class BaseScene : public engine::Scene, public NetDataLoaderDelegate {
public:
    BaseScene();
    ~BaseScene() override;

    bool init() override { return init(nullptr); }
    /// Loads the widget tree, or none for null; false when the file gives none. `scaleToFitScene` shows it.
    virtual bool init(const char* layout);

    /// Non-zero takes the message, which hides it from the scenes created before this one.
    virtual int execute(Msg*) { return 0; }
    /// A pop-up reports its result with itself as `from`. Unless overridden, this passes it on to the owner.
    virtual void notifyEvent(BaseScene* from, int event, int result);
    /// What an owner does with a pop-up that has reported that it is done. Null and the scene itself stay.
    void removePopUp(BaseScene* from) {
        if (from && from != this) from->removeFromParent();
    }
    /// A pop-up of this scene leads the player to the lobby. A scene that is not to be left without a word,
    /// as a table during a board, asks first; any other goes at once.
    virtual void leaveForLobby();
    /// Called once, after the first frame since construction, even if the scene is not running by then.
    virtual void layoutAfterVisit(engine::EventCustom*) {}
    /// Non-zero takes the key.
    virtual int onKeyBackReleased() { return 0; }
    /// The back key goes to the pop-ups of the scene from the top down, each pop-up's own pop-ups before it
    /// (as the share pop-up of a result screen is), and to the scene itself when none takes it.
    void routeBackKey();
    /// Hears the widgets given to `addBtnEventListener`.
    virtual void onBtnEventCallBack(engine::Ref* /*sender*/, engine::TouchEventType) {}
    // These four hear the nodes given to `addTouchEvent`.
    virtual int onTouchBegan(engine::Node*) { return 0; }
    virtual int onTouchMoved(engine::Node*) { return 0; }
    virtual int onTouchEnded(engine::Node*) { return 0; }
    virtual int onTouchCancelled(engine::Node*) { return 0; }
    void onNetDataLoader(const char* /*path*/, unsigned int /*tag*/) override {}
    virtual engine::Sprite* getSpriteByID(int /*id*/) { return nullptr; }
    /// Fits the controls to the shape of the screen; `scaleToFitScene` calls it last.
    virtual void relayoutControls() {}

    /// The widget of that name anywhere in the tree; null when there is none, or it is not a T.
    template <class T = engine::Widget>
    T* getNodeByName(const char* name) const {
        return m_pRootWidget && name ? m_pRootWidget->seek<T>(name) : nullptr;
    }
    /// The widget whose name is the stem and the number, such as "Label_nick2".
    template <class T = engine::Widget>
    T* getNumberedNode(const std::string& stem, int number) const {
        return getNodeByName<T>((stem + std::to_string(number)).c_str());
    }
    /// Adds the widget tree to the scene; on a tablet, if asked, in the middle of its height.
    void scaleToFitScene(bool centreVertically);
    /// Runs `lay`, which adds a pop-up that greets the player (tips, an offer), once no pop-up lies open over
    /// this scene: at once, or at the first frame after the last has gone. So a greeting takes no taps from
    /// what the player opened, and hides no notice. Greetings that wait come one at a time, in turn.
    void greetWhenFree(std::function<void()> lay);
    /// Whether a pop-up that can be seen lies over this scene.
    bool hasPopUpOpen() const;

    // Each of these ignores null.
    void addBtnEventListener(engine::Widget* widget);
    static void removeBtnEventListener(engine::Widget* widget);
    static void showImage(engine::ImageView* image);
    static void hideImage(engine::ImageView* image);

    // Forwarded to the touch layer, if the scene has one.
    void addTouchEvent(engine::Node* node);
    void remTouchEvent(engine::Node* node);
    void clearAllTouchEvents();

    void menuCloseCallback(engine::Ref*) {}

    /// The scene that opened this one, and sets this right after creating it; null for a screen.
    BaseScene* m_pOwnerScene = nullptr;

protected:
    enum SceneKind { SCENE_KIND_OTHER, SCENE_KIND_LOBBY, SCENE_KIND_LOGIN, SCENE_KIND_LOGO };

    TouchLayer* m_pTouchLayer = nullptr;
    engine::RefPtr<engine::Widget> m_pRootWidget;
    int m_nSceneKind = SCENE_KIND_OTHER;

private:
    void greetIfFree(float);

    engine::EventListenerPtr m_pAfterVisitListener;
    std::vector<std::function<void()>> m_waitingGreetings;
};

/// Lays what the player must see and answer, such as the word that the link is lost or a question, over every
/// pop-up of the parent, those opened after it too; among such notices the z-order holds. Null is ignored.
void addNotice(engine::Node* parent, engine::Node* notice, int zOrder);
