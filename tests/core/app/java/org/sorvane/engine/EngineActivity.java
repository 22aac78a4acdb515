package org.sorvane.engine;

/** Stands in for the engine's activity. */
public class EngineActivity {
    protected static native int[] getGLContextAttrs();

    protected static native void nativeRGameInit(Object activity, String idAndStorage, String modelAndLevel);

    protected static native void nativeSetGameActive(byte flag);
}
