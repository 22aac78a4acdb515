#pragma once

// Challenge gates are counted across chapters: chapter 1 holds the indices 1 to 10, chapter 2 holds 11 to 20.
namespace model {

constexpr int kGatesPerChapter = 10;
constexpr int kTeachingChapter = 1;
/// The gates up to this index each teach a kind of note, and cost no stamina.
constexpr int kLastTeachingGate = 7;

constexpr int gateIndex(int chapterId, int gateNumber) {
    return (chapterId - 1) * kGatesPerChapter + gateNumber;
}

constexpr int chapterOfGate(int index) {
    return (index + kGatesPerChapter - 1) / kGatesPerChapter;
}

/// 1 to 10.
constexpr int gateNumberOfGate(int index) {
    const int remainder = index % kGatesPerChapter;
    return remainder == 0 ? kGatesPerChapter : remainder;
}

}  // namespace model
