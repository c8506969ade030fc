/*
 * Shows the fatal data error text in a blocking box and registers that as the handler; the box
 * needs a running application object.
 */
#include "FatalDataErrorBox.h"

#include "data/FatalDataError.h"

#include <QApplication>
#include <QMessageBox>

void showFatalDataErrorBox()
{
    QMessageBox box(QMessageBox::Information, QString(), fatalDataErrorText(), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void installFatalDataErrorBox()
{
    setFatalDataErrorHandler(showFatalDataErrorBox);
}
