#pragma once

#include <string>

#include "engine/Ref.h"
#include "play/chart/NoteEvent2.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

/// The sprites of a note in its lane: a head, and for a hold or a turn a tail that reaches up to the next note.
class NoteRenderData {
public:
    explicit NoteRenderData(const NoteEvent2& note) : _note(note) {}

    /// Makes the sprites from the note set. The tail keeps this length, also when the speed changes later.
    void Remake(float yPerBeat, const std::string& noteTag, float noteSize);
    void AddToScene(engine::Node& layer) const;
    void RemoveAllFromScene() const;
    void setPosition(engine::Vec2 position) const;
    void ChangeHeadColorToDark() const;
    void ChangeTailColorToDark() const;

private:
    const NoteEvent2& _note;
    engine::Ref<engine::Sprite> _head;
    engine::Ref<engine::Sprite> _tail;
};

// These two do nothing for a note that is not in view.
void darkenHead(const NoteEvent2& note);
void darkenTail(const NoteEvent2& note);
