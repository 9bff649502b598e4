#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QWidget>

namespace kestrune {

class LanguageManager;
class PlainLabel;

// The multi-line editor of the feedback form, on a rounded box with the
// looked-up placeholder over it while it is empty.
//
// It keeps at most kMaxCharacters user-perceived characters: when typing,
// pasting or dropping would go past that, only the inserted text is
// shortened, so nothing already written is ever lost.
class MessageEditor : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit MessageEditor(QWidget *parent = nullptr);

    // The text as typed, line breaks as "\n".
    QString text() const;
    int characterCount() const { return m_count; }

Q_SIGNALS:
    // After every change that the limit has let through.
    void messageChanged();

private:
    void enforceLimit();

    QString m_text;
    int m_count = 0;
    bool m_cutting = false;
};

// The message section: the editor box (background, outline, placeholder)
// and, below it, the counter of characters used.
class MessageSection : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kCornerRadius = 12;
    static constexpr int kPadding = 10;
    static constexpr int kEditorMinHeight = 190;

    explicit MessageSection(LanguageManager &languageManager, QWidget *parent = nullptr);

    MessageEditor *editor() const { return m_editor; }
    QWidget *box() const { return m_box; }
    PlainLabel *placeholder() const { return m_placeholder; }
    PlainLabel *counter() const { return m_counter; }
    QColor counterColor() const;

    // "used/limit" in plain digits.
    static QString counterText(int used, int limit);

private:
    void retranslate();
    void refresh();

    LanguageManager &m_languageManager;
    QWidget *m_box = nullptr;
    MessageEditor *m_editor = nullptr;
    PlainLabel *m_placeholder = nullptr;
    PlainLabel *m_counter = nullptr;
};

} // namespace kestrune
