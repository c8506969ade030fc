#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class BrowserControl;
class QTextEdit;
class QTimer;

// A pane that shows pages of one site in the embedded browser, or, where no browser can run, a
// read-only text handed over with each load. Which of the two it holds is decided once, when it
// is built. Every completed page is checked: a page whose address is not the site's, or whose
// title lacks the site's mark (an error page, another site), fails, and the pane says so by its
// signal; what the user is told is the owner's matter.
class WebPane : public QWidget {
    Q_OBJECT
public:
    // A navigation that has not completed in this time is stopped; the page that has arrived by
    // then is checked as a completed one, and none at all counts as failed.
    static constexpr int DEFAULT_TIME_LIMIT_MS = 20000;

    // The pages that pass the check.
    struct Site {
        // Whether an address (in encoded form) is one of the site's.
        std::function<bool(const QString &address)> owns;
        // What the title of every page of the site contains.
        QString titleMark;
    };

    WebPane(QWidget *parent, int style, Site site);
    ~WebPane() override;

    void load(const QString &address, const QString &fallback);
    // The browser's address in encoded form; "textFailover" without a browser.
    QString currentUrl() const;
    bool isLoading() const { return m_loading; }

    void setTimeLimit(int milliseconds) { m_timeLimitMs = milliseconds; }

signals:
    // A completed page was checked; passed is false when it failed.
    void loadChecked(bool passed);

private:
    // What every load shows until its page arrives.
    static QString placeholderHtml();

    void webPaneLoadCheck(const QString &address, bool ok);
    void timeLimitReached();
    void checkPage(const QString &address);

    const Site m_site;
    std::unique_ptr<BrowserControl> m_browser;
    QTextEdit *m_fallbackText = nullptr;
    QTimer *m_timeLimit = nullptr;
    int m_timeLimitMs = DEFAULT_TIME_LIMIT_MS;
    bool m_loading = false;
    // Counts checks, so the answer of a title read that a later load overtook is dropped.
    quint64 m_check = 0;
};
