/*
 * Checks the drawing kit below the windows: symbols rendered to images, colours and fonts worked
 * out from palettes and the desktop font, labels for outside text, and the names that stand for
 * settings tabs. The icon tests read the pixels back, so they judge what is painted and not merely
 * what is reported. The theme tests build a light and a dark palette by hand or take those of
 * AppearanceManager, and compare the results by hue, lightness and contrast. Application font and
 * pixmap cache are shared by the whole process, so a test that changes the font has to put it
 * back.
 */
#include "ui/kit/AppearanceManager.h"
#include "ui/kit/Icons.h"
#include "ui/kit/PlainLabel.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Theme.h"
#include "ui/settings/SettingsTab.h"

#include <gtest/gtest.h>

#include <string_view>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QWidget>

using namespace kestrune;

namespace {

// Every symbol the windows, panel and tabs name.
const char *const kUsedSymbols[] = {
    "checkmark.shield.fill",
    "exclamationmark.shield.fill",
    "xmark.shield.fill",
    "exclamationmark.shield",
    "shield",
    "shield.fill",
    "shield.checkered",
    "gear",
    "globe",
    "envelope",
    "list.bullet.rectangle",
    "bubble.left.and.bubble.right",
    "info.circle",
    "chart.bar",
    "chart.bar.fill",
    "chart.bar.xaxis",
    "eye",
    "bolt",
    "moon.zzz",
    "moon.zzz.fill",
    "arrow.clockwise",
    "arrow.counterclockwise",
    "arrow.down.circle",
    "arrow.down.circle.fill",
    "arrow.up.right",
    "checkmark.circle.fill",
    "bell.fill",
    "bell.slash",
    "clock.fill",
    "trash",
    "square.and.arrow.up",
    "doc.on.doc",
    "doc.text.magnifyingglass",
    "cup.and.saucer.fill",
    "mug.fill",
    "power",
};

// Starts from the application's palette, so roles other than these two keep their usual colours.
// Without a colour group, setColor sets the role for active, inactive and disabled alike.
QPalette paletteWithWindow(const QColor &window, const QColor &text)
{
    QPalette p = QApplication::palette();
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    return p;
}

TEST(IconsTest, EverySymbolInUseRendersInExactlyItsTint)
{
    const QColor tint(10, 132, 255);
    for (const char *name : kUsedSymbols) {
        SCOPED_TRACE(name);
        const QString symbol = QString::fromLatin1(name);
        // A name that is not found would make the pixel counts below meaningless, so the test ends
        // here; the trace names the symbol.
        ASSERT_TRUE(icons::hasSymbol(symbol));
        // A fixed pixel format keeps the check independent of the format the platform gives its
        // pixmaps.
        const QImage image =
            icons::pixmap(symbol, QSize(32, 32), tint).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(32, 32));
        int opaque = 0;
        int transparent = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Pixels with an alpha between 1 and 254, the smoothed edges, count for neither
                // side and their colour is not compared.
                if (c.alpha() == 0) {
                    ++transparent;
                    continue;
                }
                if (c.alpha() == 255) {
                    ++opaque;
                    EXPECT_EQ(c.rgb(), tint.rgb()) << "pixel " << x << "," << y;
                }
            }
        }
        // Of the 1024 pixels in the picture, more than 20 must be solid and more than 100 empty. A
        // blank picture fails the first check, a filled square the second.
        EXPECT_GT(opaque, 20) << "the shape is drawn";
        EXPECT_GT(transparent, 100) << "and only the shape";
    }
    // Each listed name was found above, so equal counts mean the two sets are the same, as long as
    // the list holds no name twice. A newly shipped symbol therefore has to be added to the list
    // as well.
    EXPECT_EQ(icons::availableSymbols().size(), static_cast<qsizetype>(std::size(kUsedSymbols)))
        << "no symbol is shipped that nothing uses";
}

TEST(IconsTest, PixmapsAreSharpAtTheDevicePixelRatio)
{
    // The size is given in logical pixels: 20 by 20 at a ratio of 2.0 makes 40 by 40 real ones.
    const QPixmap pm = icons::pixmap(QStringLiteral("gear"), QSize(20, 20), Qt::black, 2.0);
    EXPECT_EQ(pm.size(), QSize(40, 40));
    EXPECT_EQ(pm.devicePixelRatio(), 2.0);
}

// Symbols drawn by turns are each drawn as themselves, again and again.
TEST(IconsTest, SymbolsDrawnByTurnsKeepTheirOwnShapes)
{
    const QSize size(32, 32);
    auto draw = [&](const char *name) {
        // Drawn anew, not handed back from the pixmap cache.
        QPixmapCache::clear();
        return icons::pixmap(QString::fromLatin1(name), size, Qt::black).toImage();
    };
    const QImage gear = draw("gear");
    // Takes a partner that is not the gear, whatever the order of the list. The string_view makes
    // this compare characters; two plain char pointers would be compared by address.
    const QImage other = draw(kUsedSymbols[0] == std::string_view("gear") ? kUsedSymbols[1] : kUsedSymbols[0]);
    ASSERT_FALSE(gear.isNull());
    ASSERT_FALSE(other.isNull());
    EXPECT_NE(gear, other);
    // The gear is drawn once more after another symbol, and images compare by content, so anything
    // left over from the other drawing would show here.
    EXPECT_EQ(draw("gear"), gear);
}

TEST(IconsTest, UnknownNamesGiveNothing)
{
    // Lookup is exact: an empty name, paths into other folders and a different case ("Gear" for
    // "gear") all find nothing, and the result is a null pixmap or icon, not a placeholder.
    for (const char *name : {"", "no.such.symbol", "../icons/kestrune", "symbols/gear", "Gear"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(icons::hasSymbol(QString::fromLatin1(name)));
        EXPECT_TRUE(icons::pixmap(QString::fromLatin1(name), QSize(16, 16), Qt::black).isNull());
        EXPECT_TRUE(icons::icon(QString::fromLatin1(name)).isNull());
    }
}

TEST(IconsTest, IconsFadeWhenDisabled)
{
    const QIcon icon = icons::icon(QStringLiteral("shield.fill"), QColor(Qt::red));
    ASSERT_FALSE(icon.isNull());
    // The strongest alpha in the picture. Edges are faint in either mode, so only the peak tells
    // whether the shape as a whole has faded.
    auto maxAlpha = [](const QPixmap &pm) {
        const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
        int best = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                best = std::max(best, img.pixelColor(x, y).alpha());
        return best;
    };
    const QPixmap normal = icon.pixmap(QSize(24, 24), QIcon::Normal);
    const QPixmap disabled = icon.pixmap(QSize(24, 24), QIcon::Disabled);
    EXPECT_EQ(maxAlpha(normal), 255);
    EXPECT_LT(maxAlpha(disabled), 128);
    // The middle of the 24 by 24 picture lies inside the filled shield, where no edge blending
    // alters the tint.
    EXPECT_EQ(normal.toImage().pixelColor(12, 12).rgb(), QColor(Qt::red).rgb());
}

TEST(ThemeTest, SignalColoursHaveALightAndADarkValue)
{
    const QPalette light = paletteWithWindow(QColor(236, 236, 236), Qt::black);
    const QPalette dark = paletteWithWindow(QColor(40, 40, 40), Qt::white);
    // Everything below compares light with dark, so both palettes must first be recognised for
    // what they are.
    ASSERT_FALSE(theme::isDark(light));
    ASSERT_TRUE(theme::isDark(dark));
    QList<QRgb> seen;
    for (ThemeColor c : {ThemeColor::Green, ThemeColor::Orange, ThemeColor::Red, ThemeColor::Blue}) {
        const QColor l = theme::color(c, light);
        const QColor d = theme::color(c, dark);
        EXPECT_NE(l, d);
        // Allows a small step down: with a light value of 100, a dark value of 96 passes and 95
        // does not.
        EXPECT_GT(d.lightness(), l.lightness() - 5) << "dark-mode values are not darker";
        seen << l.rgb() << d.rgb();
    }
    // Four colours with two values each make eight entries. The set drops duplicates, so a size of
    // 8 means that no two are alike, even across colours.
    EXPECT_EQ(QSet<QRgb>(seen.begin(), seen.end()).size(), 8);
    // Hue families: green, orange, red and blue in that order.
    EXPECT_NEAR(theme::color(ThemeColor::Green, light).hue(), 135, 15);
    EXPECT_NEAR(theme::color(ThemeColor::Orange, light).hue(), 35, 10);
    // Hue is an angle that wraps at 360, so a red from the other side of zero, such as 355, does
    // not pass.
    EXPECT_LT(theme::color(ThemeColor::Red, light).hue(), 10);
    EXPECT_NEAR(theme::color(ThemeColor::Blue, light).hue(), 212, 10);
}

TEST(ThemeTest, NeutralColoursComeFromThePalette)
{
    QPalette p = paletteWithWindow(QColor(30, 30, 30), QColor(250, 250, 250));
    // Set in the Active group alone; the other groups keep the application's highlight, so the
    // accent must come from the active colours.
    p.setColor(QPalette::Active, QPalette::Highlight, QColor(200, 50, 120));
    p.setColor(QPalette::Base, QColor(20, 22, 24));
    EXPECT_EQ(theme::color(ThemeColor::Primary, p), QColor(250, 250, 250));
    EXPECT_EQ(theme::color(ThemeColor::Accent, p), QColor(200, 50, 120));
    EXPECT_EQ(theme::color(ThemeColor::ControlBackground, p), QColor(20, 22, 24));
    // The exact shade is left open; it only has to differ from the primary text.
    const QColor secondary = theme::color(ThemeColor::Secondary, p);
    EXPECT_NE(secondary, theme::color(ThemeColor::Primary, p));
}

TEST(ThemeTest, SizesScaleWithTheDesktopFont)
{
    // The font belongs to the whole application. The loop uses no ASSERT, which would return early
    // and skip the line that restores it for later tests.
    const QFont saved = QApplication::font();
    for (qreal desktop : {9.0, 10.0, 13.0, 16.0}) {
        SCOPED_TRACE(desktop);
        QFont f = saved;
        f.setPointSizeF(desktop);
        QApplication::setFont(f);
        // Size 13 stands for the desktop font itself, and other sizes scale along: on a 10 pt
        // desktop, 13 gives 10 pt and 26 gives 20 pt.
        EXPECT_DOUBLE_EQ(theme::systemFont(13).pointSizeF(), desktop);
        EXPECT_NEAR(theme::systemFont(26, QFont::Bold).pointSizeF(), 2 * desktop, 0.01);
        EXPECT_EQ(theme::systemFont(18, QFont::Bold).weight(), QFont::Bold);
        EXPECT_DOUBLE_EQ(theme::font(TextStyle::Body).pointSizeF(), desktop);
        EXPECT_LT(theme::font(TextStyle::Caption).pointSizeF(), desktop);
        EXPECT_GT(theme::font(TextStyle::Title).pointSizeF(), theme::font(TextStyle::Title3).pointSizeF());
        EXPECT_GT(theme::font(TextStyle::LargeTitle).pointSizeF(), theme::font(TextStyle::Title).pointSizeF());
        EXPECT_NEAR(theme::font(TextStyle::LargeTitle).pointSizeF(), 2 * desktop, 0.01);
        EXPECT_EQ(theme::font(TextStyle::Headline).weight(), QFont::Bold);
    }
    QApplication::setFont(saved);
}

TEST(PlainLabelTest, ShowsOutsideTextWithoutInterpretingIt)
{
    // Holds tags, a link and an entity, each of which would change or vanish if the text were read
    // as markup.
    const QString name = QStringLiteral("<b>Evil</b> <a href=\"https://x.example\">click</a> &amp;");
    PlainLabel label(name);
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    EXPECT_EQ(label.text(), name);
    EXPECT_FALSE(label.openExternalLinks());
    // Plain text is as wide as its characters; markup would shrink it.
    PlainLabel plain(QStringLiteral("<b>Evil</b>"));
    QLabel rich(QStringLiteral("<b>Evil</b>"));
    rich.setTextFormat(Qt::RichText);
    // The plain label shows all 11 characters, the rich one only the four of the name between the
    // tags.
    EXPECT_GT(plain.sizeHint().width(), rich.sizeHint().width());
}

TEST(PlainLabelTest, ThemeColoursFollowAPaletteChange)
{
    QWidget parent;
    parent.setPalette(paletteWithWindow(QColor(240, 240, 240), Qt::black));
    // Both children belong to the parent and are deleted with it at the end of the test.
    auto *label = new PlainLabel(QStringLiteral("Protected"), &parent);
    label->setForeground(ThemeColor::Green);
    auto *symbol = new SymbolView(QStringLiteral("checkmark.shield.fill"), ThemeColor::Green, &parent);
    // The label in the shade of the colour that reads as text.
    const QColor lightGreen = theme::color(ThemeColor::Green, parent.palette());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), theme::textColor(ThemeColor::Green, parent.palette()));
    EXPECT_EQ(symbol->currentColor(), lightGreen);

    // No event loop runs before the checks, so the children have to take the new colours within
    // this call.
    parent.setPalette(paletteWithWindow(QColor(30, 30, 30), Qt::white));
    const QColor darkGreen = theme::color(ThemeColor::Green, parent.palette());
    // If both greens were equal, the checks below would pass without anything having been updated.
    ASSERT_NE(darkGreen, lightGreen);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), theme::textColor(ThemeColor::Green, parent.palette()));
    EXPECT_EQ(symbol->currentColor(), darkGreen);
    // Other roles still follow the parent.
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(30, 30, 30));
}

TEST(SettingsTabTest, RawValuesAreTheTabIdentifiers)
{
    const QStringList raw{QStringLiteral("general"), QStringLiteral("browser"), QStringLiteral("email"),
                          QStringLiteral("log"), QStringLiteral("feedback")};
    // Guards the indexing below: with lists of different length, at(i) could run past the end.
    ASSERT_EQ(allSettingsTabs().size(), raw.size());
    for (int i = 0; i < raw.size(); ++i) {
        EXPECT_EQ(toRawValue(allSettingsTabs().at(i)), raw.at(i));
        EXPECT_EQ(settingsTabFromRaw(raw.at(i)), allSettingsTabs().at(i));
    }
    // Only the exact raw value is accepted. Other case, a leading space and an empty string give
    // no tab rather than a default one.
    for (const char *other : {"General", "EMAIL", "", " log", "settings", "about"})
        EXPECT_FALSE(settingsTabFromRaw(QString::fromLatin1(other)).has_value()) << other;
}

} // namespace

TEST(ThemeTest, ContrastRatioOfKnownPairs)
{
    // White on black is the upper end, (1 + 0.05) / (0 + 0.05) = 21, and a colour on itself the
    // lower, 1. The first two rows swap the colours to show that their order does not matter.
    const struct
    {
        QColor a, b;
        qreal ratio;
    } cases[] = {
        {Qt::white, Qt::black, 21.0},
        {Qt::black, Qt::white, 21.0},
        {QColor(0x77, 0x77, 0x77), Qt::white, 4.48},
        {QColor(0xFF, 0x95, 0x00), Qt::white, 2.20},
        {QColor(0x12, 0x34, 0x56), QColor(0x12, 0x34, 0x56), 1.0},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(theme::contrastRatio(c.a, c.b), c.ratio, 0.01) << c.a.name().toStdString();
}

// Text in a signal colour reads on every background of the palette, in a
// shade of its own hue: deeper in light, brighter in dark.
TEST(ThemeTest, TextInASignalColourReadsOnEveryBackground)
{
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const QPalette p = dark ? AppearanceManager::darkPalette() : AppearanceManager::lightPalette();
        for (ThemeColor c : {ThemeColor::Green, ThemeColor::Orange, ThemeColor::Red, ThemeColor::Blue,
                             ThemeColor::Accent, ThemeColor::Secondary, ThemeColor::Primary}) {
            SCOPED_TRACE(int(c));
            const QColor text = theme::textColor(c, p);
            // One shade has to serve both backgrounds, since the caller names only the palette and
            // not where the text will stand.
            for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
                EXPECT_GE(theme::contrastRatio(text, p.color(role)), theme::kTextContrast) << text.name().toStdString();
            const QColor asked = theme::color(c, p);
            // A nearly grey colour has no steady hue, so hues are compared only above a saturation
            // of 40 out of 255.
            if (asked.hslSaturation() > 40) {
                EXPECT_NEAR(text.hslHue(), asked.hslHue(), 3) << "the same hue";
            }
            // Only a shade that had to be moved is checked for direction: darker than the asked
            // colour in light, not darker in dark.
            if (text != asked) {
                EXPECT_EQ(text.lightness() < asked.lightness(), !dark);
            }
        }
    }
    // A colour that reads already stays as it is.
    EXPECT_EQ(theme::readableOn(Qt::black, {Qt::white}), QColor(Qt::black));
}

TEST(ThemeTest, TextOnAFillIsWhiteOrBlackWhicheverReads)
{
    for (const QColor fill : {QColor(0xFF, 0x95, 0x00), QColor(0x00, 0x7A, 0xFF), QColor(0x30, 0x8C, 0xC6),
                              QColor(0x1C, 0x1C, 0x1E), QColor(0xFF, 0xDD, 0x00), QColor(0x34, 0xC7, 0x59)}) {
        SCOPED_TRACE(fill.name().toStdString());
        // A fill's contrasts with white and with black multiply to 21, so the better one is at
        // least the root of 21, about 4.58. The first fill has 2.20 against white and so about 9.5
        // against black.
        EXPECT_GE(theme::contrastRatio(theme::textOnFill(fill), fill), theme::kTextContrast);
    }
}
