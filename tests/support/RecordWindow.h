#pragma once

// A main window whose project is a settings record handed over as bytes: no birth dialog and no
// "set.db"; for the window's tests and benchmarks.

#include "engine/NamingEngine.h"
#include "ui/MainWindow.h"

#include <QByteArray>
#include <QWidget>

#include <memory>

class RecordWindow : public MainWindow {
public:
    // prompts: nothing for the real boxes and dialogs.
    RecordWindow(Prompts *prompts, QByteArray record)
        : MainWindow(prompts)
        , m_record(std::move(record))
    {
    }

    void loadSession() override
    {
        setEngine(std::make_unique<NamingEngine>(m_record));
        shell()->setWindowTitle(productTitle());
    }

    // The look, the splash and the start-up task at once, without the timer and the loop.
    void openMainViewNow()
    {
        createLook();
        buildSplash();
        openShell();
        startupLoadTask();
    }

private:
    QByteArray m_record;
};
