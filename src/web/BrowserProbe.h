#pragma once

#include <QDeadlineTimer>
#include <QString>

#include <memory>
#include <optional>

class QProcess;

// Whether an embedded browser can run in this process. A browser that cannot (its helper
// process missing, no GL, a helper that hangs) aborts, crashes or blocks the process that
// tries, beyond any catch; so the question is put once to a small companion program in a child
// process, under a time limit, and its answer kept for the life of the process.
class BrowserProbe {
public:
    // Generous for a cold start of the browser on a slow disk.
    static constexpr int TIME_LIMIT_MS = 30000;

    static BrowserProbe &shared();

    // The companion, by default "chengxinge-webcheck" beside the running program.
    void setCompanion(const QString &path);
    void setTimeLimit(int milliseconds) { m_timeLimitMs = milliseconds; }

    // Starts the check without waiting (the splash shows meanwhile); once per process.
    void start();
    // The answer, waiting for the check when it is still running, at most until its time limit;
    // a check that overruns is ended and counts as no browser.
    bool available();

    // The browser's own helper program, which it cannot run without.
    static QString helperPath();

    BrowserProbe();
    ~BrowserProbe();

private:
    QString m_companion;
    std::unique_ptr<QProcess> m_process;
    QDeadlineTimer m_deadline;
    int m_timeLimitMs = TIME_LIMIT_MS;
    std::optional<bool> m_answer;
};
