#pragma once

#include <string>
#include <string_view>

namespace engine {
class ImageView;
}

// Where the downloaded pictures and atlases are.

/// A file of the document directory. Empty for a name that would leave that folder.
std::string documentPath(std::string_view name);

/// The picture file of a catalogue entry, by the entry's tag.
std::string headImagePicture(const std::string& tag);
std::string equipPicture(const std::string& tag);
std::string propPicture(const std::string& tag);
std::string songPicture(const std::string& tag);

/// The same by id. Empty, which clears an image view, for an id that the catalogue lacks.
std::string headImagePicture(int headImageId);
std::string equipPicture(int equipId);
std::string propPicture(int propId);

bool pictureExists(const std::string& file);
/// For a picture that a download need not have: without it the view is hidden.
void showPictureIfPresent(engine::ImageView* view, const std::string& file);

/// The frame of a song's title, in the atlas of song names.
std::string whiteTitleFrame(const std::string& tag);

/// The frame of a quality letter, in the evaluation atlas.
std::string qualityFrame(std::string_view quality);

/// Frames of the award atlas.
inline constexpr const char* kGoldFrame = "commom/panel_award/award_item_gold.png";
inline constexpr const char* kBrokenChartFrame = "commom/panel_award/award_item_chart.png";
inline constexpr const char* kMuscleFrame = "commom/panel_award/award_item_muscle.png";
inline constexpr const char* kExperienceFrame = "commom/panel_award/award_item_exp.png";

// Atlases that many screens share. A change of scene drops the frames that nothing shows, and adding an atlas that is
// whole costs nothing, so add it right before using its frames.

/// "commom/panel_award/..."
void addAwardAtlas();
/// "evaluation/..."
void addEvaluationAtlas();
/// "Music_info/..."
void addSongNameAtlas();
/// "headframes/..."
void addHeadFrameAtlas();
