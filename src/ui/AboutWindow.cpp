#include "ui/AboutWindow.h"

#include "core/BundleVersion.h"
#include "core/i18n/LanguageManager.h"
#include "core/i18n/Localization.h"
#include "ui/kit/PlainLabel.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Theme.h"
#include "ui/kit/WindowTitleUpdater.h"

#include <QKeySequence>
#include <QShortcut>
#include <QVBoxLayout>

namespace kestrune {

AboutWindow::AboutWindow(LanguageManager &languageManager, Clock &clock, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_languageManager(languageManager)
{
    setWindowTitle(m_languageManager.localizedString(LK("window_about_title")));
    m_outer = new QVBoxLayout(this);
    m_outer->setContentsMargins(0, 0, 0, 0);
    // Sized by its content; the user cannot resize it.
    m_outer->setSizeConstraint(QLayout::SetFixedSize);
    buildContent();

    new WindowTitleUpdater(this, LK("window_about_title"), m_languageManager, &clock);

    auto *closeShortcut = new QShortcut(QKeySequence::Close, this);
    connect(closeShortcut, &QShortcut::activated, this, &QWidget::close);
}

void AboutWindow::buildContent()
{
    if (m_content) {
        m_content->hide();
        m_outer->removeWidget(m_content);
        m_content->deleteLater();
    }
    m_content = new QWidget(this);
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(40, 30, 40, 30);
    column->setSpacing(8);

    auto *symbol = new SymbolView(QStringLiteral("shield.checkered"), ThemeColor::Blue, m_content);
    symbol->setFixedSize(64, 64);
    column->addWidget(symbol, 0, Qt::AlignHCenter);

    // The name is a fixed string in every language.
    auto *name = new PlainLabel(QStringLiteral("Kestrune"), m_content);
    name->setFont(theme::font(TextStyle::Title, QFont::Bold));
    name->setAlignment(Qt::AlignHCenter);
    column->addWidget(name, 0, Qt::AlignHCenter);

    auto *version = new PlainLabel(fullVersion(), m_content);
    version->setObjectName(QStringLiteral("aboutVersion"));
    version->setTextStyle(TextStyle::Body);
    version->setForeground(ThemeColor::Secondary);
    version->setAlignment(Qt::AlignHCenter);
    column->addWidget(version, 0, Qt::AlignHCenter);

    m_outer->addWidget(m_content);
}

void AboutWindow::rebuildContent()
{
    buildContent();
}

} // namespace kestrune
