#pragma once

#include "core/feedback/FeedbackForm.h"
#include "core/feedback/FeedbackSender.h"

#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

class QPushButton;
class QVBoxLayout;

namespace kestrune {

class BusyIndicator;
class LanguageManager;
class MessageSection;
class MoodButton;
class PlainLabel;
class TopicChip;

// The Feedback tab: a mood, a message and a topic, sent to the maker's
// feedback service. A new view starts on the best mood, an empty message and
// the topic "cool app".
//
// The sending is done by a sender the view does not own, so a send goes on
// (and is logged and counted) when the tab is left; its result reaches the
// view only while the view exists. While a send is under way the form cannot
// be changed, so that a success clears exactly what was sent.
class FeedbackView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kContentMaxWidth = 520;

    FeedbackView(LanguageManager &languageManager, FeedbackSender &sender, QWidget *parent = nullptr);
    ~FeedbackView() override;

    int selectedMoodIndex() const;
    FeedbackTag selectedTag() const;
    QString feedbackText() const;
    bool isSending() const { return m_sending; }
    bool canSend() const;
    QString errorMessage() const { return m_errorMessage; }

    MoodButton *moodButton(int index) const { return m_moods.value(index); }
    TopicChip *chip(FeedbackTag tag) const;
    MessageSection *messageSection() const { return m_message; }
    QPushButton *sendButton() const { return m_send; }
    BusyIndicator *busyIndicator() const { return m_busy; }
    // The alert on screen, if any.
    QMessageBox *alert() const { return m_alert; }

    // What the send button does.
    void sendFeedback();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildHeader(QVBoxLayout *column);
    void buildMoods(QVBoxLayout *column);
    void buildTopics(QVBoxLayout *column);
    void buildSendRow(QVBoxLayout *column);
    void retranslate();
    void updateSendButton();
    void setSending(bool sending);
    void finished(FeedbackSender::Outcome outcome);
    // errorKey: the text a failure shows.
    void showAlert(bool success, const QString &errorKey = QString());
    void reset();

    LanguageManager &m_languageManager;
    FeedbackSender &m_sender;
    bool m_sending = false;
    QString m_errorMessage;

    QWidget *m_moodGroup = nullptr;
    QWidget *m_topicGroup = nullptr;
    QList<MoodButton *> m_moods;
    QList<TopicChip *> m_chips;
    MessageSection *m_message = nullptr;
    QPushButton *m_send = nullptr;
    BusyIndicator *m_busy = nullptr;
    PlainLabel *m_sendLabel = nullptr;
    QPointer<QMessageBox> m_alert;
};

} // namespace kestrune
