#include "StartPage.h"

#include "ui/MainWindow.h"
#include "ui/PageFailure.h"
#include "ui/ServicePane.h"

#include <QPushButton>

using A = AttachLayout;

StartPage::StartPage(QWidget *parent, int style, MainWindow &window)
    : StepPage(parent, style, window, 0)
    , m_quickPane(new ServicePane(this, 0, window.prompts()))
{
    m_quickPane->setObjectName(QStringLiteral("quickPane"));
    attachLayout()->attach(m_quickPane, {A::parentAt(0), A::parentAt(0), A::parentAt(100),
                                         A::edgeOf(contentFloor(), Qt::TopEdge, -6)});
}

bool StartPage::equalIgnoringAsciiCase(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    auto fold = [](QChar c) {
        return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + (u'a' - u'A')) : c;
    };
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (fold(a.at(i)) != fold(b.at(i)))
            return false;
    }
    return true;
}

void StartPage::onShow()
{
    try {
        const NamingEngine &engine = mainWindow().engine();
        const QString quickStart = engine.quickStartUrl();
        if (!equalIgnoringAsciiCase(m_quickPane->currentUrl(), quickStart))
            m_quickPane->load(quickStart, engine.quickFallbackText());
    } catch (...) {
        reportPageFailure(std::current_exception());
    }
}
