#pragma once

// A user's `currentStoryGate` counts on from chapter to chapter. Each chapter is an opening and then four gates.
namespace model {

constexpr int kStoryCycle = 5;

/// 0 is the opening, and 1 to 4 are the gates.
constexpr int placeInStoryChapter(int storyGate) {
    return storyGate % kStoryCycle;
}

}  // namespace model
