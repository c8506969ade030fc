#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class BrowserControl;
class Prompts;
class QTextEdit;
class QTimer;

// A pane that shows a page of the online service in the embedded browser, or, where no
// browser can run, a read-only text handed over with each load. Which of the two it holds is
// decided once, when it is built. Every completed page is checked: a page whose title lacks the
// product name (an error page, another site), or whose address is not the service's, makes the
// pane say that the network is not there.
class WebPane : public QWidget {
    Q_OBJECT
public:
    // A navigation that has not completed in this time is stopped; the page that has arrived by
    // then is checked as a completed one, and none at all counts as failed.
    static constexpr int DEFAULT_TIME_LIMIT_MS = 20000;

    WebPane(QWidget *parent, int style, Prompts &prompts);
    ~WebPane() override;

    void load(const QString &address, const QString &fallback);
    // The browser's address in encoded form; "textFailover" without a browser.
    QString currentUrl() const;
    bool isLoading() const { return m_loading; }

    bool hasBrowser() const { return m_browser != nullptr; }
    // Text mode only: the text shown.
    QString fallbackShown() const;
    void setTimeLimit(int milliseconds) { m_timeLimitMs = milliseconds; }

    static QString placeholderHtml();
    static QString networkMessage();

signals:
    // A completed page was checked; passed is false when the network message was shown.
    void loadChecked(bool passed);

private:
    void webPaneLoadCheck(const QString &address, bool ok);
    void timeLimitReached();
    void checkPage(const QString &address);
    void judge(bool passed);

    Prompts &m_prompts;
    std::unique_ptr<BrowserControl> m_browser;
    QTextEdit *m_fallbackText = nullptr;
    QTimer *m_timeLimit = nullptr;
    int m_timeLimitMs = DEFAULT_TIME_LIMIT_MS;
    bool m_loading = false;
    // Counts checks, so the answer of a title read that a later load overtook is dropped.
    quint64 m_check = 0;
};
