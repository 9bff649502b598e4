#pragma once

#include "ui/kit/UrlOpener.h"

#include <QDialog>

#include <chrono>
#include <functional>

class QLabel;
class QPushButton;
class QToolButton;

namespace kestrune {

class Clock;
class LanguageManager;
class PlainLabel;
class SymbolView;

// The sheet that announces a newer version found in the update feed; for a
// Homebrew install it also shows the upgrade command with a copy button. It
// starts nothing itself. The presenter shows it (open()) and may give a
// dismiss call-back that Later and Escape call instead of closing. A link in
// the message goes to openUrl.
class UpdateAvailableView : public QDialog
{
    Q_OBJECT

public:
    static QString brewUpgradeCommand() { return QStringLiteral("brew upgrade kestrune"); }
    static constexpr std::chrono::milliseconds kCopiedTickDuration{2000};

    UpdateAvailableView(LanguageManager &languageManager, Clock &clock, QString version, bool isBrewInstall,
                        std::function<void()> onDismiss = {}, UrlOpener openUrl = desktopUrlOpener(),
                        QWidget *parent = nullptr);

    QString version() const { return m_version; }
    bool isBrewInstall() const { return m_isBrewInstall; }
    bool isCopied() const { return m_isCopied; }

    // The update message as shown: the looked-up text with the version filled
    // in as literal text, its own inline formatting rendered.
    QString messageHtml() const;

    void copyBrewCommand();
    void dismissUpdate();
    // Escape and closing the window count as Later.
    void reject() override;

    QLabel *messageLabel() const { return m_message; }
    QWidget *brewSection() const { return m_brewSection; }
    QToolButton *copyButton() const { return m_copyButton; }
    QPushButton *laterButton() const { return m_laterButton; }

private:
    void retranslate();
    void showCopyState();

    LanguageManager &m_languageManager;
    Clock &m_clock;
    QString m_version;
    bool m_isBrewInstall;
    std::function<void()> m_onDismiss;
    UrlOpener m_openUrl;
    bool m_isCopied = false;

    PlainLabel *m_title = nullptr;
    QLabel *m_message = nullptr;
    QWidget *m_brewSection = nullptr;
    PlainLabel *m_brewHint = nullptr;
    PlainLabel *m_brewCommandHint = nullptr;
    QToolButton *m_copyButton = nullptr;
    QPushButton *m_laterButton = nullptr;
};

} // namespace kestrune
