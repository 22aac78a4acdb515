#pragma once

#include "model/runtime/Schema.h"

namespace model {

/// One chart of a song at one SchemeDifficulty. `tag` is the stem of its file; `scores` holds the five ascending
/// thresholds that grade a score.
#define SCHEME_FIELDS(FIELD)                   \
    FIELD(int, id, Id)                         \
    FIELD(std::string, tag, Tag)               \
    FIELD(int, limitNote, LimitNote)           \
    FIELD(int, hardLevel, HardLevel)           \
    FIELD(int, difficulty, Difficulty)         \
    FIELD(int, totalPlayCount, TotalPlayCount) \
    FIELD(int, lastPlayCount, LastPlayCount)   \
    FIELD(int, hot, Hot)                       \
    FIELD(int, musicId, MusicId)               \
    FIELD(std::string, quality, Quality)       \
    FIELD(std::string, createTime, CreateTime) \
    FIELD(std::vector<int>, scores, Scores)
RECORD(Scheme, SCHEME_FIELDS);

/// One song with its charts, easiest first. `tag` is the stem of its sound and picture files. A `systemOffered` song
/// stays out of the free mode until its easy chart has been played.
#define MUSIC_FIELDS(FIELD)                             \
    FIELD(int, id, Id)                                  \
    FIELD(std::string, name, Name)                      \
    FIELD(std::string, description, Description)        \
    FIELD(std::string, tag, Tag)                        \
    FIELD(int, bpm, Bpm)                                \
    FIELD(std::vector<std::string>, singer, Singer)     \
    FIELD(std::vector<std::string>, lyricist, Lyricist) \
    FIELD(std::vector<std::string>, composer, Composer) \
    FIELD(std::vector<std::string>, arranger, Arranger) \
    FIELD(std::vector<std::string>, mixxer, Mixxer)     \
    FIELD(std::vector<std::string>, harmony, Harmony)   \
    FIELD(std::vector<std::string>, player, Player)     \
    FIELD(int, time, Time)                              \
    FIELD(bool, systemOffered, SystemOffered)           \
    FIELD(int, totalPlayCount, TotalPlayCount)          \
    FIELD(int, lastPlayCount, LastPlayCount)            \
    FIELD(std::string, createTime, CreateTime)          \
    FIELD(std::vector<Scheme>, schemes, Schemes)        \
    FIELD(std::string, quality, Quality)
RECORD(Music, MUSIC_FIELDS);

/// Songs sold together in the shop; `musics` holds their ids.
#define ALBUM_FIELDS(FIELD)                      \
    FIELD(int, id, Id)                           \
    FIELD(std::string, name, Name)               \
    FIELD(std::string, description, Description) \
    FIELD(std::string, tag, Tag)                 \
    FIELD(std::vector<int>, musics, Musics)
RECORD(Album, ALBUM_FIELDS);

/// A chart that the player may try for a limited time; `resourceId` is the chart id.
#define STUDY_SCHEMES_FIELDS(FIELD)          \
    FIELD(int, userId, UserId)               \
    FIELD(int, freetype, Freetype)           \
    FIELD(int, resourceId, ResourceId)       \
    FIELD(std::string, startTime, StartTime) \
    FIELD(std::string, endTime, EndTime)
RECORD(StudySchemes, STUDY_SCHEMES_FIELDS);

}  // namespace model
