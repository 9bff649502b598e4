/*
 * Pins down the rules of the feedback form as plain function calls, with no window involved: the
 * tag strings and their order, the mood scale, the trimming of the message and the condition for
 * sending. Tables of cases drive most of the checks. Trimming and sending belong together, since a
 * message of white space alone ends up empty and counts as no message.
 */
#include "core/feedback/FeedbackForm.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace kestrune;

TEST(FeedbackTag, RawValuesKeysAndOrder)
{
    struct Case
    {
        FeedbackTag tag;
        const char *raw;
        const char *key;
    };
    const Case cases[] = {
        {FeedbackTag::CoolApp, "coolApp", "feedback_tag_cool_app"},
        {FeedbackTag::Idea, "idea", "feedback_tag_idea"},
        {FeedbackTag::Issue, "issue", "feedback_tag_issue"},
        {FeedbackTag::Translation, "translation", "feedback_tag_translation"},
        {FeedbackTag::Other, "other", "feedback_tag_other"},
    };
    // Filled in table order, so the table is also the expected order of allFeedbackTags(); a tag
    // listed there without a row here fails the final comparison.
    QList<FeedbackTag> order;
    for (const Case &c : cases) {
        EXPECT_EQ(toRawValue(c.tag), QString::fromLatin1(c.raw));
        EXPECT_EQ(localizationKey(c.tag), QString::fromLatin1(c.key));
        EXPECT_EQ(feedbackTagFromRaw(QString::fromLatin1(c.raw)), c.tag);
        order.append(c.tag);
    }
    EXPECT_EQ(allFeedbackTags(), order);
}

TEST(FeedbackTag, OnlyExactRawValuesAreRead)
{
    // The lookup neither folds case nor trims, and a localization key is not taken for a raw
    // value.
    for (const char *raw : {"CoolApp", "coolapp", "feedback_tag_cool_app", "", " idea", "idea "})
        EXPECT_FALSE(feedbackTagFromRaw(QString::fromLatin1(raw)).has_value()) << raw;
}

TEST(FeedbackForm, MoodsAreOneScalarEachWorstToBest)
{
    const char32_t expected[] = {0x1F621, 0x1F615, 0x1F610, 0x1F60A, 0x1F929};
    for (int i = 0; i < feedback::kMoodCount; ++i) {
        // These emoji lie outside the BMP and take two UTF-16 units each, so the string's own
        // size() would be 2; toUcs4() counts code points.
        const QList<uint> scalars = feedback::moodEmoji(i).toUcs4();
        ASSERT_EQ(scalars.size(), 1) << i;
        EXPECT_EQ(scalars.front(), expected[i]) << i;
    }
    EXPECT_EQ(FeedbackForm{}.moodIndex, 4);
    EXPECT_EQ(FeedbackForm{}.tag, FeedbackTag::CoolApp);
}

TEST(FeedbackForm, TrimsWhiteSpaceAndLineBreaksAtBothEndsOnly)
{
    const QString text = QString::fromUtf8(" \t\u00a0\u2028\u0085\r\nfirst line\n\n  second\u2003line \u2029\n");
    EXPECT_EQ(feedback::trimmedMessage(text), QString::fromUtf8("first line\n\n  second\u2003line"));
    EXPECT_EQ(feedback::trimmedMessage(QStringLiteral(" \n\t ")), QString());
}

TEST(FeedbackForm, WhenTheFormMaySend)
{
    struct Case
    {
        FeedbackTag tag;
        const char *text;
        bool sending;
        bool canSend;
    };
    // CoolApp may go without a message, the other tags need visible text, and a send in progress
    // blocks even a complete form.
    const Case cases[] = {
        {FeedbackTag::CoolApp, "", false, true},      {FeedbackTag::CoolApp, "  \n \n", false, true},
        {FeedbackTag::CoolApp, "great", true, false}, {FeedbackTag::Idea, "", false, false},
        {FeedbackTag::Issue, " \n\t", false, false},  {FeedbackTag::Translation, "x", false, true},
        {FeedbackTag::Other, " x ", false, true},     {FeedbackTag::Other, " x ", true, false},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(feedback::canSend(c.tag, text, c.sending), c.canSend)
            << toRawValue(c.tag).toStdString() << " '" << c.text << "' " << c.sending;
        EXPECT_EQ(feedback::hasSendableContent(c.tag, text), feedback::canSend(c.tag, text, false));
    }
}
