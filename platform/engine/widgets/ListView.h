#pragma once

#include "engine/widgets/ScrollView.h"

namespace engine {

/// A scroll view that lines up its visible items, centred across its direction. It follows by itself when an item is
/// resized, hidden or removed from its parent.
class ListView : public ScrollView {
public:
    static Ref<ListView> create();

    std::vector<Widget*> getItems() const;
    int getItemCount() const;
    /// Null when there is no such item.
    Widget* getItem(int index) const;

    void pushBackItem(Ref<Widget> item);
    /// The template leaves its parent, so the list's own first item may serve.
    void setItemTemplate(Ref<Widget> item);
    /// Appends a visible clone of the template and yields it; a blank widget when there is no template.
    Widget* pushBackTemplateItem();
    void removeItem(int index);
    /// Also goes back to the start.
    void removeAllItems();

    /// The item that the list's owner has chosen; -1 at first and after `removeAllItems`.
    int getCurrentIndex() const { return _currentIndex; }
    void setCurrentIndex(int index) { _currentIndex = index; }
    /// Brings the item as near to the middle as the list's ends allow.
    void scrollToItem(int index, float seconds = 0);

    void setGap(float gap);
    /// Before the first item and after the last.
    void setPadding(float padding);
    /// Places the items now, for a caller that cannot wait for the next frame.
    void doLayout();

protected:
    Ref<Node> cloneSelf() const override;
    void attachChild(Ref<Node> child) override;
    void glide(float seconds) override;

private:
    Ref<Widget> _itemTemplate;
    float _gap = 0;
    float _padding = 0;
    int _currentIndex = -1;
};

}  // namespace engine
