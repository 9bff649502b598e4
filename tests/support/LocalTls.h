#pragma once

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace kestrune::test {

// A certificate for 127.0.0.1 made with openssl for one test alone, the
// server side that presents it, and this process's trust in it. Trust is
// given only on request and taken back when the object goes.
class LocalTls
{
public:
    LocalTls();
    ~LocalTls();
    LocalTls(const LocalTls &) = delete;
    LocalTls &operator=(const LocalTls &) = delete;

    static bool opensslAvailable();

    // Empty when the certificate was made; otherwise what went wrong.
    const QString &error() const { return m_error; }
    const QSslCertificate &certificate() const { return m_certificate; }

    // What a LocalHttpServer needs to answer over TLS with the certificate.
    QSslConfiguration serverConfiguration() const;

    // Lets this process trust the certificate, as a system would trust a
    // real site's.
    void trust();

private:
    QTemporaryDir m_dir;
    QString m_error;
    QSslCertificate m_certificate;
    QSslKey m_key;
    std::optional<QSslConfiguration> m_previousDefault;
};

} // namespace kestrune::test
