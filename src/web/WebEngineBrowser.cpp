#include "WebEngineBrowser.h"

#include <QUrl>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>

WebEngineBrowser::WebEngineBrowser(QWidget *parent)
    : m_view(new QWebEngineView(parent))
{
    // The loading notice names the address that completed, so the pane can tell its own
    // placeholder from the page it asked for.
    connect(m_view->page(), &QWebEnginePage::loadingChanged, this,
            [this](const QWebEngineLoadingInfo &info) {
                if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
                    emit loadCompleted(info.url().toString(QUrl::FullyEncoded),
                                       !info.isErrorPage());
                else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus)
                    emit loadCompleted(info.url().toString(QUrl::FullyEncoded), false);
            });
}

WebEngineBrowser::~WebEngineBrowser() = default;

QWidget *WebEngineBrowser::widget()
{
    return m_view;
}

void WebEngineBrowser::setHtml(const QString &html)
{
    m_view->setHtml(html);
}

void WebEngineBrowser::navigate(const QString &address)
{
    m_view->setUrl(QUrl(address, QUrl::StrictMode));
}

void WebEngineBrowser::stop()
{
    m_view->stop();
}

QString WebEngineBrowser::currentUrl() const
{
    return m_view->url().toString(QUrl::FullyEncoded);
}

void WebEngineBrowser::readTitle(std::function<void(std::optional<QString>)> answer)
{
    // The title script, wrapped as a function so that its return is allowed.
    m_view->page()->runJavaScript(QStringLiteral("(function () { return document.title })()"),
                                  [answer](const QVariant &v) {
                                      if (v.userType() == QMetaType::QString)
                                          answer(v.toString());
                                      else
                                          answer(std::nullopt);
                                  });
}
