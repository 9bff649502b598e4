#pragma once

#include "platform/FileStamp.h"
#include "platform/SettingsStore.h"

#include <QMap>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace kestrune {

class Console;

// The real preferences: an INI file, by default
// $XDG_CONFIG_HOME/kestrune/kestrune.conf. Synced after every write, or
// once at the end of a transaction.
//
// Nothing the user had is lost to a fault of the file:
// - a write that does not reach the disk is said on the console (once, until
//   a write succeeds again); the value stays in memory and the next write
//   saves it too;
// - a file that exists but cannot be read (not a regular file, no read
//   permission) or does not parse at all is never written over and, when it
//   is not a regular file, never opened (a FIFO would block). It reads as
//   empty, as on a first launch, and before the first write it is moved
//   aside, next to where it was, as "kestrune.conf.unreadable-<UTC time>",
//   and the console says where;
// - a file in which only some lines do not parse (a line typed in by hand)
//   is used for every key Qt reads of it, and the console names the lines
//   left out. Before the first write a copy of it is kept as
//   "kestrune.conf.damaged-<UTC time>"; the write puts back every key read,
//   without those lines.
class IniSettingsStore final : public SettingsStore
{
    Q_OBJECT

public:
    // The default location under the user's configuration folder.
    explicit IniSettingsStore(QObject *parent = nullptr);
    // A given file, for tests and tools.
    explicit IniSettingsStore(const QString &filePath, QObject *parent = nullptr);
    // The console hears of faults of the file; without one they go unsaid.
    IniSettingsStore(const QString &filePath, Console *console, QObject *parent = nullptr);
    ~IniSettingsStore() override;

    QVariant value(const QString &key) const override;
    bool contains(const QString &key) const override;
    // The text after "key=" in the file, as it stands there (for keys of
    // letters, digits and underscores in the general section).
    QVariant storedForm(const QString &key) const override;
    QString filePath() const { return m_path; }

    static QString defaultFilePath();

protected:
    void writeValue(const QString &key, const QVariant &value) override;
    void removeValue(const QString &key) override;
    void beginTransaction() override;
    void endTransaction() override;

private:
    // Looks at the file again when it changed on disk since the last look;
    // true when it may be read and written.
    bool fileUsable() const;
    // The stamp of a file that changed since the one before, after making
    // sure QSettings will read it again.
    static FileStamp makeQtReadAgain(const QByteArray &path, const FileStamp &now, const FileStamp &before);
    void renew() const;
    bool moveAside();
    // For a file that parses but for some lines: reads the rest (from a
    // copy without them) and says which were left out. False when nothing
    // is left to read.
    bool readWithoutFaultyLines() const;
    // Keeps a copy of such a file as it was, once, and replaces it with
    // what was read of it and written since.
    bool saveCleaned();
    // Adds the change (nothing removes the key) to what waits in memory,
    // and saves it all unless a transaction holds it back.
    void write(const QString &key, const std::optional<QVariant> &value);
    // Stores what waits in memory in one rewrite of the file.
    void save();
    void reportWrite(bool ok);

    QString m_path;
    Console *m_console = nullptr;
    mutable std::unique_ptr<QSettings> m_settings;
    // The stat() signature the file had when it was last looked at.
    mutable std::optional<FileStamp> m_seenStamp;
    // Why the file is not to be touched; empty when it may be.
    mutable QString m_unusable;
    // While the file has lines Qt cannot read: where m_settings reads the
    // rest from, until the first write replaces the file with it.
    mutable std::unique_ptr<QTemporaryDir> m_cleaned;
    mutable bool m_damagedCopyKept = false;
    // Writes not saved yet: held back by a transaction, or made while the
    // file could not be moved aside; nothing stands for a removal. Reads see
    // them first.
    QMap<QString, std::optional<QVariant>> m_waiting;
    int m_transactionDepth = 0;
    bool m_failing = false;
};

} // namespace kestrune
