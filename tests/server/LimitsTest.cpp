/*
 * Holds the server to its limits on memory, time and password checks while clients send too much,
 * stop halfway or leave replies unread. The ServerProgram tests start it as a process of its own,
 * so that Linux's /proc tells its memory apart from the test's, and allow it to grow by less than
 * 20 MB under a load that would take far more if it were held whole. The ServerUnderLoad tests use
 * the fixture's server, which runs inside the test process: its password workers are therefore
 * children of the test, and the test can take its password turns.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <list>
#include <map>
#include <vector>

#include "ServerFixture.h"
#include "ServerProcess.h"
#include "server/Secrets.h"
#include "support/CompressedBodies.h"
#include "support/HalfSentRequest.h"

namespace {

constexpr std::size_t kMegabyte = std::size_t{1024} * 1024;

/// What the kernel holds in memory for the process, or the most it has held (`VmHWM:`).
double residentMegabytes(pid_t process, std::string_view field = "VmRSS:") {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            // Both field names are 6 characters long with their colon, so the number is looked for
            // from there. The kernel gives kB, and stod() stops before the unit: "20480 kB"
            // becomes 20.
            return std::stod(line.substr(line.find_first_not_of(' ', 6))) / 1024;
        }
    }
    // Reached also when the process has ended. A returned 0 would instead let the checks on growth
    // pass.
    throw std::runtime_error("the kernel does not tell the memory of " + std::to_string(process));
}

// The account is put into the JSON unescaped, so it must hold no quotes or backslashes. White
// space may follow a JSON value, which lets the tests make this body as long as they like and
// still valid.
std::string registration(const std::string& account) {
    return R"({"account" : ")" + account + R"(", "password" : "pw", "email" : ")" + account + R"(@example.com"})";
}

/// How a body is sent: a registration followed by this much white space.
struct Sending {
    // Also serves as an account name, so no two sendings may share it.
    const char* how;
    std::size_t padding;
    std::function<httplib::Result(httplib::Client&, const std::string& body, std::size_t padding)> post;
};

// A provider without a length makes the library send chunks. It is called again and again with the
// number of bytes sent so far: for a body of 100 and a padding of 1000 it writes 100, then 1000,
// and at 1100 reports the end.
httplib::Result postChunked(httplib::Client& client, const std::string& body, std::size_t padding) {
    // One block is sent repeatedly, so the client never builds the whole 100 MB.
    const std::string spaces(64 * 1024, ' ');
    return client.Post(
        "/account/register",
        [&](std::size_t offset, httplib::DataSink& sink) {
            if (offset == 0) {
                return sink.write(body.data(), body.size());
            }
            if (offset >= body.size() + padding) {
                sink.done();
                return true;
            }
            return sink.write(spaces.data(), std::min(spaces.size(), body.size() + padding - offset));
        },
        "application/json");
}

// White space shrinks to a tiny part of its size, so the length on the wire stays small and only
// the inflated size is over the limit.
httplib::Result postCompressed(httplib::Client& client, const std::string& body, std::size_t padding) {
    client.set_compress(true);
    return client.Post("/account/register", body + std::string(padding, ' '), "application/json");
}

TEST(ServerProgram, RefusesABodyOverTheLimitBeforeReadingItWhole) {
    // The server closes the connection while the rest of the body is still being sent.
    std::signal(SIGPIPE, SIG_IGN);
    const support::TemporaryFolder data;
    const ServerProcess server(support::servedContentFolder(), data.path());
    WireClient wire{server.address()};
    const std::vector<Sending> sendings = {
        {"chunked", 100 * kMegabyte, postChunked},
        {"compressed", 50 * kMegabyte, postCompressed},
    };
    for (const Sending& sending : sendings) {
        SCOPED_TRACE(sending.how);
        const std::string account = std::string("flood") + sending.how;
        httplib::Client client(server.address());
        const double before = residentMegabytes(server.id());
        const httplib::Result reply = sending.post(client, registration(account), sending.padding);
        // Either body would exceed this by far if it were kept whole.
        EXPECT_LT(residentMegabytes(server.id()) - before, 20);
        // The connection may break while the client is still sending, and then no reply is read.
        // One that does arrive must be the refusal.
        if (reply) {
            EXPECT_EQ(reply->status, 413);
        }
        // An account that was never made is answered like a wrong password, so this shows that
        // nothing of the refused body was registered.
        EXPECT_EQ(wire.askForAccessToken(account, "pw").status, Status::WrongPassword);

        // Within the limit, such a body is taken.
        const httplib::Result small = sending.post(client, registration(sending.how), 1000);
        ASSERT_TRUE(small);
        EXPECT_EQ(small->get_header_value("TOLMEK_STATUS"), "0");
        EXPECT_EQ(wire.askForAccessToken(sending.how, "pw").status, Status::Ok);
    }
}

TEST(ServerProgram, InflatesNoBodyPastTheLimitOnAnyPath) {
    std::signal(SIGPIPE, SIG_IGN);
    const support::TemporaryFolder data;
    const ServerProcess server(support::servedContentFolder(), data.path());
    // Under the limit of what a body with a length may send, and some 48 MB inflated.
    const std::map<std::string, std::string> bodies = {{"gzip", support::compressedZeros(48 * kMegabyte, true)},
                                                       {"deflate", support::compressedZeros(48 * kMegabyte, false)}};
    // Writing 5 here sets the process's memory peak back to what it holds now, so each case
    // measures its own.
    const std::string peakReset = "/proc/" + std::to_string(server.id()) + "/clear_refs";
    for (const char* start :
         {"POST /nothere", "POST /account/x", "PATCH /files/1/x", "POST /files/1/flash.zip", "DELETE /game/user/emails",
          "POST /account/register", "POST /game/user/device/login", "PUT /game/user/emails"}) {
        for (const auto& [encoding, body] : bodies) {
            for (const bool isChunked : {false, true}) {
                SCOPED_TRACE(std::string(start) + ", " + encoding + (isChunked ? ", chunked" : ", with a length"));
                // Shows that a refusal cannot come from the number of bytes sent, only from what
                // they inflate to.
                ASSERT_LT(body.size(), 64 * 1024);
                // The temporary stream is closed at the end of this statement, so the reset is
                // done before the peak is read.
                std::ofstream(peakReset) << "5";
                const double before = residentMegabytes(server.id(), "VmHWM:");
                const support::HalfSentRequest request(server.address(),
                                                       support::compressedRequest(start, encoding, body, isChunked));
                // The library reads no chunked body of a DELETE, nor answers it from a route that reads one.
                const bool isUnread = isChunked && std::string_view(start).starts_with("DELETE");
                EXPECT_THAT(request.receive(std::chrono::seconds(10)).bytes,
                            testing::StartsWith(isUnread ? "HTTP/1.1 404" : "HTTP/1.1 413"));
                // Compares peaks, as memory taken for inflating and freed before the reply would
                // not show in the current use.
                EXPECT_LT(residentMegabytes(server.id(), "VmHWM:") - before, 20);
            }
        }
    }
}

TEST(ServerProgram, StopsReadingALineThatNeverEnds) {
    const support::TemporaryFolder data;
    const ServerProcess server(support::servedContentFolder(), data.path());
    // The digit fits both lines below: it is plain text in a header and a valid hexadecimal digit
    // in the size of a chunk.
    const std::string digits(64 * 1024, '1');
    for (const char* start : {"GET /files/1/DownLoadFile.json HTTP/1.1\r\nX-Long: ",
                              "POST /account/register HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1"}) {
        SCOPED_TRACE(start);
        const double before = residentMegabytes(server.id());
        const support::HalfSentRequest request(server.address(), start);
        std::size_t sent = 0;
        // Without a refusal this would send 800 blocks of 64 KB. Ending below that means the
        // connection stopped taking data, which is what the test is after.
        while (sent < 50 * kMegabyte && request.sendMore(digits)) {
            sent += digits.size();
        }
        EXPECT_LT(sent, 50 * kMegabyte);
        EXPECT_LT(residentMegabytes(server.id()) - before, 20);
    }
}

TEST(ServerProgram, HoldsNoWholeFileForEachDownload) {
    const support::TemporaryFolder data;
    const ServerProcess server(support::servedContentFolder(), data.path());
    const double before = residentMegabytes(server.id());
    // The largest download, 4 MB, asked for by clients who read its first bytes and then nothing more.
    std::list<support::HalfSentRequest> readers;
    for (int reader = 0; reader < 20; ++reader) {
        readers.emplace_back(server.address(), "GET /files/1/flash.zip HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        // Waiting for the first byte makes sure that each download is under way before memory is
        // measured. The list keeps all 20 open at once, which would be 80 MB if each held its
        // file.
        ASSERT_THAT(readers.back().receive(std::chrono::seconds(10), 1).bytes, testing::StartsWith("H"));
    }
    EXPECT_LT(residentMegabytes(server.id()) - before, 20);
}

// Adds nothing to the fixture but a suite name of its own.
class ServerUnderLoad : public ServerFixture {};

TEST_F(ServerUnderLoad, AnswersBesideClientsWhoStallHalfwayThroughARequest) {
    // Done before the connections stall, so that only the one request below is timed beside them.
    asNewPlayer();
    std::list<support::HalfSentRequest> stalled;
    for (int connection = 0; connection < 60; ++connection) {
        stalled.emplace_back(local.address());
    }
    const auto start = std::chrono::steady_clock::now();
    send("GET /user/emails");
    // Far less than a stalled client may take to send the rest.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

/// The processes that this one started, by any of its threads.
std::vector<pid_t> childProcesses() {
    std::vector<pid_t> children;
    // Linux lists children under the thread that started them, and the server starts its workers
    // from threads of its own, so every thread has to be asked. A thread that ends meanwhile adds
    // nothing.
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream listed(task.path() / "children");
        for (pid_t child = 0; listed >> child;) {
            children.push_back(child);
        }
    }
    return children;
}

TEST_F(ServerUnderLoad, ChecksPasswordsAgainOnceTheProcessesThatDidItAreKilled) {
    // This login has the workers running before they are listed.
    ASSERT_EQ(client.askForAccessToken(support::kSampleAccount, support::kSamplePassword).status, Status::Ok);
    const std::vector<pid_t> workers = childProcesses();
    ASSERT_FALSE(workers.empty());
    for (const pid_t worker : workers) {
        kill(worker, SIGKILL);
    }
    EXPECT_EQ(client.askForAccessToken(support::kSampleAccount, support::kSamplePassword).status, Status::Ok);
    // Shows that the password is really checked again, and not just let through once the workers
    // are gone.
    EXPECT_EQ(client.askForAccessToken(support::kSampleAccount, "not the password").status, Status::WrongPassword);
    // At least one of the killed processes must no longer be a child. A dead one stays listed
    // until its parent has waited for it, so this also shows that it was cleared away.
    EXPECT_THAT(childProcesses(), testing::Not(testing::IsSupersetOf(workers)));
}

TEST_F(ServerUnderLoad, AnswersALoginAsBusyWhenNoTurnAtPasswordsComesFree) {
    // Takes two turns for as long as the list holds them, which leaves none for the login: it must
    // be answered with 503 and not wait forever.
    std::list<server::PasswordTurn> taken(2);
    EXPECT_EQ(client.askForAccessToken(support::kSampleAccount, support::kSamplePassword).httpCode, 503);
    // Destroying them gives the turns back, and the same login then succeeds.
    taken.clear();
    EXPECT_EQ(client.askForAccessToken(support::kSampleAccount, support::kSamplePassword).status, Status::Ok);
}

}  // namespace
