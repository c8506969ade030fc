#pragma once

// A main window over a small generated project, driven without the start-up timer: the look,
// the splash, the engine from a record given in code, then the main view.

#include "EngineFixture.h"
#include "RecordWindow.h"
#include "ScriptedPrompts.h"

#include "ui/MainWindow.h"
#include "web/BrowserControl.h"

#include <QLayout>
#include <QTest>
#include <QWidget>

#include <memory>

// The web panes of the window, while alive: made by the factory (nothing: text mode).
class BrowserFactoryScope {
public:
    explicit BrowserFactoryScope(Browsers::Factory factory)
        : m_previous(Browsers::setFactory(std::move(factory)))
    {
    }
    ~BrowserFactoryScope() { Browsers::setFactory(std::move(m_previous)); }
    BrowserFactoryScope(const BrowserFactoryScope &) = delete;
    BrowserFactoryScope &operator=(const BrowserFactoryScope &) = delete;

private:
    Browsers::Factory m_previous;
};

inline Browsers::Factory noBrowser()
{
    return [](QWidget *) { return std::unique_ptr<BrowserControl>(); };
}

// The window in its main view, shown at 900 x 675. Its web panes are in text mode unless a
// browser factory is given.
struct WindowFixture {
    explicit WindowFixture(const SettingsRecord &record = Fixture::standardRecord(),
                           Browsers::Factory browsers = noBrowser())
        : browserScope(std::move(browsers))
        , window(&prompts, encodeSettings(record))
    {
        window.openMainViewNow();
        window.shell()->layout()->activate();
    }

    NamingEngine &engine() { return window.engine(); }

    Fixture::EngineFolder folder;
    ScriptedPrompts prompts;
    BrowserFactoryScope browserScope;
    RecordWindow window;
};
