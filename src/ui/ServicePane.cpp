#include "ServicePane.h"

#include "ui/Prompts.h"

#include "engine/ServiceLinks.h"

#include "data/ProgramWords.h"

QString ServicePane::networkMessage()
{
    return QStringLiteral(
        "您的网络不给力，请稍后再试。筛选名字和保存不需要网络，您仍可以进入其他步骤进行"
        "筛选。");
}

ServicePane::ServicePane(QWidget *parent, int style, Prompts &prompts)
    : WebPane(parent, style, Site{&ServiceLinks::isServiceAddress, ProgramWords::productName()})
    , m_prompts(prompts)
{
    connect(this, &WebPane::loadChecked, this, &ServicePane::loadCheckedHandler);
}

void ServicePane::loadCheckedHandler(bool passed)
{
    if (!passed)
        m_prompts.message(window(), Prompts::Message{QMessageBox::Critical, QString(),
                                                     networkMessage(), QMessageBox::Ok});
}
