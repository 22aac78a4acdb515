#pragma once

#include <gmock/gmock.h>

#include "base/MissingResources.h"
#include "support/GameDriver.h"

namespace support {

/// A test that plays the game. It fails when any resource was reported as missing, unless it took that report itself
/// with `base::takeMissingResources`.
class GameTest : public testing::Test, protected GameDriver {
protected:
    GameTest() { base::takeMissingResources(); }
    ~GameTest() override {
        stop();
        EXPECT_THAT(base::takeMissingResources(), testing::IsEmpty());
    }
};

}  // namespace support
