/*
 * Draws a background behind the text field and passes each edit on to the matching delegate
 * method.
 */
#include "engine/widgets/EditBox.h"

namespace engine {
namespace {

constexpr float kPadding = 16;

}  // namespace

Ref<EditBox> EditBox::create(Size size, const std::string& background, PictureSource source) {
    auto box = makeRef<EditBox>();
    box->setContentSize(size);
    box->_background.setSpriteFrame(loadPicture(background, source));
    return box;
}

EditBox::EditBox() {
    setPadding(kPadding);
    _background.setSliced(true);
}

Ref<Node> EditBox::cloneSelf() const {
    return makeRef<EditBox>(*this);
}

void EditBox::draw(Renderer& renderer, const Affine& toWorld) {
    // Fitted at each drawing, so a change of size needs no other handling. It is drawn before the
    // field, which would otherwise be covered.
    _background.fill(getContentSize());
    drawOwned(_background, renderer, toWorld);
    TextField::draw(renderer, toWorld);
}

void EditBox::onEdit(Edit edit) {
    // A delegate is optional; without one, edits are not reported.
    if (!_delegate) {
        return;
    }
    switch (edit) {
        case Edit::Began:
            _delegate->editBoxEditingDidBegin(this);
            break;
        case Edit::Changed:
            // The only event that carries the text, as it stands at the time of the call.
            _delegate->editBoxTextChanged(this, getString());
            break;
        case Edit::Returned:
            _delegate->editBoxReturn(this);
            break;
        case Edit::Ended:
            _delegate->editBoxEditingDidEnd(this);
            break;
    }
}

}  // namespace engine
