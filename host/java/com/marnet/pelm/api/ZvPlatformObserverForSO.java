package com.marnet.pelm.api;

/** The game's entries for the SDK's results. A call may come from any thread, and holds no monitor. */
public final class ZvPlatformObserverForSO {
    private ZvPlatformObserverForSO() {}

    public static native void OnLoginNotify(LoginRet ret);

    public static native void OnWakeupNotify(WakeupRet ret);

    public static native void OnShareNotify(ShareRet ret);

    public static native void OnRelationNotify(RelationRet ret);

    public static native void OnLocationNotify(RelationRet ret);

    public static native void OnLocationGotNotify(LocationRet ret);

    public static native void OnFeedbackNotify(int flag, String desc);

    /** A note of the game's to go with a crash report. */
    public static native String OnCrashExtMessageNotify();
}
