#pragma once

#include "scenes/helpers/LayoutPanel.h"

/// What the cards of an item and of a song share: a sheet with a close button, dark titles and running text.
class PropertyCard : public LayoutPanel {
protected:
    void initCard(const std::string& layoutPath, std::string_view sheetName);
    void outlineTitles(std::initializer_list<std::string_view> names) const;
    /// Empties the text widget and puts a wrapping label on the sheet in its place.
    void showAsLabel(std::string_view name, std::string text) const;

private:
    engine::Widget* _sheet = nullptr;
};
