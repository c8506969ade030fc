#include "BrowserProbe.h"

#include "web/WebEngineSetup.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QtDebug>

BrowserProbe &BrowserProbe::shared()
{
    static BrowserProbe probe;
    return probe;
}

BrowserProbe::BrowserProbe() = default;

BrowserProbe::~BrowserProbe()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(1000);
    }
}

void BrowserProbe::setCompanion(const QString &path)
{
    m_companion = path;
}

QString BrowserProbe::helperPath()
{
    const QString configured = qEnvironmentVariable("QTWEBENGINE_PROCESS_PATH");
    if (!configured.isEmpty())
        return configured;
    return QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) +
           QStringLiteral("/QtWebEngineProcess");
}

void BrowserProbe::start()
{
    if (m_answer || m_process)
        return;
    if (!QFileInfo(helperPath()).isExecutable()) {
        qWarning().noquote() << "no embedded browser: its helper" << helperPath() << "is missing";
        m_answer = false;
        return;
    }
    QString companion = m_companion;
    if (companion.isEmpty() && QCoreApplication::instance())
        companion = QCoreApplication::applicationDirPath() + QStringLiteral("/chengxinge-webcheck");
    if (!QFileInfo(companion).isExecutable()) {
        qWarning().noquote() << "no embedded browser: the check" << companion << "is missing";
        m_answer = false;
        return;
    }
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_deadline = QDeadlineTimer(m_timeLimitMs);
    m_process->start(companion, {});
}

bool BrowserProbe::available()
{
    if (m_answer)
        return *m_answer;
    start();
    if (m_answer)
        return *m_answer;
    // The check often ends while the splash's dialogs run; waiting on an ended process fails.
    const bool finished =
        m_process->state() == QProcess::NotRunning ||
        m_process->waitForFinished(int(std::max<qint64>(1, m_deadline.remainingTime())));
    if (!finished) {
        qWarning("no embedded browser: the check did not answer in time");
        m_process->kill();
        m_process->waitForFinished(1000);
        m_answer = false;
    } else {
        const QByteArray out = m_process->readAllStandardOutput();
        m_answer = m_process->exitStatus() == QProcess::NormalExit && m_process->exitCode() == 0 &&
                   out.trimmed() == WEB_CHECK_PASSED;
        if (!*m_answer)
            qWarning().noquote()
                << "no embedded browser: the check failed:"
                << QString::fromLocal8Bit(m_process->readAllStandardError()).right(400);
    }
    m_process.reset();
    return *m_answer;
}
