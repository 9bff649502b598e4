#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace kestrune {

// The topic of a piece of feedback, in the order of its chips.
enum class FeedbackTag { CoolApp, Idea, Issue, Translation, Other };

// "coolApp", "idea", "issue", "translation", "other": what is sent.
QString toRawValue(FeedbackTag tag);
// Exact, case-sensitive raw values only.
std::optional<FeedbackTag> feedbackTagFromRaw(const QString &raw);
// The key of the chip's label ("feedback_tag_cool_app", ...).
QString localizationKey(FeedbackTag tag);
QList<FeedbackTag> allFeedbackTags();

// What the form holds, and the rules over it.
namespace feedback {

// Longest message kept, in user-perceived characters.
inline constexpr int kMaxCharacters = 1000;
// The five moods, worst to best; a new form starts on the best.
inline constexpr int kMoodCount = 5;
inline constexpr int kDefaultMoodIndex = 4;
// The emoji of a mood (0 to 4); the last one for an index out of range.
QString moodEmoji(int index);

// The message without leading and trailing white space and line breaks.
QString trimmedMessage(const QString &text);

// The topic "cool app" may go without words; every other topic needs some.
bool hasSendableContent(FeedbackTag tag, const QString &text);
bool canSend(FeedbackTag tag, const QString &text, bool isSending);

} // namespace feedback

struct FeedbackForm
{
    int moodIndex = feedback::kDefaultMoodIndex;
    FeedbackTag tag = FeedbackTag::CoolApp;
    QString text;
};

} // namespace kestrune
