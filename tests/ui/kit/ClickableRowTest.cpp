/*
 * Tests clickable rows and the labels placed in them. The colour tests render a label under a
 * palette of known colours and compare the drawn ink with the theme's answer. For segmented
 * labels, the HTML from text() is also loaded into a separate QTextDocument, which shows the
 * characters, colours and line breaks it leads to. The row tests move the focus and send keys,
 * then look at the focus state, the click count and the keys that travel on to the parent. The
 * remaining tests cover heights, wrapping and the accessible role and name.
 */
#include "ui/kit/ClickableRow.h"

#include "FakeClock.h"
#include "FakeConsole.h"
#include "FakeSettingsStore.h"
#include "RenderCheck.h"
#include "core/i18n/LanguageManager.h"
#include "ui/kit/KitAccessibility.h"
#include "ui/kit/LocalizedText.h"
#include "ui/kit/PlainLabel.h"
#include "ui/kit/SegmentedLabel.h"
#include "ui/kit/Theme.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace kestrune {
namespace {

using namespace std::chrono_literals;

// A palette whose button text is unlike any colour a test asks for, so a
// label drawn with the button-text role shows up.
QPalette testPalette()
{
    // Setting a colour without naming a group sets it for the active, inactive and disabled groups
    // alike, so the colours hold for windows that are never shown or activated.
    QPalette p = QApplication::palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Button, Qt::white);
    p.setColor(QPalette::ButtonText, QColor(255, 0, 255));
    p.setColor(QPalette::Highlight, QColor(0, 90, 200));
    return p;
}

QFont inkFont()
{
    // Large bold strokes have cores of full colour; in small thin text, antialiasing would mix
    // nearly every pixel with the background.
    QFont f = QApplication::font();
    f.setPointSize(20);
    f.setBold(true);
    return f;
}

// The tolerance is per channel and inclusive: with the default 40, a channel of 200 matches 160 to
// 240. One channel outside the range is enough to fail.
bool near(const QColor &a, const QColor &b, int tolerance = 40)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

std::string str(const QColor &c)
{
    return c.name().toStdString();
}

// A Qt widget without colour roles of its own takes its background role from its parent, and its
// text role follows from that. A label in a button would therefore draw with ButtonText, magenta
// here, whatever WindowText says.
TEST(ClickableRowTest, LabelsInsideAButtonAreDrawnInTheColourTheyAskFor)
{
    test::FakeSettingsStore settings;
    test::FakeConsole console;
    test::FakeClock clock;
    LanguageManager language(settings, console, clock, {QStringLiteral("en")});

    struct Case
    {
        const char *name;
        // Cases hold factories and not widgets, so each pass of the loop builds its own button and
        // label, which the window then owns and deletes.
        std::function<QAbstractButton *()> container;
        std::function<QLabel *(QWidget *)> label;
        ThemeColor wanted;
    };
    const auto plainIn = [](ThemeColor color) {
        // The colour is captured by value because this inner lambda runs long after the outer
        // call, and its parameter, are gone.
        return [color](QWidget *parent) {
            auto *l = new PlainLabel(QStringLiteral("Browser"), parent);
            l->setForeground(color);
            return static_cast<QLabel *>(l);
        };
    };
    const Case cases[] = {
        {"plain label in a row", [] { return new ClickableRow; }, plainIn(ThemeColor::Accent), ThemeColor::Accent},
        {"plain label in any button", [] { return new QPushButton; }, plainIn(ThemeColor::Accent), ThemeColor::Accent},
        {"red label in a row", [] { return new ClickableRow; }, plainIn(ThemeColor::Red), ThemeColor::Red},
        {"looked-up label in a button", [] { return new QPushButton; },
         [&](QWidget *parent) {
             auto *l = new LocalizedText(QStringLiteral("tab_browser"), parent, language);
             l->setForeground(ThemeColor::Accent);
             return static_cast<QLabel *>(l);
         },
         ThemeColor::Accent},
        {"Qt label in a row, window text set on its palette", [] { return new ClickableRow; },
         [](QWidget *parent) {
             auto *l = new QLabel(QStringLiteral("Browser"), parent);
             QPalette p = l->palette();
             // This case covers a label that is no PlainLabel: it sets WindowText itself, so the
             // expected value below is the plain theme colour and not the text shade.
             p.setColor(QPalette::WindowText, theme::color(ThemeColor::Green, p));
             l->setPalette(p);
             return l;
         },
         ThemeColor::Green},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.setPalette(testPalette());
        auto *column = new QVBoxLayout(&window);
        QAbstractButton *button = c.container();
        button->setParent(&window);
        column->addWidget(button);
        auto *row = new QHBoxLayout(button);
        QLabel *label = c.label(button);
        label->setFont(inkFont());
        row->addWidget(label);
        // Must follow setFont(), as the size hint depends on the font. The extra 20 pixels each
        // way leave room for the row layout's margins, since the button's own hint need not count
        // its child label.
        button->setMinimumSize(label->sizeHint() + QSize(20, 20));
        // Our labels draw a theme colour in its shade that reads as text.
        const QColor wanted = qobject_cast<PlainLabel *>(label) ? theme::textColor(c.wanted, window.palette())
                                                                : theme::color(c.wanted, window.palette());
        const QColor drawn = test::drawnInkColor(label);
        EXPECT_TRUE(near(drawn, wanted)) << "drawn " << str(drawn) << ", asked for " << str(wanted);
        EXPECT_FALSE(near(drawn, QColor(255, 0, 255))) << "drawn in the button-text colour";
    }
}

TEST(SegmentedLabelTest, EachPieceIsDrawnInItsColourAndShownAsItIs)
{
    QWidget window;
    window.setPalette(testPalette());
    auto *column = new QVBoxLayout(&window);
    auto *label = new SegmentedLabel(&window);
    label->setFont(inkFont());
    // The tags and the entity are literal text here. If they were taken as markup, the first piece
    // would show as a bold "Mis" and the last as "& ok".
    label->setSegments({{QStringLiteral("<b>Mis</b>"), ThemeColor::Orange},
                        {QStringLiteral("\u00A0\u30FB "), ThemeColor::Secondary},
                        {QStringLiteral("&amp; ok"), ThemeColor::Green}});
    column->addWidget(label);
    window.resize(600, 100);

    for (ThemeColor color : {ThemeColor::Orange, ThemeColor::Green}) {
        const QColor wanted = theme::textColor(color, window.palette());
        EXPECT_TRUE(test::drawsColor(label, wanted)) << str(wanted);
        // The index is the position of the piece in setSegments(): orange is 0 and green is 2,
        // with the separator at 1 between them.
        EXPECT_EQ(label->colorOf(color == ThemeColor::Orange ? 0 : 2), wanted);
    }
    // The texts are never markup: what is drawn is what was given.
    QTextDocument shown;
    // text() returns the HTML the label built, so parsing it gives back the characters a reader
    // sees, with the escaping undone.
    shown.setHtml(label->text());
    // Turns no-break spaces into plain ones on both sides, so the comparison is about the visible
    // text and not the kind of space. The parameter is a copy because replace() changes it.
    const auto spaced = [](QString text) { return text.replace(QChar(0x00A0), QLatin1Char(' ')); };
    EXPECT_EQ(spaced(shown.toRawText()), QStringLiteral("<b>Mis</b> \u30FB &amp; ok"));
    EXPECT_EQ(spaced(label->plainText()), spaced(shown.toRawText()));

    // A see-through theme colour keeps its transparency.
    label->setSegments({{QStringLiteral("faint"), ThemeColor::Separator}});
    QTextDocument faint;
    faint.setHtml(label->text());
    // With a single segment, the first fragment carries its whole format. An empty block would
    // yield an invalid fragment, hence the check before it is used.
    const QTextFragment fragment = faint.firstBlock().begin().fragment();
    ASSERT_TRUE(fragment.isValid());
    EXPECT_EQ(fragment.charFormat().foreground().color().rgba(),
              theme::color(ThemeColor::Separator, window.palette()).rgba());
    // Makes the comparison above meaningful: were the theme colour opaque, a label that dropped
    // the alpha would pass as well.
    EXPECT_LT(fragment.charFormat().foreground().color().alpha(), 255);
    // Puts the three pieces back, as the dark palette checks below expect orange at index 0. It
    // also shows that the accessible name follows a later call of setSegments().
    label->setSegments({{QStringLiteral("<b>Mis</b>"), ThemeColor::Orange},
                        {QStringLiteral("\u00A0\u30FB "), ThemeColor::Secondary},
                        {QStringLiteral("&amp; ok"), ThemeColor::Green}});
    EXPECT_EQ(label->accessibleName(), label->plainText());

    // In a dark palette the signal colours take their dark values.
    QPalette dark = testPalette();
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, Qt::white);
    // Only the window's palette changes; setSegments() is not called again, so the label has to
    // work out its colours anew when the palette reaches it.
    window.setPalette(dark);
    EXPECT_EQ(label->colorOf(0), theme::textColor(ThemeColor::Orange, dark));
    // Ensures that the light and dark shades differ, without which a label stuck on its light
    // colours would go unnoticed.
    EXPECT_NE(label->colorOf(0), theme::textColor(ThemeColor::Orange, testPalette()));
    EXPECT_TRUE(test::drawsColor(label, theme::textColor(ThemeColor::Orange, dark)));
}

TEST(SegmentedLabelTest, WrapsBetweenWordsWhenNarrow)
{
    QWidget window;
    window.setFixedSize(160, 200);
    auto *column = new QVBoxLayout(&window);
    auto *label = new SegmentedLabel(&window);
    label->setSegments({{QStringLiteral("Non protetto"), ThemeColor::Red},
                        {QStringLiteral("\u00A0\u30FB "), ThemeColor::Secondary},
                        {QStringLiteral("Non corrisponde"), ThemeColor::Orange}});
    column->addWidget(label, 0, Qt::AlignTop);
    EXPECT_TRUE(test::showsAllTexts(&window));
    EXPECT_GE(label->height(), 2 * label->fontMetrics().height());

    // The lines as drawn: broken between the pieces, each piece whole.
    QTextDocument shown;
    // The document has to match the label in font, margin and width, or its lines would break
    // elsewhere. Its default margin is not zero, so it is cleared.
    shown.setDefaultFont(label->font());
    shown.setDocumentMargin(0);
    shown.setHtml(label->text());
    shown.setTextWidth(label->contentsRect().width());
    (void)shown.size(); // lays it out
    const QTextBlock block = shown.firstBlock();
    QStringList lines;
    for (int i = 0; i < block.layout()->lineCount(); ++i) {
        const QTextLine line = block.layout()->lineAt(i);
        lines.append(block.text().mid(line.textStart(), line.textLength()).replace(QChar(0x00A0), u' ').trimmed());
    }
    // The no-break space ties the dot to the first piece, leaving the ordinary space after it as
    // the break between the pieces. Trimming removes that space from the end of the first line.
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Non protetto \u30FB"), QStringLiteral("Non corrisponde")}));
}

// Focus frames belong to keyboard focus.
TEST(ClickableRowTest, ShowsKeyboardFocusOnlyForFocusTheKeyboardMoved)
{
    struct Case
    {
        Qt::FocusReason reason;
        bool frame;
    };
    const Case cases[] = {
        {Qt::TabFocusReason, true},           {Qt::BacktabFocusReason, true},  {Qt::ShortcutFocusReason, true},
        {Qt::ActiveWindowFocusReason, false}, {Qt::OtherFocusReason, false},   {Qt::MouseFocusReason, false},
        {Qt::PopupFocusReason, false},        {Qt::MenuBarFocusReason, false},
    };
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *first = new ClickableRow(&window);
    auto *second = new ClickableRow(&window);
    column->addWidget(first);
    column->addWidget(second);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.reason));
        // Moves the focus away first. From the second case on, the first row would otherwise still
        // hold it, and setFocus() would send no event with the new reason.
        second->setFocus(Qt::OtherFocusReason);
        first->setFocus(c.reason);
        ASSERT_TRUE(first->hasFocus());
        EXPECT_EQ(first->hasKeyboardFocus(), c.frame);
    }
    // Whoever presses a key on the row sees where the keys are.
    first->setFocus(Qt::MouseFocusReason);
    // The row got its focus from the mouse and shows no frame until this key press; the focus
    // itself does not move.
    QTest::keyClick(first, Qt::Key_Space);
    EXPECT_TRUE(first->hasKeyboardFocus());
    // And the frame goes with the focus.
    second->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(first->hasKeyboardFocus());
    EXPECT_FALSE(second->hasKeyboardFocus());
}

// Records the keys that reach it.
class KeyCatcher : public QWidget
{
public:
    QList<int> keys;

protected:
    // Qt passes a key event that a child ignores on to its parent, so the list records just the
    // keys that the row left alone.
    void keyPressEvent(QKeyEvent *event) override { keys.append(event->key()); }
};

TEST(ClickableRowTest, SpaceReturnAndEnterPressItTheArrowsBelongToItsList)
{
    KeyCatcher list;
    auto *column = new QVBoxLayout(&list);
    auto *row = new ClickableRow(&list);
    row->setMinimumSize(100, 20);
    column->addWidget(row);
    list.show();
    QSignalSpy clicked(row, &QAbstractButton::clicked);
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(row, key);
        QTest::qWait(150); // Return and Enter show the press for a moment
    }
    EXPECT_EQ(clicked.count(), 3);
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down})
        QTest::keyClick(row, key);
    // Comparing the whole list also proves that Space, Return and Enter stopped at the row: had
    // one come through, it would stand before the arrows.
    EXPECT_EQ(list.keys, (QList<int>{Qt::Key_Up, Qt::Key_Down}));
    EXPECT_EQ(clicked.count(), 3);
}

TEST(ClickableRowTest, AWrappingLabelGrowsTheRow)
{
    ClickableRow row;
    auto *layout = new QHBoxLayout(&row);
    auto *label = new PlainLabel(QStringLiteral("A text long enough to need two or three lines in a narrow row"));
    label->setWordWrap(true);
    // The label was made without a parent; adding it to the layout makes it a child of the row,
    // which then owns it.
    layout->addWidget(label);
    ASSERT_TRUE(row.hasHeightForWidth());
    EXPECT_GT(row.heightForWidth(120), row.heightForWidth(1000));
    // The row has to give exactly its layout's answer, margins included; a height that merely grew
    // could still cut the text.
    EXPECT_EQ(row.heightForWidth(120), layout->totalHeightForWidth(120));
}

TEST(PlainLabelTest, WrapOnlyWhenNarrowAsksForItsOneLine)
{
    // Centred between stretches, as the update sheet's hint is.
    const QString text = QStringLiteral("Installed with a package manager of its own");
    for (int width : {600, 150}) {
        SCOPED_TRACE(width);
        QWidget window;
        window.setFixedSize(width, 200);
        auto *row = new QHBoxLayout(&window);
        auto *label = new PlainLabel(text);
        label->setWrapOnlyWhenNarrow();
        // The stretches on both sides take the spare width, so the label gets what it asks for and
        // no more. A hint meant for several lines would make it wrap even in the 600 pixel window.
        row->addStretch(1);
        row->addWidget(label);
        row->addStretch(1);
        EXPECT_TRUE(test::showsAllTexts(&window));
        // Integer division drops the remainder, so a few extra pixels do not count as a line: with
        // a spacing of 17, a height of 20 gives 1 and 36 gives 2.
        const int lines = label->heightForWidth(label->width()) / label->fontMetrics().lineSpacing();
        if (width == 600)
            EXPECT_EQ(lines, 1) << "a text that fits stays on one line";
        else
            EXPECT_GE(lines, 2);
    }
}

} // namespace
} // namespace kestrune

namespace kestrune {
namespace {

// Rows are often made without a parent and placed afterwards; their
// accessible interface, once asked for, lasts as long as they do. A row asked
// about while it was still a window must not stay one: the Feedback tab's
// topics read as unnamed frames.
TEST(ClickableRowAccessibilityTest, ARowAskedAboutBeforeItIsPlacedIsStillAButton)
{
    // Has to come before the first query, because an interface made earlier would be kept and
    // returned again.
    installKitAccessibility();
    QWidget window;
    auto *row = new ClickableRow;
    row->setText(QStringLiteral("Idea"));
    // More than a null check: this query creates the row's interface while the row has no parent
    // and so counts as a window. The query after addWidget() gets that same interface back.
    ASSERT_NE(QAccessible::queryAccessibleInterface(row), nullptr);
    auto *column = new QVBoxLayout(&window);
    column->addWidget(row);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(row);
    EXPECT_EQ(iface->role(), QAccessible::Button);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Idea"));
}

} // namespace
} // namespace kestrune
