#include "support/test_client.h"

#include <gtest/gtest.h>

namespace quillon::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A client started through a SOCKS5 proxy, with the test playing the proxy.
class Proxy : public testing::Test {
protected:
    // The target port 5000 later appears big-endian in the connect request as 19, 136 (19 × 256 +
    // 136).
    explicit Proxy(std::string user = "bob", std::string password = "secret",
                   std::string host = "192.168.1.20")
        : t("u$p$" + host + "$5000$room$5$127.0.0.1$1080$" + user + "$" + password + "$0$$$0$0$") {}

    void SetUp() override { t.start(); }
    // What the client wrote since the last call.
    Bytes request() {
        // Clearing after the copy means each call returns only the newest request.
        Bytes bytes = t.socket.written;
        t.socket.written.clear();
        return bytes;
    }
    void reply(const Bytes& bytes) { t.socket.deliver(bytes); }

    TestClient t;
};

TEST_F(Proxy, FullHandshakeWithCredentialsSendsTheLoginAndNothingReachesTheRing) {
    EXPECT_EQ(t.socket.connects.at(0),
              std::make_pair(std::string("127.0.0.1"), std::uint16_t{1080}));
    EXPECT_TRUE(t.client->net.LoginPending);
    // Greeting: version 5, two methods offered, 0 (no authentication) and 2 (username/password).
    EXPECT_EQ(request(), (Bytes{5, 2, 0, 2}));
    reply({5, 2});
    // Username/password step: version 1, then the user and the password, each preceded by its
    // length.
    EXPECT_EQ(request(), (Bytes{1, 3, 'b', 'o', 'b', 6, 's', 'e', 'c', 'r', 'e', 't'}));
    reply({1, 0});
    EXPECT_EQ(request(), (Bytes{5, 1, 0, 1, 192, 168, 1, 20, 19, 136}));
    reply({5, 0, 0, 1});
    // An IPv4 reply is ten bytes long, so nothing is sent until the bound address and port arrive.
    EXPECT_TRUE(request().empty()) << "the reply is judged once it is whole";
    reply({127, 0, 0, 1, 0x04, 0x38});
    const Bytes login = request();
    ASSERT_EQ(login.size(), kPacketSize);
    EXPECT_EQ(login[3], 18);
    EXPECT_TRUE(t.client->net.GameDataMode);
    EXPECT_EQ(t.client->net.ReceiveRing.fill(), 0);
    EXPECT_EQ(t.lobby.posted.back(), 771U);
    EXPECT_EQ(t.client->scene.mainForm.Sysmsg[0].items(),
              std::vector<std::string>{"连接代理服务器成功！"});
    EXPECT_TRUE(t.client->TimerBong->enabled());
}

TEST_F(Proxy, NoAuthenticationGoesStraightToConnect) {
    request();
    reply({5, 0});
    EXPECT_EQ(request(), (Bytes{5, 1, 0, 1, 192, 168, 1, 20, 19, 136}));
}

TEST_F(Proxy, RepliesArriveByteByByte) {
    request();
    // A lone 5 is not judged yet; once the 0 arrives, no authentication is chosen and the 10-byte
    // connect request goes out.
    reply({5});
    EXPECT_TRUE(request().empty());
    reply({0});
    EXPECT_EQ(request().size(), 10U);
}

struct Refusal {
    std::vector<Bytes> replies;
    const char* message;
};

class ProxyRefusal : public Proxy, public testing::WithParamInterface<Refusal> {};

TEST_P(ProxyRefusal, ShowsItsMessageAndClosesTheSocket) {
    for (const Bytes& bytes : GetParam().replies)
        reply(bytes);
    ASSERT_EQ(t.dialogs.shown.size(), 1U);
    EXPECT_EQ(t.dialogs.shown[0].first, GetParam().message);
    EXPECT_EQ(t.dialogs.shown[0].second, "Quillon");
    EXPECT_TRUE(t.socket.isClosed());
    EXPECT_FALSE(t.client->net.GameDataMode);
    EXPECT_FALSE(t.terminated());
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ProxyRefusal,
    testing::Values(Refusal{{{5, 255}}, "请求代理失败！"}, Refusal{{{4, 0}}, "请求代理失败！"},
                    Refusal{{{5, 2}, {1, 1}}, "代理服务器用户验证失败！"},
                    Refusal{{{5, 2}, {5, 0}}, "代理服务器用户验证失败！"},
                    Refusal{{{5, 0}, {5, 5, 0, 1}}, "通过代理连接主站失败！"},
                    Refusal{{{5, 2}, {1, 0}, {4, 0}}, "通过代理连接主站失败！"}),
    [](const auto& info) {
        // The replies in turn, e.g. "5_2_then_1_1".
        std::string name;
        // Joins the bytes of each reply with '_' and the replies with "_then_".
        for (const Bytes& bytes : info.param.replies) {
            std::string reply;
            for (const auto byte : bytes)
                reply += (reply.empty() ? "" : "_") + std::to_string(byte);
            name += (name.empty() ? "" : "_then_") + reply;
        }
        return name;
    });

TEST_F(Proxy, ReplyBufferOverflowEndsTheClient) {
    request();
    reply({5, 2});
    request();
    reply(Bytes(1, 9)); // one byte: not judged yet
    EXPECT_FALSE(t.terminated());
    // No read happens in the Idle stage, so every byte delivered stays in the reply buffer.
    t.client->proxy.stage = ProxyStage::Idle; // a stage that reads nothing keeps filling
    // kReplyBufferSize bytes on top of the one byte already held overflow the buffer, and the
    // client ends.
    reply(Bytes(ProxyState::kReplyBufferSize, 0));
    EXPECT_TRUE(t.terminated());
}

class ProxyWithoutCredentials : public Proxy {
protected:
    ProxyWithoutCredentials() : Proxy("", "", "game.example") {}
};

TEST_F(ProxyWithoutCredentials, SendsEmptyCredentialsAndTheHostName) {
    request();
    reply({5, 2});
    // Empty credentials are still sent, as zero lengths for both the user and the password.
    EXPECT_EQ(request(), (Bytes{1, 0, 0}));
    reply({1, 0});
    // A host name is sent with address type 3, its length (12) and its characters, followed by the
    // port.
    Bytes expected{5, 1, 0, 3, 12};
    for (char c : std::string("game.example"))
        expected.push_back(static_cast<std::uint8_t>(c));
    expected.insert(expected.end(), {19, 136});
    EXPECT_EQ(request(), expected);
}

TEST(ProxyConnection, UnreachableProxyGivesUpWithAMessage) {
    // The user and password fields are empty. The proxy refuses connections, and the client shows
    // its message no earlier than 15000 ms.
    TestClient t("u$p$1.2.3.4$5000$room$5$127.0.0.1$1080$$$0$$$0$0$");
    t.socket.acceptConnections = false;
    t.start();
    ASSERT_EQ(t.dialogs.shown.size(), 1U);
    EXPECT_EQ(t.dialogs.shown[0].first, "无法连接代理服务器！");
    EXPECT_GE(t.loop.now(), 15000);
}

} // namespace
} // namespace quillon::test
