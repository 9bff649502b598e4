#pragma once

// Include only from files that may see <gio/gio.h>.

#include "platform/FileStamp.h"
#include "platform/linux/GioHandles.h"

#include <gio/gdesktopappinfo.h>

#include <QByteArray>
#include <QList>

namespace kestrune {

// A file whose state an answer rests on, as it was when the answer was read.
struct FileStake
{
    QByteArray path;
    FileStamp stamp;

    bool holds() const { return FileStamp::of(path) == stamp; }
};

// A desktop entry as a fresh GIO lookup of its ID finds it, and the files
// that answer rests on: the entry in every applications folder that holds
// one of that ID (one in an earlier folder that GIO cannot run yet would
// take the place of the one it runs) and the programs each runs or would
// run. GIO passes over an entry whose program is not on PATH or cannot be
// run, so a program removed, made unrunnable or put in place changes the
// answer with no association file touched.
struct EntryLookup
{
    gio::ObjectPtr<GDesktopAppInfo> info;
    QList<FileStake> stakes;

    // applicationsFolders: the folders of the desktop entries, in order.
    static EntryLookup of(const QByteArray &id, const QList<QByteArray> &applicationsFolders);
};

// GIO keeps its own copy of each association file, and learns of a change
// only through a watch on the file's folder: a file that is a link changes
// where no watch of GIO's reaches, and GIO's copy stays as it was. So the
// defaults named are read from the files themselves, and GIO says only
// which of the entries named it can run (EntryLookup), and which of the
// associations stands in when it can run none: this lookup, which rests on
// GIO's own copy of the files.
struct AssociationLookup
{
    gio::ObjectPtr<GAppInfo> app;
    QList<FileStake> stakes;

    static AssociationLookup of(const QByteArray &mimeType, const QList<QByteArray> &applicationsFolders);
};

} // namespace kestrune
