/*
 * Serves the log entries to the list, one row each, with a cache of display texts that runs
 * parallel to the entries. New entries or a new locale empty that cache, and data fills it as rows
 * are asked for. While ticking, one timer fires when the soonest relative time is due; the
 * outdated texts are then redone, the changed rows announced and the timer set again.
 */
#include "ui/settings/log/ChangeLogListModel.h"

#include "core/i18n/DateTimeText.h"
#include "core/i18n/RelativeTime.h"
#include "platform/Clock.h"
#include "platform/DisplayName.h"

#include <algorithm>

namespace kestrune {

ChangeLogListModel::ChangeLogListModel(Clock &clock, QObject *parent)
    : QAbstractListModel(parent)
    , m_clock(clock)
    , m_timer(clock.createTimer())
{
    connect(m_timer.get(), &Timer::timeout, this, [this] {
        refreshRelativeTimes();
        schedule();
    });
}

ChangeLogListModel::~ChangeLogListModel() = default;

namespace {

// Times in UTC: the distances below come out the same, and local times
// would be converted on every comparison, a thousand entries at a time.
QDateTime utc(qint64 msecsSinceEpoch)
{
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::UTC);
}

} // namespace

void ChangeLogListModel::setEntries(QList<ChangeLogEntry> entries)
{
    beginResetModel();
    m_entries = std::move(entries);
    // Done before the reset ends, since views may read rows from then on and the cache must
    // already have one element per entry.
    resetTexts();
    endResetModel();
    schedule();
}

void ChangeLogListModel::resetTexts()
{
    m_texts.assign(size_t(m_entries.size()), Texts{});
    for (qsizetype row = 0; row < m_entries.size(); ++row)
        m_texts[size_t(row)].when = m_entries.at(row).timestamp.toMSecsSinceEpoch();
}

void ChangeLogListModel::setTextLocale(const QLocale &locale)
{
    m_locale = locale;
    resetTexts();
    if (!m_entries.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_entries.size()) - 1));
}

void ChangeLogListModel::setTicking(bool ticking)
{
    m_ticking = ticking;
    // Time went on while the list was hidden.
    if (ticking)
        refreshRelativeTimes();
    schedule();
}

// Reports the timer, not the request: with no entries this is false even after setTicking(true).
bool ChangeLogListModel::isTicking() const
{
    return m_timer->isActive();
}

int ChangeLogListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant ChangeLogListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
        return message(row);
    case Qt::AccessibleTextRole:
        return message(row) + QStringLiteral(", ") + relative(row) + QStringLiteral(", ") + dateTime(row);
    case KindRole:
        return int(m_entries.at(row).type);
    case RelativeTimeRole:
        return relative(row);
    case DateTimeRole:
        return dateTime(row);
    default:
        return {};
    }
}

const QString &ChangeLogListModel::message(int row) const
{
    Texts &t = m_texts[size_t(row)];
    if (!t.message)
        t.message = displayText(m_entries.at(row).message);
    return *t.message;
}

const QString &ChangeLogListModel::dateTime(int row) const
{
    Texts &t = m_texts[size_t(row)];
    if (!t.dateTime)
        t.dateTime = shortDateTimeText(m_entries.at(row).timestamp.toLocalTime(), m_locale);
    return *t.dateTime;
}

const QString &ChangeLogListModel::relative(int row) const
{
    Texts &t = m_texts[size_t(row)];
    const qint64 now = m_clock.now().toMSecsSinceEpoch();
    // The cached text holds until relativeUntil. With now at 1000000 and a delay of 20000 ms, it
    // is reused up to 1019999 and worked out again from 1020000.
    if (!t.relative || now >= t.relativeUntil) {
        t.relative = relativeTimeText(utc(t.when), utc(now), m_locale);
        t.relativeUntil = now + relativeTimeRefreshDelay(utc(t.when), utc(now)).count();
    }
    return *t.relative;
}

void ChangeLogListModel::refreshRelativeTimes()
{
    // Only texts already worked out can be stale; the others are made fresh
    // when first asked for.
    const qint64 now = m_clock.now().toMSecsSinceEpoch();
    int first = -1;
    // Announces the run of changed rows that ends before end, if one is open. When rows 2, 3 and 5
    // change, the calls at rows 4 and 6 send 2 to 3 and then 5 alone.
    const auto flush = [&](int end) {
        if (first >= 0)
            Q_EMIT dataChanged(index(first), index(end - 1), {RelativeTimeRole, Qt::AccessibleTextRole});
        first = -1;
    };
    for (int row = 0; row < int(m_texts.size()); ++row) {
        const Texts &t = m_texts[size_t(row)];
        const bool stale = t.relative && now >= t.relativeUntil;
        if (stale) {
            // A copy is needed: relative(row) overwrites the cached text that t refers to.
            const QString before = *t.relative;
            if (relative(row) != before) {
                if (first < 0)
                    first = row;
                continue;
            }
        }
        flush(row);
    }
    // Closes a run that reaches the last row.
    flush(int(m_texts.size()));
}

void ChangeLogListModel::schedule()
{
    if (!m_ticking || m_entries.isEmpty()) {
        m_timer->stop();
        return;
    }
    const QDateTime now = utc(m_clock.now().toMSecsSinceEpoch());
    std::chrono::milliseconds soonest = std::chrono::milliseconds::max();
    // Rows whose texts were not asked for count too, so the timer may fire with nothing to redo.
    // The list is not empty here, so soonest ends up as a real delay.
    for (const Texts &t : m_texts)
        soonest = std::min(soonest, relativeTimeRefreshDelay(utc(t.when), now));
    m_timer->start(soonest, false);
}

} // namespace kestrune
