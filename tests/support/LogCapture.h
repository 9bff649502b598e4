#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace kestrune::test {

// Collects the messages of one logging category for the life of the object
// instead of printing them. One at a time.
class LogCapture
{
public:
    struct Line
    {
        QtMsgType type;
        QString text;
    };

    explicit LogCapture(const char *category);
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    const QList<Line> &lines() const { return m_lines; }
    QStringList texts() const;
    // Every line, with its level, as one text (for failure messages).
    QString dump() const;

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QByteArray m_category;
    QList<Line> m_lines;
    QtMessageHandler m_previous = nullptr;
};

} // namespace kestrune::test
