#include "RenderCheck.h"

#include "FakeClock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>
#include <qpa/qplatformnativeinterface.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace kestrune::test {

namespace {

using namespace std::chrono_literals;

// Layouts answer a change with posted requests, and wrapped labels ask again
// once they know their width: let a few rounds run.
void settle()
{
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// "PlainLabel in menuBarPanel/browserRow/title": the class and the object
// names from the window down.
QString pathOf(const QWidget *widget)
{
    QStringList names;
    for (const QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (!w->objectName().isEmpty())
            names.prepend(w->objectName());
    }
    return QString::fromLatin1(widget->metaObject()->className()) + QStringLiteral(" in ")
           + (names.isEmpty() ? QStringLiteral("(unnamed)") : names.join(QLatin1Char('/')));
}

// The part of the widget that its parents up to the window leave visible, in
// the widget's own coordinates.
QRect visibleRect(const QWidget *widget)
{
    QRect visible = widget->rect();
    for (const QWidget *a = widget->parentWidget(); a && !widget->isWindow(); a = a->parentWidget()) {
        visible &= QRect(widget->mapFrom(a, QPoint(0, 0)), a->size());
        if (a->isWindow())
            break;
    }
    return visible;
}

QString sizeText(const QSize &s)
{
    return QString::number(s.width()) + QLatin1Char('x') + QString::number(s.height());
}

QString report(const QWidget *widget, const QString &text, const QSize &needed, const QSize &given)
{
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return pathOf(widget) + QStringLiteral(": \"") + shown + QStringLiteral("\" needs ") + sizeText(needed)
           + QStringLiteral(", has ") + sizeText(given);
}

bool isRich(const QLabel *label)
{
    switch (label->textFormat()) {
    case Qt::RichText:
    case Qt::MarkdownText:
        return true;
    case Qt::AutoText:
        return Qt::mightBeRichText(label->text());
    case Qt::PlainText:
        break;
    }
    return false;
}

// The size the label's text takes when laid out in the given width (one
// line per paragraph without word wrap). A wrapped text may still come out
// wider than the width: a word longer than the line.
QSize neededForLabel(const QLabel *label, int width)
{
    if (isRich(label)) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        if (label->textFormat() == Qt::MarkdownText)
            document.setMarkdown(label->text());
        else
            document.setHtml(label->text());
        document.setTextWidth(label->wordWrap() ? width : -1);
        return {int(std::ceil(document.idealWidth())), int(std::ceil(document.size().height()))};
    }
    int flags = Qt::AlignLeft | Qt::AlignTop;
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    const QRect bounds = label->fontMetrics().boundingRect(QRect(0, 0, label->wordWrap() ? width : 100000, 100000),
                                                           flags, label->text());
    return bounds.size();
}

std::optional<QString> checkLabel(const QLabel *label)
{
    if (label->text().isEmpty())
        return std::nullopt;
    QRect textRect = label->contentsRect();
    const int m = label->margin();
    textRect.adjust(m, m, -m, -m);
    if (label->indent() > 0) {
        if (label->alignment() & (Qt::AlignLeft | Qt::AlignRight))
            textRect.setWidth(textRect.width() - label->indent());
        if (label->alignment() & (Qt::AlignTop | Qt::AlignBottom))
            textRect.setHeight(textRect.height() - label->indent());
    }
    const QSize given = (textRect & visibleRect(label)).size();
    // A wrapped text gets the label's whole width to wrap in; what a parent
    // hides of that width still counts as cut.
    const QSize needed = neededForLabel(label, std::max(0, textRect.width()));
    if (needed.width() > given.width() || needed.height() > given.height())
        return report(label, label->text(), needed, given);
    return std::nullopt;
}

bool showsItsText(const QAbstractButton *button)
{
    if (button->text().isEmpty())
        return false;
    if (auto *tool = qobject_cast<const QToolButton *>(button))
        return tool->toolButtonStyle() != Qt::ToolButtonIconOnly;
    return qobject_cast<const QPushButton *>(button) || qobject_cast<const QCheckBox *>(button)
           || qobject_cast<const QRadioButton *>(button);
}

std::optional<QString> checkButton(const QAbstractButton *button)
{
    // Our own buttons (panel rows, sidebar entries) draw no text of their
    // own: their text is the accessible name, and their labels are checked.
    if (!showsItsText(button))
        return std::nullopt;
    const QSize needed = button->sizeHint();
    const QSize given = visibleRect(button).size();
    if (needed.width() > given.width() || button->fontMetrics().height() > given.height())
        return report(button, button->text(), needed, given);
    return std::nullopt;
}

std::optional<QString> checkGroupBox(const QGroupBox *box)
{
    if (box->title().isEmpty())
        return std::nullopt;
    const QSize needed(box->fontMetrics().horizontalAdvance(box->title()), box->fontMetrics().height());
    const QSize given = visibleRect(box).size();
    if (needed.width() > given.width())
        return report(box, box->title(), needed, given);
    return std::nullopt;
}

} // namespace

std::string RenderCase::name() const
{
    return languageCode(language).toStdString() + (largeFont ? " at 11 pt" : " at the default font");
}

QStringList cutTexts(QWidget *root)
{
    QWidget *window = root->window();
    const bool showHere = !window->isVisible();
    if (showHere)
        window->show();
    settle();

    QList<QWidget *> widgets{root};
    widgets += root->findChildren<QWidget *>();
    QStringList cut;
    for (const QWidget *w : std::as_const(widgets)) {
        if (!w->isVisibleTo(window))
            continue;
        std::optional<QString> found;
        if (auto *label = qobject_cast<const QLabel *>(w))
            found = checkLabel(label);
        else if (auto *button = qobject_cast<const QAbstractButton *>(w))
            found = checkButton(button);
        else if (auto *box = qobject_cast<const QGroupBox *>(w))
            found = checkGroupBox(box);
        if (found)
            cut.append(*found);
    }

    if (showHere)
        window->hide();
    return cut;
}

::testing::AssertionResult showsAllTexts(QWidget *root)
{
    const QStringList cut = cutTexts(root);
    if (cut.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "texts cut (" << cut.size() << "):\n  "
                                         << cut.join(QStringLiteral("\n  ")).toStdString();
}

namespace {

QImage drawnImage(QWidget *widget)
{
    QWidget *window = widget->window();
    if (!window->isVisible())
        window->show();
    settle();
    const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

int distance(const QColor &a, const QColor &b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

} // namespace

QColor drawnInkColor(QWidget *widget)
{
    const QImage image = drawnImage(widget);
    if (image.isNull())
        return {};
    const QColor background = image.pixelColor(0, 0);
    QColor ink = background;
    int furthest = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (const int d = distance(c, background); d > furthest) {
                furthest = d;
                ink = c;
            }
        }
    }
    return ink;
}

bool drawsColor(QWidget *widget, const QColor &color, int tolerance)
{
    const QImage image = drawnImage(widget);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (distance(image.pixelColor(x, y), color) <= tolerance)
                return true;
        }
    }
    return false;
}

ScopedApplicationFont::ScopedApplicationFont(qreal points)
    : m_previous(QApplication::font())
{
    QFont font = m_previous;
    font.setPointSizeF(points);
    QApplication::setFont(font);
}

ScopedApplicationFont::~ScopedApplicationFont()
{
    QApplication::setFont(m_previous);
}

namespace {

// The offscreen platform's configuration (its screens with their logical
// DPI) is read and replaced through these two functions of its native
// interface; other platforms have none.
using ConfigurationGetter = QJsonObject (*)(QPlatformNativeInterface *);
using ConfigurationSetter = void (*)(const QJsonObject &, QPlatformNativeInterface *);

int primaryLogicalDpi()
{
    return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
}

// Sets every screen's logical DPI; false when the platform cannot.
bool setLogicalDpi(int dpi)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    if (!native || QGuiApplication::platformName() != QLatin1String("offscreen"))
        return false;
    auto get = reinterpret_cast<ConfigurationGetter>(native->nativeResourceForIntegration("configuration"));
    auto set = reinterpret_cast<ConfigurationSetter>(native->nativeResourceForIntegration("setConfiguration"));
    if (!get || !set)
        return false;
    QJsonObject configuration = get(native);
    QJsonArray screens = configuration.value(QLatin1String("screens")).toArray();
    for (qsizetype i = 0; i < screens.size(); ++i) {
        QJsonObject screen = screens.at(i).toObject();
        screen.insert(QLatin1String("logicalDpi"), dpi);
        screens.replace(i, screen);
    }
    configuration.insert(QLatin1String("screens"), screens);
    set(configuration, native);
    // The screen hears of the change as a window-system event.
    QCoreApplication::processEvents();
    return primaryLogicalDpi() == dpi;
}

// The application font again, resolved at the screen's DPI now: a font keeps
// the DPI it was made at, and views take theirs from the application's.
QFont atCurrentDpi(const QFont &font)
{
    QWidget onScreen;
    return QFont(font, &onScreen);
}

} // namespace

ScopedDesktopFont::ScopedDesktopFont(qreal points)
    : m_previousFont(QApplication::font())
{
    const int before = primaryLogicalDpi();
    const int dpi = qRound(before * points / m_previousFont.pointSizeF());
    if (m_previousFont.pointSizeF() > 0 && setLogicalDpi(dpi)) {
        m_previousDpi = before;
        QApplication::setFont(atCurrentDpi(m_previousFont));
    } else {
        m_fallback.emplace(points);
    }
}

ScopedDesktopFont::~ScopedDesktopFont()
{
    if (!changedDpi())
        return;
    setLogicalDpi(m_previousDpi);
    QApplication::setFont(atCurrentDpi(m_previousFont));
}

void useLanguage(LanguageManager &languageManager, FakeClock &clock, AppLanguage language)
{
    languageManager.setCurrentLanguage(language);
    clock.advance(100ms);
    EXPECT_EQ(languageManager.bundle().tableCode(), languageCode(language)) << "the table did not load";
}

void forEachLanguageAndFont(LanguageManager &languageManager, FakeClock &clock,
                            const std::function<void(const RenderCase &)> &body)
{
    const AppLanguage before = languageManager.currentLanguage();
    for (bool large : {false, true}) {
        // One font for all ten tables: each change of the DPI is a round of
        // window-system events.
        std::optional<ScopedDesktopFont> font;
        if (large)
            font.emplace(kLargeFontPoints);
        for (AppLanguage language : allAppLanguages()) {
            const RenderCase c{language, large};
            useLanguage(languageManager, clock, c.language);
            SCOPED_TRACE(c.name());
            body(c);
        }
    }
    useLanguage(languageManager, clock, before);
}

} // namespace kestrune::test
