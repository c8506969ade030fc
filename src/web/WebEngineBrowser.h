#pragma once

#include "web/BrowserControl.h"

#include <QDateTime>
#include <QUrl>

class QWebEngineView;

// The embedded browser: a Qt WebEngine view whose pages open no dialogs of their own.
class WebEngineBrowser : public BrowserControl {
    Q_OBJECT
public:
    explicit WebEngineBrowser(QWidget *parent);
    ~WebEngineBrowser() override;

    QWidget *widget() override;
    void setHtml(const QString &html) override;
    void navigate(const QString &address) override;
    void stop() override;
    QString currentUrl() const override;
    std::optional<QString> arrivedPage() const override;
    void readTitle(std::function<void(std::optional<QString>)> answer) override;

private:
    // The history entry of the document shown: a page that arrives is committed as a new entry
    // or, loaded again at the same address, with a new time of visit.
    struct Entry {
        int index = -1;
        QUrl url;
        QDateTime visited;
        bool operator==(const Entry &) const = default;
    };
    Entry entryShown() const;

    QWebEngineView *const m_view;
    Entry m_beforeNavigation;
};
