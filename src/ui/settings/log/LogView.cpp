/*
 * Builds the Log tab: a header with the filter and buttons, above a stack that shows either the
 * list or an empty-state page. Entries take one path: refreshLogs fetches them into m_logs, and
 * showEntries filters them into the list behind m_shown, hands that to the model and picks the
 * page. A change of filter repeats just the second step. The clear and export dialogs open without
 * blocking, so their work happens in callbacks, and the export's may run after the view has gone.
 */
#include "ui/settings/log/LogView.h"

#include "core/handlers/ChangeLogExport.h"
#include "core/i18n/LanguageManager.h"
#include "core/i18n/Localization.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "ui/kit/Divider.h"
#include "ui/kit/Icons.h"
#include "ui/kit/MessageBoxWidth.h"
#include "ui/kit/PlainLabel.h"
#include "ui/kit/SegmentedPicker.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Theme.h"
#include "ui/kit/TintedButton.h"
#include "ui/settings/log/ChangeLogList.h"
#include "ui/settings/log/ChangeLogListModel.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace kestrune {

namespace {

constexpr int kFilterWidth = 250;

// A plain area in the theme's control background, following the palette.
class ControlBackground : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The colour is looked up at each paint, so a new palette takes effect with the next
        // repaint.
        QPainter painter(this);
        painter.fillRect(rect(), theme::color(ThemeColor::ControlBackground, palette()));
    }
};

// The header: the filter on the left, the buttons on the right, in one
// row; where the row has no room for both (long texts, a large font) the
// buttons go to a second row instead of being squeezed.
class LogHeader final : public ControlBackground
{
public:
    explicit LogHeader(QWidget *parent)
        : ControlBackground(parent)
        , m_grid(new QGridLayout(this))
    {
        const int padding = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
        m_grid->setContentsMargins(padding, padding, padding, padding);
        // The second column takes the spare width, which leaves the filter at the left edge and
        // lets the right-aligned buttons sit at the other.
        m_grid->setColumnStretch(1, 1);
    }

    // Has to be called before the header is resized or asked for its minimum size, as both of
    // those use the two parts without a check.
    void setParts(QWidget *lead, QWidget *trail)
    {
        m_lead = lead;
        m_trail = trail;
        // Short of room, the filter narrows toward its texts; the buttons
        // never do (they go to a second row instead).
        m_trail->setSizePolicy(QSizePolicy::Minimum, m_trail->sizePolicy().verticalPolicy());
        m_grid->addWidget(m_lead, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
        // Starts out in one row; resizeEvent moves the buttons once the real width is known.
        place(false);
    }

    bool isStacked() const { return m_stacked; }

    // The least width is that of the wider part, not of both side by side. The grid's own minimum
    // in the one-row state would keep the window from getting narrow enough for the buttons ever
    // to move down. The height is that of the present arrangement.
    QSize minimumSizeHint() const override
    {
        const QMargins m = m_grid->contentsMargins();
        const int width = std::max(m_lead->minimumSizeHint().width(), m_trail->sizeHint().width());
        return {width + m.left() + m.right(), m_grid->minimumSize().height()};
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        ControlBackground::resizeEvent(event);
        const QMargins m = m_grid->contentsMargins();
        // The filter counts at its narrowest and the buttons at full size. With margins of 9, a
        // filter of 180, a gap of 6 and buttons of 300, one row needs 504: at 503 the header
        // stacks, at 504 it does not.
        const int oneRow = m.left() + m_lead->minimumSizeHint().width() + m_grid->horizontalSpacing()
                           + m_trail->sizeHint().width() + m.right();
        const bool stacked = width() < oneRow;
        // Rearranged only when the state flips, since moving a widget in the grid makes the layout
        // run again.
        if (stacked != m_stacked)
            place(stacked);
    }

private:
    void place(bool stacked)
    {
        m_stacked = stacked;
        // Takes the buttons out of their old cell first, so that the grid does not hold them
        // twice; they remain a child of the header.
        m_grid->removeWidget(m_trail);
        // In the second row the buttons span both columns, so their width does not push the
        // filter's column wider on its own.
        if (stacked)
            m_grid->addWidget(m_trail, 1, 0, 1, 2, Qt::AlignRight | Qt::AlignVCenter);
        else
            m_grid->addWidget(m_trail, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
    }

    QGridLayout *m_grid;
    QWidget *m_lead = nullptr;
    QWidget *m_trail = nullptr;
    bool m_stacked = false;
};

// A header button; a tint colours its title and its symbol.
TintedButton *headerButton(const QString &title, const QString &symbol, std::optional<ThemeColor> tint, QWidget *parent)
{
    auto *button = new TintedButton(TintedButton::Look::Bordered, parent);
    button->setText(title);
    // The symbol needs a definite colour, so a button without a tint takes the primary one.
    button->setIcon(icons::icon(symbol, tint.value_or(ThemeColor::Primary)));
    button->setTint(tint);
    return button;
}

bool passes(const ChangeLogEntry &entry, LogFilterType filter)
{
    switch (filter) {
    case LogFilterType::All:
        return true;
    case LogFilterType::Browser:
        return entry.type == ChangeLogType::Browser;
    case LogFilterType::Email:
        return entry.type == ChangeLogType::Email;
    }
    // Reached for a value outside the enumerators, which is possible because the filter is cast
    // from a segment index; such a filter hides nothing.
    return true;
}

// The folder where the save dialog opens: the documents folder if there is one on disk, otherwise
// the home folder. The test for an empty path comes first because an empty QDir stands for the
// current directory, which would pass the exists check.
QString startFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

// A warning with plain-text texts, parented to the given widget so that it
// goes with it; shown window-modal without a nested event loop.
QMessageBox *makeAlert(QWidget *parent, const QString &title, const QString &message)
{
    auto *box = new QMessageBox(QMessageBox::Warning, title, QString(), QMessageBox::NoButton, parent);
    // openAlert finds the box by this name, so the two must agree.
    box->setObjectName(QStringLiteral("logAlert"));
    box->setTextFormat(Qt::PlainText);
    box->setText(title);
    box->setInformativeText(message);
    // The box deletes itself once closed, so callers show it and keep no pointer for later.
    box->setAttribute(Qt::WA_DeleteOnClose);
    giveSensibleWidth(box);
    return box;
}

// Writes the export file; a failure goes to the console and to an alert
// over alertParent (none when that is gone too).
void writeExport(const QString &path, const QList<ChangeLogEntry> &entries, QWidget *alertParent, Console &console,
                 LanguageManager &language)
{
    // A device or a pipe the user picked (/dev/stdout) is written to.
    const std::optional<QString> failure =
        writeFileAtomically(path, changeLogExportText(entries), SpecialFileAtPath::WrittenTo);
    // An empty optional means that the file was written.
    if (!failure)
        return;
    // Printed before the check for a parent, so a failure is reported even when there is no widget
    // left to carry an alert. The path and the reason may hold arbitrary characters, hence the
    // sanitizing of both.
    console.printLine(QStringLiteral("❌ Log export failed: ") + Console::sanitized(path) + QStringLiteral(": ")
                      + Console::sanitized(*failure));
    if (!alertParent)
        return;
    QMessageBox *box =
        makeAlert(alertParent, language.localizedString(LK("log_export_failed_title")),
                  fillPlaceholders(language.localizedString(LK("log_export_failed_message %@")), {*failure}));
    box->addButton(language.localizedString(LK("general_ok")), QMessageBox::AcceptRole);
    // Returns at once; the box lives on under alertParent until it is closed.
    box->open();
}

} // namespace

// Gives a chooser that creates a new dialog at each call and returns before the user has picked
// anything. The chosen callback runs later, from the dialog's signal, and not at all when the
// dialog is cancelled.
SaveFileChooser fileDialogSaveChooser()
{
    return [](QWidget *parent, const QString &proposedName, std::function<void(const QString &)> chosen) {
        auto *dialog = new QFileDialog(parent);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setMimeTypeFilters({QStringLiteral("text/plain")});
        // A name typed without an ending gets this one: notes becomes notes.txt.
        dialog->setDefaultSuffix(QStringLiteral("txt"));
        dialog->setDirectory(startFolder());
        dialog->selectFile(proposedName);
        // Free-standing: the Log tab stays usable while the dialog is open.
        dialog->setWindowModality(Qt::NonModal);
        // The dialog itself is the context object, so the connection lasts as long as the dialog
        // and not as long as whoever asked for the file. The callback therefore has to check for
        // itself what still exists.
        QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [chosen = std::move(chosen)](const QString &path) {
            if (!path.isEmpty())
                chosen(path);
        });
        dialog->show();
    };
}

LogView::LogView(LogManager &log, LanguageManager &languageManager, Console &console, Clock &clock,
                 SaveFileChooser chooseSaveFile, QWidget *parent)
    : QWidget(parent)
    , m_log(log)
    , m_languageManager(languageManager)
    , m_console(console)
    , m_clock(clock)
    , m_chooseSaveFile(std::move(chooseSaveFile))
{
    setObjectName(QStringLiteral("logView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildHeader());
    column->addWidget(new Divider(Qt::Horizontal, this));

    m_area = new QStackedWidget(this);
    m_empty = buildEmptyState();
    m_area->addWidget(m_empty);

    m_model = new ChangeLogListModel(m_clock, this);
    m_list = new ChangeLogList(*m_model, m_area);
    m_list->setObjectName(QStringLiteral("logList"));
    m_list->setAccessibleName(text(LK("tab_log")));
    m_area->addWidget(m_list);
    // The stretch gives the area the height that the header and divider leave.
    column->addWidget(m_area, 1);

    // Comes last because it uses the model, the list and both pages. The log has not been fetched
    // yet, so the empty page shows until showEvent refreshes the view.
    showEntries();
}

LogView::~LogView() = default;

QString LogView::text(const QString &key) const
{
    // Looks the key up at the time of the call; a widget keeps the string it was built with.
    return m_languageManager.localizedString(key);
}

QWidget *LogView::buildHeader()
{
    auto *header = new LogHeader(this);
    header->setObjectName(QStringLiteral("logHeader"));

    m_filter = new SegmentedPicker(header);
    m_filter->setObjectName(QStringLiteral("logFilter"));
    m_filter->setTitle(text(LK("log_filter_label")));
    // The order of the segments must match the values of LogFilterType: the index is cast to the
    // enum here, and setFilterType casts it back.
    m_filter->addSegment(text(LK("log_filter_all")));
    m_filter->addSegment(text(LK("log_filter_browser")));
    m_filter->addSegment(text(LK("log_filter_email")));
    m_filter->setWidth(kFilterWidth);
    connect(m_filter, &SegmentedPicker::activated, this,
            [this](int index) { setFilterType(static_cast<LogFilterType>(index)); });

    // One widget around the buttons lets the header move them between rows as a unit.
    auto *buttons = new QWidget(header);
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    m_refresh = headerButton(text(LK("log_refresh")), QStringLiteral("arrow.clockwise"), std::nullopt, buttons);
    m_export = headerButton(text(LK("log_export")), QStringLiteral("square.and.arrow.up"), std::nullopt, buttons);
    m_clear = headerButton(text(LK("log_clear")), QStringLiteral("trash"), ThemeColor::Red, buttons);
    m_refresh->setObjectName(QStringLiteral("logRefresh"));
    m_export->setObjectName(QStringLiteral("logExport"));
    m_clear->setObjectName(QStringLiteral("logClear"));
    for (QPushButton *b : {m_refresh, m_export, m_clear}) {
        b->setAccessibleName(b->text());
        row->addWidget(b);
    }
    connect(m_refresh, &QPushButton::clicked, this, &LogView::refreshLogs);
    connect(m_export, &QPushButton::clicked, this, &LogView::exportLogs);
    connect(m_clear, &QPushButton::clicked, this, &LogView::clearLogs);
    header->setParts(m_filter, buttons);
    return header;
}

QWidget *LogView::buildEmptyState()
{
    // Made without a parent; the stacked widget takes ownership when the constructor adds the
    // page.
    auto *empty = new QWidget;
    empty->setObjectName(QStringLiteral("logEmptyState"));
    auto *column = new QVBoxLayout(empty);
    column->setContentsMargins(40, 0, 40, 0);
    column->setSpacing(16);
    // This stretch and the equal one at the end keep the texts centred in the height.
    column->addStretch(1);

    auto *symbol = new SymbolView(QStringLiteral("doc.text.magnifyingglass"), ThemeColor::Secondary, empty);
    symbol->setFixedSize(48, 48);
    column->addWidget(symbol, 0, Qt::AlignHCenter);

    auto *title = new PlainLabel(text(LK("log_empty_title")), empty);
    title->setObjectName(QStringLiteral("logEmptyTitle"));
    title->setTextStyle(TextStyle::Headline);
    title->setForeground(ThemeColor::Secondary);
    title->setAlignment(Qt::AlignHCenter);
    // A long translation wraps instead of forcing the tab wider.
    title->setWordWrap(true);
    column->addWidget(title);

    auto *description = new PlainLabel(text(LK("log_empty_description")), empty);
    description->setObjectName(QStringLiteral("logEmptyDescription"));
    description->setTextStyle(TextStyle::Caption);
    description->setForeground(ThemeColor::Secondary);
    description->setAlignment(Qt::AlignHCenter);
    description->setWordWrap(true);
    column->addWidget(description);
    column->addStretch(1);
    return empty;
}

void LogView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Restoring the window from the taskbar is not the tab coming on screen.
    if (!event->spontaneous())
        refreshLogs();
}

// Works on the entries already held and does not fetch the log again. The picker is set as well,
// so that it follows when the filter is changed by a call and not by a click.
void LogView::setFilterType(LogFilterType filter)
{
    m_filterType = filter;
    m_filter->setCurrentIndex(static_cast<int>(filter));
    showEntries();
}

// Keeps the entries in the order the log gave them.
QList<ChangeLogEntry> LogView::filteredLogs() const
{
    QList<ChangeLogEntry> out;
    for (const ChangeLogEntry &entry : m_logs) {
        if (passes(entry, m_filterType))
            out.append(entry);
    }
    return out;
}

// Looks at direct children only, so an export alert that was parented to the window is not found
// here.
QMessageBox *LogView::openAlert() const
{
    for (QMessageBox *box : findChildren<QMessageBox *>(QStringLiteral("logAlert"), Qt::FindDirectChildrenOnly)) {
        // A closed box can linger as a child until the event loop deletes it; the check passes
        // over such a box.
        if (box->isVisible())
            return box;
    }
    return nullptr;
}

void LogView::refreshLogs()
{
    m_logs = m_log.getAllLogs();
    showEntries();
}

void LogView::showEntries()
{
    *m_shown = filteredLogs();
    // Goes to the model even when empty, so that the hidden list keeps no old rows and its timer
    // stops.
    m_model->setEntries(*m_shown);
    const bool empty = m_shown->isEmpty();
    // The rows are new, so an old scroll position would point at unrelated entries.
    m_list->scrollToTop();
    // The cast gives both branches of the conditional the same pointer type.
    m_area->setCurrentWidget(empty ? m_empty : static_cast<QWidget *>(m_list));
}

void LogView::clearLogs()
{
    QMessageBox *box = makeAlert(this, text(LK("log_clear_confirm_title")), text(LK("log_clear_confirm_message")));
    QPushButton *confirm = box->addButton(text(LK("log_clear_confirm_button")), QMessageBox::DestructiveRole);
    QPushButton *cancel = box->addButton(text(LK("log_clear_cancel_button")), QMessageBox::RejectRole);
    // Return confirms the clearing, and Escape counts as Cancel.
    box->setDefaultButton(confirm);
    box->setEscapeButton(cancel);
    // The box is the view's child: when the view goes first, so does the box
    // and this connection.
    connect(box, &QMessageBox::buttonClicked, this, [this, confirm](QAbstractButton *clicked) {
        // Compared with the one button that clears, so any other way out of the box leaves the log
        // as it is.
        if (clicked != confirm)
            return;
        m_log.clearAllLogs();
        // m_logs still holds the old entries until it is fetched again; this also brings up the
        // empty page if nothing is left.
        refreshLogs();
    });
    box->open();
}

void LogView::exportLogs()
{
    const QString name =
        changeLogExportFileName(text(LK("log_export_filename")), m_clock.now().date(), QLocale::system());
    // The dialog belongs to the window: a click on another tab or a language
    // change replaces this view while the user is still choosing.
    QPointer<QWidget> window(this->window());
    // Guarded pointers turn null when their object is destroyed, so the callback can tell what is
    // left by the time a path arrives.
    QPointer<LogView> self(this);
    // The lambda captures m_shown and not a copy of its entries, so a refresh or a new filter made
    // while the dialog is open changes what gets written. The console and language references are
    // bound to the objects themselves, not to this view, so they stay usable without it but must
    // outlive the dialog.
    m_chooseSaveFile(
        window, name,
        [self, window, shown = m_shown, &console = m_console, &language = m_languageManager](const QString &path) {
            // An alert goes over the view if it still exists, else over its window; with both gone
            // the pointer is null and the failure is reported on the console alone.
            QWidget *alertParent = self ? static_cast<QWidget *>(self) : window.data();
            writeExport(path, *shown, alertParent, console, language);
        });
}

} // namespace kestrune
