#pragma once

#include "ui/BirthData.h"
#include "ui/MainWindow.h"

// The window of a start that builds the project from the child's birth data when the working
// folder holds no stored project.
class GeneratingMainWindow : public MainWindow {
    Q_OBJECT
public:
    GeneratingMainWindow(QString channelCode, qint32 channelNumber, Prompts *prompts = nullptr);

    void loadSession() override;

    // The line written for every attempt whose year is accepted: "2010 5 17 8".
    static QByteArray birthLine(const BirthData &birth);

private:
    const QString m_channelCode;
    const qint32 m_channelNumber;
};
