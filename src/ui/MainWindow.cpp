/*
 * Runs the program's one window from splash to close. run prepares the application, shows the
 * splash and starts a timer that creates the engine and replaces the splash with the header and
 * the seven step pages; it returns once the window is destroyed. Handlers that change the engine
 * follow one pattern: change it, call refreshStatus, then call showPage for the current page so
 * that it redraws. The engine holds the selection, and the widgets only mirror it.
 */
#include "MainWindow.h"

#include "ui/AttachLayout.h"
#include "ui/BusyCursor.h"
#include "ui/ElementsPage.h"
#include "ui/ExpertReviewPage.h"
#include "ui/FatalDataErrorBox.h"
#include "ui/FirstCharPage.h"
#include "ui/GuardedApplication.h"
#include "ui/LastCharPage.h"
#include "ui/NameByNamePage.h"
#include "ui/Prompts.h"
#include "ui/RecommendPage.h"
#include "ui/StartPage.h"
#include "ui/StepPage.h"
#include "web/BrowserProbe.h"
#include "web/WebEngineSetup.h"

#include "data/ProgramVersion.h"
#include "data/ProgramWords.h"

#include <QComboBox>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QTranslator>

using A = AttachLayout;

namespace {

const int splashWidth = 900;
const int splashHeight = 675;

QFont systemFontAt(int points)
{
    QFont font = QApplication::font();
    font.setPointSize(points);
    return font;
}

QFrame *separator(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// The toolkit's own texts (context menus, the calendar) in Chinese, whatever the system's
// language: everything the user sees is Chinese.
void installChinese()
{
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    // Set before any widget is made, since objects created later take the default locale at that
    // moment.
    QLocale::setDefault(chinese);
    // Owned by the application, because an installed translator must stay alive as long as texts
    // are looked up in it.
    auto *translator = new QTranslator(qApp);
    if (translator->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

MainWindow::MainWindow(Prompts *prompts)
    : m_prompts(prompts)
{
    // Prompts passed in stay the caller's property; only the fallback made here is owned by the
    // window.
    if (!m_prompts) {
        m_ownPrompts = std::make_unique<WidgetPrompts>();
        m_prompts = m_ownPrompts.get();
    }
}

MainWindow::~MainWindow()
{
    // Does nothing when the shell has already deleted itself on close, since the pointer is null
    // by then.
    delete m_shell.data();
}

QString MainWindow::productTitle()
{
    return ProgramWords::productName() + QStringLiteral(CX_PROGRAM_VERSION);
}

QPoint MainWindow::splashPlace(const QSize &monitor)
{
    // On a 1920 x 1080 monitor this gives x = (1920 - 900) / 2 = 510 and y = (1080 - 675) / 2 =
    // 202, rounded down.
    return QPoint((monitor.width() - splashWidth) / 2, (monitor.height() - splashHeight) / 2);
}

void MainWindow::runBusy(const std::function<void()> &task)
{
    // Bound to the scope, so it ends when the task throws as well as when it returns.
    BusyCursor busy;
    task();
}

void MainWindow::run()
{
    // The program's own arguments are ignored, the toolkit's included.
    static int argc = 1;
    // QApplication keeps references to argc and argv for its whole life, hence the static storage.
    static char name[] = "chengxinge";
    static char *argv[] = {name, nullptr};
    std::unique_ptr<QApplication> app;
    // An application object that already exists is used as it is and is not destroyed here.
    if (!QApplication::instance()) {
        prepareWebEngineProcess();
        app = std::make_unique<GuardedApplication>(argc, argv);
    }
    // The program ends with the shell's destruction, not when some last window closes; a box
    // closing on its own must not quit it.
    QApplication::setQuitOnLastWindowClosed(false);
    // A box without a title of its own shows the application's name, not the program file's.
    // Only the name is set: a display name would be appended to every title.
    QCoreApplication::setApplicationName(ProgramWords::productName());
    installChinese();
    installFatalDataErrorBox();

    createLook();
    buildSplash();
    openShell();
    // Its answer is needed when the pages are built; it is found while the splash shows.
    BrowserProbe::shared().start();

    // The delay gives the splash time to be painted before the load occupies the thread. With the
    // shell as context, the call is dropped if the window is gone first.
    QTimer::singleShot(100, m_shell, [this] { startupLoadTask(); });

    QEventLoop loop;
    // Connected before the loop starts, so a close at any moment, splash included, ends it.
    connect(m_shell, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
    // A failure ends the loop with the window still there: it goes while the application object
    // it was made with still exists.
    delete m_shell.data();
}

// Needs the application object, whose font and palette it reads, and must come before the splash
// and the pages, which use these fonts and colours.
void MainWindow::createLook()
{
    m_largeFont = systemFontAt(12);
    m_smallFont = systemFontAt(10);
    m_widgetBackground = QApplication::palette().color(QPalette::Window);
    m_blueColor = QColor(0, 0, 255);
    m_boyLeanColor = QColor(50, 100, 150);
    m_girlLeanColor = QColor(255, 100, 100);
}

void MainWindow::buildSplash()
{
    m_shell = new QWidget(nullptr, Qt::Window);
    // An accepted close deletes the shell, and that emits the destroyed signal run is waiting for.
    m_shell->setAttribute(Qt::WA_DeleteOnClose);
    m_shell->setWindowTitle(ProgramWords::productName());
    m_shell->resize(splashWidth, splashHeight);
    if (QScreen *screen = m_shell->screen())
        m_shell->move(splashPlace(screen->geometry().size()));
    m_shell->setWindowIcon(QIcon(QStringLiteral(":/data/logo_s.gif")));
    // Lets eventFilter see the close event before the shell does.
    m_shell->installEventFilter(this);

    auto *layout = new AttachLayout(m_shell);

    auto *picture = new QLabel(m_shell);
    const QPixmap pixmap(QStringLiteral(":/data/splash1.png"));
    picture->setPixmap(pixmap);
    // Centres the picture by offset: one 600 pixels wide starts at (900 - 600) / 2 = 150.
    layout->attach(picture, {A::parentAt(0, (splashWidth - pixmap.width()) / 2),
                             A::parentAt(0, (splashHeight - pixmap.height()) / 2),
                             {},
                             {}});

    m_progressBar = new QProgressBar(m_shell);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(50);
    m_progressBar->setTextVisible(false);
    layout->attach(m_progressBar,
                   {A::parentAt(0, 5), {}, A::parentAt(100, -5), A::parentAt(100, -5)});

    auto *loading = new QLabel(QStringLiteral("数据读取中..."), m_shell);
    loading->setFont(m_largeFont);
    layout->attach(loading,
                   {A::centreOn(m_progressBar), {}, {}, A::edgeOf(m_progressBar, Qt::TopEdge, -5)});
}

void MainWindow::openShell()
{
    m_shell->show();
    // 900 x 675 is the outer size: take off the frame once the window has one.
    const QSize frame = m_shell->frameGeometry().size() - m_shell->geometry().size();
    // A frame of 16 x 39 leaves 884 x 636 for the inside. Without a frame the size set in
    // buildSplash already fits.
    if (!frame.isNull()) {
        m_shell->resize(splashWidth - frame.width(), splashHeight - frame.height());
        if (QScreen *screen = m_shell->screen())
            m_shell->move(splashPlace(screen->geometry().size()));
    }
    m_shell->layout()->activate();
}

void MainWindow::startupLoadTask()
{
    loadSession();
    if (!m_shell)
        return;
    // Must come before buildMainView, which deletes the bar.
    m_progressBar->setValue(100);
    buildMainView();
}

void MainWindow::loadSession()
{
    setEngine(std::make_unique<NamingEngine>());
    m_shell->setWindowTitle(productTitle());
}

void MainWindow::setEngine(std::unique_ptr<NamingEngine> engine)
{
    m_engine = std::move(engine);
}

void MainWindow::buildMainView()
{
    // A widget takes a new layout only when it has none, so the splash's layout goes before the
    // new one is made.
    delete m_shell->layout();
    const QList<QWidget *> splash = m_shell->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    qDeleteAll(splash);
    // The bar was one of the children just deleted.
    m_progressBar = nullptr;
    new AttachLayout(m_shell);

    // The header comes first because the tabs hang below its profile label; refreshStatus needs
    // both, so it waits until the end.
    buildHeader();
    buildPages();
    // Children added to a window already on screen appear only when shown.
    for (QWidget *child : m_shell->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->show();
    // From here on a close goes through mainWindowCloseHandler, which uses the engine; a close
    // during the splash passes straight through.
    m_mainView = true;
    reloadVersionList();
    refreshStatus();
}

// Lays the controls out from the right edge to the left, each attached to the one before it, so
// the order of creation matters: library box, undo, save, version box, caption. The profile and
// the count start from the left edge instead.
void MainWindow::buildHeader()
{
    auto *layout = static_cast<AttachLayout *>(m_shell->layout());

    m_libraryCombo = new QComboBox(m_shell);
    m_libraryCombo->setObjectName(QStringLiteral("libraryCombo"));
    m_libraryCombo->addItems({QStringLiteral("主流名"), QStringLiteral("全组合")});
    m_libraryCombo->setCurrentIndex(m_engine->fullCombination() ? 1 : 0);
    layout->attach(m_libraryCombo, {{}, A::parentAt(0, 10), A::parentAt(100, -10), {}});
    // The activated signal comes only from the user's choice, so the handler can put the old entry
    // back without calling itself.
    connect(m_libraryCombo, &QComboBox::activated, this, &MainWindow::librarySwitchHandler);

    QFrame *sep1 = separator(m_shell);
    // The line stands 6 pixels left of the box and reaches 2 pixels beyond it above and below.
    layout->attach(sep1, {{},
                          A::edgeOf(m_libraryCombo, Qt::TopEdge, -2),
                          A::edgeOf(m_libraryCombo, Qt::LeftEdge, -6),
                          A::edgeOf(m_libraryCombo, Qt::BottomEdge, 2)});

    m_undoButton = new QPushButton(QStringLiteral("回退"), m_shell);
    m_undoButton->setObjectName(QStringLiteral("undoButton"));
    // Stays off until refreshStatus finds something to undo.
    m_undoButton->setEnabled(false);
    layout->attach(m_undoButton, {{},
                                  A::edgeOf(m_libraryCombo, Qt::TopEdge),
                                  A::edgeOf(m_libraryCombo, Qt::LeftEdge, -12),
                                  {}});
    connect(m_undoButton, &QPushButton::clicked, this, &MainWindow::undoHandler);

    QFrame *sep2 = separator(m_shell);
    layout->attach(sep2, {{},
                          A::edgeOf(m_undoButton, Qt::TopEdge, -2),
                          A::edgeOf(m_undoButton, Qt::LeftEdge, -6),
                          A::edgeOf(m_undoButton, Qt::BottomEdge, 2)});

    m_saveButton = new QPushButton(QStringLiteral("存盘"), m_shell);
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    layout->attach(
        m_saveButton,
        {{}, A::edgeOf(m_undoButton, Qt::TopEdge), A::edgeOf(m_undoButton, Qt::LeftEdge, -12), {}});
    connect(m_saveButton, &QPushButton::clicked, this, &MainWindow::saveHandler);

    QFrame *sep3 = separator(m_shell);
    layout->attach(sep3, {{},
                          A::edgeOf(m_undoButton, Qt::TopEdge, -2),
                          A::edgeOf(m_saveButton, Qt::LeftEdge, -6),
                          A::edgeOf(m_undoButton, Qt::BottomEdge, 2)});

    m_versionCombo = new QComboBox(m_shell);
    m_versionCombo->setObjectName(QStringLiteral("versionCombo"));
    // The box grows with its longest entry, which is why reloadVersionList invalidates the layout
    // after filling it.
    m_versionCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    layout->attach(
        m_versionCombo,
        {{}, A::edgeOf(m_undoButton, Qt::TopEdge), A::edgeOf(m_saveButton, Qt::LeftEdge, -12), {}});
    connect(m_versionCombo, &QComboBox::activated, this, &MainWindow::versionSwitchHandler);

    auto *caption = new QLabel(QStringLiteral("版本:"), m_shell);
    layout->attach(
        caption,
        {{}, A::centreOn(m_versionCombo), A::edgeOf(m_versionCombo, Qt::LeftEdge, -2), {}});

    // The profile comes from "set.db": shown as the characters it holds, never as markup.
    m_profileLabel = new QLabel(m_shell);
    m_profileLabel->setObjectName(QStringLiteral("profileLabel"));
    m_profileLabel->setTextFormat(Qt::PlainText);
    m_profileLabel->setText(m_engine->profileText());
    layout->attach(m_profileLabel, {A::parentAt(0, 10), A::centreOn(m_undoButton), {}, {}});

    m_countLabel = new QLabel(m_shell);
    m_countLabel->setObjectName(QStringLiteral("countLabel"));
    m_countLabel->setTextFormat(Qt::PlainText);
    layout->attach(m_countLabel, {A::edgeOf(m_profileLabel, Qt::RightEdge, 4),
                                  A::edgeOf(m_profileLabel, Qt::TopEdge),
                                  {},
                                  {}});
}

void MainWindow::buildPages()
{
    auto *layout = static_cast<AttachLayout *>(m_shell->layout());
    m_stepTabs = new QTabWidget(m_shell);
    m_stepTabs->setObjectName(QStringLiteral("stepTabs"));
    layout->attach(m_stepTabs, {A::parentAt(0), A::edgeOf(m_profileLabel, Qt::BottomEdge, 24),
                                A::parentAt(100), A::parentAt(100)});

    // The page count must be known while the pages are built.
    m_pages.assign(pageCount, nullptr);
    auto *startPage = new StartPage(m_stepTabs, 0, *this);
    auto *recommendPage = new RecommendPage(m_stepTabs, 0, *this, 1);
    m_elementsPage = new ElementsPage(m_stepTabs, 0, *this, 2);
    auto *firstCharPage = new FirstCharPage(m_stepTabs, 0, *this, 3);
    auto *lastCharPage = new LastCharPage(m_stepTabs, 0, *this, 4);
    auto *nameByNamePage = new NameByNamePage(m_stepTabs, 0, *this, 5);
    m_expertReviewPage = new ExpertReviewPage(m_stepTabs, 0, *this, 6);
    // The position here must match the index passed to each constructor and the order of the tab
    // texts, because showPage and stepTabHandler look pages up by tab index.
    m_pages = {startPage,    recommendPage,  m_elementsPage,    firstCharPage,
               lastCharPage, nameByNamePage, m_expertReviewPage};

    static const char16_t *const tabTexts[pageCount] = {
        u"起始页", u"智能推荐", u"选五行", u"选首字", u"选末字", u"逐个选", u"专家点评"};
    m_selectingByProgram = true;
    for (int index = 0; index < pageCount; ++index)
        m_stepTabs->addTab(m_pages[size_t(index)], QString::fromUtf16(tabTexts[index]));
    m_selectingByProgram = false;
    // Connected after the tabs are added: the first one added becomes current and would otherwise
    // trigger onShow before the window is ready. showPage(0) makes that call instead.
    connect(m_stepTabs, &QTabWidget::currentChanged, this, &MainWindow::stepTabHandler);
    showPage(0);
}

int MainWindow::selectedPage() const
{
    // Gives -1 while the splash is up and there are no tabs.
    return m_stepTabs ? m_stepTabs->currentIndex() : -1;
}

// Calls onShow itself and keeps stepTabHandler quiet meanwhile, so a page is shown once and not
// twice. It also works for the page already selected, where the tab widget sends no signal; the
// undo, library and version handlers rely on that to redraw the current page.
void MainWindow::showPage(int index)
{
    m_selectingByProgram = true;
    m_stepTabs->setCurrentIndex(index);
    m_selectingByProgram = false;
    m_pages[size_t(selectedPage())]->onShow();
}

void MainWindow::goToPage(int from, int to)
{
    // A page that refuses keeps the user where they are, and onShow is not called.
    if (!m_pages[size_t(from)]->canLeave())
        return;
    showPage(to);
}

// To be called after every change to the engine's selection, or the count, the undo button and the
// element boxes show the old state.
void MainWindow::refreshStatus()
{
    m_countLabel->setText(QStringLiteral("候选名:") + QString::number(m_engine->selectedCount()));
    // A history of one entry has nothing before it to go back to.
    m_undoButton->setEnabled(m_engine->selectionHistory().size() > 1);
    m_elementsPage->syncChecks();
    // A count with more digits needs a wider label; activating at once places it now and not at
    // some later event.
    m_shell->layout()->invalidate();
    m_shell->layout()->activate();
}

void MainWindow::reloadVersionList()
{
    m_versionCombo->clear();
    const QStringList &versions = m_engine->savedVersions();
    // Listed in reverse, so saved versions A, B, C appear as C, B, A and the last one is selected.
    for (auto it = versions.crbegin(); it != versions.crend(); ++it)
        m_versionCombo->addItem(*it);
    if (m_versionCombo->count() > 0)
        m_versionCombo->setCurrentText(m_versionCombo->itemText(0));
    // Remembered so that a refused switch can put this entry back; empty when no version has been
    // saved.
    m_currentVersion = m_versionCombo->currentText();
    m_shell->layout()->invalidate();
}

void MainWindow::openExpertReview(const QStringList &names)
{
    // The load starts before the page is shown, because onShow would otherwise see no load running
    // and could fetch the home page.
    m_expertReviewPage->showUrl(m_engine->expertReviewUrl(names));
    showPage(m_expertReviewPage->pageIndex());
}

QMessageBox::StandardButton
MainWindow::ask(const QString &text, QMessageBox::StandardButtons buttons, QMessageBox::Icon icon)
{
    // The empty title makes the box fall back on the application's name set in run.
    return m_prompts->message(m_shell, Prompts::Message{icon, QString(), text, buttons});
}

std::optional<QString> MainWindow::askLabel(const QString &proposed)
{
    return m_prompts->saveLabel(m_shell, proposed);
}

void MainWindow::librarySwitchHandler(int index)
{
    // Picking the entry that is already active asks for nothing.
    if (index == (m_engine->fullCombination() ? 1 : 0))
        return;
    // By now the box already shows the new entry, so a refusal has to turn it back: picking 1 and
    // cancelling gives 1 - 1 = 0.
    if (ask(QStringLiteral("切换名字库后，之前的筛选结果会重置，确定？"),
            QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok) {
        runBusy([this] { m_engine->switchLibrary(); });
        refreshStatus();
        // Runs the current page's onShow again, so that it picks up the reset selection.
        showPage(selectedPage());
    } else {
        m_libraryCombo->setCurrentIndex(1 - index);
    }
}

void MainWindow::undoHandler()
{
    m_engine->undo();
    refreshStatus();
    showPage(selectedPage());
}

void MainWindow::saveHandler()
{
    // The engine proposes a label and calls back to have it confirmed. An empty result means
    // either a cancelled label or a failure, and lastSaveError tells them apart.
    const std::optional<QString> result =
        m_engine->saveVersion([this](const QString &proposed) { return askLabel(proposed); });
    if (!result) {
        // A cancelled label says nothing; a save that failed must not look like one that worked.
        if (!m_engine->lastSaveError().isEmpty())
            ask(QStringLiteral("存盘失败，筛选结果没有保存。\n原因：") + m_engine->lastSaveError(),
                QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    ask(*result + QStringLiteral("存盘成功！"), QMessageBox::Ok, QMessageBox::Information);
    // Adds the new version to the box and makes the first entry the current one.
    reloadVersionList();
}

void MainWindow::versionSwitchHandler()
{
    const QString chosen = m_versionCombo->currentText();
    if (ask(QStringLiteral("确定要装载版本\"") + chosen + QStringLiteral("\"覆盖当前结果？"),
            QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok) {
        // m_currentVersion still names the version before the choice, as it changes only after a
        // load.
        m_versionCombo->setCurrentText(m_currentVersion);
        return;
    }
    runBusy([this] { m_engine->loadVersion(m_versionCombo->currentText()); });
    refreshStatus();
    m_versionCombo->setCurrentText(chosen);
    m_currentVersion = chosen;
    showPage(selectedPage());
}

void MainWindow::stepTabHandler(int index)
{
    // Changes made by showPage are skipped, since it calls onShow itself; the index is -1 when no
    // tab is selected.
    if (m_selectingByProgram || index < 0)
        return;
    m_pages[size_t(index)]->onShow();
}

// Returns true when the window may close. The save question appears only for unsaved work, and
// answering no closes without saving.
bool MainWindow::mainWindowCloseHandler()
{
    if (m_engine->dirty() && ask(QStringLiteral("您的筛选结果没有存盘，需要存盘吗？"),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
        const std::optional<QString> saved =
            m_engine->saveVersion([this](const QString &proposed) { return askLabel(proposed); });
        // Closing after a failed save would lose the work the user just asked to keep.
        if (!saved && !m_engine->lastSaveError().isEmpty() &&
            ask(QStringLiteral("存盘失败，筛选结果没有保存。\n原因：") + m_engine->lastSaveError() +
                    QStringLiteral("\n仍要关闭吗？关闭后本次的筛选结果将会丢失。"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning) != QMessageBox::Yes)
            return false;
    }
    // Reached only once the close is certain. The names are relative to the working directory, and
    // a file that does not exist is no error.
    QFile::remove(QStringLiteral("bazi.htm"));
    QFile::remove(QStringLiteral("quick.htm"));
    return true;
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The order of the tests matters: m_mainView comes before the handler, which must not run
    // until the engine exists.
    if (watched == m_shell && event->type() == QEvent::Close && m_mainView &&
        !mainWindowCloseHandler()) {
        // Both steps are needed: a close event starts out accepted, so swallowing it without
        // ignore would still let the window close.
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
