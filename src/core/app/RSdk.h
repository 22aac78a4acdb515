#pragma once

#include <memory>

/// The bridge to the platform SDK that the app's activity wraps. Each call runs a static method of the activity.
class RSdk {
public:
    static std::shared_ptr<RSdk> create();

    void callSdkLogin() const;
    void callSdkMoreGame() const;
    void callSdkExitGame() const;
};
