/*
 * Chooses a note's pictures from its operation and flower, builds a head sprite and, for a linked
 * hold or turn, a tail sprite from them. Remake has to run before AddToScene, since there are no
 * sprites until then. Head and tail share one position, and the tail extends upwards from it. The
 * darkening functions at the end reach the sprites through the note's own render data.
 */
#include "play/view/NoteRenderData.h"

#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// Less the note's index: earlier notes lie above later ones, and heads above tails.
constexpr int kHeadZOrder = 500'000;
// A head stays above every tail while indices are below 50'000: head 49'999 lies at 450'001, tail
// 0 at 450'000.
constexpr int kTailZOrder = 450'000;
constexpr Color kDark{100, 100, 100};

struct Frames {
    const char* head = nullptr;
    const char* tail = nullptr;
};

// A null frame means that the part gets no sprite. The turn test comes first, so a turn never
// takes the pictures of a hold.
Frames framesOf(const NoteEvent2& note) {
    if (note.isTurn()) {
        return {"/note_turn.png", note.leadsTurn() ? "/middle_turn.png" : nullptr};
    }
    if (note.isHoldStart()) {
        if (!note.bearsFlower()) {
            return {"/note_long1.png", "/middle_long1.png"};
        }
        return note.m_operationFlowerBorn == EOperationFlowerBorn_Long
                   ? Frames{"/note_long.png", "/middle_long.png"}
                   : Frames{"/note_circle.png", "/middle_circle.png"};
    }
    if (note.m_operation == EOperation_Click) {
        return {note.bearsFlower() ? "/note_click.png" : "/note_click1.png"};
    }
    return {note.m_operation == EOperation_FastSlide ? "/note_slide.png" : nullptr};
}

void ResizeNode(Node& node, Size size) {
    // An empty content size would mean a division by zero, so such a node keeps its scale.
    if (const Size own = node.getContentSize(); !own.isEmpty()) {
        node.setScale(size.width / own.width, size.height / own.height);
    }
}

Ref<Sprite> spriteOfSize(const std::string& frame, Size size) {
    Ref<Sprite> sprite = Sprite::createWithFrame(frame);
    ResizeNode(*sprite, size);
    return sprite;
}

}  // namespace

void NoteRenderData::Remake(float yPerBeat, const std::string& noteTag, float noteSize) {
    const Frames frames = framesOf(_note);
    _head = frames.head != nullptr ? spriteOfSize(noteTag + frames.head, {noteSize, noteSize}) : nullptr;
    _tail.reset();
    if (frames.tail != nullptr && _note.m_bLinked) {
        // At 150 units per beat, a note of 2 beats gets a tail 300 long.
        _tail = spriteOfSize(noteTag + frames.tail, {noteSize, yPerBeat * _note.m_fDurationInBeat});
        _tail->setAnchorPoint({0.5f, 0});
    }
}

void NoteRenderData::AddToScene(Node& layer) const {
    layer.addChild(_tail, kTailZOrder - _note.m_nIndex);
    layer.addChild(_head, kHeadZOrder - _note.m_nIndex);
}

// The references stay, so the sprites live on outside the layer until the next Remake.
void NoteRenderData::RemoveAllFromScene() const {
    for (Sprite* sprite : {_head.get(), _tail.get()}) {
        if (sprite != nullptr) {
            sprite->removeFromParent();
        }
    }
}

void NoteRenderData::setPosition(Vec2 position) const {
    for (Sprite* sprite : {_head.get(), _tail.get()}) {
        if (sprite != nullptr) {
            sprite->setPosition(position);
        }
    }
}

void NoteRenderData::ChangeHeadColorToDark() const {
    if (_head) {
        _head->setColor(kDark);
    }
}

void NoteRenderData::ChangeTailColorToDark() const {
    if (_tail) {
        _tail->setColor(kDark);
    }
}

void darkenHead(const NoteEvent2& note) {
    if (note.m_renderData) {
        note.m_renderData->ChangeHeadColorToDark();
    }
}

void darkenTail(const NoteEvent2& note) {
    if (note.m_renderData) {
        note.m_renderData->ChangeTailColorToDark();
    }
}
