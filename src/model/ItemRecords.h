#pragma once

#include "model/runtime/Schema.h"

namespace model {

/// One piece of gear. `type` is its EquipCache::EquipType, `unlock` the pieces that unlock it (negative: none do), and
/// `source` up to four lines separated by backticks.
#define EQUIP_FIELDS(FIELD)                      \
    FIELD(int, id, Id)                           \
    FIELD(std::string, name, Name)               \
    FIELD(std::string, description, Description) \
    FIELD(std::string, tag, Tag)                 \
    FIELD(int, type, Type)                       \
    FIELD(std::string, source, Source)           \
    FIELD(std::string, quality, Quality)         \
    FIELD(int, unlock, Unlock)                   \
    FIELD(std::string, property, Property)
RECORD(Equip, EQUIP_FIELDS);

/// The worn gear by slot. No request carries it: see `currentEquip` of User.
#define USER_EQUIP_FIELDS(FIELD)         \
    FIELD(int, flower, Flower)           \
    FIELD(int, skin, Skin)               \
    FIELD(int, ball, Ball)               \
    FIELD(int, background, Background)   \
    FIELD(int, soundEffect, SoundEffect) \
    FIELD(int, lightingEffect, LightingEffect)
RECORD(UserEquip, USER_EQUIP_FIELDS);

/// The text of a head image's effect at one quality.
#define QUALITY_EFFECT_FIELDS(FIELD)             \
    FIELD(std::string, description, Description) \
    FIELD(std::string, quality, Quality)
RECORD(QualityEffect, QUALITY_EFFECT_FIELDS);

/// The cost of raising a head image from the quality `level` to the next. `oneKeyUpdate` is the price in brokenChart of
/// taking the step without pieces or gold (0: not offered).
#define UPGRADE_INFO_DETIAL_FIELDS(FIELD)  \
    FIELD(int, gold, Gold)                 \
    FIELD(int, piece, Piece)               \
    FIELD(std::string, level, Level)       \
    FIELD(int, oneKeyUpdate, OneKeyUpdate) \
    FIELD(int, brokenChart, BrokenChart)
RECORD(UpgradeInfoDetial, UPGRADE_INFO_DETIAL_FIELDS);

/// The pieces that unlock a head image, its upgrade steps and its effect at each quality.
#define UNLOCK_AND_UPGRADE_INFO_FIELDS(FIELD)             \
    FIELD(int, unlock, Unlock)                            \
    FIELD(std::vector<UpgradeInfoDetial>, update, Update) \
    FIELD(std::vector<QualityEffect>, des, Des)
RECORD(UnlockAndUpgradeInfo, UNLOCK_AND_UPGRADE_INFO_FIELDS);

/// A portrait. `quality` is the letter at which it is first owned: "D" (worst), "C", "B", "A" or "S".
#define HEAD_IMAGE_FIELDS(FIELD)                 \
    FIELD(int, id, Id)                           \
    FIELD(std::string, name, Name)               \
    FIELD(std::string, description, Description) \
    FIELD(std::string, tag, Tag)                 \
    FIELD(std::string, source, Source)           \
    FIELD(std::string, quality, Quality)         \
    FIELD(UnlockAndUpgradeInfo, levels, Levels)
RECORD(HeadImage, HEAD_IMAGE_FIELDS);

/// A head image id with a quality letter.
#define HEAD_IMAGE_QUALITY_FIELDS(FIELD) \
    FIELD(int, id, Id)                   \
    FIELD(std::string, quality, Quality)
RECORD(HeadImageQuality, HEAD_IMAGE_QUALITY_FIELDS);

/// A head image that the player owns, at its present quality.
#define USER_HEAD_IMAGE_FIELDS(FIELD)    \
    FIELD(int, headImageId, HeadImageId) \
    FIELD(std::string, headImageQuality, HeadImageQuality)
RECORD(UserHeadImage, USER_HEAD_IMAGE_FIELDS);

/// An item taken into a song. `mode` has a '1' for each mode that offers it (free, story, challenge, activity); a prop
/// of `type` 4 is offered in all.
#define PROP_FIELDS(FIELD)                       \
    FIELD(int, id, Id)                           \
    FIELD(std::string, name, Name)               \
    FIELD(std::string, description, Description) \
    FIELD(int, attribute, Attribute)             \
    FIELD(std::string, mode, Mode)               \
    FIELD(std::string, tag, Tag)                 \
    FIELD(int, type, Type)
RECORD(Prop, PROP_FIELDS);

/// How many of one prop are owned or granted.
#define USER_PROP_FIELDS(FIELD) \
    FIELD(int, id, Id)          \
    FIELD(int, count, Count)
RECORD(UserProp, USER_PROP_FIELDS);

/// A stack of pieces of the head image (`pieceType` 0) or the gear (1) with the id `pieceId`.
#define PIECE_FIELDS(FIELD)              \
    FIELD(int, userId, UserId)           \
    FIELD(int, pieceId, PieceId)         \
    FIELD(int, pieceNumber, PieceNumber) \
    FIELD(int, pieceType, PieceType)
RECORD(Piece, PIECE_FIELDS);

}  // namespace model
