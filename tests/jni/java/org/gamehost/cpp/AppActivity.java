package org.gamehost.cpp;

import org.android.gamehost.AndroidAction;

// Stands in for the app's activity, which opens the privacy page.
public class AppActivity {
    public static void openWeb() { AndroidAction.record("openWeb"); }
}
