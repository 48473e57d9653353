package com.marnet.pelm.api;

import com.marnet.halvo.desktop.Device;
import com.marnet.halvo.desktop.Log;
import com.marnet.halvo.desktop.Ticker;
import com.marnet.pelm.consts.EPlatform;
import com.marnet.pelm.desktop.LoginStore;
import com.marnet.pelm.desktop.Outbox;
import com.marnet.pelm.desktop.SdkControl;
import com.marnet.pelm.notice.NoticeInfo;
import com.marnet.pelm.oruk.BtnBase;
import com.marnet.pelm.oruk.MsgBase;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Vector;

/**
 * The platform SDK, as the desktop has it. Either platform logs in the account that the host was started
 * for, "player-N" with the token "practice-N"; what is shared lands in files of the outbox. Results come
 * later, on the SDK's own thread. {@link SdkControl} makes it answer otherwise.
 */
public final class ZvPlatform {
    private static final String VERSION = "1.0 desktop";
    private static final String CHANNEL = "0";
    /** A share that could not be made. */
    private static final int SHARE_FAILED = -1;
    private static final int FLAG_PIM_AUTH_CANCELLED = 1001;
    private static final int FLAG_NQ_AUTH_CANCELLED = 2002;
    private static final int FLAG_NQ_TOKEN_REFRESHED = 2005;
    private static final int FLAG_NQ_TOKEN_EXPIRED = 2007;
    private static final int FLAG_RELOGIN = 3001;
    private static final int TOKEN_TYPE_PIM = 1;
    private static final int TOKEN_TYPE_NQ = 3;
    private static final long TOKEN_SECONDS = 30L * 24 * 60 * 60;

    private static volatile int permission;

    private ZvPlatform() {}

    // Logging in

    public static void ZvLogin(EPlatform platform) {
        SdkControl.givesNull("ZvLogin"); // which may throw
        final int number = platform == null ? 0 : platform.val();
        int flag = SdkControl.takeLoginFlag();
        if (flag == 0 && !SdkControl.isInstalled(number)) {
            // The app that would ask the player is missing.
            flag = number == EPlatform.NQ.val() ? FLAG_NQ_AUTH_CANCELLED : FLAG_PIM_AUTH_CANCELLED;
        }
        if (flag == 0) {
            LoginStore.save(new LoginStore.Stored(number, Device.player(), false));
        }
        report(loginOf(number, Device.player(), flag));
    }

    /** The desktop has no other account waiting. */
    public static boolean ZvSwitchUser(boolean switchToLaunchUser) {
        return false;
    }

    public static boolean ZvLogout() {
        LoginStore.forget();
        return true;
    }

    public static void ZvSetPermission(int mask) {
        permission = mask;
    }

    /** Logs in with the stored login, if there is one that needs nothing more. */
    public static void ZvLoginWithLocalInfo() {
        final LoginRet record = stored();
        // An expired token needs a refresh first.
        report(record.flag == FLAG_NQ_TOKEN_EXPIRED ? loginOf(record.platform, 0, FLAG_RELOGIN) : record);
    }

    public static void ZvRefreshNqToken() {
        final LoginStore.Stored stored = LoginStore.load();
        if (stored == null || stored.platform() != EPlatform.NQ.val()) {
            report(loginOf(EPlatform.NONE.val(), 0, FLAG_RELOGIN));
            return;
        }
        LoginStore.save(new LoginStore.Stored(stored.platform(), stored.player(), false));
        report(loginOf(stored.platform(), stored.player(), FLAG_NQ_TOKEN_REFRESHED));
    }

    /** Fills the record with the stored login; a platform of 0 when there is none. */
    public static int ZvGetLoginRecord(LoginRet record) {
        if (SdkControl.givesNull("ZvGetLoginRecord")) {
            record.token = null; // and its texts stay null
            return 0;
        }
        final LoginRet found = stored();
        record.flag = found.flag;
        record.desc = found.desc;
        record.platform = found.platform;
        record.open_id = found.open_id;
        record.token = found.token;
        record.user_id = found.user_id;
        record.pf = found.pf;
        record.pf_key = found.pf_key;
        return record.platform;
    }

    // The device and the platforms

    public static String ZvGetChannelId() {
        return SdkControl.givesNull("ZvGetChannelId") ? null : CHANNEL;
    }

    public static String ZvGetRegisterChannelId() {
        return CHANNEL;
    }

    public static boolean ZvIsPlatformInstalled(EPlatform platform) {
        SdkControl.givesNull("ZvIsPlatformInstalled"); // which may throw
        return platform != null && SdkControl.isInstalled(platform.val());
    }

    public static boolean ZvIsPlatformSupportApi(EPlatform platform) {
        return ZvIsPlatformInstalled(platform);
    }

    public static String ZvGetPlatformAPPVersion(EPlatform platform) {
        return ZvIsPlatformInstalled(platform) ? VERSION : "";
    }

    public static boolean ZvCheckApiSupport(com.marnet.pelm.pim.ApiName api) {
        return api != null && SdkControl.isInstalled(EPlatform.PIM.val());
    }

    public static String ZvGetVersion() {
        return VERSION;
    }

    public static void ZvLogPlatformSDKVersion() {
        Log.info("pelm: SDK " + VERSION + ", permission " + Integer.toHexString(permission));
    }

    public static int ZvCheckFjdInstalled() {
        return 0;
    }

    public static String ZvGetPf(String gameCustomInfo) {
        return gameCustomInfo == null || gameCustomInfo.isEmpty() ? "desktop" : "desktop-" + gameCustomInfo;
    }

    public static String ZvGetPfKey() {
        return "";
    }

    // Pages, notices, feedback and reports: the desktop keeps a page that it was asked to open in the
    // outbox, and logs the rest

    public static void ZvOpenUrl(String url) {
        Log.info("pelm: openUrl " + url);
        Outbox.write("page", ".txt", Outbox.lines(List.of(String.valueOf(url))));
    }

    public static boolean ZvOpenEvtCenter(String url) {
        Log.info("pelm: openEvtCenter " + url);
        return true;
    }

    public static Vector<NoticeInfo> ZvGetNoticeData(String scene) {
        if (SdkControl.givesNull("ZvGetNoticeData")) {
            return null;
        }
        return SdkControl.noticesFor(String.valueOf(scene));
    }

    public static void ZvShowNotice(String scene) {
        Log.info("pelm: showNotice " + scene);
    }

    public static void ZvHideScrollNotice() {
        Log.info("pelm: hideScrollNotice");
    }

    public static boolean ZvFeedback(String game, String body) {
        Outbox.write("feedback", ".txt", Outbox.lines(List.of(String.valueOf(game), String.valueOf(body))));
        return true;
    }

    public static void ZvFeedback(String body) {
        ZvFeedback("", body);
        Ticker.once(0, () -> ZvPlatformObserverForSO.OnFeedbackNotify(0, "feedback received"));
    }

    public static void ZvEnableCrashReport(boolean rdmEnable, boolean mtaEnable) {
        Log.info("pelm: crash reports " + rdmEnable + " " + mtaEnable);
    }

    public static void ZvTestSpeed(ArrayList<String> addresses) {
        Log.info("pelm: testSpeed " + addresses);
    }

    public static void ZvReportEvent(String name, String body, boolean isRealTime) {
        Log.info("pelm: event " + name + " " + body);
    }

    public static void ZvReportEvent(String name, HashMap<String, String> values, boolean isRealTime) {
        Log.info("pelm: event " + name + " " + values);
    }

    public static void ZvShowAD(eADType type) {
        Log.info("pelm: showAD " + type);
    }

    public static void ZvCloseAD(eADType type) {
        Log.info("pelm: closeAD " + type);
    }

    // Shares to the chat app

    public static void ZvSendToOruk(String title, String desc, String mediaTagName, byte[] thumbImgData,
        int thumbImgDataLen, String messageExt) {
        shareText(EPlatform.NQ, "invitation", messageExt, "title: " + title, "desc: " + desc,
            "tag: " + mediaTagName, "ext: " + messageExt, "icon: " + bytesIn(thumbImgData, thumbImgDataLen));
    }

    public static void ZvSendToOrukWithUrl(eNoltScene scene, String title, String desc, String url,
        String mediaTagName, byte[] thumbImgData, int thumbImgDataLen, String messageExt) {
        shareText(EPlatform.NQ, "link", messageExt, "scene: " + scene, "title: " + title, "desc: " + desc,
            "url: " + url, "tag: " + mediaTagName, "ext: " + messageExt,
            "icon: " + bytesIn(thumbImgData, thumbImgDataLen));
    }

    public static void ZvSendToOrukWithPhoto(
        eNoltScene scene, String mediaTagName, byte[] imgData, int imgDataLen) {
        ZvSendToOrukWithPhoto(scene, mediaTagName, imgData, imgDataLen, "", "");
    }

    public static void ZvSendToOrukWithPhoto(eNoltScene scene, String mediaTagName, byte[] imgData,
        int imgDataLen, String messageExt, String messageAction) {
        final byte[] picture =
            imgData == null ? new byte[0] : Arrays.copyOf(imgData, Math.max(0, imgDataLen));
        sharePicture(EPlatform.NQ, messageExt, picture);
    }

    public static void ZvSendToOrukWithMusic(eNoltScene scene, String title, String desc, String musicUrl,
        String musicDataUrl, String mediaTagName, byte[] imgData, int imgDataLen, String messageExt,
        String messageAction) {
        shareText(EPlatform.NQ, "music", messageExt, "scene: " + scene, "title: " + title, "desc: " + desc,
            "music: " + musicUrl + " " + musicDataUrl, "tag: " + mediaTagName, "ext: " + messageExt,
            "action: " + messageAction, "icon: " + bytesIn(imgData, imgDataLen));
    }

    public static boolean ZvSendToNqGameFriend(String fopenid, String title, String summary, String targetUrl,
        String imgUrl, String previewText, String gameTag) {
        shareText(EPlatform.NQ, "friend-message", "", "to: " + fopenid, "title: " + title,
            "summary: " + summary, "url: " + targetUrl, "image: " + imgUrl, "preview: " + previewText,
            "tag: " + gameTag);
        return true;
    }

    public static boolean ZvSendMessageToNoltGameCenter(
        String title, String content, String openId, MsgBase message, BtnBase button, String messageExt) {
        Log.info("pelm: game centre message " + title + ": " + (message == null ? "none" : message.describe())
            + ", " + (button == null ? "no button" : button.describe()));
        return message != null;
    }

    // Shares to the messenger

    public static void ZvSendToPim(
        ePimScene scene, String title, String desc, String url, String imgUrl, int imgUrlLen) {
        shareText(EPlatform.PIM, "invitation", "", "scene: " + scene, "title: " + title, "desc: " + desc,
            "url: " + url, "icon: " + imgUrl);
    }

    public static void ZvSendToPimWithPhoto(ePimScene scene, String imgFilePath) {
        byte[] picture;
        try {
            picture = Files.readAllBytes(Paths.get(String.valueOf(imgFilePath)));
        } catch (IOException | java.nio.file.InvalidPathException unreadable) {
            Log.info("pelm: no picture to share at " + imgFilePath);
            answerShare(EPlatform.PIM, SHARE_FAILED, "");
            return;
        }
        sharePicture(EPlatform.PIM, "", picture);
    }

    public static void ZvSendToPimWithMusic(
        ePimScene scene, String title, String desc, String musicUrl, String musicDataUrl, String imgUrl) {
        shareText(EPlatform.PIM, "music", "", "scene: " + scene, "title: " + title, "desc: " + desc,
            "music: " + musicUrl + " " + musicDataUrl, "icon: " + imgUrl);
    }

    public static boolean ZvSendToPimGameFriend(int act, String fopenid, String title, String summary,
        String targetUrl, String imgUrl, String previewText, String gameTag, String extMsdInfo) {
        shareText(EPlatform.PIM, "friend-message", "", "to: " + fopenid, "act: " + act, "title: " + title,
            "summary: " + summary, "url: " + targetUrl, "image: " + imgUrl, "preview: " + previewText,
            "tag: " + gameTag, "ext: " + extMsdInfo);
        return true;
    }

    public static void ZvBindPimGroup(String unionid, String unionName, String zoneid, String signature) {
        Log.info("pelm: bindPimGroup " + unionName);
    }

    public static void ZvAddGameFriendToPim(String fopenid, String desc, String message) {
        Log.info("pelm: addGameFriendToPim " + desc);
    }

    public static void ZvJoinPimGroup(String key) {
        Log.info("pelm: joinPimGroup");
    }

    // Friends and places: the players of the desktop

    public static boolean ZvQueryPimMyInfo() {
        return reportRelation(List.of(person(Device.player(), false, 0)));
    }

    public static boolean ZvQueryPimGameFriendsInfo() {
        return reportRelation(List.of(person(Device.player() + 1, true, 0)));
    }

    public static boolean ZvQueryNqMyInfo() {
        return ZvQueryPimMyInfo();
    }

    public static boolean ZvQueryNqGameFriendsInfo() {
        return ZvQueryPimGameFriendsInfo();
    }

    public static void ZvGetNearbyPersonInfo() {
        final RelationRet nearby = relationOf(List.of(person(Device.player() + 1, true, 12.9f)));
        Ticker.once(0, () -> ZvPlatformObserverForSO.OnLocationNotify(nearby));
    }

    public static boolean ZvCleanLocation() {
        return true;
    }

    public static boolean ZvGetLocationInfo() {
        final LocationRet location = new LocationRet();
        location.desc = "located";
        location.longitude = 116.39;
        location.latitude = 39.91;
        Ticker.once(0, () -> ZvPlatformObserverForSO.OnLocationGotNotify(location));
        return true;
    }

    // Updates through the app store: the desktop has none

    public static void ZvStartCommonUpdate() {
        Log.info("pelm: no app store to update from");
    }

    public static void ZvStartSaveUpdate() {
        ZvStartCommonUpdate();
    }

    public static void ZvCheckNeedUpdate() {
        ZvStartCommonUpdate();
    }

    private static LoginRet loginOf(int platform, int player, int flag) {
        final LoginRet ret = new LoginRet();
        ret.flag = flag;
        ret.platform = platform;
        final boolean loggedIn =
            flag == 0 || flag == FLAG_NQ_TOKEN_REFRESHED || flag == FLAG_NQ_TOKEN_EXPIRED;
        ret.desc = loggedIn ? "success" : "no login";
        if (loggedIn) {
            ret.open_id = "player-" + player;
            ret.user_id = ret.open_id;
            ret.pf = ZvGetPf("");
            ret.pf_key = "";
            if (flag != FLAG_NQ_TOKEN_EXPIRED) {
                final int type = platform == EPlatform.PIM.val() ? TOKEN_TYPE_PIM : TOKEN_TYPE_NQ;
                final long expires = System.currentTimeMillis() / 1000 + TOKEN_SECONDS;
                ret.token.add(new TokenRet(type, "practice-" + player, expires));
            }
        }
        return ret;
    }

    /** The stored login as a record: flag 2007 or 3001 once its token has expired. */
    private static LoginRet stored() {
        final LoginStore.Stored stored = LoginStore.load();
        if (stored == null) {
            return loginOf(EPlatform.NONE.val(), 0, FLAG_RELOGIN);
        }
        if (!stored.expired()) {
            return loginOf(stored.platform(), stored.player(), 0);
        }
        final boolean refreshable = stored.platform() == EPlatform.NQ.val();
        return loginOf(
            stored.platform(), stored.player(), refreshable ? FLAG_NQ_TOKEN_EXPIRED : FLAG_RELOGIN);
    }

    private static void report(LoginRet ret) {
        Log.info("pelm: login through platform " + ret.platform + ": flag " + ret.flag);
        Ticker.once(0, () -> ZvPlatformObserverForSO.OnLoginNotify(ret));
    }

    private static void shareText(EPlatform platform, String kind, String messageExt, String... lines) {
        final int flag = SdkControl.takeShareFlag();
        if (flag != 0 || !SdkControl.isInstalled(platform.val())) {
            answerShare(platform, flag != 0 ? flag : SHARE_FAILED, messageExt);
            return;
        }
        final boolean written = Outbox.write(kind, ".txt", Outbox.lines(List.of(lines))) != null;
        answerShare(platform, written ? 0 : SHARE_FAILED, messageExt);
    }

    private static void sharePicture(EPlatform platform, String messageExt, byte[] picture) {
        final int flag = SdkControl.takeShareFlag();
        if (flag != 0 || !SdkControl.isInstalled(platform.val())) {
            answerShare(platform, flag != 0 ? flag : SHARE_FAILED, messageExt);
            return;
        }
        final boolean written = Outbox.write("picture", extensionOf(picture), picture) != null;
        answerShare(platform, written ? 0 : SHARE_FAILED, messageExt);
    }

    private static void answerShare(EPlatform platform, int flag, String messageExt) {
        final ShareRet ret = new ShareRet();
        ret.platform = platform.val();
        ret.flag = flag;
        ret.desc = flag == 0 ? "shared" : "not shared";
        ret.extInfo = messageExt;
        Ticker.once(0, () -> ZvPlatformObserverForSO.OnShareNotify(ret));
    }

    private static String extensionOf(byte[] picture) {
        if (picture.length > 2 && (picture[0] & 0xFF) == 0xFF && (picture[1] & 0xFF) == 0xD8) {
            return ".jpg";
        }
        return picture.length > 4 && picture[1] == 'P' && picture[2] == 'N' && picture[3] == 'G' ? ".png"
                                                                                                 : ".bin";
    }

    private static String bytesIn(byte[] data, int length) {
        return (data == null ? 0 : Math.min(data.length, Math.max(0, length))) + " bytes";
    }

    private static PersonInfo person(int player, boolean isFriend, float distance) {
        final PersonInfo person = new PersonInfo();
        person.nickName = "player " + player;
        person.openId = "player-" + player;
        person.gender = "";
        person.isFriend = isFriend;
        person.distance = distance;
        person.lang = "zh_CN";
        person.country = "CN";
        return person;
    }

    private static RelationRet relationOf(List<PersonInfo> persons) {
        final RelationRet relation = new RelationRet();
        relation.desc = "found";
        relation.persons.addAll(persons);
        return relation;
    }

    private static boolean reportRelation(List<PersonInfo> persons) {
        final RelationRet relation = relationOf(persons);
        Ticker.once(0, () -> ZvPlatformObserverForSO.OnRelationNotify(relation));
        return true;
    }
}
