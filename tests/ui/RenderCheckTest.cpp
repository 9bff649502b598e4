#include "RenderCheck.h"

#include "FakeClock.h"
#include "FakeConsole.h"
#include "FakeSettingsStore.h"
#include "TableText.h"
#include "ui/kit/PlainLabel.h"
#include "ui/kit/Theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <set>

namespace kestrune {
namespace {

const QString kSentence = QStringLiteral("Run this command in a terminal to upgrade:");

// A window of fixed size holding one widget at a fixed size.
struct Fixture
{
    QWidget window;
    Fixture() { window.setFixedSize(400, 200); }
    template<typename W>
    W *place(W *widget, const QSize &size)
    {
        widget->setParent(&window);
        widget->setGeometry(QRect(QPoint(0, 0), size));
        return widget;
    }
};

TEST(RenderCheckTest, ReportsALabelNarrowerThanItsLine)
{
    Fixture f;
    auto *label = f.place(new PlainLabel(kSentence), QSize(120, 30));
    label->setObjectName(QStringLiteral("hint"));
    const QStringList cut = test::cutTexts(&f.window);
    ASSERT_EQ(cut.size(), 1);
    EXPECT_TRUE(cut.first().contains(QStringLiteral("PlainLabel in hint"))) << cut.first().toStdString();
    EXPECT_TRUE(cut.first().contains(kSentence));
    EXPECT_FALSE(test::showsAllTexts(&f.window));

    // Wide enough, the same label passes.
    label->setFixedWidth(label->sizeHint().width());
    EXPECT_TRUE(test::showsAllTexts(&f.window));
}

TEST(RenderCheckTest, LooksAtEveryKindOfText)
{
    struct Case
    {
        const char *name;
        std::function<QWidget *()> make;
        QSize size;
        bool cut;
        bool hidden = false;
    };
    const QString longWord = QStringLiteral("Standardbrowserschutzeinstellungen");
    const Case cases[] = {
        {"wrapped label with room for its lines",
         [&] {
             auto *l = new QLabel(kSentence);
             l->setWordWrap(true);
             return l;
         },
         QSize(120, 120), false},
        {"wrapped label lower than its lines",
         [&] {
             auto *l = new QLabel(kSentence);
             l->setWordWrap(true);
             return l;
         },
         QSize(120, 16), true},
        {"wrapped label narrower than its longest word",
         [&] {
             auto *l = new QLabel(longWord);
             l->setWordWrap(true);
             return l;
         },
         QSize(80, 120), true},
        {"rich text narrower than its line",
         [&] { return new QLabel(QStringLiteral("<b>") + kSentence + QStringLiteral("</b>")); }, QSize(120, 30), true},
        {"rich text with room", [&] { return new QLabel(QStringLiteral("<b>Ok</b>")); }, QSize(120, 30), false},
        {"push button narrower than its text", [&] { return new QPushButton(kSentence); }, QSize(80, 30), true},
        {"push button of its size",
         [&] {
             auto *b = new QPushButton(QStringLiteral("Later"));
             b->resize(b->sizeHint());
             return b;
         },
         QSize(), false},
        {"group box narrower than its title", [&] { return new QGroupBox(kSentence); }, QSize(80, 60), true},
        {"hidden label", [&] { return new QLabel(kSentence); }, QSize(20, 20), false, true},
        {"empty label", [&] { return new QLabel; }, QSize(0, 0), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        QWidget *w = c.make();
        f.place(w, c.size.isValid() ? c.size : w->size());
        if (c.hidden)
            w->hide();
        EXPECT_EQ(!test::cutTexts(&f.window).isEmpty(), c.cut) << test::cutTexts(&f.window).join(u'\n').toStdString();
    }
}

TEST(RenderCheckTest, ReportsALabelThatItsParentClips)
{
    // The label has its full width, but sits half outside a narrow parent.
    QWidget window;
    window.setFixedSize(300, 100);
    auto *column = new QWidget(&window);
    column->setGeometry(0, 0, 100, 100);
    auto *label = new QLabel(kSentence, column);
    label->setGeometry(QRect(QPoint(0, 0), label->sizeHint()));
    EXPECT_FALSE(test::showsAllTexts(&window));
    column->setFixedWidth(300);
    EXPECT_TRUE(test::showsAllTexts(&window));
}

TEST(RenderCheckTest, ALaidOutRowThatCannotShrinkIsCaught)
{
    // Two labels side by side in a fixed narrow window: the layout cannot
    // give them what they need, which is what a status line does.
    QWidget window;
    window.setFixedWidth(120);
    auto *row = new QHBoxLayout(&window);
    row->addWidget(new QLabel(QStringLiteral("Non protetto")));
    row->addWidget(new QLabel(QStringLiteral("Non corrisponde")));
    EXPECT_FALSE(test::showsAllTexts(&window));
}

// A key shown in place of its text is what a missing table entry looks
// like, whichever way the code came by the key.
TEST(RenderCheckTest, FindsKeysShownInPlaceOfTheirTexts)
{
    const struct
    {
        QString text;
        bool isKey;
    } cases[] = {
        {QStringLiteral("general_feature_3"), true},
        {QStringLiteral("browser_bundle_id %@"), true},
        {QStringLiteral("browser_refresh_alert_message %lld"), true},
        {QStringLiteral("Every 5 minutes"), false},
        {QStringLiteral("userapp-Kiwi-3JX1K2.desktop"), false},
        {QStringLiteral("firefox_esr.desktop"), false},
        {QStringLiteral("Kestrune"), false},
        {QStringLiteral("none"), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        Fixture f;
        f.place(new QLabel(c.text), QSize(380, 40));
        auto *picker = f.place(new QComboBox, QSize(200, 30));
        picker->move(0, 50);
        picker->addItems({QStringLiteral("Daily"), c.text});
        f.window.show();
        EXPECT_EQ(test::keysShown(&f.window).size(), c.isKey ? 2 : 0);
        EXPECT_EQ(bool(test::showsAllTexts(&f.window)), !c.isKey);
    }
}

// The checks measure the Chinese and Japanese texts in real glyphs, not in
// the empty boxes of a font that lacks them (fonts-noto-cjk).
TEST(RenderCheckTest, ChineseAndJapaneseTextsHaveGlyphs)
{
    for (const char *code : {"zh", "ja"}) {
        const QString text = test::tableText(QString::fromLatin1(code), QStringLiteral("general_features_title"));
        SCOPED_TRACE(code);
        ASSERT_FALSE(text.isEmpty());
        QTextLayout layout(text, QApplication::font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        int glyphs = 0;
        for (const QGlyphRun &run : layout.glyphRuns()) {
            for (const quint32 index : run.glyphIndexes()) {
                EXPECT_NE(index, 0u) << "no glyph in " << run.rawFont().familyName().toStdString();
                ++glyphs;
            }
        }
        EXPECT_GT(glyphs, 0);
    }
}

TEST(RenderCheckTest, RunsEveryTableAtBothFontsAndPutsThingsBack)
{
    test::FakeSettingsStore settings;
    test::FakeConsole console;
    test::FakeClock clock;
    LanguageManager language(settings, console, clock, {QStringLiteral("en")});
    const qreal defaultPoints = QApplication::font().pointSizeF();
    const qreal defaultDpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    // What an 11 pt font is at 96 DPI, in pixels: the height the large case's
    // views must draw their text at.
    QFont eleven = QApplication::font();
    eleven.setPointSizeF(test::kLargeFontPoints);
    const int largePixels = QFontInfo(eleven).pixelSize();
    const int defaultPixels = QFontInfo(QLabel().font()).pixelSize();

    std::set<std::pair<QString, int>> seen;
    test::forEachLanguageAndFont(language, clock, [&](const test::RenderCase &c) {
        EXPECT_EQ(language.bundle().tableCode(), languageCode(c.language));
        // Views made now take the font: a label's text is larger at 11 pt.
        QLabel label(language.localizedString(QStringLiteral("menu_quit")));
        const int pixels = QFontInfo(label.font()).pixelSize();
        EXPECT_EQ(pixels, c.largeFont ? largePixels : defaultPixels);
        seen.insert({language.bundle().tableCode(), pixels});
    });
    EXPECT_EQ(seen.size(), 20u);
    EXPECT_NE(defaultPixels, largePixels);
    EXPECT_EQ(language.currentLanguage(), AppLanguage::English);
    EXPECT_EQ(QApplication::font().pointSizeF(), defaultPoints);
    EXPECT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInchY(), defaultDpi);
    EXPECT_EQ(QFontInfo(QLabel().font()).pixelSize(), defaultPixels);
}

// A desktop with a larger font raises the DPI, and the style's indicators and
// margins grow with the text: a check box given exactly the room it needs
// with an 11 pt font at 96 DPI is cut on such a screen.
TEST(RenderCheckTest, TheLargeFontGrowsTheStyleAsTheScreenDoes)
{
    QSize roomAtPointSize;
    {
        test::ScopedApplicationFont font(test::kLargeFontPoints);
        roomAtPointSize = QCheckBox(kSentence).sizeHint();
    }
    test::ScopedDesktopFont font(test::kLargeFontPoints);
    ASSERT_TRUE(font.changedDpi());
    EXPECT_GT(QGuiApplication::primaryScreen()->logicalDotsPerInchY(), 96.0);
    Fixture f;
    f.place(new QCheckBox(kSentence), roomAtPointSize);
    EXPECT_FALSE(test::showsAllTexts(&f.window));
}

} // namespace
} // namespace kestrune

namespace kestrune {
namespace {

// The contrast check reads the drawn pixels: a faint text is reported with
// its ratio, a readable one passes, a disabled one is exempt, and a text in
// the background's own colour counts as unreadable.
TEST(RenderCheckTest, ReportsATextFainterThanItsBackgroundNeeds)
{
    const struct
    {
        const char *name;
        QColor text;
        bool enabled;
        bool faint;
    } cases[] = {
        {"light grey on white", QColor(0xC8, 0xC8, 0xC8), true, true},
        {"orange on white", QColor(0xFF, 0x95, 0x00), true, true},
        {"near black on white", QColor(0x1D, 0x1D, 0x1F), true, false},
        {"a grey that just reads", QColor(0x76, 0x76, 0x76), true, false},
        {"white on white", QColor(Qt::white), true, true},
        {"light grey, disabled", QColor(0xC8, 0xC8, 0xC8), false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.setFixedSize(300, 60);
        QPalette p = window.palette();
        p.setColor(QPalette::Window, Qt::white);
        window.setPalette(p);
        window.setAutoFillBackground(true);
        auto *label = new QLabel(QStringLiteral("Mismatch · Protected"), &window);
        QFont font = label->font();
        font.setPointSize(12);
        label->setFont(font);
        QPalette lp = label->palette();
        lp.setColor(QPalette::Active, QPalette::WindowText, c.text);
        lp.setColor(QPalette::Inactive, QPalette::WindowText, c.text);
        lp.setColor(QPalette::Disabled, QPalette::WindowText, c.text);
        label->setPalette(lp);
        label->setGeometry(10, 10, 280, 40);
        label->setEnabled(c.enabled);
        const QStringList faint = test::faintTexts(&window);
        EXPECT_EQ(!faint.isEmpty(), c.faint) << faint.join(u'\n').toStdString();
        if (c.enabled) {
            const test::DrawnContrast drawn = test::drawnContrast(label);
            EXPECT_EQ(drawn.background, QColor(Qt::white));
            if (c.text != QColor(Qt::white)) {
                EXPECT_NEAR(drawn.ratio, theme::contrastRatio(c.text, Qt::white), 0.3)
                    << drawn.ink.name().toStdString();
            } else {
                EXPECT_DOUBLE_EQ(drawn.ratio, 1.0);
            }
        }
    }
}

TEST(RenderCheckTest, AFaintMenuEntryIsReported)
{
    QMenu menu;
    menu.addAction(QStringLiteral("Settings"));
    QAction *line = menu.addAction(QStringLiteral("Mismatch · Protected"));
    EXPECT_TRUE(test::textsReadable(&menu));
    line->setEnabled(false);
    const QStringList faint = test::faintMenuEntries(&menu);
    ASSERT_EQ(faint.size(), 1) << faint.join(u'\n').toStdString();
    EXPECT_TRUE(faint.first().contains(QStringLiteral("Mismatch"))) << faint.first().toStdString();
}

} // namespace
} // namespace kestrune
