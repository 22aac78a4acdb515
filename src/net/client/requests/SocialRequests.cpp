/*
 * Sends the mail, friend and ranking requests and stores the replies in the caches of the game.
 * Replies that carry data are parsed first, and a cache is only filled when parsing succeeded.
 * Mails and friend donations also drive a notice: fetching the list raises it when something is
 * waiting, and handling the last waiting entry clears it. Most methods pass the caller's callback
 * to the transport, while addFriend and getSchemeTop50RankingList call it from their own handler
 * to control when it runs.
 */
#include <algorithm>

#include "core/MsgManager.h"
#include "core/util/StrTool.h"
#include "model/Balances.h"
#include "model/Records.h"
#include "net/client/GameServerUrl.h"
#include "net/client/RemoterServers.h"
#include "net/client/ServerTransport.h"
#include "net/client/requests/Booking.h"
#include "net/stores/FriendCache.h"
#include "net/stores/GameCache.h"
#include "net/stores/MailCache.h"
#include "net/stores/RankingsCache.h"
#include "net/stores/UserCache.h"
#include "ui/guide/RUIComGuide.h"

using namespace GameServerUrl;

namespace {

constexpr int kGuideFriendAdded = 41;

// Maps a ranking type to its URL, and yields nothing for types that have no board of this kind,
// such as any value added to the enum later without a case here.
std::optional<std::string_view> boardPath(RankingType type) {
    switch (type) {
        case RankingType_Power:
            return URL_RANKING_POWER;
        case RankingType_Level:
            return URL_RANKING_LEVEL;
        case RankingType_Challenge:
            return URL_RANKING_CHALLENGE;
        default:
            return std::nullopt;
    }
}

}  // namespace

void RemoterServers::getMailsFromServer(StatusCallback done) {
    const auto book = [this](const ServerReply& reply) {
        const auto mails = reply.read<std::vector<model::Email>>();
        // Without a parsed list the cached mails stay, and an empty list is not mistaken for a
        // failed read.
        if (!mails) {
            return;
        }
        _game.getGameCache()->getMailCache()->setMails(*mails);
        // One unread mail is enough to raise the notice. A list with none does not clear it here;
        // that happens when a mail is marked as read.
        if (std::any_of(mails->begin(), mails->end(), [](const model::Email& mail) { return !mail.getRead(); })) {
            _game.getMsgManager()->receiveNotice(MsgManager::EMSG_Mail);
        }
    };
    _transport->sendRequest(ServerRequest::get(URL_USER_EMAIL).inBackground(), book, std::move(done));
}

void RemoterServers::setMailReaded(int mailId, StatusCallback done) {
    const auto book = [this, mailId](const ServerReply&) {
        MailCache& mails = *_game.getGameCache()->getMailCache();
        // The attachment is taken from the cached mail, so the mail has to be in the cache
        // already. The reply itself is not used.
        grantReward(_game, mails.getMailById(mailId).getAttachment(), "email award");
        mails.setMailReaded(mailId);
        // This check has to follow the marking, or the mail just read would still count as unread.
        // With two unread mails, the first call leaves the notice on and the second clears it.
        if (mails.getMailsUnread().empty()) {
            _game.getMsgManager()->readNotice(MsgManager::EMSG_Mail);
        }
    };
    _transport->sendRequest(ServerRequest::post(URL_READ_EAMIL, {{"$EMailID", mailId}}), book, std::move(done));
}

void RemoterServers::getUsers(const std::vector<int>& userIds, StatusCallback done) {
    const auto book = [this](const ServerReply& reply) {
        if (const auto users = reply.read<std::vector<model::User>>()) {
            // The users come from the reply alone, so an id that the server leaves out adds
            // nothing to the cache.
            _game.getGameCache()->getUserCache()->addUsers(*users);
        }
    };
    _transport->sendRequest(ServerRequest::post(URL_USERS).withBody(StrTool::toJsonString(userIds)), book,
                            std::move(done));
}

void RemoterServers::addFriend(int userId, StatusCallback done) {
    const auto handle = [this, done = std::move(done)](const ServerReply& reply) {
        // The friend cache gets only the id and the user cache gets the full record, both from the
        // reply and not from the userId argument.
        if (const auto user = reply.read<model::User>()) {
            _game.getGameCache()->getFriendCache()->addFriend(user->getId());
            _game.getGameCache()->getUserCache()->addUser(*user);
        }
        // Runs after the caches are filled, so the callback can already look up the new friend,
        // and before the guide hint is shown. It gets the status even if the body held no user.
        callIfSet(done, reply.status);
        _game.getRUIComGuide()->showFirstTime(kGuideFriendAdded, MultiLanguage::EDescriptionType_GuideHint_24);
    };
    _transport->sendRequest(ServerRequest::post(URL_ADD_FRIEND, {{"$friendId", userId}}), handle);
}

void RemoterServers::getDonationsInfo(StatusCallback done) {
    const auto book = [this](const ServerReply& reply) {
        const auto friends = reply.read<model::Friends>();
        if (!friends) {
            return;
        }
        // The stored list is replaced as a whole, so donations from an earlier fetch do not
        // linger.
        _game.getGameCache()->getFriendCache()->setNotFriendReceived(friends->getNotReceive());
        if (!friends->getNotReceive().empty()) {
            _game.getMsgManager()->receiveNotice(MsgManager::EMSG_FriendDonation);
        }
    };
    _transport->sendRequest(ServerRequest::get(URL_FRIENDS_DONATION).inBackground(), book, std::move(done));
}

void RemoterServers::donateFriend(int userId, StatusCallback done) {
    // The reply is not read; the friend is marked from the id that was sent.
    const auto book = [this, userId](const ServerReply&) { _game.getGameCache()->getFriendCache()->donate(userId); };
    _transport->sendRequest(ServerRequest::post(URL_DONATE_FRIEND, {{"$friendId", userId}}), book, std::move(done));
}

void RemoterServers::revceiveDonation(int userId, StatusCallback done) {
    const auto book = [this, userId](const ServerReply&) {
        // Each received donation is worth one muscle, added locally without reading an amount from
        // the reply.
        model::addMuscle(_game.getUserMutable(), 1);
        FriendCache& friends = *_game.getGameCache()->getFriendCache();
        friends.receiveDonate(userId);
        // The donation has to be taken off the list first. If 7 was the only friend waiting,
        // receiving from 7 empties the list and the notice goes away; with another friend waiting
        // it stays.
        if (friends.getNotFriendReceived()->empty()) {
            _game.getMsgManager()->readNotice(MsgManager::EMSG_FriendDonation);
        }
    };
    // Receiving is a GET although it changes a balance, so it is marked with changingBooks().
    _transport->sendRequest(ServerRequest::get(URL_RECEIVE_FRIEND_DONATION, {{"$friendId", userId}}).changingBooks(),
                            book, std::move(done));
}

void RemoterServers::getNormalRanking(RankingType type, StatusCallback done) {
    // The type is captured so that the board is stored under the ranking that was asked for, even
    // if requests for several types are pending at once.
    const auto book = [this, type](const ServerReply& reply) {
        if (const auto board = reply.read<model::RankingB>()) {
            _game.getGameCache()->getRankingsCache()->setRankingBCache(*board, type);
        }
    };
    // The request is sent only for a type that boardPath knows.
    if (const auto path = boardPath(type)) {
        _transport->sendRequest(ServerRequest::get(*path), book, std::move(done));
    }
}

void RemoterServers::getSchemeTop50RankingList(int schemeId, StatusCallback done) {
    const auto handle = [this, done = std::move(done)](const ServerReply& reply) {
        if (const auto board = reply.read<model::RankingA>()) {
            _game.getGameCache()->getRankingsCache()->setSchemesCache(*board);
            // Called once the board is in the cache, so the callback can read the list from there.
            callIfSet(done, reply.status);
        }
    };
    _transport->sendRequest(ServerRequest::get(URL_RANKING_SCHEME, {{"$schemeId", schemeId}}), handle);
}
