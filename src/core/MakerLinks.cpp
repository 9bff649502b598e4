/*
 * Works out the site, contact and donation links from three build settings. The site is read first
 * because the other two fall back on it when their own setting is blank. A setting that is given
 * but malformed leaves its link empty and does not fall back.
 */
#include "core/MakerLinks.h"

#include "core/HttpsUrl.h"

#include "BuildConfig.h"

#include <QRegularExpression>

namespace kestrune {

namespace {

std::optional<QUrl> mailtoUrl(const QString &address)
{
    static const QRegularExpression plainAddress(QStringLiteral("^[A-Za-z0-9._+-]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)*$"));
    if (!plainAddress.match(address).hasMatch())
        return std::nullopt;
    return QUrl(QStringLiteral("mailto:") + address, QUrl::StrictMode);
}

} // namespace

MakerLinks makerLinksFrom(const QString &site, const QString &contactEmail, const QString &donationUrl)
{
    MakerLinks links;
    links.site = httpsUrl(site);

    const QString contact = contactEmail.trimmed();
    if (!contact.isEmpty())
        links.contact = mailtoUrl(contact);
    else if (links.site)
        links.contact = mailtoUrl(QStringLiteral("hello@") + links.site->host());

    const QString donation = donationUrl.trimmed();
    if (!donation.isEmpty()) {
        links.donation = httpsUrl(donation);
    } else if (links.site) {
        const QUrl page =
            siteAddress(links.site->toString(QUrl::RemoveQuery | QUrl::RemoveFragment), QStringLiteral("/donate"));
        if (isHttpsUrl(page))
            links.donation = page;
    }
    return links;
}

MakerLinks makerLinks()
{
    return makerLinksFrom(QString::fromUtf8(KESTRUNE_SITE), QString::fromUtf8(KESTRUNE_CONTACT_EMAIL),
                          QString::fromUtf8(KESTRUNE_DONATION_URL));
}

} // namespace kestrune
