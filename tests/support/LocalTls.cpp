/*
 * Has openssl write a self-signed certificate and key into a temporary folder and loads both into
 * Qt. The constructor reports failure only through error(), so check that before using the rest.
 * trust() changes the TLS defaults of the whole process, and the destructor puts the saved ones
 * back.
 */
#include "LocalTls.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace kestrune::test {

bool LocalTls::opensslAvailable()
{
    return !QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty();
}

LocalTls::LocalTls()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    const QString certPath = m_dir.filePath(QStringLiteral("cert.pem"));
    const QString keyPath = m_dir.filePath(QStringLiteral("key.pem"));
    QProcess openssl;
    // The address stands in subjectAltName because that is where host checks look for an IP.
    // -nodes leaves the key without a passphrase, so it loads below without one.
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-keyout"), keyPath, QStringLiteral("-out"), certPath, QStringLiteral("-days"),
                   QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
        m_error = QStringLiteral("openssl failed: ") + QString::fromLocal8Bit(openssl.readAllStandardError());
        return;
    }
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(certPath);
    // fromPath() returns an empty list for a file it can't use, so the count is the error check.
    if (certificates.size() != 1) {
        m_error = QStringLiteral("no certificate in ") + certPath;
        return;
    }
    m_certificate = certificates.first();
    QFile keyFile(keyPath);
    if (!keyFile.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("key unreadable");
        return;
    }
    // The algorithm has to match the "ec" key requested from openssl.
    m_key = QSslKey(&keyFile, QSsl::Ec);
    if (m_key.isNull())
        m_error = QStringLiteral("key not read");
}

LocalTls::~LocalTls()
{
    // Empty unless trust() was called.
    if (m_previousDefault)
        QSslConfiguration::setDefaultConfiguration(*m_previousDefault);
}

QSslConfiguration LocalTls::serverConfiguration() const
{
    QSslConfiguration serverSide = QSslConfiguration::defaultConfiguration();
    serverSide.setLocalCertificate(m_certificate);
    serverSide.setPrivateKey(m_key);
    return serverSide;
}

void LocalTls::trust()
{
    // Saved on the first call only; a second call would otherwise save defaults that already trust
    // the certificate.
    if (!m_previousDefault)
        m_previousDefault = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    trusting.addCaCertificate(m_certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);
}

} // namespace kestrune::test
