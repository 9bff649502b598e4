// The real program and the desktop's tray, whichever starts first: a
// StatusNotifier watcher of our own on the private session bus, trayer as an
// X11 tray, or both.

#include "BuildConfig.h"
#include "FakeStatusNotifierWatcher.h"
#include "HeadlessSession.h"
#include "ui/tray/TrayController.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace kestrune {
namespace {

using namespace test;

// The tests find these lines in the output of the started program, so a change to the program's
// wording has to be made here too.
const QString kNoTrayLine = QStringLiteral("⚠️ No system tray available yet");
const QString kShownLine = QStringLiteral("✅ Tray icon shown");
const QString kLaunchedLine = QStringLiteral("🚀 App launched");
// Taken from the program's own constant, so the waits below follow when the grace is changed.
constexpr int kTrayStatusNotifierGraceMs = static_cast<int>(TrayController::kStatusNotifierGrace.count());

// One entry of the item's menu as the host receives it.
struct MenuEntry
{
    QString label;
    // The outer list holds key presses, the inner one the keys of a single press: Control+Q
    // arrives as {{"Control", "Q"}}. It stays empty for an entry without a shortcut property.
    QList<QStringList> shortcut;
};

// Walks one layout node, a structure of id, properties and children, and appends the labelled
// entries depth first, a parent before its children. The argument is a stream: its fields must be
// read in this order, and each begin call needs its matching end call.
void collectEntries(const QDBusArgument &node, QList<MenuEntry> &out)
{
    node.beginStructure();
    // Not used afterwards, but it has to be read to reach the properties behind it.
    int id = 0;
    QVariantMap properties;
    node >> id >> properties;
    // A node without a label, such as the root, adds no entry, yet its children are still visited
    // below.
    if (properties.contains(QStringLiteral("label"))) {
        MenuEntry entry;
        entry.label = properties.value(QStringLiteral("label")).toString();
        if (properties.contains(QStringLiteral("shortcut")))
            properties.value(QStringLiteral("shortcut")).value<QDBusArgument>() >> entry.shortcut;
        out.append(entry);
    }
    node.beginArray();
    // Each child is wrapped in a variant that holds another structure of the same shape, hence the
    // unwrapping before the recursion.
    while (!node.atEnd()) {
        QDBusVariant child;
        node >> child;
        collectEntries(child.variant().value<QDBusArgument>(), out);
    }
    node.endArray();
    node.endStructure();
}

class TrayHostRunTest : public HeadlessSession
{
protected:
    void SetUp() override
    {
        // A skip or fatal failure in the base only returns from the base's own SetUp, so it has to
        // be asked for here before m_bus is used.
        HeadlessSession::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_panelBus = m_bus->connect(QStringLiteral("panel"));
        ASSERT_TRUE(m_panelBus.isConnected());
        // This only prepares the watcher; a test that wants it on the bus calls appear() itself,
        // before or after it starts the program.
        m_watcher = std::make_unique<FakeStatusNotifierWatcher>(m_panelBus);
        m_watcher->setHostRegistered(true, false);
    }

    // Drops the watcher while the connection it was built on still exists. GoogleTest also calls
    // this after a skipped SetUp, where the pointer is null and reset() does nothing.
    void TearDown() override { m_watcher.reset(); }

    // True as soon as there is at least one registration, so it cannot tell a second one from the
    // first; the restart check below counts them itself.
    bool registered(int timeoutMs = kStepTimeoutMs)
    {
        return waitFor([&] { return !m_watcher->registrations().isEmpty(); }, timeoutMs);
    }

    // The registered item belongs to the program we started.
    bool itemIsFrom(Child &app)
    {
        // Needs at least one registration, as constLast() must not be called on an empty list;
        // call registered() first. The bus is asked for the sender's process id, which must be
        // that of the child.
        const QString sender = m_watcher->registrations().constLast().sender;
        return m_panelBus.interface()->servicePid(sender).value() == static_cast<uint>(app.process().processId());
    }

    // The item's menu, read as a host reads it.
    QList<MenuEntry> itemMenu()
    {
        // The name the item registered with is used as the bus address here, not the sender of the
        // registration.
        const QString service = m_watcher->registrations().constLast().argument;
        QDBusMessage get =
            QDBusMessage::createMethodCall(service, QStringLiteral("/StatusNotifierItem"),
                                           QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get << QStringLiteral("org.kde.StatusNotifierItem") << QStringLiteral("Menu");
        // An error, a timeout or an unexpected reply gives an empty list, which the callers'
        // checks for certain labels then report.
        const QDBusMessage pathReply = m_panelBus.call(get, QDBus::Block, kStepTimeoutMs);
        if (pathReply.type() != QDBusMessage::ReplyMessage || pathReply.arguments().isEmpty())
            return {};
        const QString path =
            pathReply.arguments().at(0).value<QDBusVariant>().variant().value<QDBusObjectPath>().path();

        QDBusMessage layout = QDBusMessage::createMethodCall(service, path, QStringLiteral("com.canonical.dbusmenu"),
                                                             QStringLiteral("GetLayout"));
        // Parent 0 is the root, depth -1 means the whole tree, and an empty name list asks for all
        // properties.
        layout << 0 << -1 << QStringList();
        const QDBusMessage reply = m_panelBus.call(layout, QDBus::Block, kStepTimeoutMs);
        // GetLayout answers with a revision number and the root node; only the second is read.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2)
            return {};
        QList<MenuEntry> entries;
        collectEntries(reply.arguments().at(1).value<QDBusArgument>(), entries);
        return entries;
    }

    // QDBusConnection has no default constructor, so this starts unconnected and SetUp assigns the
    // real one. Declared before m_watcher, it is also destroyed after it.
    QDBusConnection m_panelBus{QString()};
    std::unique_ptr<FakeStatusNotifierWatcher> m_watcher;
};

TEST_F(TrayHostRunTest, StartedBeforeAStatusNotifierHostItRegistersWithinASecondOfIt)
{
    Child app(m_env);
    ASSERT_TRUE(app.start(QStringLiteral(KESTRUNE_BINARY_PATH), {}));
    ASSERT_TRUE(app.waitForOutput(kNoTrayLine)) << app.output().toStdString();
    ASSERT_TRUE(app.waitForOutput(kLaunchedLine));
    QTest::qWait(1000);
    EXPECT_TRUE(m_watcher->registrations().isEmpty());

    QElapsedTimer sinceHost;
    sinceHost.start();
    ASSERT_TRUE(m_watcher->appear());
    ASSERT_TRUE(registered(1000)) << "registered after " << sinceHost.elapsed() << " ms\n"
                                  << app.output().toStdString();
    EXPECT_TRUE(itemIsFrom(app));
    EXPECT_TRUE(app.waitForOutput(kShownLine));

    // The menu carries the keys as shortcuts, not inside the labels.
    const QList<MenuEntry> menu = itemMenu();
    QStringList labels;
    for (const MenuEntry &e : menu) {
        labels << e.label;
        // A tab in a label would mean that the key text had been left in it.
        EXPECT_FALSE(e.label.contains(QLatin1Char('\t'))) << e.label.toStdString();
        if (e.label == QStringLiteral("Settings…"))
            EXPECT_EQ(e.shortcut, (QList<QStringList>{{QStringLiteral("Control"), QStringLiteral(",")}}));
        else if (e.label == QStringLiteral("Quit Kestrune"))
            EXPECT_EQ(e.shortcut, (QList<QStringList>{{QStringLiteral("Control"), QStringLiteral("Q")}}));
        else
            EXPECT_TRUE(e.shortcut.isEmpty()) << e.label.toStdString();
    }
    // The loop above also passes on an empty menu, so the entries that must exist are looked up by
    // name.
    EXPECT_TRUE(labels.contains(QStringLiteral("Default Browser: Alpha Browser"))) << labels.join('|').toStdString();
    EXPECT_TRUE(labels.contains(QStringLiteral("Settings…"))) << labels.join('|').toStdString();
    EXPECT_TRUE(labels.contains(QStringLiteral("Quit Kestrune"))) << labels.join('|').toStdString();

    // The panel restarts: the icon comes back by itself.
    m_watcher->leave();
    // The old name has to be off the bus before the watcher appears again, and the pause after it
    // gives the program time to notice the loss.
    ASSERT_TRUE(waitFor([&] {
        return !m_panelBus.interface()->isServiceRegistered(QString::fromLatin1(FakeStatusNotifierWatcher::kService));
    }));
    QTest::qWait(300);
    m_watcher->setHostRegistered(true, false);
    ASSERT_TRUE(m_watcher->appear());
    // The registration from before the restart stays in the list, so the returning icon makes it
    // two.
    EXPECT_TRUE(waitFor([&] { return m_watcher->registrations().size() == 2; }, 5000)) << app.output().toStdString();
    // The messages belong to the first start only: losing the host and finding it again must not
    // print them a second time.
    EXPECT_EQ(app.output().count(kShownLine), 1);
    EXPECT_EQ(app.output().count(kNoTrayLine), 1);
}

TEST_F(TrayHostRunTest, StartedAfterAStatusNotifierHostItRegistersAtOnceAndSkipsTheX11Tray)
{
    // A desktop that offers both kinds gets StatusNotifier, without the grace.
    startTray();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(m_watcher->appear());

    Child app(m_env);
    ASSERT_TRUE(app.start(QStringLiteral(KESTRUNE_BINARY_PATH), {}));
    ASSERT_TRUE(app.waitForOutput(kLaunchedLine)) << app.output().toStdString();
    QElapsedTimer sinceLaunch;
    sinceLaunch.start();
    ASSERT_TRUE(registered()) << app.output().toStdString();
    EXPECT_LT(sinceLaunch.elapsed(), 1500);
    EXPECT_TRUE(itemIsFrom(app));
    EXPECT_TRUE(app.waitForOutput(kShownLine));
    EXPECT_FALSE(app.output().contains(kNoTrayLine)) << app.output().toStdString();

    // Waits until the grace is surely over, so that a late docking in the X11 tray, or a second
    // registration, would show by now.
    QTest::qWait(kTrayStatusNotifierGraceMs + 500);
    EXPECT_FALSE(dockedIcon().has_value());
    EXPECT_EQ(m_watcher->registrations().size(), 1);
}

TEST_F(TrayHostRunTest, WithOnlyAnX11TrayItDocksOverXEmbedAfterTheGrace)
{
    startTray();
    ASSERT_FALSE(HasFatalFailure());

    Child app(m_env);
    ASSERT_TRUE(app.start(QStringLiteral(KESTRUNE_BINARY_PATH), {}));
    ASSERT_TRUE(app.waitForOutput(kLaunchedLine)) << app.output().toStdString();
    QElapsedTimer sinceLaunch;
    sinceLaunch.start();
    // Still within the grace: waiting for a StatusNotifier host.
    QTest::qWait(kTrayStatusNotifierGraceMs / 2);
    EXPECT_FALSE(dockedIcon().has_value());
    EXPECT_FALSE(app.output().contains(kShownLine));

    std::optional<WindowInfo> icon;
    // An icon window can be found before it has a size, so the wait goes on until its geometry is
    // not empty. The lambda keeps the last result in icon.
    ASSERT_TRUE(waitFor([&] { return (icon = dockedIcon()).has_value() && !icon->geometry.isEmpty(); }))
        << app.output().toStdString();
    // The grace began just before the launch line.
    EXPECT_GE(sinceLaunch.elapsed(), kTrayStatusNotifierGraceMs - 1000);
    EXPECT_TRUE(app.waitForOutput(kShownLine));
    EXPECT_FALSE(app.output().contains(kNoTrayLine)) << app.output().toStdString();
    EXPECT_TRUE(m_watcher->registrations().isEmpty());
}

} // namespace
} // namespace kestrune
