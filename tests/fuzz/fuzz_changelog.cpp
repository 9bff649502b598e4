// Feeds arbitrary bytes to the change log as the settings file holds it: it
// must never crash, hang or touch memory it does not own, must read the same
// bytes the same way, and must always read back what it wrote itself after
// them (the log it read, one entry more).
#include "core/handlers/ChangeLog.h"
#include "platform/Clock.h"
#include "platform/Console.h"

#include "FakeSettingsStore.h"

#include <QDateTime>

#include <cstdint>
#include <cstdlib>

namespace {

class FixedClock final : public kestrune::Clock
{
public:
    QDateTime now() const override { return QDateTime::fromMSecsSinceEpoch(1773482405123LL, Qt::UTC); }
    std::unique_ptr<kestrune::Timer> createTimer() override { return nullptr; }
    void callLater(std::chrono::milliseconds, QObject *, std::function<void()>) override {}
};

class SilentConsole final : public kestrune::Console
{
public:
    void printLine(const QString &) override {}
};

bool same(const QList<kestrune::ChangeLogEntry> &a, const QList<kestrune::ChangeLogEntry> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].id != b[i].id || a[i].type != b[i].type || a[i].message != b[i].message
            || a[i].timestamp != b[i].timestamp)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using kestrune::LogManager;
    kestrune::test::FakeSettingsStore settings;
    settings.preset(LogManager::logsKey(),
                    QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    SilentConsole console;
    FixedClock clock;
    LogManager log(settings, console, clock);

    const QList<kestrune::ChangeLogEntry> first = log.getAllLogs();
    if (!same(first, log.getAllLogs()) || first.size() > LogManager::kMaxLogs)
        std::abort();
    for (const kestrune::ChangeLogEntry &entry : first) {
        if (!entry.timestamp.isValid() || entry.description().isEmpty())
            std::abort();
    }

    log.logBrowserChange(QStringLiteral("Old"), QStringLiteral("New"));
    const QList<kestrune::ChangeLogEntry> after = log.getAllLogs();
    if (after.size() != std::min<qsizetype>(first.size() + 1, LogManager::kMaxLogs))
        std::abort();
    return 0;
}
