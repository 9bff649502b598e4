#pragma once

#include "ui/WindowController.h"

#include <QWidget>

class QVBoxLayout;

namespace kestrune {

class Clock;
class LanguageManager;

// The About window: the application's name and version.
class AboutWindow : public QWidget, public RebuildableWindow
{
    Q_OBJECT

public:
    AboutWindow(LanguageManager &languageManager, Clock &clock, QWidget *parent = nullptr);

    void rebuildContent() override;
    QWidget *content() const { return m_content; }

private:
    void buildContent();

    LanguageManager &m_languageManager;
    QVBoxLayout *m_outer = nullptr;
    QWidget *m_content = nullptr;
};

} // namespace kestrune
