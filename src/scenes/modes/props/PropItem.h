#pragma once

#include "scenes/helpers/Taps.h"
#include "scenes/modes/props/PropRules.h"

/// One offer of the prop selection, on a row of its list or on a special slot. It borrows that widget.
class PropItem {
public:
    PropItem(engine::Widget* widget, const PropOffer& offer);

    int getPropId() const { return _propId; }
    EPropType getKind() const { return _kind; }

    void bind(TapHandler choose, TapHandler buy) const;
    /// A prop can be chosen when it is owned and `allowed`.
    void showStock(int count, bool allowed) const;
    void showChosen(bool chosen) const;

private:
    engine::Widget* _widget;
    int _propId;
    EPropType _kind;
};
