package com.marnet.pelm.api;

/** The game's entries for the advertisements. */
public final class ZvADObserverForSO {
    private ZvADObserverForSO() {}

    public static native void OnADNotify(ADRet ret);

    public static native void OnADBackPressedNotify(ADRet ret);
}
