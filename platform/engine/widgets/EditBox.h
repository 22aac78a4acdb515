#pragma once

#include "engine/widgets/Picture.h"
#include "engine/widgets/TextField.h"

namespace engine {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string& /*text*/) {}
    virtual void editBoxReturn(EditBox*) {}
};

/// A text field on a nine-slice background, with a delegate.
class EditBox : public TextField {
public:
    /// Only `Password` changes what is shown; the other is a hint for an on-screen keyboard.
    enum class InputFlag { Password = 0, CapitaliseAllCharacters = 4 };
    /// A hint for an on-screen keyboard.
    enum class ReturnType { Default, Done };

    static Ref<EditBox> create(Size size, const std::string& background, PictureSource source = PictureSource::Any);
    EditBox();

    void setInputFlag(InputFlag flag) { setPasswordEnabled(flag == InputFlag::Password); }
    ReturnType getReturnType() const { return _returnType; }
    void setReturnType(ReturnType type) { _returnType = type; }
    /// Borrowed; it must outlive the box's stay in the running scene.
    void setDelegate(EditBoxDelegate* delegate) { _delegate = delegate; }

    Picture* getRenderer() override { return &_background; }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;
    Ref<Node> cloneSelf() const override;
    void onEdit(Edit edit) override;

private:
    Picture _background;
    EditBoxDelegate* _delegate = nullptr;
    ReturnType _returnType = ReturnType::Default;
};

}  // namespace engine
