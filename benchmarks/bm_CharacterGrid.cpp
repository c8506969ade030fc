// The first-character page's rebuildGrid with 1,000 and 3,000 first-position keys (every box a
// key with candidates: a few quick and required characters, the rest coloured by their ranks),
// against creating the same number of bare QCheckBoxes with the same labels in one QGridLayout
// of the same column count, in a scroll area of the same size, in the same iterations. Every
// side includes throwing its previous boxes away, the layout and the first paint of the visible
// part. `ratio` = rebuild time / time of bare boxes created ticked (as the page's are);
// `ratio_unticked` = the same against bare boxes left unticked. Runs on the offscreen platform.
#include "BenchRecord.h"
#include "RecordWindow.h"
#include "WidgetBenchmarkMain.h"
#include "WidgetNames.h"

#include "ui/CharacterFilterPage.h"
#include "ui/MainWindow.h"
#include "ui/Prompts.h"

#include "data/CharInfo.h"
#include "data/Packer.h"
#include "data/SettingsRecord.h"
#include "web/BrowserControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>

namespace {

QChar keyChar(int i)
{
    return QChar(char16_t(0x4E00 + i));
}

QByteArray charInfoFile(int keys)
{
    QList<CharInfoRecord> records;
    for (int i = 0; i < keys; ++i) {
        const QChar c = keyChar(i);
        // Girls' and boys' last-position ranks spread so that both lean colours occur.
        const qint32 girls = (i * 37) % 5000;
        const qint32 boys = (i * 53) % 5000;
        records.append(
            {QString(c), QString(c) + QStringLiteral("：说明"), {boys, boys, girls, girls}});
    }
    return packData(encodeCharInfo(records));
}

// One two-character group per 100 first characters, two stroke counts apart, so that labels
// carry one and two digits.
QByteArray record(int keys)
{
    SettingsRecord r = benchRecord(QStringLiteral("八字喜金水"));
    for (int start = 0; start < keys; start += 100) {
        NameGroup g;
        g.firstStrokes = 4 + (start / 100) % 18;
        g.firstElement = 0;
        for (int i = start; i < std::min(keys, start + 100); ++i)
            g.firstChars.append(keyChar(i));
        g.secondStrokes = 6;
        g.secondElement = 0;
        g.secondChars = QStringLiteral("华");
        r.groups.push_back(g);
    }
    for (int i = 0; i < 10; ++i)
        r.requiredFirstChars.append(keyChar(keys - 1 - 7 * i));
    r.baziFallbackText = QStringLiteral("bazi");
    r.quickFallbackText = QStringLiteral("quick");
    return encodeSettings(r);
}

// Answers the quick lookup with a few characters; nothing else is asked.
class QuietPrompts : public Prompts {
public:
    QMessageBox::StandardButton message(QWidget *, const Message &) override
    {
        return QMessageBox::Ok;
    }
    std::optional<BirthData> birthData(QWidget *) override { return std::nullopt; }
    std::optional<QString> saveLabel(QWidget *, const std::optional<QString> &) override
    {
        return std::nullopt;
    }
    std::optional<QString> lookupChars(QWidget *, const QString &) override
    {
        return QString(keyChar(5)) + keyChar(50) + keyChar(500);
    }
};

// A window over a project with the given number of first-position keys, showing step 3, and a
// plain scroll area of the same size beside it for the bare boxes.
struct Setup {
    QTemporaryDir dir;
    QuietPrompts prompts;
    std::unique_ptr<RecordWindow> window;
    CharacterFilterPage *page = nullptr;
    QStringList labels;
    int columns = 0; // the page's, which keeps its size
    std::unique_ptr<QWidget> bareWindow;
    QScrollArea *bareScroller = nullptr;

    explicit Setup(int keys)
    {
        // The web panes in text mode: no browser starts, nothing is fetched.
        Browsers::setFactory([](QWidget *) { return std::unique_ptr<BrowserControl>(); });
        QDir::setCurrent(dir.path());
        QFile h(QStringLiteral("h.db3"));
        h.open(QIODevice::WriteOnly);
        h.write(charInfoFile(keys));
        h.close();
        window = std::make_unique<RecordWindow>(&prompts, record(keys));
        window->openMainViewNow();
        window->showPage(3);
        page = static_cast<CharacterFilterPage *>(window->pages()[3]);
        quickLookupButton(page)->click();
        QCoreApplication::processEvents();
        for (const CharTickBox *box : boxes(page))
            labels.append(box->text());
        columns = charGridColumns(page);

        bareWindow = std::make_unique<QWidget>();
        bareScroller = new QScrollArea(bareWindow.get());
        bareScroller->setWidgetResizable(true);
        bareScroller->setGeometry(QRect(QPoint(0, 0), charScroller(page)->size()));
        bareWindow->resize(bareScroller->size());
        bareWindow->show();
        QCoreApplication::processEvents();
    }

    // The cheapest plain way: the old boxes deleted whole, the new ones built in a container that
    // is shown once complete.
    void bareGrid(bool ticked)
    {
        delete bareScroller->widget();
        auto *grid = new QWidget(bareScroller->viewport());
        grid->setFont(window->largeFont());
        auto *layout = new QGridLayout(grid);
        layout->setContentsMargins(5, 5, 5, 5);
        layout->setSpacing(5);
        for (qsizetype i = 0; i < labels.size(); ++i) {
            auto *box = new QCheckBox(labels[i], grid);
            if (ticked)
                box->setChecked(true);
            layout->addWidget(box, int(i / columns), int(i % columns));
        }
        bareScroller->setWidget(grid);
    }
};

// Destroyed before the application object, at the end of main.
std::map<int, std::unique_ptr<Setup>> setups;

Setup &setup(int keys)
{
    auto &s = setups[keys];
    if (!s)
        s = std::make_unique<Setup>(keys);
    return *s;
}

using Clock = std::chrono::steady_clock;

double perIterationMs(Clock::duration total, benchmark::IterationCount iterations)
{
    return std::chrono::duration<double, std::milli>(total).count() / double(iterations);
}

// Each side ends when its boxes are laid out and the visible part is painted.
void settle(QScrollArea *scroller)
{
    QCoreApplication::sendPostedEvents();
    scroller->viewport()->repaint();
}

void BM_RebuildGrid(benchmark::State &state)
{
    Setup &s = setup(int(state.range(0)));
    Clock::duration opTime{}, tickedTime{}, plainTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        s.page->rebuildGrid();
        settle(charScroller(s.page));
        const auto t1 = Clock::now();
        s.bareGrid(true);
        settle(s.bareScroller);
        const auto t2 = Clock::now();
        s.bareGrid(false);
        settle(s.bareScroller);
        const auto t3 = Clock::now();
        opTime += t1 - t0;
        tickedTime += t2 - t1;
        plainTime += t3 - t2;
    }
    // The page's boxes are created ticked, so the like-for-like baseline is a bare box that is
    // ticked too; ratio_unticked compares with bare boxes left as they are created.
    state.counters["ratio"] = double(opTime.count()) / double(tickedTime.count());
    state.counters["ratio_unticked"] = double(opTime.count()) / double(plainTime.count());
    state.counters["op_ms"] = perIterationMs(opTime, state.iterations());
    state.counters["bare_ms"] = perIterationMs(tickedTime, state.iterations());
    state.counters["bare_unticked_ms"] = perIterationMs(plainTime, state.iterations());
    state.counters["boxes"] = double(boxes(s.page).size());
    state.counters["columns"] = charGridColumns(s.page);
}

BENCHMARK(BM_RebuildGrid)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv, [] { setups.clear(); });
}
