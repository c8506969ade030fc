#pragma once

// A browser for the web pane's tests: it records what the pane asks of it, and the test says
// when a load completes, where and with what title.

#include "web/BrowserControl.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

class FakeBrowser : public BrowserControl {
public:
    explicit FakeBrowser(QWidget *parent)
        : m_widget(new QWidget(parent))
    {
    }

    QWidget *widget() override { return m_widget; }
    void setHtml(const QString &html) override
    {
        calls.append(QStringLiteral("html"));
        lastHtml = html;
    }
    void navigate(const QString &address) override
    {
        calls.append(QStringLiteral("navigate ") + address);
        navigations.append(address);
        arrived.reset();
    }
    void stop() override { calls.append(QStringLiteral("stop")); }
    QString currentUrl() const override { return url; }
    std::optional<QString> arrivedPage() const override { return arrived; }
    void readTitle(std::function<void(std::optional<QString>)> answer) override
    {
        ++titleReads;
        if (deferTitles)
            pendingTitles.append(std::move(answer));
        else
            answer(title);
    }

    // The page at the address arrives; its load goes on (an image that never comes).
    void arrive(const QString &address, std::optional<QString> pageTitle)
    {
        url = address;
        arrived = address;
        title = std::move(pageTitle);
    }
    // The browser arrives at the address and reports it.
    void complete(const QString &address, bool ok, std::optional<QString> pageTitle)
    {
        arrive(address, std::move(pageTitle));
        emit loadCompleted(address, ok);
    }
    // The browser reports the placeholder document's own completion.
    void completePlaceholder()
    {
        emit loadCompleted(QStringLiteral("data:text/html;charset=UTF-8,x"), true);
    }

    QStringList calls;
    QStringList navigations;
    QString lastHtml;
    QString url;
    std::optional<QString> arrived;
    std::optional<QString> title;
    int titleReads = 0;
    bool deferTitles = false;
    QList<std::function<void(std::optional<QString>)>> pendingTitles;

private:
    QWidget *const m_widget;
};

// Makes fake browsers and keeps them, in the order the panes asked for them.
struct FakeBrowsers {
    QList<QPointer<FakeBrowser>> made;

    Browsers::Factory factory()
    {
        return [this](QWidget *parent) {
            auto browser = std::make_unique<FakeBrowser>(parent);
            made.append(browser.get());
            return std::unique_ptr<BrowserControl>(std::move(browser));
        };
    }
};
