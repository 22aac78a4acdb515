#include "support/ClientTest.h"

#include "base/Files.h"
#include "base/JobQueue.h"
#include "engine/files/FileUtils.h"
#include "engine/http/HttpClient.h"

namespace support {

void ClientTest::logInWithoutHub() {
    reachStartScreen(*this);
    servers().tolmekLogin(kSampleAccount, kSamplePassword, "tolmek",
                          [this](int) { servers().tolmekLoginWithToken(servers().getTolmekToken(), {}); });
    awaitReplies();
    ASSERT_EQ(user().getId(), kSampleUserId);
    proxy.forgetRequests();
}

void ClientTest::awaitReplies() {
    stepUntil([] { return !engine::HttpClient::getInstance().isBusy() && !base::JobQueue::isAnyBusy(); });
}

std::string ClientTest::takeKitEvents() const {
    const std::string journal = documentDir() + "KitEvents.jsonl";
    std::string events = base::readFile(journal).value_or("");
    engine::FileUtils::removeFile(journal);
    return events;
}

}  // namespace support
