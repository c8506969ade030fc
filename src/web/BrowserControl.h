#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

// What a web pane needs of an embedded browser. The real one wraps Qt WebEngine; tests use a
// fake. Addresses are given and reported in their encoded form.
class BrowserControl : public QObject {
    Q_OBJECT
public:
    ~BrowserControl() override = default;

    virtual QWidget *widget() = 0;
    // Replaces the shown document by the program's own HTML.
    virtual void setHtml(const QString &html) = 0;
    virtual void navigate(const QString &address) = 0;
    virtual void stop() = 0;
    virtual QString currentUrl() const = 0;
    // The address of the page that the navigation last started has brought in place of what was
    // shown before, while its load may still be running (an image that never comes); nothing
    // while none has arrived. The program's own HTML does not count.
    virtual std::optional<QString> arrivedPage() const = 0;
    // Evaluates the page's title; the answer comes later, on the same thread, nothing when the
    // script could not run or gave no text.
    virtual void readTitle(std::function<void(std::optional<QString>)> answer) = 0;

signals:
    // A load has completed, well or not (a stopped load reports nothing), with the address it
    // completed at.
    void loadCompleted(const QString &address, bool ok);
};

namespace Browsers {

// Makes the browser of a pane, or nothing when none can run here.
using Factory = std::function<std::unique_ptr<BrowserControl>(QWidget *parent)>;

// Replaces the factory; an empty one restores the default (Qt WebEngine when the availability
// check said it runs). Returns the previous one.
Factory setFactory(Factory factory);
std::unique_ptr<BrowserControl> create(QWidget *parent);

} // namespace Browsers
