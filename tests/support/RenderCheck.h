#pragma once

// Render checks: is every text of a view shown whole, in every language and
// at a larger desktop font?
//
//   TEST(MyViewRender, ShowsAllItsTexts)
//   {
//       ShellEnv env;                                   // or any fixture with a
//       env.build({}, {});                              // LanguageManager and a FakeClock
//       test::forEachLanguageAndFont(env.language, env.clock, [&](const test::RenderCase &) {
//           MyView view(env.language);                  // build it inside: fonts are taken
//           EXPECT_TRUE(test::showsAllTexts(view));     // when a widget is made
//       });
//   }
//
// forEachLanguageAndFont runs the body twenty times: each of the ten tables at
// the default application font and at an 11 pt one, with a trace naming the
// case, and puts English and the default font back afterwards. The 11 pt font
// is made the way a desktop makes it (ScopedDesktopFont): by a higher logical
// DPI, so the style's margins and indicators grow with the text as on screen.
//
// showsAllTexts lays the widget's window out (showing it when it is hidden,
// and hiding it again afterwards) and fails, naming each, for every visible
// label (QLabel and its kinds: PlainLabel, LocalizedText, ...), push, tool,
// check and radio button and group box title that has less room than its text
// needs: a label without word wrap narrower than its one line, a wrapped one
// lower than its lines or narrower than its longest word, and any of them
// clipped by a parent. Pass the whole window or one part of it; for a view that
// is not a window, put it in one of the width it gets in the application.

#include "core/i18n/LanguageManager.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

class QImage;
class QMenu;
class QWidget;

namespace kestrune::test {

class FakeClock;

// The larger desktop font the views must still fit at.
constexpr qreal kLargeFontPoints = 11.0;

// One language at one application font size.
struct RenderCase
{
    AppLanguage language;
    bool largeFont;
    std::string name() const; // e.g. "de at 11 pt"
};

// Every text of the tree (and its descendants) with less room than it needs,
// one line each: kind, object path, text, needed and given size.
QStringList cutTexts(QWidget *root);

// Every text of the tree that is a localisation key rather than its text
// ("general_feature_3", "browser_bundle_id %@"), as a missing table entry
// shows, one line each with its object path.
QStringList keysShown(QWidget *root);

// Success when neither cutTexts() nor keysShown() finds anything; otherwise
// a failure listing what they found.
::testing::AssertionResult showsAllTexts(QWidget *root);

// Colours as they reach the screen: the widget drawn as part of its window
// (so the roles and palettes of its parents count), then read back.
//
// The most inked pixel of the widget: the one furthest from the colour at
// its top-left corner (its background). For a label, its text colour.
QColor drawnInkColor(QWidget *widget);
// Whether some pixel of the widget is within `tolerance` of the colour on
// each channel.
bool drawsColor(QWidget *widget, const QColor &color, int tolerance = 24);

// Contrast: does every text read against what it is drawn on?
//
// The contrast of a text in an area of a widget as drawn: the background is
// the area's most common colour, the ink the most contrasting colour that a
// few pixels clearly apart from it have (the cores of the glyphs, not their
// anti-aliased edges). No such pixel at all means no visible text: ratio 1.
struct DrawnContrast
{
    QColor ink;
    QColor background;
    qreal ratio = 1.0;
};
DrawnContrast contrastIn(const QImage &image, const QRect &area);
// In the widget's own coordinates; the whole widget when the area is empty.
DrawnContrast drawnContrast(QWidget *widget, const QRect &area = QRect());

// Every visible and enabled text of the tree (labels, and the buttons that
// draw their own text) below theme::kTextContrast, one line each: path, text,
// the ratio, ink and background. A label of coloured pieces (SegmentedLabel)
// counts each piece's colour. A disabled control's text is exempt.
QStringList faintTexts(QWidget *root);
// The same for the entries of a menu (each entry's text, its icon left out),
// disabled ones too: the menu has none that is only a command.
QStringList faintMenuEntries(QMenu *menu);
// Success when faintTexts() finds none.
::testing::AssertionResult textsReadable(QWidget *root);
::testing::AssertionResult textsReadable(QMenu *menu);

// The look the application has while it lives: the Fusion style with the
// application's own light or dark palette, as the appearance choice sets it.
// Views made while it lives take it.
class ScopedAppearance
{
public:
    explicit ScopedAppearance(bool dark);
    ~ScopedAppearance();
    ScopedAppearance(const ScopedAppearance &) = delete;
    ScopedAppearance &operator=(const ScopedAppearance &) = delete;

private:
    QString m_style;
    QPalette m_palette;
};

// Runs the body in the light and then the dark look, with a trace naming it.
void forEachAppearance(const std::function<void(bool dark)> &body);

// The application font of its size for as long as it lives (the family and
// the rest of the font stay the desktop's).
class ScopedApplicationFont
{
public:
    explicit ScopedApplicationFont(qreal points);
    ~ScopedApplicationFont();
    ScopedApplicationFont(const ScopedApplicationFont &) = delete;
    ScopedApplicationFont &operator=(const ScopedApplicationFont &) = delete;

private:
    QFont m_previous;
};

// The desktop's font at this size, as a desktop sets it (Xft.dpi,
// QT_FONT_DPI with QT_ENABLE_HIGHDPI_SCALING=0): the screen's logical DPI
// rises until the default font comes out as many pixels high as a font of
// `points` at 96 DPI. Fonts in points and every DPI-scaled metric of the style
// (check box indicators, button margins, scroll bar width) grow together; a
// larger point size alone leaves those at their 96 DPI size, and the check
// would pass what the screen cuts. Needs the offscreen platform (it falls back
// to ScopedApplicationFont elsewhere); the test main turns high-DPI scaling
// off so that the DPI reaches the fonts instead of scaling the windows.
// Views made while it lives take the larger font.
class ScopedDesktopFont
{
public:
    explicit ScopedDesktopFont(qreal points);
    ~ScopedDesktopFont();
    ScopedDesktopFont(const ScopedDesktopFont &) = delete;
    ScopedDesktopFont &operator=(const ScopedDesktopFont &) = delete;

    // Whether the DPI could be changed (false: only the point size was).
    bool changedDpi() const { return m_previousDpi > 0; }

private:
    QFont m_previousFont;
    int m_previousDpi = 0;
    std::optional<ScopedApplicationFont> m_fallback;
};

// Chooses the language and lets its table load (the manager loads it a moment
// after the choice, on the clock).
void useLanguage(LanguageManager &languageManager, FakeClock &clock, AppLanguage language);

// Runs the body once for every case, with that table loaded and that font set.
void forEachLanguageAndFont(LanguageManager &languageManager, FakeClock &clock,
                            const std::function<void(const RenderCase &)> &body);

} // namespace kestrune::test
