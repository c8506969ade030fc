#pragma once

#include "web/BrowserControl.h"

class QWebEngineView;

// The embedded browser: a Qt WebEngine view.
class WebEngineBrowser : public BrowserControl {
public:
    explicit WebEngineBrowser(QWidget *parent);
    ~WebEngineBrowser() override;

    QWidget *widget() override;
    void setHtml(const QString &html) override;
    void navigate(const QString &address) override;
    void stop() override;
    QString currentUrl() const override;
    void readTitle(std::function<void(std::optional<QString>)> answer) override;

private:
    QWebEngineView *const m_view;
};
