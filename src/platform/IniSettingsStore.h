#pragma once

#include "platform/FileStamp.h"
#include "platform/SettingsStore.h"

#include <QMap>
#include <QVariant>

#include <optional>

namespace kestrune {

class Console;

// The real preferences: an INI file, by default
// $XDG_CONFIG_HOME/kestrune/kestrune.conf, read once into memory and read
// again only when it changed on disk. Saved after every write, or once at
// the end of a transaction, in one atomic rewrite.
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
    // Reads the file again when it changed on disk since it was last read
    // or written; true when it may be read and written.
    bool fileUsable() const;
    bool moveAside();
    // For a file that parses but for some lines: reads the rest (from a
    // copy without them) and says which were left out. False when nothing
    // is left to read.
    bool readWithoutFaultyLines() const;
    // Keeps a copy of a file with faulty lines as it was, once, before it
    // is first written.
    bool keepDamagedCopy();
    // Adds the change (nothing removes the key) to what waits in memory,
    // and saves it all unless a transaction holds it back.
    void write(const QString &key, const std::optional<QVariant> &value);
    // Stores every value in one rewrite of the file.
    void save();
    // The file's text for the values, by Qt's writer where ours does not
    // know a value.
    std::optional<QByteArray> fileText() const;
    void reportWrite(bool ok);

    QString m_path;
    Console *m_console = nullptr;
    // What the file held when last read, with every write since.
    mutable QMap<QString, QVariant> m_values;
    // The stat() signature the file had when it was last read or written;
    // nothing before the first look.
    mutable std::optional<FileStamp> m_seenStamp;
    // Why the file is not to be touched; empty when it may be.
    mutable QString m_unusable;
    // The file has lines Qt cannot read: a copy is kept before it is first
    // written.
    mutable bool m_damaged = false;
    // Writes not saved yet: held back by a transaction, or made while the
    // file could not be written; nothing stands for a removal. They stay
    // over what a new reading of the file brings.
    QMap<QString, std::optional<QVariant>> m_waiting;
    int m_transactionDepth = 0;
    bool m_failing = false;
};

} // namespace kestrune
