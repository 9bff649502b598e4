#pragma once

#include "core/handlers/ChangeLog.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QAbstractButton;
class QMessageBox;
class QPushButton;
class QStackedWidget;

namespace kestrune {

class ChangeLogList;
class ChangeLogListModel;
class Clock;
class Console;
class LanguageManager;
class SegmentedPicker;

enum class LogFilterType { All, Browser, Email };

// Asks the user where to save a file: shows a save dialog (parented to
// parent, the window it belongs to, never blocking) with the proposed name,
// and calls chosen with the path only when the user confirms one.
using SaveFileChooser =
    std::function<void(QWidget *parent, const QString &proposedName, std::function<void(const QString &path)> chosen)>;
// The desktop's save dialog for a plain text file.
SaveFileChooser fileDialogSaveChooser();

// The settings window's Log tab: the change log newest first, narrowed by a
// filter, read again on Refresh, exported to a text file and cleared after a
// confirmation. It keeps no copy of the log beyond what it last read: it
// reads when it comes on screen, on Refresh and after its own Clear.
class LogView : public QWidget
{
    Q_OBJECT

public:
    LogView(LogManager &log, LanguageManager &languageManager, Console &console, Clock &clock,
            SaveFileChooser chooseSaveFile = fileDialogSaveChooser(), QWidget *parent = nullptr);
    ~LogView() override;

    LogFilterType filterType() const { return m_filterType; }
    void setFilterType(LogFilterType filter);
    // The held entries the filter lets through, in the log's order.
    QList<ChangeLogEntry> filteredLogs() const;

    void refreshLogs();
    // Opens the save dialog over the window and returns at once; the file
    // is written when the user confirms, with the entries shown at that
    // moment. The dialog outlives the view (a click on another tab, a
    // language change): the export then holds what the view showed last.
    void exportLogs();
    // Asks for confirmation (without blocking); clears the whole log on yes.
    void clearLogs();

    SegmentedPicker *filterPicker() const { return m_filter; }
    QPushButton *refreshButton() const { return m_refresh; }
    QPushButton *exportButton() const { return m_export; }
    QPushButton *clearButton() const { return m_clear; }
    // The empty state, shown in place of the list when no entry passes.
    QWidget *emptyState() const { return m_empty; }
    // The list of the entries shown, one item each.
    ChangeLogList *list() const { return m_list; }
    ChangeLogListModel *listModel() const { return m_model; }
    // The open confirmation or failure alert, if any.
    QMessageBox *openAlert() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildHeader();
    QWidget *buildEmptyState();
    void showEntries();
    QString text(const QString &key) const;

    LogManager &m_log;
    LanguageManager &m_languageManager;
    Console &m_console;
    Clock &m_clock;
    SaveFileChooser m_chooseSaveFile;

    QList<ChangeLogEntry> m_logs;
    LogFilterType m_filterType = LogFilterType::All;
    // What the list shows, shared with an open save dialog.
    std::shared_ptr<QList<ChangeLogEntry>> m_shown = std::make_shared<QList<ChangeLogEntry>>();

    SegmentedPicker *m_filter = nullptr;
    QPushButton *m_refresh = nullptr;
    QPushButton *m_export = nullptr;
    QPushButton *m_clear = nullptr;
    QStackedWidget *m_area = nullptr;
    QWidget *m_empty = nullptr;
    ChangeLogListModel *m_model = nullptr;
    ChangeLogList *m_list = nullptr;
};

} // namespace kestrune
