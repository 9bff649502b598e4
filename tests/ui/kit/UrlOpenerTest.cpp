/*
 * Checks that isOpenableUrl() accepts https with a host and mailto with a recipient, and refuses
 * the other schemes and incomplete addresses listed.
 */
#include "ui/kit/UrlOpener.h"

#include <gtest/gtest.h>

using namespace kestrune;

namespace {

TEST(UrlOpenerTest, OnlyHttpsAndMailtoGoToTheDesktop)
{
    struct Case
    {
        const char *url;
        bool openable;
    };
    const Case cases[] = {
        {"https://kestrune.example/donate", true},
        {"mailto:hello@kestrune.example", true},
        {"http://kestrune.example", false},
        {"https:///nohost", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:", false},
        {"", false},
    };
    // StrictMode keeps QUrl from repairing malformed input before the check sees it.
    for (const Case &c : cases)
        EXPECT_EQ(isOpenableUrl(QUrl(QString::fromLatin1(c.url), QUrl::StrictMode)), c.openable) << c.url;
}

} // namespace
