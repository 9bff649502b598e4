/*
 * Builds a scrollable form of mood buttons, a message editor, topic chips and a send button, and
 * hands what is chosen there to a FeedbackSender. The build functions run once from the
 * constructor and fill the member pointers that the other functions use without null checks. A
 * change of message or topic leads to updateSendButton; a click leads to sendFeedback, which
 * starts the send and locks the form through setSending. The sender's callback enters finished,
 * which resets the form on success, shows an alert and unlocks. The button's text, the spinner and
 * the enabled controls all follow m_sending.
 */
#include "ui/settings/feedback/FeedbackView.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/i18n/LanguageManager.h"
#include "core/i18n/Localization.h"
#include "ui/kit/BusyIndicator.h"
#include "ui/kit/LocalizedText.h"
#include "ui/kit/MessageBoxWidth.h"
#include "ui/kit/PlainLabel.h"
#include "ui/kit/ScrollPage.h"
#include "ui/kit/Theme.h"
#include "ui/kit/TintedButton.h"
#include "ui/settings/feedback/MessageEditor.h"
#include "ui/settings/feedback/MoodButton.h"
#include "ui/settings/feedback/SoftShadow.h"
#include "ui/settings/feedback/TopicChip.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

#include <array>

namespace kestrune {

namespace {

// Indexed by mood position, so the order must match feedback::moodEmoji and the buttons made in
// buildMoods. The entries are keys, looked up in retranslate whenever the language changes.
const std::array<QString, feedback::kMoodCount> kMoodNames{
    LK("feedback_mood_very_unhappy"), LK("feedback_mood_unhappy"),   LK("feedback_mood_neutral"),
    LK("feedback_mood_happy"),        LK("feedback_mood_delighted"),
};

constexpr int kMoodSpacing = 14;

// The five moods, 14 apart and centred. The buttons are wider than their
// circles (room for the glow), so they overlap and are placed by hand.
class MoodRow final : public ChoiceGroup
{
public:
    using ChoiceGroup::ChoiceGroup;

    void add(MoodButton *button) { m_buttons.append(button); }

    // Room for n circles and the gaps between them, plus one glow margin at each end. Five moods
    // take 5 * kFrame + 4 * 14 = 5 * kFrame + 56, and 2 * kMargin on top.
    QSize sizeHint() const override
    {
        const int n = static_cast<int>(m_buttons.size());
        return QSize(n * MoodButton::kFrame + (n - 1) * kMoodSpacing + 2 * MoodButton::kMargin,
                     MoodButton::kFrame + 2 * MoodButton::kMargin);
    }
    // The circles themselves; their glow may then reach past the sides.
    QSize minimumSizeHint() const override
    {
        const int n = static_cast<int>(m_buttons.size());
        return QSize(n * MoodButton::kFrame + (n - 1) * kMoodSpacing, sizeHint().height());
    }

protected:
    // Places the buttons itself, since no layout manages them. It runs on a resize alone, so the
    // buttons have to be added before the row gets its first size, as buildMoods does.
    void resizeEvent(QResizeEvent *) override
    {
        const int step = MoodButton::kFrame + kMoodSpacing;
        const int total = static_cast<int>(m_buttons.size()) * step - kMoodSpacing;
        // Centres the circles, not the widgets. At the preferred width the spare space is 2 *
        // kMargin, so left is 0; at the minimum width there is none, so left is -kMargin and the
        // outer buttons reach past the row by their glow margin alone.
        const int left = (width() - total) / 2 - MoodButton::kMargin;
        for (qsizetype i = 0; i < m_buttons.size(); ++i) {
            const QSize size = m_buttons.at(i)->sizeHint();
            m_buttons.at(i)->setGeometry(left + static_cast<int>(i) * step, 0, size.width(), size.height());
        }
    }

private:
    QList<MoodButton *> m_buttons;
};

// The form's page: draws the soft shadow under the message box, which falls
// outside the box and its section.
class FormPage final : public QWidget
{
public:
    using QWidget::QWidget;
    QPointer<QWidget> shadowed;

protected:
    // A widget cannot paint outside its own rectangle, so the page draws the shadow for the box.
    // The page is painted before its children, and the box then covers the middle of the shadow.
    void paintEvent(QPaintEvent *) override
    {
        if (!shadowed || !shadowed->isVisible())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRect box(shadowed->mapTo(this, QPoint(0, 0)), shadowed->size());
        m_shadow.paint(painter, box, MessageSection::kCornerRadius, QColor(0, 0, 0, qRound(0.06 * 255)), 10,
                       QPointF(0, 4));
    }

private:
    SoftShadow m_shadow;
};

// A part of the form at most 520 wide, centred. (An aligned item would get
// its preferred width, and its wrapped texts the height of another width.)
void addCapped(QBoxLayout *column, QWidget *part)
{
    part->setMaximumWidth(FeedbackView::kContentMaxWidth);
    auto *centred = new QHBoxLayout;
    centred->setContentsMargins(0, 0, 0, 0);
    centred->setSpacing(0);
    centred->addStretch(0);
    // The part alone has a stretch factor, so it takes all the width up to its maximum and only
    // the rest goes to the two spacers. With 700 to share it gets 520 and each side 90; with 400
    // it gets all 400.
    centred->addWidget(part, 1);
    centred->addStretch(0);
    column->addLayout(centred);
}

} // namespace

FeedbackView::FeedbackView(LanguageManager &languageManager, FeedbackSender &sender, QWidget *parent)
    : QWidget(parent)
    , m_languageManager(languageManager)
    , m_sender(sender)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    QScrollArea *scroll = newScrollPage(this);
    outer->addWidget(scroll);

    auto *page = new FormPage;
    page->setObjectName(QStringLiteral("feedbackPage"));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(16, 20, 16, 20);
    column->setSpacing(22);

    buildHeader(column);
    buildMoods(column);
    m_message = new MessageSection(m_languageManager, page);
    m_message->setObjectName(QStringLiteral("messageSection"));
    page->shadowed = m_message->box();
    addCapped(column, m_message);
    buildTopics(column);
    buildSendRow(column);
    column->addStretch(1);
    scroll->setWidget(page);

    connect(m_message->editor(), &MessageEditor::messageChanged, this, &FeedbackView::updateSendButton);
    connect(&m_languageManager, &LanguageManager::changed, this, &FeedbackView::retranslate);
    // Both calls use widgets from several build steps, so they come last: the first fills in the
    // texts, the second sets the send button's initial state.
    retranslate();
    updateSendButton();
}

FeedbackView::~FeedbackView() = default;

void FeedbackView::buildHeader(QVBoxLayout *column)
{
    auto *header = new QWidget;
    auto *stack = new QVBoxLayout(header);
    stack->setContentsMargins(0, 8, 0, 0);
    stack->setSpacing(10);

    auto *title = new LocalizedText(LK("feedback_title"), header, m_languageManager);
    title->setObjectName(QStringLiteral("title"));
    title->setFont(theme::systemFont(36, QFont::Bold));
    title->setAlignment(Qt::AlignHCenter);
    title->setWordWrap(true);
    stack->addWidget(title);

    auto *subtitle = new QWidget(header);
    auto *lines = new QVBoxLayout(subtitle);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(4);
    for (const QString &key : {LK("feedback_question"), LK("feedback_description")}) {
        auto *line = new LocalizedText(key, subtitle, m_languageManager);
        line->setObjectName(key);
        line->setFont(theme::systemFont(20));
        line->setAlignment(Qt::AlignHCenter);
        line->setWordWrap(true);
        QPalette p = line->palette();
        p.setColor(QPalette::WindowText, theme::textColor(ThemeColor::Secondary, palette()));
        line->setPalette(p);
        lines->addWidget(line);
    }
    addCapped(stack, subtitle);
    column->addWidget(header);
}

void FeedbackView::buildMoods(QVBoxLayout *column)
{
    auto *row = new MoodRow;
    m_moodGroup = row;
    row->setObjectName(QStringLiteral("moods"));
    for (int i = 0; i < feedback::kMoodCount; ++i) {
        auto *button = new MoodButton(feedback::moodEmoji(i), row);
        button->setObjectName(QStringLiteral("mood%1").arg(i));
        // The row is not visible yet, so the default mood takes its full look at once instead of
        // springing into it (see MoodButton::animateTo).
        button->setChecked(i == feedback::kDefaultMoodIndex);
        row->add(button);
        // The position in m_moods is the mood index that selectedMoodIndex returns and that
        // retranslate uses for kMoodNames.
        m_moods.append(button);
    }
    column->addWidget(row);
}

void FeedbackView::buildTopics(QVBoxLayout *column)
{
    auto *section = new QWidget;
    section->setObjectName(QStringLiteral("topicSection"));
    auto *stack = new QVBoxLayout(section);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(10);
    auto *label = new LocalizedText(LK("feedback_tag_label"), section, m_languageManager);
    label->setFont(theme::systemFont(22, QFont::DemiBold));
    label->setWordWrap(true);
    stack->addWidget(label);

    auto *grid = new ChipGrid(section);
    m_topicGroup = grid;
    for (FeedbackTag tag : allFeedbackTags()) {
        auto *chip = new TopicChip(tag, m_languageManager);
        chip->setObjectName(toRawValue(tag));
        grid->addChip(chip);
        // Checked before the connection is made: toggled would otherwise reach updateSendButton
        // while m_send is still null, as buildSendRow runs after this.
        chip->setChecked(tag == FeedbackTag::CoolApp);
        connect(chip, &QAbstractButton::toggled, this, &FeedbackView::updateSendButton);
        m_chips.append(chip);
    }
    stack->addWidget(grid);
    addCapped(column, section);
}

void FeedbackView::buildSendRow(QVBoxLayout *column)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("sendRow"));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addStretch(1);

    m_send = new TintedButton(TintedButton::Look::Prominent, row);
    m_send->setObjectName(QStringLiteral("send"));
    // A push button takes no account of a layout inside it when it reports its size, so
    // retranslate copies this layout's size hint into the minimum size.
    auto *label = new QHBoxLayout(m_send);
    label->setContentsMargins(20, 11, 20, 11);
    label->setSpacing(8);
    m_busy = new BusyIndicator(m_send);
    m_busy->hide();
    m_sendLabel = new PlainLabel(m_send);
    m_sendLabel->setFont(theme::systemFont(14, QFont::Medium));
    m_sendLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->addWidget(m_busy, 0, Qt::AlignVCenter);
    label->addWidget(m_sendLabel, 0, Qt::AlignVCenter);
    line->addWidget(m_send);
    m_send->installEventFilter(this);
    connect(m_send, &QPushButton::clicked, this, &FeedbackView::sendFeedback);
    addCapped(column, row);
}

int FeedbackView::selectedMoodIndex() const
{
    for (qsizetype i = 0; i < m_moods.size(); ++i) {
        if (m_moods.at(i)->isChecked())
            return static_cast<int>(i);
    }
    return feedback::kDefaultMoodIndex;
}

FeedbackTag FeedbackView::selectedTag() const
{
    for (TopicChip *chip : m_chips) {
        if (chip->isChecked())
            return chip->tag();
    }
    return FeedbackTag::CoolApp;
}

TopicChip *FeedbackView::chip(FeedbackTag tag) const
{
    for (TopicChip *c : m_chips) {
        if (c->tag() == tag)
            return c;
    }
    return nullptr;
}

QString FeedbackView::feedbackText() const
{
    return m_message->editor()->text();
}

// Judged from the live widgets and m_sending with nothing cached, so updateSendButton has to run
// after a change to either.
bool FeedbackView::canSend() const
{
    return feedback::canSend(selectedTag(), feedbackText(), m_sending);
}

// Runs in the constructor, on a language change and from setSending, since the button's text
// depends on both the language and m_sending.
void FeedbackView::retranslate()
{
    // Each group of choices is named by its question.
    m_moodGroup->setAccessibleName(m_languageManager.localizedString(LK("feedback_question")));
    m_topicGroup->setAccessibleName(m_languageManager.localizedString(LK("feedback_tag_label")));
    for (qsizetype i = 0; i < m_moods.size(); ++i)
        m_moods.at(i)->setAccessibleName(m_languageManager.localizedString(kMoodNames[static_cast<std::size_t>(i)]));
    const QString text = m_languageManager.localizedString(m_sending ? LK("feedback_sending") : LK("feedback_send"));
    m_sendLabel->setText(text);
    m_send->setAccessibleName(text);
    // The label and spinner inside decide the button's size.
    m_send->setMinimumSize(m_send->layout()->sizeHint());
}

bool FeedbackView::eventFilter(QObject *watched, QEvent *event)
{
    // The button has taken its colours again: its label follows them.
    if (watched == m_send && event->type() == QEvent::PaletteChange)
        updateSendButton();
    return QWidget::eventFilter(watched, event);
}

// Sets the enabled state first, since the colour is picked by it. The label is a separate widget,
// so the button's matching text colour is copied into it. Only the label's palette is written, so
// the event filter on the button is not triggered again.
void FeedbackView::updateSendButton()
{
    m_send->setEnabled(canSend());
    QPalette p = m_sendLabel->palette();
    p.setColor(
        QPalette::WindowText,
        m_send->palette().color(m_send->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    m_sendLabel->setPalette(p);
}

void FeedbackView::setSending(bool sending)
{
    m_sending = sending;
    // Read-only meanwhile: a success then clears exactly what was sent.
    m_message->editor()->setReadOnly(sending);
    for (MoodButton *mood : m_moods)
        mood->setEnabled(!sending);
    for (TopicChip *chip : m_chips)
        chip->setEnabled(!sending);
    // The spinner changes before retranslate runs, as a hidden widget takes no room in a layout
    // and retranslate measures the button's layout.
    m_busy->setVisible(sending);
    retranslate();
    updateSendButton();
}

void FeedbackView::sendFeedback()
{
    const FeedbackTag tag = selectedTag();
    if (!feedback::hasSendableContent(tag, feedbackText()))
        return;
    const FeedbackForm form{selectedMoodIndex(), tag, feedbackText()};
    const FeedbackPayload payload = FeedbackPayload::fromForm(form, languageCode(m_languageManager.currentLanguage()),
                                                              QDateTime::currentDateTimeUtc());
    // The outcome may arrive after the view is gone; the guarded pointer is then null and the
    // callback does nothing.
    QPointer<FeedbackView> self(this);
    const bool started = m_sender.send(payload, [self](FeedbackSender::Outcome outcome) {
        if (self)
            self->finished(outcome);
    });
    if (!started) {
        // Nothing was sent: the build gives no key, or none that can be sent.
        showAlert(false, LK("feedback_not_set_up_message"));
        return;
    }
    setSending(true);
}

// Success clears the form, while a failure keeps mood, text and topic for another try. The alert
// opens without blocking, so the form is unlocked right after it.
void FeedbackView::finished(FeedbackSender::Outcome outcome)
{
    if (outcome == FeedbackSender::Outcome::Sent) {
        // Works although the controls are read-only or disabled, as that stops the user and not
        // calls from code. m_sending is still true here, so the send button gets its final state
        // from setSending(false) below.
        reset();
        showAlert(true);
    } else {
        showAlert(false, LK("feedback_error_message"));
    }
    setSending(false);
}

void FeedbackView::reset()
{
    m_message->editor()->clear();
    if (TopicChip *first = chip(FeedbackTag::CoolApp))
        first->setChecked(true);
    m_moods.at(feedback::kDefaultMoodIndex)->setChecked(true);
}

// Replaces an alert that is still open instead of stacking a second one. Closing the box deletes
// it, and m_alert, a guarded pointer, then becomes null by itself.
void FeedbackView::showAlert(bool success, const QString &errorKey)
{
    if (m_alert)
        m_alert->deleteLater();
    auto *box = new QMessageBox(this);
    giveSensibleWidth(box);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->setIcon(success ? QMessageBox::Information : QMessageBox::Warning);
    const QString title =
        m_languageManager.localizedString(success ? LK("feedback_sent_title") : LK("feedback_error_title"));
    if (!success)
        m_errorMessage = m_languageManager.localizedString(errorKey);
    const QString message = success ? m_languageManager.localizedString(LK("feedback_sent_message")) : m_errorMessage;
    box->setWindowTitle(title);
    box->setText(title);
    box->setInformativeText(message);
    QPushButton *ok = box->addButton(m_languageManager.localizedString(LK("general_ok")), QMessageBox::AcceptRole);
    box->setDefaultButton(ok);
    // The outcome appears without the form's focus moving to it: the button
    // the alert opens on says it to a screen reader.
    ok->setAccessibleDescription(message);
    box->setEscapeButton(ok);
    m_alert = box;
    // Window-modal and without a nested event loop.
    box->open();
}

void FeedbackView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Leaving them out records a view when the tab is shown, not when the window comes
    // back.
    if (!event->spontaneous())
        AnalyticsManager::trackScreenView(QStringLiteral("settings_feedback"));
}

} // namespace kestrune
