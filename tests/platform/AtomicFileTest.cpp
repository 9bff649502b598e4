// The one way files are replaced: whole or not at all, through links, with
// the old file's mode, and devices written to only when asked.

#include "platform/AtomicFile.h"

#include "FileSizeLimit.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <iostream>
#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace kestrune;
using namespace kestrune::test;

namespace {

// Follows links and returns the whole st_mode, file type bits included, so callers mask with 07777
// for the permissions alone. A failed stat gives 0, which S_ISREG does not take for a regular
// file.
mode_t modeOf(const QString &path)
{
    struct stat st
    {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

// The umask can be read this way only by setting one, so it is cleared and put straight back. It
// belongs to the whole process: a file another thread made in between would get its full mode.
mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Hidden lists temporary files whose names begin with a dot, and System lists pipes, devices and
// broken links. Sorting by name lets two listings be compared directly.
QStringList namesIn(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

const QByteArray kNew = "the new text";
// 46 bytes against the 12 of kNew: writing over the old file without truncating it would leave a
// tail that the comparison catches.
const QByteArray kOld = "an older, longer text that must go entirely\n\n\n";

TEST(AtomicFile, TheFileIsReplacedWholeWithItsModeAndLinksStay)
{
    struct Case
    {
        const char *what;
        std::optional<mode_t> oldMode; // none: no file there before
        bool throughLink;
        mode_t expectedMode;
    };
    // A new file gets what an ordinary creation gives: with a umask of 022, 0666 becomes 0644. The
    // other modes differ from that, so there a match means the old file's mode was carried over.
    const Case cases[] = {
        {"a new file", std::nullopt, false, 0666 & ~currentUmask()},
        {"a longer file", 0600, false, 0600},
        {"setgid and sticky bits, which Qt alone drops", 02641 | S_ISVTX, false, 02641 | S_ISVTX},
        {"a link", 0604, true, 0604},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString target = dir.filePath(QStringLiteral("file.txt"));
        QString path = target;
        if (c.oldMode) {
            ASSERT_TRUE(writeFile(target, kOld));
            // Set by chmod after the file exists, since a mode given at creation would be cut by
            // the umask.
            ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), *c.oldMode), 0);
        }
        if (c.throughLink) {
            path = dir.filePath(QStringLiteral("link.txt"));
            ASSERT_TRUE(QFile::link(target, path));
        }
        // Taken after the link is made, so the link itself belongs to what must still be there
        // afterwards.
        const QStringList before = namesIn(dir.path());

        const auto failure = writeFileAtomically(path, kNew);
        // The result holds the reason of a failure and is empty on success.
        ASSERT_FALSE(failure) << failure->toStdString();
        EXPECT_EQ(fileContents(target), kNew);
        EXPECT_TRUE(S_ISREG(modeOf(target)));
        // 07777 cuts off the file type but keeps the setuid, setgid and sticky bits, so the 03641
        // case is compared in full.
        EXPECT_EQ(modeOf(target) & 07777, c.expectedMode);
        if (c.throughLink) {
            EXPECT_TRUE(QFileInfo(path).isSymLink()) << "the link became a file";
            EXPECT_EQ(QFileInfo(path).symLinkTarget(), target);
        }
        // For a new file the earlier listing was empty, so the one expected name is spelled out;
        // otherwise the listing must not have changed at all.
        EXPECT_EQ(namesIn(dir.path()), c.oldMode ? before : QStringList{QStringLiteral("file.txt")})
            << "nothing left beside it";
    }
}

TEST(AtomicFile, AFailureSaysWhyAndLeavesEverythingAsItWas)
{
    struct Case
    {
        const char *what;
        const char *name;
        bool limitSize;
        QString reason; // in the system's words
        // Root may create files in a folder without write permission, so this case could not fail
        // as expected and is skipped for an effective user id of 0.
        bool rootPasses = false;
    };
    const Case cases[] = {
        // A buffered write passes a short write over and renames the
        // truncated file into place.
        {"a disk that takes only part of it", "existing.txt", true, qt_error_string(EFBIG)},
        {"a folder that does not exist", "missing/file.txt", false, qt_error_string(ENOENT)},
        {"a read-only folder", "locked/file.txt", false, qt_error_string(EACCES), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.rootPasses && ::geteuid() == 0) {
            std::cout << "not checked as root: " << c.what << std::endl;
            continue;
        }
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("existing.txt")), kOld));
        // Made for each case, not just the one that writes into it, so the listing and the checks
        // below are the same for all. Read and execute let the owner list and enter it but not
        // create anything in it.
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("locked")));
        ASSERT_TRUE(QFile::setPermissions(dir.filePath(QStringLiteral("locked")),
                                          QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const QStringList before = namesIn(dir.path());

        // Declared outside the block so that it outlives the size limit, which is gone before the
        // checks run.
        std::optional<QString> failure;
        {
            std::optional<FileSizeLimit> limit;
            if (c.limitSize) {
                limit.emplace(4);
                ASSERT_TRUE(limit->ok());
            }
            // The text begins with the old content, so a file cut short or half replaced is told
            // apart only by comparing it whole with kOld, as done below.
            failure = writeFileAtomically(dir.filePath(QString::fromLatin1(c.name)), kOld + kNew);
        }
        ASSERT_TRUE(failure.has_value());
        // The reason is exactly the system's message, with no path or prefix added.
        EXPECT_EQ(*failure, c.reason);
        EXPECT_EQ(fileContents(dir.filePath(QStringLiteral("existing.txt"))), kOld) << "the old file is untouched";
        EXPECT_EQ(namesIn(dir.path()), before) << "no temporary file left behind";
        EXPECT_TRUE(namesIn(dir.filePath(QStringLiteral("locked"))).isEmpty());
        ASSERT_TRUE(QFile::setPermissions(dir.filePath(QStringLiteral("locked")),
                                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
}

// A pipe stands for any special file: it can be made without root and read
// back. A device that is always full shows the reason of a failed write.
TEST(AtomicFile, ADeviceOrAPipeIsWrittenToOnlyWhenAsked)
{
    struct Case
    {
        const char *what;
        SpecialFileAtPath special;
        bool fullDevice;
        // Whether the path still names something other than a regular file after the call.
        bool staysSpecial;
        std::optional<QString> failure;
    };
    const Case cases[] = {
        {"a pipe written to", SpecialFileAtPath::WrittenTo, false, true, std::nullopt},
        {"a pipe replaced", SpecialFileAtPath::Replaced, false, false, std::nullopt},
        {"a full device written to", SpecialFileAtPath::WrittenTo, true, true, qt_error_string(ENOSPC)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("special"));
        const QByteArray native = QFile::encodeName(path);
        int reader = -1;
        if (c.fullDevice) {
            // On Linux, character device 1, 7 is the one behind /dev/full, where each write fails
            // with ENOSPC. Making a device node takes a privilege that ordinary users lack, so the
            // case is left out where mknod fails.
            if (::mknod(native.constData(), S_IFCHR | 0600, makedev(1, 7)) != 0) {
                std::cout << "not checked here (no device could be made): " << c.what << std::endl;
                continue;
            }
        } else {
            ASSERT_EQ(::mkfifo(native.constData(), 0600), 0);
            // With a reader waiting, opening the pipe to write does not block.
            reader = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            ASSERT_GE(reader, 0);
        }

        const auto failure = writeFileAtomically(path, kNew, c.special);
        EXPECT_EQ(failure, c.failure);
        const mode_t mode = modeOf(path);
        EXPECT_EQ(!S_ISREG(mode), c.staysSpecial);
        // Stays -1 for the device, which has nothing to read back. The text written to a pipe
        // waits in it after the writer closes, because this end is still open.
        if (reader >= 0) {
            // One byte more than the text, so that anything written after it would show up too.
            QByteArray received(kNew.size() + 1, '\0');
            const ssize_t n = ::read(reader, received.data(), size_t(received.size()));
            ::close(reader);
            // If the pipe was replaced, nobody wrote to it, and the non-blocking read returns at
            // once without data; zero and an error both count as nothing received.
            EXPECT_EQ(n > 0 ? received.left(n) : QByteArray(), c.staysSpecial ? kNew : QByteArray());
            if (!c.staysSpecial) {
                EXPECT_EQ(fileContents(path), kNew);
            }
        }
        EXPECT_EQ(namesIn(dir.path()), QStringList{QStringLiteral("special")}) << "nothing left beside it";
    }
}

} // namespace
