#pragma once

// The real program on a private X server (with an XEmbed tray when a test
// wants one), a private session bus and a fixture desktop, for the tests that
// drive it as a user would.

#include "FixtureHome.h"
#include "PrivateDBus.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace kestrune::test {

constexpr int kStepTimeoutMs = 15000;

// Runs the event loop until done() holds; false on timeout. The loop keeps
// serving the test's own bus peers (a watcher the program calls) meanwhile.
bool waitFor(const std::function<bool()> &done, int timeoutMs = kStepTimeoutMs);

// A child that ends with the test, whatever the test's outcome.
class Child
{
public:
    explicit Child(const QProcessEnvironment &env);
    ~Child() { stop(); }
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;

    bool start(const QString &program, const QStringList &arguments);
    void stop();

    // Everything it printed so far.
    QString output();
    QStringList lines() { return output().split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
    bool waitForOutput(const QString &text, int timeoutMs = kStepTimeoutMs);

    QProcess &process() { return m_process; }

private:
    QProcess m_process;
    QString m_seen;
};

// Runs a tool to its end; its standard output, or nothing when it failed.
std::optional<QString> runTool(const QProcessEnvironment &env, const QString &program, const QStringList &arguments);

struct WindowInfo
{
    QString id;
    QRect geometry; // absolute
};

// The fixture desktop (two browsers and a mail client, with the first
// browser and the mail client as defaults), an X server and a private bus.
// Nothing is started in the tray until a test asks.
class HeadlessSession : public testing::Test
{
protected:
    void SetUp() override;

    void startTray();
    void stopTray();
    QList<WindowInfo> trayWindows();
    // Our icon as the tray embedded it, once the tray has laid it out.
    std::optional<WindowInfo> dockedIcon();
    // A left click in the middle of the window; false when xdotool failed.
    bool click(const WindowInfo &window);

    QString lockFilePath() const;

    FixtureHome m_fixture;
    QProcessEnvironment m_env;
    // Declared so that they end in reverse: the tray, the bus, the server.
    std::unique_ptr<Child> m_xvfb;
    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<Child> m_trayer;
    QString m_trayWindow;

private:
    void startDisplay();
};

} // namespace kestrune::test
