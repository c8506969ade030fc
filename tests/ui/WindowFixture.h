#pragma once

// A main window over a small generated project, driven without the start-up timer: the look,
// the splash, the engine from a record given in code, then the main view.

#include "EngineFixture.h"
#include "ScriptedPrompts.h"

#include "ui/MainWindow.h"

#include <QLayout>
#include <QTest>
#include <QWidget>

#include <memory>

class RecordWindow : public MainWindow {
public:
    RecordWindow(ScriptedPrompts &prompts, SettingsRecord record)
        : MainWindow(&prompts)
        , m_record(std::move(record))
    {
    }

    void loadSession() override
    {
        setEngine(std::make_unique<NamingEngine>(encodeSettings(m_record)));
        shell()->setWindowTitle(productTitle());
    }

private:
    SettingsRecord m_record;
};

// The window in its main view, shown at 900 x 675.
struct WindowFixture {
    explicit WindowFixture(const SettingsRecord &record = Fixture::standardRecord())
        : window(prompts, record)
    {
        window.createLook();
        window.buildSplash();
        window.openShell();
        window.startupLoad();
        window.shell()->layout()->activate();
    }

    NamingEngine &engine() { return window.engine(); }

    Fixture::EngineFolder folder;
    ScriptedPrompts prompts;
    RecordWindow window;
};
