/*
 * Holds the fixed facts and rules of the feedback form. One table ties each topic to its raw value
 * and label key, and the topic conversions all read it. The functions in the inner namespace keep
 * no state: they turn a mood index into an emoji and decide from topic, text and sending state
 * whether the form may go out.
 */
#include "core/feedback/FeedbackForm.h"

#include "core/CaseTable.h"
#include "core/i18n/Localization.h"

#include <algorithm>

namespace kestrune {

namespace {

struct TagRow
{
    FeedbackTag value;
    const char16_t *raw;
    QString key;
};

// A new topic needs a row here and a larger array size.
const std::array<TagRow, 5> kTags{{
    {FeedbackTag::CoolApp, u"coolApp", LK("feedback_tag_cool_app")},
    {FeedbackTag::Idea, u"idea", LK("feedback_tag_idea")},
    {FeedbackTag::Issue, u"issue", LK("feedback_tag_issue")},
    {FeedbackTag::Translation, u"translation", LK("feedback_tag_translation")},
    {FeedbackTag::Other, u"other", LK("feedback_tag_other")},
}};

} // namespace

QString toRawValue(FeedbackTag tag)
{
    return rawOf(kTags, tag);
}

std::optional<FeedbackTag> feedbackTagFromRaw(const QString &raw)
{
    return caseFromRaw(kTags, raw);
}

QString localizationKey(FeedbackTag tag)
{
    return rowOf(kTags, tag, kTags.front()).key;
}

QList<FeedbackTag> allFeedbackTags()
{
    return allCases(kTags);
}

namespace feedback {

QString moodEmoji(int index)
{
    // U+1F621, U+1F615, U+1F610, U+1F60A, U+1F929: one scalar each.
    static const std::array<QString, kMoodCount> emoji{
        QString::fromUcs4(U"\U0001F621", 1), QString::fromUcs4(U"\U0001F615", 1), QString::fromUcs4(U"\U0001F610", 1),
        QString::fromUcs4(U"\U0001F60A", 1), QString::fromUcs4(U"\U0001F929", 1),
    };
    // Clamped before indexing: -1 gives the first emoji, 7 the last.
    return emoji[static_cast<std::size_t>(std::clamp(index, 0, kMoodCount - 1))];
}

QString trimmedMessage(const QString &text)
{
    // QChar::isSpace is the set meant: Unicode separators, tab, U+000A to
    // U+000D and U+0085.
    return text.trimmed();
}

bool hasSendableContent(FeedbackTag tag, const QString &text)
{
    // For an idea, a text of spaces and line breaks trims to nothing and is refused; for CoolApp
    // the text is not looked at.
    return tag == FeedbackTag::CoolApp || !trimmedMessage(text).isEmpty();
}

bool canSend(FeedbackTag tag, const QString &text, bool isSending)
{
    return !isSending && hasSendableContent(tag, text);
}

} // namespace feedback

} // namespace kestrune
