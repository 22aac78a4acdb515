#pragma once

#include "core/GameManager.h"
#include "scenes/helpers/Carousel.h"
#include "scenes/helpers/MenuScene.h"
#include "scenes/modes/songs/Auditions.h"
#include "scenes/modes/songs/ChartLists.h"

class MusicCache;
class RSelectProp;

/// What the free mode and the story mode share: a carousel of charts for each difficulty, of which one is shown; the
/// auditions; and the ways from a song to its card and to the prop selection. A page is named with its chart's id.
class SongModeScene : public MenuScene {
public:
    void addSpriteFrameCache() override;

protected:
    /// Loads the layout, with the user bar and the prop selection over it. The carousels are modelled on the layout's
    /// page view of that name, which is hidden, and start empty.
    void initSongMode(RGame* game, const std::string& layoutPath, std::string_view carouselName,
                      const CarouselLook& look);

    /// The player has begun to drag the shown carousel.
    virtual void onTurnBegan() {}
    /// The shown carousel has come to rest, or another one is shown.
    virtual void selectMusic() = 0;

    MusicCache& songs() const;
    /// An empty song for an unknown chart.
    const model::Music& songOf(int schemeId) const;
    Auditions& auditions() { return _auditions; }

    /// -1 until the first choice.
    int getDifficulty() const { return _difficulty; }
    engine::PageView& carousel(int difficulty) const { return *_carousels.at(difficulty); }
    engine::PageView& shownCarousel() const { return carousel(_difficulty); }
    /// The chart in the middle of the shown carousel; 0 when there is none.
    int getSelectedSchemeId() const;
    /// Shows that difficulty's carousel, turned to the song if it lists it, and runs `selectMusic`.
    void showDifficulty(int difficulty, const model::Music& wantedSong);

    /// These do nothing without a chart.
    void openSelectProp(EGameMode mode) { openSelectProp(mode, getSelectedSchemeId()); }
    void openSelectProp(EGameMode mode, int schemeId);
    void openSongCard(int schemeId);

private:
    std::array<engine::PageView*, kDifficultyCount> _carousels{};
    int _difficulty = -1;
    Auditions _auditions;
    RSelectProp* _selectProp = nullptr;
};
