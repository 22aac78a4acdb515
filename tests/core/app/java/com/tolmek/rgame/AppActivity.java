package com.tolmek.rgame;

import java.util.Arrays;
import org.sorvane.engine.EngineActivity;

/** Stands in for the app's activity, and notes what reaches it. */
public class AppActivity extends EngineActivity {
    private static String events = "";

    private static native void gameRegister(String account);

    private static native void gameLogin(String account);

    private static native void engineExitGame();

    public static void onCreate() {
        System.load(System.getProperty("library"));
        nativeSetGameActive((byte) '1');
        events += Arrays.toString(getGLContextAttrs());
        nativeRGameInit(new AppActivity(), "abc+" + System.getProperty("storage"), "Phone+2+x");
        nativeSetGameActive((byte) '0');
        nativeSetGameActive((byte) '1');
        gameRegister("someone");
        gameLogin(null);
    }

    public static void sdkLogin() {
        events += " sdkLogin";
    }

    public static void moreGame() {
        events += " moreGame";
    }

    public static void exitGame() {
        events += " exitGame";
        engineExitGame();
    }
}
