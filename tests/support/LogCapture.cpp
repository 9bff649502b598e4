/*
 * Routes Qt's process-wide message handler through a static function, which finds the live capture
 * by a global pointer since a plain function pointer carries no object. Messages of the chosen
 * category are stored in it, and others go on to the handler installed before.
 */
#include "LogCapture.h"

namespace kestrune::test {

namespace {

LogCapture *g_active = nullptr;

} // namespace

LogCapture::LogCapture(const char *category)
    : m_category(category)
{
    g_active = this;
    m_previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
    g_active = nullptr;
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Compares the category's characters, not its address, so equal names match.
    if (g_active && context.category && g_active->m_category == context.category) {
        g_active->m_lines.append(Line{type, message});
        return;
    }
    if (g_active && g_active->m_previous)
        g_active->m_previous(type, context, message);
}

QStringList LogCapture::texts() const
{
    QStringList out;
    for (const Line &line : m_lines)
        out.append(line.text);
    return out;
}

QString LogCapture::dump() const
{
    QString out;
    for (const Line &line : m_lines)
        out += QString::number(static_cast<int>(line.type)) + QStringLiteral(" ") + line.text + u'\n';
    return out;
}

} // namespace kestrune::test
