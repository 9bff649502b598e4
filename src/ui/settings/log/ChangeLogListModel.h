#pragma once

#include "core/handlers/ChangeLog.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace kestrune {

class Clock;
class Timer;

// The entries the Log tab shows, one row each, with the texts a row draws:
// the message as it is shown (cleaned of control characters), how long ago
// the change was and its date and time in the system locale. The texts are
// worked out when first asked for, so only the rows that are laid out cost
// anything; while ticking, the relative times are kept current by one timer
// set for the moment the next of them changes.
class ChangeLogListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        KindRole = Qt::UserRole + 1, // ChangeLogType, as an int
        RelativeTimeRole,            // "3 minutes ago"
        DateTimeRole,                // the date and time in the short format
    };

    explicit ChangeLogListModel(Clock &clock, QObject *parent = nullptr);
    ~ChangeLogListModel() override;

    void setEntries(QList<ChangeLogEntry> entries);
    const ChangeLogEntry &entry(int row) const { return m_entries.at(row); }

    // The locale of the relative and absolute times; the system's unless a
    // test says otherwise.
    void setTextLocale(const QLocale &locale);

    // Whether the relative times follow the clock (while the list is shown).
    void setTicking(bool ticking);
    bool isTicking() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    struct Texts
    {
        qint64 when = 0; // the entry's time, in ms since the epoch
        std::optional<QString> message;
        std::optional<QString> dateTime;
        std::optional<QString> relative;
        qint64 relativeUntil = 0; // when it next changes, in ms since the epoch
    };

    const QString &message(int row) const;
    const QString &dateTime(int row) const;
    const QString &relative(int row) const;
    void resetTexts();
    void refreshRelativeTimes();
    void schedule();

    Clock &m_clock;
    std::unique_ptr<Timer> m_timer;
    QLocale m_locale = QLocale::system();
    QList<ChangeLogEntry> m_entries;
    mutable std::vector<Texts> m_texts;
    bool m_ticking = false;
};

} // namespace kestrune
