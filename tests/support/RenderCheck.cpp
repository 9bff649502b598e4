/*
 * Checks how widgets come out on screen: whether a text is cut, whether a translation key stands
 * in place of its text, and whether a text contrasts enough with its background. The first two
 * checks walk the widget tree and compare sizes or strings; the contrast checks grab an image and
 * count its colours. showsAllTexts() and textsReadable() turn the resulting lists into test
 * results. The Scoped classes change the style, palette, font or DPI of the whole application and
 * put it back on destruction, so nested ones have to end in reverse order. forEachAppearance() and
 * forEachLanguageAndFont() run a test body under each setting.
 */
#include "RenderCheck.h"

#include "FakeClock.h"

#include "ui/kit/AppearanceManager.h"
#include "ui/kit/SegmentedLabel.h"
#include "ui/kit/Theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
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
    // A fixed number of rounds, so that layouts which keep answering each other cannot hang the
    // test.
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// The root and every widget below it.
QList<QWidget *> treeOf(QWidget *root)
{
    QList<QWidget *> widgets{root};
    widgets += root->findChildren<QWidget *>();
    return widgets;
}

// A window (or a menu, which pops up) on screen with its layouts settled for
// as long as this lives; hidden again after if it was hidden before.
class ShownWhileChecked
{
public:
    explicit ShownWhileChecked(QWidget *window)
        : m_window(window)
        , m_showHere(!window->isVisible())
    {
        if (m_showHere) {
            // popup() returns at once, whereas exec() would block until the menu closes.
            if (auto *menu = qobject_cast<QMenu *>(window))
                menu->popup(QPoint(0, 0));
            else
                window->show();
        }
        // Needed for a window that was already visible too: its texts or font may have changed
        // since its last layout.
        settle();
    }
    ~ShownWhileChecked()
    {
        if (m_showHere)
            m_window->hide();
    }
    ShownWhileChecked(const ShownWhileChecked &) = delete;
    ShownWhileChecked &operator=(const ShownWhileChecked &) = delete;

private:
    QWidget *m_window;
    bool m_showHere;
};

// "PlainLabel in menuBarPanel/browserRow/title": the class and the object
// names from the window down.
QString pathOf(const QWidget *widget)
{
    QStringList names;
    // The walk ends after the window itself, so the parent of a dialog does not appear in the
    // path. Going from the inside out, each name is prepended.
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
        // The parent's rectangle is moved into the widget's coordinates. A label 60 wide at x 80
        // in a parent 100 wide sees that parent from -80 to 19, which leaves 20 pixels visible.
        // Each further parent can only make the result smaller.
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
    // Escaped line breaks keep each finding on one line of the failure message.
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
        // The test Qt offers for guessing the format of a text, so that the measurement follows
        // the layout the label uses.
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
        // A QTextDocument has a margin of its own by default, which would be counted as space the
        // text needs.
        document.setDocumentMargin(0);
        if (label->textFormat() == Qt::MarkdownText)
            document.setMarkdown(label->text());
        else
            document.setHtml(label->text());
        // A width of -1 turns wrapping off, and idealWidth() is then the longest line.
        document.setTextWidth(label->wordWrap() ? width : -1);
        // Rounded up, as the layout works in fractions and a label in whole pixels: a text 40.2
        // wide needs 41.
        return {int(std::ceil(document.idealWidth())), int(std::ceil(document.size().height()))};
    }
    int flags = Qt::AlignLeft | Qt::AlignTop;
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    // The rectangle is far larger than any screen, so height never limits the text and an
    // unwrapped one breaks only at its own line breaks.
    const QRect bounds = label->fontMetrics().boundingRect(QRect(0, 0, label->wordWrap() ? width : 100000, 100000),
                                                           flags, label->text());
    return bounds.size();
}

std::optional<QString> checkLabel(const QLabel *label)
{
    if (label->text().isEmpty())
        return std::nullopt;
    // Rebuilds the area the text is laid out in: the contents less the margin on all sides, less
    // the indent for an aligned text. With a margin of 4, an indent of 10 and left alignment,
    // contents 100 wide leave 82.
    QRect textRect = label->contentsRect();
    const int m = label->margin();
    textRect.adjust(m, m, -m, -m);
    // QLabel's default indent is -1, which must not be subtracted: it would widen the area.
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
    // Either direction is enough: a wrapped text usually runs out of height, an unwrapped one out
    // of width.
    if (needed.width() > given.width() || needed.height() > given.height())
        return report(label, label->text(), needed, given);
    return std::nullopt;
}

bool showsItsText(const QAbstractButton *button)
{
    if (button->text().isEmpty())
        return false;
    // An icon-only tool button may carry a text that it does not draw, so there is nothing to cut.
    if (auto *tool = qobject_cast<const QToolButton *>(button))
        return tool->toolButtonStyle() != Qt::ToolButtonIconOnly;
    // A button of another kind counts as drawing no text.
    return qobject_cast<const QPushButton *>(button) || qobject_cast<const QCheckBox *>(button)
           || qobject_cast<const QRadioButton *>(button);
}

std::optional<QString> checkButton(const QAbstractButton *button)
{
    // Our own buttons (panel rows, sidebar entries) draw no text of their
    // own: their text is the accessible name, and their labels are checked.
    if (!showsItsText(button))
        return std::nullopt;
    // The size hint includes the icon and the padding, so the width is held against the whole
    // button. In height one line of the font is enough, as a button lower than its hint can still
    // show its text. The report prints the full hint, so its height need not be the reason for the
    // finding.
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
    // A title is a single line at the top of the box, so only its width is compared.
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
    // Shown before measuring, since a widget that was never laid out has no meaningful size. The
    // whole window is shown even when root is only a part of it.
    const ShownWhileChecked shown(window);
    QStringList cut;
    for (const QWidget *w : treeOf(root)) {
        // Leaves out what is hidden below the window, such as the pages of a stack that are not in
        // front.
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
    return cut;
}

// Finds keys by their form alone: "open_window %@" is reported, while "Open window" and "email"
// pass, the first for its capital and space, the second for having no underscore.
QStringList keysShown(QWidget *root)
{
    // Lower-case words joined by underscores, then the key's placeholders:
    // the form of every key and of no text a table holds.
    static const QRegularExpression key(QStringLiteral("^[a-z][a-z0-9]*(_[a-z0-9]+)+( %@| %lld)*$"));
    QStringList shown;
    const auto check = [&shown](const QWidget *w, const QString &text) {
        if (key.match(text).hasMatch())
            shown.append(pathOf(w) + QStringLiteral(": ") + text);
    };
    // The title belongs to no label or button in the tree, so it is checked by itself.
    check(root->window(), root->window()->windowTitle());
    for (const QWidget *w : treeOf(root)) {
        if (!w->isVisibleTo(root->window()))
            continue;
        if (auto *label = qobject_cast<const QLabel *>(w))
            check(w, label->text());
        else if (auto *button = qobject_cast<const QAbstractButton *>(w))
            check(w, button->text());
        else if (auto *box = qobject_cast<const QGroupBox *>(w))
            check(w, box->title());
        else if (auto *combo = qobject_cast<const QComboBox *>(w)) {
            // All entries, not just the current one: the others come into view when the list
            // opens.
            for (int i = 0; i < combo->count(); ++i)
                check(w, combo->itemText(i));
        }
        // Checked besides the drawn text, as screen readers speak it and some buttons have no
        // other text. A widget with the same key in both places is listed twice.
        if (!w->accessibleName().isEmpty())
            check(w, w->accessibleName());
    }
    return shown;
}

::testing::AssertionResult showsAllTexts(QWidget *root)
{
    // Both lists are made before deciding, so one failure names cut texts and keys together.
    const QStringList cut = cutTexts(root);
    const QStringList keys = keysShown(root);
    if (cut.isEmpty() && keys.isEmpty())
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    if (!cut.isEmpty())
        failure << "texts cut (" << cut.size() << "):\n  " << cut.join(QStringLiteral("\n  ")).toStdString() << "\n";
    if (!keys.isEmpty())
        failure << "keys shown instead of their texts (" << keys.size() << "):\n  "
                << keys.join(QStringLiteral("\n  ")).toStdString();
    return failure;
}

namespace {

QImage drawnImage(QWidget *widget)
{
    QWidget *window = widget->window();
    // Unlike ShownWhileChecked, this leaves the window shown, so repeated measurements do not open
    // and close it.
    if (!window->isVisible())
        window->show();
    settle();
    // Taken out of the window's picture, so that what the parents paint behind a transparent
    // widget is included.
    const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

int distance(const QColor &a, const QColor &b)
{
    // The largest difference in a single channel, from 0 to 255: (10, 20, 30) and (15, 50, 30) are
    // 30 apart.
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

} // namespace

QColor drawnInkColor(QWidget *widget)
{
    const QImage image = drawnImage(widget);
    if (image.isNull())
        return {};
    // The top left pixel stands for the background, so the widget must not draw its ink there.
    const QColor background = image.pixelColor(0, 0);
    QColor ink = background;
    // Below any real distance, so the first pixel always sets the ink. A widget drawn in one
    // colour gives that colour back, and among equally distant colours the first one found, row by
    // row, stays.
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
            // One pixel is enough. A tolerance of 0 asks for the exact colour, which smoothed
            // edges alone may not contain.
            if (distance(image.pixelColor(x, y), color) <= tolerance)
                return true;
        }
    }
    return false;
}

namespace {

// Clearly apart from the background: not an anti-aliased edge that is
// mostly background.
constexpr int kInkDistance = 40;
constexpr int kInkPixels = 1;

QString colorName(const QColor &c)
{
    return c.name(QColor::HexRgb).toUpper();
}

QString contrastReport(const QString &where, const QString &text, const DrawnContrast &c)
{
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return where + QStringLiteral(": \"") + shown + QStringLiteral("\" reads ") + QString::number(c.ratio, 'f', 2)
           + QStringLiteral(":1, ") + colorName(c.ink) + QStringLiteral(" on ") + colorName(c.background);
}

// The area of a widget its text is drawn in.
QRect textArea(const QWidget *widget)
{
    if (auto *button = qobject_cast<const QPushButton *>(widget)) {
        // The option is filled by hand because the button's own initStyleOption() is protected.
        // The style needs the text and the icon to place the contents.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // Leave the icon out: a symbol in another colour is no text.
        if (!button->icon().isNull())
            contents.setLeft(contents.left() + button->iconSize().width() + 4);
        return contents;
    }
    // A check box's or radio button's text, beside its indicator.
    const bool isCheck = qobject_cast<const QCheckBox *>(widget);
    if (isCheck || qobject_cast<const QRadioButton *>(widget)) {
        // One of the two casts above has succeeded, and both classes derive from QAbstractButton.
        const auto *button = static_cast<const QAbstractButton *>(widget);
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return button->style()->subElementRect(isCheck ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                               &option, button);
    }
    return widget->contentsRect();
}

} // namespace

DrawnContrast contrastIn(const QImage &image, const QRect &area)
{
    // An empty area stands for the whole image. The intersection keeps pixel() from being asked
    // for points outside the image.
    const QRect r = (area.isEmpty() ? image.rect() : area) & image.rect();
    QHash<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    }
    DrawnContrast result;
    int most = 0;
    // The colour with the most pixels is taken as the background, which holds while the text
    // covers less than the plain surface around it. A tight area around bold text could turn the
    // two round.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            result.background = QColor::fromRgb(it.key());
        }
    }
    // Glyph stems are thin, and at small sizes only a few of their pixels
    // reach the text's own colour: the ink is the most contrasting colour
    // that at least a few pixels have (a stray pixel is no text).
    QList<std::pair<qreal, QRgb>> inks;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const QColor c = QColor::fromRgb(it.key());
        // On a white background a grey of 220 is 35 away and left out as an edge, while a grey of
        // 210 is 45 away and can be ink.
        if (distance(c, result.background) >= kInkDistance)
            inks.append({theme::contrastRatio(c, result.background), it.key()});
    }
    // Ordered by contrast ratio, not by distance: the distance only sorts out edges, while the
    // ratio is what the limit applies to.
    std::sort(inks.begin(), inks.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    // Stays so when no colour is far enough away; the text is then measured as the background
    // against itself, the lowest contrast there is.
    result.ink = result.background;
    int pixels = 0;
    for (const auto &[ratio, rgb] : std::as_const(inks)) {
        result.ink = QColor::fromRgb(rgb);
        pixels += counts.value(rgb);
        if (pixels >= kInkPixels)
            break;
    }
    result.ratio = theme::contrastRatio(result.ink, result.background);
    return result;
}

DrawnContrast drawnContrast(QWidget *widget, const QRect &area)
{
    const QImage image = drawnImage(widget);
    // The area is in the widget's own coordinates, as the image shows the widget alone;
    // faintTexts() works in the window's coordinates instead.
    return contrastIn(image, area.isEmpty() ? image.rect() : area);
}

QStringList faintTexts(QWidget *root)
{
    QWidget *window = root->window();
    const ShownWhileChecked shown(window);
    // One picture serves all widgets, which is why each text area is moved to window coordinates
    // below.
    const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QStringList faint;
    for (QWidget *w : treeOf(root)) {
        // Disabled widgets are drawn greyed on purpose and are not held to the limit.
        if (!w->isVisibleTo(window) || !w->isEnabled())
            continue;
        QString text;
        if (auto *label = qobject_cast<const QLabel *>(w))
            text = label->text();
        else if (auto *button = qobject_cast<const QAbstractButton *>(w); button && showsItsText(button))
            text = button->text();
        if (text.trimmed().isEmpty())
            continue;
        // Limited to what is text, lies inside the widget and is not clipped by a parent;
        // otherwise the colours of neighbours would be counted as well. A text scrolled wholly out
        // of view leaves an empty area and is passed over.
        const QRect area = (w->rect() & textArea(w) & visibleRect(w)).translated(w->mapTo(window, QPoint(0, 0)));
        if (area.isEmpty())
            continue;
        DrawnContrast c = contrastIn(image, area);
        if (auto *pieces = qobject_cast<const SegmentedLabel *>(w)) {
            // Each piece's own colour, as it is blended onto the drawn
            // background; the faintest counts.
            text = pieces->plainText();
            for (qsizetype i = 0; i < pieces->segments().size(); ++i) {
                const QColor piece = pieces->colorOf(i);
                const qreal a = piece.alphaF();
                // Ordinary alpha blending in each channel: black at an alpha of 0.6 on white gives
                // 0 * 0.6 + 1 * 0.4 = 0.4, a grey of 102.
                const QColor ink = QColor::fromRgbF(piece.redF() * a + c.background.redF() * (1 - a),
                                                    piece.greenF() * a + c.background.greenF() * (1 - a),
                                                    piece.blueF() * a + c.background.blueF() * (1 - a));
                const qreal ratio = theme::contrastRatio(ink, c.background);
                // The first piece always replaces the ink measured from the image, which would be
                // the strongest colour and hide a faint piece beside it.
                if (i == 0 || ratio < c.ratio)
                    c = DrawnContrast{ink, c.background, ratio};
            }
        }
        // A text exactly at the limit passes.
        if (c.ratio < theme::kTextContrast)
            faint.append(contrastReport(pathOf(w), text, c));
    }
    return faint;
}

QStringList faintMenuEntries(QMenu *menu)
{
    const ShownWhileChecked shown(menu);
    const QImage image = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The icon column: a symbol in a status colour is no text.
    const int iconColumn = menu->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, menu) + 12;
    QStringList faint;
    for (QAction *action : menu->actions()) {
        // Disabled entries are measured too, unlike disabled widgets in faintTexts().
        if (!action->isVisible() || action->isSeparator() || action->text().isEmpty())
            continue;
        // The picture is of the menu itself, so the entry's geometry fits it without being moved.
        QRect area = menu->actionGeometry(action);
        area.setLeft(area.left() + iconColumn);
        const DrawnContrast c = contrastIn(image, area);
        if (c.ratio < theme::kTextContrast)
            faint.append(contrastReport(QStringLiteral("menu entry"), action->text(), c));
    }
    return faint;
}

namespace {

::testing::AssertionResult readable(const QStringList &faint)
{
    if (faint.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "texts below " << theme::kTextContrast << ":1 (" << faint.size() << "):\n  "
                                         << faint.join(QStringLiteral("\n  ")).toStdString();
}

} // namespace

::testing::AssertionResult textsReadable(QWidget *root)
{
    return readable(faintTexts(root));
}

::testing::AssertionResult textsReadable(QMenu *menu)
{
    // Chosen by the static type: a menu passed as a QWidget pointer takes the other overload,
    // which looks for labels and buttons instead of entries.
    return readable(faintMenuEntries(menu));
}

// The style is remembered by name because QApplication owns its style and deletes it when another
// is set; the destructor creates a new one from that name.
ScopedAppearance::ScopedAppearance(bool dark)
    : m_style(QApplication::style()->name())
    , m_palette(QApplication::palette())
{
    // Fusion takes its colours from the palette, so the same palette gives the same look on each
    // desktop. If the style cannot be created, the current one stays.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    // After the style, here and in the destructor, because changing the style can reset the
    // palette.
    QApplication::setPalette(dark ? AppearanceManager::darkPalette() : AppearanceManager::lightPalette());
}

ScopedAppearance::~ScopedAppearance()
{
    if (QStyle *style = QStyleFactory::create(m_style))
        QApplication::setStyle(style);
    QApplication::setPalette(m_palette);
}

void forEachAppearance(const std::function<void(bool dark)> &body)
{
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        // Ends with each round, so the dark round starts from the original look and not from the
        // light one.
        ScopedAppearance look(dark);
        body(dark);
    }
}

ScopedApplicationFont::ScopedApplicationFont(qreal points)
    : m_previous(QApplication::font())
{
    // A copy, so that the family and weight stay and m_previous keeps the old size for the
    // destructor.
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
    // The vertical value, since the height of a font in pixels follows from it; rounded, as the
    // DPI is set as a whole number.
    return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
}

// Sets every screen's logical DPI; false when the platform cannot.
bool setLogicalDpi(int dpi)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    // Tested before the casts below, because the two function types hold for the offscreen plugin
    // alone.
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
        // Qt's JSON values are copies, so a changed screen has to be put back into the array, and
        // the array into the configuration.
        screens.replace(i, screen);
    }
    configuration.insert(QLatin1String("screens"), screens);
    set(configuration, native);
    // The screen hears of the change as a window-system event.
    QCoreApplication::processEvents();
    // Read back from the screen, so that a setting the platform ignored counts as a failure.
    return primaryLogicalDpi() == dpi;
}

// The application font again, resolved at the screen's DPI now: a font keeps
// the DPI it was made at, and views take theirs from the application's.
QFont atCurrentDpi(const QFont &font)
{
    // The widget is never shown; it only lends the font the DPI of its screen.
    QWidget onScreen;
    return QFont(font, &onScreen);
}

} // namespace

ScopedDesktopFont::ScopedDesktopFont(qreal points)
    : m_previousFont(QApplication::font())
{
    const int before = primaryLogicalDpi();
    // Scales the DPI instead of the font: from 9 pt at 96 DPI to 11 pt gives 96 * 11 / 9 = 117. A
    // 9 pt font is then 14.6 pixels high, nearly what 11 pt takes at 96 DPI, while sizes set in
    // points elsewhere grow with it.
    const int dpi = qRound(before * points / m_previousFont.pointSizeF());
    // A font set in pixels has a point size of -1. The DPI computed above is meaningless then, and
    // the size test keeps it from being used.
    if (m_previousFont.pointSizeF() > 0 && setLogicalDpi(dpi)) {
        m_previousDpi = before;
        QApplication::setFont(atCurrentDpi(m_previousFont));
    } else {
        // Where the DPI cannot be changed, the application font itself gets the size; the fallback
        // restores it in its own destructor.
        m_fallback.emplace(points);
    }
}

ScopedDesktopFont::~ScopedDesktopFont()
{
    if (!changedDpi())
        return;
    // The DPI goes back first, because atCurrentDpi() resolves the font at what the screen reports
    // at that moment.
    setLogicalDpi(m_previousDpi);
    QApplication::setFont(atCurrentDpi(m_previousFont));
}

void useLanguage(LanguageManager &languageManager, FakeClock &clock, AppLanguage language)
{
    languageManager.setCurrentLanguage(language);
    // The table is looked at only after the clock has moved on. An EXPECT lets a loop over the
    // languages go on after one table has failed.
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
    // Through useLanguage() as well, so that the caller finds the earlier language's table loaded
    // and not just its setting restored.
    useLanguage(languageManager, clock, before);
}

} // namespace kestrune::test
