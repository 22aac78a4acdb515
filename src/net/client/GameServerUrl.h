#pragma once

#include <string_view>

/// The paths of the game server. A "$" begins a placeholder, which the operation fills.
namespace GameServerUrl {

constexpr std::string_view URL_RESOURCES_MD5 = "/resources/md5";
constexpr std::string_view URL_DEVICE_REGIST = "/user/device/register";
constexpr std::string_view URL_TOLMEK_REGIST = "/user/tolmek/register";
constexpr std::string_view URL_DEVICE_LOGIN = "/user/device/login";
constexpr std::string_view URL_TOLMEK_LOGIN = "/user/tolmek/login";
constexpr std::string_view URL_USER_LEVEL_EXPERIENCE = "/user/level/experience";
constexpr std::string_view URL_ADD_FRIEND = "/user/friend/$friendId";
constexpr std::string_view URL_USERS = "/user/users";
constexpr std::string_view URL_USER_MUSCLE_RECOVERY_TIME = "/user/muscle/recoveryTime";
constexpr std::string_view URL_FRIENDS_DONATION = "/user/friends/donation";
constexpr std::string_view URL_RECEIVE_FRIEND_DONATION = "/user/friend/$friendId/donation";
constexpr std::string_view URL_DONATE_FRIEND = "/user/friend/$friendId/donation";
constexpr std::string_view URL_ALBUMS = "/albums";
constexpr std::string_view URL_MUSICS = "/musics";
constexpr std::string_view URL_STUDYSCHEMES = "/user/free/experience/query";
constexpr std::string_view URL_HEADIMAGES = "/headImages";
constexpr std::string_view URL_UPGRAGE_HEADIMAGE = "/user/pieceId/$PieceId/ifOneKey/$ifOneKey/headimage/update";
constexpr std::string_view URL_UPDATE_HEADIMAGE = "/user/headImage/$HeadImageID";
constexpr std::string_view URL_PROPS = "/props";
constexpr std::string_view URL_USER_PROPS = "/user/props";
constexpr std::string_view URL_RANDOM_PROP = "/user/random/prop";
constexpr std::string_view URL_EQUIPES = "/equips";
constexpr std::string_view URL_UPDATE_EQUIP = "/user/equip";
constexpr std::string_view URL_UPDATE_GUIDE = "/user/noviceGuide/record";
constexpr std::string_view URL_START_FREE = "/user/free/scheme/$SchemeID/start";
constexpr std::string_view URL_FREE_SCORE = "/user/free/scheme/result";
constexpr std::string_view URL_STORY_GATES = "/stories";
constexpr std::string_view URL_BEFORE_STORY = "/user/stories/start";
constexpr std::string_view URL_START_STORY_GATE = "/user/story/$StoryGate/scheme/$SchemeID/start";
constexpr std::string_view URL_SUBMIT_STORY_GATE_SCORE = "/user/story/$StoryGate/scheme/$SchemeID/result";
constexpr std::string_view URL_GET_STORY_GATE_SOCRE = "/user/story";
constexpr std::string_view URL_CHALLENGES = "/challenges";
constexpr std::string_view URL_CHALLENGE_GATE_START = "/user/challenge/gate/$GateID/start";
constexpr std::string_view URL_CHALLENGE_GATE_SCORE = "/user/challenge/gate/$GateID/result";
constexpr std::string_view URL_UNLOCK_CHALLENGE_GATE = "/user/challenge/gate/$GateID/unlock";
constexpr std::string_view URL_NORMAL_ACTIVITIES = "/activities/normal";
constexpr std::string_view URL_START_NORMAL_ACTIVITIE = "/user/activity/normal/$ActivityID/start";
constexpr std::string_view URL_NORMAL_ACTIVITIES_PASSED = "/user/activities/normal/passed";
constexpr std::string_view URL_NORMAL_ACTIVITY_SCORE = "/user/activity/normal/$ActivityID/result";
constexpr std::string_view URL_RANKING_POWER = "/power/all/rankLists";
constexpr std::string_view URL_RANKING_CHALLENGE = "/challengeGate/all/rankLists";
constexpr std::string_view URL_RANKING_LEVEL = "/level/all/rankLists";
constexpr std::string_view URL_RANKING_CHALLENGE_GATE = "/scheme/$schemeId/rankLists";
constexpr std::string_view URL_GOODS = "/goods/all";
constexpr std::string_view URL_GIFT_BAG = "/user/get/gift/pack/all";
constexpr std::string_view URL_BUY_GOODS = "/user/goods/$GoodsID";
constexpr std::string_view URL_RECHARGEITEMS = "/rechargeItems";
constexpr std::string_view URL_ANNOUCEMENTS = "/announcements";
constexpr std::string_view URL_USER_EMAIL = "/user/emails";
constexpr std::string_view URL_READ_EAMIL = "/user/email/$EMailID";
constexpr std::string_view URL_BUY_MONTH_CARD = "/user/super/upgration";
constexpr std::string_view URL_RECEIVE_MONTH_CARD_AWARD = "/user/super/award";
constexpr std::string_view URL_LOGIN_AWARDS = "/login/awards";
constexpr std::string_view URL_FIRST_WEEK_LOGIN_AWARDS = "/firstWeek/login/awards";
constexpr std::string_view URL_RE_RECEIVE_LGOIN_AWARD = "/user/login/award/day/$day";
constexpr std::string_view URL_VIPS = "/vips";
constexpr std::string_view URL_UNLOCK_ITEM_BY_PIECE = "/user/piece/$PieceId/type/$PieceType/buy";
constexpr std::string_view URL_SCHEMES_SCORE = "/user/schemes";
constexpr std::string_view URL_RANKING_SCHEME = "/scheme/$schemeId/rankLists";
constexpr std::string_view URL_GAME_REVIVE = "/user/revive/brokenChart/$brokenChartNum/cost";
constexpr std::string_view URL_LOTTERY_DRAW = "/user/get/treasure/$COSTTYPE/$TIMES";
constexpr std::string_view URL_CONVERT_PIECE_TO_GOLD = "/user/piece/to/gold";
constexpr std::string_view URL_LOTTERY_FREE_COUNTDOWN = "/user/get/treasure/freeTime";

}  // namespace GameServerUrl
