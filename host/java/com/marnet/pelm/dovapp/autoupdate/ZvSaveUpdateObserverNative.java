package com.marnet.pelm.dovapp.autoupdate;

/** The game's entries for an update of the app through the app store. */
public final class ZvSaveUpdateObserverNative {
    private ZvSaveUpdateObserverNative() {}

    public static native void OnCheckNeedUpdateInfo(long newApkSize, String newFeature, long patchSize,
        int status, String updateDownloadUrl, int updateMethod);

    public static native void OnDownloadAppProgressChanged(long receivedBytes, long totalBytes);

    public static native void OnDownloadAppStateChanged(int state, int errorCode, String errorMessage);

    public static native void OnDownloadFjdProgressChanged(long receivedBytes, long totalBytes);

    public static native void OnDownloadFjdStateChanged(int state, int errorCode, String errorMessage);
}
