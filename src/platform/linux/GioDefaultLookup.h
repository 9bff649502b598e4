#pragma once

// Include only from files that may see <gio/gio.h>.

#include "platform/FileStamp.h"
#include "platform/linux/GioHandles.h"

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

// The default application for a MIME type as a fresh GIO lookup finds it,
// and the files that answer rests on.
//
// GIO keeps its own copy of each association file, and learns of a change
// only through a watch on the file's folder: a file that is a link changes
// where no watch of GIO's reaches, and GIO's copy stays as it was. So the
// defaults named are read here from the files themselves; GIO says which of
// the entries named it can run, and which of the associations stands in
// when it can run none.
struct DefaultLookup
{
    gio::ObjectPtr<GAppInfo> app;
    // The entries tried up to the one found (each in every applications
    // folder that holds one of that ID) and the programs each runs or would
    // run: GIO passes over an entry whose program is not on PATH or cannot
    // be run, so a program removed, made unrunnable or put in place changes
    // the answer with no association file touched.
    QList<FileStake> stakes;
    // No default named could be run: the answer is GIO's association (or
    // none), which rests on GIO's own copy of the files.
    bool fromAssociations = true;

    // associationFiles holds GIO's association files folder by folder, in
    // GIO's order (the config folders, then the applications folders);
    // applicationsFolders the folders of the desktop entries, in order.
    static DefaultLookup of(const QByteArray &mimeType, const QList<QList<QByteArray>> &associationFiles,
                            const QList<QByteArray> &applicationsFolders);
};

} // namespace kestrune
