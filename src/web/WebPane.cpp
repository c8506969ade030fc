#include "WebPane.h"

#include "web/BrowserControl.h"

#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

QString WebPane::placeholderHtml()
{
    return QStringLiteral("<p style='text-align:center;font-size:16px;'>内容读取中...</p>");
}

WebPane::WebPane(QWidget *parent, int /*style*/, Site site)
    : QWidget(parent)
    , m_site(std::move(site))
{
    // One child that fills the pane.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    try {
        m_browser = Browsers::create(this);
    } catch (...) {
        // No browser here: the pane works in text mode, without a word.
        m_browser.reset();
    }
    if (!m_browser) {
        m_fallbackText = new QTextEdit(this);
        m_fallbackText->setObjectName(QStringLiteral("fallbackText"));
        m_fallbackText->setReadOnly(true);
        m_fallbackText->setLineWrapMode(QTextEdit::WidgetWidth);
        m_fallbackText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_fallbackText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        layout->addWidget(m_fallbackText);
        return;
    }
    layout->addWidget(m_browser->widget());
    connect(m_browser.get(), &BrowserControl::loadCompleted, this, &WebPane::webPaneLoadCheck);
    m_timeLimit = new QTimer(this);
    m_timeLimit->setSingleShot(true);
    connect(m_timeLimit, &QTimer::timeout, this, &WebPane::timeLimitReached);
}

WebPane::~WebPane()
{
    // The view goes first, while the pane is whole: a title read still pending is dropped.
    ++m_check;
    if (m_browser)
        delete m_browser->widget();
}

void WebPane::load(const QString &address, const QString &fallback)
{
    if (!m_browser) {
        m_fallbackText->setPlainText(fallback);
        return;
    }
    if (m_loading)
        m_browser->stop();
    m_loading = true;
    ++m_check;
    m_browser->setHtml(placeholderHtml());
    m_browser->navigate(address);
    m_timeLimit->start(m_timeLimitMs);
}

QString WebPane::currentUrl() const
{
    return m_browser ? m_browser->currentUrl() : QStringLiteral("textFailover");
}

void WebPane::webPaneLoadCheck(const QString &address, bool /*ok*/)
{
    // The placeholder is the pane's own document, not a page: its completion proves nothing.
    if (address.startsWith(QLatin1String("data:")))
        return;
    m_timeLimit->stop();
    m_loading = false;
    checkPage(address);
}

void WebPane::timeLimitReached()
{
    // A server that accepts and never answers would keep the pane loading for ever. A page of
    // the site that is there, one image short, passes as if it had completed.
    m_browser->stop();
    m_loading = false;
    if (const std::optional<QString> arrived = m_browser->arrivedPage()) {
        checkPage(*arrived);
    } else {
        ++m_check;
        emit loadChecked(false);
    }
}

void WebPane::checkPage(const QString &address)
{
    const quint64 check = ++m_check;
    // Over plain http anyone on the way can send a page elsewhere, under any title.
    if (!m_site.owns(address)) {
        emit loadChecked(false);
        return;
    }
    m_browser->readTitle([this, check](const std::optional<QString> &title) {
        if (check == m_check)
            emit loadChecked(title && title->contains(m_site.titleMark));
    });
}
