package org.android.gamehost;

import java.util.ArrayList;
import java.util.List;

// Stands in for the app's bridge class: it records every request the game makes of it.
public class AndroidAction {
    static {
        // Built into the test program; loading it lets the VM find the program's native methods.
        System.loadLibrary("tovalunehost");
    }

    private static final List<String> calls = new ArrayList<>();

    public static synchronized void record(String call) { calls.add(call); }

    // The requests since the last time, separated by spaces; clears them.
    public static synchronized String takeCalls() {
        String all = String.join(" ", calls);
        calls.clear();
        return all;
    }

    public static void showAdMod() { record("showAdMod"); }
    public static void hideAdMod() { record("hideAdMod"); }
    public static void showDialogDownload() { record("showDialogDownload"); }
    public static void loadInterstitial() { record("loadInterstitial"); }
    public static void showInterstitial() { record("showInterstitial"); }

    // Same name as a request but another signature: a "()V" lookup must not find it.
    public static void withArgument(int value) { record("withArgument " + value); }

    public static void throwing() { throw new IllegalStateException("the host failed"); }

    public static native void alertViewPressAtButton(int dialogId, int button);

    // Answers an alert the way the app does: from a thread of its own.
    public static void answerAlert(int dialogId, int button) throws InterruptedException {
        Thread host = new Thread(() -> alertViewPressAtButton(dialogId, button));
        host.start();
        host.join();
    }
}
