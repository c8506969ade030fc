#pragma once

#include "engine/NamingEngine.h"

#include <QColor>
#include <QFont>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class ElementsPage;
class ExpertReviewPage;
class Prompts;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QWidget;
class StepPage;

// The program's one window, first as the splash, then as the main view: the header with the
// profile, the candidate count, the saved versions, "存盘", "回退" and the name library, and the
// seven step tabs. It owns the engine, the shared fonts and colours and the pages, and offers
// the pages their navigation.
class MainWindow : public QObject {
    Q_OBJECT
public:
    static constexpr int pageCount = 7;

    // prompts: the seam every box and dialog goes through; nothing means the real widgets.
    explicit MainWindow(Prompts *prompts = nullptr);
    ~MainWindow() override;

    // Opens the splash, loads the project 100 ms later and runs the event loop until the window
    // is gone.
    void run();

    // The steps of run, for tests that drive the window themselves.
    void createLook();
    void buildSplash();
    // Shows the splash at its outer size and place.
    void openShell();
    // What the start-up timer runs: the project, then the main view.
    void startupLoadTask();
    virtual void loadSession();
    void buildMainView();

    // --- what the pages call ---
    void showPage(int index);
    void goToPage(int from, int to);
    void refreshStatus();
    void reloadVersionList();
    void openExpertReview(const QStringList &names);

    // --- what the pages read ---
    NamingEngine &engine() const { return *m_engine; }
    QWidget *shell() const { return m_shell; }
    Prompts &prompts() const { return *m_prompts; }
    const std::vector<StepPage *> &pages() const { return m_pages; }
    ElementsPage *elementsPage() const { return m_elementsPage; }
    int selectedPage() const;

    const QFont &largeFont() const { return m_largeFont; }
    const QFont &smallFont() const { return m_smallFont; }
    const QColor &widgetBackground() const { return m_widgetBackground; }
    const QColor &blueColor() const { return m_blueColor; }
    const QColor &girlLeanColor() const { return m_girlLeanColor; }
    const QColor &boyLeanColor() const { return m_boyLeanColor; }

    // The entry of the version list whose version is loaded: what a cancelled version switch
    // shows again.
    const QString &currentVersion() const { return m_currentVersion; }

    // The window title once the project is loaded.
    static QString productTitle();
    // x = (W - 900) / 2, y = (H - 675) / 2 on the monitor's full bounds, its origin not added.
    static QPoint splashPlace(const QSize &monitor);

    // Runs a long engine change under the wait cursor.
    static void runBusy(const std::function<void()> &task);

protected:
    void setEngine(std::unique_ptr<NamingEngine> engine);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildHeader();
    void buildPages();
    std::optional<QString> askLabel(const QString &proposed);
    QMessageBox::StandardButton ask(const QString &text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::Icon icon = QMessageBox::NoIcon);

    void librarySwitchHandler(int index);
    void undoHandler();
    void saveHandler();
    void versionSwitchHandler();
    void stepTabHandler(int index);
    // False keeps the window open: only after a save that failed and the user's No.
    bool mainWindowCloseHandler();

    std::unique_ptr<Prompts> m_ownPrompts;
    Prompts *m_prompts;
    std::unique_ptr<NamingEngine> m_engine;

    QPointer<QWidget> m_shell;
    QProgressBar *m_progressBar = nullptr;
    QFont m_largeFont;
    QFont m_smallFont;
    QColor m_widgetBackground;
    QColor m_blueColor;
    QColor m_girlLeanColor;
    QColor m_boyLeanColor;

    bool m_mainView = false;
    bool m_selectingByProgram = false;
    QTabWidget *m_stepTabs = nullptr;
    std::vector<StepPage *> m_pages;
    ElementsPage *m_elementsPage = nullptr;
    ExpertReviewPage *m_expertReviewPage = nullptr;
    QLabel *m_profileLabel = nullptr;
    QLabel *m_countLabel = nullptr;
    QPushButton *m_undoButton = nullptr;
    QPushButton *m_saveButton = nullptr;
    QComboBox *m_libraryCombo = nullptr;
    QComboBox *m_versionCombo = nullptr;
    QString m_currentVersion;
};
