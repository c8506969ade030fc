/*
 * Shows the online review in one web pane that reaches down to the content floor. An address can
 * arrive in two ways: showUrl loads the one it is given at once, while onShow loads the home page
 * when nothing is loading and the pane is outside the review prefix. The main window calls showUrl
 * before it selects the page, so onShow has to leave that load alone.
 */
#include "ExpertReviewPage.h"

#include "ui/MainWindow.h"
#include "ui/PageFailure.h"
#include "ui/ServicePane.h"

#include "engine/ServiceLinks.h"

#include <QPushButton>

using A = AttachLayout;

ExpertReviewPage::ExpertReviewPage(QWidget *parent, int style, MainWindow &window, int index)
    : StepPage(parent, style, window, index)
    , m_reviewPane(new ServicePane(this, 0, window.prompts()))
{
    m_reviewPane->setObjectName(QStringLiteral("reviewPane"));
    attachLayout()->attach(m_reviewPane, {A::parentAt(0), A::parentAt(0), A::parentAt(100),
                                          A::edgeOf(contentFloor(), Qt::TopEdge, -6)});
}

QString ExpertReviewPage::browserFailureText()
{
    return QStringLiteral("您的本地浏览器异常，无法打开专家点评页面，请联系客服QQ:") +
           ServiceLinks::supportContact() + QStringLiteral("。");
}

void ExpertReviewPage::showUrl(const QString &address)
{
    m_reviewPane->load(address, browserFailureText());
}

void ExpertReviewPage::onShow()
{
    try {
        // A navigation still running, such as the review just handed over, is left to finish.
        if (m_reviewPane->isLoading())
            return;
        const NamingEngine &engine = mainWindow().engine();
        if (!m_reviewPane->currentUrl().startsWith(engine.reviewPrefix()))
            m_reviewPane->load(engine.reviewHomeUrl(), browserFailureText());
    } catch (...) {
        reportPageFailure(std::current_exception());
    }
}
