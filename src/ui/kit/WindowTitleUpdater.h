#pragma once

#include "core/i18n/LanguageManager.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace kestrune {

class Clock;

// Keeps the title of the window that hosts a widget in the in-app language:
// 0.1 s after the widget is shown and after every assignment of the language
// (by then the new table has been loaded). Owned by the widget.
class WindowTitleUpdater : public QObject
{
    Q_OBJECT

public:
    // clock: nullptr takes the installed services' clock.
    WindowTitleUpdater(QWidget *widget, const QString &titleKey,
                       LanguageManager &languageManager = LanguageManager::shared(), Clock *clock = nullptr);

    QString titleKey() const { return m_titleKey; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void scheduleUpdate();
    void updateTitle();

    QPointer<QWidget> m_widget;
    QString m_titleKey;
    LanguageManager &m_languageManager;
    Clock &m_clock;
};

// Installs a WindowTitleUpdater on the widget, with the shared language
// manager. The widget owns it.
WindowTitleUpdater *updateWindowTitle(QWidget *widget, const QString &titleKey);

} // namespace kestrune
