#include "platform/Console.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace kestrune;

namespace {

std::string str(const QString &s)
{
    return s.toStdString();
}

TEST(Console, SanitizedDropsControlCharactersAndKeepsTheRest)
{
    struct Case
    {
        QString outside;
        QString printed;
    };
    const QList<Case> cases = {
        {QStringLiteral("Fire\nfox"), QStringLiteral("Firefox")},
        {QStringLiteral("a\r\n✅ Found: forged"), QStringLiteral("a✅ Found: forged")},
        {QStringLiteral("tab\there"), QStringLiteral("tabhere")},
        {QStringLiteral("\x1b[2J\x1b]0;title\x07name"), QStringLiteral("[2J]0;titlename")},
        {QString(QChar(0)) + QStringLiteral("nul"), QStringLiteral("nul")},
        {QStringLiteral("del\x7f"), QStringLiteral("del")},
        // C1 controls: NEL and the single-character CSI.
        {QStringLiteral("a\u0085b\u009bc"), QStringLiteral("abc")},
        // Unicode line and paragraph separators break lines in some viewers.
        {QStringLiteral("one\u2028two\u2029three"), QStringLiteral("onetwothree")},
        // Direction marks and overrides would turn the line around.
        {QStringLiteral("ok \u202edeliaf\u202c \u2066x\u2069 \u200e\u200f."), QStringLiteral("ok deliaf x .")},
        // Everything else stands as it is: letters, marks, emoji, no-break space.
        {QStringLiteral("Fïrefox ESR 🦊 中文 E\u0301\u00a0x"),
         QStringLiteral("Fïrefox ESR 🦊 中文 E\u0301\u00a0x")},
        {QString(), QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(str(Console::sanitized(c.outside)), str(c.printed)) << str(c.outside);
}

// Standard output of this process, caught in a file while it lives.
class CapturedStdout
{
public:
    explicit CapturedStdout(const QString &path)
    {
        std::fflush(stdout);
        m_saved = ::dup(STDOUT_FILENO);
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, STDOUT_FILENO);
        ::close(fd);
    }
    ~CapturedStdout()
    {
        std::fflush(stdout);
        ::dup2(m_saved, STDOUT_FILENO);
        ::close(m_saved);
    }

private:
    int m_saved = -1;
};

TEST(Console, StandardOutputGetsOneUtf8LinePerCall)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("stdout"));
    {
        CapturedStdout capture(path);
        StdoutConsole console;
        console.printLine(QStringLiteral("✅ Found: Fïrefox 🦊"));
        console.printLine(QString());
        console.printLine(QStringLiteral("📊 Total: 1"));
        // Flushed with each line: nothing waits in a buffer for the process to end.
        QFile early(path);
        ASSERT_TRUE(early.open(QIODevice::ReadOnly));
        EXPECT_EQ(early.readAll().count('\n'), 3);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(),
              QByteArray("\xe2\x9c\x85 Found: F\xc3\xafrefox \xf0\x9f\xa6\x8a\n\n\xf0\x9f\x93\x8a Total: 1\n"));
}

} // namespace
