/*
 * Feeds address texts to httpsUrl and checks which ones come back as a URL, and that isHttpsUrl
 * agrees on each. Surrounding blanks and an upper-case scheme are accepted and normalised, while
 * other schemes, a missing host and an inner space are refused.
 */
#include "core/HttpsUrl.h"

#include <gtest/gtest.h>

using namespace kestrune;

namespace {

TEST(HttpsUrlTest, OnlyHttpsWithAHostPasses)
{
    struct Case
    {
        const char *text;
        const char *expected; // null: refused
    };
    const Case cases[] = {
        {"https://kestrune.example/notes/2.0", "https://kestrune.example/notes/2.0"},
        {"  https://kestrune.example/a\n", "https://kestrune.example/a"},
        {"HTTPS://kestrune.example/a", "https://kestrune.example/a"},
        {"http://kestrune.example/a", nullptr},
        {"javascript:alert(1)", nullptr},
        {"file:///etc/passwd", nullptr},
        {"kestrune://settings", nullptr},
        {"https:///nohost", nullptr},
        {"https:relative", nullptr},
        {"/app/Kestrune/appcast.xml", nullptr},
        {"https://kestrune.example/a b", nullptr}, // not a strict address
        {"", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<QUrl> url = httpsUrl(QString::fromLatin1(c.text));
        if (c.expected) {
            // Fatal on purpose: the next lines dereference the optional.
            ASSERT_TRUE(url.has_value());
            EXPECT_EQ(url->toString(), QString::fromLatin1(c.expected));
            EXPECT_TRUE(isHttpsUrl(*url));
        } else {
            EXPECT_FALSE(url.has_value());
            // The predicate is asked directly too, since it takes a ready QUrl and must refuse the
            // same texts without the parser in front of it. Strict mode keeps Qt from repairing
            // the inner space.
            EXPECT_FALSE(isHttpsUrl(QUrl(QString::fromLatin1(c.text), QUrl::StrictMode)));
        }
    }
}

} // namespace
