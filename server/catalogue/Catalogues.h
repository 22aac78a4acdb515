#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/Records.h"
#include "server/Status.h"

namespace server {

template <typename Record>
using ById = std::map<int, Record>;

/// A catalogue as the client fetches it: the bytes of its file.
struct PublishedCatalogue {
    std::string type;
    std::string method;
    std::string path;
    std::string text;
};

/// The part of a game factor that the server pays out, as fractions of a play's award.
struct Bonus {
    float gold = 0;
    float experience = 0;
};

struct Prize {
    /// The chest that holds it.
    int currencyType = 0;
    int weight = 0;
    model::Award award;
};

struct StartingMail {
    /// 0 for every player.
    int userId = 0;
    model::Email mail;
};

struct SamplePlayer {
    model::User user;
    /// His best results are made up for the easiest `chartCount` charts of the first `songCount` songs.
    int songCount = 0;
    int chartCount = 0;
    float accuracyPercent = 0;
    std::vector<int> finishedActivities;
    /// Empty for those who only fill the boards.
    std::string account;
    std::string password;
    std::string email;
};

/// All that the server reads from the content. It never changes while the server runs.
struct Catalogues {
    std::vector<PublishedCatalogue> published;

    ById<model::Music> songs;
    ById<model::Album> albums;
    ById<model::Challenge> chapters;
    ById<model::StoryGate> storyGates;
    ById<model::NormalActivity> activities;
    ById<model::Equip> equips;
    ById<model::HeadImage> headImages;
    ById<model::Prop> props;
    ById<model::Goods> goods;
    ById<model::RechargeItem> topUps;
    ById<model::Vip> vips;
    ById<model::Giftbag> giftPacks;
    ById<model::Announcement> announcements;
    ById<model::LoginAward> dailyAwards;
    ById<model::LoginAward> firstWeekAwards;

    /// The charts of all songs, each with its `musicId`.
    ById<model::Scheme> charts;
    /// The gates of all chapters, by their index across chapters.
    ById<model::ChallengGate> gates;

    /// Entry L is the experience at which level L ends.
    std::vector<int> levels;
    ById<Bonus> propBonuses;
    ById<Bonus> equipBonuses;
    /// By quality letter.
    ById<std::map<std::string, Bonus>> headImageBonuses;
    int randomPropPrice = 0;
    std::vector<Prize> prizes;

    model::User newPlayer;
    std::vector<StartingMail> startingMails;
    std::vector<SamplePlayer> samplePlayers;
};

/// Throws a std::runtime_error that names the file when one is missing, unreadable or names an id that does not exist.
Catalogues loadCatalogues(const std::string& contentFolder);

/// Refuses the request when the id is not there.
template <typename Record>
const Record& lookUp(const ById<Record>& records, int id) {
    const auto found = records.find(id);
    require(found != records.end(), Status::UnknownId);
    return found->second;
}

}  // namespace server
