package com.marnet.halvo.update;

/** The app updater's entry into the game. A desktop installs no packages, so it has nothing else. */
public final class UpdateManager {
    private UpdateManager() {}

    public static native void nativeExitGameIfForceUpdate();
}
