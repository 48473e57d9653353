package com.marnet.pelm.desktop;

import com.marnet.halvo.desktop.Ticker;
import com.marnet.pelm.api.KVPair;
import com.marnet.pelm.api.WakeupRet;
import com.marnet.pelm.api.ZvPlatformObserverForSO;
import com.marnet.pelm.consts.EPlatform;
import com.marnet.pelm.notice.NoticeInfo;
import com.marnet.pelm.notice.NoticePic;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.Vector;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.CopyOnWriteArrayList;
import java.util.concurrent.atomic.AtomicInteger;

/**
 * What tests make the desktop's SDK do in place of its ordinary answers: every login and share succeeds, both
 * apps are installed, and there are no notices. Results that the SDK reports come in on its timer's thread.
 */
public final class SdkControl {
    private static final AtomicInteger NEXT_LOGIN_FLAG = new AtomicInteger();
    private static final AtomicInteger NEXT_SHARE_FLAG = new AtomicInteger();
    private static final Set<Integer> MISSING = ConcurrentHashMap.newKeySet();
    private static final List<NoticeInfo> NOTICES = new CopyOnWriteArrayList<>();
    private static final Map<String, String> MISBEHAVING = new ConcurrentHashMap<>();

    private SdkControl() {}

    /** The next login answers with this flag (1001 or 2002 cancelled, 2003 refused...) and stores nothing. */
    public static void answerNextLogin(int flag) {
        NEXT_LOGIN_FLAG.set(flag);
    }

    /** The next share answers with this flag, and writes nothing. */
    public static void answerNextShare(int flag) {
        NEXT_SHARE_FLAG.set(flag);
    }

    /** The stored login needs a token refresh (the chat app) or a new login (the messenger). */
    public static void expireToken() {
        LoginStore.expire();
    }

    public static void setInstalled(int platform, boolean installed) {
        if (installed) {
            MISSING.remove(platform);
        } else {
            MISSING.add(platform);
        }
    }

    /** A notice of one picture for that scene of the notice service. */
    public static void giveNotice(String scene, String title, String content) {
        final NoticeInfo notice = new NoticeInfo();
        notice.mNoticeId = Integer.toString(NOTICES.size() + 1);
        notice.mNoticeScene = scene;
        notice.mNoticeTitle = title;
        notice.mNoticeContent = content;
        final NoticePic picture = new NoticePic();
        picture.mPicUrl = "notice-" + notice.mNoticeId + ".png";
        notice.mNoticePics.add(picture);
        NOTICES.add(notice);
    }

    /**
     * The app is brought forward by an invitation that the account opened in the platform's app. The chat
     * app hands over the invitation as its message ext, the messenger as its "platformdata".
     */
    public static void wakeUp(int platform, int flag, String openId, String invitation) {
        final WakeupRet wakeup = new WakeupRet();
        wakeup.flag = flag;
        wakeup.platform = platform;
        wakeup.open_id = openId;
        wakeup.media_tag_name = "MSG_INVITE";
        wakeup.lang = "zh_CN";
        wakeup.country = "CN";
        if (platform == EPlatform.NQ.val()) {
            wakeup.messageExt = invitation;
        } else {
            wakeup.extInfo = new Vector<>(List.of(new KVPair("platformdata", invitation)));
        }
        Ticker.once(0, () -> ZvPlatformObserverForSO.OnWakeupNotify(wakeup));
    }

    /** The SDK asks the game for its note on a crash, and files both in the outbox. */
    public static void reportCrash() {
        Ticker.once(0,
            ()
                -> Outbox.write("crash", ".txt",
                    Outbox.lines(List.of(
                        "a crash report", "note: " + ZvPlatformObserverForSO.OnCrashExtMessageNotify()))));
    }

    /**
     * The next call of that method of the SDK misbehaves as an SDK of another make might: "throw" throws, and
     * "null" gives null, or leaves null in what it fills.
     */
    public static void misbehave(String method, String how) {
        MISBEHAVING.put(method, how);
    }

    /** For the SDK's methods: true when this call is to give null. It may throw instead. */
    public static boolean givesNull(String method) {
        final String how = MISBEHAVING.remove(method);
        if ("throw".equals(how)) {
            throw new IllegalStateException(method + " was made to throw");
        }
        return "null".equals(how);
    }

    /** Back to the ordinary answers. The stored login stays. */
    public static void reset() {
        NEXT_LOGIN_FLAG.set(0);
        NEXT_SHARE_FLAG.set(0);
        MISSING.clear();
        NOTICES.clear();
        MISBEHAVING.clear();
    }

    public static int takeLoginFlag() {
        return NEXT_LOGIN_FLAG.getAndSet(0);
    }

    public static int takeShareFlag() {
        return NEXT_SHARE_FLAG.getAndSet(0);
    }

    public static boolean isInstalled(int platform) {
        return (platform == EPlatform.NQ.val() || platform == EPlatform.PIM.val())
            && !MISSING.contains(platform);
    }

    public static Vector<NoticeInfo> noticesFor(String scene) {
        final List<NoticeInfo> found = new ArrayList<>();
        for (final NoticeInfo notice : NOTICES) {
            if (notice.mNoticeScene.equals(scene)) {
                found.add(notice);
            }
        }
        return new Vector<>(found);
    }
}
