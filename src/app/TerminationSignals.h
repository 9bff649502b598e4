#pragma once

#include <QObject>

class QSocketNotifier;

namespace kestrune {

// Turns SIGTERM (sent by the session at logout), SIGINT and SIGHUP into an
// ordinary QCoreApplication::quit(), so that aboutToQuit and the cleanup
// behind it run instead of the process dying on the spot. One per process.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    // False when the handlers could not be installed (the defaults stay).
    bool isInstalled() const { return m_installed; }

Q_SIGNALS:
    // A termination signal arrived; quit() follows at once.
    void received(int signalNumber);

private:
    void readPending();

    QSocketNotifier *m_notifier = nullptr;
    bool m_installed = false;
};

} // namespace kestrune
