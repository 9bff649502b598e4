#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace kestrune {

// The maker's three addresses the interface links to. A missing one is an
// address the build settings do not give in a form we open.
struct MakerLinks
{
    std::optional<QUrl> site;     // https
    std::optional<QUrl> contact;  // mailto
    std::optional<QUrl> donation; // https
};

// From the build settings KESTRUNE_SITE, KESTRUNE_CONTACT_EMAIL and
// KESTRUNE_DONATION_URL.
MakerLinks makerLinks();

// The rules behind makerLinks(): the site must be an https address; an empty
// contact address is "hello@" and the site's host; an empty donation address
// is the site's "/donate" page, and a given one must be https. A contact
// address is a plain "name@host" with nothing a mailto link would read as a
// header or a second recipient.
MakerLinks makerLinksFrom(const QString &site, const QString &contactEmail, const QString &donationUrl);

} // namespace kestrune
