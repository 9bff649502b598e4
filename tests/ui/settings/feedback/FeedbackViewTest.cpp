/*
 * Drives the feedback form through real input (clicks, keys, clipboard pastes, screen reader
 * actions) and checks what comes out: the view's state, drawn pixels, the alert, log lines,
 * analytics events and the body of the request. The view is handed the sender that exists when
 * show() runs, so a test that starts the service or swaps in another sender does so before show().
 * Moods change through an animation and a posted send ends later, so tests wait with settled() or
 * waitForSend() before they judge the outcome. The small helpers at the top measure colour, read
 * accessible names and paste.
 */
#include "FeedbackTestSupport.h"
#include "QtPrinters.h"
#include "RenderCheck.h"
#include "ShellTestSupport.h"

#include "core/feedback/MessageLimit.h"
#include "ui/kit/BusyIndicator.h"
#include "ui/kit/LocalizedText.h"
#include "ui/kit/PlainLabel.h"
#include "ui/kit/Theme.h"
#include "ui/kit/TintedButton.h"
#include "ui/settings/SettingsTabSwitcher.h"
#include "ui/settings/feedback/MessageEditor.h"
#include "ui/settings/feedback/MoodButton.h"
#include "ui/settings/feedback/TopicChip.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>

using namespace kestrune;
using namespace kestrune::test;

namespace {

using Look = MoodButton::Look;

// Until every mood has come to rest.
bool settled(FeedbackView *view)
{
    // qWaitFor() keeps handling events between polls, which is what lets the animations run on;
    // after 5 seconds it gives up and the result is false. Every mood is polled, not just the
    // clicked one, because choosing a mood also sends the one chosen before back to its resting
    // look.
    return QTest::qWaitFor(
        [&] {
            for (int i = 0; i < feedback::kMoodCount; ++i) {
                if (view->moodButton(i)->isAnimating())
                    return false;
            }
            return true;
        },
        5000);
}

// How much colour the opaque pixels of a mood's emoji hold: the largest gap
// between a pixel's channels.
int colourfulness(MoodButton *mood)
{
    // The loop below walks in the widget's own coordinates while the grabbed image is in device
    // pixels, so each point is multiplied by the pixel ratio. At a ratio of 2 the point (20, 20)
    // reads pixel (40, 40). One pixel is sampled per point, which is enough to tell colour from
    // grey.
    const QImage shot = mood->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // The inset of 18 on every side keeps the stroke at the circle's edge out of the measurement,
    // so a coloured ring cannot pass for a coloured emoji.
    const QRect inner = mood->frameRect().toRect().adjusted(18, 18, -18, -18);
    int most = 0;
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        for (int x = inner.left(); x <= inner.right(); ++x) {
            const QColor c = shot.pixelColor(x * shot.devicePixelRatio(), y * shot.devicePixelRatio());
            // A pixel of (255, 200, 40) has gaps of 55, 160 and 215 and so raises the result to at
            // least 215; a true grey such as (90, 90, 90) has gaps of 0 and leaves it as it is.
            most = std::max(
                {most, std::abs(c.red() - c.green()), std::abs(c.green() - c.blue()), std::abs(c.red() - c.blue())});
        }
    }
    return most;
}

QString accessibleName(QWidget *w)
{
    // A widget without an accessible interface gives an empty name, so the caller's comparison
    // fails with a readable message instead of following a null pointer.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Types into the editor as a paste would: the text goes in at the cursor.
void paste(MessageEditor *editor, int position, const QString &text)
{
    // textCursor() returns a copy, so moving it has no effect on the editor until it is set back.
    // The position counts UTF-16 units, not visible characters. The system clipboard's content is
    // replaced and not restored.
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(position);
    editor->setTextCursor(cursor);
    QApplication::clipboard()->setText(text);
    editor->paste();
}

QString repeat(const QString &unit, int times)
{
    QString out;
    for (int i = 0; i < times; ++i)
        out += unit;
    return out;
}

class FeedbackViewTest : public FeedbackViewFixture
{};

} // namespace

TEST_F(FeedbackViewTest, ANewFormStartsOnTheBestMoodAnEmptyMessageAndCoolApp)
{
    show();
    // The moods are counted from 0, so 4 is the last of the five. The send button is enabled on
    // the empty form because the topic chosen at the start is the one that needs no message.
    EXPECT_EQ(view->selectedMoodIndex(), 4);
    EXPECT_EQ(view->selectedTag(), FeedbackTag::CoolApp);
    EXPECT_EQ(view->feedbackText(), QString());
    EXPECT_FALSE(view->isSending());
    EXPECT_TRUE(view->sendButton()->isEnabled());
    EXPECT_TRUE(view->messageSection()->placeholder()->isVisible());
    EXPECT_EQ(view->messageSection()->placeholder()->text(), QStringLiteral("Write your message here…"));
    EXPECT_EQ(view->messageSection()->counter()->text(), QStringLiteral("0/1000"));
    for (FeedbackTag tag : allFeedbackTags())
        EXPECT_EQ(view->chip(tag)->isChecked(), tag == FeedbackTag::CoolApp);
    // The whole list of names is compared, so a second event sent while the form is being built
    // would fail here too.
    EXPECT_EQ(analytics.names(), QStringList{QStringLiteral("screen_view")});
    EXPECT_EQ(analytics.events.front().properties,
              (QVariantMap{{QStringLiteral("screen_name"), QStringLiteral("settings_feedback")}}));
}

TEST_F(FeedbackViewTest, EachStateOfAMoodHasItsOwnLook)
{
    // The accent is passed in and differs clearly from black, so the shadow check further down can
    // tell an accent shadow from a black one.
    const QColor accent(10, 132, 255);
    struct Case
    {
        bool selected;
        bool hovered;
        qreal saturation, opacity, scale, lift, fillAlpha, strokeAlpha, strokeWidth, shadowRadius, shadowY;
        bool blackShadow;
    };
    // The values follow the order of the fields in Case. Selection alone decides saturation and
    // opacity, hovering alone adds the lift of 3, and either of them gives the scale of 1.16. A
    // mood that is only hovered gets a weaker fill and stroke than a chosen one, and a black
    // shadow instead of an accent one.
    const Case cases[] = {
        {true, false, 1, 1, 1.16, 0, 0.16, 0.45, 1.4, 10, 3, false},
        {true, true, 1, 1, 1.16, 3, 0.16, 0.45, 1.4, 10, 3, false},
        {false, true, 0, 0.58, 1.16, 3, 0.08, 0.25, 1.4, 7, 2, true},
        {false, false, 0, 0.58, 1, 0, 0, 0, 0, 0, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "selected " << c.selected << " hovered " << c.hovered);
        const Look l = MoodButton::look(c.selected, c.hovered, accent);
        EXPECT_DOUBLE_EQ(l.saturation, c.saturation);
        EXPECT_DOUBLE_EQ(l.opacity, c.opacity);
        EXPECT_DOUBLE_EQ(l.scale, c.scale);
        EXPECT_DOUBLE_EQ(l.lift, c.lift);
        // QColor stores its channels as integers, so an alpha of 0.16 may not come back as exactly
        // the same number; the tolerance of 0.01 absorbs that and still separates 0.16 from 0.08.
        EXPECT_NEAR(l.fill.alphaF(), c.fillAlpha, 0.01);
        EXPECT_NEAR(l.stroke.alphaF(), c.strokeAlpha, 0.01);
        EXPECT_DOUBLE_EQ(l.strokeWidth, c.strokeWidth);
        EXPECT_DOUBLE_EQ(l.shadowRadius, c.shadowRadius);
        EXPECT_DOUBLE_EQ(l.shadowOffset.y(), c.shadowY);
        // rgb() leaves the alpha out, so this compares the bare colour. With an alpha of 0 nothing
        // is painted and the colour behind it does not matter, so that case is not checked.
        if (c.fillAlpha > 0) {
            EXPECT_EQ(l.fill.rgb(), accent.rgb());
        }
        if (c.shadowRadius > 0) {
            EXPECT_EQ(l.shadow.rgb(), c.blackShadow ? QColor(Qt::black).rgb() : accent.rgb());
        }
    }
    // The curve has to hit 0 and 1 exactly at its ends, or a mood would start with a jump or come
    // to rest beside its target look. In between it may pass 1, as it does at 0.4.
    EXPECT_DOUBLE_EQ(MoodButton::spring(0), 0);
    EXPECT_DOUBLE_EQ(MoodButton::spring(1), 1);
    EXPECT_GT(MoodButton::spring(0.4), 1.0) << "the spring overshoots a little";
}

TEST_F(FeedbackViewTest, OnlyTheChosenMoodIsInColour)
{
    show();
    ASSERT_TRUE(settled(view));
    // The grey is true grey, the colour unmistakable.
    for (int i = 0; i < feedback::kMoodCount; ++i) {
        // The two limits lie far apart on purpose: a chosen emoji has to show a channel gap above
        // 120, a grey one may reach 8 at most. Anything between, such as an emoji that is only
        // partly desaturated, fails whichever side it is on.
        if (i == 4)
            EXPECT_GT(colourfulness(view->moodButton(i)), 120) << i;
        else
            EXPECT_LE(colourfulness(view->moodButton(i)), 8) << i;
    }
    QTest::mouseClick(view->moodButton(0), Qt::LeftButton);
    EXPECT_EQ(view->selectedMoodIndex(), 0);
    // This has to be asked straight after the click, before settled() lets the animation run to
    // its end.
    EXPECT_TRUE(view->moodButton(0)->isAnimating()) << "the change moves along the spring";
    ASSERT_TRUE(settled(view));
    EXPECT_GT(colourfulness(view->moodButton(0)), 120);
    for (int i = 1; i < feedback::kMoodCount; ++i)
        EXPECT_LE(colourfulness(view->moodButton(i)), 8) << i;
    // Mood 4 was the chosen one until the click, so its look must have come all the way back to
    // the values for neither selected nor hovered.
    const Look rest = view->moodButton(4)->currentLook();
    EXPECT_DOUBLE_EQ(rest.scale, 1.0);
    EXPECT_DOUBLE_EQ(rest.opacity, 0.58);
}

TEST_F(FeedbackViewTest, DesaturatingKeepsBrightnessAndAlpha)
{
    // One opaque red pixel and one fully transparent pixel cover both promises. Red must come out
    // near 54 of 255, so it weighs about 0.21 in the brightness. A plain average of the channels
    // would give 85 and qGray() 87, and both would fail.
    QImage image(2, 1, QImage::Format_ARGB32_Premultiplied);
    image.setPixel(0, 0, qRgba(255, 0, 0, 255));
    image.setPixel(1, 0, qRgba(0, 0, 0, 0));
    const QImage grey = MoodButton::desaturated(image);
    const QRgb red = grey.pixel(0, 0);
    EXPECT_EQ(qRed(red), qGreen(red));
    EXPECT_EQ(qGreen(red), qBlue(red));
    EXPECT_NEAR(qRed(red), 54, 1);
    EXPECT_EQ(qAlpha(red), 255);
    EXPECT_EQ(qAlpha(grey.pixel(1, 0)), 0);
}

TEST_F(FeedbackViewTest, TheEmojiAreDrawnWithTheColourFont)
{
    show();
    // An image alone proves little, since a font without colours could give one as well. The
    // colour is therefore measured on mood 4, the chosen one; mood 0 is drawn grey at this point
    // and could not show the difference.
    const QImage emoji = view->moodButton(0)->emojiImage();
    ASSERT_FALSE(emoji.isNull());
    EXPECT_GT(colourfulness(view->moodButton(4)), 120)
        << "no colour emoji font: scripts/install-deps.sh installs fonts-noto-color-emoji";
}

TEST_F(FeedbackViewTest, HoverLiftsAMoodAndShowsThePointingHand)
{
    show();
    MoodButton *mood = view->moodButton(1);
    EXPECT_EQ(mood->cursor().shape(), Qt::PointingHandCursor);
    // The enter event is built by hand, so the test does not depend on where the real pointer is.
    // Its position has to lie inside the circle, because a mood ignores the pointer outside it.
    QEnterEvent enter(QPointF(40, 40), QPointF(40, 40), QPointF(40, 40));
    QApplication::sendEvent(mood, &enter);
    EXPECT_TRUE(mood->isHovered());
    ASSERT_TRUE(settled(view));
    Look l = mood->currentLook();
    EXPECT_DOUBLE_EQ(l.lift, 3);
    EXPECT_DOUBLE_EQ(l.scale, 1.16);
    EXPECT_DOUBLE_EQ(l.saturation, 0) << "a hovered mood stays grey";
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(mood, &leave);
    EXPECT_FALSE(mood->isHovered());
    ASSERT_TRUE(settled(view));
    l = mood->currentLook();
    EXPECT_DOUBLE_EQ(l.lift, 0);
    EXPECT_DOUBLE_EQ(l.scale, 1);
    EXPECT_EQ(view->selectedMoodIndex(), 4) << "hovering chooses nothing";
}

TEST_F(FeedbackViewTest, AMoodIsChosenAndHoveredOnItsCircleOnly)
{
    show();
    // The row is asked which child lies under a point, as happens with a real pointer, so the test
    // does not assume which widget covers the space between two circles. Where there is no child,
    // the pair holds null and the point unchanged.
    QWidget *row = view->moodButton(0)->parentWidget();
    // What is under a point of the row, in that widget's coordinates.
    const auto under = [row](QPointF p) {
        QWidget *w = row->childAt(p.toPoint());
        return std::make_pair(w, w ? w->mapFrom(row, p) : p);
    };
    for (int i = 0; i + 1 < feedback::kMoodCount; ++i) {
        SCOPED_TRACE(i);
        MoodButton *left = view->moodButton(i);
        MoodButton *right = view->moodButton(i + 1);
        const QRectF a = left->frameRect().translated(left->pos());
        const QRectF b = right->frameRect().translated(right->pos());
        // The point tested next is halfway between the two edges: with edges at 76 and 84 it is x
        // = 80. If the circles touched or overlapped, that point would lie on a circle and the
        // checks below would mean nothing.
        ASSERT_LT(a.right(), b.left()) << "the circles stand apart";
        const QPointF gap((a.right() + b.left()) / 2, a.center().y());
        const auto [target, local] = under(gap);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, local.toPoint());
        QEnterEvent enter(local, target->mapToGlobal(local), target->mapToGlobal(local));
        QApplication::sendEvent(target, &enter);
        EXPECT_EQ(view->selectedMoodIndex(), feedback::kDefaultMoodIndex) << "a click between two moods";
        EXPECT_FALSE(left->isHovered());
        EXPECT_FALSE(right->isHovered());
        EXPECT_EQ(target->cursor().shape(), Qt::ArrowCursor) << "the page's pointer between two moods";
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(target, &leave);

        // Just inside either circle's edge is that mood.
        for (auto [mood, inside] : {std::pair{left, QPointF(a.right() - 2, a.center().y())},
                                    std::pair{right, QPointF(b.left() + 2, b.center().y())}}) {
            // Two pixels inside the edge is close enough to catch a hit area that is smaller than
            // the drawn circle, while the gap above catches one that is larger.
            const auto [hit, at] = under(inside);
            QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, at.toPoint());
            EXPECT_TRUE(mood->isChecked());
            // The cursor shape depends on where the pointer is within the widget, so a move to the
            // point is sent before the shape is read.
            QMouseEvent move(QEvent::MouseMove, at, hit->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(hit, &move);
            EXPECT_EQ(hit->cursor().shape(), Qt::PointingHandCursor) << "the hand over the circle";
            QEvent out(QEvent::Leave);
            QApplication::sendEvent(hit, &out);
        }
        // Each round expects the default mood to survive a click in the gap, but the clicks inside
        // the circles have just chosen another one. After the first round, for example, mood 1 is
        // chosen; without this click the second round would fail at its first check.
        view->moodButton(feedback::kDefaultMoodIndex)->click();
    }
}

TEST_F(FeedbackViewTest, ThePasteThatWouldPassTheLimitIsShortenedNotTheMessage)
{
    show();
    MessageEditor *editor = view->messageSection()->editor();
    // Each entry is one visible character made of several code points: the flag has 2, the family
    // 7 (four people and three joiners), the thumb and the accented letter 2 each. A limit that
    // counted code points or UTF-16 units would keep fewer of them or cut one in half.
    const QList<QPair<const char *, QString>> sequences{
        {"flag", QString::fromUtf8("\U0001F1E9\U0001F1EA")},
        {"family", QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466")},
        {"skin tone", QString::fromUtf8("\U0001F44D\U0001F3FD")},
        {"accent", QString::fromUtf8("e\u0301")},
    };
    for (const auto &[name, unit] : sequences) {
        SCOPED_TRACE(name);
        // 500 + 490 characters leave room for 10 of the 20 pasted ones. The paste goes in between
        // head and tail, so shortening the whole text at its end would eat the tail and be
        // noticed.
        const QString head = repeat(QStringLiteral("h"), 500);
        const QString tail = repeat(QStringLiteral("t"), 490);
        editor->setPlainText(head + tail);
        paste(editor, 500, repeat(unit, 20));
        EXPECT_EQ(view->feedbackText(), head + repeat(unit, 10) + tail);
        EXPECT_EQ(editor->characterCount(), 1000);
        // The cursor stands behind the part that was kept, counted in UTF-16 units: 10 flags of 4
        // units put it at 540 and 10 families of 11 units at 610, not at 510.
        EXPECT_EQ(editor->textCursor().position(), static_cast<int>((head + repeat(unit, 10)).size()));
        // One undo takes the whole paste back.
        editor->undo();
        // setPlainText() empties the undo history, so the only step to take back here is the
        // paste. Were it stored as an insertion and a separate cut, one undo would leave the text
        // in between.
        EXPECT_EQ(view->feedbackText(), head + tail);
        // Typing on at the limit adds nothing.
        paste(editor, 500, repeat(unit, 10));
        // The paste before this fills the last 10 places exactly, so each of the three keys
        // arrives at a full message and has to be refused.
        QTest::keyClicks(editor, QStringLiteral("xyz"));
        EXPECT_EQ(view->feedbackText(), head + repeat(unit, 10) + tail);
    }
}

TEST_F(FeedbackViewTest, TheCounterCountsCharactersAndTurnsOrangeAtTheLimit)
{
    show();
    MessageSection *section = view->messageSection();
    MessageEditor *editor = section->editor();
    // In the shades that read as text.
    const QColor orange = theme::textColor(ThemeColor::Orange, section->palette());

    QTest::keyClicks(editor, QStringLiteral("   "));
    EXPECT_FALSE(section->placeholder()->isVisible()) << "spaces hide the placeholder";
    EXPECT_EQ(section->counter()->text(), QStringLiteral("3/1000"));
    EXPECT_NE(section->counterColor(), orange);
    EXPECT_EQ(section->counterColor(), theme::textColor(ThemeColor::Secondary, section->palette()));

    // The three spaces count like other characters, so 997 of the 1500 flags fit and the counter
    // stops at exactly the limit.
    paste(editor, 3, repeat(QString::fromUtf8("\U0001F1E9\U0001F1EA"), 1500));
    EXPECT_EQ(section->counter()->text(), QStringLiteral("1000/1000"));
    EXPECT_EQ(section->counterColor(), orange);
    // The colour the section reports and the one its label is drawn with are checked separately,
    // since either could change without the other.
    EXPECT_EQ(section->counter()->palette().color(QPalette::WindowText), orange);

    editor->clear();
    EXPECT_TRUE(section->placeholder()->isVisible());
    EXPECT_EQ(section->counter()->text(), QStringLiteral("0/1000"));
}

TEST_F(FeedbackViewTest, TopicsOtherThanCoolAppNeedAMessage)
{
    show();
    QTest::mouseClick(view->chip(FeedbackTag::Issue), Qt::LeftButton);
    EXPECT_EQ(view->selectedTag(), FeedbackTag::Issue);
    EXPECT_FALSE(view->chip(FeedbackTag::CoolApp)->isChecked());
    QTest::mouseClick(view->chip(FeedbackTag::Issue), Qt::LeftButton);
    EXPECT_EQ(view->selectedTag(), FeedbackTag::Issue) << "a chosen chip stays chosen";
    EXPECT_FALSE(view->sendButton()->isEnabled());
    // A space and a line break are content for the counter and the placeholder, but not for
    // sending: the button stays off until something other than white space is typed.
    QTest::keyClick(view->messageSection()->editor(), Qt::Key_Space);
    QTest::keyClick(view->messageSection()->editor(), Qt::Key_Return);
    EXPECT_FALSE(view->sendButton()->isEnabled());
    QTest::keyClicks(view->messageSection()->editor(), QStringLiteral("x"));
    EXPECT_TRUE(view->sendButton()->isEnabled());

    // Called anyway with nothing to send, it does nothing.
    view->messageSection()->editor()->clear();
    // The call goes past the disabled button, so the view itself has to refuse an empty message
    // for this topic. No alert, no pending send and no log line show that it stopped before
    // starting.
    view->sendFeedback();
    EXPECT_FALSE(view->isSending());
    EXPECT_EQ(view->alert(), nullptr);
    EXPECT_EQ(sender->pendingCount(), 0);
    EXPECT_TRUE(log.texts().isEmpty()) << "a send starts with its line";
}

TEST_F(FeedbackViewTest, ASuccessfulSendClearsExactlyWhatWasSent)
{
    if (!startService())
        GTEST_SKIP() << kNoOpenssl;
    // The answer is set on the service, which exists only once startService() has succeeded, so
    // the order of these lines matters.
    answerWith(200);
    show();
    QTest::mouseClick(view->moodButton(1), Qt::LeftButton);
    QTest::mouseClick(view->chip(FeedbackTag::Idea), Qt::LeftButton);
    QTest::keyClicks(view->messageSection()->editor(), QStringLiteral("  a dark mode  "));
    QTest::mouseClick(view->sendButton(), Qt::LeftButton);

    // While it is under way the form cannot be changed.
    EXPECT_TRUE(view->isSending());
    // These checks have to come before waitForSend(), which gives the reply time to arrive and
    // unlock the form. The typing and the clicks go to the widgets directly, so it is the locked
    // form that has to ignore them.
    EXPECT_FALSE(view->sendButton()->isEnabled());
    EXPECT_TRUE(view->busyIndicator()->isVisible());
    EXPECT_EQ(view->sendButton()->accessibleName(), QStringLiteral("Sending…"));
    QTest::keyClicks(view->messageSection()->editor(), QStringLiteral(" typed meanwhile"));
    QTest::mouseClick(view->moodButton(3), Qt::LeftButton);
    QTest::mouseClick(view->chip(FeedbackTag::Other), Qt::LeftButton);
    EXPECT_EQ(view->feedbackText(), QStringLiteral("  a dark mode  "));
    EXPECT_EQ(view->selectedMoodIndex(), 1);
    EXPECT_EQ(view->selectedTag(), FeedbackTag::Idea);

    ASSERT_TRUE(waitForSend());
    ASSERT_EQ(service->requests().size(), 1);
    const QByteArray body = service->requests().front().body;
    // Only the start of the body is compared; the fields after the language are left open. The
    // rating counts from 1, so mood 1 is sent as 2, and the message goes out without its outer
    // spaces although the form still shows them. The mood is the emoji's UTF-8 bytes.
    EXPECT_TRUE(
        body.startsWith("{\"mood\":\"\xF0\x9F\x98\x95\",\"rating\":2,\"tag\":\"idea\",\"message\":\"a dark mode\","
                        "\"language\":\"en\","))
        << body.toStdString();

    EXPECT_FALSE(view->isSending());
    EXPECT_EQ(view->feedbackText(), QString());
    EXPECT_EQ(view->selectedTag(), FeedbackTag::CoolApp);
    EXPECT_EQ(view->selectedMoodIndex(), 4);
    EXPECT_TRUE(view->sendButton()->isEnabled());
    EXPECT_FALSE(view->busyIndicator()->isVisible());
    ASSERT_NE(view->alert(), nullptr);
    EXPECT_EQ(view->alert()->text(), QStringLiteral("Thank you!"));
    EXPECT_EQ(view->alert()->informativeText(), QStringLiteral("Your feedback has been sent."));
    // Read with the button that takes the focus as the alert opens.
    EXPECT_EQ(view->alert()->defaultButton()->accessibleDescription(), view->alert()->informativeText());
    EXPECT_EQ(view->alert()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(view->alert()->isVisible());
    EXPECT_EQ(view->alert()->buttons().size(), 1);
    EXPECT_EQ(view->alert()->buttons().front()->text(), QStringLiteral("OK"));
    const auto sent = analytics.named(QStringLiteral("feedback_sent"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.front().properties.value(QStringLiteral("tag")), QStringLiteral("idea"));
    EXPECT_EQ(sent.front().properties.value(QStringLiteral("rating")).toLongLong(), 2);

    // The one button closes it, and only it.
    view->alert()->buttons().front()->click();
    // Closing may hide the alert or delete it, and either counts. The alert is fetched anew on
    // every poll, and the null test comes first so that isVisible() is not called on a missing
    // one.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->alert() == nullptr || !view->alert()->isVisible(); }));
    EXPECT_EQ(view->selectedMoodIndex(), 4);
}

TEST_F(FeedbackViewTest, AFailedSendKeepsTheFormAndSaysSo)
{
    if (!startService())
        GTEST_SKIP() << kNoOpenssl;
    answerWith(500);
    show();
    QTest::mouseClick(view->chip(FeedbackTag::Issue), Qt::LeftButton);
    QTest::keyClicks(view->messageSection()->editor(), QStringLiteral("it crashes"));
    QTest::mouseClick(view->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForSend());

    EXPECT_FALSE(view->isSending());
    EXPECT_EQ(view->feedbackText(), QStringLiteral("it crashes"));
    EXPECT_EQ(view->selectedTag(), FeedbackTag::Issue);
    EXPECT_TRUE(view->sendButton()->isEnabled());
    // The editor is locked while a send is under way, so a failure has to unlock it again or the
    // kept text could not be corrected.
    EXPECT_FALSE(view->messageSection()->editor()->isReadOnly());
    ASSERT_NE(view->alert(), nullptr);
    EXPECT_EQ(view->alert()->text(), QStringLiteral("Feedback not sent"));
    EXPECT_EQ(view->alert()->informativeText(),
              QStringLiteral("Your feedback could not be sent. Please check your connection and try again."));
    EXPECT_EQ(view->errorMessage(), view->alert()->informativeText());
    EXPECT_EQ(view->alert()->defaultButton()->accessibleDescription(), view->errorMessage());
    EXPECT_EQ(analytics.named(QStringLiteral("feedback_send_failed")).size(), 1);
}

TEST_F(FeedbackViewTest, WithoutAKeyNothingIsSentAndTheErrorSaysSendingIsNotSetUp)
{
    // The replacement comes before show(), because the view is given the sender that exists at
    // that moment and replacing it destroys the former one.
    sender = std::make_unique<FeedbackSender>(FeedbackSender::Settings{kNowhere, QString()});
    show();
    // There is no waitForSend() here: the refusal is complete when the click returns, so the alert
    // has to be there at once.
    QTest::mouseClick(view->sendButton(), Qt::LeftButton);
    EXPECT_FALSE(view->isSending());
    EXPECT_FALSE(view->busyIndicator()->isVisible()) << "the button never shows progress";
    ASSERT_NE(view->alert(), nullptr);
    EXPECT_EQ(view->alert()->text(), QStringLiteral("Feedback not sent"));
    // Not the connection's fault: no try again will help.
    EXPECT_EQ(view->alert()->informativeText(),
              QStringLiteral("Sending feedback is not set up in this copy of Kestrune."));
    EXPECT_EQ(view->errorMessage(), view->alert()->informativeText());
    EXPECT_EQ(log.texts(),
              QStringList{QStringLiteral("Feedback send aborted: missing KESTRUNE_FEEDBACK_KEY build setting")});
    EXPECT_EQ(sender->pendingCount(), 0);
    // A send that never started is not a failed one, so it must not be counted in the analytics.
    EXPECT_TRUE(analytics.named(QStringLiteral("feedback_send_failed")).isEmpty());
}

TEST_F(FeedbackViewTest, ASendOutlivesItsView)
{
    if (!startService())
        GTEST_SKIP() << kNoOpenssl;
    answerWith(200);
    show();
    QTest::mouseClick(view->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(view->isSending());
    window.reset(); // the tab is left, its view goes
    ASSERT_TRUE(waitForSend());
    // The window owned the view, so the view pointer must not be used after the reset; the outcome
    // is read from the log and the analytics instead. Index 1 is the second line, after the one
    // written as the send starts, and value() gives an empty string if it is missing.
    EXPECT_EQ(log.texts().value(1), QStringLiteral("Feedback sent successfully: status=200"));
    EXPECT_EQ(analytics.named(QStringLiteral("feedback_sent")).size(), 1);
}

// What a screen reader's "activate" does: the first of the control's actions.
void activate(QWidget *w)
{
    // The ASSERT macros return from the function they stand in, so this helper has to return void
    // and a failure here does not stop the calling test, which goes on to its own checks.
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->actionInterface(), nullptr);
    const QStringList actions = a->actionInterface()->actionNames();
    ASSERT_FALSE(actions.isEmpty());
    a->actionInterface()->doAction(actions.first());
    QTest::qWait(150); // a press is animated
}

TEST_F(FeedbackViewTest, TheScreenReadersActionChoosesEachMoodAndTopic)
{
    show();
    for (int i = 0; i < feedback::kMoodCount; ++i) {
        activate(view->moodButton(i));
        EXPECT_EQ(view->selectedMoodIndex(), i);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(view->moodButton(i))->role(), QAccessible::RadioButton);
    }
    for (FeedbackTag tag : allFeedbackTags()) {
        activate(view->chip(tag));
        // Activating a chip must do more than mark it as checked: the view's chosen topic has to
        // follow too, as it does after a click.
        EXPECT_EQ(view->selectedTag(), tag);
        // What the send button allows follows the topic chosen that way.
        EXPECT_EQ(view->sendButton()->isEnabled(), tag == FeedbackTag::CoolApp) << toRawValue(tag).toStdString();
    }
}

TEST_F(FeedbackViewTest, TabEntersEachGroupOfChoicesAtItsChosenMember)
{
    show();
    // Without an active window QApplication::focusWidget() is null, so the test waits for
    // activation before it moves the focus.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Chosen by the program, as a reset after a send does, while the
    // keyboard was last on another member.
    view->moodButton(3)->setFocus(Qt::TabFocusReason);
    view->moodButton(1)->setChecked(true);
    view->chip(FeedbackTag::Idea)->setChecked(true);

    // The message is empty and the topic is now Idea, so the button is off, and a disabled widget
    // takes no focus. It is enabled by hand to serve as the starting point for Tab.
    view->sendButton()->setEnabled(true);
    view->sendButton()->setFocus(Qt::TabFocusReason);
    // The button is the last stop, so Tab wraps round to the moods. It has to land on mood 1, the
    // chosen one, and not on mood 3, which held the focus last.
    QTest::keyClick(view->sendButton(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), view->moodButton(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), view->messageSection()->editor());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), view->chip(FeedbackTag::Idea));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), view->moodButton(1));
}

TEST_F(FeedbackViewTest, EveryControlIsReachedByKeyboardAndNamed)
{
    show();
    window->activateWindow();
    QList<QWidget *> controls;
    for (int i = 0; i < feedback::kMoodCount; ++i)
        controls.append(view->moodButton(i));
    controls.append(view->messageSection()->editor());
    for (FeedbackTag tag : allFeedbackTags())
        controls.append(view->chip(tag));
    controls.append(view->sendButton());

    // Tab walks the form in reading order, entering each group of choices
    // at its chosen member (as with radio buttons); the arrow keys move
    // within a group.
    const auto isMood = [&](QWidget *w) { return qobject_cast<MoodButton *>(w) != nullptr; };
    // The walk starts at the editor and goes one step back, so it enters the moods from behind.
    // Each later key goes to whatever has the focus by then, so one wrong stop shows up in the
    // steps after it as well.
    view->messageSection()->editor()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_TRUE(isMood(QApplication::focusWidget()));
    for (QWidget *next :
         {static_cast<QWidget *>(view->messageSection()->editor()),
          static_cast<QWidget *>(view->chip(FeedbackTag::CoolApp)), static_cast<QWidget *>(view->sendButton())}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(isMood(QApplication::focusWidget())) << "round again";

    const QStringList names{
        QStringLiteral("Very unhappy"), QStringLiteral("Unhappy"),   QStringLiteral("Neutral"),
        QStringLiteral("Happy"),        QStringLiteral("Delighted"), QStringLiteral("Write your message here…"),
        QStringLiteral("Cool app"),     QStringLiteral("Idea"),      QStringLiteral("Problem"),
        QStringLiteral("Translation"),  QStringLiteral("Other"),     QStringLiteral("Send feedback")};
    // Controls and names are matched by position: five moods, the editor, five topics and the
    // button, twelve in all. A new mood or topic needs its name at the same place in the list.
    for (qsizetype i = 0; i < controls.size(); ++i)
        EXPECT_EQ(accessibleName(controls.at(i)), names.at(i)) << i;
    // Each group of choices is read with its question.
    for (auto [member, question] :
         {std::pair<QWidget *, QString>{view->moodButton(0), QStringLiteral("How do you like Kestrune?")},
          std::pair<QWidget *, QString>{view->chip(FeedbackTag::Idea), QStringLiteral("What is it about?")}}) {
        // The question belongs to the group and not to its members, so it is looked for one level
        // up in the accessible tree. The names checked above hold only the member's own text.
        QAccessibleInterface *group = QAccessible::queryAccessibleInterface(member)->parent();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->role(), QAccessible::Grouping);
        EXPECT_EQ(group->text(QAccessible::Name), question);
    }

    // The arrow keys reach and choose every mood; Return and Space choose.
    view->moodButton(4)->setFocus(Qt::TabFocusReason);
    // Starting from mood 4, the Left key has to pass 3, 2, 1 and 0, moving the focus and the
    // choice together at every step.
    for (int expected = 3; expected >= 0; --expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        EXPECT_EQ(view->selectedMoodIndex(), expected);
        EXPECT_EQ(QApplication::focusWidget(), view->moodButton(expected));
    }
    view->moodButton(2)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(view->moodButton(2), Qt::Key_Return);
    EXPECT_EQ(view->selectedMoodIndex(), 2);
    view->moodButton(3)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(view->moodButton(3), Qt::Key_Space);
    EXPECT_EQ(view->selectedMoodIndex(), 3);
    view->chip(FeedbackTag::Translation)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(view->chip(FeedbackTag::Translation), Qt::Key_Space);
    EXPECT_EQ(view->selectedTag(), FeedbackTag::Translation);
    QTest::keyClick(view->chip(FeedbackTag::Translation), Qt::Key_Right);
    EXPECT_EQ(view->selectedTag(), FeedbackTag::Other);
    QAccessibleInterface *chip = QAccessible::queryAccessibleInterface(view->chip(FeedbackTag::Other));
    EXPECT_TRUE(chip->state().checkable);
    EXPECT_TRUE(chip->state().checked);
}

TEST_F(FeedbackViewTest, TheSendButtonIsFilledAndItsLabelDrawnInTheButtonsTextColour)
{
    show();
    // look(), labelColor() and fillColor() are reached through TintedButton. The text is drawn by
    // a label inside the button, which has its own palette, so the button's text colour has to be
    // handed on to it.
    auto *send = qobject_cast<TintedButton *>(view->sendButton());
    ASSERT_NE(send, nullptr);
    EXPECT_EQ(send->look(), TintedButton::Look::Prominent);
    auto *label = send->findChild<PlainLabel *>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Send feedback"));
    // The text colour that reads on the fill (white or black).
    const QColor text = send->labelColor();
    EXPECT_EQ(label->palette().color(QPalette::WindowText), text);
    // On the filled button, in the asked fill.
    const QImage shot = send->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The colours are taken from the drawn pixels and not from the palette. The background has to
    // match exactly; the ink may differ by 10 in grey value, which leaves room for glyph edges
    // blended with the fill.
    const test::DrawnContrast drawn = test::contrastIn(shot, shot.rect());
    EXPECT_EQ(drawn.background.rgb(), send->fillColor().rgb()) << drawn.background.name().toStdString();
    EXPECT_LE(std::abs(qGray(drawn.ink.rgb()) - qGray(text.rgb())), 10) << drawn.ink.name().toStdString();
    EXPECT_GE(drawn.ratio, theme::kTextContrast);

    // Choosing Idea with an empty message turns the button off, and the label then has to take the
    // disabled colour as well.
    QTest::mouseClick(view->chip(FeedbackTag::Idea), Qt::LeftButton);
    EXPECT_FALSE(send->isEnabled());
    EXPECT_EQ(label->palette().color(QPalette::WindowText),
              send->palette().color(QPalette::Disabled, QPalette::ButtonText));
}

TEST_F(FeedbackViewTest, EachShowingOfTheTabIsAFreshFormAndOneScreenView)
{
    // The shell brings its own language, clock and analytics, so the events are read from
    // shell.analytics and not from the fixture's client. The window below is named settings and
    // hides the fixture's member of that name.
    ShellEnv shell;
    shell.build({}, {});
    SettingsTabSwitcher switcher(shell.clock);
    SettingsWindow settings(shell.language, switcher, shell.clock);
    settings.setTabContentFactory(SettingsTab::Feedback, [&] { return new FeedbackView(shell.language, *sender); });
    settings.show();
    settings.setSelectedTab(QStringLiteral("feedback"));
    auto *first = qobject_cast<FeedbackView *>(settings.currentContent());
    ASSERT_NE(first, nullptr);
    QTest::mouseClick(first->moodButton(0), Qt::LeftButton);
    QTest::keyClicks(first->messageSection()->editor(), QStringLiteral("half a thought"));

    settings.setSelectedTab(QStringLiteral("general"));
    settings.setSelectedTab(QStringLiteral("feedback"));
    auto *second = qobject_cast<FeedbackView *>(settings.currentContent());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->feedbackText(), QString());
    EXPECT_EQ(second->selectedMoodIndex(), 4);
    // The factory builds a new view each time the tab is shown, so two showings give two screen
    // views, and nothing typed into the first form reaches the second.
    EXPECT_EQ(shell.analytics.named(QStringLiteral("screen_view")).size(), 2);
    for (const auto &e : shell.analytics.named(QStringLiteral("screen_view")))
        EXPECT_EQ(e.properties.value(QStringLiteral("screen_name")), QStringLiteral("settings_feedback"));
    EXPECT_EQ(shell.analytics.names(), (QStringList{QStringLiteral("screen_view"), QStringLiteral("screen_view")}))
        << "choosing a mood or typing reports nothing";
}

TEST_F(FeedbackViewTest, TextsFollowTheLanguage)
{
    show();
    // The language changes while the view is on screen, so the texts have to be replaced in the
    // existing widgets. One text of each kind is checked: button, topic, mood and placeholder.
    useLanguage(language, clock, AppLanguage::German);
    EXPECT_EQ(view->sendButton()->accessibleName(), QStringLiteral("Feedback senden"));
    EXPECT_EQ(view->chip(FeedbackTag::CoolApp)->text(), QStringLiteral("Tolle App"));
    EXPECT_EQ(view->moodButton(4)->accessibleName(), QStringLiteral("Begeistert"));
    EXPECT_EQ(view->messageSection()->placeholder()->text(), QStringLiteral("Schreiben Sie hier Ihre Nachricht …"));
}
