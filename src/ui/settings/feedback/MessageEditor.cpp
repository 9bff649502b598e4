/*
 * Provides a plain-text editor that holds itself to feedback::kMaxCharacters, and a section that
 * puts it in a painted box with a placeholder over it and a counter below. A text change runs
 * through enforceLimit, which cuts what is over the limit, stores text and count, and then emits
 * messageChanged. The section listens to that signal rather than to textChanged, so refresh reads
 * a count that is already up to date. PlaceholderPlacer positions the placeholder by hand, since
 * it overlaps the editor and is in no layout.
 */
#include "ui/settings/feedback/MessageEditor.h"

#include "core/feedback/FeedbackForm.h"
#include "core/feedback/MessageLimit.h"
#include "core/i18n/LanguageManager.h"
#include "core/i18n/Localization.h"
#include "ui/kit/PlainLabel.h"
#include "ui/kit/Theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

namespace kestrune {

namespace {

// The editor's box: the text-background colour inside a faint outline.
class EditorBox final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Half a pixel in on each side, so that the outline, 1 wide, lies wholly inside the
        // widget: at a width of 300 its sides are centred on 0.5 and 299.5 and cover 0 to 1 and
        // 299 to 300.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath path;
        path.addRoundedRect(box, MessageSection::kCornerRadius, MessageSection::kCornerRadius);
        painter.fillPath(path, palette().color(QPalette::Base));
        painter.setPen(QPen(theme::withOpacity(theme::color(ThemeColor::Secondary, palette()), 0.22), 1));
        painter.drawPath(path);
    }
};

// Keeps the placeholder over the box's top-leading corner, 16 in, as wide
// as the box leaves it.
class PlaceholderPlacer final : public QObject
{
public:
    PlaceholderPlacer(QWidget *box, QWidget *placeholder)
        : QObject(box)
        , m_box(box)
        , m_placeholder(placeholder)
    {
        box->installEventFilter(this);
    }

    // Leaves 16 on each side, so a box of 400 by 210 gives a placeholder 368 wide and at most 178
    // high. The lower bound of 1 covers a box that has no real size yet.
    void place()
    {
        const int width = std::max(1, m_box->width() - 32);
        const int height = std::min(m_placeholder->heightForWidth(width), std::max(1, m_box->height() - 32));
        m_placeholder->setGeometry(16, 16, width, height);
        m_placeholder->raise();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_box && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
            place();
        return false;
    }

private:
    QWidget *m_box;
    QWidget *m_placeholder;
};

} // namespace

MessageEditor::MessageEditor(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    // Tab moves on to the next control, so the form can be left by keyboard.
    setTabChangesFocus(true);
    setFont(theme::systemFont(18));
    setMinimumHeight(MessageSection::kEditorMinHeight);
    // The box behind draws the background.
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QPlainTextEdit::textChanged, this, &MessageEditor::enforceLimit);
}

QString MessageEditor::text() const
{
    // The raw text keeps what the user typed (no-break spaces too); only
    // the editor's own block and line separators become line breaks.
    QString raw = document()->toRawText();
    // Each separator is replaced by exactly one character, so an index in the result is also a
    // position in the document. enforceLimit relies on this when it moves a cursor by the cut's
    // position and length.
    raw.replace(QChar::ParagraphSeparator, u'\n');
    raw.replace(QChar::LineSeparator, u'\n');
    return raw;
}

void MessageEditor::enforceLimit()
{
    // The removal below changes the text and so enters this function again; the flag makes that
    // inner call return at once.
    if (m_cutting)
        return;
    const QString now = text();
    // Changes of format alone can also raise textChanged; with equal text there is nothing to
    // count or announce.
    if (now == m_text)
        return;
    if (const auto cut = cutToLimit(m_text, now, textCursor().position(), feedback::kMaxCharacters)) {
        m_cutting = true;
        // Part of the same edit, so one undo takes back the whole insertion.
        QTextCursor cursor(document());
        cursor.joinPreviousEditBlock();
        cursor.setPosition(cut->position);
        cursor.setPosition(cut->position + cut->length, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cursor.endEditBlock();
        m_cutting = false;
        QTextCursor caret = textCursor();
        caret.setPosition(cut->position);
        setTextCursor(caret);
    }
    // Read again, because a cut leaves less than now holds. The result is the old text for the
    // next comparison.
    m_text = text();
    m_count = graphemeCount(m_text);
    Q_EMIT messageChanged();
}

MessageSection::MessageSection(LanguageManager &languageManager, QWidget *parent)
    : QWidget(parent)
    , m_languageManager(languageManager)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    m_box = new EditorBox(this);
    m_box->setObjectName(QStringLiteral("messageBox"));
    auto *inBox = new QVBoxLayout(m_box);
    inBox->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    m_editor = new MessageEditor(m_box);
    m_editor->setObjectName(QStringLiteral("message"));
    inBox->addWidget(m_editor);
    column->addWidget(m_box);

    m_placeholder = new PlainLabel(m_box);
    m_placeholder->setObjectName(QStringLiteral("placeholder"));
    m_placeholder->setWordWrap(true);
    m_placeholder->setFont(theme::systemFont(16));
    m_placeholder->setForeground(ThemeColor::Secondary);
    m_placeholder->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Clicks and typing reach the editor beneath.
    m_placeholder->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *placer = new PlaceholderPlacer(m_box, m_placeholder);

    auto *counterRow = new QHBoxLayout;
    counterRow->setContentsMargins(0, 0, 4, 0);
    counterRow->addStretch(1);
    m_counter = new PlainLabel(this);
    m_counter->setObjectName(QStringLiteral("counter"));
    m_counter->setFont(theme::systemFont(16, QFont::Medium));
    counterRow->addWidget(m_counter);
    column->addLayout(counterRow);

    connect(m_editor, &MessageEditor::messageChanged, this, &MessageSection::refresh);
    // A new text can wrap to another height although the box keeps its size, so the placeholder
    // has to be placed again.
    connect(&m_languageManager, &LanguageManager::changed, this, [this, placer] {
        retranslate();
        placer->place();
    });
    retranslate();
    refresh();
}

QString MessageSection::counterText(int used, int limit)
{
    // QString::number adds no digit grouping, so 1200 stays 1200 in every language.
    return fillPlaceholders(QStringLiteral("%lld/%lld"), {QString::number(used), QString::number(limit)});
}

// Orange begins when the last allowed character is used, not beyond it, since the editor cuts
// whatever would go further.
QColor MessageSection::counterColor() const
{
    const QPalette inherited = palette();
    // Shades that read as text (a faded secondary did not).
    if (m_editor->characterCount() >= feedback::kMaxCharacters)
        return theme::textColor(ThemeColor::Orange, inherited);
    return theme::textColor(ThemeColor::Secondary, inherited);
}

void MessageSection::retranslate()
{
    const QString placeholder = m_languageManager.localizedString(LK("feedback_text_placeholder"));
    m_placeholder->setText(placeholder);
    m_editor->setAccessibleName(placeholder);
}

void MessageSection::refresh()
{
    // Goes by the text itself, so a single space or line break already hides the placeholder.
    m_placeholder->setVisible(m_editor->text().isEmpty());
    m_counter->setText(counterText(m_editor->characterCount(), feedback::kMaxCharacters));
    QPalette p = m_counter->palette();
    p.setColor(QPalette::WindowText, counterColor());
    m_counter->setPalette(p);
}

} // namespace kestrune
