package com.halvo.update;

/** The app updater's way to rebuild a package from the installed one and a delta patch. */
public final class UpdateManager {
    public native boolean restoreApk(String oldApk, String newApk, String diffApk);
}
