#include "platform/linux/GioNoticeListener.h"

#include "EventLoopWait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

using namespace kestrune;
using namespace std::chrono_literals;

namespace {

class GioNoticeListenerTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK), 0); }
    void TearDown() override
    {
        ::close(m_pipe[0]);
        ::close(m_pipe[1]);
    }

    bool poke() { return ::write(m_pipe[1], "x", 1) == 1; }
    void drain()
    {
        char buffer[16];
        while (::read(m_pipe[0], buffer, sizeof buffer) > 0) {}
    }

    int m_pipe[2] = {-1, -1};
};

// The thread reads again when the descriptor it is given turns readable,
// once each time, with no notice of GIO's.
TEST_F(GioNoticeListenerTest, ReadsAgainEachTimeTheWakeDescriptorTurnsReadable)
{
    std::atomic<int> reads{0};
    GioNoticeListener listener(
        [&] {
            drain();
            ++reads;
            return true;
        },
        m_pipe[0]);
    for (int poked = 1; poked <= 3; ++poked) {
        ASSERT_TRUE(poke());
        EXPECT_TRUE(test::waitUntil([&] { return reads.load() >= poked; }, 2000, 2)) << poked;
        std::this_thread::sleep_for(20ms);
        EXPECT_EQ(reads.load(), poked) << "read again with nothing new";
    }
}

// Its owner ends it while a read runs, and the read still uses it: the
// listener went before the read was over.
TEST_F(GioNoticeListenerTest, StopLetsARunningReadFinishWithTheListener)
{
    std::unique_ptr<GioNoticeListener> listener;
    std::atomic<bool> entered{false};
    std::atomic<bool> finished{false};
    listener = std::make_unique<GioNoticeListener>(
        [&] {
            entered = true;
            std::this_thread::sleep_for(50ms);
            listener->count();
            drain();
            finished = true;
            return true;
        },
        m_pipe[0]);
    ASSERT_TRUE(poke());
    ASSERT_TRUE(test::waitUntil([&] { return entered.load(); }, 2000, 1));
    listener->stop();
    EXPECT_TRUE(finished.load());
    listener.reset();
}

} // namespace
