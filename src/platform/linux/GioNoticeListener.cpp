#include "platform/linux/GioNoticeListener.h"

#include "platform/linux/GioHandles.h"

#include <glib-unix.h>

namespace kestrune {

GioNoticeListener::GioNoticeListener(std::function<bool()> onQuiet, int wakeFd)
    : m_onQuiet(std::move(onQuiet))
    , m_wakeFd(wakeFd)
    , m_context(g_main_context_new())
{
    m_thread = std::thread([this] { run(); });
    // GIO's monitor is armed before the first read.
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_ready; });
}

GioNoticeListener::~GioNoticeListener()
{
    stop();
    g_main_context_unref(m_context);
}

void GioNoticeListener::stop()
{
    if (!m_thread.joinable())
        return;
    m_stopping = true;
    g_main_context_wakeup(m_context);
    m_thread.join();
}

quint64 GioNoticeListener::count()
{
    std::lock_guard lock(m_mutex);
    return m_count;
}

bool GioNoticeListener::waitBeyond(quint64 seen, std::chrono::steady_clock::time_point deadline)
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_until(lock, deadline, [&] { return m_count > seen; });
}

void GioNoticeListener::run()
{
    g_main_context_push_thread_default(m_context);
    gio::ObjectPtr<GAppInfoMonitor> monitor(g_app_info_monitor_get());
    const auto onChanged = +[](GAppInfoMonitor *, gpointer self) { static_cast<GioNoticeListener *>(self)->noticed(); };
    const gulong handler = g_signal_connect(monitor.get(), "changed", G_CALLBACK(onChanged), this);
    {
        std::lock_guard lock(m_mutex);
        m_ready = true;
    }
    m_changed.notify_all();

    gio::SourcePtr wake;
    while (!m_stopping) {
        if (m_wakeFd >= 0 && !wake) {
            wake.reset(g_unix_fd_source_new(m_wakeFd, G_IO_IN));
            const GUnixFDSourceFunc onReadable = [](gint, GIOCondition, gpointer self) -> gboolean {
                static_cast<GioNoticeListener *>(self)->m_woken = true;
                return G_SOURCE_CONTINUE;
            };
            g_source_set_callback(wake.get(), G_SOURCE_FUNC(onReadable), this, nullptr);
            g_source_attach(wake.get(), m_context);
        }
        const quint64 before = count();
        m_woken = false;
        g_main_context_iteration(m_context, TRUE);
        if (m_stopping || (count() == before && !m_woken))
            continue;
        // Readable until onQuiet drains it.
        wake.reset();
        while (!m_stopping && noticeWithinGap()) {}
        while (!m_stopping && m_onQuiet && !m_onQuiet())
            noticeWithinGap();
    }
    wake.reset();

    g_signal_handler_disconnect(monitor.get(), handler);
    monitor.reset();
    while (g_main_context_iteration(m_context, FALSE)) {}
    g_main_context_pop_thread_default(m_context);
}

bool GioNoticeListener::noticeWithinGap()
{
    const quint64 before = count();
    const guint gapMs = guint(kFollowingNotice.count());
    // Taken before the timeout is made, so that it is due when it fires.
    const gint64 until = g_get_monotonic_time() + gint64(gapMs) * 1000;
    gio::SourcePtr timeout(g_timeout_source_new(gapMs));
    // The callback does nothing; the source is there to end a blocking iteration after 2 ms, when
    // until (2000 microseconds on) has passed.
    g_source_set_callback(
        timeout.get(), [](gpointer) -> gboolean { return G_SOURCE_REMOVE; }, nullptr, nullptr);
    g_source_attach(timeout.get(), m_context);
    while (count() == before && !m_stopping && g_get_monotonic_time() < until)
        g_main_context_iteration(m_context, TRUE);
    return count() != before;
}

void GioNoticeListener::noticed()
{
    {
        std::lock_guard lock(m_mutex);
        ++m_count;
    }
    m_changed.notify_all();
}

} // namespace kestrune
