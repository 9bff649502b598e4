// The yardstick of the start-up figure: a bare Qt program that shows one tray
// icon, and says so on the line Kestrune prints when its icon is shown.

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QSystemTrayIcon>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QPixmap image(22, 22);
    image.fill(Qt::darkGreen);
    QSystemTrayIcon icon{QIcon(image)};
    icon.setToolTip(QStringLiteral("Bare tray"));
    icon.show();
    std::printf("✅ Tray icon shown\n");
    std::fflush(stdout);
    return app.exec();
}
