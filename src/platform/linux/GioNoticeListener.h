#pragma once

#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

typedef struct _GMainContext GMainContext;

namespace kestrune {

// GIO's notices that the desktop entries or their associations changed,
// taken on a thread of their own whose context nothing else runs on: a read
// never has to run a main loop for them, and nobody else's work runs while
// one waits.
//
// When the notices of a change have stopped coming (GIO handles the folders
// of one change in one pass of its worker), the thread runs onQuiet, which
// may read GIO again there and then. onQuiet returns false when it could not
// run yet; it is run again shortly, the notices still taken meanwhile.
//
// GIO stops watching a folder at its first change until it is looked up
// again, so its notices do not tell of every change: onQuiet also runs
// once wakeFd is readable, which onQuiet is to drain. It is not heard
// again until onQuiet has run.
class GioNoticeListener
{
public:
    explicit GioNoticeListener(std::function<bool()> onQuiet, int wakeFd = -1);
    ~GioNoticeListener();
    GioNoticeListener(const GioNoticeListener &) = delete;
    GioNoticeListener &operator=(const GioNoticeListener &) = delete;

    // Ends the thread once onQuiet returns, if it runs; the listener stays
    // usable to onQuiet until then.
    void stop();

    // How many notices GIO has sent since the start.
    quint64 count();

    // True when a notice beyond the first `seen` came before the deadline.
    bool waitBeyond(quint64 seen, std::chrono::steady_clock::time_point deadline);

    // The gap after a notice within which the next one of the same change
    // comes, when GIO does not merge them.
    static constexpr std::chrono::milliseconds kFollowingNotice{2};

private:
    void run();
    bool noticeWithinGap();
    void noticed();

    std::function<bool()> m_onQuiet;
    int m_wakeFd = -1;
    bool m_woken = false;
    GMainContext *m_context = nullptr;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    quint64 m_count = 0;
    bool m_ready = false;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

} // namespace kestrune
