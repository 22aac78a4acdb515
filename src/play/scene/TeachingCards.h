#pragma once

namespace engine {
class Label;
class Widget;
}  // namespace engine

/// The two cards of the teaching play that explain the gate's kind of note.
class TeachingCards {
public:
    /// Starts with both cards hidden. `withHands` adds the hands that the player moves.
    TeachingCards(engine::Widget& root, bool withHands);

    /// For a play that does not teach.
    static void removeFrom(engine::Widget& root);

    /// Only the first call acts. A gate without a lesson shows nothing.
    void showTeachInfo(int gateNumber);

private:
    engine::Widget* _left;
    engine::Widget* _right;
    engine::Label* _leftText;
    engine::Label* _rightText;
    bool _isShown = false;
};
