#include "net/connection.h"
#include "support/test_client.h"

#include <gtest/gtest.h>

namespace quillon::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The replies of a proxy that lets the client through, one per stage, and what the player is
// told when that stage fails.
struct Stage {
    Bytes reply;
    const char* failure;
};
const std::vector<Stage> kStages{
    {{5, 2}, "请求代理失败！"},
    {{1, 0}, "代理服务器用户验证失败！"},
    {{5, 0, 0, 1, 127, 0, 0, 1, 0x04, 0x38}, "通过代理连接主站失败！"},
};

enum class Ending { Closed, Stalled };

// Every stage of the handshake, its reply cut after every byte, then the proxy either closes
// the connection or says nothing more: the stage's message comes at once or by its deadline,
// the socket is closed and no game data mode or pump is left behind.
TEST(ProxyDeadlines, EveryStageClosedOrStalledAtEveryByteEndsInItsMessage) {
    for (std::size_t stage = 0; stage < kStages.size(); ++stage) {
        for (std::size_t cut = 0; cut < kStages[stage].reply.size(); ++cut) {
            for (const Ending ending : {Ending::Closed, Ending::Stalled}) {
                SCOPED_TRACE(testing::Message()
                             << "stage " << stage << ", " << cut << " bytes, "
                             << (ending == Ending::Closed ? "closed" : "stalled"));
                TestClient t("u$p$192.168.1.20$5000$room$5$127.0.0.1$1080$bob$secret$0$$$0$0$");
                t.start();
                for (std::size_t done = 0; done < stage; ++done)
                    t.socket.deliver(kStages[done].reply);
                const Bytes& reply = kStages[stage].reply;
                t.socket.deliver(std::span(reply).first(cut));
                const std::int64_t start = t.loop.monotonicMs();
                if (ending == Ending::Closed)
                    t.socket.dropByPeer();
                else
                    t.loop.advance(kProxyStageDeadlineMs - 100);
                if (ending == Ending::Stalled) {
                    EXPECT_TRUE(t.dialogs.shown.empty()) << "not before the deadline";
                    t.loop.advance(200);
                }
                ASSERT_EQ(t.dialogs.shown.size(), 1U);
                EXPECT_EQ(t.dialogs.shown[0].first, kStages[stage].failure);
                EXPECT_LE(t.loop.monotonicMs() - start, kProxyStageDeadlineMs + 100);
                EXPECT_TRUE(t.socket.isClosed());
                EXPECT_FALSE(t.client->net.GameDataMode);
                EXPECT_FALSE(t.client->TimerBong->enabled());
                t.loop.advance(3 * kProxyStageDeadlineMs);
                EXPECT_EQ(t.dialogs.shown.size(), 1U) << "one message per failure";
                EXPECT_FALSE(t.terminated());
            }
        }
    }
}

TEST(ProxyDeadlines, ASlowButWholeHandshakeIsNotCutShort) {
    TestClient t("u$p$192.168.1.20$5000$room$5$127.0.0.1$1080$bob$secret$0$$$0$0$");
    t.start();
    for (const Stage& stage : kStages) {
        t.loop.advance(kProxyStageDeadlineMs - 500);
        t.socket.deliver(stage.reply);
    }
    t.loop.advance(kProxyStageDeadlineMs);
    EXPECT_TRUE(t.dialogs.shown.empty());
    EXPECT_TRUE(t.client->net.GameDataMode);
    EXPECT_TRUE(t.socket.isConnected());
}

} // namespace
} // namespace quillon::test
